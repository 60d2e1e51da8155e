// Locking pieces in the main window: Ctrl + left click and the key L lock and unlock, a locked
// piece refuses every kind of turn, and the locks last as long as their board.
#include "boardfixture.h"

#include "graphics/tilesets.h"
#include "ui/clicksound.h"
#include "ui/customsizeform.h"
#include "ui/nameform.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace tubix {
namespace {

class LockingTest : public BoardTest {
  protected:
    std::optional<QSignalSpy> sounds;

    void StartWithStubs(int width, int height) {
        StartWithSize(width, height);
        FillWithStubs();
        sounds.emplace(MainForm->findChild<ClickSound*>(QStringLiteral("ClickSound")),
                       &ClickSound::Played);
        ASSERT_TRUE(sounds->isValid());
    }

    // A click where a player's pointer may well be: on the last pixel of the cell, its corner
    // away from the board's top left.
    static void Click(QPoint cell, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(MainForm->Display, button, modifiers, CellRect(cell).bottomRight());
    }

    static void CtrlClick(QPoint cell) {
        // The first pixel this time, so that both edges of a cell are clicked.
        QTest::mouseClick(MainForm->Display, Qt::LeftButton, Qt::ControlModifier,
                          CellRect(cell).topLeft());
    }

    // Nothing turned, no sound, and the clock waits for the first turn.
    void ExpectNothingHappened() {
        EXPECT_TRUE(TurnedCells().empty());
        EXPECT_FALSE(ClockRunning);
        EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
        EXPECT_EQ(sounds->count(), 0);
    }
};

TEST_F(LockingTest, CtrlClickLocksAPieceAndAgainUnlocksIt) {
    StartWithStubs(5, 5);
    CtrlClick({3, 2});
    EXPECT_EQ(CellsDrawnOver(), std::vector<QPoint>{QPoint(3, 2)});
    CtrlClick({1, 4});
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{QPoint(1, 4), QPoint(3, 2)}));
    EXPECT_EQ(MainForm->View().LockedCells(), (QList<QPoint>{{1, 4}, {3, 2}}));
    CtrlClick({3, 2});
    EXPECT_EQ(CellsDrawnOver(), std::vector<QPoint>{QPoint(1, 4)});
    ExpectNothingHappened();
}

TEST_F(LockingTest, TheKeyLTogglesTheLockOfTheFramedPieceAndShowsTheFrame) {
    StartWithStubs(5, 5);
    Press(Qt::Key_L);
    EXPECT_EQ(CellsDrawnOver(), std::vector<QPoint>{QPoint(0, 0)});
    const QImage lockedAndFramed = Shown();
    // The mouse hides the frame; the lock stays.
    CtrlClick({2, 3});
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{QPoint(0, 0), QPoint(2, 3)}));
    CtrlClick({2, 3});
    const QImage locked = Shown();
    EXPECT_NE(locked.copy(CellRect({0, 0})), lockedAndFramed.copy(CellRect({0, 0})));

    // The frame comes back on the clicked cell; L there locks it, L again unlocks it.
    Press(Qt::Key_Up);
    Press(Qt::Key_L);
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{QPoint(0, 0), QPoint(2, 2)}));
    const QImage framedLocked = Shown();
    Press(Qt::Key_L);
    const QImage framedOnly = Shown();
    EXPECT_NE(framedLocked.copy(CellRect({2, 2})), framedOnly.copy(CellRect({2, 2})));
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{QPoint(0, 0), QPoint(2, 2)}));
    Press(Qt::Key_Home);
    Press(Qt::Key_Up, Qt::NoModifier, 2);
    Press(Qt::Key_L);
    EXPECT_EQ(CellsDrawnOver(), std::vector<QPoint>{QPoint(0, 0)});
    ExpectNothingHappened();
}

TEST_F(LockingTest, LWithAModifierIsNotTheBoards) {
    StartWithStubs(5, 5);
    Press(Qt::Key_L, Qt::ControlModifier);
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(CellsDrawnOver().empty());
}

// One way of turning a piece: a mouse button, or the key Space when the button is none.
struct TurnAttempt {
    const char* name;
    bool switched;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const TurnAttempt& attempt, std::ostream* os) {
    *os << attempt.name;
}

