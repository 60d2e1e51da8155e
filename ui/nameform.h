#pragma once

#include "ui/dialogform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tubix {

// Asks a player whose time entered the hiscores for a name. Enter in the name field closes it.
class TNameForm : public TDialogForm {
    Q_OBJECT
  public:
    explicit TNameForm(QWidget* parent = nullptr);

    QLabel* const LabelCongrats;
    QLabel* const LabelHeader;
    QLabel* const LabelTime;
    QLabel* const LabelName;
    QLineEdit* const TextField;
    QPushButton* const Button;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void TextFieldKeyPress();
};

} // namespace tubix
