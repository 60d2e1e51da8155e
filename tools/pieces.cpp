/*
 * Describes the pipe pieces, which are built from a connection mask of up to four ends: tests on
 * the mask, quarter-turn counts, and paths and painting for arms, bends and fillets. Every shape
 * is made once in its north or north-east form, then turned into place with Turned on paths or
 * TurnToEnd on the painter. The two turn clockwise about the tile centre by the counts EndTurns
 * and ElbowTurns give. PipeOutline merges the arms and bend of a mask into one outline. PaintTube
 * paints the same pieces one by one with a shading gradient across the tube.
 */
#include "tools/pieces.h"

#include "tools/painting.h"

#include <QTransform>

#include <bit>

namespace tubix {

int EndCount(ConnectionMask mask) {
    // Masking with AllEnds makes any other bits of the mask count for nothing.
    return std::popcount(static_cast<unsigned>(mask & AllEnds));
}

bool HasEnd(ConnectionMask mask, ConnectionMask end) {
    return (mask & end) != 0;
}

bool IsStraight(ConnectionMask mask) {
    // An exact comparison, so a mask that carries any further bit is not straight.
    return mask == (North | South) || mask == (East | West);
}

bool IsElbow(ConnectionMask mask) {
    return EndCount(mask) == 2 && !IsStraight(mask);
}

int EndTurns(ConnectionMask end) {
    // North, and any value that is not a single east, south or west end, gives no turn.
    switch (end) {
    case East:
        return 1;
    case South:
        return 2;
    case West:
        return 3;
    default:
        return 0;
    }
}

int ElbowTurns(ConnectionMask elbow) {
    // North | East, and every other mask, gives no turn.
    switch (elbow) {
    case East | South:
        return 1;
    case South | West:
        return 2;
    case West | North:
        return 3;
    default:
        return 0;
    }
}

// Y grows downwards, so south is below the centre.
QPointF TowardsEnd(ConnectionMask end, int tileSize, double distance) {
    const double c = tileSize / 2.0;
    switch (end) {
    case East:
        return {c + distance, c};
    case South:
        return {c, c + distance};
    case West:
        return {c - distance, c};
    default:
        return {c, c - distance};
    }
}

QPainterPath NorthArm(int tileSize, double halfWidth, double length, double beyond) {
    const double centre = tileSize / 2.0;
    QPainterPath path;
    // The rectangle starts `beyond` pixels above the tile, so an arm, and anything painted or
    // shadowed from it, runs right through the top border.
    path.addRect(QRectF(centre - halfWidth, -beyond, 2.0 * halfWidth, length + beyond));
    return path;
}

QPointF BendCentre(int tileSize, double straight) {
    // With tileSize 32 and straight 8 the centre is (24, 8) and the radius 8, so the arc meets the
    // north arm's end at (16, 8) and the east arm's end at (24, 16).
    return {tileSize - straight, straight};
}

double BendRadius(int tileSize, double straight) {
    return tileSize / 2.0 - straight;
}

QPainterPath BendBand(int tileSize, double straight, double halfWidth) {
    const QPointF c = BendCentre(tileSize, straight);
    const double outer = BendRadius(tileSize, straight) + halfWidth;
    const double inner = BendRadius(tileSize, straight) - halfWidth;
    QPainterPath path;
    path.moveTo(c.x() - outer, c.y());
    // Qt counts angles anticlockwise from three o'clock with y drawn downwards, so this sweep runs
    // from the circle's left point down to its bottom point; the inner arc then goes back to the
    // left.
    path.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 180.0, 90.0);
    path.lineTo(c.x(), c.y() + inner);
    // A band at least as wide as the radius has no inner circle, and the shape becomes a quarter
    // disc closed at the centre.
    if (inner > 0.0)
        path.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), 270.0, -90.0);
    path.closeSubpath();
    return path;
}

QPainterPath Turned(const QPainterPath& path, int quarterTurns, int tileSize) {
    const double centre = tileSize / 2.0;
    QTransform turn;
    turn.translate(centre, centre);
    turn.rotate(90.0 * quarterTurns);
    turn.translate(-centre, -centre);
    // The same turn as TurnToEnd, applied to the path itself rather than to a painter.
    return turn.map(path);
}

