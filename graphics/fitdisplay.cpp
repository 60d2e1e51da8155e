/*
 * Sizes the window so that the scroll box's client area holds a board of width by height tiles
 * exactly, shrunk to the screen where it would not fit, then centres the window and caps its size
 * there. Each direction grows the window by the gap between board and client: 20 columns of
 * 32-pixel tiles make a 640-pixel board, and a 600-pixel client widens the window by 40.
 */
#include "graphics/graphicshost.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"

namespace tubix {

void FitDisplay(int width, int height) {
    GraphicsHost& host = *CurrentGraphicsHost();
    const int boardWidth = width * CurrentTileSet.TileWidth;
    const int boardHeight = height * CurrentTileSet.TileHeight;
    // A tiny display first, so that the client area measured below is not held open by the
    // board of the previous fit.
    host.SetDisplaySize(1, 1);
    host.SetSizeText(QStringLiteral("%1 x %2").arg(width).arg(height));
    // Lifts the limit so that the previous fit's maximum does not hold back the resizes below.
    host.SetMaxWindowSize(0, 0);
    const QSize screen = host.ScreenSize();

    const int clientWidth = host.ScrollBoxClientSize().width();
    if (clientWidth != boardWidth)
        host.ResizeWindow(host.WindowSize().width() + boardWidth - clientWidth,
                          host.WindowSize().height());
    if (screen.width() < host.WindowSize().width())
        host.ResizeWindow(screen.width(), host.WindowSize().height());

    const int clientHeight = host.ScrollBoxClientSize().height();
    if (clientHeight != boardHeight)
        host.ResizeWindow(host.WindowSize().width(),
                          host.WindowSize().height() + boardHeight - clientHeight);
    if (screen.height() < host.WindowSize().height())
        host.ResizeWindow(host.WindowSize().width(), screen.height());

    host.SetDisplaySize(boardWidth, boardHeight);
    const QSize window = host.WindowSize();
    host.MoveWindow((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
    host.SetMaxWindowSize(window.width(), window.height());
}

} // namespace tubix
