// What keeping the game in progress adds to a turn: a turn on the largest board, the event loop
// served after each as the window serves it while its clock runs, without a kept game and with the game kept up as
// the main window keeps it (in a temporary state folder, every half second while turns come, the
// text made on this thread and written by the keeper's own). Beside them, the write itself,
// which never runs in the path of a turn.
#include "core/board.h"
#include "core/game.h"
#include "core/keptgame.h"
#include "idlehost.h"
#include "settings/keptgamefile.h"
#include "ui/gamekeeper.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace tubix {
namespace {

class KeepingHost : public IdleHost {
  public:
    explicit KeepingHost(GameKeeper& keeper) : keeper_(keeper) {}
    void GameChanged() override { keeper_.GameChanged(); }

  private:
    GameKeeper& keeper_;
};

// Turns the bottom-right cell of a new largest board again and again, with the clock's timer
// running as in the window while the clock runs.
void TurnRepeatedly(benchmark::State& state, GameHost& host) {
    MapWidth = MaxMapSize;
    MapHeight = MaxMapSize;
    SetGameHost(&host);
    NewGame();
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [] { UpdateClock(); });
    clock.start(10);
    for (auto _ : state) {
        CellClick(MouseButton::Left, MaxMapSize - 1, MaxMapSize - 1);
        QCoreApplication::processEvents();
    }
    ResetGame();
}

void BM_TurnWithoutKeepingUp50x50(benchmark::State& state) {
    IdleHost host;
    TurnRepeatedly(state, host);
}
BENCHMARK(BM_TurnWithoutKeepingUp50x50)->MinTime(2.0);

void BM_TurnKeptUp50x50(benchmark::State& state) {
    QTemporaryDir folder;
    BoardView view; // no locks, the frame hidden at the top-left corner
    GameKeeper keeper(view, folder.path());
    KeepingHost host(keeper);
    TurnRepeatedly(state, host);
}
BENCHMARK(BM_TurnKeptUp50x50)->MinTime(2.0);

// The text of a largest board and its atomic, synced write: what the keeper's thread does.
void BM_KeptGameWrite50x50(benchmark::State& state) {
    QTemporaryDir folder;
    KeptGameFile file(folder.path());
    KeptGame game;
    game.Width = MaxMapSize;
    game.Height = MaxMapSize;
    game.Cells.assign(MaxMapSize * MaxMapSize, AllEnds);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Write(QByteArray::fromStdString(EncodeKeptGame(game))));
}
BENCHMARK(BM_KeptGameWrite50x50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tubix
