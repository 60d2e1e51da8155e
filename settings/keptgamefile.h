#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace tubix {

// The file that keeps an unfinished game between runs, "kept-game" in a folder, and the hold on
// it. Every running copy of the game may write the file, whole and atomically (written aside,
// synced, renamed over) under the same cross-process write lock as the settings, so that two
// copies writing at once leave one whole game or the other. Only the copy that holds the kept
// game takes it back at its start and keeps it up while it plays: the hold is a system lock
// (flock) on the file "kept-game.hold", taken by the first copy to ask for it and held until that
// copy ends, however it ends; the system lets go of it when a copy crashes or is killed.
class KeptGameFile {
  public:
    explicit KeptGameFile(const QString& folder);
    KeptGameFile(const KeptGameFile&) = delete;
    KeptGameFile& operator=(const KeptGameFile&) = delete;

    QString Path() const { return path_; }

    // Takes the hold, making the folder when there is none; true when this copy holds the kept
    // game (also when it held it already), false while another running copy holds it.
    bool Hold();
    bool Held() const { return held_; }

    // The file's content; nothing when there is no file, or when it cannot be read (`reason` then
    // says why) or is larger than any kept game.
    std::optional<QByteArray> Read(QString* reason = nullptr) const;
    // Makes `content` the file's content, making the folder when there is none; false, with the
    // file as it was and the reason in `reason`, when that fails.
    bool Write(const QByteArray& content, QString* reason = nullptr) const;
    // Removes the file when it holds `content`, and leaves it alone when another copy has written
    // another game into it since; false, with the reason, only when the removal failed.
    bool RemoveIfHolds(const QByteArray& content, QString* reason = nullptr) const;

  private:
    QString folder_;
    QString path_;
    QFile hold_;
    bool held_ = false;
};

} // namespace tubix
