/*
 * Checks the board renderer against pictures whose pixels say where they came from: an atlas of
 * sixteen flat-coloured tiles, one colour per mask, and a mark whose every pixel encodes its own
 * position. Each test runs on a real TestWindowHost registered as the graphics host, starting from
 * the Pipes sizes and a drawn board left by SetUp; UseTileSet swaps in test pictures of another
 * built-in set's sizes. Tests change TileMap, call the drawing operations, then compare Shown() (a
 * fresh PaintBoard of the whole display) or their own painted pictures with colours computed from
 * cell rectangles and mark offsets. TearDown unregisters the host before the fixture destroys it.
 */
#include "graphics/boardoverlays.h"
#include "graphics/boardview.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "tests/graphics/testwindowhost.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tubix {
namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);

// All sixteen colours differ: red steps by 16 up to 240 for mask 15 while blue falls from 255 to
// 240, so a cell's colour names the mask painted there.
QRgb TileColor(int mask) {
    return qRgb(16 * mask, 200, 255 - mask);
}

// Every pixel of the test mark tells where in the mark it lies.
QRgb MarkPixel(int x, int y) {
    // Red and green are six times x and y, so colours stay distinct while both are below 43 (6 *
    // 42 = 252); mark pixel (21, 16) reads qRgb(126, 96, 77).
    return qRgb(6 * x, 6 * y, 77);
}

// Mask m fills column m % 4 and row m / 4 of a 4 x 4 grid, so mask 6 fills the tile at (2 *
// tileWidth, tileHeight).
QImage Atlas(int tileWidth, int tileHeight) {
    QImage atlas(4 * tileWidth, 4 * tileHeight, QImage::Format_RGB32);
    QPainter painter(&atlas);
    for (int mask = 0; mask < 16; ++mask)
        painter.fillRect(mask % 4 * tileWidth, mask / 4 * tileHeight, tileWidth, tileHeight,
                         QColor(TileColor(mask)));
    return atlas;
}

// Reading a shown pixel back through MarkPixel tells which pixel of the mark landed there.
QImage CoordinateMark(int width, int height) {
    QImage mark(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mark.setPixel(x, y, MarkPixel(x, y));
    return mark;
}

// Both right() and bottom() are included; an empty area has no pixels to check and passes.
bool AreaIs(const QImage& picture, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != color) return false;
    return true;
}

// A picture of `size` filled with `color`, to paint on.
QImage Filled(QSize size, QRgb color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

class RendererTest : public ::testing::Test {
  protected:
    // DrawMap comes last, once the host and the Pipes-sized pictures are in place, so every test
    // starts from a drawn board holding the masks ResetBoard leaves, which later tests read as
    // mask 0.
    void SetUp() override {
        ResetBoard();
        host_ = std::make_unique<TestWindowHost>();
        SetGraphicsHost(host_.get());
        UseTileSet(BuiltInTileSets[PipesTileSet]);
        DrawMap();
    }

    // The host is unregistered before host_ is destroyed with the fixture, so no global reference
    // to it outlives the test; CurrentTileSet is cleared for the next one.
    void TearDown() override {
        SetGraphicsHost(nullptr);
        CurrentTileSet = {};
        ResetBoard();
    }

    // The sizes of `info` with test pictures: plain coloured tiles and a coordinate mark.
    void UseTileSet(const TileSetInfo& info) {
        CurrentTileSet = info;
        host().images.TileAtlas = Atlas(info.TileWidth, info.TileHeight);
        host().images.MarkImage = CoordinateMark(info.MarkWidth, info.MarkHeight);
        // The display spans the whole board; for Pipes this is the 160 x 160 that
        // DrawMapShowsEveryTile expects.
        host().SetDisplaySize(MapWidth * info.TileWidth, MapHeight * info.TileHeight);
    }

    // In logical pixels from the current tile size: Cell(2, 1) with 32-pixel tiles is (64, 32, 32,
    // 32).
    QRect Cell(int column, int row) const {
        return {column * CurrentTileSet.TileWidth, row * CurrentTileSet.TileHeight,
                CurrentTileSet.TileWidth, CurrentTileSet.TileHeight};
    }

    // Some pieces that leave open ends and some that answer each other.
    static void LayScrambledBoard() {
        // Cell (0, 0) gets 0, (1, 0) gets 7 and (1, 1) gets (7 + 3) % 16 = 10.
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row)
                TileMap[column][row] = (column * 7 + row * 3) % 16;
    }

    // What the display shows.
    QImage Shown() { return host_->Picture(); }

    TestWindowHost& host() { return *host_; }

    std::unique_ptr<TestWindowHost> host_;
};

