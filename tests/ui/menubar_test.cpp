// The menu bar of a narrow window, wrapped onto rows, worked by a player's keys and pointer: the
// rows act as one bar.
#include "boardfixture.h"

#include "ui/wrappingmenubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <ostream>

namespace tubix {
namespace {

class MenuBarTest : public BoardTest {
  protected:
    // A 5 x 5 board of Mini tiles: the window is so narrow that the menus wrap onto rows.
    void StartNarrow() {
        StoreInteger("TileSet", 9);
        StartWithSize(5, 5);
        FillWithStubs();
        bar = qobject_cast<WrappingMenuBar*>(MainForm->menuBar());
        ASSERT_TRUE(bar);
        ASSERT_GE(bar->Rows().size(), 2);
        titles = {MainForm->mGame, MainForm->mSize, MainForm->mGraphics, MainForm->Preferences1,
                  MainForm->mHelp};
    }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    QMenuBar* RowOf(const QMenu* menu) const {
        for (QMenuBar* row : bar->Rows())
            if (row->actions().contains(menu->menuAction())) return row;
        return nullptr;
    }

    // The title as the player sees it.
    QImage TitleLook(const QMenu* menu) const {
        QMenuBar* row = RowOf(menu);
        return row->grab(row->actionGeometry(menu->menuAction())).toImage();
    }

    // The title's look while its menu is open, closed again afterwards.
    QImage OpenTitleLook(QMenu* menu) const {
        RowOf(menu)->setActiveAction(menu->menuAction());
        EXPECT_EQ(OpenMenu(), menu);
        QApplication::processEvents();
        const QImage look = TitleLook(menu);
        menu->hide();
        QApplication::processEvents();
        return look;
    }

    // The pointer moved onto the title, in the window, as the mouse moves it.
    void Point(const QMenu* menu) const {
        QMenuBar* row = RowOf(menu);
        const QPoint centre = row->actionGeometry(menu->menuAction()).center();
        QTest::mouseMove(MainForm->windowHandle(), row->mapTo(MainForm, centre));
        QApplication::processEvents();
    }

    static QAction* FirstItem(const QMenu* menu) {
        for (QAction* item : menu->actions())
            if (!item->isSeparator()) return item;
        return nullptr;
    }

