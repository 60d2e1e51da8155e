#include "hiscores/bytefields.h"

#include <charconv>

namespace tubix {

std::string_view Slice(std::string_view text, std::size_t position, std::size_t length) {
    if (position >= text.size()) return {};
    return text.substr(position, length);
}

int ParseIntegerField(std::string_view field, int fallback) {
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    // from_chars alone would take a second sign and has no '+'; insist on a digit first.
    if (field.empty() || !IsDecimalDigit(field.front())) return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) return fallback;
    return negative ? -value : value;
}

} // namespace tubix
