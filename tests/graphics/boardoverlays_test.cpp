// The lock of a locked piece and the keyboard's frame, drawn over a cell at every tile size and
// screen scale: the lock hatches the cell in crisp diagonal bands that show on every ground and
// leave the piece readable, the bands of neighbouring locks run on into each other, and with the
// frame on the same cell both read.
#include "graphics/boardoverlays.h"
#include "graphics/lockpainting.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tubix {
namespace {

// Light, middle, warm, dark and black artwork under the overlays.
constexpr QRgb Bases[] = {qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(200, 120, 60),
                          qRgb(20, 90, 40), qRgb(0, 0, 0)};

// A tile size at a screen scale.
struct Geometry {
    int tile;
    double scale;
    int Device(int logical) const { return static_cast<int>(std::lround(logical * scale)); }
};

void PrintTo(const Geometry& geometry, std::ostream* os) {
    *os << geometry.tile << " px at " << geometry.scale;
}

// A board of `columns` x `rows` cells of `base` at the scale, with the overlays painted over the
// given cells as the board's display paints them: in logical pixels on a device of that ratio.
QImage Board(const Geometry& geometry, QRgb base, int columns, int rows,
             const std::vector<QPoint>& locked, const std::vector<QPoint>& framed = {}) {
    QImage image(geometry.Device(columns * geometry.tile), geometry.Device(rows * geometry.tile),
                 QImage::Format_RGB32);
    image.fill(base);
    image.setDevicePixelRatio(geometry.scale);
    QPainter painter(&image);
    const auto area = [&](QPoint cell) {
        return QRect(cell.x() * geometry.tile, cell.y() * geometry.tile, geometry.tile,
                     geometry.tile);
    };
    for (const QPoint& cell : locked)
        PaintLock(painter, area(cell));
    for (const QPoint& cell : framed)
        PaintFrame(painter, area(cell));
    return image;
}

QImage Cell(const Geometry& geometry, QRgb base, bool locked, bool framed) {
    return Board(geometry, base, 1, 1, locked ? std::vector<QPoint>{{0, 0}} : std::vector<QPoint>{},
                 framed ? std::vector<QPoint>{{0, 0}} : std::vector<QPoint>{});
}

int Brightness(QRgb pixel) {
    return qGray(pixel);
}

class Overlays : public ::testing::TestWithParam<Geometry> {};

TEST_P(Overlays, TheLockHatchesTheCellInCrispDiagonalBandsThatShowOnEveryGround) {
    const Geometry geometry = GetParam();
    // An eighth of the tile wide, in whole device pixels.
    const int band = std::max(1, static_cast<int>(std::lround(geometry.tile * geometry.scale / 8)));
    for (QRgb base : Bases) {
        SCOPED_TRACE(::testing::PrintToString(base));
        const QImage locked = Cell(geometry, base, true, false);
        // Two colours, no blend between them: every pixel lies in one band or the other.
        std::map<QRgb, int> colours;
        for (int y = 0; y < locked.height(); ++y)
            for (int x = 0; x < locked.width(); ++x)
                ++colours[locked.pixel(x, y)];
        ASSERT_EQ(colours.size(), 2u);
        const QRgb one = colours.begin()->first;
        const QRgb other = colours.rbegin()->first;
        // A quarter of the whole range between the bands stands out at a glance on any ground.
        EXPECT_GE(std::abs(Brightness(one) - Brightness(other)), 64);
        EXPECT_NE(one, base);
        EXPECT_NE(other, base);
        // Diagonal: each pixel is in the band of the pixel above and to the right of it, and
        // along the top row the bands take turns at the same width.
        for (int y = 1; y < locked.height(); ++y)
            for (int x = 0; x + 1 < locked.width(); ++x)
                ASSERT_EQ(locked.pixel(x, y), locked.pixel(x + 1, y - 1)) << x << "," << y;
        int run = 1;
        int runs = 0;
        for (int x = 1; x < locked.width(); ++x, ++run)
            if (locked.pixel(x, 0) != locked.pixel(x - 1, 0)) {
                EXPECT_EQ(run, band) << "at " << x;
                run = 0;
                ++runs;
            }
        EXPECT_GE(runs, 3) << "several bands";
    }
}

// More than half the difference between two colours of the art shows through the lock at every
// pixel, so that a locked piece's pipe still reads against its ground.
TEST_P(Overlays, ThePieceReadsThroughTheLock) {
    const Geometry geometry = GetParam();
    for (const auto& [light, dark] :
         {std::pair{Bases[0], Bases[4]}, std::pair{Bases[2], Bases[3]}}) {
        const QImage onLight = Cell(geometry, light, true, false);
        const QImage onDark = Cell(geometry, dark, true, false);
        const int difference = Brightness(light) - Brightness(dark);
        for (int y = 0; y < onLight.height(); ++y)
            for (int x = 0; x < onLight.width(); ++x)
                ASSERT_GT(Brightness(onLight.pixel(x, y)) - Brightness(onDark.pixel(x, y)),
                          difference / 2)
                    << x << "," << y;
    }
}

// Locked neighbours make one hatched area: the bands cross the borders between their cells
// unbroken, and their cells look alike where they lie alike to the bands.
TEST_P(Overlays, TheBandsOfNeighbouringLocksRunOnIntoEachOther) {
    const Geometry geometry = GetParam();
    const QImage board = Board(geometry, Bases[1], 3, 3, {{1, 1}, {2, 1}, {1, 2}, {2, 2}});
    const int first = geometry.Device(geometry.tile);
    for (int y = first + 1; y < board.height(); ++y)
        for (int x = first; x + 1 < board.width(); ++x)
            ASSERT_EQ(board.pixel(x, y), board.pixel(x + 1, y - 1)) << x << "," << y;
    EXPECT_NE(board.pixel(first, first), Bases[1]);
    EXPECT_EQ(board.pixel(0, 0), Bases[1]) << "the lock keeps to its cell";
    EXPECT_EQ(board.pixel(first - 1, board.height() - 1), Bases[1]);
}

TEST_P(Overlays, WithTheFrameOnALockedCellBothRead) {
    const Geometry geometry = GetParam();
    for (QRgb base : Bases) {
        SCOPED_TRACE(::testing::PrintToString(base));
        const QImage framed = Cell(geometry, base, false, true);
        const QImage both = Cell(geometry, base, true, true);
        const QImage locked = Cell(geometry, base, true, false);
        // The frame's ring: what the frame covers of a colour it never draws in.
        const QRgb magenta = qRgb(255, 0, 255);
        const QImage ring = Cell(geometry, magenta, false, true);
        int inside = 0;
        for (int y = 0; y < both.height(); ++y)
            for (int x = 0; x < both.width(); ++x) {
                const bool onRing = ring.pixel(x, y) != magenta;
                ASSERT_EQ(both.pixel(x, y), onRing ? framed.pixel(x, y) : locked.pixel(x, y))
                    << "at " << x << "," << y;
                inside += !onRing;
            }
        EXPECT_GT(inside, both.width() * both.height() / 3) << "the hatching shows inside";
    }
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
