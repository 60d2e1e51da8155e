/*
 * Tests the hiscore files as they are stored on disk, one file per board size, driven by the
 * MapWidth and MapHeight globals that HiscoreFixture provides. The tests fill files with
 * WriteFile, act through LoadHiscores, SaveHiscores, QualifiesForHiscore and AddHiscore, and then
 * check the file bytes, the table rows and the DefaultName setting. Together they pin down the
 * 50-entry limit, which lines are dropped on load, the rewriting of older lines, the row that
 * AddHiscore reports, and the text of HiscoreFileError.
 */
#include "core/board.h"
#include "hiscores/checkconstants.h"
#include "hiscores/hiscorefile.h"
#include "hiscores/hiscoreline.h"
#include "hiscores/hiscores.h"
#include "settings/registryio.h"
#include "tests/hiscores/hiscorefixture.h"
#include "tests/support/filesizelimit.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tubix {
namespace {

using Hiscores = HiscoreFixture;

std::string StoredDefaultName() {
    return ReadRegString(SettingsKey, "DefaultName", "<none>").toUtf8().toStdString();
}

// Width comes first and both sizes are zero-padded to two digits, so 12 by 7 gives "Tubix.12x07".
TEST(HiscoreFileName, NamesTheFileOfEachBoardSize) {
    EXPECT_EQ(HiscoreFileName(5, 5), "Hiscores/Tubix.05x05");
    EXPECT_EQ(HiscoreFileName(12, 7), "Hiscores/Tubix.12x07");
    EXPECT_EQ(HiscoreFileName(50, 50), "Hiscores/Tubix.50x50");
}

// An empty directory clears the setting, and HiscoreDirectory then falls back to the executable's
// directory.
TEST(HiscoreDirectory, IsTheExecutablesDirectoryUnlessSetElsewhere) {
    SetHiscoreDirectory("/somewhere/else");
    EXPECT_EQ(HiscoreDirectory(), "/somewhere/else");
    SetHiscoreDirectory({});
    EXPECT_EQ(HiscoreDirectory(), QCoreApplication::applicationDirPath());
}

// LoadHiscores drops the "left over" row even though there is no file. A table with no stored
// entries accepts even TimeOf(8'639'999).
TEST_F(Hiscores, NoFileGivesAnEmptyTable) {
    HiscoreTable table;
    table.Add("left over");
    LoadHiscores(table);
    EXPECT_EQ(table.Count(), 0);
    HiscoreTable other;
    EXPECT_TRUE(QualifiesForHiscore(other, TimeOf(8'639'999)));
}

// The table keeps its rows sorted as they are added. The file must hold the encoded lines in that
// order, each ending in CRLF, and the name " Ann " must keep its spaces on the way back.
TEST_F(Hiscores, SaveWritesFastestFirstWithCrLfAndLoadsBackTheSame) {
    const std::string previousDirectory = QDir::currentPath().toStdString();
    HiscoreTable table;
    const Lines entries = {EntryOf(900, "Carl"), EntryOf(150, " Ann "), EntryOf(400, "\xc3\x85sa")};
    for (const std::string& entry : entries)
        table.Add(entry);
    SaveHiscores(table);

    Lines sorted = entries;
    std::sort(sorted.begin(), sorted.end());
    QByteArray expected;
    for (const std::string& line : Encoded(sorted))
        expected += QByteArray::fromStdString(line + "\r\n");
    EXPECT_EQ(FileBytes(), expected);

    LoadHiscores(table);
    EXPECT_EQ(table.Items(), sorted);
    // Paths are resolved against the hiscore directory; the process keeps its own.
    EXPECT_EQ(QDir::currentPath().toStdString(), previousDirectory);
}

// Switching MapWidth and MapHeight to 12 by 7 points load and save at Tubix.12x07, which starts
// empty. After ResetBoard the 5x5 file still holds only "Five".
TEST_F(Hiscores, TablesOfDifferentSizesNeverMix) {
    HiscoreTable table;
    AddHiscore(table, TimeOf(500), "Five");
    MapWidth = 12;
    MapHeight = 7;
    LoadHiscores(table);
    EXPECT_EQ(table.Count(), 0);
    AddHiscore(table, TimeOf(700), "Twelve");
    EXPECT_TRUE(QFile::exists(QDir(programDir).filePath("Hiscores/Tubix.12x07")));
    ResetBoard();
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), Lines{EntryOf(500, "Five")});
}

