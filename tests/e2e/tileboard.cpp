/*
 * Reads the board a window shows by comparing each cell, pixel for pixel, with the sixteen tiles
 * of an atlas image laid out four by four. TileAtlas keeps the atlas in 32-bit RGB so that MaskAt
 * can compare rows as raw bytes. ReadBoard converts the window's picture to the same format and
 * tries each top offset at the left edge. For each offset ReadBoardAt fills a Board cell by cell
 * through MaskAt and gives up at the first cell that matches no tile.
 */
#include "tileboard.h"

#include <cstring>

namespace e2e {

// Each turn shifts the four bits left and carries west (8) round to north (1): 6, east and south,
// becomes 12, south and west; 9, north and west, becomes 3, north and east. A zero or negative
// count leaves the mask as it is.
int TurnClockwise(int mask, int turns) {
    for (int i = 0; i < turns; ++i)
        mask = ((mask << 1) | (mask >> 3)) & 15;
    return mask;
}

// MaskAt compares scan lines as raw bytes, so both the atlas and any picture given to it must be
// Format_RGB32.
TileAtlas::TileAtlas(const QImage& atlas) : atlas_(atlas.convertToFormat(QImage::Format_RGB32)) {}

TileAtlas TileAtlas::BuiltIn(int number, int scale) {
    const QString name = scale == 1 ? QStringLiteral("%1.bmp").arg(number)
                                    : QStringLiteral("%1@%2x.bmp").arg(number).arg(scale);
    return TileAtlas(QImage(QStringLiteral(TUBIX_BITMAPS_DIR "/") + name));
}

QImage TileAtlas::Tile(int mask) const {
    // For example, mask 6 is cut from column 2, row 1.
    return atlas_.copy(mask % 4 * TileWidth(), mask / 4 * TileHeight(), TileWidth(), TileHeight());
}

std::optional<int> TileAtlas::MaskAt(const QImage& picture, QPoint topLeft) const {
    const QRect cell(topLeft, QSize(TileWidth(), TileHeight()));
    // A cell that runs past the picture's edge matches nothing, which also keeps the scan-line
    // reads inside the picture.
    if (!picture.rect().contains(cell)) return std::nullopt;
    // Four bytes per pixel, the size of a Format_RGB32 pixel, which the picture must already have.
    const auto rowBytes = static_cast<std::size_t>(TileWidth()) * sizeof(QRgb);
    for (int mask = 0; mask < 16; ++mask) {
        const QPoint source(mask % 4 * TileWidth(), mask / 4 * TileHeight());
        bool same = true;
        for (int y = 0; same && y < TileHeight(); ++y)
            same = std::memcmp(picture.constScanLine(topLeft.y() + y) + topLeft.x() * sizeof(QRgb),
                               atlas_.constScanLine(source.y() + y) + source.x() * sizeof(QRgb),
                               rowBytes) == 0;
        // The first mask whose rows are all equal wins; a single differing row rules a mask out.
        if (same) return mask;
    }
    return std::nullopt;
}

namespace {

std::optional<Board> ReadBoardAt(const QImage& picture, const TileAtlas& atlas, int columns,
                                 int rows, int top) {
    // Cells start at x 0, so the board must sit at the window's left edge. Masks are pushed row by
    // row, matching At's index row * columns + column.
    Board board{columns, rows, QPoint(0, top), QSize(atlas.TileWidth(), atlas.TileHeight()), {}};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const std::optional<int> mask =
                atlas.MaskAt(picture, board.Cell(column, row).topLeft());
            if (!mask) return std::nullopt;
            board.masks.push_back(*mask);
        }
    return board;
}

} // namespace

std::optional<Board> ReadBoard(const QImage& window, const TileAtlas& atlas, int columns,
                               int rows) {
    if (window.isNull() || !atlas.IsValid() || atlas.TileHeight() == 0) return std::nullopt;
    const QImage picture = window.convertToFormat(QImage::Format_RGB32);
    // Trying every pixel row lets the board sit below a menu bar of any height; the first offset
    // where all cells match is taken. Width is not checked here: a cell past the right edge makes
    // MaskAt return empty.
    for (int top = 0; top + rows * atlas.TileHeight() <= picture.height(); ++top)
        if (std::optional<Board> board = ReadBoardAt(picture, atlas, columns, rows, top))
            return board;
    return std::nullopt;
}

} // namespace e2e
