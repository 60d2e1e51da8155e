#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

namespace tubix {

// The logical pixel that contains a pointer position. At a device pixel ratio above one a device
// pixel lies inside a logical one (at 200 %, device pixel 255 is logical 127.5), and it belongs
// to the cell of that logical pixel: the position is taken down, never rounded to the nearest,
// which would be the next cell's first pixel.
QPoint LogicalPixelAt(QPointF position);

// Where in a widget a press lies, to the fraction of a logical pixel. Qt hands a widget the
// press's position in the window rounded to the nearest logical pixel; the position in the
// window, which keeps the fraction, tells which device pixel was pressed.
QPointF ExactPosition(const QMouseEvent& event);

// The board's display surface. It owns a canvas image of exactly the board's pixel size that the
// renderer keeps up to date, so a paint event only shows the canvas; the renderer redraws the
// whole board first only when the canvas was resized since the last drawing, so that a single
// rotating click never costs a full redraw. Mouse presses are forwarded as they come, double
// clicks included, since every press is a click for the game: every press on a device pixel of
// the board, also on one of its last column or row, which Qt's rounding would hand to the
// widget beside or below it. The keyboard's cursor and the locks of locked pieces are drawn
// over the canvas, never into it.
class TDisplay : public QWidget {
    Q_OBJECT

  public:
    explicit TDisplay(QWidget* parent = nullptr);

    // The canvas holds CanvasScale() device pixels to each logical pixel of the widget.
    QImage& Canvas() { return canvas_; }
    int CanvasScale() const { return scale_; }
    // Sizes in logical pixels; the scale follows the screen the widget is on.
    void SetCanvasSize(int width, int height);
    // Shows a changed part of the canvas.
    void CanvasChanged(const QRect& area);
    // The cell that the keyboard's cursor frames, drawn over the canvas; empty for none.
    void SetCursorCell(const QRect& cell);
    // Shows one cell as locked or not.
    void SetCellLocked(const QRect& cell, bool locked);
    // Shows exactly these cells as locked.
    void SetLockedCells(const QList<QRect>& cells);

    std::function<void()> OnPaint;
    // Called once, shortly after the first frame has been shown.
    std::function<void()> OnFirstFrame;
    // The canvas was made anew at another scale; the pictures must follow before the redraw.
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
    void MakeCanvas();
    // Whether a position in this widget lies on the board where it shows.
    bool IsShownAt(QPointF position) const;

    QSize size_;
    int scale_ = 1;
    QImage canvas_;
    QRect cursorCell_;
    QList<QRect> lockedCells_;
    bool painting_ = false;
    bool shown_ = false;
    bool stale_ = true;
};

} // namespace tubix
