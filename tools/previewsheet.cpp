#include "tools/previewsheet.h"

#include "core/generator.h"
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/tilesetart.h"

#include <QPainter>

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

// Draws the board the way the game does: tiles copied opaque, then the mark on every open end
// with the key colour left out, its top-left corner at the middle of the side minus half its
// size.
QImage RenderBoard(const TileSetArt& set, const QImage& atlas, const QImage& mark,
                   const PreviewBoard& board, bool withMarks) {
    const int tile = set.tileSize;
    QImage image(board.width * tile, board.height * tile, QImage::Format_RGB32);
    QPainter painter(&image);
    MapWidth = board.width;
    MapHeight = board.height;
    for (int column = 0; column < board.width; ++column)
        for (int row = 0; row < board.height; ++row) {
            const ConnectionMask m = board.At(column, row);
            TileMap[column][row] = m;
            painter.drawImage(column * tile, row * tile, atlas, (m % 4) * tile, (m / 4) * tile,
                              tile, tile);
        }
    painter.end();
    if (!withMarks) return image;
    const int mw = mark.width();
    const int mh = mark.height();
    auto drawMark = [&](int left, int top) {
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                if (mark.pixel(x, y) != MarkKeyColour && image.rect().contains(left + x, top + y))
                    image.setPixel(left + x, top + y, mark.pixel(x, y));
    };
    for (int column = 0; column < board.width; ++column)
        for (int row = 0; row < board.height; ++row) {
            const ConnectionMask open = CellOpenEnds(column, row);
            const int x0 = column * tile;
            const int y0 = row * tile;
            if (open & North) drawMark(x0 + tile / 2 - mw / 2, y0 - mh / 2);
            if (open & East) drawMark(x0 + tile - mw / 2, y0 + tile / 2 - mh / 2);
            if (open & South) drawMark(x0 + tile / 2 - mw / 2, y0 + tile - mh / 2);
            if (open & West) drawMark(x0 - mw / 2, y0 + tile / 2 - mh / 2);
        }
    return image;
}

QFont LabelFont() {
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

} // namespace

QImage PreviewSheet() {
    constexpr int rowHeight = 300;
    constexpr int gap = 16;
    const auto& sets = BuiltInArtwork();
    QImage sheet(2 * gap + 256 + gap + 160 + gap + 256 + gap + 256 + gap + 512,
                 static_cast<int>(sets.size()) * rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter painter(&sheet);
    painter.setFont(LabelFont());
    painter.setPen(Qt::white);
    int top = gap;
    std::uint32_t seed = 1;
    for (const TileSetArt& set : sets) {
        const QImage atlas = DrawAtlas(set);
        const QImage mark = DrawMark(set);
        const int cells = 256 / set.tileSize;
        const PreviewBoard scrambled = MakeBoard(8, 8, seed, 0.0);
        PreviewBoard solved = MakeBoard(8, 8, seed, 1.0);
        const PreviewBoard big = MakeBoard(cells, cells, seed + 100, 0.7);
        ++seed;
        painter.drawText(gap, top + 14, set.name);
        int left = gap;
        painter.drawImage(QRect(left, top + 24, 256, 256), atlas);
        left += 256 + gap;
        painter.drawImage(QRect(left, top + 24, mark.width() * 4, mark.height() * 4), mark);
        left += 160 + gap;
        const QImage solvedImage = RenderBoard(set, atlas, mark, solved, false);
        painter.drawImage(QRect(left, top + 24, 256, 256), solvedImage);
        left += 256 + gap;
        const QImage scrambledImage = RenderBoard(set, atlas, mark, scrambled, true);
        painter.drawImage(QRect(left, top + 24, 256, 256), scrambledImage);
        left += 256 + gap;
        const QImage bigImage = RenderBoard(set, atlas, mark, big, true);
        painter.drawImage(QRect(left, top + 24, 512, 256),
                          bigImage.copy(0, 0, 128, 64).scaled(512, 256));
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
        painter.drawImage(left, top, RenderBoard(set, DrawAtlas(set), DrawMark(set), partly, true));
        painter.drawText(QRect(left, top + board, board, label), Qt::AlignCenter, set.name);
    }
    return picture;
}

} // namespace tubix
