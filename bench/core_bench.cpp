// The puzzle core at the largest board: generating, starting a game, testing and clicking.
#include "core/board.h"
#include "core/game.h"
#include "core/generator.h"
#include "idlehost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace tubix {
namespace {

void SetLargestBoard() {
    ResetDrawFunction();
    MapWidth = MaxMapSize;
    MapHeight = MaxMapSize;
}

// The floor that generation is measured against: the 7,400 draws a 50 x 50 board takes.
void BM_BareDraws50x50(benchmark::State& state) {
    SetLargestBoard();
    const int draws = MaxMapSize * (MaxMapSize - 1) * 2 + MaxMapSize * MaxMapSize;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < draws; ++i)
            sum += Draw() % 4;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareDraws50x50);

void BM_GenerateMap50x50(benchmark::State& state) {
    SetLargestBoard();
    for (auto _ : state) {
        GenerateMap();
        benchmark::DoNotOptimize(TileMap[0][0]);
    }
}
BENCHMARK(BM_GenerateMap50x50);

void BM_NewGame50x50(benchmark::State& state) {
    SetLargestBoard();
    IdleHost host;
    SetGameHost(&host);
    for (auto _ : state)
        NewGame();
    ResetGame();
}
BENCHMARK(BM_NewGame50x50);

void BM_IsSolvedFullScan50x50(benchmark::State& state) {
    SetLargestBoard();
    for (auto& column : TileMap)
        for (auto& cell : column)
            cell = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(IsSolved());
}
BENCHMARK(BM_IsSolvedFullScan50x50);

// A rotating click on a scrambled board: the turn, the host's redraw of one cell and the solved
// test, which stops at the first open end it meets.
void BM_RotatingClick50x50(benchmark::State& state) {
    SetLargestBoard();
    IdleHost host;
    SetGameHost(&host);
    NewGame();
    for (auto _ : state)
        DisplayMouseDown(MouseButton::Left, 49 * 32 + 5, 49 * 32 + 5);
    ResetGame();
}
BENCHMARK(BM_RotatingClick50x50);

} // namespace
} // namespace tubix
