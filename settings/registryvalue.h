#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>

namespace tubix {

// Text that the registry would expand when asked to (REG_EXPAND_SZ). The store only ever hands
// it back as it was stored.
struct ExpandableText {
    QString text;
    bool operator==(const ExpandableText&) const = default;
};

// One stored value together with its kind: a 32-bit integer (DWORD), text, expandable text or
// binary data.
using RegValue = std::variant<std::int32_t, QString, ExpandableText, QByteArray>;

} // namespace tubix
