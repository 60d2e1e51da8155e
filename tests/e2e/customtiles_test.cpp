// Custom tile sets chosen through the program's open-file dialog.
#include "e2etest.h"
#include "textfinder.h"
#include "waitfor.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace e2e {
namespace {

constexpr int CustomTile = 24;

// Tiles of 24 pixels: a light bar from the middle towards every pipe end, on dark blue.
QImage CustomAtlas() {
    // Four rows of four tiles, 96 x 96 pixels in all; the tile for a mask sits in column mask % 4
    // and row mask / 4, so mask 6 starts at x 48, y 24.
    QImage atlas(4 * CustomTile, 4 * CustomTile, QImage::Format_RGB32);
    atlas.fill(qRgb(20, 30, 90));
    QPainter painter(&atlas);
    // Mask 0 is skipped and stays plain dark blue; each of the other 15 tiles gets a light 7 x 7
    // square on its middle.
    for (int mask = 1; mask < 16; ++mask) {
        const QRect tile(mask % 4 * CustomTile, mask / 4 * CustomTile, CustomTile, CustomTile);
        const QPoint middle = tile.center();
        painter.fillRect(QRect(middle - QPoint(3, 3), QSize(7, 7)), qRgb(240, 220, 60));
        // Each bar is 5 pixels wide and half a tile long: bit 1 runs from the top edge to the
        // middle, bit 2 from the middle to the right edge, bit 4 from the middle to the bottom
        // edge and bit 8 from the left edge to the middle.
        if (mask & 1)
            painter.fillRect(middle.x() - 2, tile.top(), 5, CustomTile / 2, qRgb(240, 220, 60));
        if (mask & 2)
            painter.fillRect(middle.x(), middle.y() - 2, CustomTile / 2, 5, qRgb(240, 220, 60));
        if (mask & 4)
            painter.fillRect(middle.x() - 2, middle.y(), 5, CustomTile / 2, qRgb(240, 220, 60));
        if (mask & 8)
            painter.fillRect(tile.left(), middle.y() - 2, CustomTile / 2, 5, qRgb(240, 220, 60));
    }
    return atlas;
}

QImage CustomMark() {
    QImage mark(12, 12, QImage::Format_RGB32);
    // The green fill is the colour key that the set file names (Red 0, Green 255, Blue 0); it
    // surrounds a red 6 x 6 square.
    mark.fill(qRgb(0, 255, 0));
    QPainter(&mark).fillRect(3, 3, 6, 6, qRgb(220, 0, 0));
    return mark;
}

// Writes a set file and its pictures into a folder of their own; `markFile` is what the set
// file names as its mark, which need not exist.
QString WriteTileSet(const QString& folder, const QString& markFile) {
    // Both pictures are written whatever markFile says, so a set naming missing.bmp has an atlas
    // but no mark of that name.
    QDir().mkpath(folder);
    CustomAtlas().save(folder + QStringLiteral("/atlas.bmp"), "BMP");
    CustomMark().save(folder + QStringLiteral("/mark.bmp"), "BMP");
    const QString path = folder + QStringLiteral("/tiles.set");
    QFile set(path);
    // An empty path tells the caller that the set file could not be written, and the tests assert
    // against it.
    if (!set.open(QIODevice::WriteOnly)) return {};
    // The set file's lines end in CR LF, with an empty line between the Files and Colorkey groups.
    set.write("[Files]\r\nTileset=atlas.bmp\r\nMark=" + markFile.toUtf8() +
              "\r\n\r\n[Colorkey]\r\nRed=0\r\nGreen=255\r\nBlue=0\r\n");
    return path;
}

class CustomTileSetTest : public E2eTest {
  protected:
    // Picks "Custom..." in the Tiles menu of the main window and types the path into the
    // open-file dialog.
    void ChooseInFileDialog(const QString& path) {
        // The Tiles menu opens on its first item; the last, "Custom...", is one step up.
        desktop.Keys({QStringLiteral("alt+t"), QStringLiteral("Up"), QStringLiteral("Return")});
        const std::optional<WindowId> dialog =
            desktop.WaitForWindow(QStringLiteral("Select a custom graphics file"));
        ASSERT_TRUE(dialog) << "no open-file dialog";
        desktop.Type(path);
        desktop.Keys({QStringLiteral("Return")});
        // Waiting for the dialog to close keeps the next grab from catching the dialog instead of
        // the main window.
        ASSERT_TRUE(desktop.WaitUntilGone(QStringLiteral("Select a custom graphics file")));
    }
};

TEST_F(CustomTileSetTest, ASetChosenInTheFileDialogDrawsTheBoardInItsTiles) {
    const QString setPath =
        WriteTileSet(tubix.TemporaryPath(QStringLiteral("my tiles")), QStringLiteral("mark.bmp"));
    ASSERT_FALSE(setPath.isEmpty());
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);

