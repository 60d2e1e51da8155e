/*
 * Tests how the screen's device pixel ratio becomes a whole-number picture scale, and how pictures
 * are made at that scale. The free tests cover rounding the ratio up, the choice of the drawn
 * built-in scale to enlarge, enlarging by repeating pixels, the logical screen size and device
 * pixel alignment. ScaledPicturesTest installs a TestWindowHost as the graphics host, with its
 * config in a temporary directory. Each test sets the host's scale, selects or loads a tile set,
 * lays a board and paints it, then compares the host's picture with enlargements of committed or
 * scale-1 pictures.
 */
#include "core/board.h"
#include "graphics/devicescale.h"
#include "graphics/imagefiles.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "resources/builtinresources.h"
#include "tests/graphics/bmpfiles.h"
#include "tests/graphics/testwindowhost.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tubix {
namespace {

TEST(DeviceScaleTest, ThePictureScaleIsTheScreenRatioRoundedUp) {
    // The ratio is rounded up to a whole number, and anything at or below 1, including 0, gives 1.
    // 2.0000000001 still gives 2, so a ratio a hair above a whole number is not rounded up.
    const std::pair<qreal, int> cases[] = {{1.0, 1}, {1.25, 2}, {1.5, 2},         {1.75, 2},
                                           {2.0, 2}, {2.5, 3},  {3.0, 3},         {4.0, 4},
                                           {0.5, 1}, {0.0, 1},  {2.0000000001, 2}};
    for (const auto& [ratio, scale] : cases)
        EXPECT_EQ(PictureScaleFor(ratio), scale) << "ratio " << ratio;
}

TEST(DeviceScaleTest, TheBuiltInArtworkIsTakenAtTheLargestDrawnScaleThatDividesThePictureScale) {
    // The cases expect 4 to fall back to 2 and 9 to fall back to 3. 5 gives 1, because neither 2
    // nor 3 divides it.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}, {6, 3}, {9, 3}};
    for (const auto& [scale, drawn] : cases)
        EXPECT_EQ(BuiltInDrawnScale(scale), drawn) << "scale " << scale;
}

TEST(DeviceScaleTest, AnEnlargedPictureRepeatsEveryPixelAndKeepsItsLogicalSize) {
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 50, (x * y) % 7 * 30));
    // A factor of 1 hands back the same image, with the same cacheKey, rather than a copy.
    EXPECT_EQ(EnlargedPicture(picture, 1).cacheKey(), picture.cacheKey());
    for (const int factor : {2, 3}) {
        const QImage enlarged = EnlargedPicture(picture, factor);
        ASSERT_EQ(enlarged.size(), picture.size() * factor);
        // The device pixel ratio is set to the factor, so LogicalSize still reports the 7 x 5 of
        // the source.
        EXPECT_EQ(enlarged.devicePixelRatio(), factor);
        EXPECT_EQ(LogicalSize(enlarged), picture.size());
        // Enlarged pixel (x, y) comes from source pixel (x / factor, y / factor): at factor 3, x
        // from 0 to 2 all copy source column 0.
        for (int y = 0; y < enlarged.height(); ++y)
            for (int x = 0; x < enlarged.width(); ++x)
                ASSERT_EQ(enlarged.pixel(x, y), picture.pixel(x / factor, y / factor))
                    << "factor " << factor << " at " << x << ", " << y;
    }
}

// Beyond MaxEnlargedPixels no picture is made, and nothing is asked of memory for it.
TEST(DeviceScaleTest, NoPictureIsEnlargedBeyondTheLimit) {
    // 1024 x 1024 at 9 would be 84,934,656 pixels and is refused. 1024 x 8 at 8 is 524,288 pixels
    // and is made. 1 x 1 at 2^20 would be 2^40 pixels.
    EXPECT_TRUE(EnlargedPicture(QImage(1024, 1024, QImage::Format_RGB32), 9).isNull());
    EXPECT_EQ(EnlargedPicture(QImage(1024, 8, QImage::Format_RGB32), 8).size(), QSize(8192, 64));
    EXPECT_TRUE(EnlargedPicture(QImage(1, 1, QImage::Format_RGB32), 1 << 20).isNull());
}

