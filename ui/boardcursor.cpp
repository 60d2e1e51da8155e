/*
 * Turns key presses into board actions and works out where the cursor cell goes, clamping it onto
 * the board.
 */
#include "ui/boardcursor.h"

#include "core/board.h"

#include <QKeyEvent>

#include <algorithm>

namespace tubix {

std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event) {
    // The keypad's arrows, Home and End carry the keypad modifier; they move as well.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // L counts only without modifiers.
    if (event.key() == Qt::Key_L && modifiers == Qt::NoModifier) return BoardKey::ToggleLock;
    // Space is tested before the general modifier check because Shift picks the direction here;
    // Ctrl+Space and others give nothing.
    if (event.key() == Qt::Key_Space) {
        if (modifiers == Qt::NoModifier) return BoardKey::TurnClockwise;
        if (modifiers == Qt::ShiftModifier) return BoardKey::TurnCounterClockwise;
        return std::nullopt;
    }
    // Any modifier on the remaining keys makes them meaningless to the board.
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

// std::clamp needs MapWidth and MapHeight of at least 1, so that the low bound is not above the
// high bound.
QPoint NearestCell(QPoint cell) {
    return {std::clamp(cell.x(), 0, MapWidth - 1), std::clamp(cell.y(), 0, MapHeight - 1)};
}

// Left from (0, 3) gives (-1, 3), which clamps back to (0, 3), so the cursor stops at the edge.
QPoint CursorStep(QPoint cell, BoardKey key) {
    switch (key) {
    case BoardKey::Left:
        return NearestCell(cell - QPoint(1, 0));
    case BoardKey::Right:
        return NearestCell(cell + QPoint(1, 0));
    case BoardKey::Up:
        return NearestCell(cell - QPoint(0, 1));
    case BoardKey::Down:
        return NearestCell(cell + QPoint(0, 1));
    case BoardKey::RowStart:
        return NearestCell({0, cell.y()});
    case BoardKey::RowEnd:
        return NearestCell({MapWidth - 1, cell.y()});
    case BoardKey::TurnClockwise:
    case BoardKey::TurnCounterClockwise:
    case BoardKey::ToggleLock:
        break;
    }
    // The turning and lock keys leave the cell unchanged, apart from clamping a cell that lies off
    // the board.
    return NearestCell(cell);
}

} // namespace tubix
