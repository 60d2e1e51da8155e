#pragma once

#include <QString>

#include <stdexcept>

namespace tubix {

// The key under which the game keeps its settings in the per-user store.
inline const QString SettingsKey = QStringLiteral("Software\\Quillfen\\Tubix");

// A read of a value stored with another kind, or a write that could not be carried out.
// The message names the value: "Invalid data type for 'X'", "Failed to get data for 'X'",
// "Failed to set data for 'X'".
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The store keeps each key in a text file below the per-user configuration directory
// (settings/keypath.h says which). Each call opens the store, reads or writes one value and
// closes it again; nothing is cached, so running copies of the game share the values and the
// last write wins. `group` names a group inside the key ("" for the key's own values).
int ReadRegInteger(const QString& key, const QString& name, int defaultValue,
                   const QString& group = {});
QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue,
                      const QString& group = {});
bool ReadRegBool(const QString& key, const QString& name, bool defaultValue,
                 const QString& group = {});
void WriteRegInteger(const QString& key, const QString& name, int value, const QString& group = {});
void WriteRegString(const QString& key, const QString& name, const QString& value,
                    const QString& group = {});
void WriteRegBool(const QString& key, const QString& name, bool value, const QString& group = {});

} // namespace tubix
