/*
 * Keeps the board as global state, a 50 x 50 array of end masks with the current size, and turns
 * pieces, finds unmatched ends and tells when none remain.
 */
#include "board.h"

namespace tubix {

std::int32_t TileMap[MaxMapSize][MaxMapSize] = {};
std::int32_t MapWidth = MinMapSize;
std::int32_t MapHeight = MinMapSize;

void RotateCell(int column, int row, int turns) {
    // Four turns give the start back, so only the remainder matters; a count of 0 or less
    // leaves a remainder of 0 or less and turns nothing.
    std::int32_t& cell = TileMap[column][row];
    // For example 7 turns leave 3: a North end goes to East, South, then West.
    for (int i = 0; i < turns % 4; ++i)
        cell = RotateMaskClockwise(cell);
}

ConnectionMask CellOpenEnds(int column, int row) {
    const std::int32_t mask = TileMap[column][row];
    ConnectionMask open = 0;
    if (mask & North) {
        // An end at the edge is open without a neighbour read: a North end at row 0 never reads
        // row -1.
        if (row == 0 || !(TileMap[column][row - 1] & South))
            open |= North;
    }
    if (mask & East) {
        if (column == MapWidth - 1 || !(TileMap[column + 1][row] & West))
            open |= East;
    }
    if (mask & South) {
        if (row == MapHeight - 1 || !(TileMap[column][row + 1] & North))
            open |= South;
    }
    if (mask & West) {
        if (column == 0 || !(TileMap[column - 1][row] & East))
            open |= West;
    }
    return open;
}

// An all-empty board counts as solved, since empty cells have no ends.
bool IsSolved() {
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            if (CellOpenEnds(column, row) != 0)
                return false;
    return true;
}

void ResetBoard() {
    // All 50 x 50 cells are cleared, not only the current board's.
    for (auto& column : TileMap)
        for (auto& cell : column)
            cell = 0;
    MapWidth = MinMapSize;
    MapHeight = MinMapSize;
}

} // namespace tubix
