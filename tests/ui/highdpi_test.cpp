// The main window on screens of device pixel ratio 2, 1 and 1.5 (tests/support/screens-hidpi.json;
// the offscreen platform orders its screens by name and takes the first, ratio 2, as primary).
#include "mainformfixture.h"

#include "graphics/renderer.h"
#include "resources/builtinresources.h"
#include "ui/display.h"

#include <QAction>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace tubix {
namespace {

class HighDpiTest : public MainFormTest {
  protected:
    void Show() {
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
        QApplication::processEvents();
    }

    static QScreen* ScreenNamed(const char* name) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name)) return screen;
        return nullptr;
    }

    static void MoveToScreen(const char* name) {
        QScreen* screen = ScreenNamed(name);
        ASSERT_NE(screen, nullptr);
        MainForm->windowHandle()->setScreen(screen);
        MainForm->move(screen->geometry().topLeft() + QPoint(20, 20));
        QApplication::processEvents();
        MainForm->Display->repaint();
        QApplication::processEvents();
    }

    // Every cell of the board as the display paints it shows the tile of its piece in the Pipes
    // artwork of `drawn`.
    static void ExpectPipesTilesAt(int drawn) {
        const QImage board = PaintedBoard(MainForm->View());
        const QImage atlas =
            QImage(BuiltInBitmapPath(1, drawn)).convertToFormat(QImage::Format_RGB32);
        const int tile = 32 * drawn;
        ASSERT_EQ(board.size(), QSize(MapWidth, MapHeight) * tile);
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row) {
                const int mask = TileMap[column][row];
                ASSERT_EQ(board.copy(column * tile, row * tile, tile, tile),
                          atlas.copy(mask % 4 * tile, mask / 4 * tile, tile, tile))
                    << "cell " << column << ", " << row;
            }
    }
};

TEST_F(HighDpiTest, TheScreensAreTheOnesTheseTestsNeed) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
    ASSERT_NE(ScreenNamed("Single"), nullptr);
    ASSERT_NE(ScreenNamed("Tween"), nullptr);
}

TEST_F(HighDpiTest, AtRatioTwoTheBoardIsDrawnFromTheArtworkOfTwiceTheResolution) {
    Start();
    Show();
    EXPECT_EQ(MainForm->Display->PictureScale(), 2);
    // Every size the game and the window use stays in logical pixels.
    EXPECT_EQ(MainForm->Display->size(), QSize(160, 160));
    EXPECT_EQ(MainForm->ScrollBox->viewport()->size(), QSize(160, 160));
    ExpectPipesTilesAt(2);
    // What the screen shows is the board drawn from that artwork pixel for pixel.
    const QImage shown = MainForm->Display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(320, 320));
    EXPECT_EQ(shown, PaintedBoard(MainForm->View()));
}

TEST_F(HighDpiTest, AClickAtRatioTwoTurnsTheCellUnderTheMouse) {
    Start();
    Show();
    int before[MaxMapSize][MaxMapSize];
    std::copy(&TileMap[0][0], &TileMap[0][0] + MaxMapSize * MaxMapSize, &before[0][0]);
    TileMap[3][1] = North;
    before[3][1] = North;
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, QPoint(3 * 32 + 30, 1 * 32 + 2));
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            EXPECT_EQ(TileMap[column][row], column == 3 && row == 1 ? East : before[column][row])
                << "cell " << column << ", " << row;
    ExpectPipesTilesAt(2);
}

TEST_F(HighDpiTest, AMoveToAScreenOfAnotherRatioDrawsTheBoardAnewAtThatRatio) {
    Start();
    Show();
    MoveToScreen("Single");
    EXPECT_EQ(MainForm->Display->PictureScale(), 1);
    EXPECT_EQ(MainForm->Images().TileAtlas.devicePixelRatio(), 1);
    ExpectPipesTilesAt(1);
    EXPECT_EQ(MainForm->Display->size(), QSize(160, 160));

    // Between two drawn scales the larger one is taken and shown scaled down.
    MoveToScreen("Tween");
    EXPECT_EQ(MainForm->Display->PictureScale(), 2);
    ExpectPipesTilesAt(2);
    const QImage shown = MainForm->Display->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(240, 240));

    // Marks shown when the ratio changes are drawn again at the new one.
    MoveToScreen("Double");
    TileMap[0][0] = North; // an end open towards the board's edge
    DrawMap();
    MainForm->mgMarkEnds->trigger();
    MoveToScreen("Single");
    EXPECT_TRUE(MainForm->mgMarkEnds->isChecked());
    const QImage marked = PaintedBoard(MainForm->View());
    EXPECT_EQ(marked.devicePixelRatio(), 1);
    MainForm->mgMarkEnds->trigger();
    EXPECT_NE(PaintedBoard(MainForm->View()), marked);
    ExpectPipesTilesAt(1);
}

} // namespace
} // namespace tubix
