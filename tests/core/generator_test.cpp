/*
 * Tests map generation through a replaceable draw function. Each generation takes one draw per
 * link, all vertical links before the horizontal ones, then one draw per cell whose remainder by
 * four turns that cell's mask clockwise. The fixture resets the board before and after each test
 * and restores the default draw afterwards, so sizes, edge arrays and draw functions set by one
 * test do not reach the next. The tests script the draws to fix the links, then read TileMap, the
 * edge arrays and CellMaskFromEdges to check the solved board and the turns.
 */
#include "core/generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace tubix {
namespace {

class GeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetBoard(); }
    // Restoring the default draw matters because most tests install lambdas that capture their own
    // locals by reference.
    void TearDown() override {
        ResetDrawFunction();
        ResetBoard();
    }

    // Sets only the globals the generator reads; the first test relies on ResetBoard leaving 5 x
    // 5.
    static void SetSize(int width, int height) {
        MapWidth = width;
        MapHeight = height;
    }
    // Counts the links between neighbours as W*(H-1) vertical plus (W-1)*H horizontal: 40 for 5 x
    // 5, and 36 + 35 = 71 for 6 x 7.
    static int LinkDraws() { return MapWidth * (MapHeight - 1) + (MapWidth - 1) * MapHeight; }
};

// Draws from a seeded engine for the link passes and 0 (no turn) for the scramble, so that a
// generation stops after the solved board.
void DrawLinksOnly(unsigned seed, int linkDraws) {
    // The engine and counter sit behind shared pointers because the lambda copies its captures and
    // cannot change them, yet every copy of it must advance the same state.
    auto engine = std::make_shared<std::mt19937>(seed);
    auto count = std::make_shared<int>(0);
    SetDrawFunction([=] {
        const int n = (*count)++;
        // Link draws keep 31 bits so they stay non-negative; later draws are multiples of four,
        // which turn a cell by a remainder of zero.
        return n < linkDraws ? static_cast<int>((*engine)() & 0x7fffffff) : 4 * (n % 7);
    });
}

TEST_F(GeneratorTest, A5x5GenerationDrawsLinksThenTurnsInWalkOrder) {
    // Vertical links all present, horizontal links all absent, no turns: every column becomes
    // one vertical pipe.
    int draws = 0;
    // Draws 0-19 are the 5 x 4 vertical links, 20-39 the 4 x 5 horizontal ones, and the last 25
    // are turns of 8, a remainder of zero.
    SetDrawFunction([&] {
        const int n = draws++;
        if (n < 20)
            return 1;
        if (n < 40)
            return 0;
        return 8;
    });
    GenerateMap();
    // 65 is 40 link draws plus one turn draw for each of the 25 cells.
    EXPECT_EQ(draws, 65);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(TileMap[column][0], South);
        for (int row = 1; row < 4; ++row)
            EXPECT_EQ(TileMap[column][row], North | South);
        EXPECT_EQ(TileMap[column][4], North);
    }
}

TEST_F(GeneratorTest, ScrambleTurnsEachCellByItsOwnDrawInColumnOrder) {
    SetSize(6, 7);
    const int links = LinkDraws();
    std::mt19937 engine(7);
    std::vector<int> values(links + 42);
    for (int& v : values)
        v = static_cast<int>(engine() & 0x7fffffff);
    int draws = 0;
    // The first pass uses the same link draws but no turns, to record the solved board that the
    // second pass must scramble.
    SetDrawFunction([&] { return draws < links ? values[draws++] : (draws++, 0); });
    GenerateMap();
    int solved[6][7];
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 7; ++r)
            solved[c][r] = TileMap[c][r];

    draws = 0;
    SetDrawFunction([&] { return values[draws++]; });
    GenerateMap();
    EXPECT_EQ(draws, links + 42);
    // Turn draws follow the 71 link draws, one per cell with the column as the outer loop, so
    // values[71] turns (0,0) and values[78] turns (1,0).
    int n = links;
    for (int c = 0; c < 6; ++c) {
        for (int r = 0; r < 7; ++r) {
            int expected = solved[c][r];
            for (int t = 0; t < values[n] % 4; ++t)
                expected = RotateMaskClockwise(expected);
            EXPECT_EQ(TileMap[c][r], expected) << c << "," << r;
            ++n;
        }
    }
}

