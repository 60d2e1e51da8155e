/*
 * Tests loading, choosing and restoring tile sets through a TestWindowHost, with settings kept in
 * one temporary directory and set files and bitmaps written to another. WriteSet writes an atlas,
 * a mark and a set file naming them by bare file name, optionally followed by extra sections.
 * LoadCustomTileSet, SelectTileSet and RestoreTileSet then fill the host's images and
 * CurrentTileSet, store the choice, check a menu item and size the display. Every failure must
 * leave one message and Pipes in force, which ExpectPipesAfterFailure checks as a whole, while the
 * stored custom path stays as it was.
 */
#include "core/board.h"
#include "graphics/imagefiles.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "settings/registryio.h"
#include "tests/graphics/bmpfiles.h"
#include "tests/graphics/testwindowhost.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tubix {
namespace {

// The first line of every load error; unreadable pictures add a second line naming the file.
const QString Failure = QStringLiteral("Failed to load custom graphics.");
// The key colour when a set names none, and the background of the built-in marks.
constexpr QRgb Lime = qRgb(0, 255, 0);

// The colours of the test pictures: channels only 0 or 255, which every bit depth holds.
const QList<QRgb> Palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// Gives one of the four palette indices: (3, 4) gives (1 + 1 + 12) % 4 = 2.
int PatternIndex(int x, int y) {
    return (x / 2 + y / 3 + x * y) % 4;
}
QRgb PatternColor(int x, int y) {
    return Palette[PatternIndex(x, y)];
}

// Red and green repeat the coordinates modulo 256, so a loaded picture can be compared pixel for
// pixel with the saved one.
QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 40));
    return image;
}

class TileSetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both temporary directories must exist before anything is written into them.
        ASSERT_TRUE(config_.isValid() && files_.isValid());
        // Settings are kept under this directory, which StartUpChoice empties to start from an
        // empty store; the user's own stored choice plays no part.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ResetBoard();
        host_ = std::make_unique<TestWindowHost>();
        SetGraphicsHost(host_.get());
    }

    void TearDown() override {
        // Unregisters the host before the fixture destroys it.
        SetGraphicsHost(nullptr);
        CurrentTileSet = {};
        ResetBoard();
    }

    // Creates missing parent directories and overwrites any earlier file; returns the path
    // written.
    QString Write(const QString& name, const QByteArray& content) {
        const QString path = files_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    // A set whose atlas and mark are the given bitmap files beside it.
    QString WriteSet(const QString& name, const QByteArray& atlas, const QByteArray& mark,
                     const QByteArray& extra = {}) {
        Write(name + QStringLiteral("-atlas.bmp"), atlas);
        Write(name + QStringLiteral("-mark.bmp"), mark);
        // Only the file name goes into the set file: "sets/wood" writes Tileset=wood-atlas.bmp, to
        // be found beside sets/wood.set.
        const QByteArray bare = QFileInfo(name).fileName().toUtf8();
        return Write(name + QStringLiteral(".set"), "[Files]\nTileset=" + bare +
                                                        "-atlas.bmp\nMark=" + bare + "-mark.bmp\n" +
                                                        extra);
    }

    QString WriteGoodSet(const QString& name, const QByteArray& extra = {}) {
        // A 128 x 128 atlas, hence 32 x 32 tiles, and a 20 x 10 mark.
        return WriteSet(name, SavedBmp(Picture(128, 128)), SavedBmp(Picture(20, 10)), extra);
    }

    static int StoredTileSet() {
        return ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 99);
    }
    static QString StoredCustomTileSet() {
        return ReadRegString(SettingsKey, QStringLiteral("CustomTileSet"),
                             QStringLiteral("<none>"));
    }

    // Pipes sizes and pictures, the lime key, Pipes stored and checked, the display refitted to
    // five 32-pixel cells, and the stored custom path left as it was.
    void ExpectPipesAfterFailure(const QString& previousCustomSet) {
        EXPECT_EQ(CurrentTileSet, BuiltInTileSets[PipesTileSet]);
        EXPECT_EQ(host().images.MarkKeyColor, Lime);
        EXPECT_EQ(host().images.TileAtlas, LoadBuiltInImage(1));
        EXPECT_EQ(host().images.MarkImage, LoadBuiltInImage(2));
        EXPECT_EQ(host().images.TileAtlas.size(), QSize(128, 128));
        EXPECT_EQ(StoredTileSet(), PipesTileSet);
        EXPECT_EQ(StoredCustomTileSet(), previousCustomSet);
        EXPECT_EQ(host().checkedItem, PipesTileSet);
        EXPECT_EQ(host().display->size(), QSize(160, 160));
    }

    TestWindowHost& host() { return *host_; }

    QTemporaryDir config_;
    QTemporaryDir files_;
    std::unique_ptr<TestWindowHost> host_;
};

