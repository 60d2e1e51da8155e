// The status bar's panels in the real main window: sized from the font in use, the clock always
// whole, and the other panels giving way on narrow windows, the program's name first.
#include "mainformfixture.h"

#include "ui/display.h"
#include "ui/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <ostream>
#include <vector>

namespace tubix {
namespace {

// Every text the clock panel shows: the empty clock, and elapsed times whose digits are all of
// one kind, so that whichever digit is widest in the font is among them.
QStringList ClockTexts() {
    QStringList texts{"---", "00:00:00.00", "23:59:59.99"};
    for (char digit = '0'; digit <= '9'; ++digit)
        texts << QString("%1%1:%1%1:%1%1.%1%1").arg(QChar(digit));
    return texts;
}

// Counts the layout requests that reach the main window or any of its parts while it lives.
class LayoutRequestCounter : public QObject {
  public:
    LayoutRequestCounter() { QApplication::instance()->installEventFilter(this); }
    ~LayoutRequestCounter() override { QApplication::instance()->removeEventFilter(this); }

    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && watched->isWidgetType() &&
            (watched == MainForm || MainForm->isAncestorOf(static_cast<QWidget*>(watched))))
            ++count;
        return false;
    }
};

class StatusBarTest : public MainFormTest {
  protected:
    void StartShown(int tileSet, int width, int height) {
        StoreInteger("TileSet", tileSet);
        StoreInteger("TileMapWidth", width);
        StoreInteger("TileMapHeight", height);
        Start();
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
        QApplication::processEvents();
    }

    static QLabel* Panel(int index) { return MainForm->StatusPanels[index]; }

    static bool ShowsWhole(const QLabel* panel, const QString& text) {
        return QFontMetrics(panel->font()).horizontalAdvance(text) <= panel->contentsRect().width();
    }

    static QRect InBar(const QLabel* panel) {
        return QRect(panel->mapTo(MainForm->statusBar(), QPoint(0, 0)), panel->size());
    }

    // The panels that are shown, left to right: each shows its text whole, inside the bar, and
    // none covers another. Only the last ones give way.
    static int ExpectTidyPanels() {
        int shown = 0;
        int right = 0;
        for (int i = 0; i < 3; ++i) {
            if (!Panel(i)->isVisible()) continue;
            EXPECT_EQ(shown, i) << "panel " << i << " is shown after a hidden one";
            ++shown;
            EXPECT_TRUE(ShowsWhole(Panel(i), Panel(i)->text())) << Panel(i)->text().toStdString();
            const QRect place = InBar(Panel(i));
            EXPECT_GE(place.left(), right) << "panel " << i;
            EXPECT_TRUE(MainForm->statusBar()->rect().contains(place)) << "panel " << i;
            right = place.right() + 1;
        }
        return shown;
    }

    // Lets the window finish the layouts that its start or a resize set going: until a pass over
    // the posted events asks for none.
    static void Settle() {
        for (int pass = 0; pass < 10; ++pass) {
            LayoutRequestCounter requests;
            QApplication::processEvents();
            if (requests.count == 0) return;
        }
        ADD_FAILURE() << "the layouts do not come to rest";
    }

    static std::vector<QRect> PanelPlaces() {
        std::vector<QRect> places;
        for (int i = 0; i < 3; ++i)
            places.push_back(Panel(i)->isVisible() ? InBar(Panel(i)) : QRect());
        return places;
    }

    static void ExpectEveryClockTextWhole() {
        ASSERT_TRUE(Panel(0)->isVisible());
        for (const QString& text : ClockTexts()) {
            MainForm->SetClockText(text.toStdString());
            QApplication::processEvents();
            EXPECT_EQ(Panel(0)->text(), text);
            EXPECT_TRUE(ShowsWhole(Panel(0), text))
                << text.toStdString() << " in " << Panel(0)->contentsRect().width() << " pixels";
            ExpectTidyPanels();
        }
    }
};

struct WindowCase {
    const char* name;
    int tileSet;
    int size;
};

void PrintTo(const WindowCase& entry, std::ostream* os) {
    *os << entry.name;
}

class ClockInEveryWindow : public StatusBarTest,
                           public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ClockInEveryWindow, ShowsEveryTimeWhole) {
    StartShown(GetParam().tileSet, GetParam().size, GetParam().size);
    ExpectEveryClockTextWhole();
}

INSTANTIATE_TEST_SUITE_P(Windows, ClockInEveryWindow,
                         ::testing::Values(WindowCase{"Pipes5x5", PipesTileSet, 5},
                                           WindowCase{"Mini5x5", 9, 5},
                                           WindowCase{"Pipes15x15", PipesTileSet, 15},
                                           WindowCase{"Pipes50x50", PipesTileSet, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusBarTest, AWideWindowShowsEveryPanelAtLeastAtItsGivenWidth) {
    StartShown(PipesTileSet, 15, 15);
    MainForm->SetSizeText("50 x 50");
    QApplication::processEvents();
    EXPECT_EQ(ExpectTidyPanels(), 3);
    EXPECT_GE(Panel(0)->width(), 64);
    EXPECT_GE(Panel(1)->width(), 48);
    EXPECT_GE(Panel(2)->width(), 50);
    EXPECT_EQ(Panel(2)->text(), "Tubix");
}

// Narrowed step by step, the window lets the program's name go first, then the size; the clock
// stays whole down to the smallest window.
TEST_F(StatusBarTest, ANarrowingWindowLetsTheNameGoFirstThenTheSize) {
    StartShown(PipesTileSet, 10, 10);
    MainForm->SetSizeText("50 x 50");
    MainForm->SetClockText("00:00:00.00");
    int shownBefore = 3;
    std::vector<int> counts;
    for (int width = MainForm->width(); width >= 80; width -= 4) {
        MainForm->resize(width, MainForm->height());
        QApplication::processEvents();
        const int shown = ExpectTidyPanels();
        EXPECT_LE(shown, shownBefore) << "at " << width;
        EXPECT_GE(shown, 1);
        EXPECT_TRUE(ShowsWhole(Panel(0), "00:00:00.00")) << "at " << width;
        shownBefore = shown;
        if (counts.empty() || counts.back() != shown) counts.push_back(shown);
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1}));
}

