#include "display.h"

#include "boardcursor.h"

#include <QMouseEvent>
#include <QPainter>

namespace tubix {

TDisplay::TDisplay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Display"));
    // The canvas covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetCanvasSize(1, 1);
}

void TDisplay::SetCanvasSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    canvas_ = QImage(width, height, QImage::Format_RGB32);
    canvas_.fill(Qt::black);
    stale_ = true;
    setFixedSize(width, height);
    update();
}

void TDisplay::CanvasChanged(const QRect& area) {
    if (area.contains(canvas_.rect()))
        stale_ = false;
    if (!painting_)
        update(area);
}

void TDisplay::SetCursorCell(const QRect& cell) {
    if (cell == cursorCell_)
        return;
    update(cursorCell_);
    cursorCell_ = cell;
    update(cursorCell_);
}

void TDisplay::paintEvent(QPaintEvent* event) {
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
    painter.drawImage(event->rect(), canvas_, event->rect());
    if (!cursorCell_.isEmpty())
        PaintCursorFrame(painter, cursorCell_);
}

void TDisplay::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event->button(), event->position().toPoint());
}

void TDisplay::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

} // namespace tubix
