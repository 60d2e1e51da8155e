// A whole game played and won with the keyboard alone: the board read from the screen before
// any key, solved, and turned cell by cell with the arrow keys, Home and Space.
#include "e2etest.h"
#include "solver.h"
#include "waitfor.h"

#include <QFile>
#include <QRegularExpression>

namespace e2e {
namespace {

// The cells that do not show a tile of the atlas as it is: where something is drawn over the
// board.
QList<QPoint> CoveredCells(const QImage& window, const TileAtlas& atlas, const Board& board) {
    const QImage picture = window.convertToFormat(QImage::Format_RGB32);
    QList<QPoint> covered;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            if (!atlas.MaskAt(picture, board.Cell(column, row).topLeft()))
                covered << QPoint(column, row);
    return covered;
}

// The keys that give every cell its turns, row by row from the top-left cell: Space for each
// clockwise turn, Shift+Space for three of them, then on to the next cell. Nothing follows the
// last turn, since the board is solved then and the name dialog opens.
QStringList SolvingKeys(const Board& board, const std::vector<int>& turns) {
    QStringList keys;
    QStringList moves;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            const int count = turns[static_cast<std::size_t>(row * board.columns + column)];
            if (count > 0) {
                keys << moves;
                moves.clear();
            }
            if (count == 3)
                keys << QStringLiteral("shift+space");
            else
                for (int i = 0; i < count; ++i)
                    keys << QStringLiteral("space");
            if (column + 1 < board.columns) moves << QStringLiteral("Right");
        }
        moves << QStringLiteral("Down") << QStringLiteral("Home");
    }
    return keys;
}

TEST_P(WindowTest, AGameIsWonWithTheKeyboardAlone) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    // Before the first key no cursor covers any cell.
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<std::vector<int>> turns = SolveTurns(*board);
    ASSERT_TRUE(turns) << "every board can be solved";

    // The first Right shows the cursor on the second cell of the top row; Left takes it back.
    desktop.Keys({QStringLiteral("Right")});
    QImage picture;
    EXPECT_TRUE(WaitFor([&] {
        picture = desktop.Grab(*window);
        return CoveredCells(picture, pipes, *board) == QList<QPoint>{QPoint(1, 0)};
    })) << "no cursor on cell (1, 0); see "
        << KeepPicture(picture, "cursor");
    desktop.Keys({QStringLiteral("Left")});
    ASSERT_TRUE(WaitFor([&] {
        return CoveredCells(desktop.Grab(*window), pipes, *board) == QList<QPoint>{QPoint(0, 0)};
    }));

    desktop.Keys(SolvingKeys(*board, *turns));

    const std::optional<WindowId> nameDialog = desktop.WaitForWindow(QStringLiteral("Hiscore!"));
    ASSERT_TRUE(nameDialog) << "no name dialog after the winning key; see "
                            << KeepPicture(desktop.Grab(*window), "board");
    desktop.Type(QStringLiteral("Kay"));
    desktop.Keys({QStringLiteral("Return")});
    const std::optional<WindowId> list = desktop.WaitForWindow(QStringLiteral("Hiscores"));
    ASSERT_TRUE(list) << "no hiscore list after the name";
    QFile file(tubix.HiscorePath(5, 5));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString content = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{8}0505\\d{8}Kay\\r\\n$")).match(content).hasMatch())
        << content.toStdString();
    desktop.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(desktop.WaitUntilGone(QStringLiteral("Hiscores")));

    // The next board starts with the cursor on its top-left cell; a click hides it.
    EXPECT_TRUE(WaitFor([&] {
        picture = desktop.Grab(*window);
        return CoveredCells(picture, pipes, *board) == QList<QPoint>{QPoint(0, 0)};
    })) << "the new board has no cursor on its top-left cell; see "
        << KeepPicture(picture, "next");
    // The keyboard came back to the board with the closing of the list, without a click.
    desktop.Keys({QStringLiteral("Right")});
    EXPECT_TRUE(WaitFor([&] {
        picture = desktop.Grab(*window);
        return CoveredCells(picture, pipes, *board) == QList<QPoint>{QPoint(1, 0)};
    })) << "a key after the list does not reach the board; see "
        << KeepPicture(picture, "after");
    ClickCell(*window, *board, 2, 2, Button::Left);
    EXPECT_TRUE(WaitFor([&] {
        picture = desktop.Grab(*window);
        return CoveredCells(picture, pipes, *board).isEmpty();
    })) << "the cursor stays after a click; see "
        << KeepPicture(picture, "click");
}

} // namespace
} // namespace e2e
