/*
 * Tests how TFormEnhance restores a form's placement from stored settings when it is loaded, and
 * saves it when the form is destroyed. Values are written and read through the settings/registryio
 * functions under the SaveName and SaveKey that the component uses by default for a form named
 * MainForm. The stored entries are the Left, Top, Right and Bottom edges of the frame rectangle
 * plus a Maximized flag. These tests run on a 1024 x 768 screen without a window manager, so frame
 * and client rectangles coincide.
 */
#include "ui/formenh.h"

#include "settings/registryio.h"
#include "tests/formenh/tempconfig.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>
#include <ostream>

namespace tubix {
namespace {

// The same defaults StartsWithTheDefaults checks, so the component reads and writes exactly these
// entries.
const QString SaveName = QStringLiteral("\\Software\\My Application");
const QString SaveKey = QStringLiteral("MainForm Placement");

class Placement : public testing::TempConfigTest {
  protected:
    static void Store(const QString& name, const QString& value) {
        WriteRegString(SaveName, name, value, SaveKey);
    }

    static QString Stored(const QString& name) {
        // Gives "missing" when nothing is stored, telling an unwritten entry apart from any
        // written value.
        return ReadRegString(SaveName, name, QStringLiteral("missing"), SaveKey);
    }

    // A form named MainForm at the given client rectangle, its component loaded.
    static std::unique_ptr<QWidget> MakeForm(const QRect& place, bool show = true) {
        auto form = std::make_unique<QWidget>();
        form->setObjectName("MainForm");
        // The geometry is set before the component is loaded; it is the rectangle that unusable
        // stored values fall back to.
        form->setGeometry(place);
        auto* enhance = new TFormEnhance(form.get());
        enhance->Loaded();
        if (show) {
            form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        }
        return form;
    }
};

TEST_F(Placement, TheScreenIs1024By768WithoutFrames) {
    // The other tests rest on this: the shift back onto the screen is worked out against 1024 x
    // 768, and without frames frameGeometry equals geometry.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    const auto form = MakeForm({10, 20, 300, 200});
    EXPECT_EQ(form->frameGeometry(), form->geometry());
}

TEST_F(Placement, IsShiftedBackOntoTheScreenKeepingItsSize) {
    Store("Left", "100");
    Store("Top", "50");
    Store("Right", "1100");
    Store("Bottom", "650");
    const auto form = MakeForm({10, 20, 300, 200});
    // Stored 100..1100 is 1000 wide and ends 76 past the screen's right edge of 1024, so it moves
    // left by 76 to 24; the top of 50 and the size of 1000 x 600 stay.
    EXPECT_EQ(form->frameGeometry(), QRect(24, 50, 1000, 600));
}

TEST_F(Placement, IsShiftedUpAsWellAndMayEndLeftOfTheScreen) {
    Store("Left", "-10");
    Store("Top", "300");
    Store("Right", "1090");
    Store("Bottom", "900");
    const auto form = MakeForm({10, 20, 300, 200}, false);
    // Stored -10..1090 is 1100 x 600: it moves left by 1090 - 1024 = 66 to -76 and up by 900 - 768
    // = 132 to 168; wider than the screen, it ends left of it.
    EXPECT_EQ(form->geometry(), QRect(-76, 168, 1100, 600));
}

TEST_F(Placement, WithinTheScreenIsTakenAsStored) {
    Store("Left", "30");
    Store("Top", "40");
    Store("Right", "530");
    Store("Bottom", "440");
    Store("Maximized", "0");
    const auto form = MakeForm({10, 20, 300, 200});
    // Right and Bottom are end edges: 530 - 30 gives a width of 500, 440 - 40 a height of 400.
    EXPECT_EQ(form->frameGeometry(), QRect(30, 40, 500, 400));
    EXPECT_FALSE(form->isMaximized());
}

struct BadValuesCase {
    const char* name;
    const char* left;
    const char* top;
    const char* right;
    const char* bottom;
    QRect expected;
};

// Names the case in test output.
void PrintTo(const BadValuesCase& entry, std::ostream* os) {
    *os << entry.name;
}

class PlacementBadValues : public Placement, public ::testing::WithParamInterface<BadValuesCase> {};

// The form starts at 10, 20 with 300 x 200; a value that is missing or no number keeps the
// form's own edge.
TEST_P(PlacementBadValues, AreReplacedByTheCurrentBounds) {
    const BadValuesCase& values = GetParam();
    const auto store = [](const char* name, const char* value) {
        // A null value stores nothing, leaving that entry missing.
        if (value) Store(name, value);
    };
    store("Left", values.left);
    store("Top", values.top);
    store("Right", values.right);
    store("Bottom", values.bottom);
    const auto form = MakeForm({10, 20, 300, 200}, false);
    EXPECT_EQ(form->geometry(), values.expected);
}

// OnlyLeft: left 50 with the form's own right edge of 310 gives 260 wide. Letters: only Top 70 is
// a number, with the bottom edge of 220 giving 150. Decimals: 12.5 is no integer, so left stays
// 10. RightLeftOfLeft falls back horizontally but keeps Top 30 and Bottom 330. Values beyond
// window coordinates leave the whole rectangle as it was.
INSTANTIATE_TEST_SUITE_P(
    Values, PlacementBadValues,
    ::testing::Values(
        BadValuesCase{"NothingStored", nullptr, nullptr, nullptr, nullptr, {10, 20, 300, 200}},
        BadValuesCase{"OnlyLeft", "50", nullptr, nullptr, nullptr, {50, 20, 260, 200}},
        BadValuesCase{"Letters", "abc", "70", "x1", "", {10, 70, 300, 150}},
        BadValuesCase{"Decimals", "12.5", "30", nullptr, nullptr, {10, 30, 300, 190}},
        BadValuesCase{"BeyondWindowCoordinates",
                      "-2147483648",
                      "-2000000000",
                      "2147483647",
                      "2000000000",
                      {10, 20, 300, 200}},
        BadValuesCase{"RightLeftOfLeft", "500", "30", "400", "330", {10, 30, 300, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Placement, AStoredMaximizedStateIsRestored) {
    Store("Left", "30");
    Store("Top", "40");
    Store("Right", "530");
    Store("Bottom", "440");
    // A Maximized value other than 0 counts as maximized.
    Store("Maximized", "7");
    const auto form = MakeForm({10, 20, 300, 200});
    EXPECT_TRUE(form->isMaximized());
    // The stored rectangle becomes the normal geometry behind the maximized window.
    EXPECT_EQ(form->normalGeometry(), QRect(30, 40, 500, 400));
}

TEST_F(Placement, IsSavedWhenTheFormIsDestroyed) {
    auto form = MakeForm({30, 40, 320, 240});
    // The move keeps the size of 320 x 240, so Right is 60 + 320 and Bottom 70 + 240.
    form->move(60, 70);
    // Destroying the form is what saves the placement.
    form.reset();
    EXPECT_EQ(Stored("Left"), "60");
    EXPECT_EQ(Stored("Top"), "70");
    EXPECT_EQ(Stored("Right"), "380");
    EXPECT_EQ(Stored("Bottom"), "310");
    EXPECT_EQ(Stored("Maximized"), "0");
}

TEST_F(Placement, AMaximizedFormSavesItsNormalRectangle) {
    auto form = MakeForm({30, 40, 320, 240});
    form->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());
    ASSERT_NE(form->geometry().size(), QSize(320, 240));
    form.reset();
    EXPECT_EQ(Stored("Left"), "30");
    EXPECT_EQ(Stored("Top"), "40");
    // The normal rectangle is saved, 30 + 320 = 350 and 40 + 240 = 280, with Maximized written as
    // 1.
    EXPECT_EQ(Stored("Right"), "350");
    EXPECT_EQ(Stored("Bottom"), "280");
    EXPECT_EQ(Stored("Maximized"), "1");
}

TEST_F(Placement, RoundTripsThroughTheStore) {
    // The first form saves its rectangle as it is destroyed; the second, made elsewhere, loads it.
    MakeForm({100, 120, 420, 310}).reset();
    const auto form = MakeForm({0, 0, 200, 200});
    EXPECT_EQ(form->geometry(), QRect(100, 120, 420, 310));
}

TEST_F(Placement, IsNeitherReadNorWrittenWhenSwitchedOff) {
    Store("Left", "30");
    auto form = std::make_unique<QWidget>();
    form->setObjectName("MainForm");
    form->setGeometry(10, 20, 300, 200);
    auto* enhance = new TFormEnhance(form.get());
    enhance->SavePlacement = false;
    enhance->Loaded();
    EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 200));
    form.reset();
    EXPECT_EQ(Stored("Left"), "30");
    // Top was never stored and stays missing, so nothing was written.
    EXPECT_EQ(Stored("Top"), "missing");
}

TEST_F(Placement, NeedsANameAndAKey) {
    Store("Left", "30");
    for (const bool emptyName : {true, false}) {
        auto form = std::make_unique<QWidget>();
        form->setObjectName("MainForm");
        form->setGeometry(10, 20, 300, 200);
        auto* enhance = new TFormEnhance(form.get());
        (emptyName ? enhance->SaveName : enhance->SaveKey).clear();
        enhance->Loaded();
        EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 200));
        form.reset();
        EXPECT_EQ(Stored("Top"), "missing");
    }
}

TEST_F(Placement, AValueOfAnotherKindIsAnError) {
    WriteRegInteger(SaveName, "Left", 30, SaveKey);
    QWidget form;
    form.setObjectName("MainForm");
    TFormEnhance enhance(&form);
    // An integer where a string is read makes LoadPlacement throw RegistryError.
    EXPECT_THROW(enhance.LoadPlacement(), RegistryError);
    // Switched off so that no placement is written when the component is destroyed at the end of
    // the test.
    enhance.SavePlacement = false;
}

} // namespace
} // namespace tubix
