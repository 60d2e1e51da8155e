#include "hiscores/hiscorelocation.h"

#include "settings/statefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tubix {

namespace {

// The tables are written into the "Hiscores" folder of `directory`: where that folder exists,
// it must take them (it may be left by a run as another user); where not, `directory` must take
// the new folder. QFileInfo asks the system (access()) whether this user may write there,
// without a write.
bool CanHoldTables(const QString& directory) {
    const QFileInfo tables(QDir(directory).filePath(QLatin1String(HiscoreFolderName)));
    if (tables.exists()) return tables.isDir() && tables.isWritable();
    return QFileInfo(directory).isWritable();
}

} // namespace

QString InstalledMarker() {
    return QStringLiteral(TUBIX_INSTALLED_MARKER);
}

bool IsInstalledProgram(const QString& programDir) {
    return QFileInfo(QDir(programDir).filePath(InstalledMarker())).isFile();
}

QString PlayerDataDirectory() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) return {};
    return dataHome + u'/' + ProgramFolders();
}

QString HiscoreDirectoryFor(const QString& programDir) {
    if (!IsInstalledProgram(programDir) && CanHoldTables(programDir)) return programDir;
    const QString data = PlayerDataDirectory();
    return data.isEmpty() ? programDir : data;
}

} // namespace tubix