TEST_F(RendererTest, MarksAreCentredOnTheCellSides) {
    // Each case names a built-in set by index, a cell, one side of it and the expected top-left of
    // its mark, which may lie above or left of the picture.
    struct Case {
        const char* set;
        int index;
        int column;
        int row;
        ConnectionMask end;
        QPoint at;
    };
    // A mark starts half its size up and left of its side's midpoint: for Pipes the east side of
    // (2, 1) has its midpoint at (96, 48) and the mark starts at (79, 32).
    const Case cases[] = {
        {"Pipes", 1, 0, 0, North, {-1, -16}},  {"Pipes", 1, 2, 1, East, {79, 32}},
        {"Pipes", 1, 3, 2, West, {79, 64}},    {"Pipes", 1, 3, 2, South, {95, 80}},
        {"Marbles", 0, 1, 1, South, {43, 59}}, {"Typewriter", 5, 0, 0, North, {-3, -17}},
        {"Mini", 9, 0, 2, West, {-8, 32}},
    };
    for (const Case& c : cases) {
        UseTileSet(BuiltInTileSets[c.index]);
        QImage picture = Filled(host().display->size(), Black);
        {
            QPainter painter(&picture);
            DrawCellMarks(painter, host().images, c.column, c.row, c.end);
        }
        const int width = CurrentTileSet.MarkWidth;
        const int height = CurrentTileSet.MarkHeight;
        // The first pixel on the picture: a mark starting at (-1, -16) is first seen at (0, 0),
        // which holds its pixel (1, 16).
        const QPoint first(std::max(c.at.x(), 0), std::max(c.at.y(), 0));
        const QPoint last = c.at + QPoint(width - 1, height - 1);
        SCOPED_TRACE(testing::Message() << c.set << " end " << c.end);
        EXPECT_EQ(picture.pixel(first), MarkPixel(first.x() - c.at.x(), first.y() - c.at.y()));
        EXPECT_EQ(picture.pixel(last), MarkPixel(width - 1, height - 1));
        // The column left of the mark is checked only when it lies on the picture.
        if (c.at.x() > 0) {
            EXPECT_EQ(picture.pixel(c.at.x() - 1, first.y()), Black);
        }
        // Black just right of the last pixel shows the mark is no wider than the set says.
        EXPECT_EQ(picture.pixel(last.x() + 1, last.y()), Black);
    }
}

TEST_F(RendererTest, TileSourceRectangles) {
    struct Case {
        int atlasWidth;
        int tileWidth;
        int tileHeight;
        int mask;
        PixelRect expected;
    };
    // Rectangles are left, top, right, bottom, right and bottom exclusive. Tiles run in a row
    // until the atlas width runs out: x is mask * tileWidth modulo the atlas width, and the row is
    // that product divided by it. On a 130-wide atlas mask 4 starts at 128, still in row 0, and
    // mask 5 at 160 wraps to x 30 of row 1. A zero width puts every tile at x 0; a zero height
    // keeps every row at y 0.
    const Case cases[] = {
        {128, 32, 32, 6, {64, 32, 96, 64}},  {64, 16, 16, 15, {48, 48, 64, 64}},
        {128, 32, 32, 0, {0, 0, 32, 32}},    {200, 50, 30, 7, {150, 30, 200, 60}},
        {130, 32, 32, 4, {128, 0, 160, 32}}, {130, 32, 32, 5, {30, 32, 62, 64}},
        {3, 0, 32, 9, {0, 0, 0, 32}},        {128, 32, 0, 9, {32, 0, 64, 0}},
    };
    for (const Case& c : cases) {
        // A height of 8 does not clip the expected rectangles, which reach down to 64.
        const QImage atlas(c.atlasWidth, 8, QImage::Format_RGB32);
        EXPECT_EQ(TileSourceRect(atlas, c.tileWidth, c.tileHeight, c.mask), c.expected)
            << "atlas " << c.atlasWidth << ", mask " << c.mask;
    }
    // A null atlas has width 0 and puts the tile at the origin, like the zero-width case.
    EXPECT_EQ(TileSourceRect(QImage(), 32, 32, 5), (PixelRect{0, 0, 32, 32}));
}

TEST_F(RendererTest, DrawMapShowsEveryTile) {
    LayScrambledBoard();
    // Cleared so that only this DrawMap's changes are counted, not SetUp's.
    host().changes.clear();
    DrawMap();
    const QImage shown = Shown();
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            EXPECT_TRUE(AreaIs(shown, Cell(column, row), TileColor(TileMap[column][row])))
                << column << ", " << row;
    // The whole board is reported as one change, not one per cell.
    ASSERT_EQ(host().changes.size(), 1u);
    EXPECT_EQ(host().changes.back(), QRect(0, 0, 160, 160));
}

