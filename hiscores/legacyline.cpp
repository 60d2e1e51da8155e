#include "hiscores/legacyline.h"

#include "hiscores/bytefields.h"
#include "hiscores/checkconstants.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tubix {

namespace {

constexpr std::size_t SizePrefixLength = 5;
constexpr std::size_t EntryHeadLength = 14; // time text and three spaces
constexpr std::size_t ShortestBody = 18;

char LegacyCheckCharacter(std::string_view body) {
    // The byte sum wraps at 8 bits and is then read as signed; % truncates towards zero, so a
    // negative sum gives a remainder that is negative or zero.
    std::uint8_t sum = 0;
    for (char byte : body)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(byte));
    const int remainder = static_cast<std::int8_t>(sum) % LegacyCheckModulus;
    return static_cast<char>((remainder + LegacyCheckOffset) & 0xFF);
}

bool IsEntryHead(std::string_view body) {
    if (body.size() < EntryHeadLength) return false;
    for (std::size_t digit : {0, 1, 3, 4, 6, 7, 9, 10})
        if (!IsDecimalDigit(body[digit])) return false;
    return body[2] == ':' && body[5] == ':' && body[8] == '.' && body.substr(11, 3) == "   ";
}

} // namespace

std::string DecodeLegacyLine(const std::string& line, int width, int height) {
    if (line.size() < 2) return {};
    const int passes = SignedByte(line[0]);
    std::string body = line.substr(2);
    // The key index runs on from one pass to the next.
    std::size_t keyIndex = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (char& byte : body)
            byte = static_cast<char>(byte ^ (KeyCharacter(keyIndex++) & LegacyKeyMask));
    return ValidateLegacyLine(std::move(body), line[1], width, height);
}

std::string ValidateLegacyLine(std::string body, char checkCharacter, int width, int height) {
    if (LegacyCheckCharacter(body) != checkCharacter) return {};
    if (body.size() < ShortestBody) return {};
    if (body.front() == 'A') {
        const int storedWidth = ParseIntegerField(Slice(body, 1, 2), 0);
        const int storedHeight = ParseIntegerField(Slice(body, 3, 2), 0);
        body.erase(0, SizePrefixLength);
        if (storedWidth != width || storedHeight != height) return {};
    }
    if (!IsEntryHead(body)) return {};
    return body;
}

} // namespace tubix
