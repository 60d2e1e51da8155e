#include "graphics/regularfile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tubix {

namespace {

// Some files of /proc are read only in whole records (eight bytes for /proc/self/pagemap), so
// the reads come in chunks of a round size rather than stopping exactly one byte past the limit.
constexpr qint64 ReadChunk = 64 * 1024;

const QString NotRegular = QStringLiteral("This is not a regular file.");

} // namespace

// QFile opens a FIFO with a plain open(), which waits for a writer; the checks are made here,
// on a descriptor opened without waiting, so that the file checked is the file read.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // A device is not even opened: opening some of them has effects of its own.
    if (::stat(name.constData(), &status) != 0) {
        reason = qt_error_string(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = NotRegular;
        return false;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = NotRegular;
        ::close(descriptor);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

std::optional<QByteArray> ReadAtMost(QFile& file, qint64 limit) {
    QByteArray content;
    while (content.size() <= limit) {
        const QByteArray chunk = file.read(ReadChunk);
        if (file.error() != QFileDevice::NoError) return std::nullopt;
        if (chunk.isEmpty()) return content;
        content += chunk;
    }
    return std::nullopt;
}

} // namespace tubix
