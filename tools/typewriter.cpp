// Typewriter: black letter strokes on ruled paper. The strokes are of one weight in every
// direction, as a typewriter's slab-serif type is: stubs end in a slab serif, bends are round
// like the bowl of a letter, and strokes meeting in a junction are bracketed.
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
constexpr double HalfStroke = 3.0;
constexpr double Straight = 5.0; // where a bend leaves the straight, from the side
constexpr double Bracket = 2.5;  // radius of the curved fill where two strokes meet

// Cream paper with a horizontal fibre, ruled once per row of cells along the cells' lower edge:
// the strokes, centred in the cell, keep well away from the rule, and cross it only where they
// run on into the next row.
QColor PaperAt(const Texel& t) {
    const double fibre = PeriodicFractalNoise(t.cx, t.cy * 3.0, Size, 8, 2, 71);
    const double speck = HashUnit(t.x, t.y, 72);
    QColor c = MixColours(QColor(236, 230, 212), QColor(248, 244, 232), fibre);
    if (speck > 0.985) c = MixColours(c, QColor(170, 160, 140), 0.4);
    // The rule is a hairline: one device pixel at every scale.
    if (t.cy > Size - 1.0 / t.scale) c = MixColours(c, QColor(120, 160, 220), 0.45);
    return c;
}

const QImage& Paper(int scale) {
    static PictureCache paper([](int s) { return PixelPicture(Size, s, PaperAt); });
    return paper.At(scale);
}

// The brackets of a corner mirrored to its left as well: x runs the other way about the middle.
QPainterPath BothBrackets(QPointF rightCorner) {
    QTransform mirror;
    mirror.translate(Size, 0);
    mirror.scale(-1, 1);
    QPainterPath both = CornerFillet(rightCorner, Bracket);
    both.addPath(mirror.map(CornerFillet(rightCorner, Bracket)));
    return both;
}

// The north stub: a stroke from the top side down past the middle, standing on a slab serif.
QPainterPath NorthStub() {
    constexpr double foot = 18.0;
    constexpr double slab = 4.0;
    constexpr double halfSlab = 7.5;
    QPainterPath stub = NorthArm(Size, HalfStroke, foot);
    stub.addRect(QRectF(Size / 2.0 - halfSlab, foot, 2 * halfSlab, slab));
    stub.addPath(BothBrackets({Size / 2.0 + HalfStroke, foot}));
    return stub;
}

QPainterPath Strokes(ConnectionMask mask) {
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    if (EndCount(mask) == 1) {
        ink.addPath(Turned(NorthStub(), EndTurns(mask), Size));
        return ink.simplified();
    }
    ink.addPath(PipeOutline(mask, Size, HalfStroke, Straight));
    if (EndCount(mask) >= 3) ink.addPath(JunctionFillets(mask, Size, HalfStroke, Bracket));
    return ink.simplified();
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
