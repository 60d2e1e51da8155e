#pragma once

class QPainter;
class QRect;

namespace tubix {

// The lock of a locked piece over its cell (in the painter's logical pixels): the cell hatched
// with diagonal bands, a light and a dark one in turn, both translucent. One band shows on dark
// artwork and the other on light, so the lock reads the same on every set, and the piece stays
// readable through them. The bands lie on device pixels and follow the board, not the cell, so
// that a group of locked pieces is one hatched area.
void PaintLock(QPainter& painter, const QRect& cell);

} // namespace tubix
