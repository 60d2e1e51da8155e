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

QRgb TileColor(int mask) {
    return qRgb(16 * mask, 200, 255 - mask);
}

// Every pixel of the test mark tells where in the mark it lies.
QRgb MarkPixel(int x, int y) {
    return qRgb(6 * x, 6 * y, 77);
}

QImage Atlas(int tileWidth, int tileHeight) {
    QImage atlas(4 * tileWidth, 4 * tileHeight, QImage::Format_RGB32);
    QPainter painter(&atlas);
    for (int mask = 0; mask < 16; ++mask)
        painter.fillRect(mask % 4 * tileWidth, mask / 4 * tileHeight, tileWidth, tileHeight,
                         QColor(TileColor(mask)));
    return atlas;
}

QImage CoordinateMark(int width, int height) {
    QImage mark(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mark.setPixel(x, y, MarkPixel(x, y));
    return mark;
}

bool AreaIs(const QImage& canvas, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.pixel(x, y) != color) return false;
    return true;
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetBoard();
        host_ = std::make_unique<TestWindowHost>();
        SetGraphicsHost(host_.get());
        UseTileSet(BuiltInTileSets[PipesTileSet]);
    }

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
        host().SetDisplaySize(MapWidth * info.TileWidth, MapHeight * info.TileHeight);
    }

    QRect Cell(int column, int row) const {
        return {column * CurrentTileSet.TileWidth, row * CurrentTileSet.TileHeight,
                CurrentTileSet.TileWidth, CurrentTileSet.TileHeight};
    }

    // Some pieces that leave open ends and some that answer each other.
    static void LayScrambledBoard() {
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row)
                TileMap[column][row] = (column * 7 + row * 3) % 16;
    }

    TestWindowHost& host() { return *host_; }
    QImage& canvas() { return host_->canvas; }

    std::unique_ptr<TestWindowHost> host_;
};

TEST_F(RendererTest, MarksAreCentredOnTheCellSides) {
    struct Case {
        const char* set;
        int index;
        int column;
        int row;
        ConnectionMask end;
        QPoint at;
    };
    const Case cases[] = {
        {"Pipes", 1, 0, 0, North, {-1, -16}},  {"Pipes", 1, 2, 1, East, {79, 32}},
        {"Pipes", 1, 3, 2, West, {79, 64}},    {"Pipes", 1, 3, 2, South, {95, 80}},
        {"Marbles", 0, 1, 1, South, {43, 59}}, {"Typewriter", 5, 0, 0, North, {-3, -17}},
        {"Mini", 9, 0, 2, West, {-8, 32}},
    };
    for (const Case& c : cases) {
        UseTileSet(BuiltInTileSets[c.index]);
        DrawCellMarks(c.column, c.row, c.end);
        const int width = CurrentTileSet.MarkWidth;
        const int height = CurrentTileSet.MarkHeight;
        const QPoint first(std::max(c.at.x(), 0), std::max(c.at.y(), 0));
        const QPoint last = c.at + QPoint(width - 1, height - 1);
        SCOPED_TRACE(testing::Message() << c.set << " end " << c.end);
        EXPECT_EQ(canvas().pixel(first), MarkPixel(first.x() - c.at.x(), first.y() - c.at.y()));
        EXPECT_EQ(canvas().pixel(last), MarkPixel(width - 1, height - 1));
        if (c.at.x() > 0) {
            EXPECT_EQ(canvas().pixel(c.at.x() - 1, first.y()), Black);
        }
        EXPECT_EQ(canvas().pixel(last.x() + 1, last.y()), Black);
        EXPECT_EQ(host().changes.back(), QRect(c.at, QSize(width, height)) & canvas().rect());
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
    const Case cases[] = {
        {128, 32, 32, 6, {64, 32, 96, 64}},  {64, 16, 16, 15, {48, 48, 64, 64}},
        {128, 32, 32, 0, {0, 0, 32, 32}},    {200, 50, 30, 7, {150, 30, 200, 60}},
        {130, 32, 32, 4, {128, 0, 160, 32}}, {130, 32, 32, 5, {30, 32, 62, 64}},
        {3, 0, 32, 9, {0, 0, 0, 32}},        {128, 32, 0, 9, {32, 0, 64, 0}},
    };
    for (const Case& c : cases) {
        const QImage atlas(c.atlasWidth, 8, QImage::Format_RGB32);
        EXPECT_EQ(TileSourceRect(atlas, c.tileWidth, c.tileHeight, c.mask), c.expected)
            << "atlas " << c.atlasWidth << ", mask " << c.mask;
    }
    EXPECT_EQ(TileSourceRect(QImage(), 32, 32, 5), (PixelRect{0, 0, 32, 32}));
}

TEST_F(RendererTest, DrawMapCopiesEveryTile) {
    LayScrambledBoard();
    canvas().fill(Qt::white);
    DrawMap();
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            EXPECT_TRUE(AreaIs(canvas(), Cell(column, row), TileColor(TileMap[column][row])))
                << column << ", " << row;
    EXPECT_EQ(host().changes.back(), QRect(0, 0, 160, 160));
}

TEST_F(RendererTest, DrawTileWrapsOntoTheBoard) {
    DrawTile(MapWidth, 0, 7);
    EXPECT_TRUE(AreaIs(canvas(), Cell(0, 0), TileColor(7)));
    EXPECT_EQ(host().changes.back(), Cell(0, 0));
    DrawTile(1, MapHeight + 2, 16 + 3);
    EXPECT_TRUE(AreaIs(canvas(), Cell(1, 2), TileColor(3)));
    EXPECT_EQ(host().changes.back(), Cell(1, 2));
    EXPECT_TRUE(AreaIs(canvas(), Cell(1, 0), Black));
    EXPECT_TRUE(AreaIs(canvas(), Cell(4, 4), Black));
}

TEST_F(RendererTest, TilesPastTheEdgeOfANarrowAtlasAreBlackThere) {
    QImage atlas(130, 128, QImage::Format_RGB32);
    for (int y = 0; y < atlas.height(); ++y)
        for (int x = 0; x < atlas.width(); ++x)
            atlas.setPixel(x, y, qRgb(x, y, 9));
    host().images.TileAtlas = atlas;
    canvas().fill(Qt::white);

    DrawTile(0, 0, 4); // from x 128: two columns of the atlas, then nothing
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(canvas().pixel(0, y), qRgb(128, y, 9));
        EXPECT_EQ(canvas().pixel(1, y), qRgb(129, y, 9));
    }
    EXPECT_TRUE(AreaIs(canvas(), QRect(2, 0, 30, 32), Black));

    DrawTile(1, 0, 5); // wraps to x 30 of the second row
    EXPECT_EQ(canvas().pixel(32, 0), qRgb(30, 32, 9));
    EXPECT_EQ(canvas().pixel(63, 31), qRgb(61, 63, 9));
    EXPECT_TRUE(AreaIs(canvas(), Cell(2, 0), qRgb(255, 255, 255)));
}

