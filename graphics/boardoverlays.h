#pragma once

class QPainter;
class QRect;

namespace tubix {

// The keyboard's frame over a cell: a ring inside the cell's edges, over the lock and the marks
// (see lockpainting.h for the lock). The cell is in the painter's logical pixels; the painter
// draws at its device's resolution, so the frame is as sharp at every scale.
void PaintFrame(QPainter& painter, const QRect& cell);

} // namespace tubix
