// What the board's display puts on the screen at every common scale, compared with the board's
// picture built from the artwork files (boardpicture.h): after a new board, the marks on and off,
// a turn, the keyboard's frame and locks, and scrolling across a board larger than the window.
// The screen is read from the window's backing store, where every partial repaint lands. Run
// once at each common scale (QT_SCALE_FACTOR; tests/ui/CMakeLists.txt).
#include "mainformfixture.h"

#include "boardpicture.h"

#include "ui/display.h"

#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace tubix {
namespace {

// Between two whole scales the board is the picture of the larger one scaled down smoothly.
// Qt steps through each row of such a drawing in fixed point from the first pixel it paints,
// so that a part repainted on its own may come out a level of a colour channel away from the
// same part in a whole repaint (the picture built here is drawn whole); at whole scales every
// pixel is exact.
int Tolerance(qreal ratio) {
    return ratio == std::round(ratio) ? 0 : 1;
}

// Leaves this process `bytes` of address space more than it has now, as a machine with little
// memory to spare would; every allocation beyond fails.
class AddressSpaceLimit {
  public:
    explicit AddressSpaceLimit(rlim_t bytes) {
        getrlimit(RLIMIT_AS, &previous_);
        std::ifstream status("/proc/self/status");
        std::string line;
        rlim_t used = 0;
        while (std::getline(status, line))
            if (line.rfind("VmSize:", 0) == 0) used = std::stoull(line.substr(7)) * 1024;
        rlimit limit = previous_;
        limit.rlim_cur = used + bytes;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &previous_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

  private:
    rlimit previous_{};
};

// Records the parts of a widget that its paint events repaint.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class BoardPictureTest : public MainFormTest {
  protected:
    QTemporaryDir sets;

    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(sets.isValid());
    }

    void StartShown(int width, int height) {
        StoreInteger("TileMapWidth", width);
        StoreInteger("TileMapHeight", height);
        Start();
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
        QApplication::processEvents();
    }

    // The scroll box's view of the board as the screen shows it, in device pixels.
    static QImage OnScreen() {
        QApplication::processEvents();
        const QWidget* viewport = MainForm->ScrollBox->viewport();
        const QPoint corner = viewport->mapTo(MainForm, QPoint(0, 0));
        return MainForm->screen()
            ->grabWindow(MainForm->winId(), corner.x(), corner.y(), viewport->width(),
                         viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The board's logical pixel at the top-left corner of the scroll box's view.
    static QPoint Origin() { return -MainForm->Display->pos(); }

    static qreal Ratio() { return MainForm->devicePixelRatioF(); }
    // The whole-number scale of the artwork the board is drawn from.
    static int WholeScale() { return static_cast<int>(std::ceil(Ratio() - 1e-6)); }

    // Expects the screen to show the board as built from `artwork`.
    static void ExpectShown(const Artwork& artwork, bool marks, const QList<QPoint>& locked = {},
                            QPoint framed = {-1, -1}) {
        const qreal ratio = Ratio();
        const QImage screen = OnScreen();
        const QImage expected =
            ShownBoard(artwork, ratio, Origin(), screen.size(), marks, locked, framed);
        const Difference difference = Compare(screen, expected);
        EXPECT_LE(difference.largest, Tolerance(ratio))
            << difference.pixels << " pixels differ, most at " << difference.at.x() << ", "
            << difference.at.y();
    }

    // A custom set of these pictures and the mark's key colour; its path. Its artwork is what
    // CustomArtworkAt enlarges.
    QString WriteSet(const QString& name, const QImage& atlas, const QImage& mark, QRgb key) {
        customAtlas_ = atlas;
        customMark_ = mark;
        customKey_ = key;
        EXPECT_TRUE(atlas.save(sets.filePath(name + "-atlas.bmp"), "BMP"));
        EXPECT_TRUE(mark.save(sets.filePath(name + "-mark.bmp"), "BMP"));
        QFile file(sets.filePath(name + ".set"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Files]\nTileset=%1-atlas.bmp\nMark=%1-mark.bmp\n"
                                  "[Colorkey]\nRed=%2\nGreen=%3\nBlue=%4\n")
                       .arg(name)
                       .arg(qRed(key))
                       .arg(qGreen(key))
                       .arg(qBlue(key))
                       .toUtf8());
        return file.fileName();
    }

    // Tiles 13 x 10 pixels, every pixel of the atlas telling where it lies, and a mark of 9 x 7
    // on a magenta key.
    QString WriteOddSet() {
        QImage atlas(52, 40, QImage::Format_RGB32);
        for (int y = 0; y < atlas.height(); ++y)
            for (int x = 0; x < atlas.width(); ++x)
                atlas.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 3 * 100));
        QImage mark(9, 7, QImage::Format_RGB32);
        mark.fill(qRgb(255, 0, 255));
        for (int y = 1; y < 6; ++y)
            for (int x = 2; x < 7; ++x)
                mark.setPixel(x, y, qRgb(20 * x, 30 * y, 240));
        return WriteSet("odd", atlas, mark, qRgb(255, 0, 255));
    }

    // The largest pictures a set may have: an atlas of 1024 pixels, tiles of 256.
    QString WriteLargestSet() {
        QImage atlas(1024, 1024, QImage::Format_RGB32);
        for (int y = 0; y < atlas.height(); ++y)
            for (int x = 0; x < atlas.width(); ++x)
                atlas.setPixel(x, y, qRgb(x / 4, y / 4, (x ^ y) & 0xFF));
        QImage mark(24, 20, QImage::Format_RGB32);
        mark.fill(qRgb(250, 40, 30));
        return WriteSet("largest", atlas, mark, qRgb(0, 255, 0));
    }

    Artwork CustomArtworkAt(int scale) const {
        return {Repeated(customAtlas_, scale), Repeated(customMark_, scale), customKey_};
    }

    QImage customAtlas_;
    QImage customMark_;
    QRgb customKey_ = 0;
};

