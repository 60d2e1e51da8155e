/*
 * Maps a backslash-separated key path to a .conf file below the per-user configuration directory,
 * and refuses any component that could lead outside it.
 */
#include "settings/keypath.h"

#include <QStandardPaths>
#include <QStringList>

namespace tubix {
namespace {

bool isSafeComponent(const QString& component) {
    return !component.isEmpty() && component != u"." && component != u".." &&
           !component.contains(u'/') && !component.contains(QChar::Null);
}

} // namespace

std::optional<QString> KeyFilePath(const QString& key) {
    QStringList components = key.split(u'\\');
    // A leading backslash leaves an empty first component; split returns at least one element, so
    // first() is valid here.
    if (components.first().isEmpty()) components.removeFirst();
    if (!components.isEmpty() && components.first().compare(u"Software", Qt::CaseInsensitive) == 0)
        components.removeFirst();
    if (components.isEmpty()) return std::nullopt;
    for (const QString& component : components) {
        // One bad component rejects the whole path: "Software\..\x" leaves {"..", "x"} and fails
        // on "..".
        if (!isSafeComponent(component)) return std::nullopt;
    }
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configDir.isEmpty()) return std::nullopt;
    return configDir + u'/' + components.join(u'/') + QStringLiteral(".conf");
}

} // namespace tubix
