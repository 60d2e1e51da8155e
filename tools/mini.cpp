// Mini: thin black lines on light grey bevelled squares, sixteen pixels a side.
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <algorithm>

namespace tubix {

namespace {

constexpr int Size = 16;

// A square raised by a bevel two pixels deep: each ring lit on its upper and left sides, shaded
// on the others, the two meeting in a mitre on the diagonal.
QColor BevelledSquareAt(const Texel& t) {
    const double fromEdge = std::min({t.cx, t.cy, Size - t.cx, Size - t.cy});
    const double diagonal = t.cx + t.cy;
    if (fromEdge < 1.0) return diagonal < Size ? QColor(255, 255, 255) : QColor(128, 128, 128);
    if (fromEdge < 2.0)
        return diagonal < Size + 0.5 ? QColor(192, 192, 192) : QColor(160, 160, 160);
    return QColor(200, 200, 200);
}

const QImage& BevelledSquare(int scale) {
    static PictureCache square([](int s) { return PixelPicture(Size, s, BevelledSquareAt); });
    return square.At(scale);
}

} // namespace

QImage DrawMiniTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, BevelledSquare(scale));
    // Shapes of whole device pixels: at this size any blur would look smudged. Rounded corners
    // of one pixel keep their square look at scale 1 and come out round where pixels are finer.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 16));
    for (ConnectionMask end : EndsInOrder) {
        if (!HasEnd(mask, end)) continue;
        p.save();
        TurnToEnd(p, end, Size);
        p.drawRect(QRectF(7, 0, 2, 9));
        p.restore();
    }
    if (EndCount(mask) == 1) {
        p.drawRoundedRect(QRectF(5, 5, 6, 6), 1.0, 1.0);
        p.setBrush(QColor(96, 96, 96));
        p.drawRoundedRect(QRectF(6, 6, 2, 2), 1.0, 1.0);
    }
    return tile;
}

QImage DrawMiniMark(int scale) {
    QImage mark = NewCanvas(16, 16, scale);
    QPainter p;
    StartPainting(p, mark);
    const QRectF ring(2.5, 2.5, 11, 11);
    p.setPen(QPen(QColor(110, 0, 0), 3.6));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(235, 30, 30), 2.2));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(255, 150, 140), 1.0));
    p.drawArc(ring, 100 * 16, 70 * 16);
    return mark;
}

} // namespace tubix
