// The main window as a window manager and a player's keyboard meet it, on the bare server and
// under a window manager: its size limits, and the keyboard after each dialog.
#include "e2etest.h"
#include "waitfor.h"

#include <QRegularExpression>

namespace e2e {
namespace {

// The main window's smallest outer size.
constexpr QSize MinimumSize(100, 150);

// The cell that shows no tile of the atlas: where the keyboard's frame is drawn over the board.
std::optional<QPoint> FramedCell(const QImage& window, const TileAtlas& atlas, const Board& board) {
    const QImage picture = window.convertToFormat(QImage::Format_RGB32);
    std::optional<QPoint> framed;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            if (!atlas.MaskAt(picture, board.Cell(column, row).topLeft())) {
                if (framed) return std::nullopt;
                framed = QPoint(column, row);
            }
    return framed;
}

// The window a dialog was opened over, as the window manager learns it.
WindowId TransientFor(const XDesktop& desktop, WindowId dialog) {
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)"))
            .match(desktop.Property(dialog, QStringLiteral("WM_TRANSIENT_FOR")));
    return id.hasMatch() ? id.captured(1).toULongLong(nullptr, 16) : 0;
}

TEST_P(WindowTest, TheWindowStaysWithinItsSizeLimits) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const QRect fitted = desktop.Geometry(*window);
    const QMargins frame = desktop.FrameMargins(*window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());

    // Each resize starts from another size than the one it expects, so that only the resize
    // can bring the window there. Within the limits the window takes any size.
    const QSize between = MinimumSize - frameSize + QSize(20, 20);
    ASSERT_NE(between, fitted.size());
    desktop.Resize(*window, between);
    EXPECT_TRUE(WaitFor([&] { return desktop.Geometry(*window).size() == between; }))
        << "resized to " << desktop.Geometry(*window).width() << " x "
        << desktop.Geometry(*window).height();

    // No larger than the fitted board, frame or no frame.
    desktop.Resize(*window, fitted.size() + QSize(200, 100));
    EXPECT_TRUE(WaitFor([&] { return desktop.Geometry(*window).size() == fitted.size(); }))
        << "grown to " << desktop.Geometry(*window).width() << " x "
        << desktop.Geometry(*window).height();

    // No smaller than the smallest outer size, the frame included.
    desktop.Resize(*window, QSize(40, 40));
    EXPECT_TRUE(WaitFor([&] {
        return desktop.Geometry(*window).size() + frameSize == MinimumSize;
    })) << "shrunk to "
        << desktop.Geometry(*window).width() << " x " << desktop.Geometry(*window).height();
}

// A dialog, the keys that open it from the board and the keys that close it.
struct DialogKeys {
    const char* title;
    QStringList open;
    QStringList close;
};

TEST_P(WindowTest, KeysReachTheBoardRightAfterEachDialogCloses) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);

    // The custom size comes first: its OK starts a new board, with the frame back on the first
    // cell. From then on each Right moves the frame one cell on.
    const DialogKeys dialogs[] = {
        {"Custom size", {"alt+s", "Up", "Return"}, {"Return"}},
        {"About...", {"shift+F1"}, {"Return"}},
        {"Instructions...", {"F1"}, {"Return"}},
        {"Hiscores", {"F4"}, {"F4"}},
    };
    int column = 0;
    for (const DialogKeys& dialog : dialogs) {
        SCOPED_TRACE(dialog.title);
        const QString title = QString::fromLatin1(dialog.title);
        desktop.Keys(dialog.open);
        const std::optional<WindowId> shown = desktop.WaitForWindow(title);
        ASSERT_TRUE(shown) << "the keys did not open the dialog";
        EXPECT_EQ(TransientFor(desktop, *shown), *window) << "opened over the main window";
        ASSERT_TRUE(WaitFor([&] { return desktop.FocusedWindow() == *shown; }))
            << "the dialog does not have the keyboard";
        desktop.Keys(dialog.close);
        ASSERT_TRUE(desktop.WaitUntilGone(title));

        desktop.Keys({QStringLiteral("Right")});
        ++column;
        QImage picture;
        EXPECT_TRUE(WaitFor([&] {
            picture = desktop.Grab(*window);
            return FramedCell(picture, pipes, *board) == QPoint(column, 0);
        })) << "the key after the dialog does not reach the board; see "
            << KeepPicture(picture, dialog.title);
    }
}

// No dialog offers a title-bar button, which would do nothing. On the bare server nothing frames a
// dialog, and it asks as Qt asks for a title bar without buttons. Openbox keeps the buttons of any
// title bar: there a dialog has its border alone, as wide at the top as at the bottom.
TEST_P(WindowTest, NoDialogHasTitleBarButtons) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const DialogKeys dialogs[] = {
        {"Custom size", {"alt+s", "Up", "Return"}, {"Tab", "Return"}},
        {"About...", {"shift+F1"}, {"Return"}},
        {"Instructions...", {"F1"}, {"Return"}},
        {"Hiscores", {"F4"}, {"F4"}},
    };
    for (const DialogKeys& dialog : dialogs) {
        SCOPED_TRACE(dialog.title);
        const QString title = QString::fromLatin1(dialog.title);
        desktop.Keys(dialog.open);
        const std::optional<WindowId> shown = desktop.WaitForWindow(title);
        ASSERT_TRUE(shown) << "the keys did not open the dialog";
        if (GetParam() == WindowManager::Openbox) {
            QMargins frame;
            EXPECT_TRUE(WaitFor([&] {
                frame = desktop.FrameMargins(*shown);
                return !frame.isNull();
            }));
            EXPECT_EQ(frame.top(), frame.bottom()) << "a title bar, with its buttons";
        } else {
            EXPECT_EQ(desktop.FrameMargins(*shown), QMargins());
            EXPECT_EQ(desktop.Property(*shown, QStringLiteral("_MOTIF_WM_HINTS")),
                      QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0, 0x0, 0x0"));
        }
        desktop.Keys(dialog.close);
        ASSERT_TRUE(desktop.WaitUntilGone(title));
    }
}

} // namespace
} // namespace e2e
