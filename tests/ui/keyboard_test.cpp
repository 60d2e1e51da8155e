// Playing with the keyboard in the main window: the cursor, its keys, the turns and the scroll
// area keeping the cursor in view.
#include "boardfixture.h"

#include "graphics/renderer.h"
#include "ui/display.h"
#include "ui/hiform.h"
#include "ui/nameform.h"
#include "ui/wrappingmenubar.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <ostream>
#include <vector>

namespace tubix {
namespace {

class KeyboardTest : public BoardTest {
  protected:
    // The cell that the shown cursor frames: the one cell where the display's picture differs
    // from the board's. Empty when the picture is the board's.
    static std::optional<QPoint> CursorCell() {
        const std::vector<QPoint> cells = CellsDrawnOver();
        EXPECT_LE(cells.size(), 1u) << "drawn beyond one cell";
        if (cells.empty()) return std::nullopt;
        return cells.front();
    }
};

TEST_F(KeyboardTest, TheCursorIsHiddenUntilTheFirstKeyAndThenMovesFromTheTopLeftCell) {
    StartWithSize(5, 5);
    EXPECT_EQ(CursorCell(), std::nullopt);
    const QImage board = Shown();
    Press(Qt::Key_Right);
    EXPECT_EQ(CursorCell(), QPoint(1, 0));
    // The board and the clock stay as they were.
    EXPECT_EQ(Underneath(), board);
    EXPECT_FALSE(ClockRunning);
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
}

TEST_F(KeyboardTest, SpaceBeforeAnyArrowTurnsTheTopLeftPiece) {
    StartWithSize(5, 5);
    FillWithStubs();
    Press(Qt::Key_Space);
    EXPECT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(0, 0)});
    EXPECT_EQ(CursorCell(), QPoint(0, 0));
}

struct TurnCase {
    bool switched;
    Qt::KeyboardModifiers modifiers;
    int turned; // the north stub after the key
};

void PrintTo(const TurnCase& entry, std::ostream* os) {
    *os << (entry.modifiers == Qt::ShiftModifier ? "Shift+Space" : "Space")
        << (entry.switched ? " with switched buttons" : "");
}

class KeyTurns : public KeyboardTest, public ::testing::WithParamInterface<TurnCase> {};

// Space turns clockwise and Shift+Space counter-clockwise, whatever the mouse buttons do.
TEST_P(KeyTurns, TurnTheSameWayWithOrWithoutSwitchedButtons) {
    StartWithSize(5, 5);
    if (GetParam().switched) MainForm->moSwitchMouse->trigger();
    FillWithStubs();
    Press(Qt::Key_Down);
    Press(Qt::Key_Right, Qt::NoModifier, 2);
    Press(Qt::Key_Space, GetParam().modifiers);
    ASSERT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(2, 1)});
    EXPECT_EQ(TileMap[2][1], GetParam().turned);
    // The board shows the turned piece as a click would have drawn it.
    const QImage& atlas = MainForm->Images().TileAtlas;
    const QRect cell = CellRect({2, 1});
    const PixelRect source = TileSourceRect(atlas, cell.width(), cell.height(), GetParam().turned);
    EXPECT_EQ(Underneath().copy(cell),
              atlas.copy(source.Left, source.Top, cell.width(), cell.height())
                  .convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTurns,
                         ::testing::Values(TurnCase{false, Qt::NoModifier, East},
                                           TurnCase{false, Qt::ShiftModifier, West},
                                           TurnCase{true, Qt::NoModifier, East},
                                           TurnCase{true, Qt::ShiftModifier, West}),
                         [](const auto& info) {
                             return std::string(info.param.modifiers == Qt::ShiftModifier
                                                    ? "ShiftSpace"
                                                    : "Space") +
                                    (info.param.switched ? "Switched" : "");
                         });

TEST_F(KeyboardTest, OtherModifiersWithTheBoardsKeysLeaveTheBoardAlone) {
    StartWithSize(5, 5);
    FillWithStubs();
    Press(Qt::Key_Space, Qt::ControlModifier);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(TurnedCells().empty());
    EXPECT_EQ(CursorCell(), std::nullopt);
}

