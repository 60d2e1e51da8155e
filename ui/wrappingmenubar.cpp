#include "ui/wrappingmenubar.h"

#include <QActionEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace tubix {

namespace {

// A further row of the menu bar. Alt alone hands the keyboard to the first row only, as it
// would to one bar; two bars taking it in turn would leave it with neither.
class MenuRow : public QMenuBar {
  public:
    explicit MenuRow(QWidget* parent) : QMenuBar(parent) { setNativeMenuBar(false); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) return false;
            break;
        default:
            break;
        }
        return QMenuBar::eventFilter(watched, event);
    }
};

} // namespace

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QMenuBar(parent), ruler_(new QMenuBar(this)) {
    setNativeMenuBar(false);
    ruler_->setNativeMenuBar(false);
    ruler_->hide();
}

QList<QMenuBar*> WrappingMenuBar::Rows() const {
    QList<QMenuBar*> rows{const_cast<WrappingMenuBar*>(this)};
    for (QMenuBar* row : extraRows_)
        if (!row->isHidden()) rows << row;
    return rows;
}

QSize WrappingMenuBar::RowSize(const QList<QAction*>& menus) const {
    QStringList titles;
    for (const QAction* menu : menus)
        titles << QString(menu->text()).remove(QLatin1Char('&'));
    const QString key = titles.join(QLatin1Char('\n'));
    if (const auto known = measured_.constFind(key); known != measured_.cend()) return *known;
    // Qt keeps the measures of a menu bar's items to itself; a bar of the same titles, font and
    // style, never shown, tells them. The access keys stay with the real bars.
    ruler_->clear();
    for (const QString& title : titles)
        ruler_->addAction(title);
    const QSize size = ruler_->sizeHint();
    measured_.insert(key, size);
    return size;
}

int WrappingMenuBar::RowHeight() const {
    return RowSize(menus_).height();
}

QList<QList<QAction*>> WrappingMenuBar::Wrap(int width) const {
    QList<QList<QAction*>> rows;
    for (qsizetype first = 0; first < menus_.size();) {
        qsizetype end = first + 1;
        while (end < menus_.size() && RowSize(menus_.mid(first, end - first + 1)).width() <= width)
            ++end;
        rows << menus_.mid(first, end - first);
        first = end;
    }
    if (rows.isEmpty()) rows << QList<QAction*>{};
    return rows;
}

int WrappingMenuBar::heightForWidth(int width) const {
    return static_cast<int>(Wrap(width).size()) * RowHeight();
}

// All menus on one row. The height at a width is heightForWidth's: the layout asks for it, and
// takes the size hint's height as the least it gives a bar that does not grow.
QSize WrappingMenuBar::sizeHint() const {
    return RowSize(menus_);
}

QSize WrappingMenuBar::minimumSizeHint() const {
    int widest = 0;
    for (QAction* menu : menus_)
        widest = std::max(widest, RowSize({menu}).width());
    return {widest, RowHeight()};
}

void WrappingMenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    if (arranging_) return;
    // Menus added or taken away from outside: the rows are laid out anew.
    if (event->type() == QEvent::ActionAdded) {
        const qsizetype before = menus_.indexOf(event->before());
        menus_.insert(before < 0 ? menus_.size() : before, event->action());
    } else if (event->type() == QEvent::ActionRemoved) {
        menus_.removeOne(event->action());
    } else {
        return;
    }
    updateGeometry();
    Arrange();
}

void WrappingMenuBar::resizeEvent(QResizeEvent* event) {
    QMenuBar::resizeEvent(event);
    Arrange();
}

void WrappingMenuBar::changeEvent(QEvent* event) {
    QMenuBar::changeEvent(event);
    // Other text makes the titles wider or narrower.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measured_.clear();
        updateGeometry();
        Arrange();
    }
}

void WrappingMenuBar::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    if (Rows().size() < 2) return;
    // The style draws a bar's empty part, with the line some styles put under a bar, over the
    // whole bar, so that line lies under the further rows. The first row's empty part is drawn
    // again at the row's own height, so that the row looks like every other row: one bar.
    const QRect row(0, 0, width(), RowHeight());
    QRegion empty(row);
    for (QAction* menu : actions())
        empty -= actionGeometry(menu);
    QPainter painter(this);
    painter.setClipRegion(empty & event->region());
    QStyleOptionMenuItem option;
    option.palette = palette();
    option.state = QStyle::State_None;
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.rect = row;
    option.menuRect = row;
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, this);
}

void WrappingMenuBar::Arrange() {
    if (arranging_) return;
    arranging_ = true;
    const QList<QList<QAction*>> rows = Wrap(width());
    while (extraRows_.size() < rows.size() - 1)
        extraRows_ << new MenuRow(this);
    const int rowHeight = RowHeight();
    for (qsizetype index = 0; index <= extraRows_.size(); ++index) {
        QMenuBar* bar = index == 0 ? this : extraRows_[index - 1];
        const QList<QAction*> wanted = index < rows.size() ? rows[index] : QList<QAction*>{};
        // Compared element by element: QList's own comparison hands a null pointer to memcmp
        // when a list is empty.
        if (!std::ranges::equal(bar->actions(), wanted)) {
            for (QAction* menu : bar->actions())
                bar->removeAction(menu);
            bar->addActions(wanted);
        }
        if (index == 0) continue;
        bar->setGeometry(0, static_cast<int>(index) * rowHeight, width(), rowHeight);
        bar->setVisible(!wanted.isEmpty());
    }
    arranging_ = false;
}

} // namespace tubix
