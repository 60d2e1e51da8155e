#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace tubix {

// A read-only text box of a dialog: wrapped lines on the dialog's face colour, a vertical
// scroll bar, not reached by Tab. Enter in it goes on to the dialog's default button.
QPlainTextEdit* MakeReadOnlyTextBox(const QString& name, const QString& text, QWidget* parent);

} // namespace tubix
