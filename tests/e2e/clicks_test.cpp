// Clicks on the board and the open-end marks, seen on the screen.
#include "e2etest.h"
#include "waitfor.h"

#include <QFile>

namespace e2e {
namespace {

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
    EXPECT_FALSE(tubix.SaidItHasNoSound()) << tubix.Diagnostics().toStdString();
}

// The complaint that the other tests expect not to see is there to be seen: a copy of the
// program without its module says so once its first click has been handled.
TEST_F(E2eTest, AProgramWithoutItsSoundModuleSaysSoAtTheFirstClick) {
    ASSERT_TRUE(QFile::remove(tubix.SoundModulePath()));
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<QPoint> cell = AsymmetricCell(*board);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(tubix.SaidItHasNoSound()) << "before the first click";

    ClickCell(*window, *board, cell->x(), cell->y(), Button::Left);
    ASSERT_TRUE(WaitForCell(*window, pipes, *board, cell->x(), cell->y(),
                            TurnClockwise(board->At(cell->x(), cell->y()))));
    EXPECT_TRUE(tubix.SaidItHasNoSound()) << tubix.Diagnostics().toStdString();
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
