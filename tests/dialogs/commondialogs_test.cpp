/*
 * Checks what the game's six dialogs have in common through one parameterized suite, then checks
 * fixed label texts, headline fonts and label clipping on individual forms. Each DialogCase row
 * builds a fresh form through MakeDialog, which uses pointers to members to pull out the widget
 * that should hold the focus and the OK button. Each TEST_P body opens the form through RunModal,
 * whose steps run inside exec() once the dialog is active. Everything the steps observe is stored
 * in locals and asserted only after exec() returns.
 */
#include "ui/aboutform.h"
#include "ui/customsizeform.h"
#include "ui/helpform.h"
#include "ui/hiform.h"
#include "ui/nameform.h"
#include "ui/suckform.h"

#include "tests/dialogs/modal.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <memory>
#include <ostream>

namespace tubix {
namespace {

using testing::PressKey;
using testing::RunModal;

// One dialog as the tests see it: the control that has the focus when it opens and the button
// that closes it with OK.
struct Dialog {
    std::unique_ptr<TDialogForm> form;
    QWidget* focus;
    QPushButton* ok;
};

// One row of the table. name must equal the form's objectName because the first test compares
// them, and caption is UTF-8. sizeable is true only for the hiscore list. make builds a fresh
// dialog on each call, so no test case shares a form with another.
struct DialogCase {
    const char* name;
    const char* caption;
    bool sizeable;
    Dialog (*make)();
};

// Names the case in test output.
void PrintTo(const DialogCase& entry, std::ostream* os) {
    *os << entry.name;
}

// focus and ok are pointers to data members of Form that hold widget pointers, and dereferencing
// them on the new form reads those widgets after construction. A form whose OK button is also its
// focus control passes the same member twice.
template <typename Form, typename Focus>
Dialog MakeDialog(Focus* const Form::*focus, QPushButton* const Form::*ok) {
    auto form = std::make_unique<Form>();
    QWidget* focused = (*form).*focus;
    QPushButton* button = (*form).*ok;
    // The two raw pointers point into the form, so they are valid only while the returned
    // unique_ptr keeps it alive.
    return {std::move(form), focused, button};
}

// The names and captions here are the values the forms themselves must set. CustomSizeForm,
// SuckForm, AboutForm and HelpForm open with the focus on their OK button, the hiscore form opens
// with it on its list, and the name form opens with it on its text field.
const DialogCase dialogs[] = {
    {"CustomSizeForm", "Custom size", false,
     [] { return MakeDialog(&TCustomSizeForm::modalOK, &TCustomSizeForm::modalOK); }},
    {"HiForm", "Hiscores", true, [] { return MakeDialog(&THiForm::ScoreList, &THiForm::Button); }},
    {"NameForm", "Hiscore!", false,
     [] { return MakeDialog(&TNameForm::TextField, &TNameForm::Button); }},
    {"SuckForm", "Too bad", false,
     [] { return MakeDialog(&TSuckForm::Button, &TSuckForm::Button); }},
    {"AboutForm", "About...", false,
     [] { return MakeDialog(&TAboutForm::Button, &TAboutForm::Button); }},
    {"HelpForm", "Instructions...", false,
     [] { return MakeDialog(&THelpForm::Button, &THelpForm::Button); }},
};

class EveryDialog : public ::testing::TestWithParam<DialogCase> {};

// CustomizeWindowHint must be set, because it turns off the default title-bar hints, and the
// close-button, system-menu and min/max hints must all be cleared. The font must resolve to 11
// pixels as actually matched.
TEST_P(EveryDialog, HasItsCaptionAndNameAndNoCloseButton) {
    const Dialog dialog = GetParam().make();
    EXPECT_EQ(dialog.form->objectName(), GetParam().name);
    EXPECT_EQ(dialog.form->windowTitle(), QString::fromUtf8(GetParam().caption));
    const Qt::WindowFlags flags = dialog.form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.ok->text(), "OK");
    EXPECT_EQ(QFontInfo(dialog.form->font()).pixelSize(), 11);
}

TEST_P(EveryDialog, OpensCentredWithTheFocusOnItsControlAndClosesWithOK) {
    const Dialog dialog = GetParam().make();
    QWidget* focused = nullptr;
    QRect frame;
    // focusWidget and frameGeometry are read inside the modal loop while the dialog is shown.
    // After exec() returns, the dialog is hidden and the focus has moved on.
    const int result = RunModal(*dialog.form, [&] {
        focused = QApplication::focusWidget();
        frame = dialog.form->frameGeometry();
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
    });
    EXPECT_EQ(focused, dialog.focus);
    EXPECT_EQ(result, mrOK);
    // Centring uses integer division: a frame 300 pixels wide on a screen 1920 pixels wide must
    // have its left edge at x = 810.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);
}

TEST_P(EveryDialog, IgnoresEscAndTheWindowManagersClose) {
    const Dialog dialog = GetParam().make();
    bool openAfterEsc = false;
    bool openAfterClose = false;
    // Esc and the close event are each followed by processEvents, so any deferred reject or hide
    // has already taken effect when visibility is read. OK is clicked last so that exec() returns
    // mrOK and not StillOpen.
    const int result = RunModal(*dialog.form, [&] {
        PressKey(Qt::Key_Escape);
        QApplication::processEvents();
        openAfterEsc = dialog.form->isVisible();
        // What reaches the window when the window manager's close key or button is used.
        QCloseEvent close;
        QApplication::sendEvent(dialog.form->windowHandle(), &close);
        QApplication::processEvents();
        openAfterClose = dialog.form->isVisible();
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(openAfterClose);
    EXPECT_EQ(result, mrOK);
}

TEST_P(EveryDialog, IsSizeableOnlyWhenItIsTheHiscoreList) {
    const Dialog dialog = GetParam().make();
    // A form counts as fixed when its minimum and maximum sizes are equal. A sizeable form must
    // have them differ.
    const bool fixed = dialog.form->minimumSize() == dialog.form->maximumSize();
    EXPECT_EQ(fixed, !GetParam().sizeable);
}

// The name generator returns each row's name, so results read as Dialogs/EveryDialog.HiForm and so
// on. These names must stay unique and contain only letters, digits and underscores for gtest.
INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialog, ::testing::ValuesIn(dialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel must return mrCancel rather than mrOK.
TEST(CustomSizeForm, CancelClosesWithCancel) {
    TCustomSizeForm form;
    EXPECT_EQ(RunModal(form, [&] { QTest::mouseClick(form.modalCancel, Qt::LeftButton); }),
              mrCancel);
}

// The texts are checked on freshly built forms before any caller fills them, so "Player",
// "00:00:00" and "5 x 5" are the constructors' defaults. The version check joins "v" to
// TUBIX_VERSION by string-literal concatenation, so that macro must expand to a string literal.
TEST(DialogTexts, LabelsAndButtonsCarryTheirTexts) {
    TCustomSizeForm custom;
    EXPECT_EQ(custom.labelText->text(), "Specify a custom playfield size");
    EXPECT_EQ(custom.labelWidth->text(), "Width");
    EXPECT_EQ(custom.labelHeight->text(), "Height");
    EXPECT_EQ(custom.modalCancel->text(), "Cancel");
    THiForm hi;
    EXPECT_EQ(hi.LabelSize->text(), "5 x 5");
    TNameForm name;
    EXPECT_EQ(name.LabelCongrats->text(), "Congratulations!");
    EXPECT_EQ(name.LabelHeader->text(), "You've earned yourself a place in the hiscores");
    EXPECT_EQ(name.LabelTime->text(), "00:00:00");
    EXPECT_EQ(name.LabelName->text(), "Please enter your name");
    EXPECT_EQ(name.TextField->text(), "Player");
    TSuckForm suck;
    EXPECT_EQ(suck.LabelCongrats->text(), "Too bad!");
    EXPECT_EQ(suck.LabelHeader->text(), "Your time is not good enough for a hiscore");
    EXPECT_EQ(suck.LabelTime->text(), "00:00:00");
    TAboutForm about;
    EXPECT_EQ(about.Tubix->text(), "Tubix");
    EXPECT_EQ(about.Version->text(), "v" TUBIX_VERSION);
}

// A headline label paired with the pixel size its font must resolve to.
struct BigLabel {
    QLabel* label;
    int pixelSize;
};

// QFontInfo reports the font as actually matched, so the test fails if the requested size or
// italic style does not resolve on the display.
TEST(DialogTexts, HeadlinesUseLargeItalicType) {
    TNameForm name;
    TSuckForm suck;
    TAboutForm about;
    for (const BigLabel& big : {BigLabel{name.LabelCongrats, 21}, BigLabel{suck.LabelCongrats, 21},
                                BigLabel{about.Tubix, 32}}) {
        const QFontInfo font(big.label->font());
        EXPECT_EQ(font.pixelSize(), big.pixelSize) << big.label->objectName().toStdString();
        EXPECT_TRUE(font.italic()) << big.label->objectName().toStdString();
    }
}

// Every label with text must be at least as wide as its text's advance in its own font, and must
// lie between x = 0 and the form's width. Empty labels are skipped because they have nothing to
// cut off.
TEST(DialogTexts, NoLabelCutsItsTextOff) {
    TCustomSizeForm custom;
    TNameForm name;
    TSuckForm suck;
    TAboutForm about;
    for (QWidget* form : std::initializer_list<QWidget*>{&custom, &name, &suck, &about}) {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_GE(label->width(), textWidth) << label->objectName().toStdString();
            EXPECT_GE(label->x(), 0) << label->objectName().toStdString();
            // geometry().right() is left + width - 1, so a label ending on the form's last pixel
            // column gives width - 1 and passes.
            EXPECT_LE(label->geometry().right(), form->width())
                << label->objectName().toStdString();
        }
    }
    // The version label must start to the right of the title's last column, so the two never
    // overlap.
    EXPECT_GT(about.Version->x(), about.Tubix->geometry().right());
}

} // namespace
} // namespace tubix