TEST_F(TileSetsTest, BareImageNamesAreFoundBesideTheSetFile) {
    const QImage atlas = Picture(200, 120);
    const QImage mark = Picture(12, 7);
    const QString setPath = WriteSet(QStringLiteral("sets/wood"), SavedBmp(atlas), SavedBmp(mark));
    const QString elsewhere = files_.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    // A relative path seen from another working directory; the images must still be found beside
    // the set file.
    const QString passed = QStringLiteral("../sets/wood.set");

    LoadCustomTileSet(passed);
    const QString after = QDir::currentPath();
    QDir::setCurrent(before);

    EXPECT_TRUE(host().messages.empty());
    // The load leaves the working directory where it was.
    EXPECT_EQ(after, QDir(elsewhere).absolutePath());
    EXPECT_EQ(CurrentTileSet, (TileSetInfo{CustomTileSet, 50, 30, CustomTileSet, 12, 7}));
    EXPECT_EQ(host().images.TileAtlas, atlas);
    EXPECT_EQ(host().images.MarkImage, mark);
    EXPECT_EQ(StoredTileSet(), CustomTileSet);
    // Stored as passed, still relative.
    EXPECT_EQ(StoredCustomTileSet(), passed);
    EXPECT_EQ(host().checkedItem, CustomTileSet);
    // Five cells of 50 x 30.
    EXPECT_EQ(host().display->size(), QSize(250, 150));
    DrawMap();
    EXPECT_EQ(host().Picture().pixel(0, 0), atlas.pixel(0, 0));
    ASSERT_TRUE(QFile::exists(setPath));
}

TEST_F(TileSetsTest, AbsoluteImagePathsAreUsedAsTheyAre) {
    const QString atlas = Write(QStringLiteral("art/atlas.bmp"), SavedBmp(Picture(64, 64)));
    const QString mark = Write(QStringLiteral("art/mark.bmp"), SavedBmp(Picture(8, 8)));
    const QString set =
        Write(QStringLiteral("sets/abs.set"),
              "[Files]\nTileset=" + atlas.toUtf8() + "\nMark=\"" + mark.toUtf8() + "\"\n");
    LoadCustomTileSet(set);
    EXPECT_TRUE(host().messages.empty());
    // A 64 x 64 atlas gives 16 x 16 tiles.
    EXPECT_EQ(CurrentTileSet, (TileSetInfo{CustomTileSet, 16, 16, CustomTileSet, 8, 8}));
}

TEST_F(TileSetsTest, ColourKey) {
    struct Case {
        const char* section;
        QRgb expected;
    };
    // A value keeps its low eight bits: 300 gives 44, 256 gives 0, -2 gives 254. Values may be
    // hexadecimal after 0x, 0X or $, section and key names ignore case, and an empty value or one
    // that is not wholly a number leaves that channel of the lime default.
    const Case cases[] = {
        {"", Lime},
        {"[Colorkey]\n", Lime},
        {"[Colorkey]\nRed=256\nGreen=7\n", qRgb(0, 7, 0)},
        {"[Colorkey]\nGreen=-1\nRed=3\n", qRgb(3, 255, 0)},
        {"[Colorkey]\nBlue=0x80\n", qRgb(0, 255, 128)},
        {"[Colorkey]\nBlue=letters\nRed=$10\n", qRgb(16, 255, 0)},
        {"[COLORKEY]\nred=300\nGREEN=0X0f\nBlue=-2\n", qRgb(44, 15, 254)},
        {"[Colorkey]\nRed=12abc\nGreen=\n", Lime},
    };
    int number = 0;
    for (const Case& c : cases) {
        // A separate set file per case, its section placed after [Files].
        const QString set = WriteGoodSet(QStringLiteral("key%1").arg(++number), c.section);
        LoadCustomTileSet(set);
        EXPECT_TRUE(host().messages.empty());
        EXPECT_EQ(host().images.MarkKeyColor, c.expected) << c.section;
    }
}

