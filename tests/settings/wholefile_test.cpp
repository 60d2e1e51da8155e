#include "settings/wholefile.h"
#include "tests/support/filesizelimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tubix {
namespace {

class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name = QStringLiteral("Tubix.conf")) const {
        return dir_.filePath(name);
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // A file of that name whose last change lies `age` seconds back.
    void place(const QString& name, qint64 age) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("left behind"), 11);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age),
                                     QFileDevice::FileModificationTime));
    }

    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
};

TEST_F(WholeFileTest, WritesTheWholeContentOverTheOldFile) {
    ASSERT_TRUE(WriteWholeFile(path(), "old content\n"));
    const QByteArray large(100'000, 'v');
    QString reason = QStringLiteral("untouched");
    EXPECT_TRUE(WriteWholeFile(path(), large, &reason));
    EXPECT_EQ(reason, QStringLiteral("untouched"));
    EXPECT_EQ(read(path()), large);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Tubix.conf")});
}

TEST_F(WholeFileTest, AFullDiskFailsAndLeavesTheOldFileAsItWas) {
    // Small content stays in Qt's buffer until the end; large content is written at once.
    for (const qsizetype size : {300, 5'000, 16'000, 70'000}) {
        SCOPED_TRACE(size);
        const QByteArray old = "\"TileSet\"=dword:00000001\n";
        ASSERT_TRUE(WriteWholeFile(path(), old));
        QString reason;
        {
            FileSizeLimit limit(static_cast<rlim_t>(size / 2));
            EXPECT_FALSE(WriteWholeFile(path(), QByteArray(size, 'n'), &reason));
        }
        EXPECT_EQ(reason, QStringLiteral("File too large"));
        EXPECT_EQ(read(path()), old);
        EXPECT_EQ(files(), QStringList{QStringLiteral("Tubix.conf")});
    }
}

TEST_F(WholeFileTest, AFolderThatIsNotThereFailsWithTheReason) {
    QString reason;
    EXPECT_FALSE(WriteWholeFile(dir_.filePath(QStringLiteral("gone/Tubix.conf")), "x", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(files().isEmpty());
}

// Where the file system holds no unnamed temporary files, Qt writes aside under the file's name,
// a dot and six random letters; but a person may name a copy the same way, and it must survive.
TEST_F(WholeFileTest, FilesBesideItAreNeverRemovedHoweverTheyAreNamed) {
    constexpr qint64 Day = 24 * 3600;
    const char* const names[] = {"Tubix.conf.MyCopy", "Tubix.conf.hGqTzW",  "Tubix.conf.backup",
                                 "Tubix.conf.Backup", "Tubix.05x05.MyBest", "Tubix.conf.AbCdEf.x"};
    for (const char* name : names)
        place(QString::fromLatin1(name), 30 * Day);
    for (int write = 0; write < 3; ++write)
        ASSERT_TRUE(WriteWholeFile(path(), QByteArray::number(write)));
    ASSERT_TRUE(WriteWholeFile(path(QStringLiteral("Tubix.05x05")), "table\r\n"));
    for (const char* name : names)
        EXPECT_EQ(read(path(QString::fromLatin1(name))), "left behind") << name;
    EXPECT_EQ(read(path()), "2");
}

} // namespace
} // namespace tubix
