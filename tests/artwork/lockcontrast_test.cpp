// The lock of a locked piece reads alike on every built-in set: measured on the committed
// atlases with the game's own overlay painter, the set it changes least is changed at least half
// as much as the set it changes most, over the whole cell and over the ground round the pipe,
// and on every set enough to be seen at a glance.
#include "resources/builtinresources.h"
#include "tools/lockcontrast.h"
#include "tools/tilesetart.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tubix {
namespace {

class LockContrastAt : public testing::TestWithParam<int> {};

TEST_P(LockContrastAt, TheWeakestSetIsChangedAtLeastHalfAsMuchAsTheStrongest) {
    const int scale = GetParam();
    std::vector<double> whole;
    std::vector<double> ground;
    for (const TileSetArt& set : BuiltInArtwork()) {
        const QImage atlas(BuiltInBitmapPath(set.atlasNumber, scale));
        ASSERT_FALSE(atlas.isNull()) << set.name.toStdString();
        const LockContrast contrast = MeasureLockContrast(atlas, set.tileSize, scale);
        SCOPED_TRACE(set.name.toStdString() + ": " + std::to_string(contrast.wholeCell) + ", " +
                     std::to_string(contrast.background));
        // A difference of 10 stands out at a glance.
        EXPECT_GE(contrast.wholeCell, 10.0);
        EXPECT_GE(contrast.background, 10.0);
        whole.push_back(contrast.wholeCell);
        ground.push_back(contrast.background);
    }
    for (const auto* figures : {&whole, &ground}) {
        const auto [weakest, strongest] = std::minmax_element(figures->begin(), figures->end());
        EXPECT_GE(*weakest, *strongest / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, LockContrastAt, testing::ValuesIn(BuiltInBitmapScales),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

// On a ground of one colour every pixel is ground, so both figures are the same; and the lock
// changes it.
TEST(LockContrast, OnAPlainGroundTheWholeCellIsGround) {
    for (const QColor colour : {QColor(Qt::black), QColor(Qt::white), QColor(128, 90, 40)}) {
        QImage atlas(4 * 32, 4 * 32, QImage::Format_RGB32);
        atlas.fill(colour);
        const LockContrast contrast = MeasureLockContrast(atlas, 32, 1);
        EXPECT_GT(contrast.wholeCell, 10.0);
        EXPECT_DOUBLE_EQ(contrast.background, contrast.wholeCell);
    }
}

} // namespace
} // namespace tubix
