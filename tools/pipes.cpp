// Pipes: copper pipes on dark granite; stubs end in drain holes, the cross carries a valve wheel.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tubix {

namespace {

// Logical size of a tile. A half width of 5 gives a tube 10 pixels wide; with straight 8 the bend
// runs round (24, 8) with radius 8.
constexpr int Size = 32;
constexpr double HalfWidth = 5.0;
constexpr double Straight = 8.0;

QColor GraniteAt(const Texel& t) {
    // The colour comes from a soft mottle of three octaves on a 4-cell lattice, a finer 16-cell
    // grain, and a fleck hashed per device pixel, so flecks get finer as the scale rises. Each
    // layer has its own seed.
    const double mottle = PeriodicFractalNoise(t.cx, t.cy, Size, 4, 3, 11);
    const double grain = PeriodicNoise(t.cx, t.cy, Size, 16, 12);
    const double fleck = HashUnit(t.x, t.y, 13);
    QColor c = MixColours(QColor(34, 34, 38), QColor(58, 56, 60), mottle);
    // Only the extremes of the grain show: grain 1.0 mixes halfway towards the light grey, and
    // grain 0 mixes 0.7 towards the near black.
    if (grain > 0.8) c = MixColours(c, QColor(120, 118, 122), (grain - 0.8) * 2.5);
    if (grain < 0.2) c = MixColours(c, QColor(12, 12, 14), (0.2 - grain) * 3.5);
    // About 3.5% of device pixels become pale flecks and 3% reddish ones.
    if (fleck > 0.965)
        c = MixColours(c, QColor(205, 200, 200), 0.7);
    else if (fleck < 0.03)
        c = MixColours(c, QColor(120, 84, 80), 0.55);
    return c;
}

const QImage& Granite(int scale) {
    // Static, so the granite is drawn once per scale and shared by every tile at that scale.
    static PictureCache granite([](int s) { return PixelPicture(Size, s, GraniteAt); });
    return granite.At(scale);
}

QGradientStops CopperProfile() {
    // Symmetric about 0.5, as AcrossBend expects, so shading on the arms and on the bend matches.
    return {
        {0.0, QColor(70, 30, 12)},     {0.12, QColor(132, 62, 28)},  {0.3, QColor(196, 108, 58)},
        {0.44, QColor(250, 190, 140)}, {0.5, QColor(255, 214, 170)}, {0.56, QColor(250, 190, 140)},
        {0.7, QColor(196, 108, 58)},   {0.88, QColor(132, 62, 28)},  {1.0, QColor(70, 30, 12)}};
}

QGradientStops SteelProfile() {
    return {{0.0, QColor(60, 62, 68)},
            {0.3, QColor(150, 154, 162)},
            {0.5, QColor(222, 226, 232)},
            {0.7, QColor(150, 154, 162)},
            {1.0, QColor(60, 62, 68)}};
}

QRadialGradient Dome(QPointF centre, double radius, const QColor& light, const QColor& dark) {
    // The focal point lies up and to the left of the centre, which puts the light side of each
    // dome there.
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

// A steel strap across a straight pipe, held down by two screws.
void PaintClamp(QPainter& p) {
    // Drawn across a north-south pipe; the strap runs from x 6.5 to 25.5, past both edges of the
    // tube, which spans 11 to 21, and the screws sit on the parts that stick out.
    const QRectF strap(6.5, 13.5, 19.0, 5.0);
    QLinearGradient g(0, strap.top(), 0, strap.bottom());
    g.setStops(SteelProfile());
    p.setPen(QPen(QColor(30, 30, 34), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(strap, 1.5, 1.5);
    for (double x : {8.7, 23.3}) {
        p.setBrush(Dome({x, 16.0}, 1.6, QColor(235, 235, 240), QColor(70, 70, 78)));
        p.drawEllipse(QPointF(x, 16.0), 1.5, 1.5);
    }
}

// A drain: a copper flange round a dark hole with a grate.
void PaintDrain(QPainter& p) {
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(60, 26, 10), 0.8));
    p.setBrush(Dome(c, 8.0, QColor(255, 200, 150), QColor(120, 52, 20)));
    p.drawEllipse(c, 7.5, 7.5);
    // Four bolts on the diagonals at radius 5.6, between the hole's edge at 4 and the flange's
    // edge at 7.5. The pen is set to none inside the loop and set again before the hole is drawn.
    for (int i = 0; i < 4; ++i) {
        const double a = std::numbers::pi / 4 + i * std::numbers::pi / 2;
        const QPointF bolt = c + QPointF(std::cos(a), std::sin(a)) * 5.6;
        p.setPen(Qt::NoPen);
        p.setBrush(Dome(bolt, 1.2, QColor(255, 240, 220), QColor(90, 40, 16)));
        p.drawEllipse(bolt, 1.0, 1.0);
    }
    // The darkest point is moved down and to the right, so the hole looks shaded by its upper rim.
    QRadialGradient hole(c + QPointF(0.8, 1.0), 4.4);
    hole.setColorAt(0.0, QColor(6, 4, 4));
    hole.setColorAt(0.75, QColor(20, 14, 12));
    hole.setColorAt(1.0, QColor(60, 36, 24));
    p.setPen(QPen(QColor(40, 18, 8), 0.8));
    p.setBrush(hole);
    p.drawEllipse(c, 4.0, 4.0);
    // The grate bars reach 3.4 pixels from the centre and stay inside the hole's radius of 4.
    p.setPen(QPen(QColor(110, 110, 116), 1.0));
    p.drawLine(QPointF(12.6, 16), QPointF(19.4, 16));
    p.drawLine(QPointF(16, 12.6), QPointF(16, 19.4));
}

// A fitting for a T: a copper block with a raised collar on each of its three ends.
void PaintTeeFitting(QPainter& p, ConnectionMask mask) {
    // The collars are drawn first, then the central block over their inner ends. The collars use a
    // wider shading profile than the tube, so they stand out past it.
    for (ConnectionMask end : EndsInOrder) {
        if (!HasEnd(mask, end)) continue;
        p.save();
        TurnToEnd(p, end, Size);
        p.setPen(QPen(QColor(60, 26, 10), 0.8));
        p.setBrush(AcrossArm(Size, 6.5, CopperProfile()));
        p.drawRoundedRect(QRectF(9.5, 6.5, 13, 3.5), 1, 1);
        p.restore();
    }
    // A diagonal gradient, light at the top left and dark at the bottom right, gives the block the
    // same lighting as the domes.
    QLinearGradient g(9, 9, 23, 23);
    g.setColorAt(0.0, QColor(252, 196, 146));
    g.setColorAt(0.5, QColor(200, 110, 60));
    g.setColorAt(1.0, QColor(110, 48, 20));
    p.setPen(QPen(QColor(60, 26, 10), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(9.5, 9.5, 13, 13), 3, 3);
    p.setBrush(Dome({16, 16}, 3.0, QColor(255, 230, 200), QColor(150, 70, 30)));
    p.drawEllipse(QPointF(16, 16), 2.6, 2.6);
}

// A red iron valve wheel on the cross: rim, four spokes and a hub.
void PaintValveWheel(QPainter& p) {
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(50, 6, 6), 1.0));
    p.setBrush(Dome(c, 6.0, QColor(255, 140, 110), QColor(110, 14, 10)));
    p.drawEllipse(c, 5.0, 5.0);
    const QColor spoke(90, 10, 8);
    for (int i = 0; i < 4; ++i) {
        const double a = std::numbers::pi / 4 + i * std::numbers::pi / 2;
        // Each spoke is drawn as a wide dark stroke and then a narrower bright one on top, which
        // leaves a dark outline round it; the rim below is built the same way.
        p.setPen(QPen(spoke, 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 9.5);
        p.setPen(QPen(QColor(220, 60, 44), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 9.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 8, 6), 4.2));
    p.drawEllipse(c, 9.5, 9.5);
    // The conical gradient's light end is turned to 45°.
    QConicalGradient rim(c, 45);
    rim.setColorAt(0.0, QColor(255, 150, 120));
    rim.setColorAt(0.25, QColor(210, 40, 30));
    rim.setColorAt(0.5, QColor(130, 16, 12));
    rim.setColorAt(0.75, QColor(210, 40, 30));
    rim.setColorAt(1.0, QColor(255, 150, 120));
    p.setPen(QPen(QBrush(rim), 2.4));
    p.drawEllipse(c, 9.5, 9.5);
    p.setPen(QPen(QColor(60, 8, 6), 0.8));
    p.setBrush(Dome(c, 3.0, QColor(240, 240, 240), QColor(70, 70, 76)));
    p.drawEllipse(c, 2.6, 2.6);
}

// The shadow shape is the pipe plus a disc for a stub or a cross and a square for a T, so that the
// fittings cast shadows as well.
QPainterPath Silhouette(ConnectionMask mask) {
    QPainterPath shape = PipeOutline(mask, Size, HalfWidth, Straight);
    if (EndCount(mask) == 1 || EndCount(mask) == 4) shape.addEllipse(QPointF(16, 16), 7.5, 7.5);
    if (EndCount(mask) == 3) shape.addRect(QRectF(8.5, 8.5, 15, 15));
    return shape;
}

} // namespace

QImage DrawPipesTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Granite(scale));
    // An empty mask is bare granite, with no shadow and no pipe.
    if (mask == 0) return tile;
    // The shadow goes down first, shifted down and to the right, so the pipe and its fittings
    // cover all but its offset edge.
    DrawSoftShadow(p, Silhouette(mask), {1.0, 1.5}, 1, QColor(0, 0, 0, 190), Size);
    PaintTube(p, mask, Size, HalfWidth, Straight, CopperProfile());
    switch (EndCount(mask)) {
    case 1:
        PaintDrain(p);
        break;
    case 2:
        if (IsStraight(mask)) {
            p.save();
            // The clamp is drawn for north-south; an east-west straight is turned one quarter.
            // Elbows get no fitting.
            TurnToEnd(p, mask == (North | South) ? North : East, Size);
            PaintClamp(p);
            p.restore();
        }
        break;
    case 3:
        PaintTeeFitting(p, mask);
        break;
    default:
        PaintValveWheel(p);
        break;
    }
    return tile;
}