// What the board shows changes only by the drawing operations: a piece turned on the board is
// shown once it is drawn.
TEST_F(RendererTest, DrawTileShowsOneCellAndWrapsOntoTheBoard) {
    host().changes.clear();
    // The map says 9 but mask 7 appears: DrawTile shows the mask it is given.
    TileMap[0][0] = 9;
    // Column MapWidth wraps to column 0.
    DrawTile(MapWidth, 0, 7);
    const QImage shown = Shown();
    EXPECT_TRUE(AreaIs(shown, Cell(0, 0), TileColor(7)));
    EXPECT_EQ(host().changes, std::vector<QRect>{Cell(0, 0)});
    // Row MapHeight + 2 wraps to row 2, and mask 16 + 3 shows as mask 3.
    DrawTile(1, MapHeight + 2, 16 + 3);
    EXPECT_TRUE(AreaIs(Shown(), Cell(1, 2), TileColor(3)));
    EXPECT_EQ(host().changes.back(), Cell(1, 2));
    // Cell (1, 0) keeps mask 0 from SetUp's DrawMap: DrawTile touched no other cell.
    EXPECT_TRUE(AreaIs(Shown(), Cell(1, 0), TileColor(0)));
    // The piece a cell shows already: nothing to paint again.
    DrawTile(1, 2, 3);
    EXPECT_EQ(host().changes.size(), 2u);
}

TEST_F(RendererTest, TilesPastTheEdgeOfANarrowAtlasAreBlackThere) {
    // Each pixel is qRgb(x, y, 9), so a shown pixel names the atlas pixel it came from.
    QImage atlas(130, 128, QImage::Format_RGB32);
    for (int y = 0; y < atlas.height(); ++y)
        for (int x = 0; x < atlas.width(); ++x)
            atlas.setPixel(x, y, qRgb(x, y, 9));
    // No redraw is needed: Shown() repaints from the current images, so every cell already uses
    // this atlas.
    host().images.TileAtlas = atlas;

    DrawTile(0, 0, 4); // from x 128: two columns of the atlas, then nothing
    DrawTile(1, 0, 5); // wraps to x 30 of the second row
    const QImage shown = Shown();
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(shown.pixel(0, y), qRgb(128, y, 9));
        EXPECT_EQ(shown.pixel(1, y), qRgb(129, y, 9));
    }
    // Columns 2 to 31 of cell (0, 0) would come from atlas x 130 to 159, past its edge.
    EXPECT_TRUE(AreaIs(shown, QRect(2, 0, 30, 32), Black));
    EXPECT_EQ(shown.pixel(32, 0), qRgb(30, 32, 9));
    EXPECT_EQ(shown.pixel(63, 31), qRgb(61, 63, 9));
    // Cell (2, 0) still holds mask 0, so it shows atlas pixel (0, 0).
    EXPECT_EQ(shown.pixel(64, 0), qRgb(0, 0, 9));
}

// Tiles without area cover nothing: what is painted is black.
TEST_F(RendererTest, TilesWithoutAreaLeaveTheBoardBlack) {
    // One set without tile width and one without tile height; a red atlas pixel would show if
    // either painted a tile.
    for (const TileSetInfo& info : {TileSetInfo{CustomTileSet, 0, 32, CustomTileSet, 10, 10},
                                    TileSetInfo{CustomTileSet, 32, 0, CustomTileSet, 10, 10}}) {
        CurrentTileSet = info;
        host().images.TileAtlas = QImage(3, 128, QImage::Format_RGB32);
        host().images.TileAtlas.fill(Qt::red);
        LayScrambledBoard();
        DrawMap();
        DrawMarks();
        // White before painting, so black afterwards means PaintBoard filled the area itself.
        QImage picture = Filled({64, 64}, qRgb(255, 255, 255));
        {
            QPainter painter(&picture);
            PaintBoard(painter, picture.rect(), host().view, host().images);
        }
        EXPECT_TRUE(AreaIs(picture, picture.rect(), Black));
    }
}

TEST_F(RendererTest, NothingIsDrawnWithoutPictures) {
    LayScrambledBoard();
    host().images.TileAtlas = QImage();
    host().images.MarkImage = QImage();
    DrawMap();
    DrawTile(1, 1, 5);
    DrawMarks();
    const QImage shown = Shown();
    EXPECT_TRUE(AreaIs(shown, shown.rect(), Black));
    // The marks count as shown though there was nothing to draw them with.
    EXPECT_TRUE(host().marksShown);
}

