/*
 * Tests the main window's start-up, stored settings, size and option menus, end marks, dialogs and
 * error handling against the fixture's empty settings store. Start builds the windows and Restart
 * tears them down and builds them again, so values stored with StoreInteger before a Restart are
 * what the next start reads. StoredInteger reads a setting back and gives -999 when it is absent.
 * WhenModal must be called before the trigger or exec that opens a dialog, because that call
 * blocks until the queued action closes it.
 */
#include "mainformfixture.h"

#include "ui/aboutform.h"
#include "ui/customsizeform.h"
#include "ui/display.h"
#include "ui/helpform.h"
#include "ui/hiform.h"
#include "ui/nameform.h"
#include "ui/suckform.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

namespace tubix {
namespace {

TEST_F(MainFormTest, FirstStartWithoutSettings) {
    Start();
    EXPECT_FALSE(MainForm->moSwitchMouse->isChecked());
    EXPECT_TRUE(MainForm->moSound->isChecked());
    EXPECT_TRUE(MainForm->mtPipes->isChecked());
    EXPECT_TRUE(MainForm->ms5->isChecked());
    EXPECT_FALSE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
    EXPECT_EQ(MainForm->StatusPanels[1]->text(), "5 x 5");
    EXPECT_EQ(MainForm->StatusPanels[2]->text(), "Tubix");
    EXPECT_EQ(MainForm->windowTitle(), "Tubix");
    EXPECT_EQ(MapWidth, 5);
    EXPECT_EQ(MapHeight, 5);
    EXPECT_EQ(CurrentTileSet, BuiltInTileSets[PipesTileSet]);
    EXPECT_EQ(MainForm->Display->size(), QSize(160, 160));
    EXPECT_TRUE(GameActive);
    EXPECT_FALSE(IsSolved());

    // A first start stores the tile set and the board size at once, and the test expects the pipes
    // set to be stored as 1.
    EXPECT_EQ(StoredInteger("TileSet"), 1);
    EXPECT_EQ(StoredInteger("TileMapWidth"), 5);
    EXPECT_EQ(StoredInteger("TileMapHeight"), 5);
    // Nothing else is stored until it changes.
    EXPECT_EQ(StoredInteger("PlaySounds"), -999);
    EXPECT_EQ(StoredInteger("SwitchMousebuttons"), -999);
    // The fallback "none" comes back, so no default name is stored yet.
    EXPECT_EQ(ReadRegString(SettingsKey, "DefaultName", "none"), "none");
}

// A later start finds its tile set and board size stored already and writes nothing.
TEST_F(MainFormTest, ALaterStartStoresNothingAgain) {
    Start();
    // Resetting the forms closes the windows before the settings file is read, so the file holds
    // everything the first start wrote.
    forms.reset();
    const QString path = config.filePath("Quillfen/Tubix.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray stored = file.readAll();
    // Dating the file 100 days back lets the check after the restart see whether the file was
    // written at all, even with identical bytes.
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-100);
    ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    file.close();

    Restart();
    EXPECT_EQ(MapWidth, 5);
    EXPECT_TRUE(MainForm->mtPipes->isChecked());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
    EXPECT_EQ(QFileInfo(path).lastModified().toUTC(), longAgo);

    // A size other than the stored one is stored at once.
    MainForm->ms10->trigger();
    EXPECT_EQ(StoredInteger("TileMapWidth"), 10);
}

TEST_F(MainFormTest, StoredTileSetChoosesTheSet) {
    struct Case {
        int stored;
        int active;
    };
    // Stored indices 12 and 10 fall back to set 1, while 9, 0 and 7 are taken as they stand;
    // either way the active index is written back.
    for (const Case c : {Case{12, 1}, Case{10, 1}, Case{9, 9}, Case{0, 0}, Case{7, 7}}) {
        StoreInteger("TileSet", c.stored);
        Restart();
        EXPECT_EQ(CurrentTileSet, BuiltInTileSets[c.active]) << c.stored;
        EXPECT_TRUE(MainForm->TileSetItem(c.active)->isChecked()) << c.stored;
        EXPECT_EQ(StoredInteger("TileSet"), c.active);
        // Mini's 16 pixel tiles make the board 80 x 80, every other set's 160 x 160.
        EXPECT_EQ(MainForm->Display->size(), c.active == 9 ? QSize(80, 80) : QSize(160, 160));
    }
}

TEST_F(MainFormTest, StoredSizeChecksItsSizeItem) {
    struct Case {
        int width, height;
        QAction* TMainForm::*item;
    };
    // Square sizes of 5, 10 and 15 have their own items; any other size, square like 7 x 7 or not
    // like 10 x 15, checks "Custom...". The member pointer picks which item must be checked.
    const Case cases[] = {{10, 10, &TMainForm::ms10},
                          {10, 15, &TMainForm::msCustom},
                          {15, 15, &TMainForm::ms15},
                          {5, 5, &TMainForm::ms5},
                          {7, 7, &TMainForm::msCustom}};
    for (const Case& c : cases) {
        StoreInteger("TileMapWidth", c.width);
        StoreInteger("TileMapHeight", c.height);
        Restart();
        EXPECT_TRUE((MainForm->*c.item)->isChecked()) << c.width << "x" << c.height;
        EXPECT_EQ(MapWidth, c.width);
        EXPECT_EQ(MapHeight, c.height);
        EXPECT_EQ(MainForm->StatusPanels[1]->text(),
                  QString("%1 x %2").arg(c.width).arg(c.height));
    }
}

TEST_F(MainFormTest, StoredSizeOutsideTheBoardsRangeIsTakenAtItsBound) {
    // Out-of-range values are clamped: a width of 80 becomes 50 and a height of 0 becomes 5, and
    // the clamped values replace the stored ones.
    StoreInteger("TileMapWidth", 80);
    StoreInteger("TileMapHeight", 0);
    Start();
    EXPECT_EQ(MapWidth, 50);
    EXPECT_EQ(MapHeight, 5);
    EXPECT_EQ(StoredInteger("TileMapWidth"), 50);
    EXPECT_EQ(StoredInteger("TileMapHeight"), 5);
}

TEST_F(MainFormTest, ChoosingTheCheckedSizeChangesNothing) {
    StoreInteger("TileMapWidth", 10);
    StoreInteger("TileMapHeight", 10);
    Start();
    // A press at (5, 5) falls in the top-left cell and turns it, which starts the clock that the
    // rest of the test watches.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    ASSERT_TRUE(ClockRunning);
    const int cell = TileMap[3][4];
    // Choosing the already checked 10 x 10 starts no new game: the clock keeps running and a
    // sample cell keeps its value.
    MainForm->ms10->trigger();
    EXPECT_TRUE(ClockRunning);
    EXPECT_EQ(TileMap[3][4], cell);
    EXPECT_TRUE(MainForm->ms10->isChecked());

    // A different size starts a new game, which stops the clock, moves the check mark and stores
    // the width.
    MainForm->ms15->trigger();
    EXPECT_FALSE(ClockRunning);
    EXPECT_EQ(MapWidth, 15);
    EXPECT_TRUE(MainForm->ms15->isChecked());
    EXPECT_FALSE(MainForm->ms10->isChecked());
    EXPECT_EQ(StoredInteger("TileMapWidth"), 15);
}

TEST_F(MainFormTest, CustomSizeOkCancelAndReopen) {
    Start();
    // OK with 12 x 7.
    WhenModal([](QWidget* modal) {
        ASSERT_EQ(modal, CustomSizeForm);
        EXPECT_EQ(CustomSizeForm->updownWidth->value(), 5);
        EXPECT_EQ(CustomSizeForm->updownHeight->value(), 5);
        CustomSizeForm->updownWidth->setValue(12);
        CustomSizeForm->updownHeight->setValue(7);
        CustomSizeForm->modalOK->click();
    });
    MainForm->msCustom->trigger();
    EXPECT_EQ(MapWidth, 12);
    EXPECT_EQ(MapHeight, 7);
    EXPECT_TRUE(MainForm->msCustom->isChecked());
    EXPECT_EQ(StoredInteger("TileMapWidth"), 12);

    // Reopened with the stored size; Cancel leaves the game and the marks alone.
    MainForm->ms5->trigger();
    DisplayMouseDown(MouseButton::Left, 5, 5);
    // The dialog shows the stored width, 5, not the 12 entered earlier; the 30 typed here is
    // dropped by Cancel.
    WhenModal([](QWidget*) {
        EXPECT_EQ(CustomSizeForm->updownWidth->value(), 5);
        CustomSizeForm->updownWidth->setValue(30);
        CustomSizeForm->modalCancel->click();
    });
    MainForm->msCustom->trigger();
    EXPECT_TRUE(MainForm->ms5->isChecked());
    EXPECT_FALSE(MainForm->msCustom->isChecked());
    EXPECT_TRUE(ClockRunning);
    EXPECT_EQ(MapWidth, 5);

    // 5 x 5 through the dialog keeps "Custom..." checked and starts a new game; after a
    // restart "5 x 5" is checked again.
    WhenModal([](QWidget*) { CustomSizeForm->modalOK->click(); });
    MainForm->msCustom->trigger();
    EXPECT_TRUE(MainForm->msCustom->isChecked());
    EXPECT_FALSE(ClockRunning);
    // Restarting with a stored 5 x 5 checks "5 x 5" and not "Custom...".
    Restart();
    EXPECT_TRUE(MainForm->ms5->isChecked());
}

TEST_F(MainFormTest, OptionsPersistAcrossARestart) {
    Start();
    // Both options are flipped from their defaults, and each later restart must read back whatever
    // was last stored.
    MainForm->moSwitchMouse->trigger();
    MainForm->moSound->trigger();
    EXPECT_TRUE(MainForm->moSwitchMouse->isChecked());
    EXPECT_FALSE(MainForm->moSound->isChecked());
    Restart();
    EXPECT_TRUE(MainForm->moSwitchMouse->isChecked());
    EXPECT_FALSE(MainForm->moSound->isChecked());
    MainForm->moSwitchMouse->trigger();
    Restart();
    EXPECT_FALSE(MainForm->moSwitchMouse->isChecked());
    EXPECT_FALSE(MainForm->moSound->isChecked());
}

TEST_F(MainFormTest, SwitchedButtonsTurnTheOtherWay) {
    Start();
    // The board is filled by hand so that the test knows exactly what value the top-left cell
    // starts from.
    for (int c = 0; c < MapWidth; ++c)
        for (int r = 0; r < MapHeight; ++r)
            TileMap[c][r] = 15;
    TileMap[0][0] = North;
    MainForm->moSwitchMouse->trigger();
    // With the buttons switched, a left press turns the piece a quarter turn the other way, from
    // North to West.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(TileMap[0][0], West);
}

TEST_F(MainFormTest, MarkEndsTwiceAndAClickThatRemovesThem) {
    Start();
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    QApplication::processEvents();
    const auto shown = [] { return MainForm->Display->grab().toImage(); };
    const QImage before = shown();
    MainForm->mgMarkEnds->trigger();
    EXPECT_TRUE(MainForm->mgMarkEnds->isChecked());
    // The marks change the grabbed picture, and turning them off gives back exactly the unmarked
    // picture.
    EXPECT_NE(shown(), before);
    MainForm->mgMarkEnds->trigger();
    EXPECT_FALSE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(shown(), before);

    MainForm->mgMarkEnds->trigger();
    const int cell = TileMap[0][0];
    // While the marks are shown, a click only removes them and leaves the piece as it was.
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(MainForm->mgMarkEnds->isChecked());
    EXPECT_EQ(TileMap[0][0], cell);
    EXPECT_EQ(shown(), before);
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, QPoint(5, 5));
    // The next click on the same cell turns it clockwise.
    EXPECT_EQ(TileMap[0][0], RotateMaskClockwise(cell));
}

TEST_F(MainFormTest, F4OpensTheListAndClosesItAgain) {
    Start();
    MainForm->show();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    bool shown = false;
    // The flag shows the handler really ran on the hiscore list; the list is empty because the
    // fixture's hiscore folder is empty.
    WhenModal([&shown](QWidget* modal) {
        shown = modal == HiForm;
        EXPECT_EQ(HiForm->LabelSize->text(), "Best times for 5 x 5.");
        EXPECT_EQ(HiForm->ScoreList->count(), 0);
        // F4 sent to the open list closes it, and the blocking call on the main window then
        // returns.
        QTest::keyClick(HiForm->ScoreList, Qt::Key_F4);
    });
    QTest::keyClick(MainForm, Qt::Key_F4);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(HiForm->isVisible());
}

TEST_F(MainFormTest, EveryDialogOpensOverTheMainWindowAndGivesTheKeyboardBackToTheBoard) {
    Start();
    MainForm->show();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    // The board's focus widget, the scroll box or a widget inside it, is saved so that each dialog
    // can be checked to hand focus back to it.
    QWidget* const board = QApplication::focusWidget();
    ASSERT_TRUE(board == MainForm->ScrollBox || MainForm->ScrollBox->isAncestorOf(board));
    for (QDialog* dialog : std::initializer_list<QDialog*>{CustomSizeForm, HiForm, NameForm,
                                                           AboutForm, HelpForm, SuckForm}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->parentWidget(), MainForm);
        EXPECT_TRUE(dialog->isWindow());
        WhenModal([dialog](QWidget* modal) {
            EXPECT_EQ(modal, dialog);
            // Each dialog is closed with mrOK as soon as it shows, then activation and focus must
            // come back to the main window and the board.
            dialog->done(mrOK);
        });
        dialog->exec();
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == MainForm; }));
        EXPECT_EQ(QApplication::focusWidget(), board);
    }
}

