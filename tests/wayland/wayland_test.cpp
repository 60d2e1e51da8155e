// The program as a native Wayland client of sway, at 100 % and 200 %: its window placed whole on
// the output, also after it grew with the board; clicks and keys turning the cells they are
// meant for; a dialog that gives the keyboard back without asking for attention; and at 200 %
// a board drawn pixel for pixel from the artwork of twice the resolution.
#include "sway.h"

#include "solver.h"
#include "tileboard.h"
#include "tubixprocess.h"
#include "waitfor.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace wayland {
namespace {

using e2e::Board;
using e2e::ReadBoard;
using e2e::TileAtlas;
using e2e::TubixProcess;
using e2e::TurnClockwise;
using e2e::WaitFor;

// The number of the built-in Pipes atlas.
constexpr int PipesAtlas = 1;

class WaylandTest : public ::testing::TestWithParam<int> {
  protected:
    Sway sway{GetParam()};
    TubixProcess tubix{sway.Environment()};
    // The artwork the board is drawn from at the output's scale.
    TileAtlas pipes = TileAtlas::BuiltIn(PipesAtlas, GetParam());

    void SetUp() override {
        ASSERT_TRUE(sway.IsRunning()) << sway.Error().toStdString();
        ASSERT_TRUE(tubix.Error().isEmpty()) << tubix.Error().toStdString();
        ASSERT_TRUE(pipes.IsValid());
    }

    int Scale() const { return sway.Scale(); }

    // The main window, once it shows a board of that many cells, and that board.
    std::optional<std::pair<SwayWindow, Board>> WaitForBoard(int columns, int rows) const {
        std::optional<std::pair<SwayWindow, Board>> shown;
        WaitFor([&] {
            const std::optional<SwayWindow> window = sway.Window(QStringLiteral("Tubix"));
            if (!window) return false;
            const std::optional<Board> board =
                ReadBoard(sway.Grab(window->content), pipes, columns, rows);
            if (board) shown.emplace(*window, *board);
            return board.has_value();
        });
        return shown;
    }

    // Waits until the window shows the board with the cells given turned to their new masks
    // and every other cell as before.
    bool WaitForCells(const Board& before, const QList<std::pair<QPoint, int>>& changed) const {
        Board expected = before;
        for (const auto& [cell, mask] : changed)
            expected.masks[static_cast<std::size_t>(cell.y() * before.columns + cell.x())] = mask;
        return WaitFor([&] {
            const std::optional<SwayWindow> window = sway.Window(QStringLiteral("Tubix"));
            const std::optional<Board> now =
                window ? ReadBoard(sway.Grab(window->content), pipes, before.columns, before.rows)
                       : std::nullopt;
            return now && now->origin == before.origin && now->masks == expected.masks;
        });
    }

    // The device pixel of the output at a device pixel of the window's content.
    QPoint OnOutput(const SwayWindow& window, QPoint pixel) const {
        return window.content.topLeft() * Scale() + pixel;
    }

    // A cell that a quarter turn changes, and how it looks after one.
    static std::optional<QPoint> TurningCell(const Board& board, QPoint avoid = {-1, -1}) {
        for (int row = 0; row < board.rows; ++row)
            for (int column = 0; column < board.columns; ++column)
                if (QPoint(column, row) != avoid &&
                    TurnClockwise(board.At(column, row)) != board.At(column, row))
                    return QPoint(column, row);
        return std::nullopt;
    }

    // The last such cell, counted from the bottom-right corner.
    static std::optional<QPoint> LastTurningCell(const Board& board) {
        for (int row = board.rows - 1; row >= 0; --row)
            for (int column = board.columns - 1; column >= 0; --column)
                if (TurnClockwise(board.At(column, row)) != board.At(column, row))
                    return QPoint(column, row);
        return std::nullopt;
    }

    void ExpectWholeOnTheOutput(const SwayWindow& window) const {
        const QRect output = sway.Output();
        EXPECT_TRUE(output.contains(window.outer))
            << "window at " << window.outer.x() << ", " << window.outer.y() << ", "
            << window.outer.width() << " x " << window.outer.height() << " on an output of "
            << output.width() << " x " << output.height();
    }