namespace {

// The splash of water leaking from an open end, seen from the side: a drop thrown up over a
// crown of water that rises from a puddle, and a few droplets flung clear of it.
QPainterPath SplashCrown() {
    QPainterPath crown;
    // Mirror-symmetric about x = 17: each point on the left (9, 4.4, 10, 11.6) has a partner on
    // the right (25, 29.6, 24, 22.4). The sides rise to two points, with a dip at 22 between them.
    crown.moveTo(9.0, 27.0);
    crown.cubicTo(7.6, 24.0, 5.6, 20.6, 4.4, 16.4);
    crown.quadTo(8.0, 19.0, 10.0, 22.6);
    crown.quadTo(10.4, 17.6, 11.6, 14.0);
    crown.quadTo(13.4, 18.6, 14.8, 22.2);
    crown.quadTo(17.0, 21.4, 19.2, 22.2);
    crown.quadTo(20.6, 18.6, 22.4, 14.0);
    crown.quadTo(23.6, 17.6, 24.0, 22.6);
    crown.quadTo(26.0, 19.0, 29.6, 16.4);
    crown.cubicTo(28.4, 20.6, 26.4, 24.0, 25.0, 27.0);
    crown.closeSubpath();
    return crown;
}

QPainterPath SplashDrop() {
    QPainterPath drop;
    drop.moveTo(17.0, 2.0);
    drop.cubicTo(18.2, 5.5, 20.8, 8.0, 20.8, 11.0);
    // A circle of radius 3.8 about (17, 11); the sweep from 0 to -180 passes through the bottom,
    // so it rounds off the underside of the drop below its point at (17, 2).
    drop.arcTo(QRectF(13.2, 7.2, 7.6, 7.6), 0.0, -180.0);
    drop.cubicTo(13.2, 8.0, 15.8, 5.5, 17.0, 2.0);
    drop.closeSubpath();
    return drop;
}

struct Droplet {
    QPointF centre;
    double radius;
};

// Only the first two droplets have a radius above 1.2, so only those two get a highlight below.
constexpr Droplet SplashDroplets[] = {{{6.0, 10.0}, 1.6}, {{28.0, 9.6}, 1.6}, {{10.0, 5.4}, 1.2},
                                      {{24.4, 5.0}, 1.2}, {{2.6, 22.0}, 1.1}, {{31.4, 22.4}, 1.1}};

void PaintWaterShape(QPainter& p, const QPainterPath& shape, const QBrush& water) {
    // Round joins and caps keep the outline smooth where the path has sharp corners.
    p.setPen(QPen(QColor(8, 36, 112), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(water);
    p.drawPath(shape);
}

} // namespace

QImage DrawPipesMark(int scale) {
    // 34 by 33 logical pixels: the splash reaches from x 2.6 - 1.1 to 31.4 + 1.1 and down to the
    // puddle's edge at 30.4, with room for the outline's half width.
    QImage mark = NewCanvas(34, 33, scale);
    QPainter p;
    StartPainting(p, mark);
    QLinearGradient water(0, 2, 0, 31);
    water.setColorAt(0.0, QColor(178, 228, 255));
    water.setColorAt(0.45, QColor(76, 176, 255));
    water.setColorAt(1.0, QColor(30, 110, 236));
    QPainterPath puddle;
    puddle.addEllipse(QPointF(17.0, 27.4), 10.6, 3.0);
    // Merging the crown with the puddle means the outline goes round the outside of both once,
    // with no seam drawn where they overlap.
    QPainterPath body = SplashCrown().united(puddle);
    PaintWaterShape(p, body, water);
    // The far wall of the crown, seen over its near rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 70, 190, 170));
    // Semi-transparent, so the water under it darkens rather than disappears.
    p.drawEllipse(QPointF(17.0, 24.4), 6.0, 1.5);
    PaintWaterShape(p, SplashDrop(), water);
    for (const Droplet& d : SplashDroplets) {
        QPainterPath round;
        round.addEllipse(d.centre, d.radius, d.radius);
        PaintWaterShape(p, round, water);
    }
    // Highlights from the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(15.6, 10.4), 1.1, 1.7);
    p.drawEllipse(QPointF(10.4, 27.8), 1.8, 0.7);
    for (const Droplet& d : SplashDroplets)
        if (d.radius > 1.2) p.drawEllipse(d.centre - QPointF(0.5, 0.5), 0.6, 0.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.0, 18.6), QPointF(7.6, 22.2));
    p.drawLine(QPointF(11.4, 16.2), QPointF(11.0, 19.0));
    return mark;
}

} // namespace tubix
