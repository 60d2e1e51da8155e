#include "hiscores/hiscorefile.h"

#include "settings/wholefile.h"

#include <QByteArray>
#include <QFile>

namespace tubix {

namespace {

[[noreturn]] void ThrowFileError(const char* what, const QString& path, const QString& reason) {
    throw HiscoreFileError(QStringLiteral("Cannot %1 file '%2': %3")
                               .arg(QLatin1String(what), path, reason)
                               .toStdString());
}

// Qt's line readers decode text and do not all take a lone CR as a line end; the names in a
// hiscore file are kept byte for byte, so the split is done here.
std::vector<std::string> SplitLines(const QByteArray& bytes) {
    std::vector<std::string> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.constData() + start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.constData() + start, bytes.size() - start);
    return lines;
}

} // namespace

std::vector<std::string> ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowFileError("open", path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) ThrowFileError("read", path, file.errorString());
    return SplitLines(bytes);
}

void WriteTextLines(const QString& path, const std::vector<std::string>& lines) {
    QByteArray content;
    for (const std::string& line : lines)
        content.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    QString reason;
    if (!WriteWholeFile(path, content, &reason)) ThrowFileError("write", path, reason);
}

} // namespace tubix
