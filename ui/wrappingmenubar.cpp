#include "ui/wrappingmenubar.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace tubix {

namespace {

bool IsAltKey(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Alt;
    default:
        return false;
    }
}

// Right and Tab go one title on, Left and Backtab one back, mirrored right to left; 0 for other
// keys.
int TitleStep(const QKeyEvent& event, Qt::LayoutDirection direction) {
    int step = 0;
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Tab:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        step = -1;
        break;
    default:
        return 0;
    }
    const bool arrow = event.key() == Qt::Key_Right || event.key() == Qt::Key_Left;
    return arrow && direction == Qt::RightToLeft ? -step : step;
}

// The keys that open the highlighted title's menu, as in a bar of Qt's own.
bool OpensMenu(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

// A further row of the menu bar.
class MenuRow : public MenuBarRow {
  public:
    explicit MenuRow(WrappingMenuBar* bar) : MenuBarRow(bar), bar_(*bar) {
        setNativeMenuBar(false);
    }

  protected:
    WrappingMenuBar& WholeBar() override { return bar_; }

  private:
    WrappingMenuBar& bar_;
};

} // namespace

void MenuBarRow::Release() {
    // Esc is how a bar of Qt's own lets go: its menu closes and the keyboard goes back.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
}

bool MenuBarRow::eventFilter(QObject* watched, QEvent* event) {
    // Two rows taking the keyboard in turn would leave it with neither.
    if (IsAltKey(*event)) return false;
    return QMenuBar::eventFilter(watched, event);
}

void MenuBarRow::keyPressEvent(QKeyEvent* event) {
    if (!WholeBar().RowKeyPress(*this, *event)) QMenuBar::keyPressEvent(event);
}

void MenuBarRow::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    // Qt's styles mark a bar's title only while its menu is open; the title under the keyboard
    // is drawn the same way, so that the player sees where the keyboard is.
    QAction* title = WholeBar().KeyboardTitle();
    if (!title || !actions().contains(title)) return;
    QStyleOptionMenuItem option;
    initStyleOption(&option, title);
    option.rect = actionGeometry(title);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    QPainter painter(this);
    painter.setClipRegion(event->region() & option.rect);
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
}

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : MenuBarRow(parent), ruler_(new QMenuBar(this)) {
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
    // Menus added or taken away from outside: the rows are laid out anew. The bar watches the
    // keys and the pointer in its menus while they are open.
    QMenu* menu = event->action()->menu();
    if (event->type() == QEvent::ActionAdded) {
        const qsizetype before = menus_.indexOf(event->before());
        menus_.insert(before < 0 ? menus_.size() : before, event->action());
        if (menu) menu->installEventFilter(this);
    } else if (event->type() == QEvent::ActionRemoved) {
        menus_.removeOne(event->action());
        if (menu) menu->removeEventFilter(this);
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
    MenuBarRow::paintEvent(event);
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
        MenuBarRow* bar = index == 0 ? this : extraRows_[index - 1];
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

MenuBarRow* WrappingMenuBar::RowOf(const QAction* title) {
    if (actions().contains(title)) return this;
    for (MenuBarRow* row : extraRows_)
        if (row->actions().contains(title)) return row;
    return nullptr;
}

QAction* WrappingMenuBar::Neighbour(QAction* title, int step) const {
    const qsizetype count = menus_.size();
    const qsizetype at = menus_.indexOf(title);
    for (qsizetype i = 1; i <= count; ++i) {
        QAction* next = menus_[((at + step * i) % count + count) % count];
        if (next->isVisible() && next->isEnabled()) return next;
    }
    return title;
}

QAction* WrappingMenuBar::TitleAt(QPoint global) const {
    for (QMenuBar* row : Rows())
        if (QAction* title = row->actionAt(row->mapFromGlobal(global))) return title;
    return nullptr;
}

void WrappingMenuBar::OpenMenu(QAction* title, bool firstItem) {
    MenuBarRow* row = RowOf(title);
    if (!row) return;
    row->setActiveAction(title);
    QMenu* menu = title->menu();
    if (!firstItem || !menu) return;
    for (QAction* item : menu->actions())
        if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            menu->setActiveAction(item);
            return;
        }
}

QAction* WrappingMenuBar::TitleOfAccessKey(const QKeyEvent& event) const {
    const QKeySequence accessKey(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (QAction* title : menus_)
        if (QKeySequence::mnemonic(title->text()) == accessKey) return title;
    return nullptr;
}

bool WrappingMenuBar::RowKeyPress(MenuBarRow& row, QKeyEvent& event) {
    const int step = TitleStep(event, layoutDirection());
    if (keyboardTitle_) {
        // The bar holds the keyboard: every key is the bar's.
        event.accept();
        if (step != 0) {
            SetKeyboardTitle(Neighbour(keyboardTitle_, step));
        } else if (event.matches(QKeySequence::Cancel)) {
            LeaveKeyboardMode();
        } else if (QAction* title =
                       OpensMenu(event) ? keyboardTitle_.data() : TitleOfAccessKey(event)) {
            LeaveKeyboardMode();
            OpenMenu(title, true);
        }
        return true;
    }
    // Left and Right in an open menu reach the row that opened it; they go on to the next title
    // of the whole bar, whichever row it is on.
    QAction* open = row.activeAction();
    if (step == 0 || !open || !open->menu() || !open->menu()->isVisible()) return false;
    QAction* next = Neighbour(open, step);
    row.Release();
    OpenMenu(next, true);
    event.accept();
    return true;
}

bool WrappingMenuBar::MenuEvent(QMenu& menu, const QEvent& event) {
    QAction* title = menu.menuAction();
    MenuBarRow* row = RowOf(title);
    if (!row || !menu.isVisible()) return false;
    if (event.type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent&>(event).matches(QKeySequence::Cancel)) {
        // Esc closes the menu and leaves its title highlighted, the keyboard with the bar.
        row->Release();
        EnterKeyboardMode(title);
        return true;
    }
    if (event.type() == QEvent::MouseMove) {
        // The open menu takes the pointer; on another title, of any row, that title's menu opens.
        // A title the menu lies over is out of the pointer's reach.
        const QPoint global = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
        if (menu.geometry().contains(global)) return false;
        QAction* pointed = TitleAt(global);
        if (!pointed || pointed == title) return false;
        row->Release();
        OpenMenu(pointed, false);
        return true;
    }
    return false;
}

bool WrappingMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (auto* menu = qobject_cast<QMenu*>(watched);
        menu && menus_.contains(menu->menuAction()) && MenuEvent(*menu, *event))
        return true;
    WatchAlt(*event);
    return MenuBarRow::eventFilter(watched, event);
}

// Alt pressed and released with nothing in between, as Qt's own bar tells it: the press comes as
// a shortcut override, and the application's events in between are watched until the release.
void WrappingMenuBar::WatchAlt(const QEvent& event) {
    if (event.type() == QEvent::ShortcutOverride && IsAltKey(event)) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        altAlone_ = key.modifiers() == Qt::AltModifier && isVisible() &&
                    window()->isActiveWindow() && !QApplication::activePopupWidget();
    } else if (event.type() == QEvent::KeyRelease && IsAltKey(event)) {
        if (!altAlone_) return;
        altAlone_ = false;
        if (keyboardTitle_)
            LeaveKeyboardMode();
        else if (!menus_.isEmpty())
            EnterKeyboardMode(Neighbour(menus_.back(), 1)); // the first title in use
    } else if (IsAltKey(event)) {
        return;
    } else {
        switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut:
            // Another key or a click: Alt was no key of its own. A click or a shortcut also ends
            // the bar's hold on the keyboard.
            altAlone_ = false;
            if (event.type() != QEvent::KeyPress) LeaveKeyboardMode();
            break;
        case QEvent::WindowDeactivate:
            altAlone_ = false;
            break;
        default:
            break;
        }
    }
    WatchApplication();
}

