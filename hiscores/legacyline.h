#pragma once

#include <string>

namespace tubix {

// Lines of the older, scrambled hiscore format, read but never written:
//   P K body...
// P is the number of scrambling passes (a signed byte; zero or less means none), K the check
// character, and the descrambled body is an optional size prefix "AWWHH", the entry's time
// text with its three spaces, and the name. A body without the prefix belongs to every board
// size. Both return the entry, or the empty text for a line they reject.

std::string DecodeLegacyLine(const std::string& line, int width, int height);

// Checks a descrambled body against its check character and the table's board size.
std::string ValidateLegacyLine(std::string body, char checkCharacter, int width, int height);

} // namespace tubix
