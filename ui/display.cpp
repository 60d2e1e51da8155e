#include "display.h"

#include "graphics/boardoverlays.h"
#include "graphics/devicescale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace tubix {

namespace {

// Qt divides the pointer's device position by the ratio, so a whole number may come out a
// rounding error below itself.
constexpr qreal DivisionTolerance = 1e-6;

} // namespace

QPointF ExactPosition(const QMouseEvent& event) {
    const QPointF position = event.position();
    const QPointF inWindow = event.scenePosition();
    // A Qt that hands the fraction on, or a press made by hand, is taken as it is.
    if (position != QPointF(position.toPoint())) return position;
    return position + (inWindow - QPointF(inWindow.toPoint()));
}

QPoint LogicalPixelAt(QPointF position) {
    return {static_cast<int>(std::floor(position.x() + DivisionTolerance)),
            static_cast<int>(std::floor(position.y() + DivisionTolerance))};
}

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

void TDisplay::showEvent(QShowEvent* event) {
    // The window sees every press before Qt picks the widget for it.
    if (QWindow* handle = window()->windowHandle()) handle->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TDisplay::IsShownAt(QPointF position) const {
    const auto within = [](QPointF point, QSize size) {
        return point.x() >= 0 && point.y() >= 0 && point.x() < size.width() &&
               point.y() < size.height();
    };
    return within(position, size()) &&
           (!parentWidget() || within(position + QPointF(pos()), parentWidget()->size()));
}

void TDisplay::mousePressEvent(QMouseEvent* event) {
    // A press rounded onto the board from the device pixel beside it is that widget's.
    const QPointF position = ExactPosition(*event);
    if (OnMouseDown && IsShownAt(position))
        OnMouseDown(event->button(), event->modifiers(), LogicalPixelAt(position));
}

void TDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// A press on the board's last device pixel column or row lies half a logical pixel or less
// before its edge, and Qt, rounding it, hands it to the widget beside or below the board: it is
// taken here, before Qt picks the widget, and turns its cell. The window sees a double click as
// two presses and then the double click itself, where a widget sees a press and the double
// click: here the presses are the clicks, and the double click that follows the second one is
// only kept from the widget beside.
bool TDisplay::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        watched == window()->windowHandle()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPointF inWindow = press->scenePosition();
        const QPointF position = inWindow - QPointF(mapTo(window(), QPoint(0, 0)));
        if (window()->childAt(inWindow.toPoint()) != this && IsShownAt(position)) {
            if (OnMouseDown && event->type() == QEvent::MouseButtonPress)
                OnMouseDown(press->button(), press->modifiers(), LogicalPixelAt(position));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tubix