class TurnsOfALockedPiece : public LockingTest,
                            public ::testing::WithParamInterface<TurnAttempt> {
  protected:
    static void Turn(QPoint cell) {
        const TurnAttempt& attempt = GetParam();
        if (attempt.button != Qt::NoButton) {
            Click(cell, attempt.button, attempt.modifiers);
            return;
        }
        Press(Qt::Key_Home);
        Press(Qt::Key_Up, Qt::NoModifier, MapHeight);
        Press(Qt::Key_Right, Qt::NoModifier, cell.x());
        Press(Qt::Key_Down, Qt::NoModifier, cell.y());
        Press(Qt::Key_Space, attempt.modifiers);
    }
};

TEST_P(TurnsOfALockedPiece, AreRefusedWithoutSoundOrClock) {
    StartWithStubs(5, 5);
    if (GetParam().switched) MainForm->moSwitchMouse->trigger();
    CtrlClick({2, 2});
    Turn({2, 2});
    ExpectNothingHappened();
    EXPECT_EQ(CellsDrawnOver().front(), QPoint(2, 2));

    // The same turn of the piece below, which is not locked, turns it.
    Turn({2, 3});
    EXPECT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(2, 3)});
    EXPECT_TRUE(ClockRunning);
    EXPECT_EQ(sounds->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, TurnsOfALockedPiece,
    ::testing::Values(TurnAttempt{"LeftClick", false, Qt::LeftButton, Qt::NoModifier},
                      TurnAttempt{"RightClick", false, Qt::RightButton, Qt::NoModifier},
                      TurnAttempt{"MiddleClick", false, Qt::MiddleButton, Qt::NoModifier},
                      TurnAttempt{"LeftClickSwitched", true, Qt::LeftButton, Qt::NoModifier},
                      TurnAttempt{"RightClickSwitched", true, Qt::RightButton, Qt::NoModifier},
                      TurnAttempt{"MiddleClickSwitched", true, Qt::MiddleButton, Qt::NoModifier},
                      TurnAttempt{"CtrlRightClick", false, Qt::RightButton, Qt::ControlModifier},
                      TurnAttempt{"CtrlMiddleClick", false, Qt::MiddleButton, Qt::ControlModifier},
                      TurnAttempt{"Space", false, Qt::NoButton, Qt::NoModifier},
                      TurnAttempt{"ShiftSpace", false, Qt::NoButton, Qt::ShiftModifier},
                      TurnAttempt{"SpaceSwitched", true, Qt::NoButton, Qt::NoModifier},
                      TurnAttempt{"ShiftSpaceSwitched", true, Qt::NoButton, Qt::ShiftModifier}),
    [](const auto& info) { return std::string(info.param.name); });

class MarksOverALockedPiece : public LockingTest,
                              public ::testing::WithParamInterface<bool> {};

// A click, or a key turn, while the ends are marked only removes the marks, on a locked piece as
// on any other; the locked piece still turns no more after that.
TEST_P(MarksOverALockedPiece, AreRemovedByItsClickOrKeyTurn) {
    const bool byKey = GetParam();
    StartWithStubs(5, 5);
    const QImage unmarked = Underneath();
    Press(Qt::Key_L);
    Press(Qt::Key_F3);
    ASSERT_TRUE(MainForm->mgMarkEnds->isChecked());
    ASSERT_NE(Underneath(), unmarked);
    const auto turn = [byKey] { byKey ? Press(Qt::Key_Space) : Click({0, 0}); };
    turn();
    EXPECT_FALSE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(Underneath(), unmarked);
    turn();
    ExpectNothingHappened();
    EXPECT_EQ(CellsDrawnOver(), std::vector<QPoint>{QPoint(0, 0)});
}