TEST_F(TileSetsTest, TileSizeIsAQuarterOfTheAtlas) {
    struct Case {
        QSize atlas;
        QSize tile;
    };
    // Each side is divided by four and rounded down: 130 gives 32, 9 gives 2, and a side under
    // four gives 0.
    const Case cases[] = {
        {{200, 120}, {50, 30}}, {{128, 130}, {32, 32}}, {{130, 128}, {32, 32}},
        {{7, 9}, {1, 2}},       {{3, 2}, {0, 0}},       {{128, 3}, {32, 0}},
    };
    int number = 0;
    for (const Case& c : cases) {
        const QString set =
            WriteSet(QStringLiteral("size%1").arg(++number),
                     SavedBmp(Picture(c.atlas.width(), c.atlas.height())), SavedBmp(Picture(5, 5)));
        LoadCustomTileSet(set);
        EXPECT_TRUE(host().messages.empty());
        EXPECT_EQ(QSize(CurrentTileSet.TileWidth, CurrentTileSet.TileHeight), c.tile)
            << c.atlas.width() << " x " << c.atlas.height();
        // Five cells of the new size, zero on a side whose tiles are zero.
        EXPECT_EQ(host().display->size(), c.tile * 5);
    }
}

TEST_F(TileSetsTest, EveryBitmapVariantLoads) {
    const int width = 13; // odd, so that rows need padding in every depth
    const int height = 6;
    const auto index = [](int x, int y) { return PatternIndex(x, y); };
    const auto twoColors = [](int x, int y) { return PatternIndex(x, y) % 2; };
    const auto color = [](int x, int y) { return PatternColor(x, y); };
    QImage mono(width, height, QImage::Format_Mono);
    mono.setColorTable({Palette[0], Palette[1]});
    QImage indexed(width, height, QImage::Format_Indexed8);
    indexed.setColorTable(Palette);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            mono.setPixel(x, y, twoColors(x, y));
            indexed.setPixel(x, y, index(x, y));
        }
    // Five bits of a channel are widened by shifting, so full intensity reads as 248.
    const auto fiveBits = [](QRgb c) {
        return qRgb(qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8);
    };
    const auto same = [](QRgb c) { return c; };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool twoColorsOnly;
        std::function<QRgb(QRgb)> read = nullptr;
    };
    // Each variant is written as both atlas and mark; two-colour cases hold the pattern index
    // modulo 2, and the 16-bit case is read through fiveBits.
    const Case cases[] = {
        {"1 bit", IndexedBmp(width, height, 1, Palette.mid(0, 2), twoColors), true},
        {"1 bit by QImage", SavedBmp(mono), true},
        {"4 bits", IndexedBmp(width, height, 4, Palette, index), false},
        {"4 bits RLE", RunLengthBmp(width, height, BmpCompression::Rle4, Palette, index), false},
        {"8 bits", IndexedBmp(width, height, 8, Palette, index), false},
        {"8 bits by QImage", SavedBmp(indexed), false},
        {"8 bits RLE", RunLengthBmp(width, height, BmpCompression::Rle8, Palette, index), false},
        {"16 bits", DirectColorBmp(width, height, 16, color), false, fiveBits},
        {"24 bits", DirectColorBmp(width, height, 24, color), false},
        {"24 bits by QImage", SavedBmp(indexed.convertToFormat(QImage::Format_RGB32)), false},
        {"32 bits", DirectColorBmp(width, height, 32, color), false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadCustomTileSet(WriteSet(QStringLiteral("variant%1").arg(++number), c.bytes, c.bytes));
        // Any message stops the case and shows its text.
        ASSERT_TRUE(host().messages.empty()) << host().messages.front().Text.toStdString();
        const QImage& atlas = host().images.TileAtlas;
        ASSERT_EQ(atlas.size(), QSize(width, height));
        // Cases without a reading function compare colours unchanged.
        const auto read = c.read ? c.read : same;
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int expected = c.twoColorsOnly ? twoColors(x, y) : index(x, y);
                wrong += atlas.pixel(x, y) != read(Palette[expected]);
            }
        EXPECT_EQ(wrong, 0);
        // The mark, read from the same bytes, gives the same picture.
        EXPECT_EQ(host().images.MarkImage, atlas);
    }
}

