#pragma once

#include "tileboard.h"
#include "xdesktop.h"

#include <QList>
#include <QRect>

#include <optional>
#include <vector>

namespace e2e {

// True when no pipe end of the board points off the board or at a neighbour without the
// answering end.
bool IsSolved(const Board& board);

// For every cell of the board, row by row, the clockwise quarter turns (0..3) after which no
// pipe end is open; empty when no turning closes them all.
std::optional<std::vector<int>> SolveTurns(const Board& board);

// The clicks on the window at `window` (its place on the screen) that give every cell its
// turns: one or two left clicks, or one right click for three clockwise turns.
QList<PointerClick> SolvingClicks(const QRect& window, const Board& board,
                                  const std::vector<int>& turns);

} // namespace e2e
