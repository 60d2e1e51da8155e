#pragma once

#include "tileboard.h"

#include <optional>
#include <vector>

namespace e2e {

// True when no pipe end of the board points off the board or at a neighbour without the
// answering end.
bool IsSolved(const Board& board);

// For every cell of the board, row by row, the clockwise quarter turns (0..3) after which no
// pipe end is open; empty when no turning closes them all.
std::optional<std::vector<int>> SolveTurns(const Board& board);

} // namespace e2e
