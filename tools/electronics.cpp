// Electronics: gold traces on a green circuit board; solder pads at dead ends, resistors on
// straights, transistors on T-pieces and a trimmer on the cross.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QRadialGradient>

#include <cmath>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr double HalfTrace = 2.0;
constexpr double Chamfer = 10.0; // where a bend leaves the straight, from the side

// Solder mask over woven glass fibre: a faint basket weave and a little mottling.
QColor BoardAt(const Texel& t) {
    constexpr double weave = 4.0;
    const bool warp = (static_cast<int>(t.cx / weave) + static_cast<int>(t.cy / weave)) % 2 == 0;
    const double across = std::fmod(warp ? t.cy : t.cx, weave);
    const double thread = across < 1.0 ? 0.0 : 1.0;
    const double mottle = PeriodicFractalNoise(t.cx, t.cy, Size, 4, 2, 61);
    QColor c = MixColours(QColor(18, 78, 40), QColor(30, 104, 54), mottle);
    c = MixColours(c, warp ? QColor(40, 118, 64) : QColor(14, 66, 34), 0.18 * thread);
    return c;
}

const QImage& Board(int scale) {
    static PictureCache board([](int s) { return PixelPicture(Size, s, BoardAt); });
    return board.At(scale);
}

QGradientStops GoldProfile() {
    return {{0.0, QColor(120, 84, 20)},
            {0.25, QColor(214, 166, 60)},
            {0.5, QColor(255, 228, 140)},
            {0.75, QColor(214, 166, 60)},
            {1.0, QColor(120, 84, 20)}};
}

// The north-east bend of a trace: straight, a 45-degree run, straight again.
QPainterPath BendLine() {
    QPainterPath path;
    path.moveTo(16, -8);
    path.lineTo(16, Chamfer);
    path.lineTo(Size - Chamfer, 16);
    path.lineTo(Size + 8, 16);
    return path;
}

QPainterPath TraceOutline(ConnectionMask mask) {
    if (!IsElbow(mask)) return PipeOutline(mask, Size, HalfTrace, 0.0);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * HalfTrace);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    return Turned(stroker.createStroke(BendLine()), ElbowTurns(mask), Size);
}

