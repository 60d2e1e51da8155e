// Every mark is its own colours on pure lime, with no lime blended into its edges.
#include "resources/builtinresources.h"
#include "tools/painting.h"
#include "tools/tilesetart.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace tubix {
namespace {

// A mark pixel blended with lime has more green than either other channel can explain. None
// of the marks has a green of its own, so such a pixel is a fringe.
bool LooksLimeTinted(QRgb pixel) {
    // The key colour itself is pure lime and is excluded. A pixel (100,180,90) counts as tinted,
    // since 180 > 100 + 40; (200,20,20) does not.
    return pixel != MarkKeyColour && qGreen(pixel) > std::max(qRed(pixel), qBlue(pixel)) + 40;
}

// Every set's mark at every scale.
class EveryMark : public testing::TestWithParam<std::tuple<int, int>> {
  protected:
    // The first parameter indexes the built-in sets, the second is the scale.
    const TileSetArt& Set() const { return BuiltInArtwork()[std::get<0>(GetParam())]; }
    int Scale() const { return std::get<1>(GetParam()); }
    QImage CommittedMark() const {
        // Converting to RGB32 makes pixel() return opaque values that compare directly with
        // MarkKeyColour.
        return QImage(BuiltInBitmapPath(Set().markNumber, Scale()))
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(EveryMark, CommittedMarkIsWhatTheGeneratorDraws) {
    EXPECT_EQ(CommittedMark(), DrawMark(Set(), Scale()));
}

TEST_P(EveryMark, BorderIsPureLime) {
    const QImage mark = CommittedMark();
    // The committed file must have the set's mark size multiplied by the scale.
    ASSERT_EQ(mark.size(), Set().markSize * Scale());
    // Top and bottom rows.
    for (int x = 0; x < mark.width(); ++x) {
        EXPECT_EQ(mark.pixel(x, 0), MarkKeyColour) << x;
        EXPECT_EQ(mark.pixel(x, mark.height() - 1), MarkKeyColour) << x;
    }
    // Left and right columns.
    for (int y = 0; y < mark.height(); ++y) {
        EXPECT_EQ(mark.pixel(0, y), MarkKeyColour) << y;
        EXPECT_EQ(mark.pixel(mark.width() - 1, y), MarkKeyColour) << y;
    }
}

TEST_P(EveryMark, NoPixelIsABlendWithLime) {
    const QImage mark = CommittedMark();
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            EXPECT_FALSE(LooksLimeTinted(mark.pixel(x, y)))
                << x << "," << y << ": " << std::hex << mark.pixel(x, y);
}

TEST_P(EveryMark, MarkIsBigEnoughToSeeAndLeavesTheBoardVisible) {
    const QImage mark = CommittedMark();
    int drawn = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            drawn += mark.pixel(x, y) != MarkKeyColour ? 1 : 0;
    const int area = mark.width() * mark.height();
    // The drawn share must lie between one sixth and three quarters. For a 32×32 mark (area 1024),
    // more than 170 and fewer than 768 pixels.
    EXPECT_GT(drawn, area / 6);
    EXPECT_LT(drawn, area * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(BuiltInSets, EveryMark,
                         testing::Combine(testing::Range(0, 10),
                                          testing::ValuesIn(BuiltInBitmapScales)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             QString name = BuiltInArtwork()[std::get<0>(info.param)].name;
                             // Test names may hold only letters, digits and underscores, so spaces
                             // are removed, and scale 2 appends "At2x".
                             return name.remove(' ').toStdString() + "At" +
                                    std::to_string(std::get<1>(info.param)) + "x";
                         });

// Alpha 160 is over half and keeps the mark's colour; alpha 60 is under half and becomes the key
// colour. An opaque drawn lime must end up distinct from the key.
TEST(KeyedMark, HalfCoveredEdgesTakeTheMarksColourOrDropOut) {
    QImage drawn(4, 1, QImage::Format_ARGB32);
    drawn.setPixel(0, 0, qRgba(200, 20, 20, 255));
    drawn.setPixel(1, 0, qRgba(200, 20, 20, 160));
    drawn.setPixel(2, 0, qRgba(200, 20, 20, 60));
    drawn.setPixel(3, 0, qRgba(0, 255, 0, 255));
    // The input is premultiplied, so the half-covered pixels carry scaled-down colour channels.
    const QImage mark = KeyedMark(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(mark.pixel(0, 0), qRgb(200, 20, 20));
    // The colour is recovered from the premultiplied pixel with some rounding, hence the tolerance
    // of 2.
    EXPECT_NEAR(qRed(mark.pixel(1, 0)), 200, 2);
    EXPECT_NEAR(qGreen(mark.pixel(1, 0)), 20, 2);
    EXPECT_EQ(mark.pixel(2, 0), MarkKeyColour);
    EXPECT_NE(mark.pixel(3, 0), MarkKeyColour) << "a drawn lime pixel must not vanish";
}

} // namespace
} // namespace tubix