// On every set: a new board, a turn that repaints its cell alone, the marks on and off, and the
// keyboard's frame; beyond a board smaller than the window, black.
TEST_F(BoardPictureTest, TheScreenShowsTheBoardAsTheArtworkDrawsIt) {
    const QString custom = WriteOddSet();
    StartShown(5, 5);
    bool frameShown = false;
    for (const int set : {PipesTileSet, 0, 5, 9, CustomTileSet}) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        if (set == CustomTileSet)
            LoadCustomTileSet(custom);
        else
            MainForm->TileSetItem(set)->trigger();
        MainForm->mgNew->trigger();
        const Artwork artwork = set == CustomTileSet ? CustomArtworkAt(WholeScale())
                                                     : BuiltInArtworkAt(set, WholeScale());
        // A new board keeps the keyboard's frame, on its first cell.
        const QPoint framed = frameShown ? QPoint(0, 0) : QPoint(-1, -1);
        ExpectShown(artwork, false, {}, framed);

        // A turn repaints the turned cell, and the cell whose frame the mouse hides; the frame
        // follows the mouse, hidden. Between two whole scales a cell's edge may lie inside a
        // device pixel, shared with the cell beside it: the logical pixel around is repainted too.
        const QRect cell(3 * CurrentTileSet.TileWidth, 2 * CurrentTileSet.TileHeight,
                         CurrentTileSet.TileWidth, CurrentTileSet.TileHeight);
        TileMap[3][2] = North | East;
        MainForm->DrawMap();
        QApplication::processEvents();
        PaintWatch watch(MainForm->Display);
        QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(TileMap[3][2], East | South);
        QApplication::processEvents();
        QRegion turned(cell);
        if (frameShown) turned += QRect(0, 0, CurrentTileSet.TileWidth, CurrentTileSet.TileHeight);
        const int around = Tolerance(Ratio()) > 0 ? 1 : 0;
        QRegion reach;
        for (const QRect& part : turned)
            reach += part.adjusted(-around, -around, around, around);
        EXPECT_TRUE((turned - watch.painted).isEmpty());
        EXPECT_TRUE((watch.painted - reach).isEmpty());
        ExpectShown(artwork, false);

        MainForm->mgMarkEnds->trigger();
        ASSERT_TRUE(MainForm->mgMarkEnds->isChecked());
        ExpectShown(artwork, true);
        MainForm->mgMarkEnds->trigger();
        ExpectShown(artwork, false);

        QTest::keyClick(MainForm->windowHandle(), Qt::Key_Right);
        QTest::keyClick(MainForm->windowHandle(), Qt::Key_Down);
        ExpectShown(artwork, false, {}, {4, 3});
        frameShown = true;
    }
}

// With the marks on, a click removes them all and turns nothing.
TEST_F(BoardPictureTest, AClickWhileTheMarksAreShownRemovesThem) {
    StartShown(5, 5);
    const Artwork artwork = BuiltInArtworkAt(PipesTileSet, WholeScale());
    MainForm->mgMarkEnds->trigger();
    ExpectShown(artwork, true);
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(MainForm->mgMarkEnds->isChecked());
    ExpectShown(artwork, false);
}

// A board larger than the window: wherever it is scrolled to, the view shows those cells, with
// their marks.
TEST_F(BoardPictureTest, ScrollingShowsTheCellsScrolledTo) {
    StartShown(50, 50);
    const Artwork artwork = BuiltInArtworkAt(PipesTileSet, WholeScale());
    QScrollBar* across = MainForm->ScrollBox->horizontalScrollBar();
    QScrollBar* down = MainForm->ScrollBox->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    ASSERT_GT(down->maximum(), 0);
    MainForm->mgMarkEnds->trigger();
    for (const QPoint to : {QPoint(0, 0), QPoint(16, 48), QPoint(across->maximum() / 2, 0),
                            QPoint(across->maximum(), down->maximum()), QPoint(4, 8)}) {
        SCOPED_TRACE(testing::Message() << "scrolled to " << to.x() << ", " << to.y());
        across->setValue(to.x());
        down->setValue(to.y());
        ExpectShown(artwork, true);
    }
    MainForm->mgMarkEnds->trigger();
    ExpectShown(artwork, false);
}

// The largest set on the largest board starts and shows its board, its marks and every part of
// it scrolled to, with far less memory to spare than a picture of the whole board would take:
// 12,800 pixels a side at 100 %, 655 MB, and nine times that at 300 %.
TEST_F(BoardPictureTest, TheLargestSetOnTheLargestBoardNeedsNoPictureOfTheBoard) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    const QString set = WriteLargestSet();
    StoreInteger("TileSet", CustomTileSet);
    WriteRegString(SettingsKey, QStringLiteral("CustomTileSet"), set);
    AddressSpaceLimit limit(512 * 1024 * 1024);
    StartShown(50, 50);
    ASSERT_EQ(CurrentTileSet.TileWidth, 256);
    ASSERT_TRUE(MainForm->mtCustom->isChecked());
    const Artwork artwork = CustomArtworkAt(WholeScale());
    ExpectShown(artwork, false);
    MainForm->mgMarkEnds->trigger();
    ExpectShown(artwork, true);
    QScrollBar* across = MainForm->ScrollBox->horizontalScrollBar();
    QScrollBar* down = MainForm->ScrollBox->verticalScrollBar();
    across->setValue(across->maximum());
    down->setValue(down->maximum() / 2);
    ExpectShown(artwork, true);
}

} // namespace
} // namespace tubix
