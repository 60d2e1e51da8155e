#include "generator.h"

#include <cstdlib>

namespace tubix {

std::uint8_t VerticalEdges[MaxMapSize][MaxMapSize - 1] = {};
std::uint8_t HorizontalEdges[MaxMapSize - 1][MaxMapSize] = {};

namespace {

DrawFunction& CurrentDraw() {
    static DrawFunction draw;
    return draw;
}

std::uint8_t DrawLink() { return Draw() % 2 != 0 ? 1 : 0; }

} // namespace

void SetDrawFunction(DrawFunction draw) { CurrentDraw() = std::move(draw); }

void ResetDrawFunction() { CurrentDraw() = nullptr; }

int Draw() {
    const DrawFunction& draw = CurrentDraw();
    return draw ? draw() : std::rand();
}

ConnectionMask CellMaskFromEdges(int column, int row) {
    ConnectionMask mask = 0;
    if (row > 0 && VerticalEdges[column][row - 1] == 1)
        mask |= North;
    if (column < MapWidth - 1 && HorizontalEdges[column][row] == 1)
        mask |= East;
    if (row < MapHeight - 1 && VerticalEdges[column][row] == 1)
        mask |= South;
    if (column > 0 && HorizontalEdges[column - 1][row] == 1)
        mask |= West;
    return mask;
}

void GenerateMap() {
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight - 1; ++row)
            VerticalEdges[column][row] = DrawLink();
    for (int column = 0; column < MapWidth - 1; ++column)
        for (int row = 0; row < MapHeight; ++row)
            HorizontalEdges[column][row] = DrawLink();
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            TileMap[column][row] = CellMaskFromEdges(column, row);
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            RotateCell(column, row, Draw() % 4);
}

} // namespace tubix