TEST_F(TileSetsTest, MissingFilesFallBackToPipes) {
    const QByteArray atlas = SavedBmp(Picture(128, 128));
    const QByteArray mark = SavedBmp(Picture(9, 9));
    Write(QStringLiteral("atlas.bmp"), atlas);
    Write(QStringLiteral("mark.bmp"), mark);
    // Since 37 and 253 share no factor, i * 37 % 253 runs through every byte value below 253.
    QByteArray junk;
    for (int i = 0; i < 100'000; ++i)
        junk.append(static_cast<char>(i * 37 % 253));
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"no such set file", files_.filePath(QStringLiteral("missing.set"))},
        {"empty path", QString()},
        {"set file is a directory", files_.path()},
        {"no Tileset key", Write(QStringLiteral("a.set"), "[Files]\nMark=mark.bmp\n")},
        {"no Mark key", Write(QStringLiteral("b.set"), "[Files]\nTileset=atlas.bmp\n")},
        {"missing atlas", Write(QStringLiteral("c.set"), "[Files]\nTileset=x.bmp\nMark=mark.bmp")},
        {"missing mark", Write(QStringLiteral("d.set"), "[Files]\nTileset=atlas.bmp\nMark=y.bmp")},
        {"atlas is a directory",
         Write(QStringLiteral("e.set"), "[Files]\nTileset=.\nMark=mark.bmp")},
        {"no Files section", Write(QStringLiteral("f.set"), "Tileset=atlas.bmp\nMark=mark.bmp\n")},
        {"binary junk", Write(QStringLiteral("g.set"), junk)},
        {"path longer than a value",
         Write(QStringLiteral("h.set"),
               "[Files]\nMark=mark.bmp\nTileset=" + QByteArray(3000, '/') + "atlas.bmp\n")},
    };
    // The earlier custom path, which no failure may overwrite.
    WriteRegString(SettingsKey, QStringLiteral("CustomTileSet"), QStringLiteral("previous.set"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before every case so that Pipes stored afterwards comes from this load.
        WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), CustomTileSet);
        host().messages.clear();
        LoadCustomTileSet(c.path);
        ASSERT_EQ(host().messages.size(), 1u);
        EXPECT_EQ(host().messages[0].Text, Failure);
        EXPECT_EQ(host().messages[0].Caption, QStringLiteral("Error!"));
        ExpectPipesAfterFailure(QStringLiteral("previous.set"));
    }
}

