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
QColor BoardAt(int x, int y) {
    const bool warp = ((x / 4) + (y / 4)) % 2 == 0;
    const double thread = warp ? (y % 4 == 0 ? 0.0 : 1.0) : (x % 4 == 0 ? 0.0 : 1.0);
    const double mottle = PeriodicFractalNoise(x + 0.5, y + 0.5, Size, 4, 2, 61);
    QColor c = MixColours(QColor(18, 78, 40), QColor(30, 104, 54), mottle);
    c = MixColours(c, warp ? QColor(40, 118, 64) : QColor(14, 66, 34), 0.18 * thread);
    return c;
}

const QImage& Board() {
    static const QImage board = PixelPicture(Size, BoardAt);
    return board;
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

// A resistor lying along a vertical trace: a beige body with colour bands.
void PaintResistor(QPainter& p) {
    const QRectF body(12.5, 9.0, 7.0, 14.0);
    QPainterPath shape;
    shape.addRoundedRect(body, 3.0, 3.0);
    DrawSoftShadow(p, shape, {1.2, 1.5}, 1, QColor(0, 20, 0, 150), Size);
    QLinearGradient g(body.left(), 0, body.right(), 0);
    g.setColorAt(0.0, QColor(150, 120, 80));
    g.setColorAt(0.4, QColor(238, 214, 170));
    g.setColorAt(1.0, QColor(120, 90, 56));
    p.fillPath(shape, g);
    const QColor bands[] = {QColor(120, 60, 20), QColor(20, 20, 20), QColor(210, 30, 20),
                            QColor(220, 180, 60)};
    const double ys[] = {11.0, 13.8, 16.6, 19.8};
    for (int i = 0; i < 4; ++i) {
        QLinearGradient band(body.left(), 0, body.right(), 0);
        band.setColorAt(0.0, bands[i].darker(170));
        band.setColorAt(0.4, bands[i].lighter(125));
        band.setColorAt(1.0, bands[i].darker(170));
        p.fillRect(QRectF(body.left(), ys[i], body.width(), 1.6), band);
    }
    p.setPen(QPen(QColor(80, 60, 30), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// A small black transistor in the middle of a T, its three legs on the three traces.
void PaintTransistor(QPainter& p, ConnectionMask mask) {
    for (ConnectionMask end : EndsInOrder) {
        if (!HasEnd(mask, end)) continue;
        p.save();
        TurnToEnd(p, end, Size);
        p.fillRect(QRectF(14.5, 7.5, 3, 4), QColor(200, 200, 206));
        p.fillRect(QRectF(15.2, 7.5, 1, 4), QColor(250, 250, 255));
        p.restore();
    }
    const QRectF body(10.0, 10.0, 12.0, 12.0);
    QPainterPath shape;
    shape.addRoundedRect(body, 1.5, 1.5);
    DrawSoftShadow(p, shape, {1.3, 1.6}, 1, QColor(0, 20, 0, 170), Size);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0.0, QColor(80, 80, 86));
    g.setColorAt(0.5, QColor(34, 34, 38));
    g.setColorAt(1.0, QColor(14, 14, 16));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(110, 110, 118), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(1.2, 1.2, -1.2, -1.2), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 128));
    p.drawEllipse(QPointF(13.0, 13.0), 0.9, 0.9);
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
    p.setPen(QPen(QColor(60, 60, 58), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-2.6, 2.6), c + QPointF(2.6, -2.6));
    p.setPen(QPen(QColor(255, 255, 255), 0.6));
    p.drawLine(c + QPointF(-2.2, 1.6), c + QPointF(1.6, -2.2));
}

} // namespace

QImage DrawElectronicsTile(ConnectionMask mask) {
    QImage tile = NewCanvas(Size, Size);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Board());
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

QImage DrawElectronicsMark() {
    QImage mark = NewCanvas(30, 32);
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
