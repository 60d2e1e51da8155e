/*
 * Tests how TFormEnhance's MinSize and MaxSize hold a shown window's outer size. A size may come
 * from the program resizing the form, or from the window system reporting a new size as a user's
 * drag would. The SizeLimits fixture turns the outer sizes the tests name into client sizes by
 * taking off the frame, which is why the first test asserts that there is a frame. A zero width or
 * height sets no limit that way. One test checks that the component stops pushing back against a
 * window system that keeps restoring its own size.
 */
#include "ui/formenh.h"

#include "tests/formenh/tempconfig.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ostream>

namespace tubix {
namespace {

// A shown top-level window with the component; the placement is left alone.
class SizeLimits : public testing::TempConfigTest {
  protected:
    void SetUp() override {
        TempConfigTest::SetUp();
        form.setObjectName("MainForm");
        enhance = new TFormEnhance(&form);
        enhance->SavePlacement = false;
        enhance->Loaded();
        form.resize(200, 200);
        form.move(10, 10);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The size of the whole window, frame included, and what the frame adds to the client size.
    QSize Outer() const { return form.frameGeometry().size(); }
    // Measured from the shown window each time; for example an outer 210 x 230 on a 200 x 200
    // client gives a frame of 10 x 30.
    QSize Frame() const { return Outer() - form.size(); }

    // A resize by code, to an outer size.
    void Resize(int width, int height) { form.resize(QSize(width, height) - Frame()); }

    // A size given by the window system, as when the user drags the frame; also an outer size.
    void ResizeByUser(int width, int height) {
        // Resizing the QWindow instead of the widget makes the size come back from the window
        // system, as after a drag. Events are processed twice, so that a correction the component
        // makes in answer is done before the checks.
        form.windowHandle()->resize(QSize(width, height) - Frame());
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QWidget form;
    TFormEnhance* enhance = nullptr;
};

TEST_F(SizeLimits, TheWindowHasAFrame) {
    // The limits are outer sizes; the tests only tell so when the window has a frame.
    ASSERT_NE(Frame(), QSize(0, 0));
}

TEST_F(SizeLimits, MinimumSizeStopsShrinking) {
    enhance->MinSize->SetSize(100, 150);
    Resize(50, 60);
    EXPECT_EQ(Outer(), QSize(100, 150));
    ResizeByUser(40, 30);
    // A drag below the minimum is held at it as well.
    EXPECT_EQ(Outer(), QSize(100, 150));
    Resize(120, 160);
    EXPECT_EQ(Outer(), QSize(120, 160));
    ResizeByUser(99, 200);
    // Only the width is below the minimum, so only it is raised: 99 becomes 100, and the height of
    // 200 is kept.
    EXPECT_EQ(Outer(), QSize(100, 200));
}

TEST_F(SizeLimits, MinimumAloneSetsNoMaximum) {
    enhance->MinSize->SetSize(100, 150);
    Resize(700, 650);
    EXPECT_EQ(Outer(), QSize(700, 650));
    ResizeByUser(720, 660);
    EXPECT_EQ(Outer(), QSize(720, 660));
    // With no maximum, the widget's maximum stays at Qt's unlimited QWIDGETSIZE_MAX.
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(SizeLimits, MaximumSetLaterStopsEveryLaterResize) {
    enhance->MinSize->SetSize(100, 150);
    enhance->MaxSize->SetSize(400, 300);
    EXPECT_EQ(form.size(), QSize(200, 200)) << "a new limit the window is within changes nothing";
    Resize(600, 600);
    EXPECT_EQ(Outer(), QSize(400, 300));
    Resize(250, 250);
    // A size between the two limits is taken unchanged.
    EXPECT_EQ(Outer(), QSize(250, 250));
    ResizeByUser(700, 650);
    EXPECT_EQ(Outer(), QSize(400, 300));
    ResizeByUser(500, 200);
    // The width is capped at 400; the height of 200 lies within both limits and is kept.
    EXPECT_EQ(Outer(), QSize(400, 200));
}

struct PartCase {
    const char* name;
    QSize maxSize;
    QSize wanted;
    QSize outer;
};

// Names the case in test output.
void PrintTo(const PartCase& entry, std::ostream* os) {
    *os << entry.name;
}

class SizeLimitParts : public SizeLimits, public ::testing::WithParamInterface<PartCase> {};

// Each case is checked for a resize by code and, after going back to 200 x 200, for one by the
// user; both must end at the same outer size.
TEST_P(SizeLimitParts, OnlyNonZeroPartsLimit) {
    enhance->MaxSize->SetSize(GetParam().maxSize.width(), GetParam().maxSize.height());
    const QSize wanted = GetParam().wanted;
    Resize(wanted.width(), wanted.height());
    EXPECT_EQ(Outer(), GetParam().outer);
    Resize(200, 200);
    ResizeByUser(wanted.width(), wanted.height());
    EXPECT_EQ(Outer(), GetParam().outer);
}

// For example HeightOnly caps a height of 700 at 300 and leaves the width of 600 alone, because
// its maximum width is 0.
INSTANTIATE_TEST_SUITE_P(Parts, SizeLimitParts,
                         ::testing::Values(PartCase{"WidthOnly", {400, 0}, {600, 700}, {400, 700}},
                                           PartCase{"HeightOnly", {0, 300}, {600, 700}, {600, 300}},
                                           PartCase{"Both", {400, 300}, {600, 700}, {400, 300}},
                                           PartCase{"Neither", {0, 0}, {600, 700}, {600, 700}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeLimits, LiftingTheMaximumLetsTheWindowGrowAgain) {
    enhance->MaxSize->SetSize(400, 300);
    // Setting the maximum back to 0, 0 must remove it, not hold the window at zero.
    enhance->MaxSize->SetSize(0, 0);
    Resize(600, 500);
    EXPECT_EQ(Outer(), QSize(600, 500));
    ResizeByUser(650, 550);
    EXPECT_EQ(Outer(), QSize(650, 550));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(SizeLimits, WidthAndHeightCanBeSetOneByOne) {
    // Setting the two parts one by one must limit as SetSize does.
    enhance->MaxSize->SetWidth(400);
    enhance->MaxSize->SetHeight(300);
    EXPECT_EQ(enhance->MaxSize->Width(), 400);
    EXPECT_EQ(enhance->MaxSize->Height(), 300);
    Resize(600, 600);
    EXPECT_EQ(Outer(), QSize(400, 300));
}

// Puts the window back to a size of its own whenever the program resizes it, as a tiling window
// manager does.
class InsistingWindowSystem : public QObject {
  public:
    InsistingWindowSystem(QWidget& form, QSize size) : form_(form), size_(size) {
        // Installed on the form, the filter sees the form's resize events before the form handles
        // them.
        form.installEventFilter(this);
    }
    int refusals = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only resizes the program makes, not spontaneous ones, are answered; refusals caps the
        // answers at 20, so the test ends even if the component keeps resizing.
        if (event->type() == QEvent::Resize && !event->spontaneous() && refusals < 20) {
            ++refusals;
            form_.windowHandle()->resize(size_);
        }
        // False lets the form handle the event as usual.
        return false;
    }

  private:
    QWidget& form_;
    QSize size_;
};

TEST_F(SizeLimits, AWindowSystemThatInsistsOnItsSizeIsNotFoughtForever) {
    enhance->MaxSize->SetSize(400, 300);
    const QSize forced = QSize(700, 700) - Frame();
    InsistingWindowSystem windowSystem(form, forced);
    // The window system imposes an outer 700 x 700, above the 400 x 300 maximum.
    form.windowHandle()->resize(forced);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    // The component corrects the size once, takes the window system's answer, and the form keeps
    // the forced size.
    EXPECT_EQ(windowSystem.refusals, 1);
    EXPECT_EQ(form.size(), forced);
}

// Limits set before the window is shown, while no frame is known yet, must still hold as outer
// sizes once it is shown; this test uses no fixture and switches SavePlacement off.
TEST(SizeLimitsBeforeShowing, HoldAsOuterSizesOnceTheFrameIsKnown) {
    QWidget form;
    auto* enhance = new TFormEnhance(&form);
    enhance->SavePlacement = false;
    enhance->MinSize->SetSize(100, 150);
    enhance->MaxSize->SetSize(400, 300);
    form.resize(300, 250);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_NE(form.frameGeometry().size(), form.size());
    form.resize(50, 50);
    EXPECT_EQ(form.frameGeometry().size(), QSize(100, 150));
    form.resize(900, 900);
    EXPECT_EQ(form.frameGeometry().size(), QSize(400, 300));
}

} // namespace
} // namespace tubix
