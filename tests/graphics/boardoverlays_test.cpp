// The lock of a locked piece and the keyboard's frame, drawn over a cell at every tile size and
// screen scale: the lock dims the cell evenly and keeps its bolts in the corners, clear of the
// pipe ends in the middles of the sides, and the frame over a locked cell leaves the lock to show
// inside it.
#include "graphics/boardoverlays.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

namespace tubix {
namespace {

struct OverlayCase {
    int tile;
    double scale;
    QRgb base;
};

void PrintTo(const OverlayCase& entry, std::ostream* os) {
    *os << entry.tile << " px at " << entry.scale << ", base " << std::hex << entry.base;
}

// Light, middle, warm, dark and black artwork under the overlays.
constexpr QRgb Bases[] = {qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(200, 120, 60),
                          qRgb(20, 90, 40), qRgb(0, 0, 0)};

// A tile size at a screen scale.
struct Geometry {
    int tile;
    double scale;
};

// One cell of `base` at the scale, with the overlays painted over it as the board's display
// paints them, the lock first: in logical pixels on a device of that ratio.
QImage Cell(const OverlayCase& entry, bool locked, bool framed) {
    const int side = static_cast<int>(std::lround(entry.tile * entry.scale));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(entry.base);
    image.setDevicePixelRatio(entry.scale);
    QPainter painter(&image);
    const QRect cell(0, 0, entry.tile, entry.tile);
    if (locked) PaintLock(painter, cell);
    if (framed) PaintFrame(painter, cell);
    return image;
}

int Brightness(QRgb pixel) { return qGray(pixel); }

// Alike but for the faint fringe that antialiasing may leave half a pixel beyond a shape.
bool Alike(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
           std::abs(qBlue(a) - qBlue(b)) <= 3;
}

// The four corner squares a quarter of the tile wide, in device pixels; outside them lie the
// middle halves of the sides, where the pipe ends are.
bool InCorner(const QImage& image, int x, int y) {
    const int corner = image.width() / 4;
    const bool left = x < corner, right = x >= image.width() - corner;
    const bool top = y < corner, bottom = y >= image.height() - corner;
    return (left || right) && (top || bottom);
}

// The largest difference in brightness from `reference` in each corner square, the least of
// the four. A quarter of the whole range stands out at a glance, even in a bolt of a few pixels.
int WeakestCornerContrast(const QImage& image, const QImage& reference) {
    const int corner = image.width() / 4;
    int weakest = 255;
    for (int cx : {0, image.width() - corner})
        for (int cy : {0, image.height() - corner}) {
            int strongest = 0;
            for (int y = cy; y < cy + corner; ++y)
                for (int x = cx; x < cx + corner; ++x)
                    strongest = std::max(strongest, std::abs(Brightness(image.pixel(x, y)) -
                                                             Brightness(reference.pixel(x, y))));
            weakest = std::min(weakest, strongest);
        }
    return weakest;
}

class Overlays : public ::testing::TestWithParam<Geometry> {
  protected:
    // Runs `check` over each base colour.
    template <typename Check>
    static void OnEveryBase(Check check) {
        for (QRgb base : Bases) {
            const OverlayCase entry{GetParam().tile, GetParam().scale, base};
            SCOPED_TRACE(::testing::PrintToString(entry));
            check(entry);
        }
    }
};

void ExpectDimmedWithBoltsInTheCorners(const OverlayCase& entry) {
    const QImage locked = Cell(entry, true, false);
    const QRgb veil = locked.pixel(locked.width() / 2, locked.height() / 2);
    const int base = Brightness(entry.base);
    // Dimmed, but never by more than half, so that the piece still reads.
    EXPECT_LE(Brightness(veil), base - base / 4);
    EXPECT_GE(Brightness(veil), base / 2);
    QImage veiled(locked.size(), QImage::Format_RGB32);
    veiled.fill(veil);
    for (int y = 0; y < locked.height(); ++y)
        for (int x = 0; x < locked.width(); ++x) {
            if (InCorner(locked, x, y)) continue;
            ASSERT_TRUE(Alike(locked.pixel(x, y), veil)) << "at " << x << "," << y;
        }
    EXPECT_GE(WeakestCornerContrast(locked, veiled), 64);
}

TEST_P(Overlays, TheLockDimsTheCellEvenlyAndKeepsItsBoltsInTheCorners) {
    OnEveryBase(ExpectDimmedWithBoltsInTheCorners);
}

void ExpectTheLockInsideTheFrame(const OverlayCase& entry) {
    const QImage framed = Cell(entry, false, true);
    const QImage both = Cell(entry, true, true);
    const QImage lockedOnly = Cell(entry, true, false);
    // The frame's ring: what the frame covers of a colour it never draws in.
    const QRgb magenta = qRgb(255, 0, 255);
    const QImage ringOnMagenta = Cell({entry.tile, entry.scale, magenta}, false, true);
    int ring = 0;
    for (int y = 0; y < both.height(); ++y)
        for (int x = 0; x < both.width(); ++x) {
            const bool onRing = ringOnMagenta.pixel(x, y) != magenta;
            ring += onRing;
            ASSERT_EQ(both.pixel(x, y), onRing ? framed.pixel(x, y) : lockedOnly.pixel(x, y))
                << "at " << x << "," << y;
        }
    EXPECT_GT(ring, 0);
}

TEST_P(Overlays, TheFrameOnALockedCellLeavesTheLockInsideIt) {
    OnEveryBase(ExpectTheLockInsideTheFrame);
}

std::vector<Geometry> AllGeometries() {
    std::vector<Geometry> geometries;
    for (int tile : {16, 24, 32, 48, 64})
        for (double scale : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0})
            geometries.push_back({tile, scale});
    return geometries;
}

INSTANTIATE_TEST_SUITE_P(SizesAndScales, Overlays, ::testing::ValuesIn(AllGeometries()),
                         [](const auto& info) {
                             return std::to_string(info.param.tile) + "px_x" +
                                    std::to_string(std::lround(info.param.scale * 100));
                         });

} // namespace
} // namespace tubix
