#pragma once

#include <QHash>
#include <QList>
#include <QMenuBar>

namespace tubix {

// A menu bar that wraps: the menus that do not fit beside each other go on a second row below
// (and a third, and so on), as the desktops the game was made for wrap the menu bar of a narrow
// window, so that every menu stays in sight at every width instead of hiding behind "»". The
// layout of the main window asks the bar for its height at a width, so the window's client area
// below it keeps its size and the window grows by the extra rows.
//
// The first row is this bar itself; each further row is a bar of its own inside it. A menu sits
// on exactly one row, so its title, its access key and its items' shortcuts work as in one bar.
class WrappingMenuBar : public QMenuBar {
    Q_OBJECT

  public:
    explicit WrappingMenuBar(QWidget* parent = nullptr);

    // The bars of the rows in use, top to bottom; the first is this bar.
    QList<QMenuBar*> Rows() const;

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The menus of each row at `width`: as many on a row as fit, at least one.
    QList<QList<QAction*>> Wrap(int width) const;
    // The size a bar needs for these menus side by side, and the height of one row.
    QSize RowSize(const QList<QAction*>& menus) const;
    int RowHeight() const;
    // Puts every menu on its row for the bar's present width.
    void Arrange();

    QList<QAction*> menus_;
    QList<QMenuBar*> extraRows_;
    // A bar never shown, holding only titles, that measures rows the way a bar lays them out.
    QMenuBar* ruler_;
    mutable QHash<QString, QSize> measured_;
    bool arranging_ = false;
};

} // namespace tubix