TEST_F(RendererTest, MarksLeaveOutExactlyTheKeyColour) {
    struct Case {
        QRgb key;
        QRgb pixels[4];
        QRgb shown[4];
    };
    // One step off the magenta key is drawn like any other colour.
    const QRgb almostMagenta = qRgb(255, 0, 254);
    const QRgb lime = qRgb(0, 255, 0);
    const QRgb magenta = qRgb(255, 0, 255);
    const Case cases[] = {
        {lime,
         {lime, almostMagenta, magenta, qRgb(0, 254, 0)},
         {Grey, almostMagenta, magenta, qRgb(0, 254, 0)}},
        {magenta, {magenta, almostMagenta, lime, magenta}, {Grey, almostMagenta, lime, Grey}},
    };
    for (const Case& c : cases) {
        QImage mark(4, 1, QImage::Format_RGB32);
        for (int x = 0; x < 4; ++x)
            mark.setPixel(x, 0, c.pixels[x]);
        host().images.MarkImage = mark;
        host().images.MarkKeyColor = c.key;
        QImage picture = Filled({10, 10}, Grey);
        {
            QPainter painter(&picture);
            DrawMark(painter, host().images, 2, 3);
        }
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(picture.pixel(2 + x, 3), c.shown[x]) << "pixel " << x;
        // The pixel after the four-wide mark stays grey.
        EXPECT_EQ(picture.pixel(6, 3), Grey);
    }
}

// Marks on open ends at the board's edges reach beyond it, where nothing of them is painted.
TEST_F(RendererTest, MarksAreCutAtTheBoardsEdges) {
    TileMap[0][0] = North | West;
    TileMap[4][4] = South | East;
    DrawMap();
    DrawMarks();
    // PaintBoard gets the whole picture, margin included, in board coordinates, so anything it
    // drew past the board would land in the grey margin.
    constexpr int Margin = 40;
    QImage picture = Filled(QSize(160, 160) + QSize(2 * Margin, 2 * Margin), Grey);
    {
        QPainter painter(&picture);
        painter.translate(Margin, Margin);
        PaintBoard(painter, QRect(-Margin, -Margin, picture.width(), picture.height()), host().view,
                   host().images);
    }
    const QRect board(Margin, Margin, 160, 160);
    // The north mark of (0, 0) from (-1, -16), the west mark over it from (-17, 0); the east
    // mark of (4, 4) from (143, 128), the south mark over it from (127, 144).
    EXPECT_EQ(picture.pixel(board.topLeft() + QPoint(20, 0)), MarkPixel(21, 16));
    EXPECT_EQ(picture.pixel(board.topLeft()), MarkPixel(17, 0));
    EXPECT_EQ(picture.pixel(board.bottomRight()), MarkPixel(32, 15));
    // The margin must be black everywhere, including where the marks reached.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!board.contains(x, y)) {
                ASSERT_EQ(picture.pixel(x, y), Black) << x << "," << y;
            }
}

TEST_F(RendererTest, DrawMarksMarksEveryOpenEndOnly) {
    TileMap[0][0] = East; // answered by its neighbour
    TileMap[1][0] = West;
    TileMap[2][2] = North | East;
    DrawMap();
    // Expected: the plain board plus the two marks of (2, 2) alone; neither (0, 0) nor (1, 0) gets
    // one.
    QImage expected = Shown();
    {
        QPainter painter(&expected);
        DrawCellMarks(painter, host().images, 2, 2, North | East);
    }
    DrawMarks();
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(host().marksShown);
}

TEST_F(RendererTest, MarksOnASolvedBoardDrawNothingButAreShown) {
    TileMap[0][0] = East;
    TileMap[1][0] = West;
    DrawMap();
    const QImage before = Shown();
    DrawMarks();
    // Nothing is painted, yet both the host and the view record the marks as shown.
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(host().marksShown);
    EXPECT_TRUE(host().view.MarksShown());
}

TEST_F(RendererTest, MarkEndsTwiceLeavesTheBoardAsItWas) {
    LayScrambledBoard();
    DrawMap();
    const QImage before = Shown();
    // The first click draws the marks and the second removes them, restoring the picture exactly.
    mgMarkEndsClick();
    EXPECT_NE(Shown(), before);
    EXPECT_TRUE(host().marksShown);
    mgMarkEndsClick();
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(host().marksShown);
    EXPECT_FALSE(host().view.MarksShown());
}

