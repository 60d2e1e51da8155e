// The main window fitted to the board on a 1024 x 768 screen.
#include "mainformfixture.h"

#include "graphics/renderer.h"
#include "ui/display.h"
#include "ui/formenh.h"
#include "ui/wrappingmenubar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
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
    // The window cannot be narrower than 100: black room shows beside the board. Its menus
    // take three rows at that width, so the window is as high as the board needs below them,
    // and never lower than 150.
    EXPECT_EQ(MainForm->frameGeometry().width(), 100);
    EXPECT_EQ(MainForm->frameGeometry().height(),
              std::max(150, MainForm->menuBar()->height() + 80 + MainForm->statusBar()->height()));
    EXPECT_GT(Client().width(), 80);
    EXPECT_EQ(Client().height(), 80);
    EXPECT_EQ(MainForm->FormEnhance->MaxSize->Width(), 100);
    ExpectCentred();
}

// Every menu is in sight at every width of the window: the menu bar wraps onto further rows
// instead of hiding menus behind its extension button, and the board's area stays below it.
TEST_F(FittingTest, AllFiveMenusShowAtEveryWidth) {
    Start();
    Show();
    const QList<QAction*> menus = {MainForm->mGame->menuAction(), MainForm->mSize->menuAction(),
                                   MainForm->mGraphics->menuAction(),
                                   MainForm->Preferences1->menuAction(),
                                   MainForm->mHelp->menuAction()};
    auto* bar = qobject_cast<WrappingMenuBar*>(MainForm->menuBar());
    ASSERT_TRUE(bar);
    int rowsAtFirstStart = 0;
    for (int width : {100, 130, 160, 200, 240, 320, 480}) {
        SCOPED_TRACE(width);
        MainForm->FormEnhance->MaxSize->SetSize(0, 0);
        MainForm->resize(width, 400);
        QApplication::processEvents();
        ASSERT_EQ(MainForm->width(), width);
        const QList<QMenuBar*> rows = bar->Rows();
        QList<QAction*> shown;
        for (QMenuBar* row : rows) {
            EXPECT_TRUE(row->isVisible());
            const auto* extension =
                row->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
            EXPECT_TRUE(!extension || !extension->isVisible()) << "a menu hides behind \"»\"";
            for (QAction* menu : row->actions()) {
                EXPECT_TRUE(row->rect().contains(row->actionGeometry(menu)))
                    << menu->text().toStdString();
                shown << menu;
            }
            EXPECT_LE(row->mapTo(MainForm, QPoint(0, row->height())).y(),
                      MainForm->centralWidget()->y());
        }
        EXPECT_EQ(shown, menus);
        EXPECT_EQ(bar->height(), rows.size() * rows.front()->sizeHint().height());
        if (width == 160) rowsAtFirstStart = static_cast<int>(rows.size());
    }
    EXPECT_GT(rowsAtFirstStart, 1) << "the five menus fit in one row at 160 pixels";
}

// Each row of a wrapped menu bar ends as the last one does, with the style's edge under the
// whole row, not only under its titles.
TEST_F(FittingTest, EveryRowOfTheMenuBarEndsLikeTheLast) {
    Start();
    Show();
    auto* bar = qobject_cast<WrappingMenuBar*>(MainForm->menuBar());
    ASSERT_TRUE(bar);
    MainForm->FormEnhance->MaxSize->SetSize(0, 0);
    MainForm->resize(160, 400);
    QApplication::processEvents();
    const QList<QMenuBar*> rows = bar->Rows();
    ASSERT_GE(rows.size(), 2);
    const QImage picture = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int rowHeight = rows.back()->height();
    for (qsizetype row = 0; row + 1 < rows.size(); ++row)
        for (int x = 0; x < picture.width(); ++x)
            EXPECT_EQ(picture.pixel(x, static_cast<int>(row + 1) * rowHeight - 1),
                      picture.pixel(x, picture.height() - 1))
                << "row " << row << " at " << x;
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
