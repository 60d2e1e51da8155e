#include "tools/programicon.h"

#include "core/board.h"
#include "tools/painting.h"
#include "tools/pieces.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

// The black pipe of the larger sizes, darkest at its edges, as a round tube seen from above.
QGradientStops TubeProfile() {
    return {{0.0, QColor(0, 0, 0)},
            {0.35, QColor(58, 58, 58)},
            {0.5, QColor(74, 74, 74)},
            {0.65, QColor(58, 58, 58)},
            {1.0, QColor(0, 0, 0)}};
}

// The frame and the bevel of a larger square: a thin black outline, a light slope above and to
// the left, a shaded one below and to the right, mitred at the corners.
void PaintBevelledFace(QPainter& p, int side, double frame, double bevel) {
    p.fillRect(QRectF(0, 0, side, side), QColor(Black));
    const double o = frame;
    const double i = frame + bevel;
    const double far = side - frame;
    const double inner = side - i;
    QLinearGradient light(o, o, i, i);
    light.setColorAt(0.0, QColor(255, 255, 255));
    light.setColorAt(1.0, QColor(226, 226, 226));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(QPolygonF({{o, o}, {far, o}, {inner, i}, {i, i}, {i, inner}, {o, far}}));
    QLinearGradient shade(inner, inner, far, far);
    shade.setColorAt(0.0, QColor(136, 136, 136));
    shade.setColorAt(1.0, QColor(104, 104, 104));
    p.setBrush(shade);
    p.drawPolygon(
        QPolygonF({{far, o}, {far, far}, {o, far}, {i, inner}, {inner, inner}, {inner, i}}));
    QLinearGradient face(i, i, inner, inner);
    face.setColorAt(0.0, QColor(208, 208, 208));
    face.setColorAt(1.0, QColor(180, 180, 180));
    p.fillRect(QRectF(i, i, inner - i, inner - i), face);
}

// The knob where a pipe ends: a rounded square, lit from the upper left.
QPainterPath Knob(int side, double width) {
    const double c = side / 2.0;
    QPainterPath knob;
    knob.addRoundedRect(QRectF(c - width / 2, c - width / 2, width, width), width / 5, width / 5);
    return knob;
}

void PaintKnob(QPainter& p, int side, double width) {
    const double c = side / 2.0;
    QRadialGradient light(QPointF(c - width / 5, c - width / 5), width * 0.7);
    light.setColorAt(0.0, QColor(96, 96, 96));
    light.setColorAt(0.45, QColor(40, 40, 40));
    light.setColorAt(1.0, QColor(0, 0, 0));
    p.fillPath(Knob(side, width), light);
}

// One square of a larger icon, in the proportions of the 32 x 32 one: the pipe an eighth of the
// square wide, the knob a quarter. The outline and the bevel stay thin, the pipe casts a soft
// shadow on the face, and an elbow's outer corner is rounded.
QImage SmoothSquare(int side, ConnectionMask mask) {
    const double unit = side / 16.0;
    const double halfWidth = unit;
    QImage square = NewCanvas(side, side, 1);
    QPainter p;
    StartPainting(p, square);
    PaintBevelledFace(p, side, std::max(1.0, std::round(side / 64.0)), unit);
    if (mask != 0) {
        const double straight = side / 2.0 - halfWidth;
        QPainterPath shape = PipeOutline(mask, side, halfWidth, straight);
        if (EndCount(mask) == 1) shape = shape.united(Knob(side, 4 * unit));
        DrawSoftShadow(p, shape, QPointF(0.6 * unit, 0.6 * unit),
                       static_cast<int>(std::lround(0.6 * unit)), QColor(0, 0, 0, 110), side);
        PaintTube(p, mask, side, halfWidth, straight, TubeProfile());
        if (EndCount(mask) == 1) PaintKnob(p, side, 4 * unit);
    }
    p.end();
    return square;
}

QImage SmoothIcon(int size) {
    const int n = size / 2;
    QImage icon(2 * n, 2 * n, QImage::Format_RGB32);
    QPainter p(&icon);
    for (int i = 0; i < 4; ++i)
        p.drawImage(i % 2 * n, i / 2 * n, SmoothSquare(n, SquareMasks[i]));
    return icon;
}

} // namespace

QImage ProgramIcon() {
    return PixelIcon({16, 1, 1, 2, 4});
}

QImage ThemeIcon(int size) {
    switch (size) {
    case 16: // no room for an outline: the bevels alone part the squares
        return PixelIcon({8, 0, 1, 2, 4});
    case 32:
        return ProgramIcon();
    case 48:
        return PixelIcon({24, 1, 2, 4, 8});
    case 64:
        return PixelIcon({32, 1, 2, 4, 8});
    default:
        return SmoothIcon(size);
    }
}

} // namespace tubix
