#include "tools/previewsheet.h"

#include "core/generator.h"
#include "graphics/boardoverlays.h"
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/tilesetart.h"

#include <QPainter>

#include <algorithm>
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

// Draws the board the way the game does, at `scale`: tiles copied opaque, then the mark on every
// open end with the key colour left out, its top-left corner at the middle of the side minus half
// its size, both in logical pixels.
QImage RenderBoard(const TileSetArt& set, int scale, const QImage& atlas, const QImage& mark,
                   const PreviewBoard& board, bool withMarks) {
    const int tile = set.tileSize * scale;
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
                if (mark.pixel(x, y) != MarkKeyColour &&
                    image.rect().contains(left * scale + x, top * scale + y))
                    image.setPixel(left * scale + x, top * scale + y, mark.pixel(x, y));
    };
    const int t = set.tileSize;
    const int halfWidth = set.markSize.width() / 2;
    const int halfHeight = set.markSize.height() / 2;
    for (int column = 0; column < board.width; ++column)
        for (int row = 0; row < board.height; ++row) {
            const ConnectionMask open = CellOpenEnds(column, row);
            const int x0 = column * t;
            const int y0 = row * t;
            if (open & North) drawMark(x0 + t / 2 - halfWidth, y0 - halfHeight);
            if (open & East) drawMark(x0 + t - halfWidth, y0 + t / 2 - halfHeight);
            if (open & South) drawMark(x0 + t / 2 - halfWidth, y0 + t - halfHeight);
            if (open & West) drawMark(x0 - halfWidth, y0 + t / 2 - halfHeight);
        }
    return image;
}

// Draws the game's locks and the keyboard's frame over a rendered board, in logical pixels at the
// board's scale as the game's display does.
QImage WithOverlays(QImage board, int scale, int tileSize, const std::vector<QPoint>& locked,
                    QPoint framed) {
    board.setDevicePixelRatio(scale);
    QPainter painter(&board);
    auto area = [tileSize](QPoint cell) {
        return QRect(cell.x() * tileSize, cell.y() * tileSize, tileSize, tileSize);
    };
    for (const QPoint& cell : locked)
        if (cell != framed) PaintCellOverlays(painter, area(cell), true, false);
    PaintCellOverlays(painter, area(framed),
                      std::find(locked.begin(), locked.end(), framed) != locked.end(), true);
    painter.end();
    board.setDevicePixelRatio(1);
    return board;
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
        const QImage atlas = DrawAtlas(set, scale);
        const QImage mark = DrawMark(set, scale);
        const PreviewBoard scrambled = MakeBoard(cells, cells, seed, 0.0);
        const PreviewBoard solved = MakeBoard(cells, cells, seed, 1.0);
        const int bigCells = 2 * board / set.tileSize;
        const PreviewBoard big = MakeBoard(bigCells, bigCells, seed + 100, 0.7);
        ++seed;
        painter.drawText(gap, top + 14, set.name);
        int left = gap;
        painter.drawImage(QRect(left, top + label, 256, 256), atlas);
        left += 256 + gap;
        painter.drawImage(
            QRect(left, top + label, set.markSize.width() * 4, set.markSize.height() * 4), mark);
        left += 160 + gap;
        painter.drawImage(QRect(left, top + label, board, board),
                          RenderBoard(set, scale, atlas, mark, solved, false));
        left += board + gap;
        const std::vector<QPoint> locked = {{1, 1}, {2, 1}, {1, 2}, {6, 3}, {3, 6}, {7, 7}, {8, 7}};
        painter.drawImage(QRect(left, top + label, board, board),
                          WithOverlays(RenderBoard(set, scale, atlas, mark, scrambled, false),
                                       scale, set.tileSize, locked, {2, 1}));
        left += board + gap;
        painter.drawImage(QRect(left, top + label, board, board),
                          RenderBoard(set, scale, atlas, mark, scrambled, true));
        left += board + gap;
        const QImage bigImage = WithOverlays(RenderBoard(set, scale, atlas, mark, big, true),
                                             scale, set.tileSize, {{1, 0}, {2, 1}}, {2, 1});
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
                          RenderBoard(set, 1, DrawAtlas(set, 1), DrawMark(set, 1), partly, true));
        painter.drawText(QRect(left, top + board, board, label), Qt::AlignCenter, set.name);
    }
    return picture;
}

} // namespace tubix
