#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Lets test failures show Qt's texts as text rather than as rows of bytes. They live beside the
// Qt types so that GoogleTest finds them.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}
