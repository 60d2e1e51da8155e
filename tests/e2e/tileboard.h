#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace e2e {

// Pipe ends of a piece: 1 north, 2 east, 4 south, 8 west.
int TurnClockwise(int mask, int turns = 1);

// The sixteen pictures of a tile set, tile of mask m at column m % 4, row m / 4.
class TileAtlas {
  public:
    explicit TileAtlas(const QImage& atlas);
    // The atlas of a built-in set, read from the committed picture with that number, drawn at
    // that scale.
    static TileAtlas BuiltIn(int number, int scale = 1);

    bool IsValid() const { return !atlas_.isNull(); }
    int TileWidth() const { return atlas_.width() / 4; }
    int TileHeight() const { return atlas_.height() / 4; }
    QImage Tile(int mask) const;
    // The mask whose tile the picture shows, pixel for pixel, at `topLeft`.
    std::optional<int> MaskAt(const QImage& picture, QPoint topLeft) const;

  private:
    QImage atlas_;
};

// A board as the window shows it.
struct Board {
    int columns = 0;
    int rows = 0;
    QPoint origin;          // the top-left pixel of cell (0, 0) in the window's picture
    QSize tile;             // a cell's size in pixels
    std::vector<int> masks; // row by row

    int At(int column, int row) const {
        return masks[static_cast<std::size_t>(row * columns + column)];
    }
    QRect Cell(int column, int row) const {
        return {origin.x() + column * tile.width(), origin.y() + row * tile.height(), tile.width(),
                tile.height()};
    }
};

// Finds a board of columns x rows cells of the atlas at the left edge of the window's picture,
// below the menu bar; empty unless every cell shows one of the atlas's tiles exactly.
std::optional<Board> ReadBoard(const QImage& window, const TileAtlas& atlas, int columns, int rows);

} // namespace e2e
