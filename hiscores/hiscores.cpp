#include "hiscores/hiscores.h"

#include "core/board.h"
#include "hiscores/hiscorefile.h"
#include "hiscores/hiscoreline.h"
#include "hiscores/hiscorelocation.h"
#include "settings/registryio.h"
#include "settings/writelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace tubix {

namespace {

constexpr char EntrySeparator[] = "   ";
constexpr std::size_t TimeTextLength = 11;

QString ChosenDirectory;

QString CurrentHiscorePath(const QString& directory) {
    return QDir(directory).filePath(HiscoreFileName(MapWidth, MapHeight));
}

// The folders exist already after the first save, and the player's data folder may not exist
// before it. A folder that cannot be made fails the write of `path`, for the system's reason.
void MakeHiscoreFolder(const QString& directory, const QString& path) {
    errno = 0;
    if (QDir(directory).mkpath(QLatin1String(HiscoreFolderName))) return;
    // QDir says no more than that it failed; the system's reason is still in errno.
    const QString reason = errno != 0 ? qt_error_string(errno) : QStringLiteral("Unknown error");
    throw HiscoreFileError(
        QStringLiteral("Cannot write file '%1': Cannot create folder '%2': %3")
            .arg(path, QDir(directory).filePath(QLatin1String(HiscoreFolderName)), reason)
            .toStdString());
}

void KeepCapacity(HiscoreTable& table) {
    while (table.Count() > HiscoreCapacity)
        table.Delete(HiscoreCapacity);
}

// Replaces every stored line by its entry, dropping the lines that fail their checks.
void DecodeLines(HiscoreTable& table) {
    table.SetSorted(false);
    for (int i = 0; i < table.Count();) {
        std::string entry = DecodeHiscoreLine(table.Get(i), MapWidth, MapHeight);
        if (entry.empty()) {
            table.Delete(i);
        } else {
            table.Replace(i, std::move(entry));
            ++i;
        }
    }
    table.SetSorted(true);
}

} // namespace

void SetHiscoreDirectory(const QString& directory) {
    ChosenDirectory = directory;
}

QString HiscoreDirectory() {
    return ChosenDirectory.isEmpty() ? HiscoreDirectoryFor(QCoreApplication::applicationDirPath())
                                     : ChosenDirectory;
}

QString HiscoreFileName(int width, int height) {
    return QLatin1String(HiscoreFolderName) + QString::asprintf("/Tubix.%02dx%02d", width, height);
}

void LoadHiscores(HiscoreTable& table) {
    const QString path = CurrentHiscorePath(HiscoreDirectory());
    if (!QFileInfo::exists(path)) {
        table.Clear();
        return;
    }
    table.SetSorted(true);
    table.FillFromFile(path);
    // This sees the stored texts, which begin with their check values: of a longer file the
    // first 50 of those in text order stay, whatever their times.
    KeepCapacity(table);
    DecodeLines(table);
}

void SaveHiscores(HiscoreTable& table) {
    const QString directory = HiscoreDirectory();
    const QString path = CurrentHiscorePath(directory);
    KeepCapacity(table);
    MakeHiscoreFolder(directory, path);
    for (int i = 0; i < table.Count(); ++i)
        table.Replace(i, EncodeHiscoreLine(table.Get(i), MapWidth, MapHeight));
    table.WriteToFile(path);
}

bool QualifiesForHiscore(HiscoreTable& table, const std::string& time) {
    LoadHiscores(table);
    if (table.Count() < HiscoreCapacity) return true;
    return table.Get(HiscoreCapacity - 1).substr(0, TimeTextLength) > time;
}

int AddHiscore(HiscoreTable& table, const std::string& time, std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // Another running copy of the game may add its entry at the same moment: the table is read,
    // added to and written back under the lock of its file, so that neither entry is lost.
    // Without its folder no table is written, nor locked: the save below tells why, after the
    // name has been stored.
    const QString directory = HiscoreDirectory();
    const QString path = CurrentHiscorePath(directory);
    std::optional<WriteLock> lock;
    if (QDir(directory).mkpath(QLatin1String(HiscoreFolderName))) {
        lock.emplace(path);
        if (!lock->Take())
            throw HiscoreFileError(QStringLiteral("Cannot lock file '%1': %2")
                                       .arg(path, lock->ErrorString())
                                       .toStdString());
    }
    LoadHiscores(table);
    const int row = table.Add(time + EntrySeparator + name);
    WriteRegString(SettingsKey, QStringLiteral("DefaultName"),
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    SaveHiscores(table);
    return row < HiscoreCapacity ? row : -1;
}

} // namespace tubix
