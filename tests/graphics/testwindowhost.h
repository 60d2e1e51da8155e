#pragma once

#include "graphics/boardview.h"
#include "graphics/graphicshost.h"

#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>

#include <vector>

namespace tubix {

// A small real main window for the graphics: a black scroll area holding the display surface
// above a status bar, with size limits, the board's view and a record of everything asked of it.
class TestWindowHost : public GraphicsHost {
  public:
    struct Message {
        QString Text;
        QString Caption;
    };

    // The window is shown at once, so that its layout follows every resize. Its smallest outer
    // size is the main window's, 100 x 150.
    TestWindowHost();

    TileImages& Images() override { return images; }
    BoardView& View() override { return view; }
    int PictureScale() override { return scale; }
    void SetDisplaySize(int width, int height) override;
    bool MarksShown() override { return marksShown; }
    void SetMarksShown(bool shown) override { marksShown = shown; }
    void SetSizeText(const QString& text) override { sizeLabel->setText(text); }
    QSize ScrollBoxClientSize() override { return scrollBox->viewport()->size(); }
    QSize WindowSize() override { return window.frameGeometry().size(); }
    void ResizeWindow(int width, int height) override;
    void MoveWindow(int left, int top) override { window.move(left, top); }
    QSize ScreenSize() override;
    void SetMaxWindowSize(int width, int height) override;
    void CheckTileSetItem(int index) override { checkedItem = index; }
    void ShowErrorMessage(const QString& text, const QString& caption) override;

    QSize FrameExtra() const;
    // What a display of the window's size shows of the board: the board painted from the view at
    // the picture scale, whose device pixel ratio it has.
    QImage Picture() const;

    QMainWindow window;
    QScrollArea* scrollBox = nullptr;
    QWidget* display = nullptr;
    QLabel* sizeLabel = nullptr;

    TileImages images;
    int scale = 1;
    BoardView view;
    // The parts of the board, in logical pixels, that the view reported changed.
    std::vector<QRect> changes;
    bool marksShown = false;
    int checkedItem = -2; // -2: nothing checked yet
    std::vector<Message> messages;
};

} // namespace tubix
