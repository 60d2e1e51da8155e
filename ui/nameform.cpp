/*
 * Builds the hiscore name dialog: four labels, a text field preset to "Player" and an OK button,
 * placed at fixed pixel positions on a 224x134 form. Both a button click and Return in the field
 * close it with mrOK, and showing it selects the offered name.
 */
#include "ui/nameform.h"

#include "ui/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace tubix {

namespace {

// The form owns the field as its Qt parent. Its 84..105 rows sit between the name prompt, which
// ends at 77, and the button, which starts at 112.
QLineEdit* MakeTextField(QWidget* parent) {
    auto* field = new QLineEdit(QStringLiteral("Player"), parent);
    field->setObjectName(QStringLiteral("TextField"));
    field->setGeometry(48, 84, 128, 21);
    return field;
}

} // namespace

TNameForm::TNameForm(QWidget* parent)
    : TDialogForm(QStringLiteral("NameForm"), QStringLiteral("Hiscore!"), parent),
      LabelCongrats(AddLabel(QStringLiteral("LabelCongrats"), QStringLiteral("Congratulations!"),
                             {0, 0, 224, 28})),
      LabelHeader(AddLabel(QStringLiteral("LabelHeader"),
                           QStringLiteral("You've earned yourself a place in the hiscores"),
                           {0, 28, 224, 18})),
      LabelTime(
          AddLabel(QStringLiteral("LabelTime"), QStringLiteral("00:00:00"), {0, 46, 224, 18})),
      LabelName(AddLabel(QStringLiteral("LabelName"), QStringLiteral("Please enter your name"),
                         {0, 64, 224, 13})),
      TextField(MakeTextField(this)),
      Button(AddButton(QStringLiteral("Button"), QStringLiteral("OK"), {88, 112, 48, 20})) {
    // The width matches the labels' 224. The height leaves a margin under the button's bottom edge
    // at 132.
    setFixedSize(224, 134);
    LabelCongrats->setFont(SansSerifFont(21, true));
    WidenToFit({LabelCongrats, LabelHeader, LabelTime, LabelName});

    // Enter belongs to the name field alone; the button is reached by the mouse only.
    Button->setAutoDefault(false);
    Button->setDefault(false);
    Button->setFocusPolicy(Qt::ClickFocus);
    connect(Button, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(TextField, &QLineEdit::returnPressed, this, &TNameForm::TextFieldKeyPress);
    SetFocusControl(TextField);
}

// Only the program's own show, not one sent by the window system, selects the text again.
void TNameForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    // The offered name is selected, so that typing replaces it.
    if (!event->spontaneous()) TextField->selectAll();
}

void TNameForm::TextFieldKeyPress() {
    done(mrOK);
}

} // namespace tubix
