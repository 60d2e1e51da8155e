/*
 * Drives the steps after a win and the list command through ScriptedDialogs, which stands in for
 * the window and records each dialog, against files in the fixture's temporary folder. Tests check
 * the order of the dialogs, what each was given, the bytes on disk and the DefaultName setting,
 * including where a file error cuts the flow short.
 */
#include "core/board.h"
#include "hiscores/hiscorefile.h"
#include "hiscores/hiscoreflow.h"
#include "hiscores/hiscores.h"
#include "settings/registryio.h"
#include "tests/hiscores/hiscorefixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tubix {
namespace {

// Stands in for the main window's dialogs: answers the name dialog with a set name and records
// every dialog in the order shown.
class ScriptedDialogs : public HiscoreDialogs {
  public:
    std::string nameToEnter = "Winner";
    std::vector<std::string> shown;
    std::string offeredName;
    QString caption;
    Lines listed;
    // Starts at -2, which differs from the -1 the list command passes and from every row, so a
    // value left here shows the list was never shown.
    int newEntry = -2;

    std::string AskName(const std::string& defaultName, const std::string& time) override {
        shown.push_back("name " + time);
        offeredName = defaultName;
        return nameToEnter;
    }
    void ShowHiscoreList(const QString& listCaption, const HiscoreTable& table,
                         int newRow) override {
        shown.push_back("list");
        caption = listCaption;
        listed = table.Items();
        newEntry = newRow;
    }
    void ShowTooBad(const std::string& time) override { shown.push_back("too bad " + time); }
};

class HiscoreFlow : public HiscoreFixture {
  protected:
    HiscoreTable table;
    ScriptedDialogs dialogs;
};

TEST_F(HiscoreFlow, ListCommandShowsTheTableOfTheCurrentSize) {
    MapWidth = 12;
    MapHeight = 7;
    // No file exists for 12 x 7, so the list is empty yet still shown, with -1 for no new row.
    mgHiscoresClick(table, dialogs);
    EXPECT_EQ(dialogs.shown, Lines{"list"});
    EXPECT_EQ(dialogs.caption, "Best times for 12 x 7.");
    EXPECT_TRUE(dialogs.listed.empty());
    EXPECT_EQ(dialogs.newEntry, -1);

    WriteFile(Encoded({EntryOf(300, "b"), EntryOf(200, "a")}));
    mgHiscoresClick(table, dialogs);
    // Written slowest first, the entries come back fastest first, and the same table object picks
    // up the file on the second call.
    EXPECT_EQ(dialogs.listed, (Lines{EntryOf(200, "a"), EntryOf(300, "b")}));
    EXPECT_EQ(dialogs.newEntry, -1);
}

TEST_F(HiscoreFlow, TheListAfterAWinKnowsTheRowOfTheNewEntry) {
    // Two entries identical to the new one stand before it: it goes behind them.
    WriteFile(Encoded({EntryOf(100, "Winner"), EntryOf(300, "Winner"), EntryOf(300, "Winner"),
                       EntryOf(400, "Zed")}));
    RunHiscoreSteps(TimeOf(300), table, dialogs);
    ASSERT_EQ(dialogs.listed.size(), 5u);
    // Rows 1 and 2 hold the equal entries, so the new one lands at row 3, ahead of Zed at 400.
    EXPECT_EQ(dialogs.newEntry, 3);
    EXPECT_EQ(dialogs.listed[3], EntryOf(300, "Winner"));
}

TEST_F(HiscoreFlow, FirstWinAsksForTheNameEntersItAndShowsTheList) {
    const std::string time = TimeOf(4'321);
    RunHiscoreSteps(time, table, dialogs);
    EXPECT_EQ(dialogs.shown, (Lines{"name " + time, "list"}));
    EXPECT_EQ(dialogs.offeredName, "Player");
    EXPECT_EQ(dialogs.caption, "Best times for 5 x 5.");
    EXPECT_EQ(dialogs.listed, Lines{time + "   Winner"});
    EXPECT_EQ(dialogs.newEntry, 0);
    EXPECT_EQ(ReadTextLines(FilePath()), Encoded({time + "   Winner"}));
}

TEST_F(HiscoreFlow, NextNameDialogOffersTheNameLastEntered) {
    dialogs.nameToEnter = "";
    RunHiscoreSteps(TimeOf(500), table, dialogs);
    // An empty name is kept: the entry is the time and its three separator spaces alone.
    EXPECT_EQ(dialogs.listed, Lines{TimeOf(500) + "   "});

    dialogs.nameToEnter = "J\xc3\xbcrgen";
    RunHiscoreSteps(TimeOf(600), table, dialogs);
    // The empty name entered first is now the stored default and is offered as it is, not replaced
    // by Player.
    EXPECT_EQ(dialogs.offeredName, "");

    RunHiscoreSteps(TimeOf(700), table, dialogs);
    EXPECT_EQ(dialogs.offeredName, "J\xc3\xbcrgen");
}

TEST_F(HiscoreFlow, TimeThatEarnsNoPlaceGetsTheTooBadDialog) {
    const Lines entries = Entries(50);
    WriteFile(Encoded(entries));
    const QByteArray before = FileBytes();
    // The first 11 characters are the time alone; equalling the slowest of 50 entries earns no
    // place, and neither the file nor the default name is written.
    const std::string time = entries[49].substr(0, 11);
    RunHiscoreSteps(time, table, dialogs);
    EXPECT_EQ(dialogs.shown, Lines{"too bad " + time});
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(ReadRegString(SettingsKey, "DefaultName", "<none>"), "<none>");
}

TEST_F(HiscoreFlow, FailedSaveStopsBeforeTheListWithTheNameStored) {
    // A plain file named Hiscores stands where the table's folder must be created, so saving
    // fails.
    QFile blocker(QDir(programDir).filePath("Hiscores"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.nameToEnter = "Unlucky";
    EXPECT_THROW(RunHiscoreSteps(TimeOf(900), table, dialogs), HiscoreFileError);
    EXPECT_EQ(dialogs.shown, Lines{"name " + TimeOf(900)});
    // The name is stored before the save is tried, so it survives the failure.
    EXPECT_EQ(ReadRegString(SettingsKey, "DefaultName", "<none>"), "Unlucky");
}

TEST_F(HiscoreFlow, UnreadableFileStopsBeforeAnyDialog) {
    // A folder in the table file's place cannot be read as a file, so both flows throw while
    // loading, before any dialog.
    ASSERT_TRUE(QDir(programDir).mkpath(HiscoreFileName(5, 5)));
    EXPECT_THROW(RunHiscoreSteps(TimeOf(900), table, dialogs), HiscoreFileError);
    EXPECT_THROW(mgHiscoresClick(table, dialogs), HiscoreFileError);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace tubix
