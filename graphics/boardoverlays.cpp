#include "graphics/boardoverlays.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace tubix {

namespace {

// The frame's bright line grows with the tile, a pixel per 16 up to three, so that it shows on
// large tiles without hiding much of a small one.
int FrameBrightWidth(const QRect& cell) {
    return std::clamp(std::min(cell.width(), cell.height()) / 16, 1, 3);
}

} // namespace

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
