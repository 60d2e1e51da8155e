#pragma once

#include <QImage>
#include <QString>

namespace tubix {

// How much the lock changes a set's cells: the mean colour difference (CIE 1976 delta E in
// CIELAB, where about 2 is just seen and 10 or more shows at a glance) between a locked and an
// unlocked copy of each of the sixteen tiles, averaged over the tiles. `wholeCell` takes every
// pixel of the cell; `background` only the pixels the tile shares with tile 0, which shows the
// set's background alone: the ground round the pipe, where a lock on a dark or light ground
// shows or fails to.
struct LockContrast {
    double wholeCell;
    double background;
};

// The lock painted over the tiles of `atlas` (four by four tiles of `tileSize` logical pixels at
// `scale` device pixels each) the way the game's display paints it.
LockContrast MeasureLockContrast(const QImage& atlas, int tileSize, int scale);

// The figures of every built-in set at scales 1 and 2, as a table to read.
QString LockContrastTable();

} // namespace tubix
