// Every tile set's pipes meet the middles of the sides, the same in every tile, so that
// neighbouring tiles join without a seam; the atlases hold the tiles in mask order; at every
// scale the tiles are the same pictures drawn sharper.
#include "resources/builtinresources.h"
#include "tools/tilesetart.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace tubix {
namespace {

constexpr ConnectionMask Sides[4] = {North, East, South, West};

// The pixel `depth` pixels in from a side, `offset` pixels along it from its middle.
QRgb SidePixel(const QImage& tile, ConnectionMask side, int depth, int offset) {
    const int size = tile.width();
    const int mid = size / 2;
    switch (side) {
    case North:
        return tile.pixel(mid + offset, depth);
    case South:
        return tile.pixel(mid + offset, size - 1 - depth);
    case West:
        return tile.pixel(depth, mid + offset);
    default:
        return tile.pixel(size - 1 - depth, mid + offset);
    }
}

// The middle of a side, two to four logical pixels in from the edge: where a pipe end shows.
std::vector<QRgb> Probe(const QImage& tile, ConnectionMask side, int scale) {
    std::vector<QRgb> pixels;
    for (int depth = 2 * scale; depth < 4 * scale; ++depth)
        for (int offset = -scale; offset < scale; ++offset)
            pixels.push_back(SidePixel(tile, side, depth, offset));
    return pixels;
}

// A band along the middle of a side, out to the edge, wide enough to hold the whole pipe end.
std::vector<QRgb> Joint(const QImage& tile, ConnectionMask side, int scale) {
    std::vector<QRgb> pixels;
    const int half = tile.width() / 4;
    for (int depth = 0; depth < 4 * scale; ++depth)
        for (int offset = -half; offset < half; ++offset)
            pixels.push_back(SidePixel(tile, side, depth, offset));
    return pixels;
}

// Every set at every scale.
class EveryTileSet : public testing::TestWithParam<std::tuple<int, int>> {
  protected:
    const TileSetArt& Set() const { return BuiltInArtwork()[std::get<0>(GetParam())]; }
    int Scale() const { return std::get<1>(GetParam()); }
    std::vector<QImage> Tiles() const { return TilesAt(Scale()); }
    std::vector<QImage> TilesAt(int scale) const {
        std::vector<QImage> tiles;
        for (ConnectionMask mask = 0; mask <= AllEnds; ++mask)
            tiles.push_back(DrawTile(Set(), mask, scale));
        return tiles;
    }
};

std::string SetAndScaleName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    QString name = BuiltInArtwork()[std::get<0>(info.param)].name;
    return name.remove(' ').toStdString() + "At" + std::to_string(std::get<1>(info.param)) + "x";
}

TEST_P(EveryTileSet, MiddleOfASideDiffersFromTheEmptyTileExactlyWhereThePieceHasThatEnd) {
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask mask = 0; mask <= AllEnds; ++mask)
        for (ConnectionMask side : Sides)
            EXPECT_EQ(Probe(tiles[mask], side, Scale()) != Probe(tiles[0], side, Scale()),
                      (mask & side) != 0)
                << "mask " << mask << ", side " << side;
}

TEST_P(EveryTileSet, EveryEndOfASideLooksTheSameSoNeighboursJoin) {
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask side : Sides) {
        const std::vector<QRgb> stub = Joint(tiles[side], side, Scale());
        for (ConnectionMask mask = 1; mask <= AllEnds; ++mask) {
            if ((mask & side) == 0) continue;
            EXPECT_EQ(Joint(tiles[mask], side, Scale()), stub)
                << "mask " << mask << ", side " << side;
        }
    }
}

TEST_P(EveryTileSet, CommittedAtlasHoldsTheTilesInMaskOrder) {
    const QImage atlas =
        QImage(BuiltInBitmapPath(Set().atlasNumber, Scale())).convertToFormat(QImage::Format_RGB32);
    const int size = Set().tileSize * Scale();
    ASSERT_EQ(atlas.size(), QSize(4 * size, 4 * size));
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask mask = 0; mask <= AllEnds; ++mask)
        EXPECT_EQ(atlas.copy((mask % 4) * size, (mask / 4) * size, size, size), tiles[mask])
            << "mask " << mask;
}

TEST_P(EveryTileSet, AllSixteenTilesDiffer) {
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask a = 0; a <= AllEnds; ++a)
        for (ConnectionMask b = a + 1; b <= AllEnds; ++b)
            EXPECT_NE(tiles[a], tiles[b]) << "masks " << a << " and " << b;
}

INSTANTIATE_TEST_SUITE_P(BuiltInSets, EveryTileSet,
                         testing::Combine(testing::Range(0, 10),
                                          testing::ValuesIn(BuiltInBitmapScales)),
                         SetAndScaleName);

