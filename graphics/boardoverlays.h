#pragma once

class QPainter;
class QRect;

namespace tubix {

// What a cell shows over its tile. The cell is in the painter's logical pixels; the painter
// draws at its device's resolution, so the overlays are as sharp at every scale.

// A locked piece: dimmed under a light veil, with a brass bolt in each corner.
void PaintLock(QPainter& painter, const QRect& cell);
// The keyboard's frame: a ring inside the cell's edges.
void PaintFrame(QPainter& painter, const QRect& cell);

} // namespace tubix
