#include "ui/gamekeeper.h"

#include "core/game.h"
#include "settings/keptgamefile.h"

#include <QtGlobal>

#include <algorithm>
#include <tuple>

namespace tubix {

namespace {

// How long after a turn or a lock the game is written at the latest; the turns and locks in
// between are written with it.
constexpr int KeepUpDelay = 500; // ms

} // namespace

// The kept game's file, and what this copy last wrote into it or took back from it.
class KeptGameWriter {
  public:
    explicit KeptGameWriter(const QString& folder) : file(folder) {}

    KeptGameFile file;

    // Writes the game while this copy holds the kept game; the hold is asked for again at each
    // write, so that a copy started second takes over once the first has ended.
    void KeepUp(const QByteArray& text) {
        if (file.Hold()) Write(text);
    }

    void Write(const QByteArray& text) {
        QString reason;
        if (file.Write(text, &reason)) {
            own_ = text;
            failure_.clear();
        } else {
            Report(reason);
        }
    }

    // Only a game that this copy wrote or took back is removed, never another copy's.
    void Drop() {
        if (own_.isEmpty()) return;
        QString reason;
        if (!file.RemoveIfHolds(own_, &reason)) Report(reason);
        own_.clear();
    }

    void TookBack(const QByteArray& text) { own_ = text; }

  private:
    // A failure is told once, not at every turn that meets it again.
    void Report(const QString& reason) {
        if (reason == failure_) return;
        failure_ = reason;
        qWarning("Tubix: the unfinished game cannot be kept in %s: %s", qPrintable(file.Path()),
                 qPrintable(reason));
    }

    QByteArray own_;
    QString failure_;
};

GameKeeper::GameKeeper(BoardView& view, const QString& folder)
    : view_(view), writer_(std::make_unique<KeptGameWriter>(folder)) {
    writing_.setMaxThreadCount(1);
    keepUp_.setSingleShot(true);
    keepUp_.setInterval(KeepUpDelay);
    QObject::connect(&keepUp_, &QTimer::timeout, [this] { KeepUp(); });
}

GameKeeper::~GameKeeper() {
    writing_.waitForDone();
}

bool GameKeeper::TakeBack() {
    KeptGameFile& file = writer_->file;
    if (!file.Hold()) return false;
    QString reason;
    const std::optional<QByteArray> text = file.Read(&reason);
    if (!text) {
        if (!reason.isEmpty())
            qWarning("Tubix: the unfinished game in %s cannot be read: %s", qPrintable(file.Path()),
                     qPrintable(reason));
        return false;
    }
    KeptGame game;
    try {
        game = DecodeKeptGame(std::string_view(text->constData(), text->size()));
    } catch (const KeptGameError& error) {
        qWarning("Tubix: the unfinished game in %s is dropped: %s", qPrintable(file.Path()),
                 error.what());
        file.RemoveIfHolds(*text);
        return false;
    }
    ResumeGame(game);
    QList<QPoint> locked;
    for (const BoardCell& cell : game.Locked)
        locked.append(QPoint(cell.Column, cell.Row));
    view_.SetLockedCells(locked);
    view_.SetFrameCell(QPoint(game.Frame.Column, game.Frame.Row));
    view_.SetFrameShown(game.FrameShown);
    writer_->TookBack(*text);
    kept_ = true;
    return true;
}

QByteArray GameKeeper::TextToKeep() {
    KeptGame game = GameToKeep();
    for (const QPoint& cell : view_.LockedCells())
        game.Locked.push_back({cell.x(), cell.y()});
    // Row by row, as the board is read.
    std::sort(game.Locked.begin(), game.Locked.end(), [](BoardCell a, BoardCell b) {
        return std::tie(a.Row, a.Column) < std::tie(b.Row, b.Column);
    });
    game.Frame = {view_.FrameCell().x(), view_.FrameCell().y()};
    game.FrameShown = view_.FrameShown();
    return QByteArray::fromStdString(EncodeKeptGame(game));
}

void GameKeeper::GameChanged() {
    if (closed_) return;
    if (!GameInProgress()) {
        BoardReplaced();
        return;
    }
    if (!keepUp_.isActive()) keepUp_.start();
}

void GameKeeper::KeepUp() {
    if (!GameInProgress()) return;
    const QByteArray text = TextToKeep();
    KeptGameWriter* writer = writer_.get();
    writing_.start([writer, text] { writer->KeepUp(text); });
    kept_ = true;
}

void GameKeeper::BoardReplaced() {
    if (closed_) return;
    keepUp_.stop();
    if (!kept_) return;
    kept_ = false;
    KeptGameWriter* writer = writer_.get();
    writing_.start([writer] { writer->Drop(); });
}

void GameKeeper::KeepAtClose() {
    if (closed_) return;
    closed_ = true;
    keepUp_.stop();
    writing_.waitForDone();
    // The copy closed last keeps its game, whether it held the kept game or not.
    if (GameInProgress()) writer_->Write(TextToKeep());
}

} // namespace tubix
