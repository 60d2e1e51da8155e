// The status bar's panels in the real main window: sized from the font in use, the clock always
// whole, and the other panels giving way on narrow windows, the program's name first.
#include "mainformfixture.h"

#include "ui/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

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
