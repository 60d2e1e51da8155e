#pragma once

class QPainter;
class QRect;

namespace tubix {

// What a cell shows over the board's picture, never drawn into it: a locked piece hatched by its
// lock (PaintLock), the keyboard's frame (a ring inside the cell's edges), or both, the frame
// then over the hatching so that both read. The cell is in the painter's logical pixels; the
// painter draws at its device's resolution, so the overlays are as sharp at every scale.
void PaintCellOverlays(QPainter& painter, const QRect& cell, bool locked, bool framed);

} // namespace tubix
