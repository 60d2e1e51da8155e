#pragma once

#include "core/board.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

namespace tubix {

// The board as the player sees it, apart from the artwork: the piece each cell shows, the marks
// on open ends, the locked pieces and the keyboard's frame. The renderer and the main window
// change it; the board's display and the artwork tool's preview sheet paint from it. A change
// reports the cells whose picture it changes, so that only those are painted again.
class BoardView {
  public:
    // Called after a change with the cells whose picture changed: a rectangle of columns and
    // rows.
    std::function<void(const QRect& cells)> Changed;

    // The board's size in cells, as ShowBoard last found it.
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The piece that a cell of the board shows.
    ConnectionMask Piece(int column, int row) const { return pieces_[column][row]; }
    void ShowPiece(int column, int row, ConnectionMask mask);
    // Shows the board as it is now, its size and every piece, without marks.
    void ShowBoard();

    // Whether the open ends are marked, and the ends marked on a cell.
    bool MarksShown() const { return marksShown_; }
    ConnectionMask Marks(int column, int row) const;
    // Marks every open end of the board as it is now.
    void ShowMarks();

    bool IsLocked(QPoint cell) const;
    // The locked cells, column by column.
    QList<QPoint> LockedCells() const;
    // Locks or unlocks one cell of the board; a cell off the board is left alone.
    void SetLocked(QPoint cell, bool locked);
    // Locks exactly these cells; those off the board are left out.
    void SetLockedCells(const QList<QPoint>& cells);

    // The keyboard's frame: the cell it stands on, shown or not.
    QPoint FrameCell() const { return frameCell_; }
    bool FrameShown() const { return frameShown_; }
    void SetFrameCell(QPoint cell);
    void SetFrameShown(bool shown);

  private:
    using Grid = std::array<std::array<ConnectionMask, MaxMapSize>, MaxMapSize>;

    bool OnBoard(QPoint cell) const;
    void Report(const QRect& cells) const;
    void ReportAll() const;

    int columns_ = 0;
    int rows_ = 0;
    Grid pieces_{};
    Grid marks_{};
    bool marksShown_ = false;
    std::array<std::array<bool, MaxMapSize>, MaxMapSize> locked_{};
    QPoint frameCell_;
    bool frameShown_ = false;
};

} // namespace tubix