void PaintTraces(QPainter& p, ConnectionMask mask) {
    const QPainterPath outline = TraceOutline(mask);
    // The solder mask rises over the copper's edge: a lighter green rim round every trace.
    p.setPen(QPen(QColor(60, 150, 90), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    if (IsElbow(mask)) {
        p.save();
        TurnToEnd(p, EndsInOrder[ElbowTurns(mask)], Size);
        p.setPen(
            QPen(QColor(214, 166, 60), 2 * HalfTrace, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(BendLine());
        p.setPen(QPen(QColor(255, 228, 140), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(BendLine());
        p.restore();
        // Both straight runs again, so they match the straight arms of every other piece.
        for (ConnectionMask end : EndsInOrder)
            if (HasEnd(mask, end)) PaintArm(p, end, Size, HalfTrace, Chamfer - 1.0, GoldProfile());
        return;
    }
    PaintTube(p, mask, Size, HalfTrace, 0.0, GoldProfile());
}

QRadialGradient Shine(QPointF c, double r, const QColor& light, const QColor& dark) {
    QRadialGradient g(c, r, c - QPointF(r * 0.4, r * 0.4));
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

// A round solder pad with a plated hole.
void PaintPad(QPainter& p) {
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(60, 150, 90), 1.4));
    p.setBrush(Shine(c, 6.0, QColor(255, 236, 160), QColor(170, 120, 30)));
    p.drawEllipse(c, 5.4, 5.4);
    p.setPen(QPen(QColor(110, 76, 16), 0.8));
    p.setBrush(Shine(c + QPointF(0.6, 0.6), 2.4, QColor(10, 14, 10), QColor(60, 60, 50)));
    p.drawEllipse(c, 2.0, 2.0);
}

// Shading across a round body lying along y: lit from the left, dark at both edges.
QLinearGradient AcrossBody(double left, double right, const QColor& colour) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, colour.darker(190));
    g.setColorAt(0.35, colour.lighter(135));
    g.setColorAt(0.55, colour);
    g.setColorAt(1.0, colour.darker(220));
    return g;
}

// A resistor lying along a vertical trace: a beige body, thicker at its two end caps, with
// four colour bands.
void PaintResistor(QPainter& p) {
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(12.2, 8.5, 7.6, 5.0), 2.6, 2.3);
    shape.addRoundedRect(QRectF(12.2, 18.0, 7.6, 5.0), 2.6, 2.3);
    shape.addRect(QRectF(12.9, 11.5, 6.2, 8.5));
    shape = shape.simplified();
    DrawSoftShadow(p, shape, {1.2, 1.5}, 1, QColor(0, 20, 0, 160), Size);
    p.fillPath(shape, AcrossBody(12.2, 19.8, QColor(214, 190, 146)));
    struct Band {
        double top, height;
        QColor colour;
    };
    const Band bands[] = {{10.0, 1.7, QColor(130, 66, 24)},
                          {13.2, 1.6, QColor(24, 24, 24)},
                          {15.9, 1.6, QColor(214, 34, 24)},
                          {19.6, 1.7, QColor(232, 188, 70)}};
    p.save();
    p.setClipPath(shape);
    for (const Band& band : bands)
        p.fillRect(QRectF(12.0, band.top, 8.0, band.height), AcrossBody(12.2, 19.8, band.colour));
    p.restore();
    p.setPen(QPen(QColor(86, 64, 34), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// A small transistor in the middle of a T, seen from above: a black body, flat on the side
// without a trace and round on the other, its three legs on the three traces.
void PaintTransistor(QPainter& p, ConnectionMask mask) {
    for (ConnectionMask end : EndsInOrder) {
        if (!HasEnd(mask, end)) continue;
        p.save();
        TurnToEnd(p, end, Size);
        p.fillRect(QRectF(14.5, 7.0, 3, 4.5), QColor(190, 190, 198));
        p.fillRect(QRectF(15.2, 7.0, 1, 4.5), QColor(250, 250, 255));
        p.restore();
    }
    ConnectionMask flatSide = North;
    for (ConnectionMask end : EndsInOrder)
        if (!HasEnd(mask, end)) flatSide = end;
    p.save();
    TurnToEnd(p, flatSide, Size);
    QPainterPath shape;
    shape.moveTo(9.0, 10.0);
    shape.lineTo(23.0, 10.0);
    shape.lineTo(23.0, 16.0);
    shape.arcTo(QRectF(9.0, 9.0, 14.0, 14.0), 0.0, -180.0);
    shape.closeSubpath();
    DrawSoftShadow(p, shape, {1.3, 1.6}, 1, QColor(0, 20, 0, 170), Size);
    // Lit from the upper left of the board, whichever way the body is turned.
    QRadialGradient g(QPointF(16, 14), 9.0, p.transform().inverted().map(QPointF(12.5, 12.5)));
    g.setColorAt(0.0, QColor(92, 92, 100));
    g.setColorAt(0.6, QColor(36, 36, 40));
    g.setColorAt(1.0, QColor(12, 12, 14));
    p.setPen(QPen(QColor(6, 6, 8), 0.8));
    p.setBrush(g);
    p.drawPath(shape);
    // The flat face, and the maker's marks printed on the top.
    p.setPen(QPen(QColor(120, 120, 128), 1.0));
    p.drawLine(QPointF(10.0, 11.2), QPointF(22.0, 11.2));
    p.setPen(QPen(QColor(180, 180, 186), 0.8));
    p.drawLine(QPointF(12.5, 14.5), QPointF(19.5, 14.5));
    p.drawLine(QPointF(13.5, 17.0), QPointF(18.5, 17.0));
    p.restore();
}

// A blue trimmer potentiometer on the cross, with a white rotor and a screwdriver slot.
void PaintTrimmer(QPainter& p) {
    const QRectF body(9.0, 9.0, 14.0, 14.0);
    QPainterPath shape;
    shape.addRoundedRect(body, 2.0, 2.0);
    DrawSoftShadow(p, shape, {1.3, 1.6}, 1, QColor(0, 20, 0, 170), Size);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0.0, QColor(90, 150, 255));
    g.setColorAt(0.5, QColor(30, 80, 210));
    g.setColorAt(1.0, QColor(14, 36, 120));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(10, 24, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    const QPointF c(16, 16);
    p.setBrush(Shine(c, 5.0, QColor(255, 255, 250), QColor(170, 166, 150)));
    p.setPen(QPen(QColor(90, 90, 86), 0.8));
    p.drawEllipse(c, 4.6, 4.6);
    // A cross slot for the screwdriver, two pixels wide so that it stays sharp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 68));
    p.drawRect(QRectF(13.0, 15.0, 6.0, 2.0));
    p.drawRect(QRectF(15.0, 13.0, 2.0, 6.0));
    // The body's moulded edge, lit on the upper left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 196, 255, 160), 0.8));
    p.drawPolyline(QPolygonF({{10.2, 21.0}, {10.2, 10.2}, {21.0, 10.2}}));
}

} // namespace

QImage DrawElectronicsTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Board(scale));
    if (mask == 0) return tile;
    PaintTraces(p, mask);
    switch (EndCount(mask)) {
    case 1:
        PaintPad(p);
        break;
    case 2:
        if (IsStraight(mask)) {
            p.save();
            TurnToEnd(p, mask == (North | South) ? North : East, Size);
            PaintResistor(p);
            p.restore();
        }
        break;
    case 3:
        PaintTransistor(p, mask);
        break;
    default:
        PaintTrimmer(p);
        break;
    }
    return tile;
}

QImage DrawElectronicsMark(int scale) {
    QImage mark = NewCanvas(30, 32, scale);
    QPainter p;
    StartPainting(p, mark);
    QPainterPath bolt;
    bolt.moveTo(19.5, 2.5);
    bolt.lineTo(7.0, 17.5);
    bolt.lineTo(14.0, 17.5);
    bolt.lineTo(9.5, 29.5);
    bolt.lineTo(23.5, 12.5);
    bolt.lineTo(16.0, 12.5);
    bolt.closeSubpath();
    p.setPen(QPen(QColor(10, 30, 110), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(7, 3, 23, 29);
    fill.setColorAt(0.0, QColor(210, 240, 255));
    fill.setColorAt(0.5, QColor(60, 150, 255));
    fill.setColorAt(1.0, QColor(20, 70, 220));
    p.setBrush(fill);
    p.drawPath(bolt);
    p.setPen(QPen(QColor(10, 30, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 9.0), QPointF(9.0, 10.5));
    p.drawLine(QPointF(24.0, 21.0), QPointF(26.5, 25.5));
    p.setPen(QPen(QColor(140, 200, 255), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 9.0), QPointF(9.0, 10.5));
    p.drawLine(QPointF(24.0, 21.0), QPointF(26.5, 25.5));
    p.setPen(QPen(QColor(255, 255, 255), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 5.5), QPointF(10.0, 15.5));
    return mark;
}

} // namespace tubix
