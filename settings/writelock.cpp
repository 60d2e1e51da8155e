#include "settings/writelock.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace tubix {
namespace {

using namespace std::chrono_literals;

// A writer holds the lock for a few milliseconds. A lock this old was left by a writer that hangs
// or died where its process cannot be checked (another host); a dead local writer's lock is
// recognised at once.
constexpr auto StaleLockTime = 10s;
// A writer killed between creating its lock file and writing its process id into it leaves the
// file empty, and QLockFile can judge such a file by its age only. No live writer takes this long
// from creating the file to filling it. Besides, QLockFile puts a system lock (flock) on its file
// right after creating it and never removes a file whose system lock a live process holds.
constexpr auto OwnerlessLockTime = 250ms;
constexpr auto LockWait = 15s;
constexpr auto LockRetryPause = 5ms;

// True when the lock file names the process that holds it; false when it is empty, cut short or
// gone.
bool namesItsOwner(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application);
}

// QLockFile removes a stale lock while holding a second lock file, "<lock>.rmlock". A writer
// killed while creating that one leaves it empty as well, and it would stop every removal of a
// stale lock for QLockFile's default stale time of 30 seconds.
void clearOwnerlessRemovalLock(const QLockFile& lock) {
    QLockFile removalLock(lock.fileName() + QStringLiteral(".rmlock"));
    if (!QFileInfo::exists(removalLock.fileName()) || namesItsOwner(removalLock)) return;
    removalLock.setStaleLockTime(OwnerlessLockTime);
    if (removalLock.tryLock()) removalLock.unlock();
}

} // namespace

WriteLock::WriteLock(const QString& file) : lock_(file + QStringLiteral(".lock")) {}

// QLockFile::tryLock(timeout) naps 100 ms and longer between attempts; a write holds the lock for
// milliseconds only, so a waiting writer tries again much sooner. The lock file is judged anew
// before every attempt: an empty one may be filled by then, or replaced by another writer's.
bool WriteLock::Take() {
    const QDeadlineTimer deadline(LockWait);
    for (;;) {
        lock_.setStaleLockTime(namesItsOwner(lock_) ? StaleLockTime : OwnerlessLockTime);
        if (lock_.tryLock()) return true;
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        clearOwnerlessRemovalLock(lock_);
        std::this_thread::sleep_for(LockRetryPause);
    }
}

QString WriteLock::ErrorString() const {
    switch (lock_.error()) {
    case QLockFile::NoError:
        return {};
    case QLockFile::LockFailedError:
        return QStringLiteral("Another copy of the game kept it locked");
    case QLockFile::PermissionError:
        return QStringLiteral("Permission denied");
    default:
        return QStringLiteral("Its lock file could not be made");
    }
}

} // namespace tubix
