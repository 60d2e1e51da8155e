#pragma once

#include <QByteArray>
#include <QString>

namespace tubix {

// Makes `content` the whole content of the file at `path`, for every file the program writes:
// written aside, flushed, then renamed over the old file. QSaveFile::commit() alone would install
// a file cut short by a failed last write (a full disk) and report success, so every byte is
// checked written before the rename. False, with the old file as it was and the reason in
// `reason`, when anything failed.
//
// Nothing beside the file is ever removed. Where the file system cannot hold unnamed temporary
// files, QSaveFile writes aside into "<name>.XXXXXX", and a writer killed before its rename leaves
// that file behind; but a name of that pattern may just as well be a person's own copy
// ("Tubix.conf.MyCopy"), and such a leftover is small, rare and never read, so it is left alone.
bool WriteWholeFile(const QString& path, const QByteArray& content, QString* reason = nullptr);

} // namespace tubix
