// Choosing a custom tile set through the main window's open-file dialog.
#include "mainformfixture.h"

#include "ui/display.h"

#include <QAction>
#include <QFileDialog>
#include <QImage>

namespace tubix {
namespace {

// Each test writes its set files into the temporary directory `sets`, which must be valid before
// use.
class CustomTilesTest : public MainFormTest {
  protected:
    QTemporaryDir sets;

    // A set of 24 pixel tiles, its pictures beside it.
    QString WriteSet() {
        // The atlas holds sixteen tiles, four a side, so 96 pixels give tiles of 24 pixels; one
        // fill colour makes every tile look alike.
        QImage atlas(96, 96, QImage::Format_RGB32);
        atlas.fill(qRgb(40, 90, 160));
        QImage mark(10, 10, QImage::Format_RGB32);
        mark.fill(qRgb(255, 0, 0));
        EXPECT_TRUE(atlas.save(sets.filePath("atlas.bmp"), "BMP"));
        EXPECT_TRUE(mark.save(sets.filePath("mark.bmp"), "BMP"));
        const QString path = sets.filePath("blue.set");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The set names its pictures relative to itself and gives no [Colorkey] section.
        file.write("[Files]\nTileset=atlas.bmp\nMark=mark.bmp\n");
        return path;
    }

    // Registers the answer to the next modal dialog: it checks its title and filter, then cancels
    // on an empty path or selects and accepts the given one.
    static void ChooseInDialog(const QString& path) {
        WhenModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Select a custom graphics file");
            EXPECT_EQ(dialog->nameFilters(), QStringList{"Tubix TileSet (*.set)"});
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
};

TEST_F(CustomTilesTest, ACancelledDialogChangesNothing) {
    StoreInteger("TileSet", 3);
    Start();
    // The display's grab is compared pixel for pixel, so any redraw with other artwork would show.
    const auto shown = [] { return MainForm->Display->grab().toImage(); };
    const QImage before = shown();
    ChooseInDialog({});
    MainForm->mtCustom->trigger();
    // Set 3 is the roads item; its check stays and the custom item stays unchecked.
    EXPECT_TRUE(MainForm->mtRoads->isChecked());
    EXPECT_FALSE(MainForm->mtCustom->isChecked());
    EXPECT_EQ(CurrentTileSet, BuiltInTileSets[3]);
    EXPECT_EQ(StoredInteger("TileSet"), 3);
    EXPECT_EQ(shown(), before);
}

TEST_F(CustomTilesTest, AChosenSetIsLoadedStoredAndRestoredAtTheNextStart) {
    Start();
    const QString path = WriteSet();
    ChooseInDialog(path);
    MainForm->mtCustom->trigger();
    EXPECT_TRUE(MainForm->mtCustom->isChecked());
    EXPECT_EQ(CurrentTileSet.TileWidth, 24);
    // Five cells of 24 pixels make the 120-pixel display.
    EXPECT_EQ(MainForm->Display->size(), QSize(120, 120));
    EXPECT_EQ(MainForm->Display->grab().toImage().pixel(60, 60), qRgb(40, 90, 160));
    // A custom set is stored as -1, its path under CustomTileSet.
    EXPECT_EQ(StoredInteger("TileSet"), -1);
    EXPECT_EQ(ReadRegString(SettingsKey, "CustomTileSet", ""), path);

    Restart();
    EXPECT_TRUE(MainForm->mtCustom->isChecked());
    EXPECT_EQ(CurrentTileSet.TileHeight, 24);
}

TEST_F(CustomTilesTest, ASetWhoseFilesAreGoneFallsBackToPipesWithAMessage) {
    Start();
    const QString path = WriteSet();
    ChooseInDialog(path);
    MainForm->mtCustom->trigger();
    // Without its mark picture, the set can no longer be loaded at the next start.
    ASSERT_TRUE(QFile::remove(sets.filePath("mark.bmp")));

    QString message;
    // The message box appears during Restart, so its answer is registered first.
    WhenModal([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Error!");
        message = box->text();
        box->accept();
    });
    Restart();
    EXPECT_EQ(message, "Failed to load custom graphics.");
    EXPECT_TRUE(MainForm->mtPipes->isChecked());
    EXPECT_EQ(CurrentTileSet, BuiltInTileSets[PipesTileSet]);
    // The fallback stores pipes as 1 but keeps the custom path.
    EXPECT_EQ(StoredInteger("TileSet"), 1);
    EXPECT_EQ(ReadRegString(SettingsKey, "CustomTileSet", ""), path);
}

} // namespace
} // namespace tubix
