#include "hiscores/hiscorelocation.h"

#include "settings/registryio.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tubix {

QString InstalledMarker() {
    return QStringLiteral(TUBIX_INSTALLED_MARKER);
}

bool IsInstalledProgram(const QString& programDir) {
    return QFileInfo(QDir(programDir).filePath(InstalledMarker())).isFile();
}

QString PlayerDataDirectory() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) return {};
    // "Software\Quillfen\Tubix" -> "Quillfen/Tubix", the folders of the settings file.
    const QString names = QString(SettingsKey).section(u'\\', 1).replace(u'\\', u'/');
    return dataHome + u'/' + names;
}

QString HiscoreDirectoryFor(const QString& programDir) {
    // QFileInfo asks the system (access()) whether this user may write there, without a write.
    const bool besideProgram =
        !IsInstalledProgram(programDir) && QFileInfo(programDir).isWritable();
    if (besideProgram) return programDir;
    const QString data = PlayerDataDirectory();
    return data.isEmpty() ? programDir : data;
}

} // namespace tubix
