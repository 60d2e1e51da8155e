#include "settings/registryfile.h"

#include <QList>

namespace tubix {
namespace {

bool isValueLine(const RegistryLine& line) {
    return line.type == RegistryLine::Type::Value || line.type == RegistryLine::Type::Damaged;
}

bool isSectionLine(const RegistryLine& line) {
    return line.type == RegistryLine::Type::Section ||
           line.type == RegistryLine::Type::DamagedSection;
}

// The group that a line opens; none for a damaged one, whose values belong to no group.
std::optional<QString> openedGroup(const RegistryLine& line) {
    if (line.type == RegistryLine::Type::Section) return line.name;
    return std::nullopt;
}

} // namespace

RegistryFile::RegistryFile(const QByteArray& content) {
    // Editors on some desktops begin a UTF-8 file with a byte-order mark. It is part of no line,
    // and the file is written back without it.
    constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    QList<QByteArray> texts =
        (content.startsWith(ByteOrderMark) ? content.mid(ByteOrderMark.size()) : content)
            .split('\n');
    // The newline that ends the last line starts no line of its own.
    if (texts.last().isEmpty()) texts.removeLast();
    m_lines.reserve(texts.size());
    for (QByteArray& text : texts) {
        RegistryLine parsed = ParseRegistryLine(text);
        m_lines.push_back({std::move(text), std::move(parsed)});
    }
}

RegistryFile::Lookup RegistryFile::find(const QString& group, const QString& name) const {
    const auto index = indexOf(group, name);
    if (!index) return {};
    const RegistryLine& line = m_lines[*index].parsed;
    if (line.type == RegistryLine::Type::Damaged) return {Lookup::Status::Damaged, {}};
    return {Lookup::Status::Found, line.value};
}

bool RegistryFile::setValue(const QString& group, const QString& name, const RegValue& value) {
    if (!IsStorableGroup(group)) return false;
    QByteArray text = FormatValueLine(name, value);
    if (const auto index = indexOf(group, name)) {
        m_lines[*index] = {text, ParseRegistryLine(text)};
        return true;
    }
    if (const auto index = insertionPoint(group)) {
        insertLine(*index, std::move(text));
        // Keep a blank line between the group and the next one.
        if (*index + 1 < m_lines.size() && isSectionLine(m_lines[*index + 1].parsed))
            insertLine(*index + 1, {});
        return true;
    }
    if (!m_lines.empty() && !m_lines.back().text.trimmed().isEmpty())
        insertLine(m_lines.size(), {});
    insertLine(m_lines.size(), FormatSectionLine(group));
    insertLine(m_lines.size(), std::move(text));
    return true;
}

QByteArray RegistryFile::content() const {
    QByteArray content;
    for (const Line& line : m_lines)
        content += line.text + '\n';
    return content;
}

std::optional<std::size_t> RegistryFile::indexOf(const QString& group, const QString& name) const {
    std::optional<QString> section = QString();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const RegistryLine& line = m_lines[i].parsed;
        if (isSectionLine(line))
            section = openedGroup(line);
        else if (isValueLine(line) && section == group && line.name == name)
            return i;
    }
    return std::nullopt;
}

void RegistryFile::insertLine(std::size_t index, QByteArray text) {
    RegistryLine parsed = ParseRegistryLine(text);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index),
                   {std::move(text), std::move(parsed)});
}

std::optional<std::size_t> RegistryFile::insertionPoint(const QString& group) const {
    // The key's own values need no "[group]" line: they start the file.
    bool found = group.isEmpty();
    bool inGroup = found;
    std::size_t point = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const RegistryLine& line = m_lines[i].parsed;
        if (isSectionLine(line)) {
            if (inGroup) break;
            inGroup = openedGroup(line) == group;
            found = found || inGroup;
            point = i + 1;
        } else if (inGroup && isValueLine(line)) {
            point = i + 1;
        }
    }
    if (!found) return std::nullopt;
    return point;
}

} // namespace tubix
