#pragma once

#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QPointer>

class QMenu;

namespace tubix {

class WrappingMenuBar;

// One row of a wrapping menu bar. To Qt it is a bar of its own, which draws its titles and opens
// and closes their menus; the keyboard and the pointer going from one title to the next it leaves
// to the whole bar, so that the rows act as one bar.
class MenuBarRow : public QMenuBar {
    Q_OBJECT

  public:
    using QMenuBar::QMenuBar;

    // Closes the row's open menu and ends the hold on the keyboard that Qt gives a bar whose
    // menu was opened by its access key, handing the keyboard back to where Qt took it from.
    void Release();

  protected:
    virtual WrappingMenuBar& WholeBar() = 0;

    // Alt alone is the whole bar's; a row does not take the keyboard for it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A menu bar that wraps: the menus that do not fit beside each other go on a second row below
// (and a third, and so on), as the desktops the game was made for wrap the menu bar of a narrow
// window, so that every menu stays in sight at every width instead of hiding behind "»". The
// layout of the main window asks the bar for its height at a width, so the window's client area
// below it keeps its size and the window grows by the extra rows.
//
// The first row is this bar itself; each further row is a bar of its own inside it. A menu sits
// on exactly one row, so its title, its access key and its items' shortcuts work as in one bar.
// The rows act as one bar: Left and Right go through all titles in order, from row to row, and
// wrap; while a menu is open, the pointer on any title opens that title's menu. Alt pressed and
// released alone gives the bar the keyboard with the first title highlighted, until Esc, Alt
// again or a click gives it back.
class WrappingMenuBar : public MenuBarRow {
    Q_OBJECT

  public:
    explicit WrappingMenuBar(QWidget* parent = nullptr);

    // The bars of the rows in use, top to bottom; the first is this bar.
    QList<QMenuBar*> Rows() const;
    // The title highlighted while the bar holds the keyboard with no menu open; none otherwise.
    QAction* KeyboardTitle() const { return keyboardTitle_; }

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    WrappingMenuBar& WholeBar() override { return *this; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class MenuBarRow;

    // The menus of each row at `width`: as many on a row as fit, at least one.
    QList<QList<QAction*>> Wrap(int width) const;
    // The size a bar needs for these menus side by side, and the height of one row.
    QSize RowSize(const QList<QAction*>& menus) const;
    int RowHeight() const;
    // Puts every menu on its row for the bar's present width.
    void Arrange();

    MenuBarRow* RowOf(const QAction* title);
    // The title `step` titles on from `title` in the bar's order, wrapping at the ends.
    QAction* Neighbour(QAction* title, int step) const;
    QAction* TitleAt(QPoint global) const;
    QAction* TitleOfAccessKey(const QKeyEvent& event) const;
    // Opens the title's menu, with its first item highlighted when the keyboard opened it.
    void OpenMenu(QAction* title, bool firstItem);

    // A key that reached a row; true when the whole bar has dealt with it.
    bool RowKeyPress(MenuBarRow& row, QKeyEvent& event);
    // Esc and the pointer in one of the bar's open menus; true when dealt with.
    bool MenuEvent(QMenu& menu, const QEvent& event);
    // Alt alone, and what ends the bar's hold on the keyboard, wherever it happens.
    void WatchAlt(const QEvent& event);
    void WatchApplication();

    void EnterKeyboardMode(QAction* title);
    void LeaveKeyboardMode();
    void SetKeyboardTitle(QAction* title);

    QList<QAction*> menus_;
    QList<MenuBarRow*> extraRows_;
    // A bar never shown, holding only titles, that measures rows the way a bar lays them out.
    QMenuBar* ruler_;
    mutable QHash<QString, QSize> measured_;
    bool arranging_ = false;

    QPointer<QAction> keyboardTitle_;
    // The widget that had the keyboard before the bar took it.
    QPointer<QWidget> keyboardReturn_;
    bool altAlone_ = false;
    bool watchingApplication_ = false;
};

} // namespace tubix
