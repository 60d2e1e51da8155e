/*
 * Derives the program's per-player state folder from the settings key's path below the XDG state
 * home.
 */
#include "settings/statefolder.h"

#include "settings/registryio.h"

#include <QDir>

namespace tubix {

QString ProgramFolders() {
    // section(u'\\', 1) drops "Software", leaving "Quillfen\Tubix", which then becomes
    // "Quillfen/Tubix".
    return QString(SettingsKey).section(u'\\', 1).replace(u'\\', u'/');
}

QString PlayerStateDirectory() {
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(stateHome)
                             ? stateHome
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + u'/' + ProgramFolders());
}

} // namespace tubix