// Widened again, the window brings the panels back in the opposite order, each at its width.
TEST_F(StatusBarTest, AWideningWindowBringsTheSizeBackFirstThenTheName) {
    StartShown(PipesTileSet, 10, 10);
    MainForm->SetSizeText("50 x 50");
    const int fullWidth = MainForm->width();
    const std::vector<QRect> wide = PanelPlaces();
    int shownBefore = 1;
    std::vector<int> counts;
    for (int width = 80; width <= fullWidth; width += 4) {
        MainForm->resize(width, MainForm->height());
        QApplication::processEvents();
        const int shown = ExpectTidyPanels();
        EXPECT_GE(shown, shownBefore) << "at " << width;
        shownBefore = shown;
        if (counts.empty() || counts.back() != shown) counts.push_back(shown);
    }
    MainForm->resize(fullWidth, MainForm->height());
    QApplication::processEvents();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PanelPlaces(), wide);
}

// A panel's size never follows its text, so new texts of any width ask for no layout, in a wide
// window and in narrow ones where panels have narrowed or gone; the panels stay where they were
// and every text shows whole.
TEST_F(StatusBarTest, NewTextsAskForNoLayout) {
    StartShown(PipesTileSet, 10, 10);
    const int fullWidth = MainForm->width();
    for (const int width : {fullWidth, fullWidth - 60, 120, 80}) {
        MainForm->resize(width, MainForm->height());
        Settle();
        const std::vector<QRect> places = PanelPlaces();
        LayoutRequestCounter requests;
        for (const char* size : {"5 x 5", "50 x 50", "12 x 7"}) {
            MainForm->SetSizeText(size);
            for (const QString& text : ClockTexts()) {
                MainForm->SetClockText(text.toStdString());
                QApplication::processEvents();
                EXPECT_TRUE(ShowsWhole(Panel(0), text)) << text.toStdString();
            }
        }
        EXPECT_EQ(requests.count, 0) << "at " << width;
        EXPECT_EQ(PanelPlaces(), places) << "at " << width;
        ExpectTidyPanels();
    }
}

// The real clock: from the first click on, the timer's ticks show new times and ask for no
// layout.
TEST_F(StatusBarTest, TheRunningClockAsksForNoLayout) {
    StartShown(PipesTileSet, 5, 5);
    MainForm->moSound->setChecked(false);
    // An open end at the corner keeps the board unsolved whatever the click turns.
    TileMap[4][4] = 15;
    int ticks = 0;
    QStringList shown;
    const QMetaObject::Connection watch =
        QObject::connect(MainForm->Timer, &QTimer::timeout, MainForm, [&] {
            ++ticks;
            if (shown.isEmpty() || shown.back() != Panel(0)->text()) shown << Panel(0)->text();
        });
    Settle();
    LayoutRequestCounter requests;
    QTest::mouseClick(MainForm->Display, Qt::LeftButton, {}, QPoint(45, 77));
    ASSERT_TRUE(ClockRunning);
    const bool ticked = QTest::qWaitFor([&] { return ticks >= 20 && shown.size() >= 3; }, 10'000);
    QObject::disconnect(watch);
    ASSERT_TRUE(ticked) << ticks << " ticks showed " << shown.join(' ').toStdString();
    EXPECT_EQ(requests.count, 0);
    EXPECT_TRUE(ShowsWhole(Panel(0), Panel(0)->text()));
}

// A change of the clock panel's own font or frame resizes the panels as a change of the
// window's font does, so that the clock stays whole.
TEST_F(StatusBarTest, APanelsOwnFontOrFrameResizesThePanels) {
    const std::vector<std::pair<const char*, std::function<void(QLabel*)>>> changes = {
        {"font", [](QLabel* panel) { panel->setFont(SansSerifFont(18)); }},
        {"frame", [](QLabel* panel) { panel->setLineWidth(8); }},
    };
    for (const auto& [name, change] : changes) {
        StartShown(PipesTileSet, 15, 15);
        const int before = Panel(0)->width();
        const QRect sizePanel = InBar(Panel(1));
        change(Panel(0));
        QApplication::processEvents();
        EXPECT_GT(Panel(0)->width(), before) << name;
        EXPECT_GT(InBar(Panel(1)).left(), sizePanel.left()) << name;
        ExpectEveryClockTextWhole();
        forms.reset();
        ResetGame();
        ResetBoard();
    }
}

// The panels follow the font: with a larger one they grow so that the clock stays whole; with a
// small one they keep their given widths.
TEST_F(StatusBarTest, ThePanelsFollowTheFont) {
    StartShown(PipesTileSet, 15, 15);
    MainForm->setFont(SansSerifFont(16));
    QApplication::processEvents();
    EXPECT_GT(Panel(0)->width(), 64);
    ExpectEveryClockTextWhole();

    MainForm->setFont(SansSerifFont(6));
    QApplication::processEvents();
    EXPECT_EQ(Panel(0)->width(), 64);
    EXPECT_EQ(Panel(1)->width(), 48);
    EXPECT_EQ(Panel(2)->width(), 50);
}

} // namespace
} // namespace tubix
