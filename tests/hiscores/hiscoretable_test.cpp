/*
 * Tests HiscoreTable, a list of texts that is kept in unsigned byte order while sorted and in
 * insertion order otherwise, with index-checked access. It also tests the file helpers:
 * ReadTextLines splits a file at CR, LF or CRLF, and WriteTextLines ends every line in CRLF.
 * FillFromFile and WriteToFile connect the two, and the tests check that a failed read or write
 * throws HiscoreFileError with a fixed message format and leaves the old data alone.
 */
#include "hiscores/hiscorefile.h"
#include "hiscores/hiscoretable.h"
#include "tests/support/filesizelimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tubix {
namespace {

using Lines = std::vector<std::string>;

// Builds a table in the given mode from the lines and returns its rows.
Lines Filled(const Lines& lines, bool sorted) {
    HiscoreTable table;
    table.SetSorted(sorted);
    for (const std::string& line : lines)
        table.Add(line);
    return table.Items();
}

TEST(HiscoreTable, AddsInByteOrderWhileSorted) {
    // Bytes compare unsigned: a name starting above 127 comes after plain letters.
    const Lines added = {"00:00:02.00   b", "00:00:01.00   z", "00:00:02.00   \xc3\xa9",
                         "00:00:02.00   a", "00:00:01.00   z", "00:00:00.50   "};
    // Duplicate texts are both kept, and the empty name after "00:00:00.50" sorts first.
    EXPECT_EQ(Filled(added, true),
              (Lines{"00:00:00.50   ", "00:00:01.00   z", "00:00:01.00   z", "00:00:02.00   a",
                     "00:00:02.00   b", "00:00:02.00   \xc3\xa9"}));
    EXPECT_EQ(Filled(added, false), added);
}

// Add tells where the text went, also when the list grows and moves in memory on the way.
TEST(HiscoreTable, AddTellsTheIndexOfTheAddedText) {
    for (bool sorted : {true, false}) {
        HiscoreTable table;
        table.SetSorted(sorted);
        for (int i = 0; i < 100; ++i) {
            // Because 37 shares no factor with 100, these steps add each of 1000 to 1099 exactly
            // once. "1000" through "1050" then fill rows 0 to 50, so a second "1050" goes to row
            // 51.
            const std::string text = std::to_string(1000 + (i * 37) % 100);
            const int index = table.Add(text);
            ASSERT_EQ(table.Get(index), text) << i;
            if (!sorted) {
                EXPECT_EQ(index, i);
            }
        }
        // While sorted, an equal text goes behind its equals; otherwise to the end.
        EXPECT_EQ(table.Add("1050"), sorted ? 51 : 100);
    }
}

TEST(HiscoreTable, SwitchingSortedModeOnSortsTheList) {
    HiscoreTable table;
    table.SetSorted(false);
    for (const char* text : {"c", "a", "b"})
        table.Add(text);
    // Turning sorted mode on sorts the rows already present, and later adds insert in order.
    table.SetSorted(true);
    EXPECT_EQ(table.Items(), (Lines{"a", "b", "c"}));
    table.Add("ab");
    EXPECT_EQ(table.Items(), (Lines{"a", "ab", "b", "c"}));
}

TEST(HiscoreTable, ReplaceKeepsTheIndexAlsoWhenSorted) {
    HiscoreTable table;
    for (const char* text : {"a", "b", "c"})
        table.Add(text);
    // Replace writes at the given index without re-sorting, so "zzz" stays first while the table
    // still reports itself as sorted.
    table.Replace(0, "zzz");
    EXPECT_EQ(table.Items(), (Lines{"zzz", "b", "c"}));
    EXPECT_TRUE(table.Sorted());
}

TEST(HiscoreTable, DeleteMovesTheRestUp) {
    HiscoreTable table;
    for (const char* text : {"a", "b", "c", "d"})
        table.Add(text);
    table.Delete(1);
    EXPECT_EQ(table.Items(), (Lines{"a", "c", "d"}));
    EXPECT_EQ(table.Get(1), "c");
    EXPECT_EQ(table.Count(), 3);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
}

TEST(HiscoreTable, IndexOutsideTheListThrows) {
    HiscoreTable table;
    table.Add("a");
    // Index 1 in a one-row table and index -1 both throw std::out_of_range, and the failed calls
    // leave the rows as they were.
    EXPECT_THROW(table.Get(1), std::out_of_range);
    EXPECT_THROW(table.Replace(-1, "x"), std::out_of_range);
    EXPECT_THROW(table.Delete(1), std::out_of_range);
    EXPECT_EQ(table.Items(), Lines{"a"});
}

class HiscoreFileTest : public ::testing::Test {
  protected:
    // The temporary directory is removed together with the fixture, and path names "table" inside
    // it.
    QTemporaryDir dir;
    QString path = dir.filePath("table");

