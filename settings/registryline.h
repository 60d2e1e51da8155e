#pragma once

#include "settings/registryvalue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tubix {

// One line of a key's file, as far as it can be understood. The forms are
//   [group]                     a group's values follow, up to the next group
//   "name"=dword:0000000c       a 32-bit integer, hexadecimal
//   "name"="text"               text, with \\, \", \n, \r, \t and \xHH escapes
//   "name"=expand:"text"        expandable text
//   "name"=hex:01,02,ff         binary data
// Anything else (blank lines, comments, lines a person mistyped) is kept as it is.
struct RegistryLine {
    enum class Type {
        Other,
        Section,
        // Opens a group, but its name does not end with "]": the values below it, up to the next
        // group, belong to no group rather than to the one above.
        DamagedSection,
        Value,
        // Names a value, but what follows the "=" cannot be understood.
        Damaged,
    };
    Type type = Type::Other;
    // The group of a Section, the value's name of a Value or Damaged line.
    QString name;
    // The data of a Value line.
    RegValue value;
};

RegistryLine ParseRegistryLine(QByteArrayView line);

QByteArray FormatValueLine(const QString& name, const RegValue& value);

// A group whose name would break its "[group]" line cannot be stored.
bool IsStorableGroup(const QString& group);
QByteArray FormatSectionLine(const QString& group);

} // namespace tubix
