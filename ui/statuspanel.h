#pragma once

#include <QLabel>

namespace tubix {

// One panel of the status bar: a fixed width with centred text, sunken or flat. The panel asks
// for its width but gives way when the window is narrower, as the window may be made smaller
// than the status bar's panels.
class StatusPanel : public QLabel {
    Q_OBJECT

  public:
    StatusPanel(int width, bool sunken, const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    int width_;
};

} // namespace tubix
