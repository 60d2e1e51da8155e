/*
 * Tests Profile, the reader of the INI-style tile set files. The tests cover matching sections and
 * keys, quotes, the forms of integers, the cut of long values, and what reads as empty: missing
 * files, directories, files that are not regular and oversized files. Each case writes its content
 * to one file in a temporary directory through Write, opens a Profile on that path and reads with
 * a default. The expected value is either the parsed value or the default.
 */
#include "graphics/profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tubix {
namespace {

class ProfileTest : public ::testing::Test {
  protected:
    // Truncate lets each case overwrite the same file without leftovers from a longer earlier
    // content.
    QString Write(const QByteArray& content) {
        const QString path = dir_.filePath(QStringLiteral("test.set"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(ProfileTest, TextValues) {
    struct Case {
        const char* content;
        const char* section;
        const char* key;
        const char* expected;
    };
    // Names match without regard to case. Spaces around names and values are trimmed, and a CR
    // before the LF is dropped. Matching quotes of either kind are removed, keeping the spaces
    // inside them; a lone or unmatched quote stays. The first occurrence wins, even across a
    // reopened section. Lines starting with ';' and lines without '=' are skipped, and only the
    // first '=' splits. A missing key, missing section or unclosed bracket gives the default. A
    // last line without a newline is still read.
    const Case cases[] = {
        {"[Files]\nTileset=a.bmp\n", "Files", "Tileset", "a.bmp"},
        {"[fILES]\ntileSET=a.bmp\n", "Files", "Tileset", "a.bmp"},
        {"  [ Files ]  \n  Tileset  =   a b.bmp   \n", "Files", "Tileset", "a b.bmp"},
        {"[Files]\r\nTileset=a.bmp\r\n", "Files", "Tileset", "a.bmp"},
        {"[Files]\nTileset=\"  quoted  \"\n", "Files", "Tileset", "  quoted  "},
        {"[Files]\nTileset=\"half\n", "Files", "Tileset", "\"half"},
        {"[Files]\nTileset=\"\n", "Files", "Tileset", "\""},
        {"[Files]\nTileset='  single  '\n", "Files", "Tileset", "  single  "},
        {"[Files]\nTileset='half\n", "Files", "Tileset", "'half"},
        {"[Files]\nTileset='\n", "Files", "Tileset", "'"},
        {"[Files]\nTileset=''\n", "Files", "Tileset", ""},
        {"[Files]\nTileset=\"mixed'\n", "Files", "Tileset", "\"mixed'"},
        {"[Files]\nTileset='\"both\"'\n", "Files", "Tileset", "\"both\""},
        {"[Files]\nTileset=it's mine.bmp\n", "Files", "Tileset", "it's mine.bmp"},
        {"[Files]\nTileset=first\nTileset=second\n", "Files", "Tileset", "first"},
        {"[Files]\nTileset=first\n[Other]\n[Files]\nTileset=second\n", "Files", "Tileset", "first"},
        {"[Files]\n;Tileset=comment\nTileset=real\n", "Files", "Tileset", "real"},
        {"[Files]\nTileset\nTileset=real\n", "Files", "Tileset", "real"},
        {"[Files]\nTileset=a=b\n", "Files", "Tileset", "a=b"},
        {"[Files]\nTileset=\n", "Files", "Tileset", ""},
        {"[Files]\nMark=m.bmp\n", "Files", "Tileset", "default"},
        {"Tileset=outside\n", "Files", "Tileset", "default"},
        {"[Other]\nTileset=a.bmp\n", "Files", "Tileset", "default"},
        {"[Files\nTileset=a.bmp\n", "Files", "Tileset", "default"},
        {"[Files]\nTileset=a.bmp", "Files", "Tileset", "a.bmp"},
        {"[Files]\nTileset=caf\xc3\xa9.bmp\n", "Files", "Tileset", "caf\xc3\xa9.bmp"},
    };
    for (const Case& c : cases) {
        const Profile profile(Write(c.content));
        EXPECT_EQ(profile.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                     QStringLiteral("default")),
                  QString::fromUtf8(c.expected))
            << c.content;
    }
}

TEST_F(ProfileTest, IntegerValues) {
    struct Case {
        const char* value;
        int expected;
    };
    // Decimal with a sign and spaces, and hex with 0x, 0X or $, are accepted, with quotes
    // stripped. 0xFFFFFFFF gives -1 as 32 bits, but 2147483648 and 0x100000000 are out of range.
    // Trailing text, inner spaces, bare prefixes, fractions and empty values all give the default
    // 7.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-1", -1},
        {"  256  ", 256},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x80", 128},
        {"0X7f", 127},
        {"$fF", 255},
        {"-0x10", -16},
        {"0xFFFFFFFF", -1},
        {"\"12\"", 12},
        {"'12'", 12},
        {"2147483648", 7},
        {"0x100000000", 7},
        {"abc", 7},
        {"12abc", 7},
        {"1 2", 7},
        {"0x", 7},
        {"$", 7},
        {"0x0x5", 7},
        {"-", 7},
        {"", 7},
        {"1.5", 7},
        {"\xd9\xa3", 7}, // an Arabic-Indic digit is no decimal digit here
    };
    for (const Case& c : cases) {
        // Each value sits under [Colorkey] Red and is read with a lowercase section and an
        // uppercase key. 7 marks a rejected value.
        const Profile profile(Write(QByteArray("[Colorkey]\nRed=") + c.value + "\n"));
        EXPECT_EQ(profile.ReadInteger(QStringLiteral("colorkey"), QStringLiteral("RED"), 7),
                  c.expected)
            << c.value;
    }
}

TEST_F(ProfileTest, ValuesAreCutAt2047Characters) {
    // 5000 characters is longer than MaxValueLength. The value is cut to that length, and the Mark
    // line after it is still read.
    const QByteArray longValue(5000, 'v');
    const Profile profile(Write("[Files]\nTileset=" + longValue + "\nMark=m.bmp\n"));
    EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"), QString()),
              QString(Profile::MaxValueLength, u'v'));
    EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Mark"), QString()),
              QStringLiteral("m.bmp"));
}

TEST_F(ProfileTest, MissingFileReadsAsEmpty) {
    const Profile profile(dir_.filePath(QStringLiteral("nothing-here.set")));
    EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"),
                                 QStringLiteral("default")),
              QStringLiteral("default"));
    EXPECT_EQ(profile.ReadInteger(QStringLiteral("Colorkey"), QStringLiteral("Green"), 255), 255);
}

