#pragma once

#include "ui/dialogform.h"

class QPlainTextEdit;
class QPushButton;

namespace tubix {

// How to play the game.
class THelpForm : public TDialogForm {
    Q_OBJECT
  public:
    explicit THelpForm(QWidget* parent = nullptr);

    QPlainTextEdit* const Memo;
    QPushButton* const Button;
};

} // namespace tubix