TEST_F(TileSetsTest, LongLinesAndJunkAroundTheKeysDoNotMatter) {
    // A key of three million characters with a 70,000-character value, placed before, inside and
    // after the Colorkey section.
    const QByteArray noise = QByteArray(3'000'000, 'n') + "=" + QByteArray(70'000, 'v') + "\n";
    const QString set = WriteGoodSet(QStringLiteral("noisy"),
                                     "\n" + noise + "[Colorkey]\n" + noise + "Red=5\n" + noise);
    LoadCustomTileSet(set);
    EXPECT_TRUE(host().messages.empty());
    EXPECT_EQ(CurrentTileSet, (TileSetInfo{CustomTileSet, 32, 32, CustomTileSet, 20, 10}));
    EXPECT_EQ(host().images.MarkKeyColor, qRgb(5, 255, 0));
}

TEST_F(TileSetsTest, UnreadableImagesFallBackToPipesAndNameTheFile) {
    const QByteArray good = SavedBmp(Picture(64, 64));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Picture(64, 64).save(&buffer, "PNG");
    }
    QByteArray offsetPastTheEnd = DirectColorBmp(64, 64, 32, PatternColor);
    offsetPastTheEnd[11] = 0x7F; // the pixel data would start at byte 32,566
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"junk", QByteArray("This is no picture at all, just some words in a file.")},
        {"empty file", QByteArray()},
        {"truncated header", good.left(30)},
        {"absurd size",
         BmpHeader(100'000, 100'000, 24, BmpCompression::None, {}, 16) + QByteArray(16, 'p')},
        {"negative width", BmpHeader(-64, 64, 24, BmpCompression::None, {}, 64 * 64 * 3) +
                               QByteArray(64 * 64 * 3, 'p')},
        {"just over the size limit",
         BmpHeader(MaxBitmapSide + 1, 1, 8, BmpCompression::None, {qRgb(1, 2, 3)}, 4100) +
             QByteArray(4100, '\0')},
        {"a PNG named .bmp", png},
        {"8 bits, the last row cut short", IndexedBmp(64, 64, 8, Palette, PatternIndex).chopped(1)},
        {"24 bits, half the rows",
         DirectColorBmp(64, 64, 24, PatternColor).chopped(64 * 64 * 3 / 2)},
        {"1 bit, no pixel data",
         IndexedBmp(64, 64, 1, Palette.mid(0, 2), [](int, int) { return 1; }).chopped(64 * 8)},
        {"32 bits, pixel data offset past the end", offsetPastTheEnd},
        {"RLE8 ending with rows missing",
         RunLengthBmp(64, 64, BmpCompression::Rle8, Palette, PatternIndex).left(70 + 100)},
        {"RLE4 ending with rows missing",
         RunLengthBmp(64, 64, BmpCompression::Rle4, Palette, PatternIndex).left(70 + 100)},
    };
    // Loaded before every case, so a failure replaces a working custom set whose path must stay
    // stored.
    const QString previous = WriteSet(QStringLiteral("previous"), good, good);
    int number = 0;
    for (const Case& c : cases) {
        // Each bad picture is tried once as the atlas and once as the mark.
        for (const bool badAtlas : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (badAtlas ? " atlas" : " mark"));
            LoadCustomTileSet(previous);
            ASSERT_TRUE(host().messages.empty());
            const QString name = QStringLiteral("bad%1").arg(++number);
            // The bad set names a key colour, which must not outlive the failure: the check
            // expects lime.
            const QString set = badAtlas ? WriteSet(name, c.bytes, good, "[Colorkey]\nRed=9\n")
                                         : WriteSet(name, good, c.bytes, "[Colorkey]\nRed=9\n");
            const QString badFile = files_.filePath(
                name + (badAtlas ? QStringLiteral("-atlas.bmp") : QStringLiteral("-mark.bmp")));
            LoadCustomTileSet(set);
            ASSERT_EQ(host().messages.size(), 1u);
            const QStringList lines = host().messages[0].Text.split(u'\n');
            ASSERT_EQ(lines.size(), 2);
            EXPECT_EQ(lines[0], Failure);
            // The path of the bad file, a colon and a space, then a reason of at least one
            // character.
            EXPECT_TRUE(lines[1].startsWith(badFile + QStringLiteral(": ")))
                << lines[1].toStdString();
            EXPECT_GT(lines[1].size(), badFile.size() + 2);
            EXPECT_EQ(host().messages[0].Caption, QStringLiteral("Error!"));
            ExpectPipesAfterFailure(previous);
            host().messages.clear();
        }
    }
}

