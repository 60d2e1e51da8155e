#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

namespace tubix {

// The board's display surface. It owns a canvas image of exactly the board's pixel size that the
// renderer keeps up to date, so a paint event only shows the canvas; the renderer redraws the
// whole board first only when the canvas was resized since the last drawing, so that a single
// rotating click never costs a full redraw. Mouse presses are forwarded as they come, double
// clicks included, since every press is a click for the game. The keyboard's cursor and the
// locks of locked pieces are drawn over the canvas, never into it.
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
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)>
        OnMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void MakeCanvas();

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
