// Typewriter: black serif letter strokes on lined paper. Vertical strokes are thick stems and
// horizontal ones thin hairlines, as in a serif typeface, so every side keeps one width.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr double StemLeft = 13.0;
constexpr double StemRight = 19.0;
constexpr double HairTop = 15.0;
constexpr double HairBottom = 17.0;
constexpr double Beyond = 8.0;

QColor PaperAt(const Texel& t) {
    const double fibre = PeriodicFractalNoise(t.cx, t.cy * 3.0, Size, 8, 2, 71);
    const double speck = HashUnit(t.x, t.y, 72);
    QColor c = MixColours(QColor(236, 230, 212), QColor(248, 244, 232), fibre);
    if (speck > 0.985) c = MixColours(c, QColor(170, 160, 140), 0.4);
    if (std::fmod(t.cy, 8.0) > 3.0 && std::fmod(t.cy, 8.0) < 4.0)
        c = MixColours(c, QColor(120, 160, 220), 0.45);
    return c;
}

const QImage& Paper(int scale) {
    static PictureCache paper([](int s) { return PixelPicture(Size, s, PaperAt); });
    return paper.At(scale);
}

QPainterPath Box(double left, double top, double right, double bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath Mirrored(const QPainterPath& path, bool acrossX, bool acrossY) {
    QTransform t;
    t.translate(acrossX ? Size : 0, acrossY ? Size : 0);
    t.scale(acrossX ? -1 : 1, acrossY ? -1 : 1);
    return t.map(path);
}

QPainterPath NorthStem(double to) {
    return Box(StemLeft, -Beyond, StemRight, to);
}
QPainterPath EastHair(double from) {
    return Box(from, HairTop, Size + Beyond, HairBottom);
}
QPainterPath WestHair(double to) {
    return Box(-Beyond, HairTop, to, HairBottom);
}

// The north-east bowl: the thick stem swells into a thin hairline, as in a letter's curve.
QPainterPath NorthEastBowl() {
    QPainterPath path;
    path.moveTo(StemLeft, -Beyond);
    path.lineTo(StemLeft, 4);
    path.cubicTo(StemLeft, 13.5, 19.5, HairBottom, 28, HairBottom);
    path.lineTo(Size + Beyond, HairBottom);
    path.lineTo(Size + Beyond, HairTop);
    path.lineTo(28, HairTop);
    path.cubicTo(23, HairTop, StemRight, 11, StemRight, 4);
    path.lineTo(StemRight, -Beyond);
    path.closeSubpath();
    return path;
}

// The stem of the north stub standing on a bracketed foot serif.
QPainterPath NorthFoot() {
    QPainterPath path;
    path.moveTo(StemLeft, -Beyond);
    path.lineTo(StemLeft, 14);
    path.quadTo(StemLeft, 17.5, 9.0, 17.5);
    path.lineTo(7.5, 17.5);
    path.lineTo(7.5, 20.0);
    path.lineTo(24.5, 20.0);
    path.lineTo(24.5, 17.5);
    path.lineTo(23.0, 17.5);
    path.quadTo(StemRight, 17.5, StemRight, 14);
    path.lineTo(StemRight, -Beyond);
    path.closeSubpath();
    return path;
}

// The hairline of the east stub ending in a ball, as on the arm of an "r".
QPainterPath EastBall() {
    QPainterPath path = EastHair(14.0);
    path.addEllipse(QPointF(13.0, 16.0), 3.4, 3.4);
    return path;
}

// The stem of a T meeting the hairline, with brackets on both sides.
QPainterPath NorthStemOnHair() {
    QPainterPath path;
    path.moveTo(StemLeft, -Beyond);
    path.lineTo(StemLeft, 11.5);
    path.quadTo(StemLeft, HairTop, 9.5, HairTop);
    path.lineTo(22.5, HairTop);
    path.quadTo(StemRight, HairTop, StemRight, 11.5);
    path.lineTo(StemRight, -Beyond);
    path.closeSubpath();
    return path;
}

QPainterPath Strokes(ConnectionMask mask) {
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    switch (mask) {
    case North:
        ink.addPath(NorthFoot());
        break;
    case South:
        ink.addPath(Mirrored(NorthFoot(), false, true));
        break;
    case East:
        ink.addPath(EastBall());
        break;
    case West:
        ink.addPath(Mirrored(EastBall(), true, false));
        break;
    case North | East:
        ink.addPath(NorthEastBowl());
        break;
    case East | South:
        ink.addPath(Mirrored(NorthEastBowl(), false, true));
        break;
    case South | West:
        ink.addPath(Mirrored(NorthEastBowl(), true, true));
        break;
    case West | North:
        ink.addPath(Mirrored(NorthEastBowl(), true, false));
        break;
    case North | East | West:
        ink.addPath(EastHair(-Beyond));
        ink.addPath(NorthStemOnHair());
        break;
    case East | South | West:
        ink.addPath(EastHair(-Beyond));
        ink.addPath(Mirrored(NorthStemOnHair(), false, true));
        break;
    default:
        if (mask & (North | South)) ink.addPath(NorthStem(Size + Beyond));
        if (mask & East) ink.addPath(EastHair(16));
        if (mask & West) ink.addPath(WestHair(16));
        break;
    }
    return ink;
}

// Typewriter ink is never quite even: the ribbon leaves some places paler than others.
double InkDensity(const Texel& t) {
    const double blot = PeriodicFractalNoise(t.cx, t.cy, Size, 8, 2, 73);
    const double fleck = HashUnit(t.x, t.y, 74);
    return 0.8 + 0.2 * blot - (fleck > 0.93 ? 0.18 : 0.0);
}

} // namespace

QImage DrawTypewriterTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Paper(scale));
    if (mask == 0) return tile;
    QImage ink = NewCanvas(Size, Size, scale);
    {
        QPainter inkPainter;
        StartPainting(inkPainter, ink);
        inkPainter.fillPath(Strokes(mask), QColor(20, 18, 24));
    }
    ScaleAlpha(ink, InkDensity);
    p.drawImage(0, 0, ink);
    return tile;
}

QImage DrawTypewriterMark(int scale) {
    QImage mark = NewCanvas(39, 34, scale);
    QPainter p;
    StartPainting(p, mark);
    // A quick circle by hand: a little more than one turn, slightly tilted, the ends crossing.
    QPainterPath loop;
    constexpr int steps = 120;
    const double start = -0.9;
    const double sweep = 2 * std::numbers::pi + 0.75;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + sweep * i / steps;
        const double grow = 1.0 - 0.07 * i / steps;
        const double x = 15.6 * grow * std::cos(t);
        const double y = 12.6 * grow * std::sin(t);
        const double tilt = -0.18;
        const QPointF at(19.5 + x * std::cos(tilt) - y * std::sin(tilt),
                         17.0 + x * std::sin(tilt) + y * std::cos(tilt));
        if (i == 0)
            loop.moveTo(at);
        else
            loop.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 0, 10), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
    p.setPen(QPen(QColor(224, 24, 36), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
    return mark;
}

} // namespace tubix
