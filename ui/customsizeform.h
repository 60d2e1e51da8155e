#pragma once

#include "ui/dialogform.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace tubix {

// Asks for a board size of 5 x 5 up to 50 x 50. Each spin box holds a whole number in 5..50 at
// all times: text that is no such number is never taken, so OK yields the last valid value.
class TCustomSizeForm : public TDialogForm {
    Q_OBJECT
  public:
    explicit TCustomSizeForm(QWidget* parent = nullptr);

    QLabel* const labelText;
    QLabel* const labelWidth;
    QSpinBox* const updownWidth;
    QLabel* const labelHeight;
    QSpinBox* const updownHeight;
    QPushButton* const modalOK;
    QPushButton* const modalCancel;
};

} // namespace tubix
