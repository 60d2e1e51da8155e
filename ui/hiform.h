#pragma once

#include "ui/dialogform.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace tubix {

// The best times of one board size. The list shows the hiscore entries in the order the hiscore
// table gives them (fastest first); F4, which opens the list from the main window, closes it.
// It opens with its current entry scrolled into view; with none current it opens at the top.
class THiForm : public TDialogForm {
    Q_OBJECT
  public:
    explicit THiForm(QWidget* parent = nullptr);

    QLabel* const LabelSize;
    QListWidget* const ScoreList;
    QWidget* const Panel;
    QPushButton* const Button;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormResize();
    bool ScoreListKeyDown(const QKeyEvent* event);
};

} // namespace tubix
