#include "generator.h"

#include <algorithm>
#include <array>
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

// Every mask turned by 0..3 quarter turns, so that scrambling a cell is one look-up.
constexpr auto TurnedMasks = [] {
    std::array<std::array<std::int32_t, 4>, 16> table{};
    for (int mask = 0; mask < 16; ++mask) {
        table[mask][0] = mask;
        for (int turns = 1; turns < 4; ++turns)
            table[mask][turns] = RotateMaskClockwise(table[mask][turns - 1]);
    }
    return table;
}();

} // namespace

void SetDrawFunction(DrawFunction draw) { CurrentDraw() = std::move(draw); }

void ResetDrawFunction() { CurrentDraw() = nullptr; }

int Draw() {
    const DrawFunction& draw = CurrentDraw();
    return draw ? draw() : std::rand();
}

ConnectionMask CellMaskFromEdges(int column, int row) {
    // The links are random, so branching on them would be mispredicted half the time; only the
    // predictable border tests branch.
    const int north = row > 0 ? VerticalEdges[column][row - 1] == 1 : 0;
    const int east = column < MapWidth - 1 ? HorizontalEdges[column][row] == 1 : 0;
    const int south = row < MapHeight - 1 ? VerticalEdges[column][row] == 1 : 0;
    const int west = column > 0 ? HorizontalEdges[column - 1][row] == 1 : 0;
    return north * North | east * East | south * South | west * West;
}

void GenerateMap() {
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight - 1; ++row)
            VerticalEdges[column][row] = DrawLink();
    for (int column = 0; column < MapWidth - 1; ++column)
        for (int row = 0; row < MapHeight; ++row)
            HorizontalEdges[column][row] = DrawLink();
    // Turning the links into pieces draws nothing, so each cell can be scrambled as soon as its
    // piece is made: the draws still come one per cell in the walk order.
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            TileMap[column][row] = TurnedMasks[CellMaskFromEdges(column, row)][std::max(Draw() % 4, 0)];
}

} // namespace tubix
