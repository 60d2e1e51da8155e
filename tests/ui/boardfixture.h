#pragma once

#include "mainformfixture.h"

#include "ui/display.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>
#include <vector>

// Cells in test output; found through QPoint's own namespace, the global one.
inline void PrintTo(const QPoint& cell, std::ostream* os) {
    *os << "(" << cell.x() << ", " << cell.y() << ")";
}

namespace tubix {

// The main window shown and active with a board of a chosen size, played the way a person
// plays it: keys to the window, clicks on the board.
class BoardTest : public MainFormTest {
  protected:
    void StartWithSize(int width, int height) {
        StoreInteger("TileMapWidth", width);
        StoreInteger("TileMapHeight", height);
        Start();
        MainForm->show();
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        QApplication::processEvents();
    }

    // A key as the keyboard sends it: to the window, which hands it to whatever has the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(MainForm->windowHandle(), key, modifiers);
    }

    // The board's picture as the player sees it.
    static QImage Shown() {
        return MainForm->Display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The board's picture without the locks and the keyboard's frame: what they are drawn over.
    static QImage Underneath() {
        BoardView plain = MainForm->View();
        plain.Changed = nullptr;
        plain.SetLockedCells({});
        plain.SetFrameShown(false);
        return PaintedBoard(plain);
    }

    static QRect CellRect(QPoint cell) {
        const int width = CurrentTileSet.TileWidth;
        const int height = CurrentTileSet.TileHeight;
        return {cell.x() * width, cell.y() * height, width, height};
    }

    // The cells, column by column, where the display's picture differs from the board's picture
    // without locks and frame: those that a lock or the frame is drawn over.
    static std::vector<QPoint> CellsDrawnOver() {
        const QImage shown = Shown();
        const QImage underneath = Underneath();
        EXPECT_EQ(shown.size(), underneath.size());
        std::vector<QPoint> cells;
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r) {
                const QRect cell = CellRect({c, r});
                bool differs = false;
                for (int y = cell.top(); y <= cell.bottom() && !differs; ++y)
                    for (int x = cell.left(); x <= cell.right() && !differs; ++x)
                        differs = shown.pixel(x, y) != underneath.pixel(x, y);
                if (differs) cells.emplace_back(c, r);
            }
        return cells;
    }

    // Makes every cell a north stub (never a solved board), so that a turn shows where it was.
    static void FillWithStubs() {
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                TileMap[c][r] = North;
        MainForm->DrawMap();
    }

    // Every cell empty but a north stub at (2, 0) and a stub facing west at (3, 0): a clockwise
    // turn of (2, 0) solves the board.
    static void MakeBoardOneTurnFromSolved() {
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                TileMap[c][r] = 0;
        TileMap[2][0] = North;
        TileMap[3][0] = West;
        MainForm->DrawMap();
    }

    // A custom tile set of plain mid-grey tiles of 24 pixels in `folder`; its path.
    static QString WriteGreyTileSet(const QTemporaryDir& folder) {
        QImage grey(96, 96, QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        EXPECT_TRUE(grey.save(folder.filePath("grey.bmp"), "BMP"));
        QFile file(folder.filePath("grey.set"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Files]\nTileset=grey.bmp\nMark=grey.bmp\n");
        return file.fileName();
    }

    static std::vector<QPoint> TurnedCells() {
        std::vector<QPoint> cells;
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                if (TileMap[c][r] != North) cells.emplace_back(c, r);
        return cells;
    }
};

} // namespace tubix
