/*
 * Parses and formats the lines of a key's file. ParseRegistryLine trims a line and classifies it
 * as a bracketed group, a quoted name with "=" and data, or Other. For a value line, parseData
 * picks one RegValue kind by the data's prefix. The formatters write the same forms back, and
 * every escape quote emits is one unescape reads, so a formatted value line parses again.
 */
#include "settings/registryline.h"

#include <QList>
#include <QStringDecoder>

#include <charconv>
#include <optional>

namespace tubix {
namespace {

constexpr QByteArrayView DwordPrefix = "dword:";
constexpr QByteArrayView ExpandPrefix = "expand:";
constexpr QByteArrayView HexPrefix = "hex:";

// Parses hexadecimal digits only: std::from_chars takes no sign, blanks or "0x", unlike
// QByteArray::toUInt.
template <typename Number>
std::optional<Number> parseHex(QByteArrayView digits, qsizetype maxDigits) {
    // maxDigits keeps the number in range: 8 digits for a 32-bit value, 2 for a byte. An empty
    // list such as "dword:" is damaged.
    if (digits.isEmpty() || digits.size() > maxDigits) return std::nullopt;
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, 16);
    // stop != end rejects trailing characters, as in "dword:1g".
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Strict decoding: a text with bytes that are not UTF-8 is damaged, not silently altered. An
// initial byte order mark belongs to the text.
std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    // A stray byte such as 0xff inside the quotes ends here. In the data that makes the line
    // Damaged; in the name it makes it Other.
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// The character that the escape at `pos`, just after its backslash, stands for; leaves `pos` on
// the escape's last character.
std::optional<char> unescape(QByteArrayView line, qsizetype& pos) {
    const char c = line[pos];
    switch (c) {
    case '\\':
    case '"':
        return c;
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'x': {
        // pos is on the 'x', so two digits must follow it; a line ending in "\x4 is rejected.
        if (line.size() - pos < 3) return std::nullopt;
        const auto code = parseHex<unsigned char>(line.sliced(pos + 1, 2), 2);
        // Only ASCII codes are accepted, so each \x escape is a whole character of its own. quote
        // writes \x only for bytes below 0x20 and 0x7f.
        if (!code || *code > 0x7f) return std::nullopt;
        // This leaves pos on the second digit; the caller's ++i steps past it.
        pos += 2;
        return static_cast<char>(*code);
    }
    default:
        return std::nullopt;
    }
}

// Reads the quoted text that starts at `pos` and moves `pos` past its closing quote.
std::optional<QString> readQuoted(QByteArrayView line, qsizetype& pos) {
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            pos = i + 1;
            return decodeUtf8(bytes);
        }
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // A backslash as the line's last character leaves the text unterminated.
        if (++i == line.size()) return std::nullopt;
        const auto unescaped = unescape(line, i);
        if (!unescaped) return std::nullopt;
        bytes += *unescaped;
    }
    // No closing quote before the line ends.
    return std::nullopt;
}

// The whole of `data` must be one quoted text.
std::optional<QString> parseQuotedData(QByteArrayView data) {
    qsizetype pos = 0;
    auto text = readQuoted(data, pos);
    // This rejects text after the closing quote, as in "a"b. A failed read leaves pos at 0, so
    // that case is rejected too.
    if (pos != data.size()) return std::nullopt;
    return text;
}

std::optional<QByteArray> parseHexBytes(QByteArrayView list) {
    QByteArray bytes;
    // "hex:" with nothing after it is empty data, not damage. Splitting an empty list would give
    // one empty item, which parseHex rejects.
    if (list.isEmpty()) return bytes;
    for (const QByteArray& item : list.toByteArray().split(',')) {
        // Items are trimmed, so "01, 02" reads as two bytes; an empty item between commas makes
        // the line damaged.
        const auto byte = parseHex<unsigned char>(item.trimmed(), 2);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::optional<RegValue> parseData(QByteArrayView data) {
    if (data.startsWith('"')) return parseQuotedData(data);
    if (data.startsWith(DwordPrefix)) {
        const auto number = parseHex<std::uint32_t>(data.sliced(DwordPrefix.size()), 8);
        if (!number) return std::nullopt;
        // The 32-bit pattern is kept, so dword:ffffffff reads as -1.
        return static_cast<std::int32_t>(*number);
    }
    if (data.startsWith(ExpandPrefix)) {
        if (auto text = parseQuotedData(data.sliced(ExpandPrefix.size())))
            return ExpandableText{*text};
        return std::nullopt;
    }
    // Trimming after the prefix lets "hex: 01" through.
    if (data.startsWith(HexPrefix)) return parseHexBytes(data.sliced(HexPrefix.size()).trimmed());
    return std::nullopt;
}

QByteArray quote(const QString& text) {
    QByteArray quoted = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            quoted += "\\\\";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // A control byte 0x01 becomes \x01 and 0x7f becomes \x7f. Non-ASCII UTF-8 bytes are
            // written unchanged.
            if ((c >= 0 && c < 0x20) || c == 0x7f)
                quoted += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
            else
                quoted += c;
        }
    }
    return quoted + '"';
}

struct DataFormatter {
    QByteArray operator()(std::int32_t number) const {
        // Negative numbers go through their unsigned pattern: -1 gives dword:ffffffff, 12 gives
        // dword:0000000c.
        return DwordPrefix.toByteArray() +
               QByteArray::number(static_cast<std::uint32_t>(number), 16).rightJustified(8, '0');
    }
    QByteArray operator()(const QString& text) const { return quote(text); }
    QByteArray operator()(const ExpandableText& text) const {
        return ExpandPrefix.toByteArray() + quote(text.text);
    }
    QByteArray operator()(const QByteArray& bytes) const {
        // Bytes 1, 2 and 255 give hex:01,02,ff; empty data gives "hex:", which parses back as
        // empty.
        return HexPrefix.toByteArray() + bytes.toHex(',');
    }
};

} // namespace

RegistryLine ParseRegistryLine(QByteArrayView line) {
    line = line.trimmed();
    if (line.startsWith('[')) {
        if (line.size() >= 2 && line.endsWith(']'))
            return {RegistryLine::Type::Section,
                    QString::fromUtf8(line.sliced(1, line.size() - 2)),
                    {}};
        // A line such as "[audio" with no closing bracket.
        return {RegistryLine::Type::DamagedSection, {}, {}};
    }

    qsizetype pos = 0;
    const auto name = readQuoted(line, pos);
    // Blank lines, comments and lines that do not start with a complete quoted name stay Other.
    if (!name) return {};
    const QByteArrayView rest = line.sliced(pos).trimmed();
    if (!rest.startsWith('=')) return {};
    if (auto value = parseData(rest.sliced(1).trimmed()))
        return {RegistryLine::Type::Value, *name, *value};
    // The name is kept, so a lookup of that name finds the line as damaged rather than missing.
    return {RegistryLine::Type::Damaged, *name, {}};
}

QByteArray FormatValueLine(const QString& name, const RegValue& value) {
    return quote(name) + '=' + std::visit(DataFormatter{}, value);
}

bool IsStorableGroup(const QString& group) {
    return !group.contains(u'\n') && !group.contains(u'\r');
}

QByteArray FormatSectionLine(const QString& group) {
    // Nothing is escaped here, so only a group that passes IsStorableGroup stays on one line.
    return '[' + group.toUtf8() + ']';
}

} // namespace tubix