QPainterPath PipeOutline(ConnectionMask mask, int tileSize, double halfWidth, double straight) {
    QPainterPath outline;
    // Winding fill makes the overlapping arms and bend fill as their union, not cancel each other
    // where they cross.
    outline.setFillRule(Qt::WindingFill);
    if (IsElbow(mask)) {
        // The elbow is built in its north-east form, with arms only as long as the straight part,
        // then turned into place whole.
        QPainterPath northEast = NorthArm(tileSize, halfWidth, straight);
        northEast.addPath(Turned(NorthArm(tileSize, halfWidth, straight), 1, tileSize));
        northEast.addPath(BendBand(tileSize, straight, halfWidth));
        outline.addPath(Turned(northEast, ElbowTurns(mask), tileSize));
        // simplified() merges the overlapping subpaths into a single outline.
        return outline.simplified();
    }
    for (ConnectionMask end : EndsInOrder)
        if (HasEnd(mask, end))
            outline.addPath(
                Turned(NorthArm(tileSize, halfWidth, tileSize / 2.0), EndTurns(end), tileSize));
    return outline.simplified();
}

QPainterPath CornerFillet(QPointF corner, double radius) {
    QPainterPath square;
    // The square lies above and to the right of the corner; the circle is centred on its far
    // corner, so the part left over is the curved piece next to the corner.
    square.addRect(QRectF(corner.x(), corner.y() - radius, radius, radius));
    QPainterPath round;
    round.addEllipse(corner + QPointF(radius, -radius), radius, radius);
    return square.subtracted(round);
}

QPainterPath JunctionFillets(ConnectionMask mask, int tileSize, double halfWidth, double radius) {
    const double centre = tileSize / 2.0;
    // The north-east inner corner, where the right edge of the north arm meets the top edge of the
    // east arm.
    const QPainterPath northEast = CornerFillet({centre + halfWidth, centre - halfWidth}, radius);
    QPainterPath fillets;
    fillets.setFillRule(Qt::WindingFill);
    // Turn i fits the corner between EndsInOrder[i] and the next end, with (i + 1) % 4 wrapping
    // west back to north. A straight piece has no such neighbouring pair and gets no fillet.
    for (int i = 0; i < 4; ++i)
        if (HasEnd(mask, EndsInOrder[i]) && HasEnd(mask, EndsInOrder[(i + 1) % 4]))
            fillets.addPath(Turned(northEast, i, tileSize));
    return fillets;
}

void PaintArm(QPainter& painter, ConnectionMask end, int tileSize, double halfWidth, double length,
              const QGradientStops& profile) {
    // save and restore keep the turn from staying on the caller's painter.
    painter.save();
    TurnToEnd(painter, end, tileSize);
    painter.fillPath(NorthArm(tileSize, halfWidth, length),
                     AcrossArm(tileSize, halfWidth, profile));
    painter.restore();
}

void PaintTube(QPainter& painter, ConnectionMask mask, int tileSize, double halfWidth,
               double straight, const QGradientStops& profile) {
    const bool elbow = IsElbow(mask);
    // The arms of an elbow stop at the straight part, where the bend takes over; those of any
    // other piece reach the centre.
    const double length = elbow ? straight : tileSize / 2.0;
    for (ConnectionMask end : EndsInOrder)
        if (HasEnd(mask, end)) PaintArm(painter, end, tileSize, halfWidth, length, profile);
    if (elbow) {
        painter.save();
        // EndTurns of EndsInOrder[k] is k, so this turns the painter by as many quarters as
        // ElbowTurns gives.
        TurnToEnd(painter, EndsInOrder[ElbowTurns(mask)], tileSize);
        painter.fillPath(BendBand(tileSize, straight, halfWidth),
                         AcrossBend(BendCentre(tileSize, straight), BendRadius(tileSize, straight),
                                    halfWidth, profile));
        painter.restore();
    }
}

} // namespace tubix
