#include "tools/previewsheet.h"

#include "core/generator.h"
#include "graphics/boardview.h"
#include "graphics/graphicshost.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/tilesetart.h"

#include <QPainter>

#include <optional>
#include <vector>

namespace tubix {

namespace {

struct PreviewBoard {
    int width;
    int height;
    std::vector<ConnectionMask> cells; // column-major, as the board itself
    ConnectionMask At(int column, int row) const { return cells[column * height + row]; }
};

// Boards from the game's own generator, driven by a fixed seed so the sheet is repeatable.
// `keepSolved` is the share of cells turned back into their solved position.
PreviewBoard MakeBoard(int width, int height, std::uint32_t seed, double keepSolved) {
    SeededRandom random(seed);
    SetDrawFunction([&random] { return static_cast<int>(random.NextBits() >> 1); });
    MapWidth = width;
    MapHeight = height;
    GenerateMap();
    ResetDrawFunction();
    PreviewBoard board{width, height, {}};
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row)
            board.cells.push_back(random.NextUnit() < keepSolved ? CellMaskFromEdges(column, row)
                                                                 : TileMap[column][row]);
    return board;
}

// What the board shows of a preview board: its pieces, with or without the marks on its open
// ends, a few pieces locked and the keyboard's frame on one cell.
struct BoardState {
    bool marks = false;
    QList<QPoint> locked;
    std::optional<QPoint> framed;
};

// A set's pictures at `scale` as the game holds them.
TileImages PicturesAt(const TileSetArt& set, int scale) {
    TileImages images;
    images.TileAtlas = DrawAtlas(set, scale);
    images.TileAtlas.setDevicePixelRatio(scale);
    images.MarkImage = DrawMark(set, scale);
    images.MarkImage.setDevicePixelRatio(scale);
    images.MarkKeyColor = MarkKeyColour;
    return images;
}

// Draws the board at `scale` with the game's own painter, as the game's display shows it.
QImage RenderBoard(const TileSetArt& set, int scale, const TileImages& images,
                   const PreviewBoard& board, const BoardState& state) {
    MapWidth = board.width;
    MapHeight = board.height;
    for (int column = 0; column < board.width; ++column)
        for (int row = 0; row < board.height; ++row)
            TileMap[column][row] = board.At(column, row);
    CurrentTileSet = {0, set.tileSize,         set.tileSize,
                      0, set.markSize.width(), set.markSize.height()};
    BoardView view;
    view.ShowBoard();
    if (state.marks) view.ShowMarks();
    view.SetLockedCells(state.locked);
    if (state.framed) {
        view.SetFrameCell(*state.framed);
        view.SetFrameShown(true);
    }
    const QRect area(0, 0, board.width * set.tileSize, board.height * set.tileSize);
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintBoard(painter, area, view, images);
    return image;
}

QFont LabelFont() {
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

} // namespace

QImage PreviewSheet(int scale) {
    // The layout in logical pixels: every set's atlas with its tiles doubled, its mark four
    // times, a solved board of 10 x 10 cells (twice as large for Mini), the board scrambled,
    // without marks but with a few pieces locked and the keyboard's frame on one of them, and
    // with the marks on its open ends, and a corner of a bigger board four times, with two
    // locked pieces, one of them framed.
    constexpr int gap = 16;
    constexpr int label = 24;
    constexpr int board = 320;
    constexpr int cells = 10;
    constexpr int rowHeight = label + board + gap;
    const auto& sets = BuiltInArtwork();
    const int width = gap + 256 + gap + 160 + gap + 3 * (board + gap) + 512 + gap;
    QImage sheet(width * scale, (static_cast<int>(sets.size()) * rowHeight + gap) * scale,
                 QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    painter.setFont(LabelFont());
    painter.setPen(Qt::white);
    int top = gap;
    std::uint32_t seed = 1;
    for (const TileSetArt& set : sets) {
        const TileImages images = PicturesAt(set, scale);
        const PreviewBoard scrambled = MakeBoard(cells, cells, seed, 0.0);
        const PreviewBoard solved = MakeBoard(cells, cells, seed, 1.0);
        const int bigCells = 2 * board / set.tileSize;
        const PreviewBoard big = MakeBoard(bigCells, bigCells, seed + 100, 0.7);
        ++seed;
        painter.drawText(gap, top + 14, set.name);
        int left = gap;
        painter.drawImage(QRect(left, top + label, 256, 256), images.TileAtlas);
        left += 256 + gap;
        painter.drawImage(
            QRect(left, top + label, set.markSize.width() * 4, set.markSize.height() * 4),
            images.MarkImage);
        left += 160 + gap;
        painter.drawImage(QRect(left, top + label, board, board),
                          RenderBoard(set, scale, images, solved, {}));
        left += board + gap;
        const QList<QPoint> locked = {{1, 1}, {2, 1}, {1, 2}, {6, 3}, {3, 6}, {7, 7}, {8, 7}};
        painter.drawImage(QRect(left, top + label, board, board),
                          RenderBoard(set, scale, images, scrambled, {false, locked, {{2, 1}}}));
        left += board + gap;
        painter.drawImage(QRect(left, top + label, board, board),
                          RenderBoard(set, scale, images, scrambled, {true, {}, {}}));
        left += board + gap;
        const QImage bigImage =
            RenderBoard(set, scale, images, big, {true, {{1, 0}, {2, 1}}, {{2, 1}}});
        painter.drawImage(QRect(left, top + label, 512, 256),
                          bigImage.copy(0, 0, 128 * scale, 64 * scale));
        top += rowHeight;
    }
    return sheet;
}

QImage DocumentationPicture() {
    constexpr int board = 192;
    constexpr int gap = 12;
    constexpr int label = 24;
    const auto& sets = BuiltInArtwork();
    QImage picture(5 * board + 6 * gap, 2 * (board + label) + 3 * gap, QImage::Format_RGB32);
    picture.fill(QColor(32, 32, 36));
    QPainter painter(&picture);
    QFont font = LabelFont();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(230, 230, 230));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const TileSetArt& set = sets[i];
        const int cells = board / set.tileSize;
        const PreviewBoard partly =
            MakeBoard(cells, cells, 11 + static_cast<std::uint32_t>(i), 0.7);
        const int left = gap + static_cast<int>(i % 5) * (board + gap);
        const int top = gap + static_cast<int>(i / 5) * (board + label + gap);
        painter.drawImage(left, top,
                          RenderBoard(set, 1, PicturesAt(set, 1), partly, {true, {}, {}}));
        painter.drawText(QRect(left, top + board, board, label), Qt::AlignCenter, set.name);
    }
    return picture;
}

} // namespace tubix
