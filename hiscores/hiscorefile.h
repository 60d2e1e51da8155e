#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

namespace tubix {

// A hiscore file that exists but cannot be read, or that cannot be written. The text names
// the file and the reason.
class HiscoreFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The lines of a text file, byte for byte. A line ends at CR LF, a lone CR or a lone LF; empty
// lines count, and a line end at the very end does not start another line.
std::vector<std::string> ReadTextLines(const QString& path);

// Writes the lines, each ended by CR LF. The file is written aside and then renamed over the
// old one, so a failed or interrupted write leaves the old file as it was.
void WriteTextLines(const QString& path, const std::vector<std::string>& lines);

} // namespace tubix
