#include "graphics/profile.h"

#include "graphics/regularfile.h"

#include <QFile>

#include <limits>

namespace tubix {

namespace {

// Only the start of a line can hold a key and the 2,047 characters of its value; the rest of
// an overlong line is skipped unread so that a file of junk costs no more than its length.
constexpr qint64 MaxLineBytes = 64 * 1024;
// A tile set file names two pictures and a colour in a few lines. Reading stops this far into a
// file, beyond any tile set hidden in junk, so that one that never ends (a file of /proc)
// costs a moment only.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

QString NameKey(const QString& name) {
    return name.trimmed().toCaseFolded();
}

// A pair of double or of single quotes encloses a value; one quote alone is part of it.
QString Unquoted(const QString& value) {
    for (const QChar quote : {u'"', u'\''}) {
        if (value.size() >= 2 && value.startsWith(quote) && value.endsWith(quote))
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// Written by hand because QString's conversions also take surrounding blanks and, in base 16, a
// second "0x" after the prefix, neither of which a profile integer may hold.
bool ParseDigits(QStringView digits, int base, quint64 limit, quint64& magnitude) {
    if (digits.isEmpty()) return false;
    magnitude = 0;
    for (QChar c : digits) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f'
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    return true;
}

} // namespace

bool ParseProfileInteger(const QString& text, int& value) {
    QStringView rest(text);
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    quint64 magnitude = 0;
    if (rest.startsWith(u"0x", Qt::CaseInsensitive) || rest.startsWith(u'$')) {
        // Hexadecimal spells the 32 bits of the value, so 0xFFFFFFFF is -1.
        const QStringView digits = rest.mid(rest.front() == u'$' ? 1 : 2);
        if (!ParseDigits(digits, 16, std::numeric_limits<quint32>::max(), magnitude)) return false;
        const auto bits = static_cast<quint32>(magnitude);
        value = static_cast<qint32>(negative ? 0u - bits : bits);
        return true;
    }
    const quint64 limit = negative ? quint64{1} << 31 : std::numeric_limits<qint32>::max();
    if (!ParseDigits(rest, 10, limit, magnitude)) return false;
    value =
        negative ? static_cast<int>(-static_cast<qint64>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

Profile::Profile(const QString& path) {
    QFile file;
    QString reason;
    if (path.isEmpty() || !OpenRegularFile(file, path, reason)) return;
    // The end is where a read gives nothing: atEnd() trusts the size the file reports, which a
    // file of /proc gives as none.
    for (;;) {
        const QByteArray start = file.readLine(MaxLineBytes);
        if (start.isEmpty()) return;
        bool complete = start.endsWith('\n');
        while (!complete && file.pos() <= MaxFileBytes) {
            const QByteArray skipped = file.readLine(MaxLineBytes);
            complete = skipped.isEmpty() || skipped.endsWith('\n');
        }
        if (file.pos() > MaxFileBytes) {
            // No tile set file is this long: the file is something else, and taken as unreadable.
            sections_.clear();
            return;
        }
        AddLine(QString::fromUtf8(start));
    }
}

void Profile::AddLine(QString line) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) return;
    if (line.startsWith(u'[')) {
        const qsizetype close = line.lastIndexOf(u']');
        if (close > 0) currentSection_ = NameKey(line.mid(1, close - 1));
        return;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return;
    const QString key = NameKey(line.left(equals));
    if (key.isEmpty()) return;
    QHash<QString, QString>& values = sections_[currentSection_];
    if (!values.contains(key))
        values.insert(key, Unquoted(line.mid(equals + 1).trimmed()).left(MaxValueLength));
}

QString Profile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const auto found = sections_.constFind(NameKey(section));
    if (found == sections_.cend()) return defaultValue;
    return found->value(NameKey(key), defaultValue);
}

int Profile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = 0;
    if (ParseProfileInteger(ReadString(section, key, QString()), value)) return value;
    return defaultValue;
}

} // namespace tubix
