// Locking pieces from outside, as a player does: Ctrl + left click and the key L lock the pieces
// the player is sure of, a locked piece refuses the clicks that would turn it, and a game with
// locked pieces is still won.
#include "e2etest.h"
#include "solver.h"
#include "waitfor.h"

namespace e2e {
namespace {

TEST_F(E2eTest, APlayerLocksPiecesOnTheWayAndStillWins) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<std::vector<int>> turns = SolveTurns(*board);
    ASSERT_TRUE(turns);

    // The pieces already in their place, and the first that is not.
    std::vector<QPoint> inPlace;
    std::optional<QPoint> toTurn;
    for (int row = 0; row < board->rows; ++row)
        for (int column = 0; column < board->columns; ++column) {
            const std::size_t index = static_cast<std::size_t>(row * board->columns + column);
            const int turnsNeeded = (*turns)[index];
            if (turnsNeeded == 0 && board->At(column, row) != 0)
                inPlace.emplace_back(column, row);
            else if (turnsNeeded != 0 && !toTurn)
                toTurn = QPoint(column, row);
        }
    ASSERT_TRUE(toTurn) << "a new game starts unsolved";
    ASSERT_GE(inPlace.size(), 2u) << "a board of 5 x 5 has pieces in place";

    const QPoint origin = desktop.Geometry(*window).topLeft();
    auto cellOnScreen = [&](QPoint cell) {
        return board->Cell(cell.x(), cell.y()).translated(origin);
    };
    // The first piece in place locked with the keyboard: the frame goes there and L locks it.
    QStringList keys(inPlace[0].x(), QStringLiteral("Right"));
    keys << QStringList(inPlace[0].y(), QStringLiteral("Down")) << QStringLiteral("l");
    desktop.Keys(keys);
    // The second in place and the one still to turn locked with the mouse, clicked near their
    // edges as a hurried player does; then every button on the locked piece, which turns nothing.
    // Unlocked, the clicks would turn it three quarters round in all, which shows on every piece
    // that is not in place.
    const QRect turning = cellOnScreen(*toTurn);
    desktop.Click({{cellOnScreen(inPlace[1]).bottomRight(), Button::Left, true},
                   {turning.topLeft() + QPoint(1, 1), Button::Left, true},
                   {turning.center(), Button::Left},
                   {turning.bottomLeft(), Button::Right},
                   {turning.topRight(), Button::Middle},
                   {turning.bottomRight(), Button::Left}});
    // A cell shows a tile of the set unless a lock or the keyboard's frame covers it.
    auto shownMask = [&](const QImage& picture, QPoint cell) {
        return pipes.MaskAt(picture, board->Cell(cell.x(), cell.y()).topLeft());
    };
    QImage picture;
    ASSERT_TRUE(WaitFor([&] {
        picture = desktop.Grab(*window);
        return !shownMask(picture, inPlace[1]) && !shownMask(picture, *toTurn);
    })) << "no lock shown on the pieces locked with the mouse; see "
        << KeepPicture(picture, "locked");

    // Unlocked again, it shows the piece as it was, a change from its lock that comes only once
    // the turns on the locked piece are done with; the two locked ones still show their lock.
    desktop.Click({{turning.center(), Button::Left, true}});
    const int before = board->At(toTurn->x(), toTurn->y());
    EXPECT_TRUE(WaitFor([&] {
        picture = desktop.Grab(*window);
        return shownMask(picture, *toTurn).has_value();
    })) << "the piece stays locked; see "
        << KeepPicture(picture, "unlocked");
    EXPECT_EQ(shownMask(picture, *toTurn), before)
        << "a locked piece turned; see " << KeepPicture(picture, "unlocked");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(shownMask(picture, inPlace[i]), std::nullopt)
            << "no lock shown on a locked piece; see " << KeepPicture(picture, "locked");

    // The solving clicks leave the locked pieces alone, and a click on one of them changes
    // nothing, or the board would not be solved.
    QList<PointerClick> clicks = SolvingClicks(desktop.Geometry(*window), *board, *turns);
    clicks.prepend({cellOnScreen(inPlace[0]).center(), Button::Left});
    desktop.Click(clicks);
    const std::optional<WindowId> nameDialog = desktop.WaitForWindow(QStringLiteral("Hiscore!"));
    ASSERT_TRUE(nameDialog) << "no name dialog after the winning click; see "
                            << KeepPicture(desktop.Grab(*window), "board");
    desktop.Type(QStringLiteral("Lock"));
    desktop.Keys({QStringLiteral("Return")});
    const std::optional<WindowId> list = desktop.WaitForWindow(QStringLiteral("Hiscores"));
    ASSERT_TRUE(list);
    desktop.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(desktop.WaitUntilGone(QStringLiteral("Hiscores")));
    // The next board has no piece locked: every cell shows a tile of the set as it is.
    EXPECT_TRUE(WaitForBoard(*window, pipes, 5, 5)) << "a lock outlived its board";
}

} // namespace
} // namespace e2e
