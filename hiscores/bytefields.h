#pragma once

#include <cstddef>
#include <string_view>

namespace tubix {

// Wherever a byte of a hiscore line takes part in arithmetic it counts as a signed 8-bit
// number: 0x80..0xFF are -128..-1.
constexpr int SignedByte(char byte) {
    return static_cast<signed char>(byte);
}

// Only "0".."9"; bytes above 127 are never digits.
constexpr bool IsDecimalDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// Up to `length` bytes of `text` from `position`; fewer or none where the text ends first, so
// that no field read goes past the end of a line.
std::string_view Slice(std::string_view text, std::size_t position,
                       std::size_t length = std::string_view::npos);

// A field holding an optional sign followed by decimal digits; `fallback` for anything else.
int ParseIntegerField(std::string_view field, int fallback);

} // namespace tubix
