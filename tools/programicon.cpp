#include "tools/programicon.h"

#include "core/board.h"

#include <QPainter>

namespace tubix {

const QList<QRgb>& IconPalette() {
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Silver = 0xffc0c0c0;
constexpr QRgb White = 0xffffffff;

// One 16 x 16 square in the manner of the Mini tiles: a two-pixel bevel, black strokes from
// the middle to the sides of `mask`, a dot where a stroke ends in the square.
void PaintSquare(QPainter& p, int left, int top, ConnectionMask mask) {
    p.fillRect(left, top, 16, 16, QColor(Black));
    p.fillRect(left + 1, top + 1, 14, 14, QColor(Grey));
    p.fillRect(left + 1, top + 1, 13, 13, QColor(White));
    p.fillRect(left + 2, top + 2, 12, 12, QColor(Silver));
    const QColor ink(Black);
    if (mask & North) p.fillRect(left + 7, top, 2, 9, ink);
    if (mask & South) p.fillRect(left + 7, top + 7, 2, 9, ink);
    if (mask & West) p.fillRect(left, top + 7, 9, 2, ink);
    if (mask & East) p.fillRect(left + 7, top + 7, 9, 2, ink);
    if (mask == North || mask == East || mask == South || mask == West)
        p.fillRect(left + 6, top + 6, 4, 4, ink);
}

} // namespace

QImage ProgramIcon() {
    QImage drawn(32, 32, QImage::Format_RGB32);
    {
        QPainter p(&drawn); // no antialiasing: every pixel stays one of the sixteen colours
        PaintSquare(p, 0, 0, East | South);
        PaintSquare(p, 16, 0, West);
        PaintSquare(p, 0, 16, North);
        PaintSquare(p, 16, 16, 0);
    }
    return drawn.convertToFormat(QImage::Format_Indexed8, IconPalette(), Qt::ThresholdDither);
}

} // namespace tubix
