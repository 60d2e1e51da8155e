#pragma once

#include "settings/registryline.h"
#include "settings/registryvalue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace tubix {

// The content of one key's file: the key's own values at the top, each group's values below its
// "[group]" line. Every line is written back exactly as it was read unless it is the one value
// being replaced, so a line a person mistyped never costs the other settings.
class RegistryFile {
  public:
    struct Lookup {
        enum class Status { Missing, Damaged, Found };
        Status status = Status::Missing;
        // The stored value when Found.
        RegValue value;
    };

    RegistryFile() = default;
    // The file's lines; a byte-order mark at its start is dropped.
    explicit RegistryFile(const QByteArray& content);

    // The first value of that name in the group ("" for the key's own values).
    Lookup find(const QString& group, const QString& name) const;

    // Replaces the first value of that name in the group, whatever its kind or state, or adds it
    // to the group, creating the group when needed. False, with nothing changed, when the group
    // cannot be stored.
    bool setValue(const QString& group, const QString& name, const RegValue& value);

    QByteArray content() const;

  private:
    struct Line {
        QByteArray text;
        RegistryLine parsed;
    };

    // The line of the first value of that name in the group.
    std::optional<std::size_t> indexOf(const QString& group, const QString& name) const;
    void insertLine(std::size_t index, QByteArray text);
    // Where a new value of the group goes: after the group's last value, else after its
    // "[group]" line. Empty when the file has no such group.
    std::optional<std::size_t> insertionPoint(const QString& group) const;

    std::vector<Line> m_lines;
};

} // namespace tubix
