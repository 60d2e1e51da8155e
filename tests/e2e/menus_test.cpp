// Menu commands that change the window: board size, tile set, exit.
#include "e2etest.h"
#include "waitfor.h"

#include <QFile>

namespace e2e {
namespace {

// The smallest outer size of the main window, its frame included.
constexpr int MinimumWidth = 100;
constexpr int MinimumHeight = 150;

TEST_P(WindowTest, TenByTenFromTheSizeMenuRefitsTheWindow) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    // The Size menu opens on "5 x 5"; "10 x 10" is the next item.
    desktop.Keys({QStringLiteral("alt+s"), QStringLiteral("Down"), QStringLiteral("Return")});

    const std::optional<Board> board = WaitForBoard(*window, pipes, 10, 10);
    ASSERT_TRUE(board) << "no 10 x 10 board";
    const QRect geometry = desktop.Geometry(*window);
    EXPECT_EQ(geometry.size(), QSize(10 * 32, board->origin.y() + 10 * 32 + StatusBarHeight));
    ExpectCentred(*window);
    EXPECT_TRUE(tubix.Settings().contains("\"TileMapWidth\"=dword:0000000a\n"));
    EXPECT_TRUE(tubix.Settings().contains("\"TileMapHeight\"=dword:0000000a\n"));
}

TEST_P(WindowTest, MiniFromTheTilesMenuRefitsTheWindowToSixteenPixelCells) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const TileAtlas mini = TileAtlas::BuiltIn(MiniAtlas);
    ASSERT_TRUE(mini.IsValid());

    desktop.Keys({QStringLiteral("alt+t"), QStringLiteral("i")});

    const std::optional<Board> board = WaitForBoard(*window, mini, 5, 5);
    ASSERT_TRUE(board) << "no board of Mini tiles";
    // Five 16-pixel cells are narrower than the window may be, frame and all: black room lies
    // beside them.
    const QRect geometry = desktop.Geometry(*window);
    const QMargins frame = desktop.FrameMargins(*window);
    const QRect outer = geometry.marginsAdded(frame);
    EXPECT_EQ(outer.width(), MinimumWidth);
    EXPECT_EQ(outer.height(), std::max(MinimumHeight, frame.top() + board->origin.y() + 5 * 16 +
                                                          StatusBarHeight + frame.bottom()));
    const QImage picture = desktop.Grab(*window);
    EXPECT_EQ(picture.pixel(5 * 16, board->origin.y()), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(geometry.width() - 1, board->origin.y() + 5 * 16 - 1), qRgb(0, 0, 0));
    ExpectCentred(*window);
    EXPECT_TRUE(tubix.Settings().contains("\"TileSet\"=dword:00000009\n"));
}

// The narrowest window, its menus wrapped onto rows; the keyboard is the board's.
class WrappedMenus : public WindowTest {
  protected:
    std::optional<WindowId> StartNarrow() {
        const std::optional<WindowId> window = StartAndWaitForBoard();
        if (!window) return window;
        const TileAtlas mini = TileAtlas::BuiltIn(MiniAtlas);
        desktop.Keys({QStringLiteral("alt+t"), QStringLiteral("i")});
        board = WaitForBoard(*window, mini, 5, 5);
        EXPECT_TRUE(board) << "no board of Mini tiles";
        return board ? window : std::nullopt;
    }

    bool WaitForSwitchedButtons(bool switched) const {
        const QByteArray value = switched ? "\"SwitchMousebuttons\"=dword:00000001\n"
                                          : "\"SwitchMousebuttons\"=dword:00000000\n";
        return WaitFor([&] { return tubix.Settings().contains(value); });
    }

    std::optional<Board> board;
};

// Right and Left go through the titles of every row: the fourth title is Options, a row below the
// first, and the title before Game is the last one, Help, whose next but one back is Options
// again. Options opens with its first item, "Switch mousebuttons", under the keyboard.
TEST_P(WrappedMenus, RightAndLeftGoFromRowToRow) {
    const std::optional<WindowId> window = StartNarrow();
    ASSERT_TRUE(window);
    desktop.Keys({QStringLiteral("alt+g"), QStringLiteral("Right"), QStringLiteral("Right"),
                  QStringLiteral("Right"), QStringLiteral("Return")});
    EXPECT_TRUE(WaitForSwitchedButtons(true));
    desktop.Keys({QStringLiteral("alt+g"), QStringLiteral("Left"), QStringLiteral("Left"),
                  QStringLiteral("Return")});
    EXPECT_TRUE(WaitForSwitchedButtons(false));
}

// Alt alone gives the bar the keyboard on its first title; Right goes on from row to row and
// Space opens the title's menu. Esc, there and on the title, gives the keyboard back to the
// board, whose next Space turns the top-left piece; Right then takes the keyboard's frame off it.
TEST_P(WrappedMenus, AltAloneWorksTheBarAndEscGivesTheKeyboardBack) {
    const std::optional<WindowId> window = StartNarrow();
    ASSERT_TRUE(window);
    const TileAtlas mini = TileAtlas::BuiltIn(MiniAtlas);
    desktop.Keys({QStringLiteral("alt"), QStringLiteral("Right"), QStringLiteral("Right"),
                  QStringLiteral("Right"), QStringLiteral("space"), QStringLiteral("Return")});
    EXPECT_TRUE(WaitForSwitchedButtons(true));

    desktop.Keys({QStringLiteral("alt"), QStringLiteral("Right"), QStringLiteral("space"),
                  QStringLiteral("Escape"), QStringLiteral("Escape"), QStringLiteral("space"),
                  QStringLiteral("Right")});
    const QPoint topLeft = board->Cell(0, 0).topLeft();
    EXPECT_TRUE(WaitFor([&] {
        return mini.MaskAt(desktop.Grab(*window), topLeft) == TurnClockwise(board->At(0, 0));
    })) << "the Space after the menu bar did not reach the board";
}

// While a menu is open, the pointer on a title of another row opens that title's menu: from Help,
// on the last row, to Game, first on the first row, whose third item marks the open ends.
TEST_P(WrappedMenus, ThePointerOnAnotherRowsTitleOpensItsMenu) {
    const std::optional<WindowId> window = StartNarrow();
    ASSERT_TRUE(window);
    desktop.Keys({QStringLiteral("alt+h")});
    const QPoint game = desktop.Geometry(*window).topLeft() + QPoint(8, 5);
    desktop.MovePointer(game + QPoint(0, 2));
    desktop.MovePointer(game);
    desktop.Keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const TileAtlas mini = TileAtlas::BuiltIn(MiniAtlas);
    EXPECT_TRUE(WaitFor([&] { return !ReadBoard(desktop.Grab(*window), mini, 5, 5); }))
        << "no marks on the board";
    EXPECT_TRUE(desktop.VisibleWindows(QStringLiteral("About...")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Desktop, WrappedMenus,
                         ::testing::Values(WindowManager::None, WindowManager::Openbox),
                         WindowManagerName);

TEST_F(E2eTest, ExitEndsTheProgramDuringAGame) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    ClickCell(*window, *board, 0, 0, Button::Left);

    desktop.Keys({QStringLiteral("alt+g"), QStringLiteral("x")});

    EXPECT_TRUE(WaitForExitCodeZero());
    EXPECT_FALSE(QFile::exists(tubix.HiscorePath(5, 5))) << "no hiscore without a win";
}

} // namespace
} // namespace e2e
