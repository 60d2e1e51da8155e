/*
 * Helpers for a dialog's read-only text. JoinLines turns UTF-16 literals into one text with a line
 * break between lines, and MakeReadOnlyTextBox builds the wrapped, scrolling box that shows it.
 */
#include "ui/textbox.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace tubix {

QString JoinLines(std::initializer_list<const char16_t*> lines) {
    QStringList text;
    for (const char16_t* line : lines)
        text << QString::fromUtf16(line);
    return text.join(u'\n');
}

QPlainTextEdit* MakeReadOnlyTextBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QPlainTextEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QPalette palette = box->palette();
    // The box takes the window's colour as its base, so it blends into the dialog's face instead
    // of looking like a field to type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

} // namespace tubix
