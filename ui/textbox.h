#pragma once

#include <QString>

#include <initializer_list>

class QPlainTextEdit;
class QWidget;

namespace tubix {

// A read-only text box of a dialog: wrapped lines on the dialog's face colour, a vertical
// scroll bar, not reached by Tab. Enter in it goes on to the dialog's default button.
// The lines of a dialog's text as one text, a line break between each two.
QString JoinLines(std::initializer_list<const char16_t*> lines);

QPlainTextEdit* MakeReadOnlyTextBox(const QString& name, const QString& text, QWidget* parent);

} // namespace tubix
