#include "settings/keyfile.h"

#include "settings/keypath.h"
#include "settings/wholefile.h"
#include "settings/writelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace tubix {
namespace {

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
    WriteLock lock(*path);
    if (!lock.Take()) return false;
    auto file = loadForUpdate(*path);
    return file && file->setValue(group, name, value) && WriteWholeFile(*path, file->content());
}

} // namespace tubix
