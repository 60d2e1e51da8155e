/*
 * Reads and writes one named value of a key. Reads go through FindStoredValue and turn its Lookup
 * into a result: Missing gives the caller's default, Found of the right kind gives the value, and
 * every other outcome throws a RegistryError. A bool shares the integer path, stored as a 32-bit 0
 * or 1. Writes go through StoreValue and throw when it reports failure.
 */
#include "settings/registryio.h"

#include "settings/keyfile.h"

namespace tubix {
namespace {

using Status = RegistryFile::Lookup::Status;

// An integer read gives the registry a four-byte buffer: larger data does not fit into it.
constexpr qsizetype IntegerDataSize = 4;

RegistryError errorFor(const char* message, const QString& name) {
    return RegistryError(QString::fromLatin1(message).arg(name).toStdString());
}

RegistryError invalidDataType(const QString& name) {
    return errorFor("Invalid data type for '%1'", name);
}

// The size the registry gives a value's data; text counts with its terminating zero.
qsizetype dataSize(const RegValue& value) {
    // The count is in UTF-8 bytes plus one, so "é" (two bytes) counts 3.
    if (const auto* text = std::get_if<QString>(&value)) return text->toUtf8().size() + 1;
    if (const auto* expandable = std::get_if<ExpandableText>(&value))
        return expandable->text.toUtf8().size() + 1;
    if (const auto* bytes = std::get_if<QByteArray>(&value)) return bytes->size();
    return IntegerDataSize;
}

void store(const QString& key, const QString& group, const QString& name, const RegValue& value) {
    if (!StoreValue(key, group, name, value)) throw errorFor("Failed to set data for '%1'", name);
}

} // namespace

int ReadRegInteger(const QString& key, const QString& name, int defaultValue,
                   const QString& group) {
    const RegistryFile::Lookup stored = FindStoredValue(key, group, name);
    // Only Missing falls back to the default; a Damaged line is not treated as absent and throws
    // below.
    if (stored.status == Status::Missing) return defaultValue;
    if (stored.status == Status::Found) {
        if (const auto* number = std::get_if<std::int32_t>(&stored.value)) return *number;
        // A Found value of another kind whose data exceeds four bytes throws "Failed to get data".
        // Examples are the text "abcd" (5 with its zero) or hex of five bytes. Smaller ones, such
        // as "ab" or hex:01,02, fall through to the data-type error.
        if (dataSize(stored.value) > IntegerDataSize)
            throw errorFor("Failed to get data for '%1'", name);
    }
    throw invalidDataType(name);
}

QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue,
                      const QString& group) {
    const RegistryFile::Lookup stored = FindStoredValue(key, group, name);
    if (stored.status == Status::Missing) return defaultValue;
    if (stored.status == Status::Found) {
        if (const auto* text = std::get_if<QString>(&stored.value)) return *text;
        // Returned as stored: nothing in it is expanded.
        if (const auto* expandable = std::get_if<ExpandableText>(&stored.value))
            return expandable->text;
    }
    // Reached by a Damaged line and by a Found integer or binary value.
    throw invalidDataType(name);
}

bool ReadRegBool(const QString& key, const QString& name, bool defaultValue, const QString& group) {
    // Any nonzero stored integer reads true; dword:0000000c gives true and dword:ffffffff (-1)
    // too.
    return ReadRegInteger(key, name, defaultValue ? 1 : 0, group) != 0;
}

void WriteRegInteger(const QString& key, const QString& name, int value, const QString& group) {
    // The brace form makes the variant hold the integer kind, so the line is written as dword:.
    store(key, group, name, std::int32_t{value});
}

void WriteRegString(const QString& key, const QString& name, const QString& value,
                    const QString& group) {
    store(key, group, name, value);
}

void WriteRegBool(const QString& key, const QString& name, bool value, const QString& group) {
    store(key, group, name, std::int32_t{value ? 1 : 0});
}

} // namespace tubix
