// The board as the player sees it: what it keeps, and which cells each change asks to paint again.
#include "graphics/boardview.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

// Rectangles in test output; found through QRect's own namespace, the global one.
inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
        << ")";
}

namespace tubix {
namespace {

// Each test starts from a board reset and sized 7 x 6, with one view whose Changed callback
// appends every reported rectangle of cells to reported, in the order the view reports them.
class BoardViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size is set after ResetBoard, so whatever the reset leaves for the width and height
        // is overridden before any test runs; TearDown resets again for the tests that follow.
        ResetBoard();
        MapWidth = 7;
        MapHeight = 6;
        view.Changed = [this](const QRect& cells) { reported.push_back(cells); };
    }
    void TearDown() override { ResetBoard(); }

    BoardView view;
    std::vector<QRect> reported;
};

TEST_F(BoardViewTest, EachChangeReportsTheCellsWhosePictureChanges) {
    const QRect board(0, 0, 7, 6);
    struct Step {
        const char* name;
        std::function<void(BoardView&)> change;
        std::vector<QRect> cells;
    };
    // The steps run in order on one view, and each expectation depends on the state left by the
    // steps before it: "the same lock" reports nothing only because (1, 4) was locked by the step
    // above.
    const Step steps[] = {
        {"the board shown", [](BoardView& v) { v.ShowBoard(); }, {board}},
        {"a piece turned", [](BoardView& v) { v.ShowPiece(3, 2, 5); }, {{3, 2, 1, 1}}},
        {"the piece it shows", [](BoardView& v) { v.ShowPiece(3, 2, 5); }, {}},
        {"a lock",
         [](BoardView& v) {
             v.SetLocked({1, 4}, true);
         },
         {{1, 4, 1, 1}}},
        {"the same lock",
         [](BoardView& v) {
             v.SetLocked({1, 4}, true);
         },
         {}},
        {"a lock off the board",
         [](BoardView& v) {
             // Column 7 lies one past the last column of a 7-wide board, so the lock is dropped
             // and nothing is reported.
             v.SetLocked({7, 0}, true);
         },
         {}},
        {"the same locks",
         [](BoardView& v) {
             // (1, 4) is already locked and (9, 9) lies off the board, so the locked cells stay
             // the same and no change is reported.
             v.SetLockedCells({{1, 4}, {9, 9}});
         },
         {}},
        {"the hidden frame moved",
         [](BoardView& v) {
             // Moving a hidden frame reports nothing; the next step, showing it, reports the new
             // cell (2, 2).
             v.SetFrameCell({2, 2});
         },
         {}},
        {"the frame shown", [](BoardView& v) { v.SetFrameShown(true); }, {{2, 2, 1, 1}}},
        {"the frame moved",
         [](BoardView& v) {
             // A shown frame that moves reports its old cell first, then its new one.
             v.SetFrameCell({6, 5});
         },
         {{2, 2, 1, 1}, {6, 5, 1, 1}}},
        {"the frame shown again", [](BoardView& v) { v.SetFrameShown(true); }, {}},
        {"the frame hidden", [](BoardView& v) { v.SetFrameShown(false); }, {{6, 5, 1, 1}}},
        {"the marks shown", [](BoardView& v) { v.ShowMarks(); }, {board}},
        {"every lock removed", [](BoardView& v) { v.SetLockedCells({}); }, {board}},
    };
    // reported is cleared before each step, so only that step's reports are compared.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        reported.clear();
        step.change(view);
        EXPECT_EQ(reported, step.cells);
    }
}

TEST_F(BoardViewTest, ShowsTheBoardAsItWasWhenShown) {
    TileMap[0][0] = North;
    TileMap[6][5] = East | West;
    view.ShowBoard();
    // Changing TileMap after ShowBoard leaves Piece(0, 0) at North: the view keeps the board as it
    // was when shown.
    TileMap[0][0] = South;
    EXPECT_EQ(view.Columns(), 7);
    EXPECT_EQ(view.Rows(), 6);
    EXPECT_EQ(view.Piece(0, 0), North);
    EXPECT_EQ(view.Piece(6, 5), East | West);

    // The marks are the open ends of the board when they were shown, until the board is shown
    // again.
    EXPECT_FALSE(view.MarksShown());
    view.ShowMarks();
    TileMap[0][0] = 0;
    EXPECT_TRUE(view.MarksShown());
    // TileMap[0][0] was South when ShowMarks ran and was cleared only afterwards, so the mark
    // still reads South.
    EXPECT_EQ(view.Marks(0, 0), South);
    EXPECT_EQ(view.Marks(6, 5), East | West);
    EXPECT_EQ(view.Marks(3, 3), 0);
    view.ShowBoard();
    EXPECT_FALSE(view.MarksShown());
    EXPECT_EQ(view.Marks(6, 5), 0);
}

TEST_F(BoardViewTest, KeepsTheLockedCellsOfTheBoardColumnByColumn) {
    view.ShowBoard();
    // (7, 2), (-1, 0) and (0, 6) lie off the 7 x 6 board and are dropped; the rest come back
    // sorted by column, then by row.
    view.SetLockedCells({{5, 0}, {1, 3}, {1, 1}, {7, 2}, {-1, 0}, {0, 6}});
    EXPECT_EQ(view.LockedCells(), (QList<QPoint>{{1, 1}, {1, 3}, {5, 0}}));
    view.SetLocked({1, 3}, false);
    view.SetLocked({6, 5}, true);
    EXPECT_EQ(view.LockedCells(), (QList<QPoint>{{1, 1}, {5, 0}, {6, 5}}));
    EXPECT_TRUE(view.IsLocked({6, 5}));
    EXPECT_FALSE(view.IsLocked({1, 3}));
    // Cells off the board read as unlocked rather than failing.
    EXPECT_FALSE(view.IsLocked({7, 5}));
    EXPECT_FALSE(view.IsLocked({-1, -1}));
}

} // namespace
} // namespace tubix
