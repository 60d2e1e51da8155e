/*
 * Checks the name-entry dialog shown for a new hiscore: every way of closing returns mrOK and
 * leaves the field holding what was entered, and Tab keeps the focus in the field. Each case sets
 * the field and the time label before opening, then types or clears the field inside the modal
 * loop.
 */
#include "ui/nameform.h"

#include "tests/dialogs/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

namespace tubix {
namespace {

using testing::PressKey;
using testing::RunModal;
using testing::TypeText;

enum class Closing { EnterInField, KeypadEnterInField, ClickOK };

struct NameCase {
    const char* name;
    const char* typed; // replaces the offered name, which is selected when the dialog opens
    bool empty;        // the field is emptied instead
    Closing closing;
    const char* expected;
};

// Names the case in test output.
void PrintTo(const NameCase& entry, std::ostream* os) {
    *os << entry.name;
}

class NameFormClose : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameFormClose, ClosesWithOKAndKeepsTheFieldsText) {
    const NameCase& entry = GetParam();
    TNameForm form;
    form.TextField->setText("Player");
    form.LabelTime->setText("00:01:02.03");
    QWidget* focused = nullptr;
    const int result = RunModal(form, [&] {
        focused = QApplication::focusWidget();
        // A single Backspace empties the field only because the whole offered name is selected on
        // opening; without that selection it would remove just one character.
        if (entry.empty)
            PressKey(Qt::Key_Backspace);
        else
            TypeText(entry.typed);
        // Return and keypad Enter are pressed in the field, not on the button, so the field must
        // pass them on to close the dialog.
        switch (entry.closing) {
        case Closing::EnterInField:
            PressKey(Qt::Key_Return);
            break;
        case Closing::KeypadEnterInField:
            PressKey(Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Closing::ClickOK:
            QTest::mouseClick(form.Button, Qt::LeftButton);
            break;
        }
    });
    EXPECT_EQ(focused, form.TextField);
    EXPECT_EQ(result, mrOK);
    EXPECT_EQ(form.TextField->text(), QString::fromUtf8(entry.expected));
}

// "Zoë" goes through TypeText's non-ASCII path as text alone, and the expected value is decoded
// from UTF-8 to match.
INSTANTIATE_TEST_SUITE_P(
    Ways, NameFormClose,
    ::testing::Values(NameCase{"Enter", "Ann", false, Closing::EnterInField, "Ann"},
                      NameCase{"KeypadEnter", "Ann", false, Closing::KeypadEnterInField, "Ann"},
                      NameCase{"ClickOK", "Bob", false, Closing::ClickOK, "Bob"},
                      NameCase{"EmptiedThenEnter", "", true, Closing::EnterInField, ""},
                      NameCase{"EmptiedThenClickOK", "", true, Closing::ClickOK, ""},
                      NameCase{"NonAscii", "Zoë", false, Closing::EnterInField, "Zoë"}),
    [](const auto& info) { return std::string(info.param.name); });

// After Tab the focus must still be on the field, and the button must not be the default button.
TEST(NameForm, TabDoesNotReachTheButton) {
    TNameForm form;
    QWidget* afterTab = nullptr;
    const int result = RunModal(form, [&] {
        PressKey(Qt::Key_Tab);
        afterTab = QApplication::focusWidget();
        QTest::mouseClick(form.Button, Qt::LeftButton);
    });
    EXPECT_EQ(afterTab, form.TextField);
    EXPECT_FALSE(form.Button->isDefault());
    EXPECT_EQ(result, mrOK);
}

} // namespace
} // namespace tubix
