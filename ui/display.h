#pragma once

#include <QWidget>

#include <functional>

namespace tubix {

class BoardView;
struct TileImages;

// The logical pixel that contains a pointer position. At a device pixel ratio above one a device
// pixel lies inside a logical one (at 200 %, device pixel 255 is logical 127.5), and it belongs
// to the cell of that logical pixel: the position is taken down, never rounded to the nearest,
// which would be the next cell's first pixel.
QPoint LogicalPixelAt(QPointF position);

// Where in a widget a press lies, to the fraction of a logical pixel. Qt hands a widget the
// press's position in the window rounded to the nearest logical pixel; the position in the
// window, which keeps the fraction, tells which device pixel was pressed.
QPointF ExactPosition(const QMouseEvent& event);

// The board's display surface. It keeps no picture of the board: a paint event paints the part
// that is exposed, from the board's view and the tile set's pictures, so that memory and time
// follow the window, not the board. Mouse presses are forwarded as they come, double clicks
// included, since every press is a click for the game: every press on a device pixel of the
// board, also on one of its last column or row, which Qt's rounding would hand to the widget
// beside or below it.
class TDisplay : public QWidget {
    Q_OBJECT

  public:
    explicit TDisplay(QWidget* parent = nullptr);

    // What the display paints: the board as `view` shows it, with `images`. The display owns
    // neither; both must outlive it.
    void ShowBoard(const BoardView& view, const TileImages& images);
    // The whole number of device pixels to a logical pixel that the pictures are made at for
    // the screen the display is on (see devicescale.h).
    int PictureScale() const { return scale_; }
    // Sizes in logical pixels.
    void SetBoardSize(int width, int height);
    // Paints a part of the board again, in logical pixels.
    void AreaChanged(const QRect& area);

    // Called once, shortly after the first frame has been shown.
    std::function<void()> OnFirstFrame;
    // The display moved to a screen of another scale; the pictures must follow before it
    // paints.
    std::function<void()> OnScaleChange;
    // `pos` is the logical pixel that holds the device pixel under the pointer
    // (LogicalPixelAt), so that it lies in the cell under the pointer at every scale.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)>
        OnMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PaintScaledDown(QPainter& painter, const QRect& exposed);
    // Whether a position in this widget lies on the board where it shows.
    bool IsShownAt(QPointF position) const;

    const BoardView* view_ = nullptr;
    const TileImages* images_ = nullptr;
    int scale_ = 1;
    bool shown_ = false;
};

} // namespace tubix
