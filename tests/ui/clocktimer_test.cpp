// The clock's timer in the main window: it runs while the clock does and only then, so that a
// game that waits for its first click, or for the next game, costs nothing a hundred times a
// second; what the player sees is the same.
#include "mainformfixture.h"

#include "ui/display.h"
#include "ui/hiform.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace tubix {
namespace {

class ClockTimerTest : public MainFormTest {
  protected:
    void StartShown() {
        Start();
        MainForm->moSound->setChecked(false);
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
        // An open end at the corner keeps the board unsolved whatever the clicks turn.
        TileMap[4][4] = 15;
    }

    static void ClickCell(int column, int row) {
        QTest::mouseClick(MainForm->Display, Qt::LeftButton, {},
                          QPoint(column * 32 + 7, row * 32 + 25));
    }

    static QString ClockText() { return MainForm->StatusPanels[0]->text(); }

    // Whether the clock panel shows another time within a second.
    static bool ClockMoves() {
        const QString before = ClockText();
        return QTest::qWaitFor([&] { return ClockText() != before; }, 1000);
    }
};

TEST_F(ClockTimerTest, RunsFromTheFirstTurnUntilTheNextGame) {
    StartShown();
    EXPECT_FALSE(MainForm->Timer->isActive()) << "before the first click";

    MainForm->mgMarkEnds->trigger();
    ClickCell(1, 1);
    EXPECT_FALSE(MainForm->Timer->isActive()) << "a click that removes the marks turns nothing";
    EXPECT_EQ(ClockText(), "---");

    ClickCell(1, 1);
    EXPECT_TRUE(MainForm->Timer->isActive());
    EXPECT_EQ(MainForm->Timer->interval(), 10);
    EXPECT_TRUE(ClockMoves());
    ClickCell(2, 1);
    EXPECT_TRUE(MainForm->Timer->isActive());

    MainForm->mgNew->trigger();
    EXPECT_FALSE(MainForm->Timer->isActive()) << "a new game waits for its first click";
    EXPECT_EQ(ClockText(), "---");
}

// Another size is a new game as well; a board size that is already chosen changes nothing.
TEST_F(ClockTimerTest, StopsWithANewSizeAndGoesOnForTheSameOne) {
    StartShown();
    ClickCell(0, 0);
    MainForm->ms5->trigger();
    EXPECT_TRUE(MainForm->Timer->isActive());
    MainForm->ms10->trigger();
    EXPECT_FALSE(MainForm->Timer->isActive());
    EXPECT_EQ(ClockText(), "---");
}

// The hiscore list opened during a game leaves the clock running, and shown.
TEST_F(ClockTimerTest, KeepsRunningWhileTheHiscoreListIsOpen) {
    StartShown();
    ClickCell(3, 2);
    bool active = false;
    bool moved = false;
    WhenModal([&](QWidget* modal) {
        active = MainForm->Timer->isActive();
        moved = ClockMoves();
        modal->close();
    });
    MainForm->mgHiscores->trigger();
    EXPECT_TRUE(active);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(MainForm->Timer->isActive());
}

} // namespace
} // namespace tubix