    // The main window gets the keyboard back, and never asks for attention meanwhile: sway
    // shows a request to activate a window that has not the keyboard as one for attention, and
    // takes it back half a second after the window got the keyboard.
    void ExpectTheKeyboardBackWithoutAskingForAttention() const {
        bool urgent = false;
        const auto watch = [&] {
            const std::optional<SwayWindow> main = sway.Window(QStringLiteral("Tubix"));
            urgent = urgent || (main && main->urgent);
            return main && main->focused;
        };
        EXPECT_TRUE(WaitFor(watch)) << "the main window has not the keyboard back";
        WaitFor([&] { return !watch(); }, std::chrono::milliseconds(1000));
        EXPECT_FALSE(urgent) << "the main window asked for attention";
    }

    std::string KeepScreenshot(const char* what) const {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QDir().mkpath(QStringLiteral("e2e-failures"));
        const QString name = QStringLiteral("%1.%2-%3.png")
                                 .arg(QString::fromUtf8(test->test_suite_name()),
                                      QString::fromUtf8(test->name()), QString::fromUtf8(what))
                                 .replace(QLatin1Char('/'), QLatin1Char('_'));
        const QString path = QDir(QStringLiteral("e2e-failures")).absoluteFilePath(name);
        return sway.Screenshot().save(path) ? path.toStdString() : std::string("(no picture)");
    }
};

// The board read from the screen at 200 % is the artwork of twice the resolution, pixel for
// pixel: it is drawn sharp, not the board of 100 % enlarged.
TEST_P(WaylandTest, StartsWithTheWholeWindowOnTheOutputAndTheBoardDrawnFromItsArtwork) {
    tubix.Start();
    const auto shown = WaitForBoard(5, 5);
    ASSERT_TRUE(shown) << "no 5 x 5 board of the artwork at scale " << Scale() << "; see "
                       << KeepScreenshot("start") << "; " << tubix.Diagnostics().toStdString();
    ExpectWholeOnTheOutput(shown->first);
    // The display is exactly the board: its cells fill the content's width.
    EXPECT_EQ(shown->second.columns * pipes.TileWidth(), shown->first.content.width() * Scale());
}

// A click turns the cell under the pointer, near the board's first corner and near its last,
// where a position taken at the wrong scale would name another cell. (Sway centres a floating
// window on half a logical pixel at times, shows it on the whole pixel above and takes the
// pointer at the half: a click on a cell's first device pixel row may reach the pixel above, so
// the clicks go to the middle of the cells.)
TEST_P(WaylandTest, AClickTurnsTheCellUnderThePointer) {
    tubix.Start();
    auto shown = WaitForBoard(5, 5);
    ASSERT_TRUE(shown) << KeepScreenshot("start");
    auto& [window, board] = *shown;
    const std::optional<QPoint> first = TurningCell(board);
    const std::optional<QPoint> last = LastTurningCell(board);
    ASSERT_TRUE(first && last && first != last) << "a new board holds pieces that a turn changes";
    QList<std::pair<QPoint, int>> turned;
    for (const QPoint cell : {*first, *last}) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.x() << ", " << cell.y());
        ASSERT_TRUE(sway.Click(OnOutput(window, board.Cell(cell.x(), cell.y()).center())));
        turned.append({cell, TurnClockwise(board.At(cell.x(), cell.y()))});
        ASSERT_TRUE(WaitForCells(board, turned)) << KeepScreenshot("click");
    }
}

// After Size → 15 x 15 the window has grown; it still lies whole on the output, and the keys
// still reach the board.
TEST_P(WaylandTest, TheWindowGrownWithTheBoardStaysWholeOnTheOutput) {
    tubix.Start();
    const auto small = WaitForBoard(5, 5);
    ASSERT_TRUE(small) << KeepScreenshot("start");
    ExpectWholeOnTheOutput(small->first);

    ASSERT_TRUE(sway.Key(QStringLiteral("s"), {QStringLiteral("Alt_L")}));
    ASSERT_TRUE(sway.Key(QStringLiteral("Down")));
    ASSERT_TRUE(sway.Key(QStringLiteral("Down")));
    ASSERT_TRUE(sway.Key(QStringLiteral("Return")));
    // At 200 % the board is larger than the output: the window fills it and scrolls, and the
    // board is no longer read whole.
    std::optional<SwayWindow> grown;
    ASSERT_TRUE(WaitFor([&] {
        grown = sway.Window(QStringLiteral("Tubix"));
        return grown && grown->content.height() > small->first.content.height() + 100;
    })) << "the window did not grow; see "
        << KeepScreenshot("grown");
    // The compositor may show the window anew before it has placed it.
    EXPECT_TRUE(WaitFor([&] {
        grown = sway.Window(QStringLiteral("Tubix"));
        return grown && sway.Output().contains(grown->outer);
    })) << KeepScreenshot("grown");
    ExpectWholeOnTheOutput(*grown);
    EXPECT_TRUE(grown->focused);
}

