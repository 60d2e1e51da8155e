/*
 * Drives the custom playfield size dialog by mouse and keyboard and checks what its two spin boxes
 * hold when it closes. Prefilled sets the width and height before the dialog opens, and RunModal
 * performs the steps inside the modal loop. The values are read after exec() returns. Parameter
 * tables cover stepping with the arrows up to the bounds of 5 and 50, and typing valid, invalid
 * and forced text into the width box.
 */
#include "ui/customsizeform.h"

#include "tests/dialogs/modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <ostream>

namespace tubix {
namespace {

using testing::PressKey;
using testing::RunModal;
using testing::TypeText;

// The values are set in the constructor, before RunModal shows the form, as a caller would fill in
// the current size. The tests rely on the form not resetting them when it is shown.
struct Prefilled {
    TCustomSizeForm form;
    Prefilled(int width, int height) {
        form.updownWidth->setValue(width);
        form.updownHeight->setValue(height);
    }
};

// The texts are read while the dialog is open, to show that the values reach the visible fields.
// The values are read after closing, to show that OK leaves them unchanged.
TEST(CustomSizeForm, ShowsThePrefilledSizeAndReturnsItOnOK) {
    Prefilled dialog(12, 7);
    QString shownWidth, shownHeight;
    const int result = RunModal(dialog.form, [&] {
        shownWidth = dialog.form.updownWidth->text();
        shownHeight = dialog.form.updownHeight->text();
        QTest::mouseClick(dialog.form.modalOK, Qt::LeftButton);
    });
    EXPECT_EQ(shownWidth, "12");
    EXPECT_EQ(shownHeight, "7");
    EXPECT_EQ(result, mrOK);
    EXPECT_EQ(dialog.form.updownWidth->value(), 12);
    EXPECT_EQ(dialog.form.updownHeight->value(), 7);
}

// Ctrl+A selects the whole field so that "30" replaces 12. Only the result is checked, since
// Cancel tells the caller to ignore the fields.
TEST(CustomSizeForm, CancelReturnsCancelWhateverWasTyped) {
    Prefilled dialog(12, 7);
    const int result = RunModal(dialog.form, [&] {
        dialog.form.updownWidth->setFocus();
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeText("30");
        QTest::mouseClick(dialog.form.modalCancel, Qt::LeftButton);
    });
    EXPECT_EQ(result, mrCancel);
}

// The test sets no focus, so the dialog must open with its OK button focused, and Return then
// activates that button.
TEST(CustomSizeForm, EnterClosesWithOKFromTheFocusedOKButton) {
    Prefilled dialog(12, 7);
    QWidget* focused = nullptr;
    const int result = RunModal(dialog.form, [&] {
        focused = QApplication::focusWidget();
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(focused, dialog.form.modalOK);
    EXPECT_EQ(result, mrOK);
}

// Where a click hits the up or down button of a spin box in the current style.
QPoint ArrowPoint(QSpinBox* box, QStyle::SubControl arrow) {
    // The option is filled with both steps enabled and all subcontrols present, so the style
    // returns the arrow rectangle it draws for this box. The centre of that rectangle is a point
    // that a click on the arrow hits in the current style.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box).center();
}

struct StepCase {
    const char* name;
    int start;
    bool useMouse;
    bool up;
    int steps;
    int expected;
};

// Names the case in test output.
void PrintTo(const StepCase& entry, std::ostream* os) {
    *os << entry.name;
}

class CustomSizeStep : public ::testing::TestWithParam<StepCase> {};

// The cases at a limit step twice from next to it: the first step shows that the steps land,
// the second that the limit holds.
TEST_P(CustomSizeStep, ArrowsStepByOneAndStopAtTheLimits) {
    const StepCase& step = GetParam();
    // Each case runs once for the width box and once for the height box, each time with a fresh
    // dialog, so both boxes must obey the same step size and limits.
    for (const bool width : {true, false}) {
        Prefilled dialog(step.start, step.start);
        QSpinBox* box = width ? dialog.form.updownWidth : dialog.form.updownHeight;
        const int result = RunModal(dialog.form, [&] {
            // The box takes the focus first so that PressKey, which sends to the focused widget,
            // reaches this box.
            box->setFocus();
            const QPoint arrow =
                ArrowPoint(box, step.up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
            for (int i = 0; i < step.steps; ++i) {
                if (step.useMouse)
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow);
                else
                    PressKey(step.up ? Qt::Key_Up : Qt::Key_Down);
            }
            // OK is clicked so that exec() returns mrOK rather than StillOpen.
            QTest::mouseClick(dialog.form.modalOK, Qt::LeftButton);
        });
        EXPECT_EQ(result, mrOK) << (width ? "width" : "height");
        EXPECT_EQ(box->value(), step.expected) << (width ? "width" : "height");
    }
}

// From 49, two up steps give 50 and then stay at 50; from 6, two down steps give 5 and then stay
// at 5. At 20, a single step in either direction shows a step size of one.
INSTANTIATE_TEST_SUITE_P(Steps, CustomSizeStep,
                         ::testing::Values(StepCase{"ClickUpAt20", 20, true, true, 1, 21},
                                           StepCase{"ClickDownAt20", 20, true, false, 1, 19},
                                           StepCase{"ClickUpTo50AndAgain", 49, true, true, 2, 50},
                                           StepCase{"ClickDownTo5AndAgain", 6, true, false, 2, 5},
                                           StepCase{"KeyUpTo50AndAgain", 49, false, true, 2, 50},
                                           StepCase{"KeyDownTo5AndAgain", 6, false, false, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// OverSelection selects everything before typing, and AtEnd types after the existing digits.
// PastedPastTheCheck sets the inner line edit's text directly, so no key goes through the spin
// box's checks.
enum class Typing { OverSelection, AtEnd, PastedPastTheCheck };
enum class Closing { ClickOK, Enter };

struct TypedCase {
    const char* name;
    Typing typing;
    const char* text;
    Closing closing;
    int expected;
};

// Names the case in test output.
void PrintTo(const TypedCase& entry, std::ostream* os) {
    *os << entry.name;
}

class CustomSizeTyped : public ::testing::TestWithParam<TypedCase> {};

// The width is pre-filled with 12; only a whole number in 5..50 in the field is ever taken.
TEST_P(CustomSizeTyped, OnlyWholeNumbersInRangeAreTaken) {
    const TypedCase& typed = GetParam();
    Prefilled dialog(12, 7);
    QSpinBox* box = dialog.form.updownWidth;
    const int result = RunModal(dialog.form, [&] {
        box->setFocus();
        switch (typed.typing) {
        case Typing::OverSelection:
            PressKey(Qt::Key_A, Qt::ControlModifier);
            TypeText(typed.text);
            break;
        case Typing::AtEnd:
            PressKey(Qt::Key_End);
            TypeText(typed.text);
            break;
        case Typing::PastedPastTheCheck:
            // Setting the line edit's text skips the per-key checks, so the spin box must still
            // refuse 99 or an empty text when it closes and fall back to its last valid value.
            box->findChild<QLineEdit*>()->setText(typed.text);
            break;
        }
        if (typed.closing == Closing::ClickOK)
            QTest::mouseClick(dialog.form.modalOK, Qt::LeftButton);
        else
            PressKey(Qt::Key_Return);
    });
    // The shown text must equal the value, so a refused entry must also be restored in the field.
    // The height must stay 7 whatever happens to the width.
    EXPECT_EQ(result, mrOK);
    EXPECT_EQ(box->value(), typed.expected);
    EXPECT_EQ(box->text(), QString::number(typed.expected));
    EXPECT_EQ(dialog.form.updownHeight->value(), 7);
}

// Traces: each 9 typed after 12 would make 129, above 50, so both are refused and 12 stays. A 4
// typed over the selection is below 5 and is dropped, leaving 12. Letters are refused key by key.
INSTANTIATE_TEST_SUITE_P(
    Texts, CustomSizeTyped,
    ::testing::Values(
        TypedCase{"ValidNumber", Typing::OverSelection, "30", Closing::ClickOK, 30},
        TypedCase{"ValidNumberThenEnter", Typing::OverSelection, "30", Closing::Enter, 30},
        TypedCase{"Letters", Typing::OverSelection, "ab", Closing::ClickOK, 12},
        TypedCase{"NinetyNineAfterTheValue", Typing::AtEnd, "99", Closing::ClickOK, 12},
        // The second 9 is refused, so the field holds 9, a valid size.
        TypedCase{"NinetyNineOverTheValue", Typing::OverSelection, "99", Closing::ClickOK, 9},
        TypedCase{"NinetyNineForced", Typing::PastedPastTheCheck, "99", Closing::ClickOK, 12},
        TypedCase{"NinetyNineForcedThenEnter", Typing::PastedPastTheCheck, "99", Closing::Enter,
                  12},
        TypedCase{"BelowRange", Typing::OverSelection, "4", Closing::ClickOK, 12},
        TypedCase{"BelowRangeThenEnter", Typing::OverSelection, "4", Closing::Enter, 12},
        TypedCase{"Emptied", Typing::PastedPastTheCheck, "", Closing::ClickOK, 12}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tubix