    void WriteBytes(const QByteArray& bytes) {
        // WriteOnly truncates the file, so each case replaces the bytes of the one before.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray ReadBytes() {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(HiscoreFileTest, SplitsAtEveryKindOfLineEnd) {
    const struct {
        QByteArray bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb\n\r", {"a", "", "b", ""}},
        {"\r\n\r\nx\r\n", {"", "", "x"}},
        {QByteArray("n\0ul\xff\r\n", 7), {std::string("n\0ul\xff", 5)}},
    };
    // A closing break adds no empty line, a CR followed by CRLF yields one empty line, and NUL and
    // 0xFF bytes pass through unchanged.
    for (const auto& c : cases) {
        WriteBytes(c.bytes);
        EXPECT_EQ(ReadTextLines(path), c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST_F(HiscoreFileTest, WritesEveryLineEndedByCrLf) {
    const Lines lines = {"first", "", "\xd0\x96 third "};
    // Every line gets CRLF, including the last and the empty one, and an empty list writes an
    // empty file.
    WriteTextLines(path, lines);
    EXPECT_EQ(ReadBytes(), QByteArray("first\r\n\r\n\xd0\x96 third \r\n"));
    EXPECT_EQ(ReadTextLines(path), lines);
    WriteTextLines(path, {});
    EXPECT_EQ(ReadBytes(), QByteArray());
}

TEST_F(HiscoreFileTest, TableFillsSortedAndWritesInListOrder) {
    WriteBytes("c\r\na\nb\r");
    HiscoreTable table;
    table.Add("old");
    // FillFromFile replaces the old rows. Sorted mode orders them, unsorted mode keeps the file's
    // order, and WriteToFile follows the current row order.
    table.FillFromFile(path);
    EXPECT_EQ(table.Items(), (Lines{"a", "b", "c"}));
    table.SetSorted(false);
    table.FillFromFile(path);
    EXPECT_EQ(table.Items(), (Lines{"c", "a", "b"}));
    table.WriteToFile(path);
    EXPECT_EQ(ReadBytes(), QByteArray("c\r\na\r\nb\r\n"));
}

// The error text: what failed, the file, and a reason.
template <typename Operation> std::string FileErrorText(Operation operation) {
    // Returns "no error" when nothing is thrown, so that the comparison fails and shows why.
    try {
        operation();
    } catch (const HiscoreFileError& error) {
        return error.what();
    }
    return "no error";
}

// Builds the message "Cannot <what> file '<path>': <reason>".
std::string Expected(const char* what, const QString& path, const char* reason) {
    return "Cannot " + std::string(what) + " file '" + path.toStdString() + "': " + reason;
}

TEST_F(HiscoreFileTest, FileThatCannotBeReadNamesItself) {
    // A directory stands for an unreadable file: permissions do not stop a root user.
    ASSERT_TRUE(QDir(dir.path()).mkdir("table"));
    HiscoreTable table;
    table.Add("kept");
    EXPECT_EQ(FileErrorText([&] { table.FillFromFile(path); }),
              Expected("open", path, "file to open is a directory"));
    // After the failed read, the table still holds its old row.
    EXPECT_EQ(table.Items(), Lines{"kept"});
}

TEST_F(HiscoreFileTest, FileThatCannotBeWrittenNamesItself) {
    const QString missing = dir.filePath("no such folder/table");
    EXPECT_EQ(FileErrorText([&] { WriteTextLines(missing, {"line"}); }),
              Expected("write", missing, "No such file or directory"));
    // A failed write creates no file.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(HiscoreFileTest, FailedWriteLeavesTheOldFileAsItWas) {
    WriteTextLines(path, {"old line"});
    {
        FileSizeLimit limit(100);
        // Fifty lines of 40 bytes plus CRLF come to 2100 bytes, well past the 100-byte limit.
        EXPECT_EQ(FileErrorText([&] { WriteTextLines(path, Lines(50, std::string(40, 'x'))); }),
                  Expected("write", path, "File too large"));
    }
    EXPECT_EQ(ReadBytes(), QByteArray("old line\r\n"));
    // The only file left is the old one, so the failed write leaves nothing behind beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"table"});
}

// A name of the pattern of Qt's temporary files may be a person's own copy: it stays.
TEST_F(HiscoreFileTest, ASaveLeavesAFileNamedLikeATemporaryOneAlone) {
    WriteTextLines(path, {"old line"});
    QFile left(path + ".KqpWzu");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    ASSERT_EQ(left.write("my copy"), 7);
    ASSERT_TRUE(left.flush());
    // Dating the copy an hour back checks that a save leaves it alone even when it looks older
    // than the save.
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    left.close();
    WriteTextLines(path, {"new line"});
    EXPECT_EQ(ReadBytes(), QByteArray("new line\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"table", "table.KqpWzu"}));
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readAll(), QByteArray("my copy"));
}

} // namespace
} // namespace tubix