struct MoveCase {
    const char* name;
    std::vector<Qt::Key> keys;
    QPoint cell;
};

void PrintTo(const MoveCase& entry, std::ostream* os) {
    *os << entry.name;
}

class CursorMoves : public KeyboardTest, public ::testing::WithParamInterface<MoveCase> {};

// On a board of 7 x 5 cells the cursor starts at the top left and stops at the edges.
TEST_P(CursorMoves, StopAtTheEdgesAndGoToTheRowsEnds) {
    StartWithSize(7, 5);
    for (Qt::Key key : GetParam().keys)
        Press(key);
    EXPECT_EQ(CursorCell(), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMoves,
    ::testing::Values(
        MoveCase{"LeftAndUpAtTheTopLeft", {Qt::Key_Left, Qt::Key_Up}, {0, 0}},
        MoveCase{"RightPastTheEdge", std::vector<Qt::Key>(9, Qt::Key_Right), {6, 0}},
        MoveCase{"DownPastTheEdge", std::vector<Qt::Key>(9, Qt::Key_Down), {0, 4}},
        MoveCase{"BackFromTheBottomRight",
                 {Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                  Qt::Key_Right, Qt::Key_Left, Qt::Key_Up},
                 {5, 3}},
        MoveCase{"HomeGoesToTheFirstCellOfTheRow",
                 {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Home},
                 {0, 1}},
        MoveCase{"EndGoesToTheLastCellOfTheRow", {Qt::Key_Down, Qt::Key_Down, Qt::Key_End}, {6, 2}},
        MoveCase{"HomeAtTheFirstCellStays", {Qt::Key_Home}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, TheKeypadsArrowsMoveToo) {
    StartWithSize(5, 5);
    Press(Qt::Key_Right, Qt::KeypadModifier);
    Press(Qt::Key_Down, Qt::KeypadModifier);
    EXPECT_EQ(CursorCell(), QPoint(1, 1));
}

TEST_F(KeyboardTest, WhileTheMarksAreShownOnlyAKeyTurnRemovesThemAndTurnsNothing) {
    StartWithSize(5, 5);
    const QImage unmarked = Underneath();
    Press(Qt::Key_F3);
    ASSERT_TRUE(MainForm->mgMarkEnds->isChecked());
    const QImage marked = Underneath();
    Press(Qt::Key_Right);
    Press(Qt::Key_End);
    EXPECT_TRUE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(Underneath(), marked);

    const int piece = TileMap[4][0];
    Press(Qt::Key_Space);
    EXPECT_FALSE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(Underneath(), unmarked);
    EXPECT_EQ(TileMap[4][0], piece);
    EXPECT_FALSE(ClockRunning);

    Press(Qt::Key_Space);
    EXPECT_EQ(TileMap[4][0], RotateMaskClockwise(piece));
}

TEST_F(KeyboardTest, TheClockStartsAtTheFirstKeyTurn) {
    StartWithSize(5, 5);
    FillWithStubs();
    MainForm->SetClock([] { return QTime(9, 15, 0, 0); });
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    UpdateClock(); // what the timer does every 10 ms
    EXPECT_FALSE(ClockRunning);
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");

    MainForm->SetClock([] { return QTime(9, 15, 3, 250); });
    Press(Qt::Key_Space, Qt::ShiftModifier);
    ASSERT_TRUE(ClockRunning);
    EXPECT_EQ(StartTime.Second, 3);
    EXPECT_EQ(StartTime.Hundredth, 25);
    MainForm->SetClock([] { return QTime(9, 15, 5, 0); });
    UpdateClock(); // what the timer does every 10 ms
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "00:00:01.75");
}

TEST_F(KeyboardTest, TheMouseHidesTheCursorOnItsCellAndTheNextKeyShowsItThere) {
    StartWithSize(5, 5);
    FillWithStubs();
    Press(Qt::Key_Right);
    ASSERT_EQ(CursorCell(), QPoint(1, 0));
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, QPoint(3 * 32 + 5, 2 * 32 + 5));
    EXPECT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(3, 2)});
    EXPECT_EQ(CursorCell(), std::nullopt);
    Press(Qt::Key_Right);
    EXPECT_EQ(CursorCell(), QPoint(4, 2));
}

