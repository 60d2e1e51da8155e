// The main window on screens of every common scale, from 100 % to 300 %
// (tests/support/screens-scales.json; the first screen by name, at 100 %, is the primary one).
#include "mainformfixture.h"

#include "ui/display.h"
#include "ui/formenh.h"

#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace tubix {
namespace {

struct Scale {
    const char* screen;
    qreal ratio;
};
constexpr Scale Scales[] = {{"A100", 1}, {"B125", 1.25}, {"C150", 1.5},
                            {"D200", 2}, {"E250", 2.5},  {"F300", 3}};
constexpr int PipesTile = 32;

class ScalesTest : public MainFormTest {
  protected:
    void Show() {
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
        QApplication::processEvents();
    }

    static void MoveToScreen(const char* name) {
        QScreen* screen = nullptr;
        for (QScreen* candidate : QGuiApplication::screens())
            if (candidate->name() == QLatin1String(name)) screen = candidate;
        ASSERT_NE(screen, nullptr);
        MainForm->windowHandle()->setScreen(screen);
        MainForm->move(screen->geometry().topLeft() + QPoint(20, 20));
        QApplication::processEvents();
    }

    // A press of the left button on the device pixel at `device` of the display, given to the
    // window as the window system reports it: Qt divides the device position by the ratio, and
    // picks the widget and the position in it from that position rounded to a logical pixel.
    static void ClickDevicePixel(QPoint device, qreal ratio) {
        const QPointF inWindow =
            QPointF(MainForm->Display->mapTo(MainForm, QPoint(0, 0))) + QPointF(device) / ratio;
        const QPointF global = MainForm->mapToGlobal(inWindow);
        QWindow* window = MainForm->windowHandle();
        QMouseEvent press(QEvent::MouseButtonPress, inWindow, inWindow, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, inWindow, inWindow, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &release);
    }

    // A double click of the left button on the device pixel at `device` of the display, as the
    // window system reports it: two presses and releases in quick succession, which Qt makes a
    // double click of.
    static void DoubleClickDevicePixel(QPoint device, qreal ratio,
                                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF inWindow =
            QPointF(MainForm->Display->mapTo(MainForm, QPoint(0, 0))) + QPointF(device) / ratio;
        const QPointF global = MainForm->mapToGlobal(inWindow);
        // Each double click long after the one before, its two clicks a millisecond apart.
        static int milliseconds = 0;
        milliseconds += 10000;
        for (int click = 0; click < 2; ++click) {
            qt_handleMouseEvent(MainForm->windowHandle(), inWindow, global, Qt::LeftButton,
                                Qt::LeftButton, QEvent::MouseButtonPress, modifiers,
                                ++milliseconds);
            qt_handleMouseEvent(MainForm->windowHandle(), inWindow, global, Qt::NoButton,
                                Qt::LeftButton, QEvent::MouseButtonRelease, modifiers,
                                ++milliseconds);
        }
    }

    // Expects the board as `before` with only the cell at `column`, `row` holding `mask`.
    static void ExpectOnlyCellTurned(const int (&before)[MaxMapSize][MaxMapSize], int column,
                                     int row, int mask) {
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                ASSERT_EQ(TileMap[c][r], c == column && r == row ? mask : before[c][r])
                    << "cell " << c << ", " << r;
    }
};

// The first and the last device pixel of a cell, each way, on the first, second and last row and
// column of the board, turn that cell; the keyboard's frame goes there too, so that Space turns
// it again.
TEST_F(ScalesTest, EveryDevicePixelOfACellTurnsThatCell) {
    Start();
    Show();
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.screen);
        MoveToScreen(scale.screen);
        ASSERT_EQ(MainForm->Display->devicePixelRatioF(), scale.ratio);
        const int cell = static_cast<int>(PipesTile * scale.ratio);
        for (const int column : {0, 1, MapWidth - 1})
            for (const int row : {0, 1, MapHeight - 1})
                for (const int x : {0, cell - 1})
                    for (const int y : {0, cell - 1}) {
                        SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row
                                                        << ", device pixel " << x << ", " << y);
                        TileMap[column][row] = North;
                        int before[MaxMapSize][MaxMapSize];
                        std::copy(&TileMap[0][0], &TileMap[0][0] + MaxMapSize * MaxMapSize,
                                  &before[0][0]);
                        ClickDevicePixel(QPoint(column * cell + x, row * cell + y), scale.ratio);
                        ExpectOnlyCellTurned(before, column, row, East);
                        QTest::keyClick(MainForm, Qt::Key_Space);
                        ExpectOnlyCellTurned(before, column, row, South);
                    }
    }
}