TEST_F(TileSetsTest, StartUpChoice) {
    const QString custom = WriteGoodSet(QStringLiteral("stored"));
    const QString cutOff = WriteSet(QStringLiteral("cut"), SavedBmp(Picture(128, 128)).chopped(100),
                                    SavedBmp(Picture(20, 10)));
    struct Case {
        const char* name;
        bool storeTileSet;
        int stored;
        QString customPath;
        int checked;
        TileSetInfo active;
        int storedAfter;
        bool message;
    };
    const TileSetInfo customInfo{CustomTileSet, 32, 32, CustomTileSet, 20, 10};
    // Stored 10 and 12 fall back to Pipes as if nothing were stored; -1 and anything below mean
    // the custom set, stored again as -1. A custom set that is missing or cut off gives one
    // message and Pipes, stored as 1.
    const Case cases[] = {
        {"nothing stored", false, 0, {}, PipesTileSet, BuiltInTileSets[1], 1, false},
        {"Marbles", true, 0, {}, 0, BuiltInTileSets[0], 0, false},
        {"Mini", true, 9, {}, 9, BuiltInTileSets[9], 9, false},
        {"10", true, 10, {}, PipesTileSet, BuiltInTileSets[1], 1, false},
        {"12", true, 12, {}, PipesTileSet, BuiltInTileSets[1], 1, false},
        {"custom", true, -1, custom, CustomTileSet, customInfo, -1, false},
        {"custom, below -1", true, -7, custom, CustomTileSet, customInfo, -1, false},
        {"custom gone", true, -1, files_.filePath(QStringLiteral("gone.set")), PipesTileSet,
         BuiltInTileSets[1], 1, true},
        {"custom with a cut-off picture", true, -1, cutOff, PipesTileSet, BuiltInTileSets[1], 1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(config_.path()).removeRecursively(); // start from an empty store
        if (c.storeTileSet) WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), c.stored);
        if (!c.customPath.isEmpty())
            WriteRegString(SettingsKey, QStringLiteral("CustomTileSet"), c.customPath);
        host().messages.clear();
        // -2 shows whether RestoreTileSet checks any item at all.
        host().checkedItem = -2;
        RestoreTileSet();
        EXPECT_EQ(host().checkedItem, c.checked);
        EXPECT_EQ(CurrentTileSet, c.active);
        EXPECT_EQ(StoredTileSet(), c.storedAfter);
        EXPECT_EQ(host().messages.size(), c.message ? 1u : 0u);
    }
}

TEST_F(TileSetsTest, EveryBuiltInSetHasPicturesOfItsSizes) {
    // All four ends open, facing cells that hold mask 0, so each gets a mark.
    TileMap[2][2] = North | East | South | West;
    // With the host's flag set, the board shown after selecting includes the marks.
    host().marksShown = true;
    for (int index = 0; index < TileSetCount; ++index) {
        SCOPED_TRACE(testing::Message() << "set " << index);
        SelectTileSet(index);
        const TileSetInfo& info = BuiltInTileSets[index];
        EXPECT_EQ(CurrentTileSet, info);
        EXPECT_EQ(StoredTileSet(), index);
        EXPECT_EQ(host().images.TileAtlas.size(), QSize(4 * info.TileWidth, 4 * info.TileHeight));
        EXPECT_EQ(host().images.MarkImage.size(), QSize(info.MarkWidth, info.MarkHeight));
        EXPECT_EQ(host().display->size(), QSize(5 * info.TileWidth, 5 * info.TileHeight));
        // The board is shown at once: cell (0, 0) shows its tile.
        const QImage& atlas = host().images.TileAtlas;
        const QImage shown = host().Picture();
        // Cell (0, 0) holds mask 0, the atlas's top-left tile.
        EXPECT_EQ(shown.copy(0, 0, info.TileWidth, info.TileHeight),
                  atlas.copy(0, 0, info.TileWidth, info.TileHeight));
        // The marks of the cross's four open ends are drawn without their lime background.
        EXPECT_NE(
            shown.copy(2 * info.TileWidth, 2 * info.TileHeight, info.TileWidth, info.TileHeight),
            atlas.copy(3 * info.TileWidth, 3 * info.TileHeight, info.TileWidth, info.TileHeight));
        // No lime pixel may remain anywhere, since lime is the marks' key colour.
        int lime = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                lime += shown.pixel(x, y) == Lime;
        EXPECT_EQ(lime, 0);
    }
}