// A table with 49 entries is not full, so the slowest time still qualifies. It lands in row 49,
// the last of 50, as the time, three spaces and then the name.
TEST_F(Hiscores, WithFortyNineEntriesAnyTimeEarnsAPlace) {
    WriteFile(Encoded(Entries(49)));
    HiscoreTable table;
    const std::string slowest = TimeOf(8'639'999);
    ASSERT_TRUE(QualifiesForHiscore(table, slowest));
    AddHiscore(table, slowest, "Last");
    LoadHiscores(table);
    EXPECT_EQ(table.Count(), 50);
    EXPECT_EQ(table.Get(49), slowest + "   Last");
}

// Entries(50) is treated here as starting at time 100 and rising by 25, so the fiftieth entry has
// time 1325. Times 1325 and 1326 are refused, while 1324 takes row 49 and pushes the old fiftieth
// out, and the file stays at 50 lines.
TEST_F(Hiscores, WithFiftyEntriesATimeMustBeatTheFiftieth) {
    const Lines entries = Entries(50);
    WriteFile(Encoded(entries));
    // The first 11 characters of an entry are its time.
    const std::string fiftieth = entries[49].substr(0, 11);
    HiscoreTable table;
    EXPECT_FALSE(QualifiesForHiscore(table, fiftieth));
    EXPECT_FALSE(QualifiesForHiscore(table, TimeOf(100 + 25 * 49 + 1)));

    const std::string faster = TimeOf(100 + 25 * 49 - 1);
    ASSERT_TRUE(QualifiesForHiscore(table, faster));
    AddHiscore(table, faster, "New");
    LoadHiscores(table);
    ASSERT_EQ(table.Count(), 50);
    EXPECT_EQ(table.Get(49), faster + "   New");
    EXPECT_EQ(std::count(table.Items().begin(), table.Items().end(), entries[49]), 0);
    EXPECT_EQ(ReadTextLines(FilePath()).size(), 50u);
}

TEST_F(Hiscores, LongerFileKeepsTheFirstFiftyStoredTexts) {
    const Lines entries = Entries(60);
    const Lines lines = Encoded(entries);
    WriteFile(lines);

    // The stored texts begin with their check values, so which lines stay is not by time.
    Lines byStoredText = lines;
    // Sorting the encoded lines, decoding the first 50 and then sorting the results gives the rows
    // that load is expected to keep.
    std::sort(byStoredText.begin(), byStoredText.end());
    Lines kept;
    for (std::size_t i = 0; i < 50; ++i)
        kept.push_back(DecodeCheckedLine(byStoredText[i], MapWidth, MapHeight));
    std::sort(kept.begin(), kept.end());
    // This guard makes sure the test can actually tell selection by stored text apart from
    // selection by time.
    ASSERT_NE(kept, Lines(entries.begin(), entries.begin() + 50));

    HiscoreTable table;
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), kept);

    // Even a new fastest entry leaves the file capped at 50 lines.
    AddHiscore(table, TimeOf(1), "Quick");
    EXPECT_EQ(ReadTextLines(FilePath()).size(), 50u);
}

TEST_F(Hiscores, DamagedLinesAreDroppedAndFreeTheirPlaces) {
    const Lines entries = Entries(50);
    Lines lines = Encoded(entries);
    Lines expected;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 5 == 2)
            lines[i][10] = static_cast<char>(lines[i][10] ^ 1); // another digit in the size
        else
            expected.push_back(entries[i]);
    }
    WriteFile(lines);
    HiscoreTable table;
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), expected);
    EXPECT_TRUE(QualifiesForHiscore(table, TimeOf(8'639'999)));
}

