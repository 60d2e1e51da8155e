#include "ui/boardcursor.h"

#include "core/board.h"

#include <QKeyEvent>

#include <algorithm>

namespace tubix {

std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event) {
    // The keypad's arrows, Home and End carry the keypad modifier; they move as well.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_L && modifiers == Qt::NoModifier) return BoardKey::ToggleLock;
    if (event.key() == Qt::Key_Space) {
        if (modifiers == Qt::NoModifier) return BoardKey::TurnClockwise;
        if (modifiers == Qt::ShiftModifier) return BoardKey::TurnCounterClockwise;
        return std::nullopt;
    }
    if (modifiers != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return BoardKey::Left;
    case Qt::Key_Right:
        return BoardKey::Right;
    case Qt::Key_Up:
        return BoardKey::Up;
    case Qt::Key_Down:
        return BoardKey::Down;
    case Qt::Key_Home:
        return BoardKey::RowStart;
    case Qt::Key_End:
        return BoardKey::RowEnd;
    default:
        return std::nullopt;
    }
}

QPoint BoardCursor::Cell() const {
    return {std::clamp(cell_.x(), 0, MapWidth - 1), std::clamp(cell_.y(), 0, MapHeight - 1)};
}

void BoardCursor::MoveTo(int column, int row) {
    cell_ = {column, row};
    cell_ = Cell();
}

void BoardCursor::Move(BoardKey key) {
    const QPoint cell = Cell();
    switch (key) {
    case BoardKey::Left:
        MoveTo(cell.x() - 1, cell.y());
        break;
    case BoardKey::Right:
        MoveTo(cell.x() + 1, cell.y());
        break;
    case BoardKey::Up:
        MoveTo(cell.x(), cell.y() - 1);
        break;
    case BoardKey::Down:
        MoveTo(cell.x(), cell.y() + 1);
        break;
    case BoardKey::RowStart:
        MoveTo(0, cell.y());
        break;
    case BoardKey::RowEnd:
        MoveTo(MapWidth - 1, cell.y());
        break;
    case BoardKey::TurnClockwise:
    case BoardKey::TurnCounterClockwise:
    case BoardKey::ToggleLock:
        break;
    }
}

} // namespace tubix
