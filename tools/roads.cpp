// Roads: grey roads with white dashed centre lines on pink paving; dead ends run into tunnels,
// street lamps light the junctions.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr double HalfRoad = 7.0;
constexpr double Straight = 4.0;
constexpr double Kerb = 1.5;

// Pink paving stones, eight pixels square, each with its own shade and a lit upper edge.
QColor PavingAt(const Texel& t) {
    constexpr double stone = 8.0;
    const int sx = static_cast<int>(t.cx / stone);
    const int sy = static_cast<int>(t.cy / stone);
    const double ix = std::fmod(t.cx, stone); // where in its stone the pixel lies
    const double iy = std::fmod(t.cy, stone);
    const double tone = HashUnit(sx, sy, 31);
    const double grit = HashUnit(t.x, t.y, 32);
    QColor c = MixColours(QColor(214, 150, 150), QColor(232, 178, 172), tone);
    c = MixColours(c, QColor(190, 120, 124), grit * 0.25);
    if (ix > stone - 1 || iy > stone - 1) return MixColours(c, QColor(140, 96, 96), 0.7);
    if (ix < 1 || iy < 1) return MixColours(c, QColor(255, 226, 220), 0.35);
    return c;
}

QColor AsphaltAt(const Texel& t) {
    const double grit = HashUnit(t.x, t.y, 41);
    const double patch = PeriodicFractalNoise(t.cx, t.cy, Size, 4, 2, 42);
    QColor c = MixColours(QColor(70, 72, 78), QColor(96, 98, 104), patch);
    if (grit > 0.9)
        c = MixColours(c, QColor(150, 150, 156), 0.5);
    else if (grit < 0.1)
        c = MixColours(c, QColor(40, 40, 44), 0.5);
    return c;
}

const QImage& Paving(int scale) {
    static PictureCache paving([](int s) { return PixelPicture(Size, s, PavingAt); });
    return paving.At(scale);
}

const QImage& Asphalt(int scale) {
    static PictureCache asphalt([](int s) { return PixelPicture(Size, s, AsphaltAt); });
    return asphalt.At(scale);
}

QGradientStops RoadProfile() {
    const double k = Kerb / (2 * HalfRoad);
    return {{0.0, QColor(120, 120, 124)},         {k * 0.5, QColor(228, 228, 230)},
            {k, QColor(170, 170, 174)},           {k + 0.001, QColor(0, 0, 0, 0)},
            {1 - k - 0.001, QColor(0, 0, 0, 0)},  {1 - k, QColor(170, 170, 174)},
            {1 - k * 0.5, QColor(228, 228, 230)}, {1.0, QColor(120, 120, 124)}};
}

// Dashes along the north arm, two pixels wide, four long with gaps of four, in step with the
// dashes of the neighbouring tile.
void PaintArmDashes(QPainter& p, double length) {
    for (double y = 2.0; y < length; y += 8.0)
        p.fillRect(QRectF(15, y, 2, std::min(4.0, length - y)), QColor(240, 240, 236));
}

