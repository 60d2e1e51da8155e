#pragma once

#include <cstdint>

namespace tubix {

// A cell's pipe ends in four bits; the value also indexes the piece's picture in a tile atlas.
using ConnectionMask = std::int32_t;
inline constexpr ConnectionMask North = 1;
inline constexpr ConnectionMask East = 2;
inline constexpr ConnectionMask South = 4;
inline constexpr ConnectionMask West = 8;
inline constexpr ConnectionMask AllEnds = North | East | South | West;

inline constexpr int MinMapSize = 5;
inline constexpr int MaxMapSize = 50;

// The one board of the program, addressed [column][row] from the top-left corner. Only the
// current MapWidth x MapHeight cells form the board; the rest keep what they last held.
extern std::int32_t TileMap[MaxMapSize][MaxMapSize];
extern std::int32_t MapWidth;
extern std::int32_t MapHeight;

// One clockwise quarter turn of a mask: north becomes east, ..., west becomes north.
constexpr ConnectionMask RotateMaskClockwise(ConnectionMask mask) {
    return ((mask << 1) | (mask >> 3)) & AllEnds;
}

// Rotates the piece of a cell clockwise by `turns` quarter turns; 0 or less changes nothing.
void RotateCell(int column, int row, int turns);

// The ends of a cell that point off the board or face a neighbour without the answering end.
ConnectionMask CellOpenEnds(int column, int row);

// True when no cell of the board has an open end.
bool IsSolved();

// Puts the board back into its start-up state: every cell empty, 5 x 5.
void ResetBoard();

} // namespace tubix
