#pragma once

#include <QString>

#include <optional>

namespace tubix {

// The file that holds the values of a key path. A leading "\" and a leading "Software" are
// dropped; the remaining components are directories below the per-user configuration directory
// ($XDG_CONFIG_HOME, by default ~/.config), the last one the file's name with ".conf":
//   "Software\Quillfen\Tubix"   ->  $XDG_CONFIG_HOME/Quillfen/Tubix.conf
//   "\Software\My Application"  ->  $XDG_CONFIG_HOME/My Application.conf
// Empty when the path names no file below that directory: nothing is left of it, or a component
// is empty, "." or "..", or holds a "/".
std::optional<QString> KeyFilePath(const QString& key);

} // namespace tubix