TEST_F(ProfileTest, DirectoryReadsAsEmpty) {
    // A directory path gives the default instead of failing.
    const Profile profile(dir_.path());
    EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"),
                                 QStringLiteral("default")),
              QStringLiteral("default"));
}

TEST_F(ProfileTest, BinaryJunkAndHugeLinesAreSurvived) {
    QByteArray junk;
    // Bytes cycle through the values 0 to 250, including NUL and newline, ahead of and after the
    // real section.
    for (int i = 0; i < 300'000; ++i)
        junk.append(static_cast<char>(i * 131 % 251));
    // 8 MiB lines, as key, as value and alone, must not stop the reading before the [Files]
    // section that follows them.
    const QByteArray hugeLine(8 * 1024 * 1024, 'x');
    const Profile profile(Write(junk + "\n" + hugeLine + "=" + hugeLine + "\n" + hugeLine +
                                "\n[Files]\nTileset=after.bmp\n" + junk));
    EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"), QString()),
              QStringLiteral("after.bmp"));
}

// A FIFO would keep the game waiting for a writer, a device or a file of /proc reading forever.
TEST_F(ProfileTest, OnlyRegularFilesAreRead) {
    const QString fifo = dir_.filePath(QStringLiteral("fifo.set"));
    // mkfifo returns 0 when the FIFO is made. Opening it for reading with no writer would block,
    // so the file type has to be checked before reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir_.filePath(QStringLiteral("link.set"));
    // A symbolic link to a regular file is followed and read, unlike the FIFO and the device
    // files.
    ASSERT_TRUE(QFile::link(Write("[Files]\nTileset=a.bmp\n"), link));
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {fifo, "default"},
        {QStringLiteral("/dev/zero"), "default"},
        {QStringLiteral("/proc/self/pagemap"), "default"},
        {link, "a.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Profile profile(c.path);
        EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"),
                                     QStringLiteral("default")),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(ProfileTest, AFileLongerThanAnyTileSetFileReadsAsEmpty) {
    const QString path = Write("[Files]\nTileset=a.bmp\n");
    QFile file(path);
    // One byte over 64 MiB makes the whole file read as empty, while exactly 64 MiB still reads.
    // The added zero bytes follow the text, on a line of their own.
    ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1)); // a sparse file: no disk space taken
    EXPECT_EQ(Profile(path).ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"),
                                       QStringLiteral("default")),
              QStringLiteral("default"));
    ASSERT_TRUE(file.resize(64 * 1024 * 1024));
    EXPECT_EQ(Profile(path).ReadString(QStringLiteral("Files"), QStringLiteral("Tileset"),
                                       QStringLiteral("default")),
              QStringLiteral("a.bmp"));
}

TEST_F(ProfileTest, NulBytesDoNotEndALine) {
    // The length 26 keeps the embedded NUL and stops just before the final newline. The NUL stays
    // inside the Tileset line, and the Mark line after it is still read.
    const Profile profile(Write(QByteArray("[Files]\nTileset=a\0b\nMark=m\n", 26)));
    EXPECT_EQ(profile.ReadString(QStringLiteral("Files"), QStringLiteral("Mark"), QString()),
              QStringLiteral("m"));
}

} // namespace
} // namespace tubix