    WrappingMenuBar* bar = nullptr;
    QList<QMenu*> titles;
};

// Right and Left in an open menu go on to the next and the previous title, from row to row, and
// wrap at the ends; each menu opens with its first item under the keyboard.
TEST_F(MenuBarTest, RightAndLeftGoThroughEveryTitleFromRowToRow) {
    StartNarrow();
    Press(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(OpenMenu(), MainForm->mGame);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
        const int step = key == Qt::Key_Right ? 1 : -1;
        for (int i = 1; i <= titles.size(); ++i) {
            QMenu* expected = titles[((step * i) % titles.size() + titles.size()) % titles.size()];
            SCOPED_TRACE(testing::Message() << (step > 0 ? "Right" : "Left") << " " << i << " to "
                                            << expected->title().toStdString());
            Press(key);
            ASSERT_EQ(OpenMenu(), expected);
            EXPECT_EQ(expected->activeAction(), FirstItem(expected));
        }
    }
    OpenMenu()->hide();
}

// Alt alone gives the bar the keyboard with the first title highlighted; the arrows go through the
// titles of every row, Space opens the highlighted one, Esc in the menu goes back to its title,
// and Esc again gives the keyboard back to the board.
TEST_F(MenuBarTest, AltAloneHighlightsTheFirstTitleAndEscGivesTheKeyboardBack) {
    StartNarrow();
    const QMenu* options = MainForm->Preferences1;
    ASSERT_NE(RowOf(options), RowOf(MainForm->mGame)) << "Options is on a row of its own";
    const QImage gameAtRest = TitleLook(MainForm->mGame);
    const QImage optionsAtRest = TitleLook(options);
    const QImage gameOpen = OpenTitleLook(MainForm->mGame);
    const QImage optionsOpen = OpenTitleLook(MainForm->Preferences1);
    ASSERT_NE(gameAtRest, gameOpen);

    Press(Qt::Key_Alt);
    EXPECT_EQ(bar->KeyboardTitle(), MainForm->mGame->menuAction());
    EXPECT_EQ(TitleLook(MainForm->mGame), gameOpen) << "the first title is not highlighted";
    EXPECT_EQ(OpenMenu(), nullptr);

    Press(Qt::Key_Right, Qt::NoModifier, 3);
    EXPECT_EQ(bar->KeyboardTitle(), options->menuAction());
    EXPECT_EQ(TitleLook(options), optionsOpen);
    EXPECT_EQ(TitleLook(MainForm->mGame), gameAtRest);
    Press(Qt::Key_Space);
    ASSERT_EQ(OpenMenu(), options);
    EXPECT_EQ(options->activeAction(), FirstItem(options));
    EXPECT_EQ(bar->KeyboardTitle(), nullptr);

    Press(Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(bar->KeyboardTitle(), options->menuAction());
    Press(Qt::Key_Escape);
    EXPECT_EQ(bar->KeyboardTitle(), nullptr);
    EXPECT_EQ(TitleLook(options), optionsAtRest);

    // Nothing the bar took reached the board; from now on the keys are the board's.
    EXPECT_TRUE(TurnedCells().empty());
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    EXPECT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(1, 0)});
}

// While the bar holds the keyboard a title's letter opens its menu, on any row; Alt again gives
// the keyboard back.
TEST_F(MenuBarTest, WhileTheBarHoldsTheKeyboardAccessKeysOpenTheirMenus) {
    StartNarrow();
    Press(Qt::Key_Alt);
    Press(Qt::Key_H);
    ASSERT_EQ(OpenMenu(), MainForm->mHelp);
    Press(Qt::Key_Escape);
    ASSERT_EQ(bar->KeyboardTitle(), MainForm->mHelp->menuAction());
    Press(Qt::Key_Alt);
    EXPECT_EQ(bar->KeyboardTitle(), nullptr);
    Press(Qt::Key_Space);
    EXPECT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(0, 0)});
}

// A click anywhere while the bar holds the keyboard gives the keyboard back, also on a part of
// the window that takes no keyboard itself: the next Space turns the top-left piece.
TEST_F(MenuBarTest, AClickGivesTheKeyboardBack) {
    StartNarrow();
    Press(Qt::Key_Alt);
    ASSERT_EQ(bar->KeyboardTitle(), MainForm->mGame->menuAction());
    QTest::mouseClick(MainForm->statusBar(), Qt::LeftButton);
    EXPECT_EQ(bar->KeyboardTitle(), nullptr);
    Press(Qt::Key_Space);
    EXPECT_EQ(TurnedCells(), std::vector<QPoint>{QPoint(0, 0)});
}

// While a menu is open, the pointer on any other title opens that title's menu, whichever row
// either is on; a title that the open menu lies over is out of the pointer's reach.
TEST_F(MenuBarTest, ThePointerOnAnyTitleOpensItsMenuWhileAMenuIsOpen) {
    StartNarrow();
    Press(Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(OpenMenu(), MainForm->mHelp);
    // Each menu opens below its title, over the rows below it.
    for (QMenu* menu : {MainForm->Preferences1, MainForm->mSize, MainForm->mGame}) {
        SCOPED_TRACE(menu->title().toStdString());
        Point(menu);
        EXPECT_EQ(OpenMenu(), menu);
    }
    QMenuBar* helpRow = RowOf(MainForm->mHelp);
    const QRect helpTitle = helpRow->actionGeometry(MainForm->mHelp->menuAction());
    ASSERT_TRUE(MainForm->mGame->geometry().contains(helpRow->mapToGlobal(helpTitle.center())));
    Point(MainForm->mHelp);
    EXPECT_EQ(OpenMenu(), MainForm->mGame);
    OpenMenu()->hide();
}

} // namespace
} // namespace tubix
