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
constexpr auto LockWait = 15s;
constexpr auto LockRetryPause = 5ms;

// QLockFile::tryLock(timeout) naps 100 ms and longer between attempts; a write holds the lock for
// milliseconds only, so a waiting writer tries again much sooner.
bool lockWithin(QLockFile& lock, std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    while (!lock.tryLock()) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        std::this_thread::sleep_for(LockRetryPause);
    }
    return true;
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
    const auto path = KeyFilePath(key);
    if (!path || !QDir().mkpath(QFileInfo(*path).path())) return false;
    QLockFile lock(*path + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockTime);
    if (!lockWithin(lock, LockWait)) return false;
    auto file = loadForUpdate(*path);
    return file && file->setValue(group, name, value) && WriteWholeFile(*path, file->content());
}

} // namespace tubix
