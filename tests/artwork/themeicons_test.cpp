// The program icon of the desktop's icon theme: at every size the same four squares with the
// same pipes, shaded, with alpha, sharp on whole pixels, the pipe never thinner at a larger size,
// the block's shadow soft; and as SVG; none of it compiled into the program.
#include "resources/builtinresources.h"
#include "tools/themeicon.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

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

// The top left corner of a square of the icon, 0 to 3 left to right and top to bottom.
QPoint SquareAt(int size, int square) {
    const ThemeIconLayout layout = IconLayout(size);
    return {layout.margin + square % 2 * layout.side, layout.margin + square / 2 * layout.side};
}

TEST(ThemeIcons, EverySizeShowsTheSamePipes) {
    // Left to right, top to bottom: pipe ends towards north, east, south and west.
    const bool ends[4][4] = {
        {false, true, true, false}, // the elbow
        {false, false, false, true},
        {true, false, false, false},
        {false, false, false, false},
    };
    for (int size : ThemeIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int n = IconLayout(size).side;
        for (int square = 0; square < 4; ++square) {
            SCOPED_TRACE(square);
            const QPoint corner = SquareAt(size, square);
            // Inside the bevel of each side, on the line where a pipe runs, clear of the knob
            // where a pipe ends.
            const int in = n * 3 / 16;
            const QPoint towards[4] = {
                {n / 2, in}, {n - 1 - in, n / 2}, {n / 2, n - 1 - in}, {in, n / 2}};
            for (int end = 0; end < 4; ++end) {
                const QRgb colour = icon.pixel(corner + towards[end]);
                EXPECT_TRUE(ends[square][end] ? IsDark(colour) : IsLight(colour)) << end;
            }
            const bool piped = square != 3;
            const QRgb middle = icon.pixel(corner + QPoint(n / 2, n / 2));
            EXPECT_TRUE(piped ? IsDark(middle) : IsLight(middle));
        }
    }
}

// Hinted: at the small sizes the pipe begins and ends on pixel edges, so that no pixel across it
// is a blur of pipe and face.
TEST(ThemeIcons, SmallSizesDrawThePipeOnWholePixels) {
    for (int size : {16, 22, 24, 32}) {
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        const int n = IconLayout(size).side;
        // Across the arm that runs to the top right square, and across the one that runs down
        // to the bottom left square, clear of the knobs and of the squares' edges.
        const QPoint right = SquareAt(size, 1);
        const QPoint below = SquareAt(size, 2);
        int dark = 0;
        for (int step = n / 4; step < n - n / 4; ++step) {
            for (const QPoint at : {right + QPoint(n / 4, step), below + QPoint(step, n / 4)}) {
                const QRgb colour = icon.pixel(at);
                EXPECT_TRUE(IsDark(colour) || IsLight(colour))
                    << at.x() << ", " << at.y() << ": " << qGray(colour);
                dark += IsDark(colour);
            }
        }
        EXPECT_GE(dark, 4) << "the pipe is there";
    }
}

// The run of dark pixels across the pipe's arm into the top right square, and across its arm
// down into the bottom left square, just inside the squares' frame and bevel, clear of the
// knobs: their widths in pixels, after checking
// that each run has a light pixel of the face on its upper or left side, so that the pipe begins
// on a pixel edge there (its shadow falls on the other side).
std::pair<int, int> ArmWidths(const QImage& icon, int size) {
    const int n = IconLayout(size).side;
    // From inside the square's frame and bevel.
    const int in = IconWeights(size).frame + IconWeights(size).bevel;
    const auto across = [&](QPoint from, QPoint step) {
        int width = 0;
        QPoint at = from;
        for (int i = 0; i < n; ++i, at += step) {
            if (IsDark(icon.pixel(at))) {
                if (width == 0) {
                    EXPECT_TRUE(IsLight(icon.pixel(at - step))) << at.x() << "," << at.y();
                }
                ++width;
            } else if (width > 0) {
                break;
            }
        }
        return width;
    };
    return {across(SquareAt(size, 1) + QPoint(in, in), QPoint(0, 1)),
            across(SquareAt(size, 2) + QPoint(in, in), QPoint(1, 0))};
}

TEST(ThemeIcons, ThePipeIsNeverThinnerAtALargerSize) {
    int previous = 0;
    for (int size : ThemeIconSizes) {
        SCOPED_TRACE(size);
        const auto [right, down] = ArmWidths(CommittedIcon(size), size);
        EXPECT_EQ(right, down);
        // Two pixels at the least, so that the pipe never reads as a hairline.
        EXPECT_GE(right, 2);
        EXPECT_GE(right, previous);
        previous = right;
    }
    // And it grows over the range: the largest icon's pipe is many times the smallest one's.
    EXPECT_GE(previous, 4 * ArmWidths(CommittedIcon(16), 16).first);
}

