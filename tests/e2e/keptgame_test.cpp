// An unfinished game survives the program's end from outside: killed outright a second after the
// last turn, the next start shows the same board and time; asked to end, it keeps the game too.
#include "e2etest.h"
#include "solver.h"
#include "textfinder.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The time in the kept game's file, in hundredths; -1 when the file holds none.
int KeptTime(const TubixProcess& tubix) {
    QFile file(tubix.KeptGamePath());
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("^time (\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(file.readAll()));
    return time.hasMatch() ? time.captured(1).toInt() : -1;
}

QString ElapsedText(int hundredths) {
    return QString::asprintf("%02d:%02d:%02d.%02d", hundredths / 360000, hundredths / 6000 % 60,
                             hundredths / 100 % 60, hundredths % 100);
}

// The cells, first to last, whose clockwise turn shows another picture.
std::vector<QPoint> TurningCells(const Board& board) {
    std::vector<QPoint> cells;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            if (TurnClockwise(board.At(column, row)) != board.At(column, row))
                cells.emplace_back(column, row);
    return cells;
}

TEST_F(E2eTest, AGameKilledASecondAfterItsLastTurnComesBackWithItsBoardAndTime) {
    std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    std::vector<QPoint> cells = TurningCells(*board);
    ASSERT_GE(cells.size(), 3u) << "a board of 5 x 5 has pieces to turn";

    // Three turns some time apart.
    QElapsedTimer played;
    played.start();
    for (int i = 0; i < 3; ++i) {
        const QPoint cell = cells[static_cast<std::size_t>(i)];
        Board turned = *board;
        const int mask = TurnClockwise(board->At(cell.x(), cell.y()));
        turned.masks[static_cast<std::size_t>(cell.y() * board->columns + cell.x())] = mask;
        ClickCell(*window, *board, cell.x(), cell.y(), Button::Left);
        ASSERT_TRUE(WaitForCell(*window, pipes, *board, cell.x(), cell.y(), mask));
        board = turned;
        if (i < 2) std::this_thread::sleep_for(300ms);
    }
    ASSERT_FALSE(IsSolved(*board));
    std::this_thread::sleep_for(1s);
    const qint64 killedAt = played.elapsed();
    tubix.Kill();
    ASSERT_TRUE(tubix.WaitForExit());

    const int kept = KeptTime(tubix);
    EXPECT_GE(kept, 60) << "the turns were 0.6 s apart";
    EXPECT_LE(kept * 10, killedAt);

    window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> back = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->masks, board->masks);
    // The clock stands at the kept time until the next turn.
    std::this_thread::sleep_for(300ms);
    const QImage picture = desktop.Grab(*window);
    const QImage statusBar =
        picture.copy(0, picture.height() - StatusBarHeight, picture.width(), StatusBarHeight);
    EXPECT_TRUE(ShowsText(statusBar, ElapsedText(kept), DialogFont()))
        << ElapsedText(kept).toStdString() << "; see " << KeepPicture(picture, "time");
    EXPECT_FALSE(ShowsText(statusBar, ElapsedText(kept + 1111), DialogFont()));

    // Asked to end just after a turn, the program keeps the game with that turn, and ends well.
    const QPoint cell = TurningCells(*back).front();
    const int mask = TurnClockwise(back->At(cell.x(), cell.y()));
    ClickCell(*window, *back, cell.x(), cell.y(), Button::Left);
    ASSERT_TRUE(WaitForCell(*window, pipes, *back, cell.x(), cell.y(), mask));
    tubix.Terminate();
    EXPECT_TRUE(WaitForExitCodeZero());
    QFile file(tubix.KeptGamePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const int firstRow =
        static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("^locked"))) + 1);
    ASSERT_GT(firstRow, 0);
    EXPECT_EQ(lines[firstRow + cell.y()].split(u' ')[cell.x()].toInt(), mask);
    EXPECT_GE(KeptTime(tubix), kept);
}

} // namespace
} // namespace e2e
