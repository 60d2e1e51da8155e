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

// A double click is two clicks: it turns the piece twice, in the middle of a cell and on the last
// device pixel of the board's last column and row, which Qt hands to the widget beside or below
// the board.
TEST_P(ScaledClicks, ADoubleClickTurnsThePieceTwiceOnEveryDevicePixel) {
    const int scale = GetParam();
    const TileAtlas sharp = TileAtlas::BuiltIn(PipesAtlas, scale);
    ASSERT_TRUE(sharp.IsValid());
    tubix.SetEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    const std::optional<WindowId> window = StartAndWaitForBoard(sharp, 5, 5);
    ASSERT_TRUE(window);
    // A point in the window on a cell whose piece looks different after two turns than after
    // none and after three.
    struct Spot {
        QPoint cell;
        QPoint pixel;
    };
    std::optional<Board> board;
    QList<Spot> spots;
    for (int boards = 0; spots.size() < 3 && boards < 10; ++boards) {
        if (boards > 0) desktop.Keys({QStringLiteral("F2")});
        board = WaitForBoard(*window, sharp, 5, 5);
        ASSERT_TRUE(board);
        const auto telling = [&](int column, int row) {
            const int piece = board->At(column, row);
            return TurnClockwise(piece, 2) != piece &&
                   TurnClockwise(piece, 2) != TurnClockwise(piece, 3);
        };
        const int last = board->columns - 1;
        std::optional<Spot> right, bottom, middle;
        for (int i = 0; i < last; ++i) {
            const QRect beside = board->Cell(last, i), below = board->Cell(i, last);
            if (!right && telling(last, i))
                right = Spot{{last, i}, {beside.right(), beside.center().y()}};
            if (!bottom && telling(i, last))
                bottom = Spot{{i, last}, {below.center().x(), below.bottom()}};
            if (!middle && telling(1, i)) middle = Spot{{1, i}, board->Cell(1, i).center()};
        }
        spots.clear();
        for (const std::optional<Spot>& spot : {right, bottom, middle})
            if (spot) spots << *spot;
    }
    ASSERT_EQ(spots.size(), 3) << "no board with pieces that two turns tell from none and three";
    const QPoint origin = desktop.Geometry(*window).topLeft();
    for (const Spot& spot : spots) {
        SCOPED_TRACE(testing::Message() << "cell " << spot.cell.x() << ", " << spot.cell.y()
                                        << " at " << spot.pixel.x() << ", " << spot.pixel.y());
        const int column = spot.cell.x(), row = spot.cell.y();
        const int turned = TurnClockwise(board->At(column, row), 2);
        desktop.Click({{origin + spot.pixel, Button::Left, false, 2}});
        ASSERT_TRUE(WaitForCell(*window, sharp, *board, column, row, turned));
        board->masks[static_cast<std::size_t>(row * board->columns + column)] = turned;
    }
}

INSTANTIATE_TEST_SUITE_P(WholeScales, ScaledClicks, ::testing::Values(2, 3));

} // namespace
} // namespace e2e
