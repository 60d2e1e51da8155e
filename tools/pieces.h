#pragma once

#include "core/board.h"

#include <QGradient>
#include <QPainter>
#include <QPainterPath>

// The shapes of the pieces, shared by the tile sets. Every end is drawn as a straight arm for
// at least its first few pixels from the side, so that the arms of two neighbouring tiles meet
// exactly, whatever the rest of each piece looks like.
namespace tubix {

inline constexpr ConnectionMask EndsInOrder[4] = {North, East, South, West};

int EndCount(ConnectionMask mask);
bool HasEnd(ConnectionMask mask, ConnectionMask end);
bool IsStraight(ConnectionMask mask); // north-south or east-west
bool IsElbow(ConnectionMask mask);    // two ends at a right angle

// Quarter turns clockwise from north to this end.
int EndTurns(ConnectionMask end);
// Quarter turns clockwise from the north-east elbow to this elbow.
int ElbowTurns(ConnectionMask elbow);
// The point `distance` pixels from the tile's centre towards the side of `end`.
QPointF TowardsEnd(ConnectionMask end, int tileSize, double distance);

// The north arm of a pipe: from `beyond` pixels past the top side down to `length` pixels
// below it, `halfWidth` to each side of the tile's middle.
QPainterPath NorthArm(int tileSize, double halfWidth, double length, double beyond = 8.0);

// The north-east bend: straight for `straight` pixels from each side, then a quarter circle
// round (tileSize - straight, straight).
QPointF BendCentre(int tileSize, double straight);
double BendRadius(int tileSize, double straight);
QPainterPath BendBand(int tileSize, double straight, double halfWidth);
// The whole outline of a piece's pipe of the given half width, bends rounded.
QPainterPath PipeOutline(ConnectionMask mask, int tileSize, double halfWidth, double straight);

// The concave fill in the corner at `corner` between a stroke running up from it and one running
// right: a square of `radius` less a quarter circle, so that the one turns into the other in a
// curve.
QPainterPath CornerFillet(QPointF corner, double radius);
// The fillets in the inner corners of a junction of arms of the given half width: in every
// corner between two neighbouring ends of the mask.
QPainterPath JunctionFillets(ConnectionMask mask, int tileSize, double halfWidth, double radius);

// A path turned about the tile's centre from the north end (or north-east bend) by quarter
// turns clockwise.
QPainterPath Turned(const QPainterPath& path, int quarterTurns, int tileSize);

// Paints one arm from the side of `end` inwards, `length` pixels long, shaded across its width.
void PaintArm(QPainter& painter, ConnectionMask end, int tileSize, double halfWidth, double length,
              const QGradientStops& profile);

// Paints a piece's pipe with a symmetric shading profile across its width: straight arms,
// and a round bend for an elbow.
void PaintTube(QPainter& painter, ConnectionMask mask, int tileSize, double halfWidth,
               double straight, const QGradientStops& profile);

} // namespace tubix
