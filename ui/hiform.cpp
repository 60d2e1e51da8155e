/*
 * Builds the hiscore dialog: a centred caption label, a bold list with fixed 13-pixel rows on the
 * dialog's own background, and a panel holding the OK button. The three are stacked without
 * margins, so the list takes all the spare height. Callers set the caption and the rows before
 * exec. The list's event filter closes the dialog on F4, showEvent scrolls the current row into
 * view, and each resize centres the button again.
 */
#include "ui/hiform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tubix {

namespace {

constexpr int ItemHeight = 13;

// Qt's list has no setting for a fixed item height, so a delegate provides it.
class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style's width is kept and only the height is replaced, so every row is 13 pixels tall
    // whatever the font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }
};

QLabel* MakeLabelSize(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("5 x 5"), parent);
    label->setObjectName(QStringLiteral("LabelSize"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFixedHeight(15);
    return label;
}

QListWidget* MakeScoreList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("ScoreList"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setItemDelegate(new FixedHeightDelegate(list));
    // Uniform sizes let the list take one row's size for all of them, which the fixed-height
    // delegate makes true.
    list->setUniformItemSizes(true);
    QFont bold = list->font();
    bold.setBold(true);
    list->setFont(bold);
    QPalette palette = list->palette();
    // Base is set to the window colour, so the list shows no separate field inside the dialog.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    list->setPalette(palette);
    return list;
}

QWidget* MakePanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFixedHeight(26);
    return panel;
}

QPushButton* MakeButton(QWidget* panel) {
    auto* button = new QPushButton(QStringLiteral("OK"), panel);
    button->setObjectName(QStringLiteral("Button"));
    // The x of 126 centres the 48-pixel button in the starting width of 300: (300 - 48) / 2 = 126;
    // a y of 4 and a height of 20 leave 2 pixels of the panel's 26.
    button->setGeometry(126, 4, 48, 20);
    button->setDefault(true);
    return button;
}

} // namespace

THiForm::THiForm(QWidget* parent)
    : TDialogForm(QStringLiteral("HiForm"), QStringLiteral("Hiscores"), parent),
      LabelSize(MakeLabelSize(this)), ScoreList(MakeScoreList(this)), Panel(MakePanel(this)),
      Button(MakeButton(Panel)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LabelSize);
    // Only the list stretches: at a height of 190 it gets 190 - 15 - 26 = 149 pixels, room for 11
    // whole rows of 13.
    layout->addWidget(ScoreList, 1);
    layout->addWidget(Panel);
    resize(300, 190);

    ScoreList->installEventFilter(this);
    connect(Button, &QPushButton::clicked, this, [this] { done(mrOK); });
    SetFocusControl(ScoreList);
}

void THiForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    // A show that comes from the window system, such as a restore, leaves the scroll position
    // alone.
    if (event->spontaneous()) return;
    // Laid out only now, the list can scroll its current entry into view, with its neighbours
    // above and below where there are any.
    if (QListWidgetItem* current = ScoreList->currentItem())
        ScoreList->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

void THiForm::resizeEvent(QResizeEvent* event) {
    TDialogForm::resizeEvent(event);
    FormResize();
}

bool THiForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScoreList && event->type() == QEvent::KeyPress)
        return ScoreListKeyDown(static_cast<QKeyEvent*>(event));
    return TDialogForm::eventFilter(watched, event);
}

void THiForm::FormResize() {
    // Keeps the OK button centred under the list.
    Button->move((width() - Button->width()) / 2, Button->y());
}

bool THiForm::ScoreListKeyDown(const QKeyEvent* event) {
    // Other keys return false, so the list handles them as usual.
    if (event->key() != Qt::Key_F4) return false;
    done(mrOK);
    return true;
}

} // namespace tubix