// The dashes of the north-east bend: the first and last in step with the straight arms, one
// in the middle of the curve.
void PaintBendDashes(QPainter& p) {
    const QPointF c = BendCentre(Size, Straight);
    const double r = BendRadius(Size, Straight);
    const double arc = r * std::numbers::pi / 2;
    p.fillRect(QRectF(15, 2, 2, 2), QColor(240, 240, 236));
    p.fillRect(QRectF(28, 15, 2, 2), QColor(240, 240, 236));
    auto arcPath = [&](double from, double to) {
        QPainterPath path;
        const double a0 = 180.0 + from / arc * 90.0;
        const double a1 = 180.0 + to / arc * 90.0;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        path.arcMoveTo(box, a0);
        path.arcTo(box, a0, a1 - a0);
        return path;
    };
    p.save();
    p.setPen(QPen(QColor(240, 240, 236), 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arcPath(0.0, 2.0));
    p.drawPath(arcPath(arc - 2.0, arc));
    p.drawPath(arcPath(arc / 2 - 2.0, arc / 2 + 2.0));
    p.restore();
}

// A tunnel mouth facing north: the road runs under a grassy hill through a stone arch.
void PaintTunnel(QPainter& p) {
    QPainterPath hill;
    hill.addEllipse(QPointF(16, 19), 10.5, 7.0);
    DrawSoftShadow(p, hill, {1.0, 1.5}, 0, QColor(60, 20, 20, 110), Size);
    QRadialGradient grass(QPointF(13, 15), 14.0);
    grass.setColorAt(0.0, QColor(140, 200, 90));
    grass.setColorAt(0.6, QColor(70, 140, 50));
    grass.setColorAt(1.0, QColor(34, 80, 30));
    p.fillPath(hill, grass);
    for (int i = 0; i < 14; ++i) {
        const double a = HashUnit(i, 0, 51) * 2 * std::numbers::pi;
        const double d = std::sqrt(HashUnit(i, 1, 51));
        const QPointF tuft(16 + std::cos(a) * d * 8.0, 20 + std::sin(a) * d * 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 100, 36, 160));
        p.drawEllipse(tuft, 0.9, 0.7);
    }
    // The arch: stones round a dark opening as wide as the road.
    QPainterPath opening;
    opening.moveTo(16 - HalfRoad + 1, 15);
    opening.lineTo(16 - HalfRoad + 1, 13);
    opening.cubicTo(16 - HalfRoad + 1, 10.5, 16 + HalfRoad - 1, 10.5, 16 + HalfRoad - 1, 13);
    opening.lineTo(16 + HalfRoad - 1, 15);
    opening.closeSubpath();
    p.setPen(QPen(QColor(70, 64, 60), 4.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(opening);
    p.setPen(QPen(QColor(176, 168, 158), 2.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(opening);
    QLinearGradient dark(0, 11, 0, 15);
    dark.setColorAt(0.0, QColor(40, 40, 44));
    dark.setColorAt(1.0, QColor(4, 4, 6));
    p.setPen(Qt::NoPen);
    p.fillPath(opening, dark);
}

// A street lamp on the paving at a corner of a junction, seen from above: its round head on a
// dark pole, and a soft ring of warm light on the stones round it.
void PaintLamp(QPainter& p, QPointF at) {
    QRadialGradient glow(at, 3.3);
    glow.setColorAt(0.0, QColor(255, 248, 200, 150));
    glow.setColorAt(1.0, QColor(255, 248, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, 3.3, 3.3);
    p.setBrush(QColor(40, 36, 40, 150));
    p.drawEllipse(at + QPointF(0.9, 1.0), 2.2, 2.2);
    QRadialGradient head(at, 2.4, at - QPointF(0.6, 0.6));
    head.setColorAt(0.0, QColor(255, 255, 240));
    head.setColorAt(0.6, QColor(255, 226, 120));
    head.setColorAt(1.0, QColor(214, 150, 40));
    p.setPen(QPen(QColor(60, 50, 40), 0.7));
    p.setBrush(head);
    p.drawEllipse(at, 2.0, 2.0);
}

// The kerb of a junction's side without a road: straight across the junction, in the turned
// picture where that side is north.
void PaintClosedKerb(QPainter& p) {
    const double top = 16.0 - HalfRoad;
    QLinearGradient kerb(0, top, 0, top + Kerb);
    kerb.setColorAt(0.0, QColor(120, 120, 124));
    kerb.setColorAt(0.5, QColor(228, 228, 230));
    kerb.setColorAt(1.0, QColor(170, 170, 174));
    p.fillRect(QRectF(16.0 - HalfRoad, top, 2 * HalfRoad, Kerb), kerb);
}

QPointF CornerBetween(ConnectionMask a, ConnectionMask b) {
    const QPointF pa = TowardsEnd(a, Size, 8.6) - QPointF(16, 16);
    const QPointF pb = TowardsEnd(b, Size, 8.6) - QPointF(16, 16);
    return QPointF(16, 16) + pa + pb;
}

} // namespace

QImage DrawRoadsTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Paving(scale));
    if (mask == 0) return tile;
    p.fillPath(PipeOutline(mask, Size, HalfRoad, Straight), QBrush(Asphalt(scale)));
    if (EndCount(mask) >= 3) {
        // At a junction the kerbs turn the corners instead of running across the other roads.
        for (ConnectionMask end : EndsInOrder) {
            if (HasEnd(mask, end)) {
                PaintArm(p, end, Size, HalfRoad, 16.0 - HalfRoad, RoadProfile());
                continue;
            }
            p.save();
            TurnToEnd(p, end, Size);
            PaintClosedKerb(p);
            p.restore();
        }
    } else {
        PaintTube(p, mask, Size, HalfRoad, Straight, RoadProfile());
    }
    const int ends = EndCount(mask);
    if (ends == 2 && IsElbow(mask)) {
        p.save();
        TurnToEnd(p, EndsInOrder[ElbowTurns(mask)], Size);
        PaintBendDashes(p);
        p.restore();
    } else if (ends <= 2) {
        for (ConnectionMask end : EndsInOrder) {
            if (!HasEnd(mask, end)) continue;
            p.save();
            TurnToEnd(p, end, Size);
            PaintArmDashes(p, ends == 1 ? 10.0 : 16.0);
            p.restore();
        }
    } else {
        for (ConnectionMask end : EndsInOrder) {
            if (!HasEnd(mask, end)) continue;
            p.save();
            TurnToEnd(p, end, Size);
            PaintArmDashes(p, 16.0 - HalfRoad);
            p.restore();
        }
    }
    if (ends == 1) {
        p.save();
        TurnToEnd(p, mask, Size);
        PaintTunnel(p);
        p.restore();
    }
    if (ends >= 3) {
        std::vector<QPointF> lamps;
        for (int i = 0; i < 4; ++i) {
            const ConnectionMask a = EndsInOrder[i];
            const ConnectionMask b = EndsInOrder[(i + 1) % 4];
            if (HasEnd(mask, a) && HasEnd(mask, b)) lamps.push_back(CornerBetween(a, b));
        }
        for (QPointF lamp : lamps)
            PaintLamp(p, lamp);
    }
    return tile;
}

QImage DrawRoadsMark(int scale) {
    QImage mark = NewCanvas(24, 24, scale);
    QPainter p;
    StartPainting(p, mark);
    const QPointF c(12, 12);
    p.setPen(QPen(QColor(70, 0, 0), 1.2));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, 10.2, 10.2);
    p.setPen(QPen(QColor(220, 16, 16), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 8.0, 8.0);
    p.drawLine(c + QPointF(-5.6, -5.6), c + QPointF(5.6, 5.6));
    p.setPen(QPen(QColor(70, 0, 0), 1.0));
    p.drawEllipse(c, 10.0, 10.0);
    return mark;
}

} // namespace tubix
