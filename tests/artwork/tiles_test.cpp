// Every tile set's pipes meet the middles of the sides, the same in every tile, so that
// neighbouring tiles join without a seam; the atlases hold the tiles in mask order.
#include "resources/builtinresources.h"
#include "tools/tilesetart.h"

#include <QImage>

#include <gtest/gtest.h>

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

// The middle of a side, a few pixels in from the edge: where a pipe end shows.
std::vector<QRgb> Probe(const QImage& tile, ConnectionMask side) {
    std::vector<QRgb> pixels;
    for (int depth = 2; depth <= 3; ++depth)
        for (int offset = -1; offset <= 0; ++offset)
            pixels.push_back(SidePixel(tile, side, depth, offset));
    return pixels;
}

// A band along the middle of a side, out to the edge, wide enough to hold the whole pipe end.
std::vector<QRgb> Joint(const QImage& tile, ConnectionMask side) {
    std::vector<QRgb> pixels;
    const int half = tile.width() / 4;
    for (int depth = 0; depth <= 3; ++depth)
        for (int offset = -half; offset < half; ++offset)
            pixels.push_back(SidePixel(tile, side, depth, offset));
    return pixels;
}

class EveryTileSet : public testing::TestWithParam<int> {
  protected:
    const TileSetArt& Set() const { return BuiltInArtwork()[GetParam()]; }
    std::vector<QImage> Tiles() const {
        std::vector<QImage> tiles;
        for (ConnectionMask mask = 0; mask <= AllEnds; ++mask)
            tiles.push_back(DrawTile(Set(), mask));
        return tiles;
    }
};

TEST_P(EveryTileSet, MiddleOfASideDiffersFromTheEmptyTileExactlyWhereThePieceHasThatEnd) {
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask mask = 0; mask <= AllEnds; ++mask)
        for (ConnectionMask side : Sides)
            EXPECT_EQ(Probe(tiles[mask], side) != Probe(tiles[0], side), (mask & side) != 0)
                << "mask " << mask << ", side " << side;
}

TEST_P(EveryTileSet, EveryEndOfASideLooksTheSameSoNeighboursJoin) {
    const std::vector<QImage> tiles = Tiles();
    for (ConnectionMask side : Sides) {
        const std::vector<QRgb> stub = Joint(tiles[side], side);
        for (ConnectionMask mask = 1; mask <= AllEnds; ++mask) {
            if ((mask & side) == 0) continue;
            EXPECT_EQ(Joint(tiles[mask], side), stub) << "mask " << mask << ", side " << side;
        }
    }
}

TEST_P(EveryTileSet, CommittedAtlasHoldsTheTilesInMaskOrder) {
    const QImage atlas =
        QImage(BuiltInBitmapPath(Set().atlasNumber)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(atlas.size(), QSize(4 * Set().tileSize, 4 * Set().tileSize));
    const std::vector<QImage> tiles = Tiles();
    const int size = Set().tileSize;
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

INSTANTIATE_TEST_SUITE_P(BuiltInSets, EveryTileSet, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             QString name = BuiltInArtwork()[info.param].name;
                             return name.remove(' ').toStdString();
                         });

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
