/*
 * Tests how FitDisplay sizes the board display and the window for a board size in tiles and the
 * current tile set. The display is the board in tiles times the tile size, and the scroll box
 * shows it whole where it fits. The window is centred on the screen, and its maximum size is held
 * at its current size. Each test picks a tile set before MakeHost creates a TestWindowHost with a
 * given minimum size and makes it the graphics host; FitDisplay runs after that. TearDown unsets
 * the host and clears the tile set.
 */
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "tests/graphics/testwindowhost.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace tubix {
namespace {

class FitDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetBoard(); }
    void TearDown() override {
        SetGraphicsHost(nullptr);
        CurrentTileSet = {};
    }

    // Replaces any earlier host; host_ keeps the new one alive until the fixture ends. The default
    // minimum is 100 x 150.
    TestWindowHost& MakeHost(QSize minimumSize = {100, 150}) {
        host_ = std::make_unique<TestWindowHost>(minimumSize);
        SetGraphicsHost(host_.get());
        return *host_;
    }

    static QSize Screen() { return QGuiApplication::primaryScreen()->size(); }

    static void ExpectCentred(const TestWindowHost& host) {
        const QRect frame = host.window.frameGeometry();
        // Centring uses integer division: on a 1024-pixel-wide screen, a frame 340 wide lands at x
        // (1024 - 340) / 2 = 342.
        EXPECT_EQ(frame.topLeft(), QPoint((Screen().width() - frame.width()) / 2,
                                          (Screen().height() - frame.height()) / 2));
    }

    static void ExpectLimitedToCurrentSize(const TestWindowHost& host) {
        // A maximum equal to the current size keeps the user from enlarging the window past the
        // fitted board.
        EXPECT_EQ(host.window.maximumSize(), host.window.size());
    }

    std::unique_ptr<TestWindowHost> host_;
};

TEST_F(FitDisplayTest, TenByTenFitsExactly) {
    CurrentTileSet = BuiltInTileSets[PipesTileSet];
    TestWindowHost& host = MakeHost();
    FitDisplay(10, 10);
    EXPECT_EQ(host.display->size(), QSize(320, 320));
    EXPECT_EQ(host.ScrollBoxClientSize(), QSize(320, 320));
    EXPECT_EQ(host.sizeLabel->text(), QStringLiteral("10 x 10"));
    ExpectCentred(host);
    ExpectLimitedToCurrentSize(host);
}

TEST_F(FitDisplayTest, SmallBoardBehindTheMinimumWidth) {
    CurrentTileSet = BuiltInTileSets[9]; // Mini: 16 x 16 tiles
    // Only the width is held by the minimum here.
    TestWindowHost& host = MakeHost({100, 50});
    // 5 tiles of 16 make an 80 x 80 display. The 100-pixel minimum width leaves the scroll box
    // wider than that, while the 50-pixel minimum height does not bind, so the box is exactly 80
    // high.
    FitDisplay(5, 5);
    EXPECT_EQ(host.display->size(), QSize(80, 80));
    EXPECT_EQ(host.window.frameGeometry().width(), 100);
    EXPECT_GT(host.ScrollBoxClientSize().width(), 80);
    EXPECT_EQ(host.ScrollBoxClientSize().height(), 80);
    EXPECT_EQ(host.sizeLabel->text(), QStringLiteral("5 x 5"));
    ExpectCentred(host);
    ExpectLimitedToCurrentSize(host);
}

TEST_F(FitDisplayTest, RefitShrinksBelowThePreviousMaximum) {
    CurrentTileSet = BuiltInTileSets[PipesTileSet];
    TestWindowHost& host = MakeHost();
    FitDisplay(15, 15);
    EXPECT_EQ(host.ScrollBoxClientSize(), QSize(480, 480));
    // A smaller board after a larger one shrinks the window again: 5 x 32 = 160, and 20 x 6 later
    // gives 640 x 192.
    FitDisplay(5, 5);
    EXPECT_EQ(host.ScrollBoxClientSize(), QSize(160, 160));
    FitDisplay(20, 6);
    EXPECT_EQ(host.ScrollBoxClientSize(), QSize(640, 192));
    EXPECT_EQ(host.sizeLabel->text(), QStringLiteral("20 x 6"));
    ExpectCentred(host);
    ExpectLimitedToCurrentSize(host);
}

TEST_F(FitDisplayTest, BoardLargerThanTheScreenFillsTheScreen) {
    CurrentTileSet = BuiltInTileSets[PipesTileSet];
    TestWindowHost& host = MakeHost();
    FitDisplay(50, 50);
    EXPECT_EQ(host.display->size(), QSize(1600, 1600));
    EXPECT_EQ(host.window.frameGeometry(), QRect(QPoint(0, 0), Screen()));
    ExpectLimitedToCurrentSize(host);
}

TEST_F(FitDisplayTest, TilesWithoutAreaGiveAnEmptyDisplay) {
    // The expected results show a tile 0 wide and 32 high. The display is then 0 wide and 5 x 32 =
    // 160 high, without failing.
    CurrentTileSet = {CustomTileSet, 0, 32, CustomTileSet, 10, 10};
    TestWindowHost& host = MakeHost();
    FitDisplay(5, 5);
    EXPECT_EQ(host.display->size(), QSize(0, 160));
    EXPECT_EQ(host.ScrollBoxClientSize().height(), 160);
    ExpectLimitedToCurrentSize(host);
}

} // namespace
} // namespace tubix
