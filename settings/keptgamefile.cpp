#include "settings/keptgamefile.h"

#include "settings/wholefile.h"
#include "settings/writelock.h"

#include <QDir>

#include <sys/file.h>

namespace tubix {

namespace {

// A kept game of the largest board with every piece locked is some 30,000 bytes.
constexpr qint64 LargestKeptGame = 256 * 1024;

bool Fail(QString* reason, const QString& why) {
    if (reason) *reason = why;
    return false;
}

} // namespace

KeptGameFile::KeptGameFile(const QString& folder)
    : folder_(folder), path_(folder + QStringLiteral("/kept-game")),
      hold_(path_ + QStringLiteral(".hold")) {}

// QLockFile would serve as well, but it syncs its file to the disk when it takes the lock, which
// would make every start of the program wait for the disk; and a lock that lasts a whole run is
// better left to the system, which lets go of it when its process ends, than judged stale by a
// process id that may have been given to another process since. The file is never removed: only
// its lock counts.
bool KeptGameFile::Hold() {
    if (held_) return true;
    if (!hold_.isOpen() && !(QDir().mkpath(folder_) && hold_.open(QIODevice::ReadWrite)))
        return false;
    held_ = ::flock(hold_.handle(), LOCK_EX | LOCK_NB) == 0;
    return held_;
}

std::optional<QByteArray> KeptGameFile::Read(QString* reason) const {
    QFile file(path_);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(reason, file.errorString());
        return std::nullopt;
    }
    if (file.size() > LargestKeptGame) {
        Fail(reason, QStringLiteral("it is larger than any kept game"));
        return std::nullopt;
    }
    QByteArray content = file.read(LargestKeptGame + 1);
    if (file.error() != QFileDevice::NoError) {
        Fail(reason, file.errorString());
        return std::nullopt;
    }
    return content;
}

bool KeptGameFile::Write(const QByteArray& content, QString* reason) const {
    if (!QDir().mkpath(folder_)) return Fail(reason, QStringLiteral("its folder cannot be made"));
    WriteLock lock(path_);
    if (!lock.Take()) return Fail(reason, lock.ErrorString());
    return WriteWholeFile(path_, content, reason);
}

bool KeptGameFile::RemoveIfHolds(const QByteArray& content, QString* reason) const {
    if (!QFile::exists(path_)) return true;
    WriteLock lock(path_);
    if (!lock.Take()) return Fail(reason, lock.ErrorString());
    if (Read() != content) return true;
    QFile file(path_);
    return file.remove() || Fail(reason, file.errorString());
}

} // namespace tubix
