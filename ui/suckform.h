#pragma once

#include "ui/dialogform.h"

class QLabel;
class QPushButton;

namespace tubix {

// Tells a player that the time was not good enough for the hiscores.
class TSuckForm : public TDialogForm {
    Q_OBJECT
  public:
    explicit TSuckForm(QWidget* parent = nullptr);

    QLabel* const LabelCongrats;
    QLabel* const LabelHeader;
    QLabel* const LabelTime;
    QPushButton* const Button;
};

} // namespace tubix