TEST(DeviceScaleTest, BuiltInImagesComeAtTheirScale) {
    // The committed 2x picture is read straight from its path and converted to RGB32, to match the
    // loader's output.
    const QImage drawn2x = QImage(BuiltInBitmapPath(1, 2)).convertToFormat(QImage::Format_RGB32);
    const QImage twice = LoadBuiltInImage(1, 2);
    EXPECT_EQ(twice.devicePixelRatio(), 2);
    EXPECT_EQ(twice, drawn2x);
    const QImage four = LoadBuiltInImage(1, 4);
    EXPECT_EQ(four.devicePixelRatio(), 4);
    // Scale 4 has no committed picture of its own, so it is expected to be the 2x picture enlarged
    // by 2.
    EXPECT_EQ(four, EnlargedPicture(drawn2x, 2));
    // At scale 3 the logical size of set 1's picture is still 128 x 128.
    EXPECT_EQ(LogicalSize(LoadBuiltInImage(1, 3)), QSize(128, 128));
}

// The graphics on a real window whose pictures have a scale of the test's choosing.
class ScaledPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // XDG_CONFIG_HOME points at a temporary directory, so any settings read or written during
        // the test land there.
        ASSERT_TRUE(config_.isValid() && files_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ResetBoard();
        host_ = std::make_unique<TestWindowHost>();
        // From here until TearDown, the graphics calls paint into host_.
        SetGraphicsHost(host_.get());
    }

    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the graphics host is unset
        // while host_ still exists.
        SetGraphicsHost(nullptr);
        CurrentTileSet = {};
        ResetBoard();
    }

    static void LayScrambledBoard() {
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row)
                TileMap[column][row] = (column * 7 + row * 3 + 1) % 16;
    }

    // The board with its marks as painted with built-in set `index` at `scale`.
    QImage DrawnBuiltIn(int index, int scale) {
        // The scale is set before the set is selected, so the set's pictures are made at it.
        host_->scale = scale;
        SelectTileSet(index);
        LayScrambledBoard();
        host_->marksShown = true;
        DisplayPaint();
        return host_->Picture();
    }

    // A custom set whose tiles are a pattern in every pixel and whose mark has a magenta key.
    QString WriteCustomSet() {
        // Every pixel's colour follows from its position, so an enlargement can be checked pixel
        // by pixel.
        QImage atlas(52, 40, QImage::Format_RGB32);
        for (int y = 0; y < atlas.height(); ++y)
            for (int x = 0; x < atlas.width(); ++x)
                atlas.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 3 * 100));
        QImage mark(9, 7, QImage::Format_RGB32);
        // The mark is the key colour except for a 5 x 5 blue square at (2, 1) and one yellow pixel
        // at its centre (4, 3).
        mark.fill(qRgb(255, 0, 255));
        QPainter(&mark).fillRect(2, 1, 5, 5, QColor(20, 30, 240));
        mark.setPixel(4, 3, qRgb(250, 250, 10));
        // The lambda returns the full path. Only the set file's path is used; that file names the
        // two bitmaps by bare file name and gives the key as 255, 0, 255.
        const auto write = [this](const QString& name, const QByteArray& bytes) {
            QFile file(files_.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            return file.fileName();
        };
        write(QStringLiteral("atlas.bmp"), SavedBmp(atlas));
        write(QStringLiteral("mark.bmp"), SavedBmp(mark));
        return write(QStringLiteral("odd.set"), "[Files]\nTileset=atlas.bmp\nMark=mark.bmp\n"
                                                "[Colorkey]\nRed=255\nGreen=0\nBlue=255\n");
    }

    QImage DrawnCustom(const QString& path, int scale) {
        host_->scale = scale;
        LoadCustomTileSet(path);
        LayScrambledBoard();
        host_->marksShown = true;
        DisplayPaint();
        return host_->Picture();
    }

    QTemporaryDir config_;
    QTemporaryDir files_;
    std::unique_ptr<TestWindowHost> host_;
};

