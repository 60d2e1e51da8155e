/*
 * Holds what each cell of the board shows and reports, through Changed, the rectangle of cells
 * whose picture a change alters. Each setter compares with the stored state first and returns
 * without a report when nothing differs. ShowBoard copies all of TileMap, hides marks and reports
 * the whole board at its new size; ShowMarks fills marks from the current board. Report does
 * nothing while Changed is unset.
 */
#include "graphics/boardview.h"

namespace tubix {

void BoardView::ShowPiece(int column, int row, ConnectionMask mask) {
    if (pieces_[column][row] == mask) return;
    pieces_[column][row] = mask;
    Report(QRect(column, row, 1, 1));
}

void BoardView::ShowBoard() {
    columns_ = MapWidth;
    rows_ = MapHeight;
    for (int column = 0; column < MaxMapSize; ++column)
        for (int row = 0; row < MaxMapSize; ++row)
            pieces_[column][row] = TileMap[column][row];
    marksShown_ = false;
    ReportAll();
}

ConnectionMask BoardView::Marks(int column, int row) const {
    // While marks are hidden every cell reads 0, whatever an earlier ShowMarks left in marks_.
    return marksShown_ ? marks_[column][row] : 0;
}

void BoardView::ShowMarks() {
    // Cells outside MapWidth by MapHeight get no marks.
    for (int column = 0; column < MaxMapSize; ++column)
        for (int row = 0; row < MaxMapSize; ++row)
            marks_[column][row] =
                column < MapWidth && row < MapHeight ? CellOpenEnds(column, row) : 0;
    marksShown_ = true;
    ReportAll();
}

bool BoardView::OnBoard(QPoint cell) const {
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < columns_ && cell.y() < rows_;
}

bool BoardView::IsLocked(QPoint cell) const {
    return OnBoard(cell) && locked_[cell.x()][cell.y()];
}

QList<QPoint> BoardView::LockedCells() const {
    QList<QPoint> cells;
    for (int column = 0; column < columns_; ++column)
        for (int row = 0; row < rows_; ++row)
            if (locked_[column][row]) cells.append(QPoint(column, row));
    return cells;
}

void BoardView::SetLocked(QPoint cell, bool locked) {
    if (!OnBoard(cell) || locked_[cell.x()][cell.y()] == locked) return;
    locked_[cell.x()][cell.y()] = locked;
    Report(QRect(cell, QSize(1, 1)));
}

void BoardView::SetLockedCells(const QList<QPoint>& cells) {
    // Starts all false, so duplicate and off-board points add nothing; an equal result returns
    // without a report.
    decltype(locked_) locked{};
    for (const QPoint& cell : cells)
        if (OnBoard(cell)) locked[cell.x()][cell.y()] = true;
    if (locked == locked_) return;
    locked_ = locked;
    ReportAll();
}

void BoardView::SetFrameCell(QPoint cell) {
    if (cell == frameCell_) return;
    const QPoint previous = frameCell_;
    frameCell_ = cell;
    // A hidden frame only moves: no picture changes, so nothing is reported.
    if (!frameShown_) return;
    Report(QRect(previous, QSize(1, 1)));
    Report(QRect(cell, QSize(1, 1)));
}

void BoardView::SetFrameShown(bool shown) {
    if (shown == frameShown_) return;
    frameShown_ = shown;
    Report(QRect(frameCell_, QSize(1, 1)));
}

void BoardView::Report(const QRect& cells) const {
    if (Changed) Changed(cells);
}

void BoardView::ReportAll() const {
    Report(QRect(0, 0, columns_, rows_));
}

} // namespace tubix