TEST_F(KeyboardTest, EveryNewBoardPutsTheCursorOnItsTopLeftCell) {
    StartWithSize(5, 5);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_F2);
    EXPECT_EQ(CursorCell(), QPoint(0, 0));
    Press(Qt::Key_End);
    MainForm->ms10->trigger();
    ASSERT_EQ(MapWidth, 10);
    EXPECT_EQ(CursorCell(), QPoint(0, 0));
    // A change of tile set keeps the cell and frames it at the new tile size.
    Press(Qt::Key_Down);
    MainForm->mtMini->trigger();
    EXPECT_EQ(CursorCell(), QPoint(0, 1));
}

TEST_F(KeyboardTest, AKeyTurnThatSolvesTheBoardWinsAndTheNextBoardStartsTopLeft) {
    StartWithSize(5, 5);
    MakeBoardOneTurnFromSolved();
    QString nameTime;
    bool listShown = false;
    WhenModal([&](QWidget* modal) {
        ASSERT_EQ(modal, NameForm);
        nameTime = NameForm->LabelTime->text();
        WhenModal([&](QWidget* next) {
            listShown = next == HiForm;
            QTest::keyClick(next, Qt::Key_Return);
        });
        QTest::keyClick(NameForm->TextField, Qt::Key_Return);
    });
    Press(Qt::Key_Right, Qt::NoModifier, 2);
    Press(Qt::Key_Space);
    EXPECT_FALSE(nameTime.isEmpty());
    EXPECT_TRUE(listShown);
    EXPECT_TRUE(GameActive);
    EXPECT_FALSE(IsSolved());
    EXPECT_EQ(CursorCell(), QPoint(0, 0));
}

struct FocusCase {
    const char* name;
    QWidget* (*holder)(); // the widget given the focus; none for the window itself
};

void PrintTo(const FocusCase& entry, std::ostream* os) {
    *os << entry.name;
}

class FocusInTheWindow : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {};

// Wherever the focus is in the main window, the arrows move the cursor rather than the scroll
// bars, and the menus' keys still work.
TEST_P(FocusInTheWindow, TheBoardGetsItsKeysAndTheMenusTheirs) {
    StartWithSize(50, 50);
    if (QWidget* holder = GetParam().holder())
        holder->setFocus(Qt::OtherFocusReason);
    else if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::processEvents();
    Press(Qt::Key_Right, Qt::NoModifier, 3);
    Press(Qt::Key_Down);
    EXPECT_EQ(CursorCell(), QPoint(3, 1));
    EXPECT_EQ(MainForm->ScrollBox->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(MainForm->ScrollBox->verticalScrollBar()->value(), 0);

    const int piece = TileMap[3][1];
    Press(Qt::Key_Space);
    EXPECT_EQ(TileMap[3][1], RotateMaskClockwise(piece));
    Press(Qt::Key_F3);
    EXPECT_TRUE(MainForm->mgMarkEnds->isChecked());
    Press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), MainForm->mGame);
    MainForm->mGame->close();
}