void WrappingMenuBar::WatchApplication() {
    const bool wanted = altAlone_ || keyboardTitle_;
    if (wanted == watchingApplication_) return;
    watchingApplication_ = wanted;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void WrappingMenuBar::focusOutEvent(QFocusEvent* event) {
    // The keyboard went elsewhere: to another widget or window, not to one of the bar's menus.
    if (event->reason() != Qt::PopupFocusReason) LeaveKeyboardMode();
    MenuBarRow::focusOutEvent(event);
}

void WrappingMenuBar::EnterKeyboardMode(QAction* title) {
    QWidget* focus = QApplication::focusWidget();
    const bool focusInBar = focus == this || isAncestorOf(focus);
    if (!keyboardTitle_) keyboardReturn_ = focusInBar ? nullptr : focus;
    SetKeyboardTitle(title);
    WatchApplication();
    setFocus(Qt::MenuBarFocusReason);
}

// The keyboard goes back to the widget that had it, or to the window itself, whose keys are the
// board's.
void WrappingMenuBar::LeaveKeyboardMode() {
    if (!keyboardTitle_) return;
    SetKeyboardTitle(nullptr);
    WatchApplication();
    QWidget* focus = window()->focusWidget();
    if (focus == this || isAncestorOf(focus)) {
        if (keyboardReturn_ && keyboardReturn_->window() == window())
            keyboardReturn_->setFocus(Qt::MenuBarFocusReason);
        else
            focus->clearFocus();
    }
    keyboardReturn_ = nullptr;
}

void WrappingMenuBar::SetKeyboardTitle(QAction* title) {
    if (title == keyboardTitle_) return;
    for (QAction* changed : {keyboardTitle_.data(), title})
        if (MenuBarRow* row = changed ? RowOf(changed) : nullptr)
            row->update(row->actionGeometry(changed));
    keyboardTitle_ = title;
}

} // namespace tubix
