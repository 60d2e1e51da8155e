// The committed artwork is exactly what the generator draws today.
#include "tools/artworkfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tubix {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty. The test rejects an empty drawn file, and an
    // empty committed one then differs from it.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Drawing all the artwork takes seconds; the tests share one drawing.
class ArtworkFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { files_ = DrawArtworkFiles(); }
    static void TearDownTestSuite() { files_.clear(); }

    static std::vector<ArtworkFile> files_;
};

// The shared drawing needs this out-of-class definition of the static member.
std::vector<ArtworkFile> ArtworkFiles::files_;

TEST_F(ArtworkFiles, CommittedFilesAreWhatTheGeneratorDraws) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Writing into a temporary folder means the check covers what WriteArtworkFiles puts on disk,
    // not only the drawn bytes.
    WriteArtworkFiles(temp.path(), files_);
    const QDir drawn(temp.path());
    const QDir committed(QStringLiteral(TUBIX_RESOURCES_DIR));
    for (const ArtworkFile& file : files_) {
        SCOPED_TRACE(file.path.toStdString());
        const QByteArray written = ReadAll(drawn.filePath(file.path));
        ASSERT_FALSE(written.isEmpty());
        EXPECT_EQ(written, file.bytes);
        // Comparing with == reports only the traced path and the command to regenerate, without
        // dumping both files' bytes.
        EXPECT_TRUE(ReadAll(committed.filePath(file.path)) == written)
            << "run: tubix_artwork --write resources";
    }
}

TEST_F(ArtworkFiles, TwentyBitmapsAtThreeScalesASoundAndTheIcons) {
    std::set<QString> paths;
    for (const ArtworkFile& file : files_)
        paths.insert(file.path);
    std::set<QString> expected = {"sounds/click.wav", "icons/tubix.png"};
    // 20 numbers at three scales make 60 bitmaps. With 8 icon sizes, the SVG, the PNG icon and the
    // sound, 71 paths are expected.
    for (int number = 1; number <= 20; ++number)
        for (const char* name : {"bitmaps/%1.bmp", "bitmaps/%1@2x.bmp", "bitmaps/%1@3x.bmp"})
            expected.insert(QString::fromLatin1(name).arg(number));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected.insert(QStringLiteral("icons/hicolor/%1x%1/tubix.png").arg(size));
    expected.insert(QStringLiteral("icons/hicolor/scalable/tubix.svg"));
    EXPECT_EQ(paths, expected);
}

TEST_F(ArtworkFiles, WritingIntoAPlainFileFailsWithAnError) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A plain file named "bitmaps" stands where the writer needs a folder.
    QFile blocker(temp.filePath("bitmaps"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(WriteArtworkFiles(temp.path(), files_), std::runtime_error);
    // The failed write must leave no sound file behind either.
    EXPECT_FALSE(QFile::exists(temp.filePath("sounds/click.wav")));
}

} // namespace
} // namespace tubix