TEST_F(ScaledPicturesTest, TheBoardIsPaintedFromTheTilesDrawnAtItsScale) {
    struct Case {
        int index;
        int scale;
        int drawn; // the scale of the committed picture the tiles come from
    };
    // Set 0 at scale 4 has no 4x picture, so its tiles come from the 2x picture enlarged by
    // c.scale / c.drawn = 2.
    for (const Case c : {Case{PipesTileSet, 2, 2}, Case{9, 2, 2}, Case{8, 3, 3}, Case{0, 4, 2}}) {
        SCOPED_TRACE(testing::Message() << "set " << c.index << " at scale " << c.scale);
        host_->scale = c.scale;
        SelectTileSet(c.index);
        LayScrambledBoard();
        DrawMap();
        const QImage shown = host_->Picture();
        // The tile size is in device pixels: the logical TileWidth times the scale.
        const int tile = CurrentTileSet.TileWidth * c.scale;
        ASSERT_EQ(shown.size(), QSize(MapWidth, MapHeight) * tile);
        EXPECT_EQ(host_->images.TileAtlas.devicePixelRatio(), c.scale);
        const QImage atlas =
            EnlargedPicture(QImage(BuiltInBitmapPath(CurrentTileSet.TileBitmapId, c.drawn))
                                .convertToFormat(QImage::Format_RGB32),
                            c.scale / c.drawn);
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row) {
                // The atlas holds 4 x 4 tiles, and the mask picks column mask % 4 and row mask /
                // 4. Mask 9 at a 64-pixel tile is taken from x 64, y 128.
                const int mask = TileMap[column][row];
                ASSERT_EQ(shown.copy(column * tile, row * tile, tile, tile),
                          atlas.copy(mask % 4 * tile, mask / 4 * tile, tile, tile))
                    << "cell " << column << ", " << row;
            }
    }
}

// Marks, tiles and the reported changes land where they do at scale 1: with pictures that are
// whole-number enlargements, the board is the board of scale 1 enlarged.
TEST_F(ScaledPicturesTest, EverythingIsDrawnWhereItIsAtScaleOne) {
    // Set 9 is the Mini set with 16 x 16 tiles, which the bound on changes below relies on.
    constexpr int Mini = 9;
    for (const int scale : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        // Mini's pictures at 4 are those of 2 enlarged, and marks are whole tiles apart.
        const QImage reference = EnlargedPicture(DrawnBuiltIn(Mini, 2), scale / 2);
        host_->changes.clear();
        EXPECT_EQ(DrawnBuiltIn(Mini, scale), reference);
        // Every reported change fits inside the board measured in Mini's 16-pixel logical tiles,
        // so changes are reported in logical pixels at any scale.
        for (const QRect& change : host_->changes)
            EXPECT_TRUE(QRect(0, 0, MapWidth * 16, MapHeight * 16).contains(change)) << change.x();
    }
}

TEST_F(ScaledPicturesTest, ACustomSetIsEnlargedPixelByPixelWithAnExactKeyColour) {
    const QString path = WriteCustomSet();
    // The scale-1 drawing is the reference: at 2 and 3 the picture must equal it enlarged exactly,
    // so nothing may blend the key colour into a tile's edges.
    const QImage once = DrawnCustom(path, 1);
    for (const int scale : {2, 3}) {
        const QImage scaled = DrawnCustom(path, scale);
        EXPECT_EQ(scaled, EnlargedPicture(once, scale)) << "scale " << scale;
        EXPECT_EQ(scaled.pixel(0, 0), once.pixel(0, 0));
    }
    // The marks are there at all: the magenta key is nowhere, the mark's blue is.
    EXPECT_TRUE(once.allGray() == false);
    bool blue = false;
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x) {
            // Not one pixel keeps the magenta key, and the mark's blue appears at least once, so
            // the mark is drawn with its key left out.
            ASSERT_NE(once.pixel(x, y), qRgb(255, 0, 255));
            blue = blue || once.pixel(x, y) == qRgb(20, 30, 240);
        }
    EXPECT_TRUE(blue);
}

