/*
 * Finds the clockwise quarter turns that solve a pipe board, checks whether a board is solved, and
 * turns a solution into pointer clicks. Solver keeps, for each cell, a bit set of the turn counts
 * still possible, counting only turns that give a new picture. Narrow keeps dropping turns whose
 * ends no remaining turn of a neighbour can answer. Search then guesses on the most constrained
 * open cell and recurses on a copy. Sides holds the steps and end bits that both Fits and IsSolved
 * use.
 */
#include "solver.h"

#include <bit>

namespace e2e {

namespace {

// The turns still possible for each cell: bit t set when t clockwise quarter turns may be right.
using Choices = std::vector<unsigned>;

struct Side {
    int columnStep;
    int rowStep;
    int end;       // this cell's end towards the neighbour
    int answering; // the neighbour's end towards this cell
};

// End bits are 1 up, 2 right, 4 down and 8 left, and each side's answering end is the opposite
// bit. For example, a right end (2) needs the left end (8) of the cell at column + 1.
constexpr Side Sides[] = {{0, -1, 1, 4}, {1, 0, 2, 8}, {0, 1, 4, 1}, {-1, 0, 8, 2}};

bool OnBoard(const Board& board, int column, int row) {
    return column >= 0 && column < board.columns && row >= 0 && row < board.rows;
}

class Solver {
  public:
    explicit Solver(const Board& board) : board_(board) {}

    std::optional<std::vector<int>> Solve() {
        Choices choices;
        for (int mask : board_.masks) {
            // Turns that give the same piece again are the same choice; keep the fewest.
            unsigned cell = 0, seen = 0;
            for (int turns = 0; turns < 4; ++turns) {
                const int turned = TurnClockwise(mask, turns);
                // A picture already reached with fewer turns is skipped. So when two turns give
                // the piece back, only bits 0 and 1 stay.
                if (!(seen & (1u << turned))) cell |= 1u << turns;
                seen |= 1u << turned;
            }
            choices.push_back(cell);
        }
        return Search(choices);
    }

  private:
    // Whether `turns` on the cell leaves each of its sides matched by some choice of the neighbour.
    bool Fits(const Choices& choices, int cell, int turns) const {
        const int column = cell % board_.columns, row = cell / board_.columns;
        const int piece = TurnClockwise(board_.masks[cell], turns);
        for (const Side& side : Sides) {
            const bool hasEnd = piece & side.end;
            const int neighbourColumn = column + side.columnStep, neighbourRow = row + side.rowStep;
            // An end pointing off the board rules the turn out. A side without an end there needs
            // nothing.
            if (!OnBoard(board_, neighbourColumn, neighbourRow)) {
                if (hasEnd) return false;
                continue;
            }
            const int neighbour = neighbourRow * board_.columns + neighbourColumn;
            bool answered = false;
            // The neighbour needs at least one remaining turn that agrees on the facing end. That
            // end must be present when this piece has its end, and absent when it has none.
            for (int other = 0; other < 4 && !answered; ++other)
                answered =
                    (choices[neighbour] & (1u << other)) &&
                    bool(TurnClockwise(board_.masks[neighbour], other) & side.answering) == hasEnd;
            if (!answered) return false;
        }
        return true;
    }

    // Drops every choice that no choice of a neighbour matches, until nothing changes; false
    // when a cell is left without any choice.
    bool Narrow(Choices& choices) const {
        // One pass is not enough, because each dropped turn can make a neighbour's turn unfit. The
        // loop ends only after a full pass drops nothing.
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t cell = 0; cell < choices.size(); ++cell) {
                for (int turns = 0; turns < 4; ++turns)
                    if ((choices[cell] & (1u << turns)) && !Fits(choices, int(cell), turns)) {
                        choices[cell] &= ~(1u << turns);
                        changed = true;
                    }
                // Returns at once, leaving choices only partly narrowed. Search then drops them
                // with this branch.
                if (choices[cell] == 0) return false;
            }
        }
        return true;
    }

    std::optional<std::vector<int>> Search(Choices choices) const {
        if (!Narrow(choices)) return std::nullopt;
        std::size_t open = choices.size();
        // Picks the cell with the fewest choices among those with more than one. On a tie it keeps
        // the first in row order.
        for (std::size_t cell = 0; cell < choices.size(); ++cell)
            if (std::popcount(choices[cell]) > 1 &&
                (open == choices.size() ||
                 std::popcount(choices[cell]) < std::popcount(choices[open])))
                open = cell;
        // Every cell has exactly one bit left, so countr_zero yields its turn count.
        if (open == choices.size()) {
            std::vector<int> turns;
            for (unsigned cell : choices)
                turns.push_back(std::countr_zero(cell));
            return turns;
        }
        for (int turns = 0; turns < 4; ++turns)
            if (choices[open] & (1u << turns)) {
                // The guess is a copy, so a failed branch leaves choices intact for the next turn
                // count.
                Choices guess = choices;
                guess[open] = 1u << turns;
                if (std::optional<std::vector<int>> solution = Search(guess)) return solution;
            }
        return std::nullopt;
    }

    // Held by reference, so the Board must outlive the Solver. SolveTurns uses both within one
    // expression.
    const Board& board_;
};

} // namespace

bool IsSolved(const Board& board) {
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            for (const Side& side : Sides) {
                // Only ends are checked here. An end pointing back at an endless cell is caught
                // when that neighbour's own turn comes.
                if (!(board.At(column, row) & side.end)) continue;
                const int neighbourColumn = column + side.columnStep;
                const int neighbourRow = row + side.rowStep;
                if (!OnBoard(board, neighbourColumn, neighbourRow) ||
                    !(board.At(neighbourColumn, neighbourRow) & side.answering))
                    return false;
            }
    return true;
}

std::optional<std::vector<int>> SolveTurns(const Board& board) {
    return Solver(board).Solve();
}

QList<PointerClick> SolvingClicks(const QRect& window, const Board& board,
                                  const std::vector<int>& turns) {
    QList<PointerClick> clicks;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column) {
            const QPoint centre = window.topLeft() + board.Cell(column, row).center();
            const int count = turns[static_cast<std::size_t>(row * board.columns + column)];
            // Three turns become one right click, one or two turns the same number of left clicks,
            // and zero turns no click.
            if (count == 3)
                clicks << PointerClick{centre, Button::Right};
            else
                for (int i = 0; i < count; ++i)
                    clicks << PointerClick{centre, Button::Left};
        }
    return clicks;
}

} // namespace e2e
