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

// The keyboard's cursor: one cell of the board, which the movement keys move and the turning
// keys turn. It is hidden until the player first uses a key.
class BoardCursor {
  public:
    // The cursor's cell, on the board as it is now.
    QPoint Cell() const;
    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    // Puts the cursor on a cell of the board; a cell beyond an edge is taken at that edge.
    void MoveTo(int column, int row);
    // One step of a movement key; the cursor stops at the board's edges.
    void Move(BoardKey key);

  private:
    QPoint cell_;
    bool shown_ = false;
};

} // namespace tubix
