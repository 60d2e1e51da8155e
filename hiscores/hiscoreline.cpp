/*
 * Turns a hiscore entry of the form "hh:mm:ss.cc   name" into a checked line and back. Encoding
 * packs the board size, the four two-digit time fields and the name into a payload, then puts the
 * check-values text in front of it. Decoding verifies the check fields, the board size and the
 * time digits, then rebuilds the entry. A line that fails any of these is handed to the legacy
 * decoder, and an empty result means neither format applied.
 */
#include "hiscores/hiscoreline.h"

#include "hiscores/bytefields.h"
#include "hiscores/checkconstants.h"
#include "hiscores/legacyline.h"

#include <cstdio>

namespace tubix {

namespace {

// The first eight bytes of a line: one digit for modulus A, three for B, two for C and two for the
// payload's length check.
constexpr std::size_t CheckFieldsLength = 8;
// Check fields, board size and the eight time digits: a line with an empty name.
constexpr std::size_t ShortestLine = CheckFieldsLength + 12;
// Where hours, minutes, seconds and hundredths start in an entry and in a payload.
constexpr std::size_t EntryTimeFields[] = {0, 3, 6, 9};
constexpr std::size_t PayloadTimeFields[] = {4, 6, 8, 10};
constexpr std::size_t EntryNameStart = 14;
constexpr std::size_t PayloadNameStart = 12;

int LengthCheck(std::string_view payload) {
    return static_cast<int>(payload.size() % CheckModulusD);
}

} // namespace

// Slice shortens or empties fields past the entry's end, so a short entry gives a shorter payload
// and reads nothing beyond it.
std::string EncodeHiscoreLine(const std::string& entry, int width, int height) {
    char size[32];
    std::snprintf(size, sizeof size, "%02d%02d", width, height);
    std::string payload = size;
    for (std::size_t field : EntryTimeFields)
        payload += Slice(entry, field, 2);
    payload += Slice(entry, EntryNameStart);
    return CheckValuesText(payload) + payload;
}

std::string DecodeCheckedLine(const std::string& line, int width, int height) {
    if (line.size() < ShortestLine) return {};
    const std::string_view view = line;
    const std::string_view payload = view.substr(CheckFieldsLength);
    const std::int32_t sum = HiscoreCheckSum(payload);
    // Each field must equal what the payload yields; a field that is not a sign and digits parses
    // to -1.
    if (ParseIntegerField(view.substr(0, 1), -1) != CheckRemainder(sum, CheckModulusA) ||
        ParseIntegerField(view.substr(1, 3), -1) != CheckRemainder(sum, CheckModulusB) ||
        ParseIntegerField(view.substr(4, 2), -1) != CheckRemainder(sum, CheckModulusC) ||
        ParseIntegerField(view.substr(6, 2), -1) != LengthCheck(payload))
        return {};
    if (ParseIntegerField(payload.substr(0, 2), -1) != width ||
        ParseIntegerField(payload.substr(2, 2), -1) != height)
        return {};
    // The time fields only have to parse as numbers; their ranges are not checked.
    for (std::size_t field : PayloadTimeFields)
        if (ParseIntegerField(payload.substr(field, 2), -1) == -1) return {};

    std::string entry;
    // Fourteen bytes of formatted time, then the name as it stands in the payload.
    entry.reserve(EntryNameStart + payload.size() - PayloadNameStart);
    entry.append(payload.substr(4, 2)).append(":");
    entry.append(payload.substr(6, 2)).append(":");
    entry.append(payload.substr(8, 2)).append(".");
    entry.append(payload.substr(10, 2)).append("   ");
    entry.append(payload.substr(PayloadNameStart));
    return entry;
}

std::string DecodeHiscoreLine(const std::string& line, int width, int height) {
    std::string entry = DecodeCheckedLine(line, width, height);
    // Any empty result, a wrong board size included, is retried as a legacy line.
    if (entry.empty()) entry = DecodeLegacyLine(line, width, height);
    return entry;
}

} // namespace tubix