INSTANTIATE_TEST_SUITE_P(
    Holders, FocusInTheWindow,
    ::testing::Values(
        FocusCase{"Display", []() -> QWidget* { return MainForm->Display; }},
        FocusCase{"ScrollBox", []() -> QWidget* { return MainForm->ScrollBox; }},
        FocusCase{"Viewport", []() -> QWidget* { return MainForm->ScrollBox->viewport(); }},
        FocusCase{"ScrollBar",
                  []() -> QWidget* { return MainForm->ScrollBox->verticalScrollBar(); }},
        FocusCase{"StatusBar", []() -> QWidget* { return MainForm->statusBar(); }},
        FocusCase{"Nothing", []() -> QWidget* { return nullptr; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt alone hands the keyboard to the menu bar: its arrows go through the menus, and the keys it
// leaves alone do not reach the board either.
TEST_F(KeyboardTest, KeysWorkingTheMenuBarAreNotTheBoards) {
    StartWithSize(5, 5);
    Press(Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), MainForm->menuBar());
    Press(Qt::Key_Right);
    EXPECT_EQ(qobject_cast<WrappingMenuBar*>(MainForm->menuBar())->KeyboardTitle(),
              MainForm->mSize->menuAction());
    Press(Qt::Key_End);
    Press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(CursorCell(), std::nullopt);
    EXPECT_FALSE(ClockRunning);
}

// On a board larger than the window the scroll area follows the cursor to every edge.
TEST_F(KeyboardTest, TheScrollAreaKeepsTheCursorsCellInView) {
    StartWithSize(50, 50);
    QWidget* viewport = MainForm->ScrollBox->viewport();
    ASSERT_LT(viewport->width(), MainForm->Display->width());
    ASSERT_LT(viewport->height(), MainForm->Display->height());
    auto cellInView = [&](QPoint cell) {
        const QRect rect = CellRect(cell);
        return viewport->rect().contains(
            QRect(MainForm->Display->mapTo(viewport, rect.topLeft()), rect.size()));
    };
    struct Step {
        Qt::Key key;
        int times;
        QPoint cell;
    };
    const Step steps[] = {{Qt::Key_End, 1, {49, 0}},     {Qt::Key_Down, 49, {49, 49}},
                          {Qt::Key_Home, 1, {0, 49}},    {Qt::Key_Up, 30, {0, 19}},
                          {Qt::Key_Right, 30, {30, 19}}, {Qt::Key_Up, 19, {30, 0}}};
    for (const Step& step : steps) {
        Press(step.key, Qt::NoModifier, step.times);
        QApplication::processEvents();
        EXPECT_EQ(CursorCell(), step.cell);
        EXPECT_TRUE(cellInView(step.cell)) << step.cell.x() << "," << step.cell.y();
    }
    // The mouse's clicks do not scroll the board.
    const int scrolled = MainForm->ScrollBox->horizontalScrollBar()->value();
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {},
                      MainForm->Display->mapFrom(viewport, QPoint(5, 5)));
    EXPECT_EQ(MainForm->ScrollBox->horizontalScrollBar()->value(), scrolled);
}

// The cursor must stand out from every set's artwork: at each point of its frame one of its
// lines differs clearly in brightness from the artwork underneath.
TEST_F(KeyboardTest, TheCursorReadsOnEveryTileSet) {
    QTemporaryDir sets;
    const QString greySet = WriteGreyTileSet(sets);

    StartWithSize(5, 5);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    auto brightness = [](QRgb pixel) { return qGray(pixel); };
    for (int set = -1; set < TileSetCount; ++set) {
        if (set < 0)
            LoadCustomTileSet(greySet);
        else
            MainForm->TileSetItem(set)->trigger();
        QApplication::processEvents();
        const QRect cell = CellRect({1, 1});
        const QImage shown = Shown();
        const QImage underneath = Underneath();
        // Across the top and the left edge, up to a quarter of the tile deep, away from the
        // corners, where the lines of the two sides meet.
        const int depth = std::max(3, cell.width() / 4);
        for (int along = depth; along < cell.width() - depth; ++along) {
            int top = 0, left = 0;
            for (int d = 0; d < depth; ++d) {
                const QPoint t(cell.left() + along, cell.top() + d);
                const QPoint l(cell.left() + d, cell.top() + along);
                top = std::max(
                    top, std::abs(brightness(shown.pixel(t)) - brightness(underneath.pixel(t))));
                left = std::max(
                    left, std::abs(brightness(shown.pixel(l)) - brightness(underneath.pixel(l))));
            }
            EXPECT_GE(std::min(top, left), 100) << "set " << set << " at " << along;
        }
    }
}

} // namespace
} // namespace tubix
