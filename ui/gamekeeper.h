#pragma once

#include "core/keptgame.h"
#include "graphics/boardview.h"

#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace tubix {

class KeptGameWriter;

// Keeps the game in progress in the player's state folder, so that closing the program, a crash
// or a power cut does not lose it, and takes it back at the next start. The game is kept within
// half a second of each turn and lock, written by a thread of its own from a copy of its text, so
// that no click waits for the disk; and it is written once more when the program closes. A new
// board or a win drops it.
class GameKeeper {
  public:
    // The kept game's file lies in `folder`; `view` holds the locks and the frame that are kept
    // with the pieces.
    GameKeeper(BoardView& view, const QString& folder);
    ~GameKeeper();
    GameKeeper(const GameKeeper&) = delete;
    GameKeeper& operator=(const GameKeeper&) = delete;

    // At start-up: takes the hold on the kept game and, when the file holds a sound game, shows
    // it instead of a new board; true then. A game that fails its checks is dropped with a line
    // on the standard error saying why. A copy started while another holds the kept game leaves
    // it alone.
    bool TakeBack();
    // A turn, a lock or a win: the game in progress is kept within half a second, and a game
    // that is no longer in progress is dropped at once.
    void GameChanged();
    // A new board replaces the game: the kept game goes.
    void BoardReplaced();
    // The program closes: the game in progress is written now, after any write under way, and
    // nothing is kept after this.
    void KeepAtClose();

  private:
    QByteArray TextToKeep();
    void KeepUp();

    BoardView& view_;
    // Touched by the writing thread while it works, by the window's thread before and after.
    std::unique_ptr<KeptGameWriter> writer_;
    // One thread, so that the writes and drops are carried out in the order they were asked for.
    QThreadPool writing_;
    QTimer keepUp_;
    // Whether the file may hold this copy's game, which a new board then removes.
    bool kept_ = false;
    bool closed_ = false;
};

} // namespace tubix
