#pragma once

#include "core/board.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace tubix {

// One built-in tile set as the artwork tool draws it. Sizes are in logical pixels; every picture
// is drawn at each scale of BuiltInBitmapScales, `scale` device pixels to a logical pixel.
struct TileSetArt {
    QString name;
    int atlasNumber; // the number of the built-in image that holds the atlas
    int markNumber;  // the number of the built-in image that holds the mark
    int tileSize;
    QSize markSize;
    QImage (*drawTile)(ConnectionMask mask, int scale);
    QImage (*drawMark)(int scale);
};

// The ten built-in sets in the order of the Tiles menu.
const std::vector<TileSetArt>& BuiltInArtwork();

// The finished, opaque tile of one mask, tileSize x scale device pixels a side.
QImage DrawTile(const TileSetArt& set, ConnectionMask mask, int scale);

// The 4 x 4 atlas: the tile of mask m in column m % 4, row m / 4.
QImage DrawAtlas(const TileSetArt& set, int scale);

// The finished mark: opaque pixels of the mark's own colours on the key colour, markSize x
// scale device pixels.
QImage DrawMark(const TileSetArt& set, int scale);

} // namespace tubix
