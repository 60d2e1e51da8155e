#pragma once

#include "tileboard.h"
#include "tubixprocess.h"
#include "xdesktop.h"
#include "xserver.h"

#include <QFont>

#include <gtest/gtest.h>

#include <optional>

namespace e2e {

// The number of the built-in Pipes atlas and of the Mini atlas.
inline constexpr int PipesAtlas = 1;
inline constexpr int MiniAtlas = 19;
// The X server's screen, and the program's status bar below the board.
inline constexpr QSize ScreenSize(1024, 768);
inline constexpr int StatusBarHeight = 17;

// The font of the program's dialogs.
QFont DialogFont(bool bold = false);

// A cell whose piece looks different after a clockwise and a counter-clockwise turn, and so
// after either turn from how it looks now.
std::optional<QPoint> AsymmetricCell(const Board& board);

// Each test gets its own X server and its own copy of the program with empty settings.
class E2eTest : public ::testing::Test {
  protected:
    explicit E2eTest(WindowManager manager = WindowManager::None) : server(manager) {}

    XServer server;
    XDesktop desktop{server};
    TubixProcess tubix{server};
    TileAtlas pipes = TileAtlas::BuiltIn(PipesAtlas);

    void SetUp() override {
        ASSERT_TRUE(server.IsRunning()) << server.Error().toStdString();
        ASSERT_TRUE(tubix.Error().isEmpty()) << tubix.Error().toStdString();
        ASSERT_TRUE(pipes.IsValid());
    }

    // Starts the program and waits for its main window to show a board of that many cells of
    // the atlas, then gives it the keyboard, as a player clicking on it once would; the window's
    // id, or empty (the test has then failed).
    std::optional<WindowId> StartAndWaitForBoard(int columns = 5, int rows = 5);
    std::optional<WindowId> StartAndWaitForBoard(const TileAtlas& atlas, int columns, int rows);

    // Waits until the window shows a board of that many cells of the atlas; empty when it does
    // not within the patient wait.
    std::optional<Board> WaitForBoard(WindowId window, const TileAtlas& atlas, int columns,
                                      int rows) const;
    // Waits until the window shows the board with the cell holding `mask` and every other
    // cell as before.
    bool WaitForCell(WindowId window, const TileAtlas& atlas, const Board& before, int column,
                     int row, int mask) const;

    // The screen point in the middle of a cell.
    QPoint CellCentre(WindowId window, const Board& board, int column, int row) const;
    void ClickCell(WindowId window, const Board& board, int column, int row, Button button) const;

    // Expects the window, with its frame, in the middle of the screen.
    void ExpectCentred(WindowId window) const;

    // Keeps a picture that a failed check looked at in e2e-failures/ of the working folder, and
    // returns its path for the failure message.
    std::string KeepPicture(const QImage& picture, const char* what) const;

    // Waits until the program has ended by itself; false (with a failure) when it has not.
    bool WaitForExitCodeZero() const;
};

// The tests of what a window manager changes run twice: on the bare server and under Openbox.
class WindowTest : public E2eTest, public ::testing::WithParamInterface<WindowManager> {
  protected:
    WindowTest() : E2eTest(GetParam()) {}
};

std::string WindowManagerName(const ::testing::TestParamInfo<WindowManager>& info);

} // namespace e2e
