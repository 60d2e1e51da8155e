#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace tubix {

class BoardView;

// The two images of the active tile set. The main window owns them from start-up until it
// closes; loading a tile set replaces the pictures inside, never the object.
struct TileImages {
    // At the display's picture scale, which is their device pixel ratio.
    QImage TileAtlas;
    QImage MarkImage;
    QRgb MarkKeyColor = qRgb(0, 255, 0); // pixels of exactly this colour are not drawn
    // A custom set's pictures as read from its files, from which the two above are made at
    // every scale; null for a built-in set.
    QImage CustomAtlas;
    QImage CustomMark;
};

// What the tile sets and the renderer need from the main window.
class GraphicsHost {
  public:
    virtual ~GraphicsHost() = default;

    virtual TileImages& Images() = 0;

    // The board as the player sees it, which the display paints from.
    virtual BoardView& View() = 0;
    // The device pixels per logical pixel that the pictures are made at for the display's
    // screen, a whole number (see devicescale.h).
    virtual int PictureScale() = 0;
    // Resizes the display surface; sizes in logical pixels.
    virtual void SetDisplaySize(int width, int height) = 0;

    // The check mark of "&Mark ends".
    virtual bool MarksShown() = 0;
    virtual void SetMarksShown(bool shown) = 0;

    // Status bar panel 1.
    virtual void SetSizeText(const QString& text) = 0;

    // Window geometry. Sizes are outer sizes (frame included where there is one); a resize is
    // subject to the window's size limits, as the user's own resizing is.
    virtual QSize ScrollBoxClientSize() = 0;
    virtual QSize WindowSize() = 0;
    virtual void ResizeWindow(int width, int height) = 0;
    virtual void MoveWindow(int left, int top) = 0;
    virtual QSize ScreenSize() = 0;
    // The window's maximum size; 0 in a direction sets no limit.
    virtual void SetMaxWindowSize(int width, int height) = 0;

    // Checks the Tiles menu item of a built-in set (0..9), or "Custom..." for -1.
    virtual void CheckTileSetItem(int index) = 0;
    // A modal message box with an error icon and an OK button.
    virtual void ShowErrorMessage(const QString& text, const QString& caption) = 0;
};

} // namespace tubix
