// The committed artwork is exactly what the generator draws today.
#include "tools/artworkfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace tubix {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

TEST(ArtworkFiles, CommittedFilesAreWhatTheGeneratorDraws) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    WriteArtworkFiles(temp.path());
    const QDir drawn(temp.path());
    const QDir committed(QStringLiteral(TUBIX_RESOURCES_DIR));
    for (const ArtworkFile& file : DrawArtworkFiles()) {
        SCOPED_TRACE(file.path.toStdString());
        const QByteArray written = ReadAll(drawn.filePath(file.path));
        ASSERT_FALSE(written.isEmpty());
        EXPECT_EQ(written, file.bytes);
        EXPECT_TRUE(ReadAll(committed.filePath(file.path)) == written)
            << "run: tubix_artwork --write resources";
    }
}

TEST(ArtworkFiles, TwentyBitmapsAtThreeScalesASoundAndTheIcons) {
    std::set<QString> paths;
    for (const ArtworkFile& file : DrawArtworkFiles())
        paths.insert(file.path);
    std::set<QString> expected = {"sounds/click.wav", "icons/tubix.png"};
    for (int number = 1; number <= 20; ++number)
        for (const char* name : {"bitmaps/%1.bmp", "bitmaps/%1@2x.bmp", "bitmaps/%1@3x.bmp"})
            expected.insert(QString::fromLatin1(name).arg(number));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected.insert(QStringLiteral("icons/hicolor/%1x%1/tubix.png").arg(size));
    expected.insert(QStringLiteral("icons/hicolor/scalable/tubix.svg"));
    EXPECT_EQ(paths, expected);
}

TEST(ArtworkFiles, WritingIntoAPlainFileFailsWithAnError) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile blocker(temp.filePath("bitmaps"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(WriteArtworkFiles(temp.path()), std::runtime_error);
    EXPECT_FALSE(QFile::exists(temp.filePath("sounds/click.wav")));
}

} // namespace
} // namespace tubix
