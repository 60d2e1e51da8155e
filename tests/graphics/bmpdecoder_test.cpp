/*
 * Checks the BMP decoder and the file reader against files built byte by byte with the bmpfiles
 * helpers. A BmpDecoder judges the header when it is constructed and reports the result through
 * Error(). Decode then fills an image and returns an empty string on success or a message on
 * failure. Whole files of each depth, header size and compression must decode exactly as Qt's own
 * reader decodes them. Damaged copies are cut from those same files, and hand-written run-length
 * streams are checked pixel by pixel. ReadBitmapFile puts the path before each message and refuses
 * files that are not regular or are too long.
 */
#include "graphics/bmpdecoder.h"
#include "graphics/imagefiles.h"
#include "tests/graphics/bmpfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tubix {
namespace {

constexpr int Width = 13; // odd, so that rows need padding at every depth
constexpr int Height = 6;
// A colour that no test picture holds: any pixel of it was never written by the decoder.
constexpr QRgb Marker = qRgb(0x12, 0x34, 0x56);
// Red, green, blue and alpha masks in that order, as PackedColor reads them; 5-5-5 is the layout
// of 16-bit files without masks, and MasksArgb stores the bytes blue, green, red in little-endian
// order.
constexpr std::array<quint32, 4> Masks555 = {0x7C00, 0x03E0, 0x001F, 0};
constexpr std::array<quint32, 4> Masks565 = {0xF800, 0x07E0, 0x001F, 0};
constexpr std::array<quint32, 4> MasksArgb = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
constexpr std::array<quint32, 4> MasksBgr = {0xFF, 0xFF00, 0xFF0000, 0};

// Mixing x / 2, y / 3 and x * y keeps neighbouring pixels mostly different, so a shifted row or a
// swapped nibble shows up; x = 3, y = 4 gives 1 + 1 + 12 = 14.
int PatternIndex(int x, int y) {
    return x / 2 + y / 3 + x * y;
}

// n colours, none of them black or the marker.
QList<QRgb> Colors(int n) {
    QList<QRgb> colors;
    // Red stays within 40 to 239, so it never reaches the marker's 0x12; with red at 40 or more no
    // colour is black either. For example, i = 3 gives (61, 252, 135).
    for (int i = 0; i < n; ++i)
        colors.append(qRgb(40 + i * 7 % 200, 255 - i, 90 + i % 11 * 15));
    return colors;
}

QRgb PatternColor(int x, int y) {
    // The palette is built once on first use; with only 17 colours the index wraps, so pixels far
    // apart can share a colour.
    static const QList<QRgb> colors = Colors(17);
    return colors[PatternIndex(x, y) % colors.size()];
}

// headerSize picks the header: 12 is the core header, 40 the info header, and 108 and 124 the
// version 4 and 5 headers that BmpHeaderOf pads with zeros.
BmpLayout Layout(int width, int height, int bitsPerPixel,
                 BmpCompression compression = BmpCompression::None, int headerSize = 40) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitsPerPixel = bitsPerPixel;
    layout.compression = compression;
    layout.headerSize = headerSize;
    return layout;
}

// One test file: a name for SCOPED_TRACE, the layout it was written with, and its bytes.
struct Variant {
    std::string name;
    BmpLayout layout;
    QByteArray bytes;
};

Variant Indexed(std::string name, BmpLayout layout, int colors) {
    layout.palette = Colors(colors);
    // Multiplying by 37 spreads the pattern over the palette: PatternIndex 14 with 256 colours
    // gives 518 % 256 = 6.
    const QByteArray pixels =
        PixelRows(layout, [colors](int x, int y) { return PatternIndex(x, y) * 37 % colors; });
    return {std::move(name), layout, BmpFileOf(layout, pixels)};
}

Variant Direct(std::string name, BmpLayout layout, std::array<quint32, 4> masks,
               bool withAlpha = false) {
    // Masks go into the layout only where BmpHeaderOf writes them, after a 40-byte header with
    // BitFields or inside a longer header; otherwise the pixels are still packed with masks that
    // match the format's layout without masks.
    if (layout.compression == BmpCompression::BitFields || layout.headerSize > 40)
        layout.masks = masks;
    const QByteArray pixels = PixelRows(layout, [&](int x, int y) {
        // Alpha goes in the top byte, and only 32-bit pixels keep it, because PixelRows writes
        // bits / 8 bytes per pixel; x = 3 gives 57.
        const quint32 alpha = withAlpha ? quint32(x * 19 % 256) << 24 : 0;
        return PackedColor(PatternColor(x, y), masks) | alpha;
    });
    return {std::move(name), layout, BmpFileOf(layout, pixels)};
}

