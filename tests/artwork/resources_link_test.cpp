// Linking the resource library alone is enough to reach the built-in images.
#include "resources/builtinresources.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace tubix {
namespace {

TEST(ResourceLibrary, PipesAtlasLoadsFromTheCompiledResources) {
    const QImage atlas(BuiltInBitmapPath(1));
    ASSERT_FALSE(atlas.isNull());
    EXPECT_EQ(atlas.size(), QSize(128, 128));
}

TEST(ResourceLibrary, ScaledAtlasLoadsWithItsScaleAsDevicePixelRatio) {
    const QImage atlas(BuiltInBitmapPath(1, 2));
    ASSERT_FALSE(atlas.isNull());
    EXPECT_EQ(atlas.size(), QSize(256, 256));
    EXPECT_EQ(atlas.devicePixelRatio(), 2.0);
}

TEST(ResourceLibrary, SoundAndIconAreCompiledIn) {
    EXPECT_TRUE(QFile::exists(ClickSoundPath));
    EXPECT_TRUE(QFile::exists(ProgramIconPath));
}

} // namespace
} // namespace tubix
