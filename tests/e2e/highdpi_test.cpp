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

class ScaledClicks : public E2eTest, public ::testing::WithParamInterface<int> {};

// At a whole scale the screen shows the board pixel for pixel, so that a click can be put on any
// device pixel of it: the first and the last of a cell each way turn that cell, on the board's
// first and last row and column too.
TEST_P(ScaledClicks, EveryDevicePixelOfACellTurnsThatCell) {
    const int scale = GetParam();
    const TileAtlas sharp = TileAtlas::BuiltIn(PipesAtlas, scale);
    ASSERT_TRUE(sharp.IsValid());
    tubix.SetEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    const std::optional<WindowId> window = StartAndWaitForBoard(sharp, 5, 5);
    ASSERT_TRUE(window);
    std::optional<Board> board = WaitForBoard(*window, sharp, 5, 5);
    ASSERT_TRUE(board);
    const QPoint origin = desktop.Geometry(*window).topLeft();
    for (const int column : {0, board->columns - 1})
        for (const int row : {0, board->rows - 1}) {
            const QRect cell = board->Cell(column, row);
            for (const QPoint corner :
                 {cell.topLeft(), cell.bottomRight(), cell.topRight(), cell.bottomLeft()}) {
                SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row << " at "
                                                << corner.x() << ", " << corner.y());
                const int turned = TurnClockwise(board->At(column, row));
                desktop.Click({{origin + corner, Button::Left}});
                ASSERT_TRUE(WaitForCell(*window, sharp, *board, column, row, turned));
                board->masks[static_cast<std::size_t>(row * board->columns + column)] = turned;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(WholeScales, ScaledClicks, ::testing::Values(2, 3));

} // namespace
} // namespace e2e