TEST_F(RendererTest, DisplayPaintDrawsTheMarksOnlyWhileTheyAreShown) {
    LayScrambledBoard();
    DrawMap();
    const QImage plain = Shown();
    DrawMarks();
    const QImage marked = Shown();

    // DisplayPaint follows the host's flag, not what was drawn before, and leaves the flag as it
    // found it.
    host().marksShown = false;
    DisplayPaint();
    EXPECT_EQ(Shown(), plain);
    EXPECT_FALSE(host().marksShown);

    host().marksShown = true;
    DisplayPaint();
    EXPECT_EQ(Shown(), marked);
}

// Inside a cell the tile comes first, then the lock, then the marks, whole over the lock where
// they cross its edge, then the keyboard's frame over everything.
TEST_F(RendererTest, TheLockLiesUnderTheMarksAndTheFrameOverAll) {
    UseTileSet(BuiltInTileSets[5]); // Typewriter: marks larger than the tiles
    TileMap[1][1] = East;
    DrawMap();
    DrawMarks();
    const QImage marked = Shown();
    host().view.SetLocked({2, 1}, true);
    const QImage locked = Shown();
    // The one mark, on the east end of (1, 1), from (45, 31), crosses into the locked cell
    // (2, 1) unchanged.
    const QRect mark(QPoint(45, 31), QSize(39, 34));
    // The whole mark rectangle matches the unlocked picture, so the lock lies under the mark even
    // inside cell (2, 1).
    EXPECT_EQ(locked.copy(mark), marked.copy(mark));
    EXPECT_EQ(locked.pixel(mark.topLeft() + QPoint(30, 30)), MarkPixel(30, 30));
    // Somewhere in the locked cell the picture does change.
    EXPECT_NE(locked.copy(Cell(2, 1)), marked.copy(Cell(2, 1)));

    host().view.SetFrameCell({2, 1});
    host().view.SetFrameShown(true);
    const QImage framed = Shown();
    // The frame alone on grey: every pixel that is not grey belongs to the frame.
    QImage frameAlone = Filled(framed.size(), Grey);
    {
        QPainter painter(&frameAlone);
        PaintFrame(painter, Cell(2, 1));
    }
    // Frame pixels replace the locked picture and every other pixel is left as it was, so the
    // frame lies over everything.
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x)
            ASSERT_EQ(framed.pixel(x, y),
                      frameAlone.pixel(x, y) != Grey ? frameAlone.pixel(x, y) : locked.pixel(x, y))
                << x << "," << y;
}

// Any part of the board painted alone is what the whole board shows there: with tiles, locks,
// marks reaching across cells and the frame, at scale 1 and 2, for parts inside cells, across
// them and along the board's edges.
TEST_F(RendererTest, APartPaintedAloneIsTheWholeBoardThere) {
    for (const int index : {PipesTileSet, 5, 9}) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "set " << index << " at scale " << scale);
            host().scale = scale;
            UseTileSet(BuiltInTileSets[index]);
            LayScrambledBoard();
            DrawMap();
            DrawMarks();
            host().view.SetLockedCells({{1, 1}, {2, 1}, {4, 4}});
            host().view.SetFrameCell({2, 1});
            host().view.SetFrameShown(true);
            const QImage whole = Shown();
            const int tile = CurrentTileSet.TileWidth;
            // Whole cells, a rectangle across four cells, a single pixel, a strip along the right
            // edge and a rectangle across cells off the grid.
            for (const QRect& part : {Cell(1, 1), Cell(0, 0), QRect(tile - 3, tile + 5, 7, 9),
                                      QRect(0, 0, 1, 1), QRect(5 * tile - 6, 2, 6, 5 * tile - 2),
                                      QRect(tile / 2, 3 * tile / 2, 2 * tile, tile)}) {
                SCOPED_TRACE(testing::Message() << part.x() << "," << part.y() << " "
                                                << part.width() << "x" << part.height());
                // Magenta shows wherever PaintBoard leaves a pixel of the part unpainted.
                QImage picture = Filled(whole.size(), qRgb(255, 0, 255));
                picture.setDevicePixelRatio(scale);
                {
                    QPainter painter(&picture);
                    // Clipped to the part, so only the part's device rectangle is compared below.
                    painter.setClipRect(part);
                    PaintBoard(painter, part, host().view, host().images);
                }
                // At scale 2 a part at (29, 37) with 32-pixel tiles starts at device pixel (58,
                // 74) and is twice its size.
                const QRect device(part.topLeft() * scale, part.size() * scale);
                EXPECT_EQ(picture.copy(device), whole.copy(device));
            }
        }
    }
}

} // namespace
} // namespace tubix
