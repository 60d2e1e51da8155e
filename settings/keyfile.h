#pragma once

#include "settings/registryfile.h"
#include "settings/registryvalue.h"

#include <QString>

namespace tubix {

// Reads one value from the file of `key`. A key whose file is missing or cannot be read holds no
// values. Reads take no lock: the file is only ever replaced whole, by renaming.
RegistryFile::Lookup FindStoredValue(const QString& key, const QString& group, const QString& name);

// Stores one value in the file of `key`, creating the file and its directories when missing.
// The read-modify-write runs under a lock file beside the file, so writers in other processes
// lose nothing, and the new content replaces the old by renaming, so an interrupted write leaves
// the old file. A value that the file holds already, of the same kind, is not written again.
// False when the value could not be stored; nothing has changed then.
bool StoreValue(const QString& key, const QString& group, const QString& name,
                const RegValue& value);

} // namespace tubix
