// Menu commands that change the window: board size, tile set, exit.
#include "e2etest.h"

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
