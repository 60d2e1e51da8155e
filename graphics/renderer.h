#pragma once

#include "core/board.h"

#include <QImage>

#include <cstdint>

namespace tubix {

// A rectangle of pixels; right and bottom are exclusive.
struct PixelRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The drawing operations paint into the host's canvas and report each touched area through
// GraphicsHost::CanvasChanged; they never wait for the host to repaint.

// Draws the whole board, and the open-end marks while "Mark ends" is checked.
void DisplayPaint();
// Draws every cell of the board, which removes all marks.
void DrawMap();
// Draws one cell with the tile of `mask`; coordinates beyond the board wrap onto it.
void DrawTile(int column, int row, int mask);
// The `width` x `height` tile of `mask` inside `atlas`, counted in rows of the atlas's real
// width; in logical pixels, as the tile sizes are.
PixelRect TileSourceRect(const QImage& atlas, int width, int height, int mask);
// Marks every open end of the board and checks "Mark ends".
void DrawMarks();
// Marks the ends in `ends` of one cell, each centred on the middle of its side.
void DrawCellMarks(int column, int row, ConnectionMask ends);
// Draws the mark with its top-left corner at (x, y), leaving out the key colour.
void DrawMark(int x, int y);

// Window fitting (fitdisplay.cpp).

// Sizes the display surface to a board of width x height cells of the current tile size,
// shows the size in the status bar, and fits, centres and limits the main window.
void FitDisplay(int width, int height);

// The command "Mark ends": shows the marks, or removes them when they are shown.
void mgMarkEndsClick();

} // namespace tubix
