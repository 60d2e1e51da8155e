#include "display.h"

#include "graphics/devicescale.h"
#include "graphics/renderer.h"

#include <QMouseEvent>
#include <QPaintEvent>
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
    // Every paint covers what it is given, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetBoardSize(1, 1);
}

void TDisplay::ShowBoard(const BoardView& view, const TileImages& images) {
    view_ = &view;
    images_ = &images;
    update();
}

void TDisplay::SetBoardSize(int width, int height) {
    scale_ = PictureScaleFor(devicePixelRatioF());
    setFixedSize(std::max(width, 0), std::max(height, 0));
    update();
}

void TDisplay::AreaChanged(const QRect& area) {
    // Between two whole-number ratios a cell's edge may fall inside a device pixel, which the
    // cell beside it shares: that pixel is painted again too.
    update(devicePixelRatioF() == scale_ ? area : area.adjusted(-1, -1, 1, 1));
}

void TDisplay::paintEvent(QPaintEvent* event) {
    // The window moved to a screen of another ratio: the pictures are made anew for it.
    if (const int scale = PictureScaleFor(devicePixelRatioF()); scale != scale_) {
        scale_ = scale;
        if (OnScaleChange) OnScaleChange();
    }
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (!view_ || !images_)
        painter.fillRect(exposed, Qt::black);
    else if (devicePixelRatioF() == scale_)
        PaintBoard(painter, exposed, *view_, *images_);
    else
        PaintScaledDown(painter, exposed);
    // The frame reaches the screen when this paint event is over; what follows it waits a
    // moment more, so that it does not slow the frames that complete the window.
    if (!shown_ && OnFirstFrame) {
        shown_ = true;
        QTimer::singleShot(100, this, OnFirstFrame);
    }
}

// Between two whole-number ratios the exposed part is painted at the next larger one and scaled
// down smoothly, a few pixels more of the board around it, so that the smoothing along its edges
// reads the same neighbours as over the whole board. The frame is drawn at the screen's own
// resolution, as sharp as at whole ratios. Qt takes its slow path whenever smoothing is asked
// for, even one to one, so it is asked only here.
void TDisplay::PaintScaledDown(QPainter& painter, const QRect& exposed) {
    constexpr int SmoothingMargin = 2;
    const QRect area =
        exposed.adjusted(-SmoothingMargin, -SmoothingMargin, SmoothingMargin, SmoothingMargin) &
        rect();
    QImage picture(area.size() * scale_, QImage::Format_RGB32);
    if (picture.isNull()) {
        // No memory for it: black rather than what the screen held before.
        painter.fillRect(exposed, Qt::black);
        return;
    }
    picture.setDevicePixelRatio(scale_);
    {
        QPainter onPicture(&picture);
        onPicture.translate(-area.topLeft());
        PaintBoardPicture(onPicture, area, *view_, *images_);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area.topLeft(), picture);
    PaintBoardFrame(painter, *view_);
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
