#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace tubix {

// The files a tile set names are read whole before they are looked at, so only regular files
// are taken: a FIFO or a device would stop the game waiting for data that may never come, or
// never end. Links are followed.

// Opens `path` for reading into `file` when it is a regular file; otherwise returns false with
// the reason in `reason`. Never waits on the file.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason);

// Reads the rest of `file` when it holds at most `limit` bytes, whatever size it reports (a file
// of /proc reports none): reading stops within 64 KiB past the limit. Nothing when it holds more
// or when the read fails; file.error() tells which.
std::optional<QByteArray> ReadAtMost(QFile& file, qint64 limit);

} // namespace tubix
