#include "tools/programicon.h"

#include "core/board.h"
#include "tools/pieces.h"
#include "tools/themeicon.h"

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

constexpr int ProgramIconSize = 32;

constexpr QRgb Black = 0xff000000;
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Silver = 0xffc0c0c0;
constexpr QRgb White = 0xffffffff;

// The pipes of the four squares, left to right and top to bottom: an elbow that feeds a stub
// to its right and one below it, and an empty square.
constexpr ConnectionMask SquareMasks[4] = {East | South, West, North, 0};

// One square drawn in whole pixels, in the manner of the Mini tiles.
struct PixelSquare {
    int side;   // half the icon
    int frame;  // black outline
    int bevel;  // white light above and left, grey shade below and right
    int stroke; // width of a pipe
    int dot;    // the knob where a pipe ends in the square
};

// A black frame, the bevel, black strokes from the middle to the sides of `mask`, and a dot
// where a stroke ends in the square.
void PaintSquare(QPainter& p, int left, int top, ConnectionMask mask, const PixelSquare& s) {
    const int n = s.side;
    const int f = s.frame;
    const int b = s.bevel;
    p.fillRect(left, top, n, n, QColor(Black));
    p.fillRect(left + f, top + f, n - 2 * f, n - 2 * f, QColor(Grey));
    p.fillRect(left + f, top + f, n - 2 * f - b, n - 2 * f - b, QColor(White));
    p.fillRect(left + f + b, top + f + b, n - 2 * (f + b), n - 2 * (f + b), QColor(Silver));
    const QColor ink(Black);
    const int c = (n - s.stroke) / 2; // where a stroke begins across the square
    const int w = s.stroke;
    if (mask & North) p.fillRect(left + c, top, w, c + w, ink);
    if (mask & South) p.fillRect(left + c, top + c, w, n - c, ink);
    if (mask & West) p.fillRect(left, top + c, c + w, w, ink);
    if (mask & East) p.fillRect(left + c, top + c, n - c, w, ink);
    const int d = (n - s.dot) / 2;
    if (EndCount(mask) == 1) p.fillRect(left + d, top + d, s.dot, s.dot, ink);
}

QImage PixelIcon(const PixelSquare& square) {
    const int n = square.side;
    QImage drawn(2 * n, 2 * n, QImage::Format_RGB32);
    {
        QPainter p(&drawn); // no antialiasing: every pixel stays one of the sixteen colours
        for (int i = 0; i < 4; ++i)
            PaintSquare(p, i % 2 * n, i / 2 * n, SquareMasks[i], square);
    }
    return drawn.convertToFormat(QImage::Format_Indexed8, IconPalette(), Qt::ThresholdDither);
}

} // namespace

QImage ProgramIcon() {
    // The weights of the theme's icon at the same size, so that the window shows the same icon
    // as the desktop's menus and docks.
    const IconSquareWeights w = IconWeights(ProgramIconSize);
    return PixelIcon({IconLayout(ProgramIconSize).side, w.frame, w.bevel, w.pipe, w.knob});
}

} // namespace tubix
