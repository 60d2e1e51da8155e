// Clicks on the board and the open-end marks, seen on the screen.
#include "e2etest.h"
#include "waitfor.h"

namespace e2e {
namespace {

// A cell whose piece looks different after a clockwise and a counter-clockwise turn.
std::optional<QPoint> AsymmetricCell(const Board& board) {
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            if (TurnClockwise(board.At(column, row), 1) != TurnClockwise(board.At(column, row), 3))
                return QPoint(column, row);
    return std::nullopt;
}

TEST_F(E2eTest, ALeftClickTurnsAPieceClockwiseAndARightClickCounterClockwise) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<QPoint> cell = AsymmetricCell(*board);
    ASSERT_TRUE(cell) << "a new board holds a piece that is not symmetric";
    const int column = cell->x(), row = cell->y(), piece = board->At(column, row);

    ClickCell(*window, *board, column, row, Button::Left);
    ASSERT_TRUE(WaitForCell(*window, pipes, *board, column, row, TurnClockwise(piece, 1)));

    ClickCell(*window, *board, column, row, Button::Right);
    ASSERT_TRUE(WaitForCell(*window, pipes, *board, column, row, piece));

    ClickCell(*window, *board, column, row, Button::Right);
    EXPECT_TRUE(WaitForCell(*window, pipes, *board, column, row, TurnClockwise(piece, 3)));
    // With the click sound on, as at a first start, the clicks loaded the sound module.
    EXPECT_FALSE(tubix.Diagnostics().contains(QStringLiteral("sound module")));
}

TEST_F(E2eTest, MarkEndsCoversTheBoardAndTheNextClickOnlyRemovesTheMarks) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<QPoint> cell = AsymmetricCell(*board);
    ASSERT_TRUE(cell);

    desktop.Keys({QStringLiteral("F3")});
    // A new board always has open ends, so marks cover some of its tiles.
    ASSERT_TRUE(WaitFor([&] { return !ReadBoard(desktop.Grab(*window), pipes, 5, 5); }))
        << "F3 put no marks on the board";

    ClickCell(*window, *board, cell->x(), cell->y(), Button::Left);
    ASSERT_TRUE(
        WaitForCell(*window, pipes, *board, cell->x(), cell->y(), board->At(cell->x(), cell->y())))
        << "the click did more than remove the marks";

    ClickCell(*window, *board, cell->x(), cell->y(), Button::Left);
    EXPECT_TRUE(WaitForCell(*window, pipes, *board, cell->x(), cell->y(),
                            TurnClockwise(board->At(cell->x(), cell->y()))))
        << "the click after the marks' removal turns the piece";
}

} // namespace
} // namespace e2e
