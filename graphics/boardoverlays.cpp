#include "graphics/boardoverlays.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace tubix {

namespace {

// The frame's bright line grows with the tile, a pixel per 16 up to three, so that it shows on
// large tiles without hiding much of a small one.
int FrameBrightWidth(const QRect& cell) {
    return std::clamp(std::min(cell.width(), cell.height()) / 16, 1, 3);
}

// One bolt head filling `box`: a brass dome lit from the top left, ringed in dark metal so
// that it reads on light and on dark artwork alike.
void PaintBolt(QPainter& painter, const QRectF& box) {
    // The rim is the ring between two filled discs: a stroke thinner than a pixel would be drawn
    // a pixel wide, over the edge of the box.
    const qreal rim = std::max(box.width() * 0.1, 0.5);
    const QRectF head = box.adjusted(rim, rim, -rim, -rim);
    QRadialGradient dome(head.center() - QPointF(head.width(), head.height()) * 0.18,
                         head.width() * 0.65);
    dome.setColorAt(0.0, QColor(255, 246, 200));
    dome.setColorAt(0.45, QColor(214, 170, 72));
    dome.setColorAt(1.0, QColor(120, 82, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 28, 10));
    painter.drawEllipse(box);
    painter.setBrush(dome);
    painter.drawEllipse(head);
}

// The boxes of the four bolts, a fifth of the tile wide, in the corner squares a quarter of the
// tile wide, where no pipe end reaches. Their edges lie on device pixels, so that a bolt of a few
// pixels is a crisp dot and nothing of it spills out of its corner.
std::array<QRectF, 4> BoltBoxes(const QPainter& painter, const QRect& cell) {
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted();
    const qreal size = std::min(cell.width(), cell.height());
    const qreal side = size / 5;
    const qreal offset = size / 4 - side - size / 32;
    const QRectF outer = QRectF(cell).adjusted(offset, offset, -offset, -offset);
    const QRectF device = toDevice.mapRect(outer);
    const QSizeF sideOnDevice = toDevice.mapRect(QRectF(0, 0, side, side)).size();
    const qreal width = std::floor(sideOnDevice.width());
    const qreal height = std::floor(sideOnDevice.height());
    const qreal left = std::ceil(device.left());
    const qreal top = std::ceil(device.top());
    const qreal right = std::floor(device.right()) - width;
    const qreal bottom = std::floor(device.bottom()) - height;
    std::array<QRectF, 4> boxes;
    int i = 0;
    for (const qreal x : {left, right})
        for (const qreal y : {top, bottom})
            boxes[i++] = toLogical.mapRect(QRectF(x, y, width, height));
    return boxes;
}

} // namespace

void PaintLock(QPainter& painter, const QRect& cell) {
    painter.save();
    painter.fillRect(cell, QColor(0, 0, 0, 96));
    // In the corners, clear of the pipe ends, which keep to the middle half of each side in
    // every built-in set.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRectF& box : BoltBoxes(painter, cell))
        PaintBolt(painter, box);
    painter.restore();
}

void PaintFrame(QPainter& painter, const QRect& cell) {
    // A bright line between two dark ones reads on light and on dark artwork alike.
    const struct {
        int width;
        QColor colour;
    } lines[] = {{1, Qt::black}, {FrameBrightWidth(cell), Qt::white}, {1, Qt::black}};
    QRect ring = cell;
    for (const auto& line : lines) {
        if (ring.width() <= 2 * line.width || ring.height() <= 2 * line.width) {
            painter.fillRect(ring, line.colour);
            return;
        }
        const QRect inside = ring.adjusted(line.width, line.width, -line.width, -line.width);
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), line.width), line.colour);
        painter.fillRect(QRect(ring.left(), inside.bottom() + 1, ring.width(), line.width),
                         line.colour);
        painter.fillRect(QRect(ring.left(), inside.top(), line.width, inside.height()),
                         line.colour);
        painter.fillRect(QRect(inside.right() + 1, inside.top(), line.width, inside.height()),
                         line.colour);
        ring = inside;
    }
}

} // namespace tubix
