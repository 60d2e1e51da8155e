#pragma once

#include "core/checkvalues.h"

#include <string>

namespace tubix {

// A hiscore entry as the table holds and shows it is the elapsed-time text "hh:mm:ss.cc", three
// spaces and the player's name. In a hiscore file each entry is one line that binds it to its
// board size and guards it with four check values:
//   ABBBCCDD WWHH hhmmsscc name...     (without the blanks)
// A, B and C are the check sum of the payload (everything from WW on) modulo the check moduli,
// D is the payload's length modulo its own. Every operation is given the board size of the table
// that the line belongs to. The decoders return the empty text for a line they reject.

std::string EncodeHiscoreLine(const std::string& entry, int width, int height);

// Reads a line of the current format, or failing that one of the older scrambled format.
std::string DecodeHiscoreLine(const std::string& line, int width, int height);

// Reads a line of the current format only.
std::string DecodeCheckedLine(const std::string& line, int width, int height);

} // namespace tubix