// A set whose pictures cannot be had at the screen's scale is reported, and the game goes back to
// Pipes, at once when it is chosen or when the window moves to that screen: never a board drawn
// from half a set, never a crash. A 1024-pixel atlas at 900 % would take 324 MB, more than any
// picture of a tile set is enlarged to; the refusal allocates nothing.
TEST_F(TileSetsTest, PicturesTooLargeForTheScreenFallBackToPipes) {
    const QString huge =
        WriteSet(QStringLiteral("huge"), SavedBmp(Picture(1024, 1024)), SavedBmp(Picture(20, 10)));
    const QString tooLarge =
        Failure + QStringLiteral("\nNot enough memory to draw the pictures at 900 %.");
    WriteRegString(SettingsKey, QStringLiteral("CustomTileSet"), QStringLiteral("previous.set"));

    // At 900 % the huge set is refused on load, and Pipes comes in at that same scale.
    host().scale = 9;
    LoadCustomTileSet(huge);
    ASSERT_EQ(host().messages.size(), 1u);
    EXPECT_EQ(host().messages[0].Text, tooLarge);
    EXPECT_EQ(host().messages[0].Caption, QStringLiteral("Error!"));
    EXPECT_EQ(CurrentTileSet, BuiltInTileSets[PipesTileSet]);
    EXPECT_EQ(host().images.TileAtlas, LoadBuiltInImage(1, 9));
    EXPECT_EQ(StoredTileSet(), PipesTileSet);
    EXPECT_EQ(StoredCustomTileSet(), QStringLiteral("previous.set"));

    // Loaded at scale 1 and then rescaled for a 900 % screen: ScaleTileSetImages returns the
    // message and leaves the atlas null, and FallBackToPipes reports it and restores Pipes.
    host().scale = 1;
    host().messages.clear();
    LoadCustomTileSet(huge);
    ASSERT_TRUE(host().messages.empty());
    host().scale = 9;
    const QString failure = ScaleTileSetImages();
    EXPECT_EQ(failure, tooLarge);
    EXPECT_TRUE(host().images.TileAtlas.isNull());
    FallBackToPipes(failure);
    ASSERT_EQ(host().messages.size(), 1u);
    EXPECT_EQ(host().messages[0].Text, tooLarge);
    EXPECT_EQ(CurrentTileSet, BuiltInTileSets[PipesTileSet]);
    EXPECT_EQ(host().checkedItem, PipesTileSet);
    EXPECT_EQ(StoredTileSet(), PipesTileSet);

    // At a scale it fits, the set is drawn as it is.
    host().scale = 3;
    host().messages.clear();
    LoadCustomTileSet(huge);
    EXPECT_TRUE(host().messages.empty());
    // 3 x 1024 = 3072 pixels a side fits.
    EXPECT_EQ(host().images.TileAtlas.size(), QSize(3072, 3072));
    EXPECT_TRUE(ScaleTileSetImages().isEmpty());
}

TEST_F(TileSetsTest, SelectingABuiltInSetStoresItAndRefits) {
    LoadCustomTileSet(WriteGoodSet(QStringLiteral("before"), "[Colorkey]\nBlue=3\n"));
    SelectTileSet(9);
    EXPECT_EQ(CurrentTileSet, BuiltInTileSets[9]);
    EXPECT_EQ(host().images.MarkKeyColor, Lime);
    // Mini's pictures are built-in images 19 and 20, as Pipes' are 1 and 2.
    EXPECT_EQ(host().images.TileAtlas, LoadBuiltInImage(19));
    EXPECT_EQ(host().images.MarkImage, LoadBuiltInImage(20));
    EXPECT_EQ(host().images.TileAtlas.size(), QSize(64, 64));
    EXPECT_EQ(StoredTileSet(), 9);
    // Five cells of Mini's 16-pixel tiles, from its 64-pixel atlas.
    EXPECT_EQ(host().display->size(), QSize(80, 80));
    EXPECT_EQ(host().checkedItem, CustomTileSet); // the caller checks the menu item
}

} // namespace
} // namespace tubix
