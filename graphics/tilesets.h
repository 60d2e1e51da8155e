#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tubix {

class GraphicsHost;

// The description of one tile set. A custom set has -1 for both image numbers.
struct TileSetInfo {
    std::int32_t TileBitmapId;
    std::int32_t TileWidth;
    std::int32_t TileHeight;
    std::int32_t MarkBitmapId;
    std::int32_t MarkWidth;
    std::int32_t MarkHeight;

    friend bool operator==(const TileSetInfo&, const TileSetInfo&) = default;
};

inline constexpr int TileSetCount = 10;
inline constexpr int PipesTileSet = 1; // the default set and the fallback after a failure
inline constexpr int CustomTileSet = -1;

// Indexed by the number that the settings store keeps and the Tiles menu passes.
inline constexpr std::array<TileSetInfo, TileSetCount> BuiltInTileSets = {{
    {3, 32, 32, 4, 10, 10},   // Marbles
    {1, 32, 32, 2, 34, 33},   // Pipes
    {6, 32, 32, 5, 38, 38},   // Quads
    {7, 32, 32, 8, 24, 24},   // Roads
    {9, 32, 32, 10, 30, 32},  // Electronics
    {12, 32, 32, 11, 39, 34}, // Typewriter
    {13, 32, 32, 14, 29, 30}, // Graffiti
    {16, 32, 32, 15, 16, 16}, // 3D Cubes
    {17, 32, 32, 18, 35, 29}, // Ants
    {19, 16, 16, 20, 16, 16}, // Mini
}};

// The active set. Nothing draws before the first SelectTileSet or LoadCustomTileSet.
extern TileSetInfo CurrentTileSet;

// The window that owns the images and shows the board; must be set before any call below.
// The tile sets do not own it.
void SetGraphicsHost(GraphicsHost* host);
GraphicsHost* CurrentGraphicsHost();

// Makes built-in set `index` (0..9) the active one, stores the choice, refits and redraws.
// The caller checks the menu item.
void SelectTileSet(int index);

// Makes the set that the ".set" file at `path` describes the active one, stores the choice and
// checks "Custom...". A file that is missing, names no images or names images that cannot be
// read, or whose pictures cannot be made for the screen, is reported in a message box, and Pipes
// becomes the active set.
void LoadCustomTileSet(const QString& path);

// The choice at start-up: the stored custom set, the stored built-in set or Pipes.
void RestoreTileSet();

// Makes the active set's pictures again at the host's picture scale, after that changed (the
// window moved to a screen of another ratio). Stores nothing; the caller redraws the board.
// Returns why a custom set's pictures cannot be made at that scale, for FallBackToPipes, or an
// empty text. Pictures that cannot be made are left out: nothing is drawn of them.
QString ScaleTileSetImages();

// Reports `failure` in a message box and makes Pipes the active set, as after a custom set that
// cannot be loaded.
void FallBackToPipes(const QString& failure);

} // namespace tubix