TEST_F(Hiscores, RejectedLinesOfEveryKindDisappearAtTheNextSave) {
    MapWidth = 9;
    MapHeight = 6;
    // The rejected lines are an empty line, a line of one byte, a line encoded for 6 by 9 read as
    // 9 by 6, a good line cut to 19 bytes, and 30 bytes of 0xFF. Only the good line survives the
    // save.
    const std::string good = EncodeHiscoreLine(EntryOf(300, "Kept"), 9, 6);
    WriteFile({"", "x", good, EncodeHiscoreLine(EntryOf(200, "Other size"), 6, 9),
               good.substr(0, 19), std::string(30, '\xff')});
    HiscoreTable table;
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), Lines{EntryOf(300, "Kept")});
    SaveHiscores(table);
    EXPECT_EQ(FileBytes(), QByteArray::fromStdString(good + "\r\n"));
}

TEST_F(Hiscores, OlderLinesAreRewrittenInTheCurrentFormat) {
    // A body stored with a pass count of zero stands as it is.
    const std::string body = EntryOf(250, "Veteran");
    // The check character is the body's byte sum wrapped at 8 bits, read as signed, taken modulo
    // LegacyCheckModulus and then offset.
    unsigned char sum = 0;
    for (char byte : body)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(byte));
    const char check = static_cast<char>(
        (static_cast<signed char>(sum) % LegacyCheckModulus + LegacyCheckOffset) & 0xFF);
    WriteFile({std::string(1, '\0') + check + body, Encoded({EntryOf(100, "New")})[0]});

    HiscoreTable table;
    // Adding an entry rewrites the whole file, so the older line comes back in the current
    // encoding, ordered by time between the other two.
    AddHiscore(table, TimeOf(400), "Third");
    EXPECT_EQ(ReadTextLines(FilePath()),
              Encoded({EntryOf(100, "New"), body, EntryOf(400, "Third")}));
}

TEST_F(Hiscores, ReadsEveryKindOfLineEnd) {
    const Lines lines = Encoded({EntryOf(1, "a"), EntryOf(2, "b"), EntryOf(3, "c")});
    ASSERT_TRUE(QDir(programDir).mkpath("Hiscores"));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file mixes a CR ending, an LF ending and a last line with no ending, in unsorted order.
    // Load must split the file at all three and sort the rows.
    file.write(QByteArray::fromStdString(lines[2] + "\r" + lines[0] + "\n" + lines[1]));
    file.close();
    HiscoreTable table;
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), (Lines{EntryOf(1, "a"), EntryOf(2, "b"), EntryOf(3, "c")}));
}

