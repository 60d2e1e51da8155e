#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tubix {

// The check values that guard the program's own text files against editing: a hiscore line and
// a kept game carry the same four values over their payload.

// The key that every hiscore line is checked or scrambled with, character i mod 50 for the
// character at index i. It is part of the file formats: changing it rejects every stored line
// and every kept game.
inline constexpr std::string_view HiscoreKey = "Tq7#Lm2!Rw9@Kp4$Zx6%Hv3^Nb8&Jc5*Gd1(Fs0)Ye-Ua+Io=X";

// Moduli of the four check values; their remainders fill fields of 1, 3, 2 and 2 digits.
inline constexpr int CheckModulusA = 7;
inline constexpr int CheckModulusB = 997;
inline constexpr int CheckModulusC = 89;
inline constexpr int CheckModulusD = 97;

static_assert(HiscoreKey.size() == 50);
static_assert(CheckModulusA > 0 && CheckModulusA <= 10);
static_assert(CheckModulusB > 0 && CheckModulusB <= 1000);
static_assert(CheckModulusC > 0 && CheckModulusC <= 100);
static_assert(CheckModulusD > 0 && CheckModulusD <= 100);

// The key character that a running index selects: the key is used cyclically.
char KeyCharacter(std::size_t index);

// Sum over the payload of byte times key byte, both signed, wrapping like a signed 32-bit sum.
std::int32_t HiscoreCheckSum(std::string_view payload);

// The remainder of a check sum that fits the check value's unsigned digit field: the plain
// remainder for a sum that is not negative, and the non-negative one for a negative sum (a long
// name of bytes above 127 can make it negative).
int CheckRemainder(std::int32_t sum, int modulus);

// The four check values of a payload as the files write them, "%01d%03d%02d%02d": the check sum
// modulo A, B and C, then the payload's length modulo D.
std::string CheckValuesText(std::string_view payload);

} // namespace tubix