TEST_F(MainFormTest, AnErrorInACommandIsShownAndTheProgramGoesOn) {
    Start();
    // A file where the settings folder should be makes every settings write fail.
    QTemporaryDir broken;
    // A plain file named after the settings folder blocks the directory from being created.
    QFile blocker(broken.filePath("Quillfen"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", broken.path().toUtf8());

    QString shownText;
    WhenModal([&shownText](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        EXPECT_EQ(box->windowTitle(), "Tubix");
        box->accept();
    });
    // Delivered through the event loop, as a menu choice is.
    QMetaObject::invokeMethod(MainForm->moSound, &QAction::trigger, Qt::QueuedConnection);
    QTest::qWait(50);
    // The test waits up to about one second in 10 ms steps for the message box handler to record
    // its text.
    for (int i = 0; i < 100 && shownText.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(shownText, "Failed to set data for 'PlaySounds'");

    // The program goes on: the next command works.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    MainForm->ms10->trigger();
    EXPECT_EQ(MapWidth, 10);
}

TEST_F(MainFormTest, AWrongKindOfSettingStopsTheStartUpWithItsMessage) {
    // A text value where an integer is expected makes the start throw a RegistryError naming the
    // setting; returning normally fails the test.
    WriteRegString(SettingsKey, "TileMapWidth", "12");
    try {
        Start();
        FAIL() << "the start-up went on";
    } catch (const RegistryError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'TileMapWidth'");
    }
}

} // namespace
} // namespace tubix