// A careless writer's file: the pixel data offset points at the colour table as if there were
// none, while the pixels follow the whole table.
Variant PixelOffsetAtTheColorTable(Variant variant) {
    // The 14-byte file header plus the 40-byte info header, written over the offset field at bytes
    // 10 to 13 in little-endian order.
    constexpr quint32 AfterTheHeaders = 14 + 40;
    for (int i = 0; i < 4; ++i)
        variant.bytes[10 + i] = static_cast<char>(AfterTheHeaders >> 8 * i);
    variant.name += ", pixel data offset at the colour table";
    return variant;
}

// Every variant of whole, undamaged files.
std::vector<Variant> WholeVariants() {
    constexpr auto None = BmpCompression::None;
    constexpr auto BitFields = BmpCompression::BitFields;
    // This picture is saved by Qt's own BMP writer below, so some files come from outside these
    // helpers.
    QImage indexed(Width, Height, QImage::Format_Indexed8);
    indexed.setColorTable(Colors(256));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            indexed.setPixel(x, y, PatternIndex(x, y) * 37 % 256);
    // Run-length files use only 16 indices, so runs of equal neighbours occur in both RLE4 and
    // RLE8.
    const auto index = [](int x, int y) { return PatternIndex(x, y) % 16; };
    return {
        Indexed("1 bit", Layout(Width, Height, 1, None), 2),
        Indexed("4 bits", Layout(Width, Height, 4, None), 16),
        Indexed("8 bits", Layout(Width, Height, 8, None), 256),
        Indexed("8 bits, 5 colours", Layout(Width, Height, 8, None), 5),
        Indexed("8 bits, top-down", Layout(Width, -Height, 8, None), 256),
        Indexed("1 bit, core header", Layout(Width, Height, 1, None, 12), 2),
        Indexed("8 bits, core header", Layout(Width, Height, 8, None, 12), 256),
        Direct("16 bits", Layout(Width, Height, 16, None), Masks555),
        Direct("16 bits, 5-6-5 masks", Layout(Width, Height, 16, BitFields), Masks565),
        Direct("24 bits", Layout(Width, Height, 24, None), MasksArgb),
        Direct("24 bits, top-down", Layout(Width, -Height, 24, None), MasksArgb),
        Direct("24 bits, core header", Layout(Width, Height, 24, None, 12), MasksArgb),
        Direct("24 bits, version 4 header", Layout(Width, Height, 24, None, 108), MasksArgb),
        Direct("32 bits", Layout(Width, Height, 32, None), MasksArgb),
        Direct("32 bits, blue-green-red masks", Layout(Width, Height, 32, BitFields), MasksBgr),
        Direct("32 bits, version 5 header, alpha", Layout(Width, Height, 32, BitFields, 124),
               MasksArgb, true),
        {"4 bits RLE", Layout(Width, Height, 4, BmpCompression::Rle4),
         RunLengthBmp(Width, Height, BmpCompression::Rle4, Colors(16), index)},
        {"8 bits RLE", Layout(Width, Height, 8, BmpCompression::Rle8),
         RunLengthBmp(Width, Height, BmpCompression::Rle8, Colors(16), index)},
        {"8 bits by QImage", Layout(Width, Height, 8, None), SavedBmp(indexed)},
        {"24 bits by QImage", Layout(Width, Height, 24, None),
         SavedBmp(indexed.convertToFormat(QImage::Format_RGB32))},
        PixelOffsetAtTheColorTable(Indexed("8 bits", Layout(Width, Height, 8, None), 256)),
        PixelOffsetAtTheColorTable(Indexed("4 bits", Layout(Width, Height, 4, None), 16)),
    };
}

// Counts the pixels that still hold Marker, that is, the pixels the decoder left untouched.
int MarkersIn(const QImage& image) {
    int markers = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            markers += image.pixel(x, y) == Marker;
    return markers;
}

