/*
 * Declares the about dialog. Its children are made in the constructor's initialiser list, and the
 * const pointers keep each one naming the same child.
 */
#pragma once

#include "ui/dialogform.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tubix {

// The program's title, version and credits.
class TAboutForm : public TDialogForm {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QFrame* const IconBevel;
    QLabel* const Icon;
    QLabel* const Tubix;
    QLabel* const Version;
    QFrame* const TitleBevel;
    QPlainTextEdit* const Text;
    QPushButton* const Button;
};

} // namespace tubix
