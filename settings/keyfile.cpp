#include "settings/keyfile.h"

#include "settings/keypath.h"
#include "settings/wholefile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <chrono>
#include <optional>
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

// QLockFile::tryLock(timeout) naps 100 ms and longer between attempts; a write holds the lock for
// milliseconds only, so a waiting writer tries again much sooner. The lock file is judged anew
// before every attempt: an empty one may be filled by then, or replaced by another writer's.
bool lockWithin(QLockFile& lock, std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    for (;;) {
        lock.setStaleLockTime(namesItsOwner(lock) ? StaleLockTime : OwnerlessLockTime);
        if (lock.tryLock()) return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        clearOwnerlessRemovalLock(lock);
        std::this_thread::sleep_for(LockRetryPause);
    }
}

std::optional<QByteArray> readWholeFile(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return content;
}

// The file as it is now: empty when there is none yet, nothing when it exists but cannot be read
// (writing then would throw its content away).
std::optional<RegistryFile> loadForUpdate(const QString& path) {
    QFile file(path);
    if (const auto content = readWholeFile(file)) return RegistryFile(*content);
    if (file.exists()) return std::nullopt;
    return RegistryFile();
}

} // namespace

RegistryFile::Lookup FindStoredValue(const QString& key, const QString& group,
                                     const QString& name) {
    const auto path = KeyFilePath(key);
    if (!path) return {};
    QFile file(*path);
    const auto content = readWholeFile(file);
    if (!content) return {};
    return RegistryFile(*content).find(group, name);
}

bool StoreValue(const QString& key, const QString& group, const QString& name,
                const RegValue& value) {
    // A value stored already, of the same kind, needs no write: that is the same as writing it
    // just before any other writer's change. The program stores its tile set and board size at
    // every start, and a write waits for the disk twice (the lock file, the new file).
    const RegistryFile::Lookup stored = FindStoredValue(key, group, name);
    if (stored.status == RegistryFile::Lookup::Status::Found && stored.value == value) return true;
    const auto path = KeyFilePath(key);
    if (!path || !QDir().mkpath(QFileInfo(*path).path())) return false;
    QLockFile lock(*path + QStringLiteral(".lock"));
    if (!lockWithin(lock, LockWait)) return false;
    auto file = loadForUpdate(*path);
    return file && file->setValue(group, name, value) && WriteWholeFile(*path, file->content());
}

} // namespace tubix