// The tile at a higher scale seen at the size of the tile at scale 1: each logical pixel the
// average of its device pixels.
QImage SeenAtScaleOne(const QImage& tile, int scale) {
    QImage seen(tile.width() / scale, tile.height() / scale, QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            int red = 0, green = 0, blue = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb p = tile.pixel(x * scale + dx, y * scale + dy);
                    red += qRed(p);
                    green += qGreen(p);
                    blue += qBlue(p);
                }
            const int n = scale * scale;
            seen.setPixel(x, y, qRgb(red / n, green / n, blue / n));
        }
    return seen;
}

// The mean difference of two pictures of the same size, per colour channel, over squares of
// `block` pixels: 0 for the same picture, 255 for black against white.
double BlockDifference(const QImage& a, const QImage& b, int block) {
    double total = 0.0;
    int blocks = 0;
    for (int top = 0; top < a.height(); top += block)
        for (int left = 0; left < a.width(); left += block) {
            for (int shift : {16, 8, 0}) {
                auto channel = [shift](QRgb p) { return static_cast<int>((p >> shift) & 0xff); };
                double sum = 0.0;
                for (int y = top; y < top + block; ++y)
                    for (int x = left; x < left + block; ++x)
                        sum += channel(a.pixel(x, y)) - channel(b.pixel(x, y));
                total += std::abs(sum) / (block * block);
            }
            ++blocks;
        }
    return total / (3 * blocks);
}

std::vector<int> HigherScales() {
    std::vector<int> scales;
    for (int scale : BuiltInBitmapScales)
        if (scale > 1) scales.push_back(scale);
    return scales;
}

class EveryHigherScale : public EveryTileSet {};

// Weights, colours and proportions stay: seen at the size of scale 1, each tile differs from
// the tile at scale 1 only by the finer detail, a few levels per pixel, less over 4 x 4 squares.
TEST_P(EveryHigherScale, TilesLookLikeTheTilesAtScaleOneSeenAtTheSameSize) {
    const std::vector<QImage> ones = TilesAt(1);
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask mask = 0; mask <= AllEnds; ++mask) {
        const QImage seen = SeenAtScaleOne(tiles[mask], Scale());
        EXPECT_LT(BlockDifference(seen, ones[mask], 1), 12.0) << "mask " << mask;
        EXPECT_LT(BlockDifference(seen, ones[mask], 4), 6.0) << "mask " << mask;
    }
}

// A picture merely enlarged from scale 1 would repeat every pixel: the drawing at a higher
// scale has detail of its own (in Mini, drawn in whole pixels, only round corners and mitres).
TEST_P(EveryHigherScale, TilesAreDrawnAtTheirScaleNotEnlarged) {
    const std::vector<QImage> ones = TilesAt(1);
    const std::vector<QImage> tiles = Tiles();
    int differing = 0;
    int all = 0;
    for (ConnectionMask mask = 0; mask <= AllEnds; ++mask) {
        const QImage enlarged = ones[mask].scaled(tiles[mask].size());
        for (int y = 0; y < enlarged.height(); ++y)
            for (int x = 0; x < enlarged.width(); ++x)
                differing += enlarged.pixel(x, y) != tiles[mask].pixel(x, y) ? 1 : 0;
        all += enlarged.width() * enlarged.height();
    }
    EXPECT_GT(differing, all / 1000);
}

INSTANTIATE_TEST_SUITE_P(BuiltInSets, EveryHigherScale,
                         testing::Combine(testing::Range(0, 10), testing::ValuesIn(HigherScales())),
                         SetAndScaleName);

TEST(BuiltInSets, TenSetsWithTheirImageNumbersAndSizes) {
    struct Row {
        int atlas, mark, tile;
        QSize markSize;
    };
    const Row rows[] = {{3, 4, 32, {10, 10}},   {1, 2, 32, {34, 33}},   {6, 5, 32, {38, 38}},
                        {7, 8, 32, {24, 24}},   {9, 10, 32, {30, 32}},  {12, 11, 32, {39, 34}},
                        {13, 14, 32, {29, 30}}, {16, 15, 32, {16, 16}}, {17, 18, 32, {35, 29}},
                        {19, 20, 16, {16, 16}}};
    const auto& sets = BuiltInArtwork();
    ASSERT_EQ(sets.size(), 10u);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].atlasNumber, rows[i].atlas) << i;
        EXPECT_EQ(sets[i].markNumber, rows[i].mark) << i;
        EXPECT_EQ(sets[i].tileSize, rows[i].tile) << i;
        EXPECT_EQ(sets[i].markSize, rows[i].markSize) << i;
    }
}

} // namespace
} // namespace tubix
