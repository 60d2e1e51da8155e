// The program icon of the desktop's icon theme: at every size the same four squares with the
// same pipes, in the sixteen colours up to 64 pixels; and none of it compiled into the program.
#include "resources/builtinresources.h"
#include "tools/programicon.h"

#include <QDirIterator>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace tubix {
namespace {

QImage CommittedIcon(int size) {
    return QImage(QStringLiteral(TUBIX_RESOURCES_DIR "/icons/hicolor/%1x%1/tubix.png").arg(size));
}

bool IsDark(QRgb colour) {
    return qGray(colour) < 80;
}
bool IsLight(QRgb colour) {
    return qGray(colour) > 150;
}

TEST(ThemeIcons, EverySizeShowsTheSamePipes) {
    // Left to right, top to bottom: pipe ends towards north, east, south and west.
    const bool ends[4][4] = {
        {false, true, true, false}, // the elbow
        {false, false, false, true},
        {true, false, false, false},
        {false, false, false, false},
    };
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = size == 32 ? QImage(ProgramIconPath) : CommittedIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int n = size / 2;
        for (int square = 0; square < 4; ++square) {
            SCOPED_TRACE(square);
            const int left = square % 2 * n;
            const int top = square / 2 * n;
            // Just inside the bevel of each side, on the line where a pipe runs, clear of
            // the knob where a pipe ends.
            const int in = n / 8;
            const QPoint towards[4] = {
                {n / 2, in}, {n - 1 - in, n / 2}, {n / 2, n - 1 - in}, {in, n / 2}};
            for (int end = 0; end < 4; ++end) {
                const QRgb colour = icon.pixel(left + towards[end].x(), top + towards[end].y());
                EXPECT_TRUE(ends[square][end] ? IsDark(colour) : IsLight(colour)) << end;
            }
            const bool piped = square != 3;
            const QRgb middle = icon.pixel(left + n / 2, top + n / 2);
            EXPECT_TRUE(piped ? IsDark(middle) : IsLight(middle));
        }
    }
}

TEST(ThemeIcons, SmallSizesUseOnlyTheSixteenStandardColours) {
    const std::set<QRgb> palette(IconPalette().begin(), IconPalette().end());
    for (int size : {16, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_TRUE(palette.count(icon.pixel(x, y))) << x << ", " << y;
    }
}

TEST(ThemeIcons, LargeSizesAreShadedNotScaledUp) {
    for (int size : {128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(icon.pixel(x, y));
        // A picture of sixteen colours blown up keeps them; shading and smooth edges bring many.
        EXPECT_GT(colours.size(), 100u);
    }
}

TEST(ThemeIcons, OnlyTheWindowIconIsCompiledIn) {
    QDirIterator files(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    QStringList compiled;
    while (files.hasNext())
        compiled << files.next();
    EXPECT_EQ(compiled, QStringList{ProgramIconPath});
}

} // namespace
} // namespace tubix
