// The program's start as a user meets it: the first window, and a start that fails.
#include "e2etest.h"
#include "textfinder.h"
#include "waitfor.h"

namespace e2e {
namespace {

TEST_P(WindowTest, FirstStartShowsAFiveByFiveBoardOfPipesInAFittedCentredWindow) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const QRect geometry = desktop.Geometry(*window);

    // Five cells of 32 pixels give a window exactly 160 wide.
    EXPECT_EQ(geometry.width(), 5 * 32);
    EXPECT_GT(board->origin.y(), 0) << "the menu bar lies above the board";
    // The height is the menu bar, the board and the status bar, with nothing in between.
    EXPECT_EQ(geometry.height(), board->origin.y() + 5 * 32 + StatusBarHeight);
    ExpectCentred(*window);
    // All five menus are in sight above the board, Help too: the menu bar takes as many rows as
    // the narrow window needs.
    const QImage menuBar = desktop.Grab(*window).copy(0, 0, geometry.width(), board->origin.y());
    for (const char* title : {"&Game", "&Size", "&Tiles", "&Options", "&Help"})
        EXPECT_TRUE(ShowsText(menuBar, QString::fromLatin1(title), DialogFont()))
            << title << "; see " << KeepPicture(menuBar, "menus");

    // The first start writes its defaults as hexadecimal dwords: TileSet 1 and a board of 5 by 5.
    const QByteArray settings = tubix.Settings();
    EXPECT_TRUE(settings.contains("\"TileSet\"=dword:00000001\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("\"TileMapWidth\"=dword:00000005\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("\"TileMapHeight\"=dword:00000005\n")) << settings.toStdString();
}

TEST_F(E2eTest, ASizeStoredAsTextStopsTheStartWithAMessageAndNoWindow) {
    // A quoted string where a dword belongs, so the start must reject the value instead of using
    // 12.
    const QByteArray stored = "\"TileMapWidth\"=\"12\"\n";
    tubix.WriteSettings(stored);
    tubix.Start();

    // Waits for any window titled Tubix. The checks below show that it is the message, not the
    // board.
    const std::optional<WindowId> box = desktop.WaitForWindow(QStringLiteral("Tubix"));
    ASSERT_TRUE(box) << tubix.Diagnostics().toStdString();
    EXPECT_FALSE(ReadBoard(desktop.Grab(*box), pipes, 5, 5)) << "the main window is shown";
    QImage message;
    EXPECT_TRUE(WaitFor([&] {
        message = desktop.Grab(*box);
        return ShowsText(message, QStringLiteral("Invalid data type for 'TileMapWidth'"));
    })) << "the message names the value; see "
        << KeepPicture(message, "message");
    // Only the faulty value is named, since no height is stored at all.
    EXPECT_FALSE(ShowsText(message, QStringLiteral("Invalid data type for 'TileMapHeight'")));
    // Exactly one Tubix window is visible, so no main window opens beside the message.
    EXPECT_EQ(desktop.VisibleWindows(QStringLiteral("Tubix")).size(), 1);

    // The box gets the focus first so that Return reaches it.
    desktop.Focus(*box);
    desktop.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForExitCodeZero());
    // Ending after the message leaves the stored line at the head of the settings unchanged.
    EXPECT_TRUE(tubix.Settings().startsWith(stored)) << "the faulty value is kept as it was";
}

} // namespace
} // namespace e2e
