#pragma once

#include <QPoint>

#include <optional>

class QKeyEvent;

namespace tubix {

// What a key does on the board.
enum class BoardKey {
    Left,
    Right,
    Up,
    Down,
    RowStart,
    RowEnd,
    TurnClockwise,
    TurnCounterClockwise,
    ToggleLock
};

// The board's meaning of a key press: the arrow keys, Home and End without modifiers (keypad
// keys included), Space and Shift+Space, and L. Any other key means nothing to the board.
std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event);

// The keyboard's cursor is the board's frame (graphics/boardview.h): the cell that the movement
// keys move and the turning keys turn. The cell that one step of a movement key moves it to
// from `cell`; the cursor stops at the board's edges.
QPoint CursorStep(QPoint cell, BoardKey key);

// The cell of the board nearest to `cell`: a cell beyond an edge is taken at that edge.
QPoint NearestCell(QPoint cell);

} // namespace tubix
