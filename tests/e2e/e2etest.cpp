/*
 * Shared steps of the end-to-end tests: starting the program and waiting until its window shows a
 * board read from screen grabs, waiting for a single cell to change, clicking cells at screen
 * points, checking centring and a clean exit, and keeping failure pictures. The waits poll through
 * WaitFor and grab the window again on every try until the expected board appears. The
 * window-manager suite is instantiated here for the bare server and for Openbox.
 */
#include "e2etest.h"

#include "waitfor.h"

#include <QDir>

namespace e2e {

QFont DialogFont(bool bold) {
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

std::optional<QPoint> AsymmetricCell(const Board& board) {
    // Cells are scanned row by row, left to right, so the first such cell in reading order is
    // returned; a board of only symmetric pieces gives empty.
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            if (TurnClockwise(board.At(column, row), 1) != TurnClockwise(board.At(column, row), 3))
                return QPoint(column, row);
    return std::nullopt;
}

std::optional<WindowId> E2eTest::StartAndWaitForBoard(int columns, int rows) {
    return StartAndWaitForBoard(pipes, columns, rows);
}

std::optional<WindowId> E2eTest::StartAndWaitForBoard(const TileAtlas& atlas, int columns,
                                                      int rows) {
    tubix.Start();
    const std::optional<WindowId> window = desktop.WaitForWindow(QStringLiteral("Tubix"));
    EXPECT_TRUE(window) << "no main window; " << tubix.Diagnostics().toStdString();
    // Both a missing window and a board that never shows return empty; the missing window has
    // already failed the EXPECT above.
    if (!window || !WaitForBoard(*window, atlas, columns, rows)) {
        ADD_FAILURE() << "the main window shows no " << columns << " x " << rows << " board";
        return std::nullopt;
    }
    // Focus comes only after the board has been seen.
    desktop.Focus(*window);
    return window;
}

std::optional<Board> E2eTest::WaitForBoard(WindowId window, const TileAtlas& atlas, int columns,
                                           int rows) const {
    std::optional<Board> board;
    // The result of WaitFor is not used: board holds the last reading, which is empty when the
    // last try failed.
    WaitFor([&] {
        board = ReadBoard(desktop.Grab(window), atlas, columns, rows);
        return board.has_value();
    });
    return board;
}

bool E2eTest::WaitForCell(WindowId window, const TileAtlas& atlas, const Board& before, int column,
                          int row, int mask) const {
    Board expected = before;
    // Masks are stored row after row, so cell 2, 1 of a 5-column board is at index 7.
    expected.masks[static_cast<std::size_t>(row * before.columns + column)] = mask;
    return WaitFor([&] {
        const std::optional<Board> now =
            ReadBoard(desktop.Grab(window), atlas, before.columns, before.rows);
        // The origin must also match, so a board that has moved does not count as the expected
        // one.
        return now && now->origin == before.origin && now->masks == expected.masks;
    });
}

QPoint E2eTest::CellCentre(WindowId window, const Board& board, int column, int row) const {
    // Board cells are relative to the window's client area; adding its top left turns them into
    // screen points.
    return desktop.Geometry(window).topLeft() + board.Cell(column, row).center();
}

void E2eTest::ClickCell(WindowId window, const Board& board, int column, int row,
                        Button button) const {
    desktop.Click({{CellCentre(window, board, column, row), button}});
}

void E2eTest::ExpectCentred(WindowId window) const {
    const QRect outer = desktop.FrameGeometry(window);
    // Halves are integer divisions: a 1024-pixel screen and a 161-pixel frame give x 431.
    EXPECT_EQ(outer.x(), (ScreenSize.width() - outer.width()) / 2);
    EXPECT_EQ(outer.y(), (ScreenSize.height() - outer.height()) / 2);
}

std::string E2eTest::KeepPicture(const QImage& picture, const char* what) const {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QDir().mkpath(QStringLiteral("e2e-failures"));
    // A parameterised test's names hold slashes, which would name folders.
    const QString name = QStringLiteral("%1.%2-%3.png")
                             .arg(QString::fromUtf8(test->test_suite_name()),
                                  QString::fromUtf8(test->name()), QString::fromUtf8(what))
                             .replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = QDir(QStringLiteral("e2e-failures")).absoluteFilePath(name);
    // A picture that cannot be saved, such as a null image, gives "(no picture)" in place of a
    // path.
    return picture.save(path) ? path.toStdString() : std::string("(no picture)");
}

bool E2eTest::WaitForExitCodeZero() const {
    if (!tubix.WaitForExit()) {
        ADD_FAILURE() << "the program did not end";
        return false;
    }
    // True only tells that the program ended; a wrong exit status or code fails the expectations
    // but still returns true.
    EXPECT_EQ(tubix.ExitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tubix.ExitCode(), 0);
    return true;
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowTest,
                         ::testing::Values(WindowManager::None, WindowManager::Openbox),
                         WindowManagerName);

std::string WindowManagerName(const ::testing::TestParamInfo<WindowManager>& info) {
    return info.param == WindowManager::None ? "NoWindowManager" : "Openbox";
}

} // namespace e2e
