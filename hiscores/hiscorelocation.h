#pragma once

#include <QString>

namespace tubix {

// The folder inside the chosen directory that holds the table files.
inline constexpr char HiscoreFolderName[] = "Hiscores";

// Where the hiscore tables of a program in `programDir` are kept: the folder that holds their
// "Hiscores" folder.
//
// An installed program keeps every player's tables in that player's data folder. A copy run
// from its build folder or unpacked by hand keeps them beside itself, as long as the folder that
// the tables are written into can be written: its "Hiscores" folder where there is one, its own
// folder (to make that one) where there is none; in the data folder otherwise. The program counts
// as installed when the file InstalledMarker() names is found relative to its folder, where the
// install rules put it whatever the prefix and DESTDIR; a build or a copy of the program alone has
// none. Nothing is written to find out, and the rule does not depend on who runs the program: root
// may write anywhere, yet an installed game run by root still keeps root's tables in root's data
// folder.
QString HiscoreDirectoryFor(const QString& programDir);

// The installed metainfo file relative to the installed program's folder, for example
// "../share/metainfo/io.github.quillfen.tubix.metainfo.xml".
QString InstalledMarker();

// True when the installed metainfo file lies where the install rules put it.
bool IsInstalledProgram(const QString& programDir);

// The player's own folder for the tables, $XDG_DATA_HOME/Quillfen/Tubix (by default
// ~/.local/share/Quillfen/Tubix), named like the settings file; empty when the system names no
// data folder.
QString PlayerDataDirectory();

} // namespace tubix
