#pragma once

#include "hiscores/hiscoretable.h"

#include <QString>

#include <string>

namespace tubix {

// A table keeps the 50 best times of its board size.
inline constexpr int HiscoreCapacity = 50;

// The hiscore files live below the executable's directory, or below the player's data folder
// when the program is installed or its directory cannot be written (hiscorelocation.h). Tests
// point them elsewhere; an empty directory goes back to that choice.
void SetHiscoreDirectory(const QString& directory);
QString HiscoreDirectory();

// The file of a board size relative to the hiscore directory, e.g. "Hiscores/Tubix.12x07".
QString HiscoreFileName(int width, int height);

// The operations below work on the table of the current board size (MapWidth x MapHeight).
// The time texts they take are elapsed-time texts "hh:mm:ss.cc". File errors raise
// HiscoreFileError.

// Replaces the table's content with the accepted entries of the file, fastest first; an
// absent file gives an empty table.
void LoadHiscores(HiscoreTable& table);

// Keeps the first 50 entries and writes them to the file. Afterwards the table holds the
// encoded lines until it is loaded again.
void SaveHiscores(HiscoreTable& table);

// Loads the table; true when it has room or the time beats its 50th entry.
bool QualifiesForHiscore(HiscoreTable& table, const std::string& time);

// Loads the table, adds the entry, stores the name as the default name and saves. The caller
// has tested the time. Line breaks in the name become spaces, since they would split the
// entry's line in the file. Returns the entry's row in the saved table: after every entry that
// is faster or has the same text, so after an identical one too; -1 when the save left it out
// as the 51st.
int AddHiscore(HiscoreTable& table, const std::string& time, std::string name);

} // namespace tubix