    ChooseInFileDialog(setPath);

    // The board is read with an atlas cut from the same picture that was written, so cells match
    // the custom tiles pixel for pixel.
    const TileAtlas custom(CustomAtlas());
    const std::optional<Board> board = WaitForBoard(*window, custom, 5, 5);
    ASSERT_TRUE(board) << "no board of the custom tiles";
    const QRect geometry = desktop.Geometry(*window);
    // The client area is five tiles wide, and five tiles plus the status bar high below the
    // board's origin: with 24-pixel tiles that is 120 wide.
    EXPECT_EQ(geometry.size(),
              QSize(5 * CustomTile, board->origin.y() + 5 * CustomTile + StatusBarHeight));
    ExpectCentred(*window);
    const QByteArray settings = tubix.Settings();
    // A custom set is stored as TileSet ffffffff, with the set file's path under CustomTileSet.
    EXPECT_TRUE(settings.contains("\"TileSet\"=dword:ffffffff\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("\"CustomTileSet\"=\"" + setPath.toUtf8() + "\"\n"))
        << settings.toStdString();
}

TEST_F(CustomTileSetTest, ASetWhoseMarkIsMissingIsReportedAndPipesComesBack) {
    const QString setPath =
        WriteTileSet(tubix.TemporaryPath(QStringLiteral("broken")), QStringLiteral("missing.bmp"));
    ASSERT_FALSE(setPath.isEmpty());
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    // Mini is chosen first with alt+t then i, so that the fallback after the failed load is seen
    // to be Pipes and not the set that was shown before.
    desktop.Keys({QStringLiteral("alt+t"), QStringLiteral("i")});
    ASSERT_TRUE(WaitForBoard(*window, TileAtlas::BuiltIn(MiniAtlas), 5, 5)) << "Mini is not shown";

    ChooseInFileDialog(setPath);

    const std::optional<WindowId> box = desktop.WaitForWindow(QStringLiteral("Error!"));
    ASSERT_TRUE(box) << "no failure message";
    QImage message;
    // The box can be mapped before its text is drawn, so the grab is repeated until the text
    // shows; the last grab is kept for a failure.
    EXPECT_TRUE(WaitFor([&] {
        message = desktop.Grab(*box);
        return ShowsText(message, QStringLiteral("Failed to load custom graphics."));
    })) << "see "
        << KeepPicture(message, "message");
    desktop.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(desktop.WaitUntilGone(QStringLiteral("Error!")));

    const std::optional<Board> board = WaitForBoard(*window, pipes, 5, 5);
    ASSERT_TRUE(board) << "Pipes did not come back";
    // Pipes tiles are 32 pixels wide, so five columns make 160.
    EXPECT_EQ(desktop.Geometry(*window).width(), 5 * 32);
    const QByteArray settings = tubix.Settings();
    EXPECT_TRUE(settings.contains("\"TileSet\"=dword:00000001\n")) << settings.toStdString();
    // The set that failed to load leaves no path behind in the settings.
    EXPECT_FALSE(settings.contains("CustomTileSet")) << settings.toStdString();
}

} // namespace
} // namespace e2e