TEST_F(RendererTest, TilesWithoutAreaDrawNothing) {
    CurrentTileSet = {CustomTileSet, 0, 32, CustomTileSet, 10, 10};
    host().images.TileAtlas = QImage(3, 128, QImage::Format_RGB32);
    host().images.TileAtlas.fill(Qt::red);
    canvas().fill(Qt::white);
    LayScrambledBoard();
    DrawMap();
    DrawTile(0, 0, 1);
    EXPECT_TRUE(AreaIs(canvas(), canvas().rect(), qRgb(255, 255, 255)));
}

TEST_F(RendererTest, NothingIsDrawnWithoutPictures) {
    LayScrambledBoard();
    host().images.TileAtlas = QImage();
    host().images.MarkImage = QImage();
    canvas().fill(Qt::white);
    DrawMap();
    DrawTile(1, 1, 5);
    DrawMarks();
    EXPECT_TRUE(AreaIs(canvas(), canvas().rect(), qRgb(255, 255, 255)));
    EXPECT_TRUE(host().changes.empty());
    EXPECT_TRUE(host().marksShown);
}

TEST_F(RendererTest, MarksLeaveOutExactlyTheKeyColour) {
    struct Case {
        QRgb key;
        QRgb pixels[4];
        QRgb shown[4];
    };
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
        canvas().fill(Grey);
        DrawMark(2, 3);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas().pixel(2 + x, 3), c.shown[x]) << "pixel " << x;
        EXPECT_EQ(host().changes.back(), QRect(2, 3, 4, 1));
    }
}

TEST_F(RendererTest, MarksAreClippedAtTheCanvasEdges) {
    const QRect area = canvas().rect();
    DrawMark(-2, -3);
    EXPECT_EQ(canvas().pixel(0, 0), MarkPixel(2, 3));
    EXPECT_EQ(host().changes.back(), QRect(0, 0, 32, 30));
    DrawMark(area.right() - 1, area.bottom());
    EXPECT_EQ(canvas().pixel(area.bottomRight()), MarkPixel(1, 0));
    EXPECT_EQ(host().changes.back(), QRect(area.right() - 1, area.bottom(), 2, 1));
    const auto reported = host().changes.size();
    const QImage before = canvas().copy();
    DrawMark(-100, 500);
    EXPECT_EQ(canvas(), before);
    EXPECT_EQ(host().changes.size(), reported);
}

TEST_F(RendererTest, DrawMarksMarksEveryOpenEndOnly) {
    TileMap[0][0] = East; // answered by its neighbour
    TileMap[1][0] = West;
    TileMap[2][2] = North | East;
    DrawMap();
    QImage expected = canvas().copy();
    DrawCellMarks(2, 2, North | East);
    std::swap(expected, canvas());
    DrawMarks();
    EXPECT_EQ(canvas(), expected);
    EXPECT_TRUE(host().marksShown);
}

TEST_F(RendererTest, MarksOnASolvedBoardDrawNothingButAreShown) {
    TileMap[0][0] = East;
    TileMap[1][0] = West;
    DrawMap();
    const QImage before = canvas().copy();
    DrawMarks();
    EXPECT_EQ(canvas(), before);
    EXPECT_TRUE(host().marksShown);
}

TEST_F(RendererTest, MarkEndsTwiceLeavesTheBoardAsItWas) {
    LayScrambledBoard();
    DrawMap();
    const QImage before = canvas().copy();
    mgMarkEndsClick();
    EXPECT_NE(canvas(), before);
    EXPECT_TRUE(host().marksShown);
    mgMarkEndsClick();
    EXPECT_EQ(canvas(), before);
    EXPECT_FALSE(host().marksShown);
}

TEST_F(RendererTest, DisplayPaintDrawsTheMarksOnlyWhileTheyAreShown) {
    LayScrambledBoard();
    DrawMap();
    const QImage plain = canvas().copy();
    DrawMarks();
    const QImage marked = canvas().copy();

    canvas().fill(Qt::white);
    host().marksShown = false;
    DisplayPaint();
    EXPECT_EQ(canvas(), plain);
    EXPECT_FALSE(host().marksShown);

    canvas().fill(Qt::white);
    host().marksShown = true;
    DisplayPaint();
    EXPECT_EQ(canvas(), marked);
}

} // namespace
} // namespace tubix
