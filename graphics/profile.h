#pragma once

#include <QHash>
#include <QString>

namespace tubix {

// A read-only INI file in the Windows profile form: "[Section]" lines open a section, "key=value"
// lines give values. Section and key names match without regard to case, blanks around a value
// are dropped, a pair of double or of single quotes around a value is removed, values are cut at
// 2,047 characters, and the first of several equal keys wins. Lines without "=" and comment lines
// beginning with ";" are ignored. QSettings' INI format escapes and splits values differently,
// so the ".set" files are read by this class instead.
class Profile {
  public:
    static constexpr int MaxValueLength = 2047;

    // Reads the file at `path`; a file that does not exist or cannot be read is empty, and so is
    // one that is not a regular file (graphics/regularfile.h) or longer than 64 MiB.
    explicit Profile(const QString& path);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$". A value that is
    // no such number counts as missing.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

  private:
    void AddLine(QString line);

    QHash<QString, QHash<QString, QString>> sections_;
    QString currentSection_;
};

// The integer that `text` spells as a whole, by the rules of Profile::ReadInteger.
bool ParseProfileInteger(const QString& text, int& value);

} // namespace tubix
