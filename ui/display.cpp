#include "display.h"

#include "graphics/boardoverlays.h"
#include "graphics/devicescale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace tubix {

TDisplay::TDisplay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Display"));
    // The canvas covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetCanvasSize(1, 1);
}

void TDisplay::SetCanvasSize(int width, int height) {
    size_ = QSize(std::max(width, 0), std::max(height, 0));
    scale_ = CanvasScaleFor(devicePixelRatioF());
    MakeCanvas();
    setFixedSize(size_);
    update();
}

void TDisplay::MakeCanvas() {
    canvas_ = QImage(size_ * scale_, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(scale_);
    canvas_.fill(Qt::black);
    stale_ = true;
}

void TDisplay::CanvasChanged(const QRect& area) {
    if (area.contains(QRect(QPoint(0, 0), size_))) stale_ = false;
    if (!painting_) update(area);
}

void TDisplay::SetCursorCell(const QRect& cell) {
    if (cell == cursorCell_)
        return;
    update(cursorCell_);
    cursorCell_ = cell;
    update(cursorCell_);
}

void TDisplay::SetCellLocked(const QRect& cell, bool locked) {
    if (lockedCells_.contains(cell) == locked)
        return;
    if (locked)
        lockedCells_.append(cell);
    else
        lockedCells_.removeOne(cell);
    update(cell);
}

void TDisplay::SetLockedCells(const QList<QRect>& cells) {
    if (cells == lockedCells_)
        return;
    lockedCells_ = cells;
    update();
}

void TDisplay::paintEvent(QPaintEvent* event) {
    // The window moved to a screen of another ratio: the board is drawn anew at the new scale.
    if (const int scale = CanvasScaleFor(devicePixelRatioF()); scale != scale_) {
        scale_ = scale;
        MakeCanvas();
        if (OnScaleChange) OnScaleChange();
    }
    if (stale_ && OnPaint) {
        painting_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{painting_};
        OnPaint();
        stale_ = false;
    }
    QPainter painter(this);
    // Shown one to one at whole-number ratios; between them the canvas of the next larger scale
    // is scaled down smoothly. The whole canvas is drawn under the clip, so that the smoothing
    // at the edge of a repainted part reads the same neighbours as a full repaint. Qt takes its
    // slow path whenever smoothing is asked for, even one to one, so it is asked only then.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != scale_);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), canvas_);
    for (const QRect& cell : lockedCells_)
        if (cell != cursorCell_ && event->rect().intersects(cell))
            PaintCellOverlays(painter, cell, true, false);
    if (!cursorCell_.isEmpty())
        PaintCellOverlays(painter, cursorCell_, lockedCells_.contains(cursorCell_), true);
    // The frame reaches the screen when this paint event is over; what follows it waits a
    // moment more, so that it does not slow the frames that complete the window.
    if (!shown_ && OnFirstFrame) {
        shown_ = true;
        QTimer::singleShot(100, this, OnFirstFrame);
    }
}

void TDisplay::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace tubix
