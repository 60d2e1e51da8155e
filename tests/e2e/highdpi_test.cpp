// The program on a screen scaled to 200 %: the board is as sharp as the text beside it.
#include "e2etest.h"

namespace e2e {
namespace {

TEST_F(E2eTest, AtTwiceTheScaleTheScreenShowsTheTilesDrawnAtTwiceTheResolution) {
    const TileAtlas sharp = TileAtlas::BuiltIn(PipesAtlas, 2);
    ASSERT_TRUE(sharp.IsValid());
    ASSERT_EQ(sharp.TileWidth(), 64);
    tubix.SetEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    const std::optional<WindowId> window = StartAndWaitForBoard(sharp, 5, 5);
    ASSERT_TRUE(window);
    const std::optional<Board> board = WaitForBoard(*window, sharp, 5, 5);
    ASSERT_TRUE(board);

    // A click in the middle of a cell on the screen turns that cell's piece.
    for (int row = 0; row < board->rows; ++row)
        for (int column = 0; column < board->columns; ++column)
            if (const int piece = board->At(column, row); TurnClockwise(piece) != piece) {
                ClickCell(*window, *board, column, row, Button::Left);
                EXPECT_TRUE(WaitForCell(*window, sharp, *board, column, row, TurnClockwise(piece)));
                return;
            }
    FAIL() << "a new board holds a piece that a turn changes";
}

} // namespace
} // namespace e2e
