#pragma once

#include <QLabel>
#include <QList>

namespace tubix {

// One panel of the status bar, with centred text, sunken or flat. It is as wide as the given
// width, or wider where the font in use needs more room for the longest text the panel can
// show; in that text every '0' stands for any digit. Its width thus never follows the text it
// shows: the row holds it at a fixed size, so that a new text (the clock's, a hundred times a
// second) asks for no layout, and the panel itself tells the row when its font or style changes.
class StatusPanel : public QLabel {
    Q_OBJECT

  public:
    StatusPanel(int width, bool sunken, const QString& text, const QString& longestText,
                QWidget* parent = nullptr);

    // The narrowest width that still shows the longest text whole, the frame included.
    int NarrowestWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    int MeasureNarrowestWidth() const;

    int width_;
    QString longestText_;
    // NarrowestWidth() as last measured; -1 when the font, the style or the frame changed since.
    mutable int narrowestWidth_ = -1;
};

// The status bar's panels side by side, left to right, each at its own width. Where the bar is
// too narrow for all of them, the last one gives way first: it narrows down to its text, then
// goes, and so on; the first panel always stays whole. The panels are laid out again when the
// row's width changes or a panel's font or style does, and at no other time.
class StatusPanelRow : public QWidget {
    Q_OBJECT

  public:
    explicit StatusPanelRow(QWidget* parent = nullptr);

    void Add(StatusPanel* panel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOutPanels();

    QList<StatusPanel*> panels_;
};

} // namespace tubix
