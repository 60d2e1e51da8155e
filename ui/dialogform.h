#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

namespace tubix {

// The results a dialog closes with; exec() returns them.
constexpr int mrOK = 1;
constexpr int mrCancel = 2;

// What every dialog of the game shares: it stays on top, opens centred on the screen, has no
// close button or system menu in its frame and closes only through its own buttons and keys,
// Esc included. When it closes, the keyboard goes back to the window it was opened over.
class TDialogForm : public QDialog {
    Q_OBJECT
  public:
    TDialogForm(const QString& name, const QString& caption, QWidget* parent);

  protected:
    // A label or button of the dialog, placed in its client area.
    QLabel* AddLabel(const QString& name, const QString& text, const QRect& place,
                     Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop);
    QPushButton* AddButton(const QString& name, const QString& text, const QRect& place);

    // The control that has the focus each time the dialog is shown.
    void SetFocusControl(QWidget* control) { focusControl_ = control; }

    // The layouts were drawn for a narrow font; with a wider desktop font the dialog grows so
    // that no text is cut off. WidenTo widens the client area to `needed` pixels when it is
    // narrower: the `stretched` controls grow with it, the others move so that they stay centred.
    // WidenToFit does so for the labels along the top.
    void WidenTo(int needed, const QList<QWidget*>& stretched);
    void WidenToFit(const QList<QLabel*>& topLabels);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CentreOnScreen();

    QWidget* focusControl_ = nullptr;
};

// A label sized to its text (never smaller than laid out), keeping its aligned edge in place.
void FitLabelToText(QLabel* label);

} // namespace tubix
