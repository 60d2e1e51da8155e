// Mini: thin black lines on light grey bevelled squares, sixteen pixels a side.
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

namespace tubix {

namespace {

constexpr int Size = 16;

void PaintBevelledSquare(QPainter& p) {
    p.fillRect(0, 0, Size, Size, QColor(128, 128, 128));
    p.fillRect(0, 0, Size - 1, Size - 1, QColor(255, 255, 255));
    p.fillRect(1, 1, Size - 2, Size - 2, QColor(192, 192, 192));
    p.fillRect(2, 2, Size - 3, Size - 3, QColor(200, 200, 200));
    p.fillRect(Size - 2, 2, 1, Size - 3, QColor(160, 160, 160));
    p.fillRect(2, Size - 2, Size - 3, 1, QColor(160, 160, 160));
}

} // namespace

QImage DrawMiniTile(ConnectionMask mask) {
    QImage tile = NewCanvas(Size, Size);
    QPainter p;
    StartPainting(p, tile);
    PaintBevelledSquare(p);
    // Lines of whole pixels: at this size any blur would look smudged.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(16, 16, 16);
    for (ConnectionMask end : EndsInOrder) {
        if (!HasEnd(mask, end)) continue;
        p.save();
        TurnToEnd(p, end, Size);
        p.fillRect(QRectF(7, 0, 2, 9), ink);
        p.restore();
    }
    if (EndCount(mask) == 1) {
        p.fillRect(QRectF(5, 5, 6, 6), ink);
        p.fillRect(QRectF(6, 6, 2, 2), QColor(96, 96, 96));
    }
    return tile;
}

QImage DrawMiniMark() {
    QImage mark = NewCanvas(16, 16);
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
