/*
 * Builds the fixed-size dialog for a time that missed the hiscores. Three full-width labels are
 * stacked at y 0, 28 and 46, above an OK button that closes the dialog with mrOK.
 */
#include "ui/suckform.h"

#include "ui/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace tubix {

TSuckForm::TSuckForm(QWidget* parent)
    : TDialogForm(QStringLiteral("SuckForm"), QStringLiteral("Too bad"), parent),
      LabelCongrats(
          AddLabel(QStringLiteral("LabelCongrats"), QStringLiteral("Too bad!"), {0, 0, 208, 28})),
      LabelHeader(AddLabel(QStringLiteral("LabelHeader"),
                           QStringLiteral("Your time is not good enough for a hiscore"),
                           {0, 28, 208, 18})),
      LabelTime(
          AddLabel(QStringLiteral("LabelTime"), QStringLiteral("00:00:00"), {0, 46, 208, 18})),
      Button(AddButton(QStringLiteral("Button"), QStringLiteral("OK"), {80, 64, 48, 20})) {
    // The height leaves two pixels below the button, whose bottom edge is at 64 + 20 = 84.
    setFixedSize(208, 86);
    LabelCongrats->setFont(SansSerifFont(21, true));
    WidenToFit({LabelCongrats, LabelHeader, LabelTime});

    Button->setDefault(true);
    connect(Button, &QPushButton::clicked, this, [this] { done(mrOK); });
    SetFocusControl(Button);
}

} // namespace tubix