// The window's own icon, in the sixteen standard colours, is the theme's icon at its size drawn
// in them: its pipe as wide.
TEST(ThemeIcons, TheWindowsIconHasThePipeOfTheThemeIconAtItsSize) {
    const QImage window(ProgramIconPath);
    ASSERT_EQ(window.width(), 32);
    const auto widths = ArmWidths(window.convertToFormat(QImage::Format_ARGB32), 32);
    EXPECT_EQ(widths, ArmWidths(CommittedIcon(32), 32));
    EXPECT_EQ(widths.first, IconWeights(32).pipe);
}

// The block's shadow fades out into the margin in steps of a pixel, never darker further down,
// and rounds its corner like a blurred shadow: the icon's very corner is fainter than the middle
// of its bottom row.
TEST(ThemeIcons, TheBlocksShadowHasASoftEdge) {
    for (int size : ThemeIconSizes) {
        const int margin = IconLayout(size).margin;
        if (margin == 0) continue;
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        std::set<int> steps;
        int above = 255;
        for (int y = size - margin; y < size; ++y) {
            const int alpha = qAlpha(icon.pixel(size / 2, y));
            EXPECT_GT(alpha, 0) << y;
            EXPECT_LE(alpha, above) << y;
            steps.insert(alpha);
            above = alpha;
        }
        EXPECT_GE(static_cast<int>(steps.size()), margin / 2 + 1);
        EXPECT_LT(qAlpha(icon.pixel(size - 1, size - 1)), qAlpha(icon.pixel(size / 2, size - 1)));
    }
}

TEST(ThemeIcons, EverySizeIsShadedWithAlpha) {
    for (int size : ThemeIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        EXPECT_TRUE(icon.hasAlphaChannel());
        const int n = IconLayout(size).side;
        // The empty square's face is lit from the upper left.
        const QPoint face = SquareAt(size, 3);
        EXPECT_GT(qGray(icon.pixel(face + QPoint(n / 4, n / 4))),
                  qGray(icon.pixel(face + QPoint(n - 1 - n / 4, n - 1 - n / 4))));
        EXPECT_EQ(qAlpha(icon.pixel(face + QPoint(n / 2, n / 2))), 255);
        if (IconLayout(size).margin > 0) {
            // Room round the squares, into which their shadow falls below and to the right.
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
            const int shadow = qAlpha(icon.pixel(size - 1 - IconLayout(size).margin / 2,
                                                 size - 1 - IconLayout(size).margin / 2));
            EXPECT_GT(shadow, 0);
            EXPECT_LT(shadow, 255);
        }
    }
}

TEST(ThemeIcons, LargeSizesAreShadedNotScaledUp) {
    for (int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = CommittedIcon(size);
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(icon.pixel(x, y));
        // A picture of a few colours blown up keeps them; shading and smooth edges bring many.
        EXPECT_GT(colours.size(), 100u);
        // The pipe is a tube: lighter along its middle than at its edges.
        const int n = IconLayout(size).side;
        const QPoint arm = SquareAt(size, 1) + QPoint(n / 4, n / 2);
        int edge = 255;
        int middle = 0;
        for (int y = arm.y() - n / 8; y <= arm.y() + n / 8; ++y) {
            const int gray = qGray(icon.pixel(arm.x(), y));
            if (gray < 100) {
                edge = std::min(edge, gray);
                middle = std::max(middle, gray);
            }
        }
        EXPECT_GT(middle, edge + 30);
    }
}

// The scalable icon is the same design: drawn at its own size it is the largest picture.
TEST(ThemeIcons, TheScalableIconDrawsTheLargestPicture) {
    QSvgRenderer svg(QStringLiteral(TUBIX_RESOURCES_DIR "/icons/hicolor/scalable/tubix.svg"));
    ASSERT_TRUE(svg.isValid());
    ASSERT_EQ(svg.defaultSize(), QSize(ThemeIconSvgSize, ThemeIconSvgSize));
    QImage drawn(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage picture = CommittedIcon(ThemeIconSvgSize);
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = picture.pixel(x, y);
            for (const int difference : {qRed(a) - qRed(b), qGreen(a) - qGreen(b),
                                         qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                largest = std::max(largest, std::abs(difference));
        }
    EXPECT_LE(largest, 4);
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
