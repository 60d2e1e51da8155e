// The main window fitted to the board on a 1024 x 768 screen.
#include "mainformfixture.h"

#include "graphics/renderer.h"
#include "ui/display.h"
#include "ui/formenh.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace tubix {
namespace {

class FittingTest : public MainFormTest {
  protected:
    void Show() {
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
        QApplication::processEvents();
    }
    static QSize Screen() { return QGuiApplication::primaryScreen()->size(); }
    static QSize Client() { return MainForm->ScrollBox->viewport()->size(); }
    static void ExpectCentred() {
        const QRect frame = MainForm->frameGeometry();
        EXPECT_EQ(frame.left(), (Screen().width() - frame.width()) / 2);
        EXPECT_EQ(frame.top(), (Screen().height() - frame.height()) / 2);
    }
};

TEST_F(FittingTest, TheScreenIsTheOneTheseTestsNeed) { ASSERT_EQ(Screen(), QSize(1024, 768)); }

TEST_F(FittingTest, ABoardThatFitsIsShownWholeAndCentred) {
    Start();
    Show();
    EXPECT_EQ(MainForm->Display->size(), QSize(160, 160));
    EXPECT_EQ(Client(), QSize(160, 160));
    ExpectCentred();

    MainForm->ms10->trigger();
    QApplication::processEvents();
    EXPECT_EQ(MainForm->Display->size(), QSize(320, 320));
    EXPECT_EQ(Client(), QSize(320, 320));
    EXPECT_EQ(MainForm->StatusPanels[1]->text(), "10 x 10");
    EXPECT_FALSE(MainForm->ScrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(MainForm->ScrollBox->verticalScrollBar()->isVisible());
    ExpectCentred();
    // The fitted size is the largest the window may take.
    EXPECT_EQ(QSize(MainForm->FormEnhance->MaxSize->Width(), MainForm->FormEnhance->MaxSize->Height()),
              MainForm->frameGeometry().size());
}

TEST_F(FittingTest, ASmallMiniBoardKeepsTheWindowsMinimumWidth) {
    StoreInteger("TileSet", 9);
    Start();
    Show();
    EXPECT_EQ(MainForm->Display->size(), QSize(80, 80));
    // The window cannot be smaller than 100 x 150: black room shows beyond the board.
    EXPECT_EQ(MainForm->frameGeometry().size(), QSize(100, 150));
    EXPECT_GT(Client().width(), 80);
    EXPECT_GT(Client().height(), 80);
    EXPECT_EQ(MainForm->FormEnhance->MaxSize->Width(), 100);
    ExpectCentred();
}

TEST_F(FittingTest, ABoardLargerThanTheScreenFillsItWithScrollBars) {
    StoreInteger("TileMapWidth", 50);
    StoreInteger("TileMapHeight", 50);
    Start();
    Show();
    EXPECT_EQ(MainForm->frameGeometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(MainForm->Display->size(), QSize(1600, 1600));
    EXPECT_TRUE(MainForm->ScrollBox->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(MainForm->ScrollBox->verticalScrollBar()->isVisible());
    EXPECT_EQ(MainForm->ScrollBox->verticalScrollBar()->singleStep(), 16);
}

TEST_F(FittingTest, TheWindowStaysBetweenItsLimits) {
    StoreInteger("TileMapWidth", 10);
    StoreInteger("TileMapHeight", 10);
    Start();
    Show();
    const QSize fitted = MainForm->frameGeometry().size();
    MainForm->resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(MainForm->frameGeometry().size(), fitted);
    MainForm->resize(20, 20);
    QApplication::processEvents();
    EXPECT_EQ(MainForm->frameGeometry().size(), QSize(100, 150));
    // Shrunk below the board, the window scrolls; it grows again up to the fitted size.
    EXPECT_TRUE(MainForm->ScrollBox->verticalScrollBar()->isVisible());
    MainForm->resize(fitted);
    QApplication::processEvents();
    EXPECT_EQ(MainForm->frameGeometry().size(), fitted);
}

TEST_F(FittingTest, AChangeOfTileSetRefitsTheWindow) {
    StoreInteger("TileMapWidth", 10);
    StoreInteger("TileMapHeight", 10);
    Start();
    Show();
    MainForm->mtMini->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(MainForm->mtMini->isChecked());
    EXPECT_EQ(MainForm->Display->size(), QSize(160, 160));
    EXPECT_EQ(Client(), QSize(160, 160));
    EXPECT_EQ(StoredInteger("TileSet"), 9);
    MainForm->mtPipes->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Client(), QSize(320, 320));
}

} // namespace
} // namespace tubix
