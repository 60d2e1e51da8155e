#pragma once

#include "core/board.h"

#include <QImage>
#include <QRect>

#include <cstdint>

class QPainter;

namespace tubix {

class BoardView;
struct TileImages;

// A rectangle of pixels; right and bottom are exclusive.
struct PixelRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The logical pixels of a cell of the current tile size, and of a rectangle of cells.
QRect CellRect(int column, int row);
QRect CellsArea(const QRect& cells);

// What the board shows is decided by the operations below: they record it in the host's
// BoardView, which asks for the changed cells to be painted again. Nothing is painted until the
// display paints what is exposed.

// Shows the whole board, and the open-end marks while "Mark ends" is checked.
void DisplayPaint();
// Shows every cell of the board as it is now, which removes all marks.
void DrawMap();
// Shows one cell with the tile of `mask`; coordinates beyond the board wrap onto it.
void DrawTile(int column, int row, int mask);
// Marks every open end of the board and checks "Mark ends".
void DrawMarks();
// The command "Mark ends": shows the marks, or removes them when they are shown.
void mgMarkEndsClick();

// The `width` x `height` tile of `mask` inside `atlas`, counted in rows of the atlas's real
// width; in logical pixels, as the tile sizes are.
PixelRect TileSourceRect(const QImage& atlas, int width, int height, int mask);

// Painting, in logical pixels on a painter of any scale; the pictures are at the scale they
// were made for, which is drawn one to one at that device pixel ratio.

// Paints the part `area` of the board as `view` shows it with `images`: each cell's tile copied
// opaque, black where no tile lies, the lock of every locked piece, and the marks while they are
// shown, each one whole over the locks. Nothing is drawn of a picture that is null.
void PaintBoardPicture(QPainter& painter, const QRect& area, const BoardView& view,
                       const TileImages& images);
// The keyboard's frame, over everything else, while `view` shows it.
void PaintBoardFrame(QPainter& painter, const BoardView& view);
// The two above, one after the other.
void PaintBoard(QPainter& painter, const QRect& area, const BoardView& view,
                const TileImages& images);
// Marks the ends in `ends` of one cell, each centred on the middle of its side.
void DrawCellMarks(QPainter& painter, const TileImages& images, int column, int row,
                   ConnectionMask ends);
// Draws the mark with its top-left corner at (x, y), leaving out the key colour.
void DrawMark(QPainter& painter, const TileImages& images, int x, int y);

// Window fitting (fitdisplay.cpp).

// Sizes the display surface to a board of width x height cells of the current tile size,
// shows the size in the status bar, and fits, centres and limits the main window.
void FitDisplay(int width, int height);

} // namespace tubix
