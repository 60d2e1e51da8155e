// The compiled-in resources are the committed files, under the paths the program uses.
#include "resources/builtinresources.h"
#include "tools/tilesetart.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace tubix {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(BuiltInResources, EveryImageHasTheSizeOfItsTileSet) {
    for (const TileSetArt& set : BuiltInArtwork()) {
        SCOPED_TRACE(set.name.toStdString());
        const QImage atlas(BuiltInBitmapPath(set.atlasNumber));
        const QImage mark(BuiltInBitmapPath(set.markNumber));
        EXPECT_EQ(atlas.size(), QSize(4 * set.tileSize, 4 * set.tileSize));
        EXPECT_EQ(mark.size(), set.markSize);
    }
}

TEST(BuiltInResources, CompiledFilesAreTheCommittedFiles) {
    const QString dir = QStringLiteral(TUBIX_RESOURCES_DIR);
    for (int number = 1; number <= 20; ++number)
        EXPECT_EQ(ReadAll(BuiltInBitmapPath(number)),
                  ReadAll(dir + QStringLiteral("/bitmaps/%1.bmp").arg(number)))
            << number;
    EXPECT_EQ(ReadAll(ClickSoundPath), ReadAll(dir + "/sounds/click.wav"));
    EXPECT_EQ(ReadAll(ProgramIconPath), ReadAll(dir + "/icons/tubix.png"));
}

} // namespace
} // namespace tubix
