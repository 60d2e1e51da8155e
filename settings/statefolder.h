#pragma once

#include <QString>

namespace tubix {

// The folders that the program's files are kept in below a folder of the player's, named like
// its settings: "Quillfen/Tubix" for the key "Software\Quillfen\Tubix".
QString ProgramFolders();

// The player's state folder of the program, for what it keeps between runs that is neither a
// setting nor data of value: $XDG_STATE_HOME/Quillfen/Tubix, by default (and when the variable
// holds no absolute path) ~/.local/state/Quillfen/Tubix. Qt names this folder only from 6.7 on.
QString PlayerStateDirectory();

} // namespace tubix
