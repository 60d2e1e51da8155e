#include "ui/aboutform.h"

#include "ui/fonts.h"
#include "ui/textbox.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace tubix {

namespace {

// Four blocks, each but the last closed by an empty line and a short macron rule.
QString Credits() {
    return JoinLines({
        u"",
        u"Tubix v" TUBIX_VERSION,
        u"",
        u"¯¯¯",
        u"Tubix is freeware.",
        u"Copy it and pass it on,",
        u"but do not sell it or",
        u"change it.",
        u"",
        u"¯¯¯",
        u"Game design, code and",
        u"artwork by Quillfen.",
        u"Thanks to everyone who",
        u"tested the first versions",
        u"and sent in ideas.",
        u"",
        u"¯¯¯",
        u"https://quillfen.example/tubix",
        u"tubix@quillfen.example",
    });
}

QFrame* MakeFrame(const QString& name, int shape, const QRect& place, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(shape | QFrame::Sunken);
    frame->setGeometry(place);
    return frame;
}

QPlainTextEdit* MakeCreditsBox(QWidget* parent) {
    auto* box = MakeReadOnlyTextBox(QStringLiteral("Text"), Credits(), parent);
    QTextOption centred = box->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    box->document()->setDefaultTextOption(centred);
    box->setGeometry(0, 40, 200, 129);
    return box;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : TDialogForm(QStringLiteral("AboutForm"), QStringLiteral("About..."), parent),
      IconBevel(MakeFrame(QStringLiteral("IconBevel"), QFrame::Panel, {2, 2, 34, 34}, this)),
      Icon(AddLabel(QStringLiteral("Icon"), {}, {3, 3, 32, 32}, Qt::AlignCenter)),
      Tubix(AddLabel(QStringLiteral("Tubix"), QStringLiteral("Tubix"), {42, 0, 75, 37},
                     Qt::AlignLeft | Qt::AlignTop)),
      Version(AddLabel(QStringLiteral("Version"), QStringLiteral("v" TUBIX_VERSION),
                       {120, 17, 21, 14}, Qt::AlignLeft | Qt::AlignTop)),
      // The line runs along the top edge of the place laid out for it.
      TitleBevel(MakeFrame(QStringLiteral("TitleBevel"), QFrame::HLine, {40, 32, 158, 2}, this)),
      Text(MakeCreditsBox(this)),
      Button(AddButton(QStringLiteral("Button"), QStringLiteral("OK"), {76, 174, 48, 20})) {
    setFixedSize(200, 196);
    // The icon is the same picture as the main window's; without it the frame stays empty.
    Icon->setPixmap(QPixmap(QStringLiteral(":/icons/tubix.png")));

    Tubix->setFont(SansSerifFont(32, true));
    FitLabelToText(Tubix);
    FitLabelToText(Version);
    // The version stands right of the title, however wide the title came out.
    Version->move(std::max(Version->x(), Tubix->x() + Tubix->width() + 3), Version->y());

    Button->setDefault(true);
    connect(Button, &QPushButton::clicked, this, [this] { done(mrOK); });
    SetFocusControl(Button);
}

} // namespace tubix
