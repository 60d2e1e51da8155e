#pragma once

#include "core/board.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace tubix {

// One built-in tile set as the artwork tool draws it.
struct TileSetArt {
    QString name;
    int atlasNumber; // the number of the built-in image that holds the atlas
    int markNumber;  // the number of the built-in image that holds the mark
    int tileSize;
    QSize markSize;
    QImage (*drawTile)(ConnectionMask mask);
    QImage (*drawMark)();
};

// The ten built-in sets in the order of the Tiles menu.
const std::vector<TileSetArt>& BuiltInArtwork();

// The finished, opaque tile of one mask.
QImage DrawTile(const TileSetArt& set, ConnectionMask mask);

// The 4 x 4 atlas: the tile of mask m in column m % 4, row m / 4.
QImage DrawAtlas(const TileSetArt& set);

// The finished mark: opaque pixels of the mark's own colours on the key colour.
QImage DrawMark(const TileSetArt& set);

} // namespace tubix