TEST_F(ScaledPicturesTest, AChangeOfScaleRemakesThePicturesOfTheActiveSet) {
    const QString path = WriteCustomSet();
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom set" : "Pipes");
        // The expected picture is drawn at scale 2 first. Drawing again at 1 leaves the active set
        // holding scale-1 pictures before the scale changes.
        const QImage expected = custom ? DrawnCustom(path, 2) : DrawnBuiltIn(PipesTileSet, 2);
        if (custom)
            DrawnCustom(path, 1);
        else
            DrawnBuiltIn(PipesTileSet, 1);
        host_->scale = 2;
        // The display is sized in logical pixels to the whole board.
        host_->SetDisplaySize(MapWidth * CurrentTileSet.TileWidth,
                              MapHeight * CurrentTileSet.TileHeight);
        // ScaleTileSetImages is expected to remake the active set's pictures at the host's new
        // scale and to return an empty result.
        EXPECT_TRUE(ScaleTileSetImages().isEmpty());
        DisplayPaint();
        EXPECT_EQ(host_->Picture(), expected);
        EXPECT_EQ(host_->images.TileAtlas.devicePixelRatio(), 2);
    }
}

TEST(LogicalScreenSize, IsRoundedDownSoThatAWindowOfItFits) {
    const struct {
        QSize device;
        qreal ratio;
        QSize logical;
    } cases[] = {
        {{1024, 768}, 1, {1024, 768}},     {{2400, 1600}, 1.5, {1600, 1066}},
        {{2048, 1536}, 2, {1024, 768}},    {{1023, 767}, 2, {511, 383}},
        {{1920, 1080}, 1.25, {1536, 864}}, {{3840, 2160}, 2.5, {1536, 864}},
        {{2880, 1800}, 3, {960, 600}},     {{1366, 768}, 1.75, {780, 438}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        // The logical size is rounded down: 1600 / 1.5 = 1066.67 gives 1066, and 1366 / 1.75 =
        // 780.57 gives 780. The logical size times the ratio never exceeds the device size; the
        // 1e-9 absorbs floating-point error.
        const QSize logical = LogicalScreenSize(c.device, c.ratio);
        EXPECT_EQ(logical, c.logical);
        EXPECT_LE(logical.width() * c.ratio, c.device.width() + 1e-9);
        EXPECT_LE(logical.height() * c.ratio, c.device.height() + 1e-9);
    }
}

// The shift is the fewest logical pixels to add so that the position times the ratio is whole. 18
// at 1.25 is 22.5, and 20 gives 25, hence 2. 17 at 1.25 needs 3 to reach 25. 22 at 4/3 needs 2 to
// reach 32.
TEST(DevicePixelAlignment, IsTheFewestLogicalPixelsToAWholeDevicePixel) {
    const struct {
        int position;
        qreal ratio;
        int shift;
    } cases[] = {
        {18, 1, 0},    {18, 2, 0},   {18, 3, 0},       {18, 1.5, 0},  {18, 2.5, 0},
        {18, 1.25, 2}, {19, 1.5, 1}, {19, 2.5, 1},     {17, 1.25, 3}, {20, 1.25, 0},
        {18, 1.75, 2}, {0, 1.25, 0}, {22, 4.0 / 3, 2}, {18, 1.1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " at " << c.ratio);
        EXPECT_EQ(DevicePixelAlignment(c.position, c.ratio), c.shift);
    }
}

} // namespace
} // namespace tubix
