// A game won through the main window, with the real end-of-game dialogs.
#include "mainformfixture.h"

#include "hiscores/hiscoretable.h"
#include "ui/hiform.h"
#include "ui/mainform.h"
#include "ui/nameform.h"
#include "ui/suckform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <vector>

namespace tubix {
namespace {

// Each test sets the clock with SetClock before the first click and again before the winning
// click, so the elapsed time is fixed: from At(0, 0) to At(12, 340) is 12.340 seconds, shown as
// "00:00:12.34".
class WinningTest : public MainFormTest {
  protected:
    // Leaves a board that the next left click on cell (0, 0) solves.
    static void OneClickFromTheEnd() {
        // Every cell is cleared first, so no piece left from an earlier click or game keeps the
        // board unsolved.
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                TileMap[c][r] = 0;
        // A click turns North to East, as the scales tests show, so (0, 0) then faces the West end
        // at (1, 0) and the two pieces close each other.
        TileMap[0][0] = North;
        TileMap[1][0] = West;
    }
    // The hour and minute are fixed; only the seconds and milliseconds of the two readings make
    // the elapsed time.
    static QTime At(int second, int msec) { return QTime(10, 0, second, msec); }
};

TEST_F(WinningTest, AQualifyingTimeAsksForTheNameAndShowsTheList) {
    Start();
    MainForm->SetClock([] { return At(0, 0); });
    // The board is only prepared after this click, so the turn it makes does not matter.
    DisplayMouseDown(MouseButton::Left, 40, 5); // starts the clock on another cell
    MainForm->SetClock([] { return At(12, 340); });
    OneClickFromTheEnd();

    QString pending;
    QStringList listed;
    // The inner handler is registered before the Return that closes the name dialog, because the
    // list dialog opens as soon as that one closes.
    WhenModal([&](QWidget* modal) {
        ASSERT_EQ(modal, NameForm);
        EXPECT_EQ(NameForm->TextField->text(), "Player");
        pending = NameForm->LabelTime->text();
        NameForm->TextField->setText("Ann Lee");
        WhenModal([&](QWidget* next) {
            ASSERT_EQ(next, HiForm);
            EXPECT_EQ(HiForm->LabelSize->text(), "Best times for 5 x 5.");
            for (int i = 0; i < HiForm->ScoreList->count(); ++i)
                listed << HiForm->ScoreList->item(i)->text();
            QTest::keyClick(HiForm->ScoreList, Qt::Key_Return);
        });
        QTest::keyClick(NameForm->TextField, Qt::Key_Return);
    });
    // Both dialogs run inside this winning click on cell (0, 0), so their handlers have finished
    // by the time it returns.
    DisplayMouseDown(MouseButton::Left, 5, 5);

    EXPECT_EQ(pending, "00:00:12.34");
    EXPECT_EQ(listed, QStringList{"00:00:12.34   Ann Lee"});
    EXPECT_EQ(ReadRegString(SettingsKey, "DefaultName", ""), "Ann Lee");
    QFile file(QDir(HiscoreDirectory()).filePath(HiscoreFileName(5, 5)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The record ends with the two-digit width and height, the time in hundredths (12.34 seconds
    // gives 1234), the name and CRLF.
    EXPECT_TRUE(file.readAll().endsWith("0505" "00001234" "Ann Lee\r\n"));
    // The flow returned: a new game is ready.
    EXPECT_TRUE(GameActive);
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
}

// After a win the list selects the new entry and scrolls it into view, also behind entries
// with the very same text; opened later from the menu, it starts at the top again.
TEST_F(WinningTest, TheListAfterAWinSelectsAndShowsTheNewEntry) {
    MapWidth = MapHeight = 5;
    HiscoreTable table;
    // There are 40 entries of 1 to 40 seconds plus two identical 30.50 entries, 42 in all, which
    // is enough for the list to scroll.
    for (int second = 1; second <= 40; ++second)
        AddHiscore(table, QString::asprintf("00:00:%02d.00", second).toStdString(), "Bob");
    AddHiscore(table, "00:00:30.50", "Ann");
    AddHiscore(table, "00:00:30.50", "Ann");
    Start();
    MainForm->SetClock([] { return At(0, 0); });
    DisplayMouseDown(MouseButton::Left, 40, 5);
    MainForm->SetClock([] { return At(30, 500); });
    OneClickFromTheEnd();

    struct Seen {
        int current = -1;
        QList<int> selected;
        bool inView = false;
        int scrolled = -1;
        QString text;
    };
    // The list is read while its dialog is still open; once Return closes it, the selection is
    // gone.
    auto look = [](Seen& seen) {
        QListWidget* list = HiForm->ScoreList;
        seen.current = list->currentRow();
        for (const QListWidgetItem* item : list->selectedItems())
            seen.selected << list->row(item);
        if (list->currentItem()) {
            seen.inView =
                list->viewport()->rect().contains(list->visualItemRect(list->currentItem()));
            seen.text = list->currentItem()->text();
        }
        seen.scrolled = list->verticalScrollBar()->value();
    };
    Seen afterWin;
    // The name dialog is not checked here; only the name is set before Return.
    WhenModal([&](QWidget*) {
        NameForm->TextField->setText("Ann");
        WhenModal([&](QWidget* next) {
            ASSERT_EQ(next, HiForm);
            look(afterWin);
            QTest::keyClick(HiForm->ScoreList, Qt::Key_Return);
        });
        QTest::keyClick(NameForm->TextField, Qt::Key_Return);
    });
    DisplayMouseDown(MouseButton::Left, 5, 5);
    // 30 faster entries and the two identical ones stand before the new entry.
    EXPECT_EQ(afterWin.current, 32);
    EXPECT_EQ(afterWin.selected, QList<int>{32});
    EXPECT_EQ(afterWin.text, "00:00:30.50   Ann");
    EXPECT_TRUE(afterWin.inView);
    EXPECT_GT(afterWin.scrolled, 0);

    Seen fromMenu;
    WhenModal([&](QWidget*) {
        look(fromMenu);
        QTest::keyClick(HiForm->ScoreList, Qt::Key_Return);
    });
    // The handler above is registered first, because triggering the menu item opens the list
    // modally inside this call.
    MainForm->mgHiscores->trigger();
    EXPECT_EQ(fromMenu.current, 0);
    // Row 32 is the place of the earlier win; nothing from that selection should carry over.
    EXPECT_FALSE(fromMenu.selected.contains(32));
    EXPECT_EQ(fromMenu.scrolled, 0);
}

TEST_F(WinningTest, ATimeNoBetterThanTheFiftiethIsTooBad) {
    MapWidth = MapHeight = 5;
    HiscoreTable table;
    // The table is full with 50 equal times, so the new 5.00 is no better than the fiftieth and
    // gets the too-bad dialog instead of the name dialog.
    for (int i = 0; i < 50; ++i)
        AddHiscore(table, "00:00:05.00", "Fast " + std::to_string(i));
    Start();
    MainForm->SetClock([] { return At(0, 0); });
    DisplayMouseDown(MouseButton::Left, 40, 5);
    MainForm->SetClock([] { return At(5, 0); });
    OneClickFromTheEnd();

    QString shownTime;
    WhenModal([&](QWidget* modal) {
        ASSERT_EQ(modal, SuckForm);
        shownTime = SuckForm->LabelTime->text();
        QTest::keyClick(SuckForm, Qt::Key_Return);
    });
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(shownTime, "00:00:05.00");
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
    // The stored table is read again to check that the losing time changed nothing on disk.
    LoadHiscores(table);
    ASSERT_EQ(table.Count(), 50);
    for (int i = 0; i < table.Count(); ++i)
        EXPECT_EQ(table.Get(i).substr(14, 4), "Fast");
}

// The clock stops at the winning click: its timer rests while the end-of-game dialogs are open,
// the panel keeping the final time, and after them until the next game's first click.
TEST_F(WinningTest, TheEndOfGameDialogsOpenWithTheClocksTimerStopped) {
    Start();
    MainForm->SetClock([] { return At(0, 0); });
    DisplayMouseDown(MouseButton::Left, 40, 5);
    // The first click, on another cell, has started the clock's timer.
    ASSERT_TRUE(MainForm->Timer->isActive());
    MainForm->SetClock([] { return At(12, 340); });
    OneClickFromTheEnd();

    std::vector<bool> activeInDialogs;
    QStringList clockInDialogs;
    // The timer state and the panel text are captured inside each dialog, while both are still
    // open.
    auto look = [&] {
        activeInDialogs.push_back(MainForm->Timer->isActive());
        clockInDialogs << MainForm->StatusPanels[0]->text();
    };
    WhenModal([&](QWidget* modal) {
        ASSERT_EQ(modal, NameForm);
        look();
        WhenModal([&](QWidget* next) {
            ASSERT_EQ(next, HiForm);
            look();
            QTest::keyClick(HiForm->ScoreList, Qt::Key_Return);
        });
        QTest::keyClick(NameForm->TextField, Qt::Key_Return);
    });
    DisplayMouseDown(MouseButton::Left, 5, 5);

    // The timer must already be stopped when the name dialog opens, and still be stopped when the
    // list opens.
    EXPECT_EQ(activeInDialogs, (std::vector<bool>{false, false}));
    EXPECT_EQ(clockInDialogs, (QStringList{"00:00:12.34", "00:00:12.34"}));
    EXPECT_FALSE(MainForm->Timer->isActive());
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
}

} // namespace
} // namespace tubix