INSTANTIATE_TEST_SUITE_P(Ways, MarksOverALockedPiece, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Space" : "Click"; });

TEST_F(LockingTest, ALockWhileTheEndsAreMarkedLeavesTheMarks) {
    StartWithStubs(5, 5);
    Press(Qt::Key_F3);
    const QImage marked = Underneath();
    CtrlClick({4, 4});
    EXPECT_TRUE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(Underneath(), marked);
    EXPECT_EQ(CellsDrawnOver(), std::vector<QPoint>{QPoint(4, 4)});
}

// Ends the current board in one of the ways a new one comes.
struct NewBoardCase {
    const char* name;
    std::function<void()> start;
};

void PrintTo(const NewBoardCase& entry, std::ostream* os) {
    *os << entry.name;
}

class NewBoards : public LockingTest, public ::testing::WithParamInterface<NewBoardCase> {
  public:
    static void ByF2() { QTest::keyClick(MainForm->windowHandle(), Qt::Key_F2); }

    static void BySizeMenu() { MainForm->ms10->trigger(); }

    static void ByCustomSize() {
        WhenModal([](QWidget*) {
            CustomSizeForm->updownWidth->setValue(7);
            CustomSizeForm->updownHeight->setValue(6);
            CustomSizeForm->modalOK->click();
        });
        MainForm->msCustom->trigger();
        ASSERT_EQ(MapWidth, 7);
    }

    // The click that solves the board; the name is entered and the list closed.
    static void ByWinning() {
        MakeBoardOneTurnFromSolved();
        bool named = false;
        WhenModal([&named](QWidget*) {
            named = true;
            WhenModal([](QWidget* list) { QTest::keyClick(list, Qt::Key_Return); });
            QTest::keyClick(NameForm->TextField, Qt::Key_Return);
        });
        Click({2, 0});
        ASSERT_TRUE(named);
        ASSERT_FALSE(IsSolved());
    }
};

TEST_P(NewBoards, StartWithNoPieceLocked) {
    StartWithStubs(5, 5);
    CtrlClick({0, 0});
    CtrlClick({3, 0});
    ASSERT_EQ(CellsDrawnOver().size(), 2u);
    GetParam().start();
    EXPECT_TRUE(CellsDrawnOver().empty());
    FillWithStubs();
    Click({0, 0});
    Click({3, 0}, Qt::RightButton);
    EXPECT_EQ(TurnedCells(), (std::vector<QPoint>{QPoint(0, 0), QPoint(3, 0)}));
}

INSTANTIATE_TEST_SUITE_P(Ways, NewBoards,
                         ::testing::Values(NewBoardCase{"F2", &NewBoards::ByF2},
                                           NewBoardCase{"SizeMenu", &NewBoards::BySizeMenu},
                                           NewBoardCase{"CustomSize", &NewBoards::ByCustomSize},
                                           NewBoardCase{"Win", &NewBoards::ByWinning}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockingTest, AChangeOfTileSetKeepsTheLocksOnTheirPieces) {
    StartWithStubs(5, 5);
    CtrlClick({1, 1});
    CtrlClick({3, 2});
    MainForm->mtMini->trigger();
    ASSERT_EQ(CurrentTileSet.TileWidth, 16);
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{QPoint(1, 1), QPoint(3, 2)}));
    Click({1, 1});
    Click({3, 2}, Qt::RightButton);
    ExpectNothingHappened();
    MainForm->mtPipes->trigger();
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{QPoint(1, 1), QPoint(3, 2)}));
}

// On every set the locked piece is hatched over: nearly every pixel of it changes, by a
// brightness step that shows at a glance on average, while more than half of every pixel's own
// brightness shows through, so that its pipe ends still read.
TEST_F(LockingTest, TheLockReadsOnEveryTileSet) {
    QTemporaryDir sets;
    const QString greySet = WriteGreyTileSet(sets);
    StartWithStubs(5, 5);
    CtrlClick({1, 1});
    for (int set = -1; set < TileSetCount; ++set) {
        SCOPED_TRACE(set);
        if (set < 0)
            LoadCustomTileSet(greySet);
        else
            MainForm->TileSetItem(set)->trigger();
        QApplication::processEvents();
        const QRect cell = CellRect({1, 1});
        const QImage shown = Shown().copy(cell);
        const QImage underneath = Underneath().copy(cell);
        int changed = 0;
        int change = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const int before = qGray(underneath.pixel(x, y));
                const int after = qGray(shown.pixel(x, y));
                ASSERT_LE(std::abs(after - before), 128) << x << "," << y;
                changed += shown.pixel(x, y) != underneath.pixel(x, y);
                change += std::abs(after - before);
            }
        const int pixels = cell.width() * cell.height();
        EXPECT_GE(changed, pixels * 9 / 10);
        EXPECT_GE(change / pixels, 24);
    }
}

} // namespace
} // namespace tubix
