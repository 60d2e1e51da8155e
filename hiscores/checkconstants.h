#pragma once

#include "core/checkvalues.h"

#include <string_view>

namespace tubix {

// The key and the moduli of the current line format are those of every checked file
// (core/checkvalues.h).

// The older, scrambled line format. The mask keeps the scrambling inside each run of 16 byte
// values, so printable text never turns into a line break; modulus and offset keep the check
// character printable.
inline constexpr unsigned char LegacyKeyMask = 0x0F;
inline constexpr int LegacyCheckModulus = 47;
inline constexpr int LegacyCheckOffset = 80;

namespace detail {
constexpr bool IsPrintableAscii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}
} // namespace detail

static_assert(detail::IsPrintableAscii(HiscoreKey));
static_assert(LegacyCheckModulus > 0 && LegacyCheckModulus <= 128);

} // namespace tubix
