#pragma once

#include <string_view>

namespace tubix {

// The key that every hiscore line is checked or scrambled with, character i mod 50 for the
// character at index i. It is part of the file format: changing it rejects every stored line.
inline constexpr std::string_view HiscoreKey = "Tq7#Lm2!Rw9@Kp4$Zx6%Hv3^Nb8&Jc5*Gd1(Fs0)Ye-Ua+Io=X";

// Moduli of the four check values of the current line format; their remainders fill fields of
// 1, 3, 2 and 2 digits.
inline constexpr int CheckModulusA = 7;
inline constexpr int CheckModulusB = 997;
inline constexpr int CheckModulusC = 89;
inline constexpr int CheckModulusD = 97;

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

static_assert(HiscoreKey.size() == 50 && detail::IsPrintableAscii(HiscoreKey));
static_assert(CheckModulusA > 0 && CheckModulusA <= 10);
static_assert(CheckModulusB > 0 && CheckModulusB <= 1000);
static_assert(CheckModulusC > 0 && CheckModulusC <= 100);
static_assert(CheckModulusD > 0 && CheckModulusD <= 100);
static_assert(LegacyCheckModulus > 0 && LegacyCheckModulus <= 128);

} // namespace tubix
