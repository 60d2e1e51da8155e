// The main window fitted to the board on a 1024 x 768 screen.
#include "mainformfixture.h"

#include "graphics/renderer.h"
#include "ui/display.h"
#include "ui/formenh.h"
#include "ui/wrappingmenubar.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <ostream>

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

// A board size and tile set as stored at the last run, and the window they start with.
struct FitCase {
    const char* name;
    int tileSet; // CustomTileSet: tiles of 0 x 32 pixels, from a picture 3 pixels wide
    int columns;
    int rows;
    QSize display;
    bool scrolls; // the board is larger than the screen
};

// Names the case in test output.
void PrintTo(const FitCase& entry, std::ostream* os) {
    *os << entry.name;
}

class FitTable : public FittingTest, public ::testing::WithParamInterface<FitCase> {
  protected:
    QTemporaryDir sets;

    // A custom set whose tile pictures have no width, stored as the player's choice.
    void StoreSetOfTilesWithoutWidth() {
        QImage atlas(3, 128, QImage::Format_RGB32);
        atlas.fill(qRgb(40, 90, 160));
        QImage mark(10, 10, QImage::Format_RGB32);
        mark.fill(qRgb(255, 0, 0));
        ASSERT_TRUE(atlas.save(sets.filePath("atlas.bmp"), "BMP"));
        ASSERT_TRUE(mark.save(sets.filePath("mark.bmp"), "BMP"));
        QFile file(sets.filePath("narrow.set"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Files]\nTileset=atlas.bmp\nMark=mark.bmp\n");
        WriteRegString(SettingsKey, "CustomTileSet", file.fileName());
    }
};

// The window fits the board it starts with: the board whole, without black room, where the
// screen and the window's smallest size (100 x 150) allow; centred; and no larger than that.
TEST_P(FitTable, TheWindowFitsTheBoard) {
    const FitCase& fit = GetParam();
    StoreInteger("TileSet", fit.tileSet);
    if (fit.tileSet == CustomTileSet) StoreSetOfTilesWithoutWidth();
    StoreInteger("TileMapWidth", fit.columns);
    StoreInteger("TileMapHeight", fit.rows);
    Start();
    Show();
    EXPECT_EQ(MainForm->Display->size(), fit.display);
    EXPECT_EQ(MainForm->StatusPanels[1]->text(),
              QStringLiteral("%1 x %2").arg(fit.columns).arg(fit.rows));
    const QRect frame = MainForm->frameGeometry();
    if (fit.scrolls) {
        EXPECT_EQ(frame, QRect(QPoint(0, 0), Screen()));
        EXPECT_TRUE(MainForm->ScrollBox->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(MainForm->ScrollBox->verticalScrollBar()->isVisible());
        EXPECT_EQ(MainForm->ScrollBox->verticalScrollBar()->singleStep(), 16);
    } else {
        // The menus may take several rows at the window's width; the board goes below them.
        EXPECT_EQ(frame.width(), std::max(100, fit.display.width()));
        EXPECT_EQ(frame.height(),
                  std::max(150, MainForm->menuBar()->height() + fit.display.height() +
                                    MainForm->statusBar()->height()));
        EXPECT_EQ(Client(), QSize(frame.width(), fit.display.height()));
        EXPECT_FALSE(MainForm->ScrollBox->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(MainForm->ScrollBox->verticalScrollBar()->isVisible());
    }
    ExpectCentred();
    EXPECT_EQ(
        QSize(MainForm->FormEnhance->MaxSize->Width(), MainForm->FormEnhance->MaxSize->Height()),
        frame.size());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FitTable,
    ::testing::Values(FitCase{"FiveByFivePipes", PipesTileSet, 5, 5, {160, 160}, false},
                      FitCase{"TenByTenPipes", PipesTileSet, 10, 10, {320, 320}, false},
                      FitCase{"TwentyBySixPipes", PipesTileSet, 20, 6, {640, 192}, false},
                      // The minimum width holds black room beside the board.
                      FitCase{"FiveByFiveMini", 9, 5, 5, {80, 80}, false},
                      FitCase{"TilesWithoutWidth", CustomTileSet, 5, 5, {0, 160}, false},
                      FitCase{"FiftyByFiftyPipes", PipesTileSet, 50, 50, {1600, 1600}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each new size fits the window anew, smaller than the last fit as well as larger.
TEST_F(FittingTest, EachSizeRefitsTheWindow) {
    Start();
    Show();
    const struct {
        QAction* item;
        QSize client;
    } steps[] = {{MainForm->ms15, {480, 480}},
                 {MainForm->ms5, {160, 160}},
                 {MainForm->ms10, {320, 320}},
                 {MainForm->ms5, {160, 160}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item->text().toStdString());
        step.item->trigger();
        QApplication::processEvents();
        EXPECT_EQ(MainForm->Display->size(), step.client);
        EXPECT_EQ(Client(), step.client);
        ExpectCentred();
        EXPECT_EQ(QSize(MainForm->FormEnhance->MaxSize->Width(),
                        MainForm->FormEnhance->MaxSize->Height()),
                  MainForm->frameGeometry().size());
    }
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
