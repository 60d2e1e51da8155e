// Ants: trails of ants on sand; dead ends at ant holes.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr double HalfTrail = 4.5;
// The trail runs straight far enough into the tile that an ant near the side walks on it in an
// elbow as well.
constexpr double Straight = 10.0;

// Sand: fine grains over gentle wind ripples that wrap with the tile.
QColor SandAt(const Texel& t) {
    const double turb = PeriodicFractalNoise(t.cx, t.cy, Size, 4, 2, 101) - 0.5;
    const double ripple =
        0.5 + 0.5 * std::sin(2 * std::numbers::pi * ((t.cx - 0.5) + 3.0 * (t.cy - 0.5)) / Size +
                             5.0 * turb);
    const double grain = HashUnit(t.x, t.y, 102);
    QColor c = MixColours(QColor(222, 190, 134), QColor(240, 214, 164), ripple);
    if (grain > 0.9)
        c = MixColours(c, QColor(255, 246, 218), 0.35);
    else if (grain < 0.1)
        c = MixColours(c, QColor(186, 148, 98), 0.3);
    return c;
}

const QImage& Sand(int scale) {
    static PictureCache sand([](int s) { return PixelPicture(Size, s, SandAt); });
    return sand.At(scale);
}

// The trail's bed: sand trodden hard and darker by the ants, with a few loose grains on it.
QColor TrailBedAt(const Texel& t) {
    const double packed = PeriodicFractalNoise(t.cx, t.cy, Size, 8, 2, 104);
    const double grain = HashUnit(t.x, t.y, 105);
    QColor c = MixColours(QColor(184, 140, 88), QColor(202, 158, 104), packed);
    if (grain > 0.93)
        c = MixColours(c, QColor(232, 200, 146), 0.6);
    else if (grain < 0.07)
        c = MixColours(c, QColor(140, 100, 58), 0.5);
    return c;
}

const QImage& TrailBed(int scale) {
    static PictureCache bed([](int s) { return PixelPicture(Size, s, TrailBedAt); });
    return bed.At(scale);
}

// The trail: a bed of trodden sand between two low ridges of the sand the ants pushed aside,
// its corners rounded where trails meet.
void PaintTrail(QPainter& p, ConnectionMask mask, int scale) {
    QPainterPath bed = PipeOutline(mask, Size, HalfTrail, Straight);
    if (EndCount(mask) >= 3) bed = bed.united(JunctionFillets(mask, Size, HalfTrail, 3.0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 242, 212, 190), 3.0));
    p.drawPath(bed);
    p.fillPath(bed, QBrush(TrailBed(scale)));
    p.setPen(QPen(QColor(110, 70, 30, 220), 1.0));
    p.drawPath(bed);
}

// An ant seen from above, its head towards -y and its body on the line x = 0: a head, a narrow
// thorax with six legs and the round abdomen behind it, and two feelers. Drawn at a pixel's
// centre and turned by quarter turns, it lands on the pixel grid the same way whichever way it
// walks, so its three parts stay crisp. `stride` swings the legs of one side forward and those
// of the other back. It reaches from y = -5.8 (feelers) to y = 5.5 (abdomen).
struct AntLook {
    QColor body;
    QColor limbs;
    QPointF light; // where the abdomen's shine sits, in the ant's own coordinates
};

void PaintAntBody(QPainter& p, const AntLook& look, double stride) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.limbs, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int side : {-1, 1})
        p.drawPolyline(QPolygonF({{side * 0.5, -4.2}, {side * 1.1, -5.1}, {side * 2.1, -5.5}}));
    p.setPen(QPen(look.limbs, 0.85, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int side : {-1, 1}) {
        const double swing = side * stride;
        p.drawPolyline(QPolygonF({{0.0, -1.0}, {side * 1.6, -2.0}, {side * 2.3, -3.4 + swing}}));
        p.drawPolyline(QPolygonF({{0.0, -0.4}, {side * 2.2, -0.3}, {side * 3.0, 0.7 + swing}}));
        p.drawPolyline(QPolygonF({{0.0, 0.2}, {side * 1.7, 1.6}, {side * 2.4, 3.4 + swing}}));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.body);
    p.drawEllipse(QPointF(0.0, -3.2), 1.4, 1.25);
    p.drawEllipse(QPointF(0.0, -0.5), 0.9, 1.3);
    p.drawEllipse(QPointF(0.0, 1.05), 0.45, 0.45);
    QRadialGradient gaster(QPointF(0.0, 3.4) + look.light, 2.4);
    gaster.setColorAt(0.0, MixColours(look.body, Qt::white, 0.35));
    gaster.setColorAt(0.5, look.body);
    p.setBrush(gaster);
    p.drawEllipse(QPointF(0.0, 3.4), 1.75, 2.1);
}

// One ant at `at`, its head turned `heading` quarter turns clockwise from north. Light comes
// from the upper left whichever way it walks: its faint shadow falls to the lower right.
void PaintAnt(QPainter& p, QPointF at, int heading, double stride) {
    QTransform facing;
    facing.rotate(-90.0 * heading);
    const QPointF light = facing.map(QPointF(-0.6, -0.8));
    const QColor shadow(120, 84, 40, 60);
    p.save();
    p.translate(at + QPointF(0.7, 0.8));
    p.rotate(90.0 * heading);
    PaintAntBody(p, {shadow, shadow, light}, stride);
    p.restore();
    p.save();
    p.translate(at);
    p.rotate(90.0 * heading);
    PaintAntBody(p, {QColor(32, 16, 8), QColor(40, 22, 10), light}, stride);
    p.restore();
}

