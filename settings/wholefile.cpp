#include "settings/wholefile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace tubix {
namespace {

// A write takes milliseconds; a temporary file untouched this long has no writer any more.
constexpr qint64 AbandonedAfterSeconds = 10 * 60;
constexpr qsizetype RandomLetters = 6;

bool IsAsciiLetter(QChar c, bool upper) {
    return upper ? c >= u'A' && c <= u'Z' : c >= u'a' && c <= u'z';
}

bool IsSaveFileSuffix(QStringView suffix) {
    if (suffix.size() != RandomLetters) return false;
    const auto letter = [](QChar c) { return IsAsciiLetter(c, true) || IsAsciiLetter(c, false); };
    const QStringView rest = suffix.mid(1);
    return std::all_of(suffix.begin(), suffix.end(), letter) &&
           std::any_of(rest.begin(), rest.end(), [](QChar c) { return IsAsciiLetter(c, true); }) &&
           std::any_of(rest.begin(), rest.end(), [](QChar c) { return IsAsciiLetter(c, false); });
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& content, QString* reason) {
    RemoveAbandonedSaveFiles(path);
    QSaveFile file(path);
    const auto fail = [&](const QString& why) {
        file.cancelWriting();
        if (reason) *reason = why;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    // The system's reason names a full disk or a size limit; Qt's text for a short write does not.
    errno = 0;
    if (file.write(content) != content.size() || !file.flush())
        return fail(errno != 0 ? qt_error_string(errno) : file.errorString());
    if (!file.commit()) return fail(file.errorString());
    return true;
}

void RemoveAbandonedSaveFiles(const QString& path) {
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addSecs(-AbandonedAfterSeconds);
    const QFileInfoList entries =
        target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(prefix) && IsSaveFileSuffix(QStringView(name).mid(prefix.size())) &&
            entry.lastModified().toUTC() < abandoned)
            QFile::remove(entry.filePath());
    }
}

} // namespace tubix