// The new entry's row, where the list will show it: behind the faster entries and behind
// those with the very same text, identical ones included.
TEST_F(Hiscores, AddingTellsTheRowOfTheNewEntry) {
    // A row of -1 means the entry was not placed because the table was full.
    struct Case {
        const char* what;
        Lines stored;
        int time;
        std::string name;
        int row;
    };
    const Case cases[] = {
        {"first entry", {}, 500, "Ann", 0},
        {"fastest", {EntryOf(200, "a"), EntryOf(300, "b")}, 100, "Ann", 0},
        {"between", {EntryOf(200, "a"), EntryOf(300, "b")}, 250, "Ann", 1},
        {"slowest", {EntryOf(200, "a"), EntryOf(300, "b")}, 400, "Ann", 2},
        {"same time, name sorts first", {EntryOf(200, "Bob")}, 200, "Ann", 0},
        {"same time, name sorts last", {EntryOf(200, "Bob"), EntryOf(300, "x")}, 200, "Cid", 1},
        {"identical to two entries",
         {EntryOf(100, "x"), EntryOf(200, "Ann"), EntryOf(200, "Ann"), EntryOf(300, "y")},
         200,
         "Ann",
         3},
        {"left out of a full table", Entries(50), 8'639'999, "Late", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(FilePath());
        if (!c.stored.empty()) WriteFile(Encoded(c.stored));
        HiscoreTable table;
        const int row = AddHiscore(table, TimeOf(c.time), c.name);
        EXPECT_EQ(row, c.row);
        LoadHiscores(table);
        if (row >= 0) {
            EXPECT_EQ(table.Get(row), EntryOf(c.time, c.name));
        }
        // Each add grows the file by one entry, up to a cap of 50.
        EXPECT_EQ(table.Count(), std::min<int>(static_cast<int>(c.stored.size()) + 1, 50));
    }
}

TEST_F(Hiscores, AddedNameIsStoredAsTheDefaultName) {
    HiscoreTable table;
    // An empty name is stored as an empty default, and the entry is the time followed by three
    // spaces and nothing more.
    AddHiscore(table, TimeOf(700), "");
    EXPECT_EQ(StoredDefaultName(), "");
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), Lines{TimeOf(700) + "   "});

    // Spaces around the name are kept both in the entry and in the stored default.
    AddHiscore(table, TimeOf(600), "  Zo\xc3\xab  ");
    EXPECT_EQ(StoredDefaultName(), "  Zo\xc3\xab  ");
    LoadHiscores(table);
    EXPECT_EQ(table.Get(0), TimeOf(600) + "     Zo\xc3\xab  ");
}

TEST_F(Hiscores, LineBreaksInANameBecomeSpaces) {
    HiscoreTable table;
    // A CRLF pair becomes two spaces, and each lone CR or LF becomes one.
    AddHiscore(table, TimeOf(700), "two\r\nlines\rand\nmore");
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), Lines{TimeOf(700) + "   two  lines and more"});
    EXPECT_EQ(StoredDefaultName(), "two  lines and more");
}

TEST_F(Hiscores, FileThatCannotBeReadRaisesAnErrorNamingIt) {
    // A directory at the file's path makes the read fail. The error must name the file's path in
    // single quotes.
    ASSERT_TRUE(QDir(programDir).mkpath(HiscoreFileName(5, 5)));
    HiscoreTable table;
    try {
        QualifiesForHiscore(table, TimeOf(100));
        FAIL() << "no error";
    } catch (const HiscoreFileError& error) {
        EXPECT_NE(std::string(error.what()).find("'" + FilePath().toStdString() + "'"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(Hiscores, FailedSaveKeepsTheOldFileButStoresTheName) {
    WriteFile(Encoded(Entries(10)));
    const QByteArray before = FileBytes();
    HiscoreTable table;
    {
        // Room for the old table, not for the new one with its long name.
        FileSizeLimit limit(static_cast<rlim_t>(before.size()) + 50);
        EXPECT_THROW(AddHiscore(table, TimeOf(50), std::string(100, 'n')), HiscoreFileError);
    }
    EXPECT_EQ(FileBytes(), before);
    // The name is stored even though the save failed.
    EXPECT_EQ(StoredDefaultName(), std::string(100, 'n'));
}

TEST_F(Hiscores, HiscoreFolderThatCannotBeMadeRaisesAnErrorNamingTheFile) {
    // A plain file named Hiscores makes it impossible to create the folder.
    QFile blocker(QDir(programDir).filePath("Hiscores"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HiscoreTable table;
    table.Add(EntryOf(100, "Nowhere"));
    try {
        SaveHiscores(table);
        FAIL() << "no error";
    } catch (const HiscoreFileError& error) {
        EXPECT_EQ(
            std::string(error.what()).rfind("Cannot write file '" + FilePath().toStdString(), 0),
            0u)
            << error.what();
        // The reason is the folder's, not that of the file in a folder that is not there.
        EXPECT_NE(std::string(error.what())
                      .find(": Cannot create folder '" + blocker.fileName().toStdString() +
                            "': File exists"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace tubix