TEST_F(GeneratorTest, LinksAloneGiveASolvedBoardForEverySize) {
    std::mt19937 sizes(2024);
    std::vector<std::pair<int, int>> shapes = {{5, 5}, {5, 50}, {50, 5}, {50, 50}};
    for (int i = 0; i < 40; ++i)
        shapes.emplace_back(5 + sizes() % 46, 5 + sizes() % 46);
    unsigned seed = 1;
    for (auto [width, height] : shapes) {
        for (int k = 0; k < 5; ++k, ++seed) {
            SetSize(width, height);
            DrawLinksOnly(seed, LinkDraws());
            GenerateMap();
            // With every turn at a remainder of zero the board must come out solved, and no cell
            // may have an end pointing off the board.
            ASSERT_TRUE(IsSolved()) << width << "x" << height << " seed " << seed;
            for (int c = 0; c < width; ++c) {
                EXPECT_FALSE(TileMap[c][0] & North);
                EXPECT_FALSE(TileMap[c][height - 1] & South);
            }
            for (int r = 0; r < height; ++r) {
                EXPECT_FALSE(TileMap[0][r] & West);
                EXPECT_FALSE(TileMap[width - 1][r] & East);
            }
        }
    }
}

TEST_F(GeneratorTest, ACellWithoutLinksStaysEmpty) {
    // Only the link between (0,0) and (0,1) is present; every other cell is empty and stays so
    // whatever its turn.
    int draws = 0;
    // Call 0 returns 1, the first vertical link, and calls 1-39 return 0. Each later call n
    // returns n + 1 (41 to 65), so the cells get varied turns that must leave an empty mask empty.
    SetDrawFunction([&] { return draws++ == 0 ? 1 : (draws > 40 ? draws : 0); });
    GenerateMap();
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            if (c != 0 || r > 1) {
                EXPECT_EQ(TileMap[c][r], 0) << c << "," << r;
            }
        }
    }
}

TEST_F(GeneratorTest, OnlyTheEntriesOfTheCurrentSizeAreWritten) {
    // Seven is a sentinel: any entry still holding it after generating was not written.
    std::memset(VerticalEdges, 7, sizeof VerticalEdges);
    std::memset(HorizontalEdges, 7, sizeof HorizontalEdges);
    SetSize(5, 10);
    SetDrawFunction([] { return std::rand(); });
    GenerateMap();
    for (int c = 0; c < MaxMapSize; ++c)
        for (int r = 0; r < MaxMapSize - 1; ++r) {
            // For 5 x 10 the vertical links fill columns 0-4 and rows 0-8, and the horizontal ones
            // fill columns 0-3 and rows 0-9.
            const bool used = c < 5 && r < 9;
            EXPECT_EQ(VerticalEdges[c][r] == 7, !used) << "vertical " << c << "," << r;
        }
    for (int c = 0; c < MaxMapSize - 1; ++c)
        for (int r = 0; r < MaxMapSize; ++r) {
            const bool used = c < 4 && r < 10;
            EXPECT_EQ(HorizontalEdges[c][r] == 7, !used) << "horizontal " << c << "," << r;
        }
}

TEST_F(GeneratorTest, MaskFollowsTheFourLinksOfACell) {
    SetSize(5, 5);
    std::memset(VerticalEdges, 0, sizeof VerticalEdges);
    std::memset(HorizontalEdges, 0, sizeof HorizontalEdges);
    // VerticalEdges[c][r] links (c,r) to (c,r+1) and HorizontalEdges[c][r] links (c,r) to (c+1,r),
    // as the four entries around (2,2) show.
    VerticalEdges[2][1] = 1;   // (2,1)-(2,2): north of (2,2)
    HorizontalEdges[2][2] = 1; // (2,2)-(3,2): east
    VerticalEdges[2][2] = 1;   // (2,2)-(2,3): south
    HorizontalEdges[1][2] = 1; // (1,2)-(2,2): west
    EXPECT_EQ(CellMaskFromEdges(2, 2), North | East | South | West);
    EXPECT_EQ(CellMaskFromEdges(2, 1), South);
    EXPECT_EQ(CellMaskFromEdges(3, 2), West);
    // Entries that lie beyond the board's border give no end.
    HorizontalEdges[4][0] = 1;
    // On 5 x 5 these would link (4,0) east to column 5 and (0,4) south to row 5, both outside the
    // board.
    VerticalEdges[0][4] = 1;
    EXPECT_EQ(CellMaskFromEdges(4, 0), 0);
    EXPECT_EQ(CellMaskFromEdges(0, 4), 0);
}

TEST_F(GeneratorTest, TheDefaultDrawIsTheStandardGenerator) {
    std::srand(99);
    const int first = std::rand();
    std::srand(99);
    // Reseeding and calling Draw gives the first std::rand value, so the default draw returns
    // std::rand unchanged.
    EXPECT_EQ(Draw(), first);
}

} // namespace
} // namespace tubix
