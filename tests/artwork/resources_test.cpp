// The compiled-in resources are the committed files, under the paths the program uses.
#include "resources/builtinresources.h"
#include "tools/tilesetart.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace tubix {
namespace {

// Opens the file read-only and reports a failed open as a non-fatal expectation naming the path;
// it still returns what readAll gives, an empty array after a failed open, so a missing file shows
// up as a mismatch in the comparison that follows.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// An atlas is four by four tiles, so with a tile size of 32 at scale 2 it must be 4 * 32 * 2 = 256
// pixels square; the mark is its set's markSize times the scale.
TEST(BuiltInResources, EveryImageHasTheSizeOfItsTileSetTimesItsScale) {
    for (const TileSetArt& set : BuiltInArtwork())
        for (int scale : BuiltInBitmapScales) {
            SCOPED_TRACE(set.name.toStdString() + " at " + std::to_string(scale));
            const QImage atlas(BuiltInBitmapPath(set.atlasNumber, scale));
            const QImage mark(BuiltInBitmapPath(set.markNumber, scale));
            EXPECT_EQ(atlas.size(), QSize(4 * set.tileSize, 4 * set.tileSize) * scale);
            EXPECT_EQ(mark.size(), set.markSize * scale);
        }
}

// Scale 1 gives the plain name, the same as the call without a scale; any other scale puts
// "@<scale>x" between the number and ".bmp".
TEST(BuiltInResources, ScaledPathsNameTheScaleAfterTheNumber) {
    EXPECT_EQ(BuiltInBitmapPath(7, 1), BuiltInBitmapPath(7));
    EXPECT_EQ(BuiltInBitmapPath(7, 1), ":/bitmaps/7.bmp");
    EXPECT_EQ(BuiltInBitmapPath(7, 2), ":/bitmaps/7@2x.bmp");
    EXPECT_EQ(BuiltInBitmapPath(20, 3), ":/bitmaps/20@3x.bmp");
}

// TUBIX_RESOURCES_DIR is the resources' directory on disk; path.mid(1) drops the leading ':' of
// the resource path, so ":/bitmaps/7.bmp" is compared with the directory followed by
// "/bitmaps/7.bmp", for every number from 1 to 20 at every scale.
TEST(BuiltInResources, CompiledFilesAreTheCommittedFiles) {
    const QString dir = QStringLiteral(TUBIX_RESOURCES_DIR);
    for (int number = 1; number <= 20; ++number)
        for (int scale : BuiltInBitmapScales) {
            const QString path = BuiltInBitmapPath(number, scale);
            EXPECT_EQ(ReadAll(path), ReadAll(dir + path.mid(1))) << path.toStdString();
        }
    EXPECT_EQ(ReadAll(ClickSoundPath), ReadAll(dir + "/sounds/click.wav"));
    EXPECT_EQ(ReadAll(ProgramIconPath), ReadAll(dir + "/icons/tubix.png"));
}

} // namespace
} // namespace tubix
