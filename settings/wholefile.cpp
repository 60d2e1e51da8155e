#include "settings/wholefile.h"

#include <QSaveFile>

#include <cerrno>

namespace tubix {

bool WriteWholeFile(const QString& path, const QByteArray& content, QString* reason) {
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

} // namespace tubix
