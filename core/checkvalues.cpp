#include "core/checkvalues.h"

#include <cstdio>

namespace tubix {

char KeyCharacter(std::size_t index) {
    return HiscoreKey[index % HiscoreKey.size()];
}

std::int32_t HiscoreCheckSum(std::string_view payload) {
    // Unsigned arithmetic wraps without undefined behaviour; converting back gives what a
    // wrapping signed 32-bit sum holds. Bytes count as signed 8-bit numbers.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < payload.size(); ++i)
        sum += static_cast<std::uint32_t>(static_cast<signed char>(payload[i]) *
                                          static_cast<signed char>(KeyCharacter(i)));
    return static_cast<std::int32_t>(sum);
}

int CheckRemainder(std::int32_t sum, int modulus) {
    const int remainder = sum % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

std::string CheckValuesText(std::string_view payload) {
    const std::int32_t sum = HiscoreCheckSum(payload);
    char checks[32];
    std::snprintf(checks, sizeof checks, "%01d%03d%02d%02d", CheckRemainder(sum, CheckModulusA),
                  CheckRemainder(sum, CheckModulusB), CheckRemainder(sum, CheckModulusC),
                  static_cast<int>(payload.size() % CheckModulusD));
    return checks;
}

} // namespace tubix
