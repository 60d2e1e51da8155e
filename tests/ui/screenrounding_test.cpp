// The main window on a screen of 2400 x 1600 device pixels scaled to 150 % by Qt
// (QT_SCALE_FACTOR, set by main() below; tests/support/screen-2400x1600.json): 1600 x 1066.67
// logical pixels.
#include "mainformfixture.h"

#include "ui/application.h"
#include "ui/display.h"

#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace tubix {
namespace {

using ScreenRoundingTest = MainFormTest;

TEST_F(ScreenRoundingTest, TheScreenIsTheOneTheseTestsNeed) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    // Qt's own logical size is rounded to the nearest pixel.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1600, 1067));
}

TEST_F(ScreenRoundingTest, ABoardLargerThanTheScreenFillsItWithoutPassingItsEdge) {
    StoreInteger("TileMapWidth", 50);
    StoreInteger("TileMapHeight", 50);
    Start();
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    QApplication::processEvents();
    // 1066 logical pixels are 1599 device pixels; 1067 would be 1600.5, cutting the last row.
    EXPECT_EQ(MainForm->frameGeometry(), QRect(0, 0, 1600, 1066));
    EXPECT_EQ(MainForm->Display->size(), QSize(1600, 1600));
}

} // namespace
} // namespace tubix

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1.5");
    ::testing::InitGoogleTest(&argc, argv);
    tubix::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