TEST(BmpDecoder, WholeFilesReadAsQtReadsThem) {
    for (const Variant& variant : WholeVariants()) {
        SCOPED_TRACE(variant.name);
        // Qt's picture is brought to RGB32 before the comparison, the format the decoder's output
        // is compared in.
        const QImage byQt =
            QImage::fromData(variant.bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(byQt.isNull());
        const BmpDecoder decoder(variant.bytes);
        ASSERT_EQ(decoder.Error(), QString());
        // The size is positive even for the top-down files, whose header height is -6.
        EXPECT_EQ(decoder.Size(), QSize(Width, Height));
        QImage image;
        EXPECT_EQ(decoder.Decode(image), QString());
        EXPECT_EQ(image, byQt);
    }
}

// The same files with their pixel data cut short or out of reach.
std::vector<Variant> DamagedVariants() {
    std::vector<Variant> damaged;
    for (const Variant& whole : WholeVariants()) {
        const BmpLayout& layout = whole.layout;
        // Run-length streams have no fixed row size; their cut cases are in RunLengthCases.
        if (layout.compression == BmpCompression::Rle4 ||
            layout.compression == BmpCompression::Rle8)
            continue;
        const int rowBits = layout.width * layout.bitsPerPixel;
        // Padding is the stored row minus its pixel bytes: 13 pixels at 8 bits take 13 bytes
        // stored in 16, so padding is 3 and pixelBytes is 16 * 6 = 96.
        const int padding = (rowBits + 31) / 32 * 4 - (rowBits + 7) / 8;
        const qsizetype pixelBytes = qsizetype((rowBits + 31) / 32 * 4) * std::abs(layout.height);
        const QByteArray& bytes = whole.bytes;
        QByteArray offsetPastTheEnd = bytes;
        // An offset 1000 bytes beyond the end, written little-endian into bytes 10 to 13.
        const quint32 pastTheEnd = bytes.size() + 1000;
        for (int i = 0; i < 4; ++i)
            offsetPastTheEnd[10 + i] = static_cast<char>(pastTheEnd >> 8 * i);
        // Chopping padding + 1 bytes removes the final stored row's padding and one byte of its
        // pixels, so exactly one row falls short.
        damaged.push_back(
            {whole.name + ", cut inside the last row", layout, bytes.chopped(padding + 1)});
        // At 8 bits, 48 of the 96 pixel bytes go, leaving three whole rows.
        damaged.push_back({whole.name + ", half the rows", layout, bytes.chopped(pixelBytes / 2)});
        damaged.push_back({whole.name + ", no pixel data", layout, bytes.chopped(pixelBytes)});
        damaged.push_back(
            {whole.name + ", pixel data offset past the end", layout, offsetPastTheEnd});
    }
    return damaged;
}

// Pictures of 7 x 4 pixels in run-length codes, written code by code, and the picture each
// stands for: a hexadecimal digit is a palette index, "." is black, rows top to bottom. No
// picture means that the file is incomplete.
struct RunLengthCase {
    const char* name;
    BmpCompression compression;
    // The pixel data byte for byte: a count and a value make a run, 0 followed by 0, 1 or 2 ends a
    // line, ends the bitmap or moves by the next two bytes, and 0 followed by a larger count
    // starts that many literal values padded to an even byte count. The first codes fill the
    // bottom row.
    std::vector<int> codes;
    std::vector<const char*> rows;
};

// Judging by the expected pictures, a run longer than what remains of the row, a literal run past
// the edge, and a move past the right edge or the top are all clipped rather than wrapped into
// another row.
const std::vector<RunLengthCase>& RunLengthCases() {
    constexpr auto Rle8 = BmpCompression::Rle8;
    constexpr auto Rle4 = BmpCompression::Rle4;
    // In "a move skips pixels", 2, 1 paints x 0 and 1 of the bottom row; 0, 2, 3, 1 moves right 3
    // and up 1 to x 5 of the second row; 2, 5 paints x 5 and 6 there. In the RLE4 literal, 0, 5
    // takes five nibbles from 0x12, 0x34, 0x50, then one pad byte.
    static const std::vector<RunLengthCase> cases = {
        {"whole",
         Rle8,
         {7, 1, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 7, 4, 0, 0, 0, 1},
         {"4444444", "3333333", "2222222", "1111111"}},
        {"a move skips pixels",
         Rle8,
         {2, 1, 0, 2, 3, 1, 2, 5, 0, 0, 7, 3, 0, 0, 7, 4, 0, 0, 0, 1},
         {"4444444", "3333333", ".....55", "11....."}},
        {"an early end of line",
         Rle8,
         {3, 1, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 7, 4, 0, 0, 0, 1},
         {"4444444", "3333333", "2222222", "111...."}},
        {"an early end of bitmap",
         Rle8,
         {7, 1, 0, 0, 4, 2, 0, 1},
         {".......", ".......", "2222...", "1111111"}},
        {"a run past the row's end",
         Rle8,
         {10, 1, 0, 0, 3, 2, 0, 0, 7, 3, 0, 0, 7, 4, 0, 1},
         {"4444444", "3333333", "222....", "1111111"}},
        {"a literal run past the row's end",
         Rle8,
         {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 3, 2, 0, 0, 7, 3, 0, 0, 7, 4, 0, 1},
         {"4444444", "3333333", "222....", "1234567"}},
        {"a move past the top",
         Rle8,
         {7, 1, 0, 0, 0, 2, 0, 9, 7, 2},
         {".......", ".......", ".......", "1111111"}},
        {"a move past the right edge",
         Rle8,
         {2, 1, 0, 2, 10, 0, 2, 5, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 7, 4, 0, 1},
         {"4444444", "3333333", "2222222", "11....."}},
        {"no end of bitmap after the last row",
         Rle8,
         {7, 1, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 7, 4, 0, 0},
         {"4444444", "3333333", "2222222", "1111111"}},
        {"no end of line after the last row",
         Rle8,
         {7, 1, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 7, 4},
         {"4444444", "3333333", "2222222", "1111111"}},
        {"the last literal run without its padding",
         Rle8,
         {7, 1, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 0, 7, 4, 4, 4, 5, 5, 5, 6},
         {"4445556", "3333333", "2222222", "1111111"}},
        {"ends with rows missing", Rle8, {7, 1, 0, 0, 7, 2, 0, 0}, {}},
        {"ends inside the last row", Rle8, {7, 1, 0, 0, 7, 2, 0, 0, 7, 3, 0, 0, 3, 4}, {}},
        {"ends inside a literal run", Rle8, {0, 5, 1, 2}, {}},
        {"ends inside a move", Rle8, {0, 2, 3}, {}},
        {"ends after one byte", Rle8, {7}, {}},
        {"4 bits, runs of two colours",
         Rle4,
         {7, 0x12, 0, 0, 7, 0x34, 0, 0, 7, 0x56, 0, 0, 7, 0x78, 0, 0, 0, 1},
         {"7878787", "5656565", "3434343", "1212121"}},
        {"4 bits, a literal run of odd length",
         Rle4,
         {0, 5, 0x12, 0x34, 0x50, 0, 2, 0x66, 0, 0, 7, 0x22, 0, 0, 7, 0x33, 0, 0, 7, 0x44, 0, 1},
         {"4444444", "3333333", "2222222", "1234566"}},
        {"4 bits, a move and an early end of line",
         Rle4,
         {2, 0x11, 0, 2, 2, 1, 3, 0x22, 0, 0, 7, 0x33, 0, 0, 7, 0x44, 0, 1},
         {"4444444", "3333333", "....222", "11....."}},
        {"4 bits, ends with rows missing", Rle4, {7, 0x12, 0, 0}, {}},
    };
    return cases;
}

// An RLE8 palette of 256 colours, none black: a pixel that no code wrote cannot pass for black.
QList<QRgb> RunLengthPalette(BmpCompression compression) {
    return Colors(compression == BmpCompression::Rle4 ? 16 : 256);
}

QByteArray RunLengthFile(const RunLengthCase& c) {
    QByteArray codes;
    for (int code : c.codes)
        codes.append(static_cast<char>(code));
    // Every case is 7 x 4 pixels: 4 bits for RLE4, 8 for RLE8.
    BmpLayout layout = Layout(7, 4, c.compression == BmpCompression::Rle4 ? 4 : 8, c.compression);
    layout.palette = RunLengthPalette(c.compression);
    // The codes follow the header unchanged, and the header's image-size field holds their length.
    return BmpFileOf(layout, codes);
}

QImage ExpectedPicture(const RunLengthCase& c) {
    const QList<QRgb> palette = RunLengthPalette(c.compression);
    QImage image(7, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            // rows[y] runs top row first, the same way the image's y does.
            const char digit = c.rows[y][x];
            image.setPixel(x, y,
                           digit == '.' ? qRgb(0, 0, 0)
                                        : palette[QByteArray(1, digit).toInt(nullptr, 16)]);
        }
    return image;
}

TEST(BmpDecoder, RunLengthGapsAreBlackAndCutStreamsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const RunLengthCase& c : RunLengthCases()) {
        SCOPED_TRACE(c.name);
        // Each case reuses the same path; Truncate clears the previous case's bytes.
        const QString path = dir.filePath(QStringLiteral("rle.bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(RunLengthFile(c));
        file.close();
        // The file goes through ReadBitmapFile, so the message carries the path prefix checked
        // below.
        const BitmapFile read = ReadBitmapFile(path);
        if (c.rows.empty()) {
            EXPECT_TRUE(read.Image.isNull());
            EXPECT_TRUE(read.Error.startsWith(path + QStringLiteral(": The picture is incomplete")))
                << read.Error.toStdString();
        } else {
            EXPECT_EQ(read.Error, QString());
            EXPECT_EQ(read.Image, ExpectedPicture(c));
        }
    }
}

TEST(BmpDecoder, CutPixelDataIsRefused) {
    for (const Variant& variant : DamagedVariants()) {
        SCOPED_TRACE(variant.name);
        const BmpDecoder decoder(variant.bytes);
        ASSERT_EQ(decoder.Error(), QString());
        QImage image;
        // Error() is empty because the header is intact; only Decode finds that the pixels are
        // short.
        EXPECT_TRUE(decoder.Decode(image).startsWith(QStringLiteral("The picture is incomplete")));
    }
}

TEST(BmpDecoder, TheLastRowNeedsNoPadding) {
    for (const Variant& whole : WholeVariants()) {
        const int rowBits = whole.layout.width * whole.layout.bitsPerPixel;
        // At 24 bits, for example, 39 pixel bytes are stored in 40, so padding is 1; 32-bit rows
        // of 52 bytes have none and are skipped.
        const int padding = (rowBits + 31) / 32 * 4 - (rowBits + 7) / 8;
        if (whole.layout.compression == BmpCompression::Rle4 ||
            whole.layout.compression == BmpCompression::Rle8 || padding == 0)
            continue;
        SCOPED_TRACE(whole.name);
        QImage fromWhole;
        ASSERT_EQ(BmpDecoder(whole.bytes).Decode(fromWhole), QString());
        // Removing only the final stored row's padding leaves every pixel byte in place, so the
        // decoded picture must not change.
        const QByteArray unpadded = whole.bytes.chopped(padding);
        QImage fromUnpadded;
        EXPECT_EQ(BmpDecoder(unpadded).Decode(fromUnpadded), QString());
        EXPECT_EQ(fromUnpadded, fromWhole);
    }
}

// Every pixel that a picture hands on was written by the decoder: decoded into memory full of
// a marker colour, no marker survives, whole or damaged, whatever the file.
TEST(BmpDecoder, NoPixelKeepsWhatTheMemoryHeld) {
    std::vector<Variant> variants = WholeVariants();
    for (Variant& damaged : DamagedVariants())
        variants.push_back(std::move(damaged));
    for (const RunLengthCase& c : RunLengthCases())
        variants.push_back(
            {std::string("run-length: ") + c.name, Layout(7, 4, 8), RunLengthFile(c)});
    int decoded = 0;
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        const BmpDecoder decoder(variant.bytes);
        ASSERT_EQ(decoder.Error(), QString());
        // The image already has the header's size and RGB32 format, so Decode is expected to fill
        // it in place; the pointer check below confirms this.
        QImage image(decoder.Size(), QImage::Format_RGB32);
        image.fill(Marker);
        const uchar* memory = image.constBits();
        // A failed decode hands on no picture, so it is skipped and only successes are checked for
        // markers.
        if (!decoder.Decode(image).isEmpty()) continue;
        ++decoded;
        EXPECT_EQ(image.constBits(), memory); // decoded in place, not into fresh memory
        EXPECT_EQ(MarkersIn(image), 0);
    }
    // 22 whole files and 14 complete run-length streams are expected to decode; the threshold
    // keeps the test from passing while most of them are skipped.
    EXPECT_GT(decoded, 30);
}

TEST(BmpDecoder, HeadersThatAreNoPicture) {
    // Index 2 is the 8-bit, 256-colour file with a 40-byte header, which fixes the offsets used
    // below: 14 header size, 18 width, 22 height, 26 planes, 28 bits per pixel, 30 compression.
    const QByteArray good = WholeVariants()[2].bytes; // 8 bits
    // Overwrites consecutive bytes starting at at and leaves the rest of the file as it was.
    const auto patched = [&](int at, std::initializer_list<int> values) {
        QByteArray bytes = good;
        for (int value : values)
            bytes[at++] = static_cast<char>(value);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // 0xFFFFFFF3 read as signed is -13, and a height of 0x80000000 is -2^31, reported as its
    // magnitude 2147483648, which fits no int. Cutting at 14 + 40 + 100 leaves 25 of the 256
    // four-byte colour entries.
    const Case cases[] = {
        {"empty", QByteArray(), "This is no BMP file."},
        {"no signature", patched(0, {'M', 'B'}), "This is no BMP file."},
        {"header size unknown", patched(14, {41}),
         "The BMP header has an unknown size (41 bytes)."},
        {"cut in the header", good.left(30), "The file ends inside its header."},
        {"zero width", patched(18, {0, 0, 0, 0}),
         "The header gives the picture a size of 0 x 6 pixels."},
        {"negative width", patched(18, {0xF3, 0xFF, 0xFF, 0xFF}),
         "The header gives the picture a size of -13 x 6 pixels."},
        {"zero height", patched(22, {0, 0, 0, 0}),
         "The header gives the picture a size of 13 x 0 pixels."},
        {"height of -2^31", patched(22, {0, 0, 0, 0x80}),
         "The header gives the picture a size of 13 x 2147483648 pixels."},
        {"two planes", patched(26, {2}),
         "This kind of BMP file is not supported (bits per pixel: 8, compression: 0, planes: 2)."},
        {"7 bits", patched(28, {7}),
         "This kind of BMP file is not supported (bits per pixel: 7, compression: 0, planes: 1)."},
        {"8 bits in colour masks", patched(30, {3}),
         "This kind of BMP file is not supported (bits per pixel: 8, compression: 3, planes: 1)."},
        {"JPEG inside", patched(30, {4}),
         "This kind of BMP file is not supported (bits per pixel: 8, compression: 4, planes: 1)."},
        {"cut in the colour table", good.left(14 + 40 + 100),
         "The file ends inside its colour table."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BmpDecoder(c.bytes).Error(), QString::fromUtf8(c.reason));
    }
}

// A table of fewer colours than the header announces (none said: all that the pixels can
// reach), with the pixel data offset right after it: the table ends where the pixels begin.
TEST(BmpDecoder, ATableShorterThanAnnouncedEndsWhereThePixelsBegin) {
    // Long enough that its run-length data reaches beyond where a table of 256 colours would
    // end: from there too it reads as whole codes, only from the wrong pixels on.
    constexpr int Side = 64;
    // Each index covers two pixels, so a 64-pixel row becomes 32 runs, 66 bytes with its end of
    // line, far beyond the 1024 bytes of a full table.
    const auto shortRuns = [](int colors) {
        return [colors](int x, int y) { return (x / 2 + y) % colors; };
    };
    const Variant cases[] = {
        Indexed("8 bits, 5 colours", Layout(Width, Height, 8), 5),
        {"8 bits RLE, 16 colours", Layout(Side, Side, 8, BmpCompression::Rle8),
         RunLengthBmp(Side, Side, BmpCompression::Rle8, Colors(16), shortRuns(16))},
        {"4 bits RLE, 5 colours", Layout(Side, Side, 4, BmpCompression::Rle4),
         RunLengthBmp(Side, Side, BmpCompression::Rle4, Colors(5), shortRuns(5))},
    };
    // 14 + 40 + 1024 = 1078 is where a 256-colour table would end, and the RLE8 file must reach
    // past it.
    ASSERT_GT(cases[1].bytes.size(), 14 + 40 + 256 * 4);
    for (const Variant& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected;
        // The file as written, with its colours-used field set, gives the picture to expect.
        ASSERT_EQ(BmpDecoder(c.bytes).Decode(expected), QString());
        QByteArray announcingAll = c.bytes;
        for (int i = 0; i < 4; ++i)
            announcingAll[46 + i] = 0; // the number of colours used
        const BmpDecoder decoder(announcingAll);
        ASSERT_EQ(decoder.Error(), QString());
        QImage image;
        EXPECT_EQ(decoder.Decode(image), QString());
        EXPECT_EQ(image, expected);
    }
}

TEST(BmpDecoder, APictureAboveTheSizeLimitIsRefusedByItsHeader) {
    const struct {
        int width;
        int height;
        const char* error;
    } cases[] = {
        {MaxBitmapSide, MaxBitmapSide, ""},
        {MaxBitmapSide + 1, 1, "The image is 1025 x 1 pixels; at most 1024 x 1024 are allowed."},
        {1, -(MaxBitmapSide + 1), "The image is 1 x 1025 pixels; at most 1024 x 1024 are allowed."},
        {100'000, 100'000, "The image is 100000 x 100000 pixels; at most 1024 x 1024 are allowed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Only a header with no pixel data is built, and 16 fills its image-size field. Error()
        // judges the size from the header alone, so even 1024 x 1024 must pass without its pixels,
        // and the top-down height -1025 is reported as 1025.
        const QByteArray header =
            BmpHeader(c.width, c.height, 8, BmpCompression::None, Colors(2), 16);
        EXPECT_EQ(BmpDecoder(header).Error(), QString::fromLatin1(c.error));
    }
}

TEST(BmpDecoder, AFileLongerThanAnyPictureNeedsIsNotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first bytes hold a valid 8-bit picture; the resize takes the file to 17 MiB, 17825792
    // bytes, beyond the 16777216 bytes named in the next test's message.
    ASSERT_GT(file.write(WholeVariants()[2].bytes), 0);
    ASSERT_TRUE(file.resize(17 * 1024 * 1024)); // a sparse file: no disk space taken
    file.close();
    const BitmapFile read = ReadBitmapFile(path);
    EXPECT_TRUE(read.Image.isNull());
    EXPECT_EQ(read.Error, path + QStringLiteral(": The file is 17825792 bytes long, more than any "
                                                "picture of at most 1024 x 1024 pixels needs."));
}

// A FIFO would keep the game waiting for a writer, a device or a file of /proc (which reports no
// size and holds gigabytes) reading without end.
TEST(ReadBitmapFile, OnlyRegularFilesAreReadAndNoneBeyondTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.bmp"));
    // A named pipe with owner-only permissions; opening it for reading would wait for a writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString picture = dir.filePath(QStringLiteral("picture.bmp"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(WholeVariants()[2].bytes), 0);
    file.close();
    const QString link = dir.filePath(QStringLiteral("link.bmp"));
    // A symbolic link to a regular picture must be followed and read, so the check applies to its
    // target.
    ASSERT_TRUE(QFile::link(picture, link));
    const QString notRegular = QStringLiteral(": This is not a regular file.");
    // /dev/zero is a character device, and the directory is not a file either; from pagemap the
    // reader stops past 16777216 bytes and can say only that the file holds more.
    const struct {
        QString path;
        QString error; // empty: read
    } cases[] = {
        {fifo, fifo + notRegular},
        {QStringLiteral("/dev/zero"), QStringLiteral("/dev/zero") + notRegular},
        {dir.path(), dir.path() + notRegular},
        {QStringLiteral("/proc/self/pagemap"),
         QStringLiteral("/proc/self/pagemap: The file holds more than 16777216 bytes, more than "
                        "any picture of at most 1024 x 1024 pixels needs.")},
        {link, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const BitmapFile read = ReadBitmapFile(c.path);
        EXPECT_EQ(read.Error, c.error);
        // An image is returned exactly when no error is.
        EXPECT_EQ(read.Image.isNull(), !c.error.isEmpty());
    }
}

} // namespace
} // namespace tubix
