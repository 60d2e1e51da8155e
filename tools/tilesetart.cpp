/*
 * Lists the built-in tile sets together with the functions that draw them, and finishes their
 * pictures. DrawTile and DrawMark call a set's own drawing function, check the result against the
 * size the set declares, and then pass it on to be finished. DrawAtlas builds on DrawTile, so each
 * tile in an atlas has passed the same size check.
 */
#include "tools/tilesetart.h"

#include "tools/painting.h"
#include "tools/tilesets.h"

#include <stdexcept>

namespace tubix {

const std::vector<TileSetArt>& BuiltInArtwork() {
    // A function-local static: the list is built on the first call, and the returned reference
    // stays valid for the rest of the run. The Mini set's tiles are 16 logical pixels; the others
    // are 32.
    static const std::vector<TileSetArt> sets = {
        {"Marbles", 3, 4, 32, {10, 10}, DrawMarblesTile, DrawMarblesMark},
        {"Pipes", 1, 2, 32, {34, 33}, DrawPipesTile, DrawPipesMark},
        {"Quads", 6, 5, 32, {38, 38}, DrawQuadsTile, DrawQuadsMark},
        {"Roads", 7, 8, 32, {24, 24}, DrawRoadsTile, DrawRoadsMark},
        {"Electronics", 9, 10, 32, {30, 32}, DrawElectronicsTile, DrawElectronicsMark},
        {"Typewriter", 12, 11, 32, {39, 34}, DrawTypewriterTile, DrawTypewriterMark},
        {"Graffiti", 13, 14, 32, {29, 30}, DrawGraffitiTile, DrawGraffitiMark},
        {"3D Cubes", 16, 15, 32, {16, 16}, DrawCubesTile, DrawCubesMark},
        {"Ants", 17, 18, 32, {35, 29}, DrawAntsTile, DrawAntsMark},
        {"Mini", 19, 20, 16, {16, 16}, DrawMiniTile, DrawMiniMark},
    };
    return sets;
}

QImage DrawTile(const TileSetArt& set, ConnectionMask mask, int scale) {
    const QImage drawn = set.drawTile(mask, scale);
    const int side = set.tileSize * scale;
    // For example, a 32-pixel set at scale 2 must give 64 x 64. Any other size throws
    // std::logic_error, so a wrong tile never lands out of step in an atlas.
    if (drawn.size() != QSize(side, side))
        throw std::logic_error("a tile of " + set.name.toStdString() + " has the wrong size");
    return OpaqueTile(drawn);
}

QImage DrawAtlas(const TileSetArt& set, int scale) {
    const int side = set.tileSize * scale;
    QImage atlas(4 * side, 4 * side, QImage::Format_RGB32);
    QPainter painter(&atlas);
    for (ConnectionMask mask = 0; mask <= AllEnds; ++mask)
        painter.drawImage((mask % 4) * side, (mask / 4) * side, DrawTile(set, mask, scale));
    return atlas;
}

QImage DrawMark(const TileSetArt& set, int scale) {
    const QImage drawn = set.drawMark(scale);
    // QSize times int scales both sides: the Pipes mark of 34 x 33 at scale 2 must be 68 x 66.
    if (drawn.size() != set.markSize * scale)
        throw std::logic_error("the mark of " + set.name.toStdString() + " has the wrong size");
    return KeyedMark(drawn);
}

} // namespace tubix
