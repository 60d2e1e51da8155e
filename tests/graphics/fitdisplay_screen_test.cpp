// Runs on an offscreen screen of 1024 x 768 pixels (see CMakeLists.txt).
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "tests/graphics/testwindowhost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tubix {
namespace {

// A 50 x 50 board of 32-pixel Pipes tiles is 1600 x 1600, more than the 1024 x 768 screen. The
// window therefore takes the whole screen and both scroll bars show.
TEST(FitDisplayScreenTest, LargestBoardFillsTheScreenWithScrollBars) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    ResetBoard();
    CurrentTileSet = BuiltInTileSets[PipesTileSet];
    TestWindowHost host;
    SetGraphicsHost(&host);
    FitDisplay(50, 50);
    // Pending events are processed, so the window's geometry and the scroll bars' visibility have
    // settled before they are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.window.frameGeometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(host.display->size(), QSize(1600, 1600));
    EXPECT_TRUE(host.scrollBox->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(host.scrollBox->verticalScrollBar()->isVisible());
    EXPECT_EQ(host.window.maximumSize(), host.window.size());
    // The host is unset before it goes out of scope at the end of the test.
    SetGraphicsHost(nullptr);
}

} // namespace
} // namespace tubix