// Space turns the framed cell, the top-left one on a new board; a click moves the frame away,
// so that the board reads whole again.
TEST_P(WaylandTest, AKeyTurnsTheFramedCell) {
    tubix.Start();
    auto shown = WaitForBoard(5, 5);
    ASSERT_TRUE(shown) << KeepScreenshot("start");
    auto& [window, board] = *shown;
    const std::optional<QPoint> clicked = TurningCell(board, QPoint(0, 0));
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(sway.Key(QStringLiteral("space")));
    ASSERT_TRUE(sway.Click(OnOutput(window, board.Cell(clicked->x(), clicked->y()).center())));
    EXPECT_TRUE(
        WaitForCells(board, {{QPoint(0, 0), TurnClockwise(board.At(0, 0))},
                             {*clicked, TurnClockwise(board.At(clicked->x(), clicked->y()))}}))
        << KeepScreenshot("key");
}

// A dialog opened and closed by the keyboard: the main window has the keyboard back, and has
// not asked for the user's attention to get it.
TEST_P(WaylandTest, AClosedDialogGivesTheKeyboardBackWithoutAskingForAttention) {
    tubix.Start();
    auto shown = WaitForBoard(5, 5);
    ASSERT_TRUE(shown) << KeepScreenshot("start");
    auto& [window, board] = *shown;
    ASSERT_TRUE(sway.Key(QStringLiteral("F1")));
    const std::optional<SwayWindow> help = sway.WaitForWindow(QStringLiteral("Instructions..."));
    ASSERT_TRUE(help) << "no instructions; see " << KeepScreenshot("help");
    ExpectWholeOnTheOutput(*help);
    ASSERT_TRUE(sway.Key(QStringLiteral("Return")));
    ASSERT_TRUE(sway.WaitUntilGone(QStringLiteral("Instructions...")));
    ExpectTheKeyboardBackWithoutAskingForAttention();

    // The keys reach the board again.
    ASSERT_TRUE(sway.Key(QStringLiteral("space")));
    const std::optional<QPoint> clicked = TurningCell(board, QPoint(0, 0));
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(sway.Click(OnOutput(window, board.Cell(clicked->x(), clicked->y()).center())));
    EXPECT_TRUE(
        WaitForCells(board, {{QPoint(0, 0), TurnClockwise(board.At(0, 0))},
                             {*clicked, TurnClockwise(board.At(clicked->x(), clicked->y()))}}))
        << KeepScreenshot("after-dialog");
}

// A won game's name dialog and the hiscore list after it: once they are closed the main window
// has the keyboard back, and has never asked for attention.
TEST_P(WaylandTest, AfterAWonGameTheMainWindowHasTheKeyboardBackWithoutAskingForAttention) {
    tubix.Start();
    auto shown = WaitForBoard(5, 5);
    ASSERT_TRUE(shown) << KeepScreenshot("start");
    auto& [window, board] = *shown;
    const std::optional<std::vector<int>> turns = e2e::SolveTurns(board);
    ASSERT_TRUE(turns) << "every board can be solved";
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column) {
            const int count = (*turns)[static_cast<std::size_t>(row * board.columns + column)];
            const QPoint centre = OnOutput(window, board.Cell(column, row).center());
            // Three quarter turns clockwise are one the other way.
            for (int click = 0; click < (count == 3 ? 1 : count); ++click)
                ASSERT_TRUE(sway.Click(centre, count == 3 ? Button::Right : Button::Left));
        }

    ASSERT_TRUE(sway.WaitForWindow(QStringLiteral("Hiscore!")))
        << "no name dialog after the winning click; see " << KeepScreenshot("won");
    for (const char* key : {"k", "a", "y", "Return"})
        ASSERT_TRUE(sway.Key(QString::fromLatin1(key)));
    ASSERT_TRUE(sway.WaitForWindow(QStringLiteral("Hiscores")))
        << "no hiscore list after the name; see " << KeepScreenshot("name");
    ASSERT_TRUE(sway.Key(QStringLiteral("Return")));
    ASSERT_TRUE(sway.WaitUntilGone(QStringLiteral("Hiscores")));
    ExpectTheKeyboardBackWithoutAskingForAttention();
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param * 100) + "Percent";
                         });

} // namespace
} // namespace wayland
