/*
 * Tests the board's shared state: TileMap holds a mask of pipe ends per cell, indexed
 * [column][row], within MapWidth by MapHeight. RotateCell turns a cell's mask, CellOpenEnds
 * reports the cell's own ends that no neighbour answers, counting ends towards the border as open,
 * and IsSolved holds when no cell on the board has an open end. The board is global, so each test
 * starts and ends on a reset board.
 */
#include "core/board.h"

#include <gtest/gtest.h>

#include <array>

namespace tubix {
namespace {

class BoardTest : public ::testing::Test {
  protected:
    // Resetting in TearDown as well keeps a changed size or mask from one test out of the next.
    void SetUp() override { ResetBoard(); }
    void TearDown() override { ResetBoard(); }
};

TEST_F(BoardTest, OneClockwiseTurnMovesEveryEndOnePlace) {
    // A clockwise turn doubles the mask within four bits and wraps the top bit round to the
    // lowest: mask 9 (bits 8 and 1) becomes bits 1 and 2, which is 3.
    const std::array<int, 16> expected = {0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15};
    for (int mask = 0; mask < 16; ++mask) {
        TileMap[0][0] = mask;
        RotateCell(0, 0, 1);
        EXPECT_EQ(TileMap[0][0], expected[mask]) << "mask " << mask;
    }
}

TEST_F(BoardTest, RotationCounts) {
    struct Case {
        int turns;
        int before;
        int after;
    };
    // Turns count modulo 4, so 1000001 turns act as one and move 8 to 1; seven turns on 6 act as
    // three, 6 to 12 to 9 to 3. The cases with -1 and -7 turns leave the mask unchanged.
    const Case cases[] = {
        {0, 1, 1},  {-1, 1, 1}, {-7, 3, 3}, {4, 1, 1},   {4, 13, 13},
        {3, 1, 8},  {2, 1, 4},  {2, 5, 5},  {1, 5, 10},  {5, 1, 2},
        {7, 6, 3},  {0, 15, 15}, {3, 0, 0}, {1000001, 8, 1},
    };
    for (const Case& c : cases) {
        TileMap[2][3] = c.before;
        RotateCell(2, 3, c.turns);
        EXPECT_EQ(TileMap[2][3], c.after) << c.before << " turned " << c.turns;
    }
}

// At (0, 0) North and West face off the board, and at (4, 4), the last cell of the 5 x 5 board,
// East and South do.
TEST_F(BoardTest, EndsOnTheBorderAreOpen) {
    TileMap[0][0] = North;
    EXPECT_EQ(CellOpenEnds(0, 0), North);
    EXPECT_FALSE(IsSolved());

    TileMap[0][0] = North | West;
    EXPECT_EQ(CellOpenEnds(0, 0), North | West);
    TileMap[0][0] = 0;
    TileMap[4][4] = East | South;
    EXPECT_EQ(CellOpenEnds(4, 4), East | South);
}

// East at (0, 0) and West at (1, 0) face each other and close both; with the West gone, the East
// is open again while the empty cell has nothing open.
TEST_F(BoardTest, AnsweredEndsAreClosed) {
    TileMap[0][0] = East;
    TileMap[1][0] = West;
    EXPECT_EQ(CellOpenEnds(0, 0), 0);
    EXPECT_EQ(CellOpenEnds(1, 0), 0);
    EXPECT_TRUE(IsSolved());

    TileMap[1][0] = 0;
    EXPECT_EQ(CellOpenEnds(0, 0), East);
    EXPECT_EQ(CellOpenEnds(1, 0), 0);
    EXPECT_FALSE(IsSolved());
}

// (2, 3)'s West and East are met by (1, 3) and (3, 3); (2, 2)'s South stays open until (2, 3) gets
// a North to meet it.
TEST_F(BoardTest, OnlyTheCellsOwnEndsCount) {
    // A neighbour's end facing a side without an end is the neighbour's open end.
    TileMap[2][2] = South;
    TileMap[2][3] = East | West;
    TileMap[1][3] = East;
    TileMap[3][3] = West;
    EXPECT_EQ(CellOpenEnds(2, 2), South);
    EXPECT_EQ(CellOpenEnds(2, 3), 0);
    TileMap[2][3] = North | East | West;
    EXPECT_EQ(CellOpenEnds(2, 2), 0);
    EXPECT_EQ(CellOpenEnds(2, 3), 0);
    EXPECT_TRUE(IsSolved());
}

TEST_F(BoardTest, AnEmptyBoardIsSolved) { EXPECT_TRUE(IsSolved()); }

// With the board at 5 x 5, column 5 and row 5 lie outside it: their masks neither answer (4, 0)'s
// East nor keep the board from being solved.
TEST_F(BoardTest, CellsBeyondTheBoardAreNeverRead) {
    TileMap[4][0] = East;
    TileMap[5][0] = West; // left over from a larger game
    EXPECT_EQ(CellOpenEnds(4, 0), East);
    TileMap[4][0] = 0;
    TileMap[0][5] = North | South;
    TileMap[0][4] = 0;
    EXPECT_TRUE(IsSolved());
}

// On a 5 x 10 board IsSolved looks at rows past the fifth; row 9 is the bottom, so a South there
// faces the border.
TEST_F(BoardTest, ATallBoardIsTestedOverAllItsCells) {
    MapWidth = 5;
    MapHeight = 10;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 10; ++row) {
            TileMap[column][row] = North;
            EXPECT_FALSE(IsSolved()) << column << "," << row;
            TileMap[column][row] = 0;
        }
    }
    TileMap[0][9] = South;
    EXPECT_EQ(CellOpenEnds(0, 9), South);
    TileMap[0][9] = 0;
    TileMap[0][8] = South;
    TileMap[0][9] = North;
    EXPECT_TRUE(IsSolved());
}

} // namespace
} // namespace tubix
