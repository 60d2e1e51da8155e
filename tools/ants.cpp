// Ants: trails of ants on sand; dead ends at ant holes.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr double HalfTrail = 5.0;
constexpr double Straight = 8.0;
constexpr double AntFromSide = 6.0;

// Sand: fine grains over gentle wind ripples that wrap with the tile.
QColor SandAt(int x, int y) {
    const double turb = PeriodicFractalNoise(x + 0.5, y + 0.5, Size, 4, 2, 101) - 0.5;
    const double ripple =
        0.5 + 0.5 * std::sin(2 * std::numbers::pi * (x + 3.0 * y) / Size + 5.0 * turb);
    const double grain = HashUnit(x, y, 102);
    QColor c = MixColours(QColor(220, 186, 128), QColor(238, 210, 158), ripple);
    if (grain > 0.9)
        c = MixColours(c, QColor(255, 244, 214), 0.35);
    else if (grain < 0.1)
        c = MixColours(c, QColor(180, 140, 90), 0.3);
    return c;
}

const QImage& Sand() {
    static const QImage sand = PixelPicture(Size, SandAt);
    return sand;
}

// The trail: sand trodden darker, most in the middle, fading out to the sides.
QGradientStops TrailProfile() {
    return {{0.0, QColor(150, 104, 56, 0)},
            {0.25, QColor(160, 116, 66, 45)},
            {0.5, QColor(160, 116, 66, 70)},
            {0.75, QColor(160, 116, 66, 45)},
            {1.0, QColor(150, 104, 56, 0)}};
}

// An ant seen from above, its head towards -y, about nine pixels long.
void PaintAntShape(QPainter& p, const QColor& body, const QColor& shine) {
    p.setPen(QPen(body, 0.7, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.drawPolyline(QPolygonF({{0.0, -0.8}, {side * 1.6, -1.8}, {side * 2.5, -2.8}}));
        p.drawLine(QPointF(0.0, -0.4), QPointF(side * 2.8, -0.2));
        p.drawPolyline(QPolygonF({{0.0, 0.0}, {side * 1.7, 1.2}, {side * 2.4, 2.6}}));
        p.drawPolyline(QPolygonF({{side * 0.3, -3.4}, {side * 0.9, -4.3}, {side * 1.7, -4.5}}));
    }
    p.setPen(Qt::NoPen);
    QRadialGradient gaster(QPointF(-0.5, 1.6), 2.4);
    gaster.setColorAt(0.0, shine);
    gaster.setColorAt(1.0, body);
    p.setBrush(gaster);
    p.drawEllipse(QPointF(0.0, 2.3), 1.5, 2.0);
    p.setBrush(body);
    p.drawEllipse(QPointF(0.0, -0.5), 0.85, 1.1);
    p.drawEllipse(QPointF(0.0, -2.5), 1.15, 1.05);
}

void PaintAnt(QPainter& p, QPointF at, double headingDegrees) {
    constexpr double scale = 1.3;
    p.save();
    p.translate(at + QPointF(0.8, 1.0));
    p.rotate(headingDegrees);
    p.scale(scale, scale);
    PaintAntShape(p, QColor(90, 60, 30, 90), QColor(90, 60, 30, 90));
    p.restore();
    p.save();
    p.translate(at);
    p.rotate(headingDegrees);
    p.scale(scale, scale);
    PaintAntShape(p, QColor(42, 22, 12), QColor(120, 74, 44));
    p.setBrush(QColor(150, 110, 80));
    p.drawEllipse(QPointF(-0.35, -2.8), 0.35, 0.3);
    p.restore();
}

// Ants go both ways along a trail: this one walks in from the side, towards the middle.
void PaintArmAnt(QPainter& p, ConnectionMask end) {
    const QPointF at = TowardsEnd(end, Size, 16.0 - AntFromSide);
    PaintAnt(p, at, 180.0 + 90.0 * EndTurns(end));
}

// The hole of the nest: a ring of dug-out sand round a dark opening.
void PaintAntHole(QPainter& p) {
    const QPointF c(16, 16);
    QRadialGradient mound(c, 7.5, c + QPointF(-2, -2));
    mound.setColorAt(0.0, QColor(246, 222, 170));
    mound.setColorAt(0.7, QColor(196, 150, 90));
    mound.setColorAt(1.0, QColor(214, 172, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(mound);
    p.drawEllipse(c, 7.5, 7.5);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * std::numbers::pi * HashUnit(i, 0, 103);
        const double d = 3.5 + 2.5 * HashUnit(i, 1, 103);
        p.setBrush(QColor(180, 136, 84));
        p.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), 0.55, 0.55);
    }
    QRadialGradient hole(c + QPointF(0.6, 0.6), 3.0);
    hole.setColorAt(0.0, QColor(20, 10, 4));
    hole.setColorAt(0.7, QColor(60, 36, 16));
    hole.setColorAt(1.0, QColor(150, 104, 60));
    p.setBrush(hole);
    p.drawEllipse(c, 2.8, 2.6);
}

} // namespace

QImage DrawAntsTile(ConnectionMask mask) {
    QImage tile = NewCanvas(Size, Size);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Sand());
    if (mask == 0) return tile;
    PaintTube(p, mask, Size, HalfTrail, Straight, TrailProfile());
    if (EndCount(mask) == 1) PaintAntHole(p);
    for (ConnectionMask end : EndsInOrder)
        if (HasEnd(mask, end)) PaintArmAnt(p, end);
    if (IsElbow(mask)) {
        // One more ant half way round the bend, walking along it.
        p.save();
        TurnToEnd(p, EndsInOrder[ElbowTurns(mask)], Size);
        const QPointF centre = BendCentre(Size, Straight);
        const double r = BendRadius(Size, Straight) * std::numbers::sqrt2 / 2;
        PaintAnt(p, centre + QPointF(-r, r), 135.0);
        p.restore();
    } else if (EndCount(mask) >= 2) {
        PaintAnt(p, QPointF(16, 16), HasEnd(mask, North) ? 0.0 : 90.0);
    }
    return tile;
}

QImage DrawAntsMark() {
    QImage mark = NewCanvas(35, 29);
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