// A double click is two clicks wherever it lands, also on a cell's last device pixel column or
// row, which Qt hands to the widget beside or below: two turns, and with Ctrl two changes of the
// lock, which leave the piece free to turn.
TEST_F(ScalesTest, ADoubleClickIsTwoClicksOnEveryDevicePixel) {
    Start();
    Show();
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.screen);
        MoveToScreen(scale.screen);
        const int cell = static_cast<int>(PipesTile * scale.ratio);
        const int last = cell - 1;
        for (const int column : {1, MapWidth - 1})
            for (const int row : {1, MapHeight - 1})
                for (const QPoint pixel :
                     {QPoint(cell / 2, cell / 2), QPoint(last, cell / 2), QPoint(cell / 2, last),
                      QPoint(last, last)}) {
                    SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row
                                                    << ", device pixel " << pixel.x() << ", "
                                                    << pixel.y());
                    const QPoint device = QPoint(column, row) * cell + pixel;
                    TileMap[column][row] = North;
                    int before[MaxMapSize][MaxMapSize];
                    std::copy(&TileMap[0][0], &TileMap[0][0] + MaxMapSize * MaxMapSize,
                              &before[0][0]);
                    DoubleClickDevicePixel(device, scale.ratio);
                    ExpectOnlyCellTurned(before, column, row, South);
                    DoubleClickDevicePixel(device, scale.ratio, Qt::ControlModifier);
                    ClickDevicePixel(device, scale.ratio);
                    ExpectOnlyCellTurned(before, column, row, West);
                }
    }
}

// The board's top-left corner lies on a whole device pixel, below a menu bar of any height, and
// the window still shows the whole board after every change of screen.
TEST_F(ScalesTest, TheBoardLiesOnWholeDevicePixelsAndStaysWholeOnEveryScreen) {
    Start();
    Show();
    const QSize board = MainForm->Display->size();
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.screen);
        MoveToScreen(scale.screen);
        const QPoint corner = MainForm->Display->mapTo(MainForm, QPoint(0, 0));
        const qreal x = corner.x() * scale.ratio;
        const qreal y = corner.y() * scale.ratio;
        EXPECT_DOUBLE_EQ(x, std::round(x));
        EXPECT_DOUBLE_EQ(y, std::round(y));
        EXPECT_LT(corner.y() - MainForm->ScrollBox->y(), 4) << "a strip of a few pixels at most";
        EXPECT_EQ(MainForm->Display->size(), board);
        EXPECT_EQ(MainForm->ScrollBox->viewport()->size(), board);
        EXPECT_FALSE(MainForm->ScrollBox->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(MainForm->ScrollBox->verticalScrollBar()->isVisible());
    }
}

// The strip that puts the board on whole device pixels lies between the menu bar and the board
// in the window's own colour, as the menu bar does, so that it reads as no line; the room beyond
// the board, in a window larger than the board, stays black.
TEST_F(ScalesTest, TheStripAboveTheBoardIsTheWindowsColourAndTheRoomBeyondItBlack) {
    Start();
    Show();
    const QColor windowColor = MainForm->palette().color(QPalette::Window);
    ASSERT_NE(windowColor, QColor(Qt::black));
    int strips = 0;
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.screen);
        MoveToScreen(scale.screen);
        MainForm->FormEnhance->MaxSize->SetSize(0, 0);
        MainForm->resize(MainForm->size() + QSize(40, 40));
        QApplication::processEvents();
        const QRect box = MainForm->ScrollBox->geometry();
        const QRect board(MainForm->Display->mapTo(MainForm, QPoint(0, 0)),
                          MainForm->Display->size());
        if (board.top() == box.top()) continue;
        ++strips;
        const QImage shot = MainForm->grab().toImage();
        const auto device = [&](int logical) {
            return static_cast<int>(std::floor(logical * scale.ratio));
        };
        // The last device row above the board lies wholly in the strip.
        const int stripRow = device(board.top()) - 1;
        const int roomRow = device(board.bottom() + 1) + 2;
        for (int x = device(box.left()); x < device(box.right()); ++x) {
            ASSERT_EQ(shot.pixelColor(x, stripRow), windowColor) << "strip at " << x;
            ASSERT_EQ(shot.pixelColor(x, roomRow), QColor(Qt::black)) << "room at " << x;
        }
        for (int y = device(board.top()); y < device(board.bottom()); ++y)
            ASSERT_EQ(shot.pixelColor(device(board.right() + 1) + 2, y), QColor(Qt::black))
                << "room at " << y;
    }
    EXPECT_GT(strips, 0) << "no screen needs a strip";
}

} // namespace
} // namespace tubix
