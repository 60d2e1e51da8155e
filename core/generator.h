#pragma once

#include "board.h"

#include <cstdint>
#include <functional>

namespace tubix {

// The links between neighbouring cells that the generator lays, one byte (0 or 1) each.
// VerticalEdges[c][r] links (c, r) with (c, r + 1); HorizontalEdges[c][r] links (c, r) with
// (c + 1, r). Each generation writes only the entries the current size uses.
extern std::uint8_t VerticalEdges[MaxMapSize][MaxMapSize - 1];
extern std::uint8_t HorizontalEdges[MaxMapSize - 1][MaxMapSize];

// Every random draw of the program goes through one replaceable function returning a
// non-negative integer; by default it is std::rand. Tests replace it to count or script draws.
using DrawFunction = std::function<int()>;
void SetDrawFunction(DrawFunction draw);
void ResetDrawFunction();
int Draw();

// Fills the board of the current size with a new puzzle: random links, turned into the pieces
// of a solved board, each piece then rotated by a random number of quarter turns.
void GenerateMap();

// The mask that the link tables give one cell of the current board.
ConnectionMask CellMaskFromEdges(int column, int row);

} // namespace tubix
