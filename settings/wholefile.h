#pragma once

#include <QByteArray>
#include <QString>

namespace tubix {

// Makes `content` the whole content of the file at `path`, for every file the program writes:
// written aside, flushed, then renamed over the old file. QSaveFile::commit() alone would install
// a file cut short by a failed last write (a full disk) and report success, so every byte is
// checked written before the rename. False, with the old file as it was and the reason in
// `reason`, when anything failed. Temporary files that killed writers left beside the file are
// removed first (RemoveAbandonedSaveFiles).
bool WriteWholeFile(const QString& path, const QByteArray& content, QString* reason = nullptr);

// Removes what writers killed before their rename left beside `path`. Where the file system
// cannot hold unnamed temporary files, QSaveFile writes aside into "<name>.XXXXXX", six random
// letters of both cases. Only names that mix the cases after their first letter count (a name a
// person gives, such as "Tubix.conf.backup" or "Tubix.conf.Backup", does not), and only files
// older than any write can take.
void RemoveAbandonedSaveFiles(const QString& path);

} // namespace tubix
