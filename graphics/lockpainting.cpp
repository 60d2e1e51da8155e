#include "graphics/lockpainting.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tubix {

namespace {

// A pale and a deep blue, each at 44 %: over a dark ground the pale band shows, over a light one
// the deep band, and over a middle grey both; the blue sets the lock off from every set's own
// colours but the cyan of Quads, where the bands still show. More than half of the art shows
// through, so a locked piece's pipe ends still read.
const QColor PaleBand(212, 224, 255, 112);
const QColor DeepBand(6, 16, 74, 112);

// The bands run along the lines x + y = constant, an eighth of the tile wide each, so that a
// tile holds the same hatching at every size; a device pixel at the least.
int BandWidth(const QRect& cell, qreal scale) {
    return std::max(
        1, static_cast<int>(std::lround(std::min(cell.width(), cell.height()) * scale / 8)));
}

int Rounded(qreal value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

void PaintLock(QPainter& painter, const QRect& cell) {
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    const QRectF device = toDevice.mapRect(QRectF(cell));
    const QRect pixels(QPoint(Rounded(device.left()), Rounded(device.top())),
                       QPoint(Rounded(device.right()) - 1, Rounded(device.bottom()) - 1));
    // The bands are counted from the board's origin, so that those of neighbouring locked
    // pieces run on into each other and a repaint of any part lays them where they were.
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const int originSum = Rounded(origin.x()) + Rounded(origin.y());
    const int band = BandWidth(cell, scale);
    const int first = pixels.left() + pixels.top() - originSum;
    const int last = pixels.right() + pixels.bottom() - originSum;
    painter.save();
    // Painted in device pixels without smoothing, so that every pixel lies wholly in one band
    // and the hatching is as crisp at every scale.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(pixels, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    const qreal top = pixels.top() - 1;
    const qreal bottom = pixels.bottom() + 2;
    // From the pale band that holds the cell's first diagonal or begins before it.
    bool pale = true;
    for (int k = first - ((first % (2 * band)) + 2 * band) % (2 * band); k <= last;
         k += band, pale = !pale) {
        // The band holds the pixels whose x + y lies in [k, k + band): its borders lie half a
        // pixel off the pixel centres, so no centre falls on one.
        const qreal from = originSum + k + 0.5;
        const qreal to = from + band;
        painter.setBrush(pale ? PaleBand : DeepBand);
        painter.drawPolygon(
            QPolygonF({QPointF(from - top, top), QPointF(to - top, top),
                       QPointF(to - bottom, bottom), QPointF(from - bottom, bottom)}));
    }
    painter.restore();
}

} // namespace tubix