// How the ant nearest each end walks: towards the middle or away from it, keeping to its own
// right so that ants going both ways pass each other, in a different step at each end.
struct Walker {
    bool inward;
    double stride;
};

Walker WalkerOf(ConnectionMask end) {
    switch (end) {
    case East:
        return {false, -0.5};
    case South:
        return {true, 0.5};
    case West:
        return {false, 0.5};
    default:
        return {true, -0.5};
    }
}

// Ants walk half a tile apart: the ant of each end is a quarter of a tile in from its side, the
// same in every piece with that end, so the trail joins its neighbour's with the ants in step.
constexpr double AntFromSide = 8.5;
constexpr double KeepRight = 1.5;

void PaintEndAnt(QPainter& p, ConnectionMask end) {
    const Walker walker = WalkerOf(end);
    const double keepRight = walker.inward ? -KeepRight : KeepRight;
    p.save();
    TurnToEnd(p, end, Size);
    const QPointF at = p.transform().map(QPointF(16.0 + keepRight, AntFromSide));
    p.restore();
    PaintAnt(p, at, (walker.inward ? 2 : 0) + EndTurns(end), walker.stride);
}

// The nest: a low crater of dug-up, darker soil, lit from the upper left, round a dark opening.
void PaintAntHole(QPainter& p) {
    const QPointF c(16, 16);
    p.setPen(Qt::NoPen);
    QRadialGradient shade(c + QPointF(1.0, 1.2), 8.4);
    shade.setColorAt(0.7, QColor(110, 70, 30, 140));
    shade.setColorAt(1.0, QColor(110, 70, 30, 0));
    p.setBrush(shade);
    p.drawEllipse(c + QPointF(1.0, 1.2), 8.4, 8.4);
    // The outer slope faces the light on the upper left, the inner slope on the lower right.
    QLinearGradient outer(c + QPointF(-5, -5), c + QPointF(5, 5));
    outer.setColorAt(0.0, QColor(248, 224, 174));
    outer.setColorAt(1.0, QColor(146, 100, 54));
    p.setBrush(outer);
    p.drawEllipse(c, 7.0, 6.7);
    QLinearGradient inner(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
    inner.setColorAt(0.0, QColor(120, 78, 40));
    inner.setColorAt(1.0, QColor(214, 166, 108));
    p.setBrush(inner);
    p.drawEllipse(c, 4.3, 4.1);
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * std::numbers::pi * (i + HashUnit(i, 0, 103)) / 14;
        const double d = 4.6 + 2.4 * HashUnit(i, 1, 103);
        const QPointF crumb = c + QPointF(std::cos(a), std::sin(a)) * d;
        const bool lit = std::cos(a) + std::sin(a) < 0;
        p.setBrush(lit ? QColor(236, 198, 140) : QColor(110, 72, 36));
        p.drawEllipse(crumb, 0.55, 0.55);
    }
    QRadialGradient opening(c + QPointF(-0.4, -0.4), 2.9);
    opening.setColorAt(0.0, QColor(10, 4, 0));
    opening.setColorAt(0.7, QColor(30, 16, 6));
    opening.setColorAt(1.0, QColor(80, 48, 20));
    p.setBrush(opening);
    p.drawEllipse(c, 2.8, 2.6);
}

} // namespace

QImage DrawAntsTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Sand(scale));
    if (mask == 0) return tile;
    PaintTrail(p, mask, scale);
    if (EndCount(mask) == 1) PaintAntHole(p);
    for (ConnectionMask end : EndsInOrder)
        if (HasEnd(mask, end)) PaintEndAnt(p, end);
    return tile;
}

QImage DrawAntsMark(int scale) {
    QImage mark = NewCanvas(35, 29, scale);
    QPainter p;
    StartPainting(p, mark);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(11.5, 11.0), 7.0, 6.5);
    cloud.addEllipse(QPointF(19.0, 8.5), 7.5, 6.5);
    cloud.addEllipse(QPointF(26.0, 12.0), 6.5, 6.0);
    cloud.addEllipse(QPointF(20.5, 15.5), 7.0, 5.5);
    cloud.addEllipse(QPointF(9.0, 15.5), 5.5, 4.8);
    cloud = cloud.simplified();
    cloud.addEllipse(QPointF(6.0, 23.5), 2.4, 2.1);
    cloud.addEllipse(QPointF(2.8, 26.3), 1.5, 1.3);
    QLinearGradient fill(0, 2, 0, 22);
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(1.0, QColor(206, 214, 230));
    p.setPen(QPen(QColor(60, 64, 80), 1.6));
    p.setBrush(fill);
    p.drawPath(cloud);
    // The letters of sleep, growing from left to right.
    auto zee = [&p](QPointF topLeft, double size) {
        QPainterPath z;
        z.moveTo(topLeft);
        z.lineTo(topLeft + QPointF(size, 0));
        z.lineTo(topLeft + QPointF(0, size));
        z.lineTo(topLeft + QPointF(size, size));
        p.setBrush(Qt::NoBrush);
        p.setPen(
            QPen(QColor(30, 40, 120), size / 3.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(z);
    };
    zee({8.0, 12.0}, 3.6);
    zee({14.0, 9.0}, 4.6);
    zee({21.0, 6.0}, 6.0);
    return mark;
}

} // namespace tubix
