/*
 * Tests the game flow through FakeHost, which records every request the flow makes of the window
 * and can be told to fail its settings writes or its hiscore flow. SetUp resets the shared board
 * and game state, installs the host and seeds std::rand so generated boards repeat; tests replace
 * the generator's draws with SetDrawFunction to make scrambles known in advance. The tests follow
 * a game from NewGame or ResumeGame through mouse and cell clicks, the clock, and the handover of
 * the final time on a win, and check what a kept game holds.
 */
#include "core/board.h"
#include "core/game.h"
#include "core/generator.h"
#include "core/keptgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tubix {
namespace {

// Stands in for the main window: records what the flow asks of it.
class FakeHost : public GameHost {
  public:
    // Starts as "---", the text NewGame shows, so tests can see whether the flow changed it.
    std::string clockText = "---";
    bool marks = false;
    bool switchButtons = false;
    bool sounds = true;
    int tileWidth = 32;
    int tileHeight = 32;
    int drawMaps = 0;
    int newBoards = 0;
    // Counts PlayClickSound calls; whether sound is on is the separate `sounds` answer.
    int sounds_played = 0;
    std::vector<std::vector<int>> tiles;
    std::vector<std::pair<int, int>> fits;
    // The last value written under each settings name.
    std::map<std::string, int> stored;
    std::vector<std::string> hiscoreFlows;
    // Kept side by side with hiscoreFlows: the clock text shown at the moment each flow began.
    std::vector<std::string> clockTextsAtFlow;
    // Every start (true) and stop (false) of the clock the host was told of, and how many of
    // them it had been told of when the hiscore flow began.
    std::vector<bool> clockChanges;
    std::vector<std::size_t> clockChangesAtFlow;
    // Every change a kept game follows, as whether the game was in progress after it.
    std::vector<bool> changes;
    // What CurrentTimeOfDay returns; tests move it between clicks to make time pass.
    TimeOfDay now{10, 0, 0, 0};
    // Makes WriteRegInteger throw instead of storing.
    bool failWrites = false;
    // Makes RunHiscoreFlow throw after it has recorded the call, so a test can see the flow was
    // reached.
    bool failHiscores = false;

    void SetClockText(const std::string& text) override { clockText = text; }
    // Checks that the global ClockRunning already holds the new state when the host is told of it.
    void ClockRunningChanged(bool running) override {
        EXPECT_EQ(running, ClockRunning);
        clockChanges.push_back(running);
    }
    bool MarksShown() override { return marks; }
    void SetMarksShown(bool shown) override { marks = shown; }
    void DrawMap() override { ++drawMaps; }
    void NewBoardStarted() override { ++newBoards; }
    void DrawTile(int column, int row, int mask) override { tiles.push_back({column, row, mask}); }
    void FitDisplay(int width, int height) override { fits.emplace_back(width, height); }
    bool SwitchMouseButtons() override { return switchButtons; }
    bool PlaySounds() override { return sounds; }
    void PlayClickSound() override { ++sounds_played; }
    int TileWidth() override { return tileWidth; }
    int TileHeight() override { return tileHeight; }
    void WriteRegInteger(const std::string& name, int value) override {
        if (failWrites)
            throw std::runtime_error("Failed to set data for '" + name + "'");
        stored[name] = value;
    }
    void RunHiscoreFlow(const std::string& finalTime) override {
        hiscoreFlows.push_back(finalTime);
        clockTextsAtFlow.push_back(clockText);
        clockChangesAtFlow.push_back(clockChanges.size());
        if (failHiscores)
            throw std::runtime_error("Cannot create file Hiscores/Tubix.05x05");
    }
    TimeOfDay CurrentTimeOfDay() override { return now; }
    // Records GameInProgress as it stands at the moment of the call.
    void GameChanged() override { changes.push_back(GameInProgress()); }
};

class GameTest : public ::testing::Test {
  protected:
    FakeHost host;

    void SetUp() override {
        ResetBoard();
        ResetGame();
        SetGameHost(&host);
        // The seed makes the standard generator's boards the same in every run.
        std::srand(12345);
    }
    void TearDown() override {
        ResetGame();
        // Drops any draw function a test installed, since those lambdas capture the test's locals
        // by reference.
        ResetDrawFunction();
        ResetBoard();
    }

    // Starts a game whose first cell holds `mask`, all others solved around it is not needed:
    // the board keeps an open end elsewhere so that no click below wins.
    void StartWithCell(int mask) {
        // NewGame first, so the game is active with a stopped clock, then every cell is cleared so
        // only the masks set below remain.
        NewGame();
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                TileMap[c][r] = 0;
        TileMap[0][0] = mask;
        TileMap[4][4] = 15; // open towards the border whatever the turns elsewhere
    }

    // A new game whose board is all empty but an east stub at (0, 0) and a north stub at
    // (1, 0): a right click on (1, 0) solves it.
    void StartOneTurnFromSolved() {
        NewGame();
        for (int c = 0; c < MapWidth; ++c)
            for (int r = 0; r < MapHeight; ++r)
                TileMap[c][r] = 0;
        TileMap[0][0] = East;
        // A right click without switched buttons turns North anticlockwise to West, which answers
        // the East at (0, 0) and leaves no end open.
        TileMap[1][0] = North;
    }
};

// A new game hides the marks, shows "---", draws the map once, tells the host of the new board and
// leaves the clock stopped until the first turn.
TEST_F(GameTest, NewGameStartsAReadyUnsolvedGame) {
    host.marks = true;
    host.clockText = "00:00:12.00";
    NewGame();
    EXPECT_TRUE(GameActive);
    EXPECT_FALSE(ClockRunning);
    EXPECT_FALSE(host.marks);
    EXPECT_EQ(host.clockText, "---");
    EXPECT_EQ(host.drawMaps, 1);
    EXPECT_EQ(host.newBoards, 1);
    EXPECT_FALSE(IsSolved());
}

TEST_F(GameTest, NewGameGeneratesAgainWhileTheBoardIsSolved) {
    // The first two generations lay no links at all (a solved, empty board); the third uses the
    // standard generator and goes on with its sequence.
    int draws = 0;
    // A 5 x 5 generation takes 65 draws: 5 * 4 + 5 * 4 = 40 links and 25 turns, so 130 zero draws
    // cover two whole generations.
    SetDrawFunction([&] { return ++draws <= 130 ? 0 : std::rand(); });
    NewGame();
    EXPECT_GE(draws, 195);
    // Every further generation takes another 65 draws, so the count beyond the first 130 is a
    // whole number of generations.
    EXPECT_EQ((draws - 130) % 65, 0);
    EXPECT_FALSE(IsSolved());
}

TEST_F(GameTest, NewGameNeverLeavesASolvedBoard) {
    // Boards of 5 x 50, 9 x 46, 23 x 32 and 50 x 5 reach both ends of the size range.
    for (int size : {5, 9, 23, 50}) {
        MapWidth = size;
        MapHeight = 55 - size;
        for (int i = 0; i < 50; ++i) {
            NewGame();
            ASSERT_FALSE(IsSolved());
        }
    }
}

TEST_F(GameTest, ButtonsTurnByTheSwitchOption) {
    struct Case {
        MouseButton button;
        bool switched;
        int expected;
    };
    // Left turns clockwise (North to East) and right anticlockwise (North to West); the switch
    // swaps them, and the middle button turns twice, North to South, either way.
    const Case cases[] = {
        {MouseButton::Left, false, East},   {MouseButton::Right, false, West},
        {MouseButton::Left, true, West},    {MouseButton::Right, true, East},
        {MouseButton::Middle, false, South}, {MouseButton::Middle, true, South},
    };
    for (const Case& c : cases) {
        StartWithCell(North);
        host.switchButtons = c.switched;
        DisplayMouseDown(c.button, 5, 5);
        EXPECT_EQ(TileMap[0][0], c.expected);
        ASSERT_FALSE(host.tiles.empty());
        // The turned cell is redrawn with its new mask.
        EXPECT_EQ(host.tiles.back(), (std::vector<int>{0, 0, c.expected}));
    }
}

// A cell click is what a mouse-down anywhere on that cell does: the same turn, the same
// drawing, and the same clock start.
TEST_F(GameTest, ACellClickTurnsLikeAMouseDownOnThatCell) {
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        for (bool switched : {false, true}) {
            std::vector<int> drawn[2];
            for (int byMouse = 0; byMouse < 2; ++byMouse) {
                StartWithCell(North);
                TileMap[2][3] = East;
                host.switchButtons = switched;
                host.tiles.clear();
                if (byMouse)
                    DisplayMouseDown(button, 2 * 32 + 31, 3 * 32);
                else
                    CellClick(button, 2, 3);
                EXPECT_TRUE(ClockRunning);
                ASSERT_EQ(host.tiles.size(), 1u);
                drawn[byMouse] = host.tiles[0];
            }
            EXPECT_EQ(drawn[0], drawn[1]);
            EXPECT_EQ(drawn[0][0], 2);
            EXPECT_EQ(drawn[0][1], 3);
        }
    }
}

TEST_F(GameTest, TheTurningButtonTurnsTheWayAskedWhateverTheSwitch) {
    for (bool switched : {false, true}) {
        host.switchButtons = switched;
        StartWithCell(North);
        // TurningButton gives whichever button turns the asked way under the current switch, so
        // the result does not depend on it: East after one clockwise turn, then East to North to
        // West.
        CellClick(TurningButton(true), 0, 0);
        EXPECT_EQ(TileMap[0][0], East) << switched;
        CellClick(TurningButton(false), 0, 0);
        CellClick(TurningButton(false), 0, 0);
        EXPECT_EQ(TileMap[0][0], West) << switched;
    }
    host.switchButtons = false;
    EXPECT_EQ(TurningButton(true), MouseButton::Left);
    host.switchButtons = true;
    EXPECT_EQ(TurningButton(true), MouseButton::Right);
}

TEST_F(GameTest, ACellClickOffTheBoardTurnsNothingButRemovesTheMarks) {
    StartWithCell(North);
    // On the 5 x 5 board, -1 and 5 are both off it in each direction.
    for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 5}})
        CellClick(MouseButton::Left, column, row);
    EXPECT_TRUE(host.tiles.empty());
    EXPECT_FALSE(ClockRunning);
    host.marks = true;
    // A click off the board still hides the marks.
    CellClick(MouseButton::Left, 5, 5);
    EXPECT_FALSE(host.marks);
}

TEST_F(GameTest, ClickPositionIsDividedByTheTileSize) {
    struct Case {
        int tile;
        int x, y;
        int column, row;
    };
    // Column is x divided by the tile width and row y by the tile height: at 16 pixels (31, 32)
    // gives (1, 2); at 32 pixels (159, 159) gives (4, 4), the last cell.
    const Case cases[] = {{32, 31, 32, 0, 1}, {16, 31, 32, 1, 2}, {32, 159, 159, 4, 4}, {16, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        StartWithCell(0);
        host.tileWidth = host.tileHeight = c.tile;
        host.tiles.clear();
        DisplayMouseDown(MouseButton::Left, c.x, c.y);
        ASSERT_EQ(host.tiles.size(), 1u);
        EXPECT_EQ(host.tiles[0][0], c.column);
        EXPECT_EQ(host.tiles[0][1], c.row);
    }
}

TEST_F(GameTest, ClicksThatHitNoCellAreIgnored) {
    StartWithCell(North);
    // A tile width of 0 hits no cell, so no division by it takes place.
    host.tileWidth = 0;
    DisplayMouseDown(MouseButton::Left, 5, 5);
    host.tileWidth = 32;
    // x = 160 is one pixel past five 32-pixel columns and y = -1 is above the board.
    DisplayMouseDown(MouseButton::Left, 160, 5);
    DisplayMouseDown(MouseButton::Left, 5, -1);
    EXPECT_FALSE(ClockRunning);
    EXPECT_TRUE(host.tiles.empty());
    EXPECT_EQ(TileMap[0][0], North);
}

TEST_F(GameTest, AClickWhileMarksAreShownOnlyRemovesThem) {
    StartWithCell(North);
    host.marks = true;
    const int drawsBefore = host.drawMaps;
    // The first click only hides the marks and redraws the map: no turn, no sound, no clock.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_FALSE(host.marks);
    EXPECT_EQ(host.drawMaps, drawsBefore + 1);
    EXPECT_EQ(TileMap[0][0], North);
    EXPECT_FALSE(ClockRunning);
    EXPECT_EQ(host.sounds_played, 0);
    EXPECT_TRUE(host.tiles.empty());

    // With the marks gone the same click turns North to East and starts the clock.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(TileMap[0][0], East);
    EXPECT_TRUE(ClockRunning);
}

TEST_F(GameTest, MarksOnARunningGameKeepTheStartTime) {
    StartWithCell(North);
    host.now = {1, 2, 3, 4};
    DisplayMouseDown(MouseButton::Left, 5, 5);
    host.marks = true;
    host.now = {1, 2, 9, 0};
    // This click only hides the marks, so the start time taken at the first turn stays.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_TRUE(ClockRunning);
    EXPECT_EQ(StartTime.Second, 3);
}

TEST_F(GameTest, OnlyTheFirstRotatingClickStartsTheClock) {
    StartWithCell(North);
    host.now = {8, 30, 15, 42};
    DisplayMouseDown(MouseButton::Left, 5, 5);
    host.now = {8, 31, 0, 0};
    // A later turn while the clock runs leaves the start time as the first turn set it, hundredths
    // included.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(StartTime.Hour, 8);
    EXPECT_EQ(StartTime.Minute, 30);
    EXPECT_EQ(StartTime.Second, 15);
    EXPECT_EQ(StartTime.Hundredth, 42);
}

TEST_F(GameTest, SoundPlaysOnEveryRotatingClickWhenOn) {
    StartWithCell(North);
    DisplayMouseDown(MouseButton::Left, 5, 5);
    DisplayMouseDown(MouseButton::Right, 5, 5);
    host.sounds = false;
    DisplayMouseDown(MouseButton::Right, 5, 5);
    // Two turns with sound on play twice; the third, with sound off, plays nothing.
    EXPECT_EQ(host.sounds_played, 2);
}

TEST_F(GameTest, IgnoresClicksWhenNoGameIsActive) {
    TileMap[0][0] = North;
    // After SetUp's ResetGame no game is active, so the click turns nothing.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(TileMap[0][0], North);
    EXPECT_FALSE(ClockRunning);
}

TEST_F(GameTest, ElapsedTimeText) {
    struct Case {
        TimeOfDay start;
        TimeOfDay now;
        const char* text;
    };
    // The text is always HH:MM:SS.hh, 11 characters; a start later in the day than now counts
    // across midnight, so 23:59:59.50 to 00:00:00.25 is 0.75 seconds.
    const Case cases[] = {
        {{12, 0, 0, 0}, {12, 0, 0, 0}, "00:00:00.00"},
        {{12, 0, 0, 0}, {12, 1, 0, 0}, "00:01:00.00"},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, "01:01:01.01"},
        {{0, 0, 0, 0}, {23, 59, 59, 99}, "23:59:59.99"},
        {{9, 59, 59, 99}, {10, 0, 0, 0}, "00:00:00.01"},
        // Across midnight: the true elapsed time.
        {{23, 59, 59, 50}, {0, 0, 0, 25}, "00:00:00.75"},
        {{22, 0, 0, 0}, {1, 30, 0, 0}, "03:30:00.00"},
    };
    for (const Case& c : cases) {
        StartTime = c.start;
        EXPECT_EQ(FormatElapsed(c.now), c.text);
        EXPECT_EQ(FormatElapsed(c.now).size(), 11u);
    }
}

TEST_F(GameTest, UpdateClockShowsTheRunningTimeOnlyWhileTheClockRuns) {
    StartWithCell(North);
    host.now = {10, 0, 0, 0};
    // Before the first turn the clock text stays "---".
    UpdateClock();
    EXPECT_EQ(host.clockText, "---");
    DisplayMouseDown(MouseButton::Left, 5, 5);
    host.now = {10, 0, 2, 50};
    UpdateClock();
    EXPECT_EQ(host.clockText, "00:00:02.50");
}

// The host hears of every start and stop of the clock, and of nothing else, so that it can
// keep its timer still while there is no time to show.
TEST_F(GameTest, TheHostIsToldWhenTheClockStartsAndStops) {
    using Changes = std::vector<bool>;
    StartWithCell(North);
    host.marks = true;
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(host.clockChanges, Changes{}) << "a click that removes the marks starts nothing";

    host.now = {9, 15, 0, 0};
    DisplayMouseDown(MouseButton::Left, 5, 5);
    // The second turn finds the clock already running and changes nothing.
    DisplayMouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(host.clockChanges, Changes{true});
    EXPECT_EQ(StartTime.Minute, 15);

    NewGame();
    // The first NewGame stops the running clock; the second finds it stopped and tells the host
    // nothing.
    NewGame();
    EXPECT_EQ(host.clockChanges, (Changes{true, false}));

    // A first click that wins starts the clock and stops it before the hiscore flow runs.
    StartOneTurnFromSolved();
    DisplayMouseDown(MouseButton::Right, 40, 5);
    ASSERT_EQ(host.hiscoreFlows.size(), 1u);
    EXPECT_EQ(host.clockChanges, (Changes{true, false, true, false}));
    EXPECT_EQ(host.clockChangesAtFlow, std::vector<std::size_t>{4});
}

TEST_F(GameTest, SetMapSizeStoresFitsAndStartsAGameEvenForTheSameSize) {
    SetMapSize(10, 10);
    // The same size again is still stored, fitted and starts a new game, so the map is drawn
    // twice.
    SetMapSize(10, 10);
    EXPECT_EQ(host.stored["TileMapWidth"], 10);
    EXPECT_EQ(host.stored["TileMapHeight"], 10);
    EXPECT_EQ(host.fits, (std::vector<std::pair<int, int>>{{10, 10}, {10, 10}}));
    EXPECT_EQ(host.drawMaps, 2);
    EXPECT_EQ(MapWidth, 10);
    EXPECT_TRUE(GameActive);
}

TEST_F(GameTest, SetMapSizeBringsEachSideIntoTheBoardsRange) {
    struct Case {
        int width, height, storedWidth, storedHeight;
    };
    // Each side is held between 5 and 50: 0 and -3 become 5, 100 and 51 become 50, 4 becomes 5.
    const Case cases[] = {{0, 100, 5, 50}, {-3, 7, 5, 7}, {51, 4, 50, 5}, {12, 7, 12, 7}};
    for (const Case& c : cases) {
        SetMapSize(c.width, c.height);
        EXPECT_EQ(MapWidth, c.storedWidth);
        EXPECT_EQ(MapHeight, c.storedHeight);
        EXPECT_EQ(host.stored["TileMapWidth"], c.storedWidth);
        EXPECT_EQ(host.stored["TileMapHeight"], c.storedHeight);
        EXPECT_EQ(host.fits.back(), std::make_pair(c.storedWidth, c.storedHeight));
    }
}

TEST_F(GameTest, AFailedSettingsWriteEndsSetMapSizeBeforeTheFit) {
    host.failWrites = true;
    EXPECT_THROW(SetMapSize(12, 7), std::runtime_error);
    // The size is already set when the write throws; the fit and the new game never come, so
    // GameActive stays as SetUp left it.
    EXPECT_EQ(MapWidth, 12);
    EXPECT_EQ(MapHeight, 7);
    EXPECT_TRUE(host.fits.empty());
    EXPECT_FALSE(GameActive);
}

// Plays a whole game: the scramble's turns are recorded from the draws, and every cell is then
// turned back with left clicks.
TEST_F(GameTest, AWholeGameIsWonAndHandsOverTheFinalTimeOnce) {
    MapWidth = 7;
    MapHeight = 6;
    // A 7 x 6 board has 7 * 5 + 6 * 6 = 71 links; with 42 turns a generation takes 113 draws.
    const int linkDraws = 7 * 5 + 6 * 6;
    std::mt19937 engine(77);
    std::vector<int> drawn;
    SetDrawFunction([&] {
        const int v = static_cast<int>(engine() & 0x7fffffff);
        drawn.push_back(v);
        return v;
    });
    NewGame();
    // NewGame may generate more than once, so only the last 42 draws, the last generation's turns,
    // matter.
    ASSERT_EQ(drawn.size() % (linkDraws + 42), 0u);
    const int lastStart = static_cast<int>(drawn.size()) - 42;

    int clicks = 0;
    int wins = 0;
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            // Turns are drawn column by column; a cell scrambled by d % 4 clockwise turns needs (4
            // - d % 4) % 4 left clicks to come back, three for d % 4 = 1.
            const int turnedBy = drawn[lastStart + c * 6 + r] % 4;
            for (int k = 0; k < (4 - turnedBy) % 4 && GameActive; ++k) {
                // The game starts two seconds before midnight and ends just after it.
                host.now = clicks == 0 ? TimeOfDay{23, 59, 58, 0}
                                       : TimeOfDay{0, 0, 1, static_cast<std::uint8_t>(clicks % 100)};
                DisplayMouseDown(MouseButton::Left, c * 32 + 3, r * 32 + 3);
                ++clicks;
            }
        }
    }
    wins = static_cast<int>(host.hiscoreFlows.size());
    ASSERT_EQ(wins, 1);
    EXPECT_EQ(host.hiscoreFlows[0], host.clockTextsAtFlow[0]);
    // The first click at 23:59:58 and the later ones at 00:00:01 give three whole seconds across
    // midnight, whatever the hundredths.
    EXPECT_EQ(host.hiscoreFlows[0].substr(0, 8), "00:00:03");
    // The flow returned: a fresh unsolved game with the clock text reset.
    EXPECT_TRUE(GameActive);
    EXPECT_FALSE(ClockRunning);
    EXPECT_EQ(host.clockText, "---");
    EXPECT_FALSE(IsSolved());
}

TEST_F(GameTest, AFailingHiscoreFlowLeavesTheSolvedBoardInactive) {
    StartOneTurnFromSolved();
    host.failHiscores = true;
    // The flow's exception passes through the click; the board stays solved, the game inactive and
    // the clock stopped, showing the final time of 00:00:00.00, since the first click was also the
    // winning one.
    EXPECT_THROW(DisplayMouseDown(MouseButton::Right, 40, 5), std::runtime_error);
    EXPECT_TRUE(IsSolved());
    EXPECT_FALSE(GameActive);
    EXPECT_FALSE(ClockRunning);
    EXPECT_EQ(host.clockText, "00:00:00.00");
    DisplayMouseDown(MouseButton::Left, 40, 5);
    // With the game inactive this click is ignored and the cell stays West.
    EXPECT_EQ(TileMap[1][0], West);
}

// A kept game of 6 x 5 whose cells count up, with a stub at (2, 1) whose turn solves nothing.
KeptGame SixByFiveGame(std::int32_t elapsed) {
    KeptGame game;
    game.Width = 6;
    game.Height = 5;
    // Cells are stored row by row, at row * 6 + column.
    for (int i = 0; i < 30; ++i)
        game.Cells.push_back(i % 16);
    game.Cells[1 * 6 + 2] = North;
    // In hundredths of a second: 366'101 is 1 hour, 1 minute and 1.01 seconds.
    game.Elapsed = elapsed;
    return game;
}

TEST_F(GameTest, AKeptGameComesBackAtItsSizeWithItsPiecesAndTimeAndTheClockStanding) {
    host.marks = true;
    ResumeGame(SixByFiveGame(366'101));
    EXPECT_EQ(MapWidth, 6);
    EXPECT_EQ(MapHeight, 5);
    EXPECT_EQ(host.stored["TileMapWidth"], 6);
    EXPECT_EQ(host.stored["TileMapHeight"], 5);
    EXPECT_EQ(host.fits, (std::vector<std::pair<int, int>>{{6, 5}}));
    EXPECT_FALSE(host.marks);
    EXPECT_EQ(host.drawMaps, 1);
    // Resuming stores and fits the kept size, hides the marks and draws the map once, but does not
    // start a new board.
    EXPECT_EQ(host.newBoards, 0) << "no new board: the window keeps what it takes back";
    // (5, 4) is cell 4 * 6 + 5 = 29, holding 29 % 16 = 13.
    EXPECT_EQ(TileMap[5][4], 29 % 16);
    EXPECT_EQ(TileMap[3][0], 3);
    EXPECT_EQ(host.clockText, "01:01:01.01");
    EXPECT_TRUE(GameActive);
    EXPECT_FALSE(ClockRunning);
    EXPECT_TRUE(GameInProgress());
    EXPECT_EQ(GameToKeep(), SixByFiveGame(366'101));

    // The clock stands until the first turn and then runs on from the kept time.
    host.now = {9, 0, 0, 0};
    UpdateClock();
    EXPECT_EQ(host.clockText, "01:01:01.01");
    EXPECT_TRUE(host.clockChanges.empty());
    host.now = {10, 0, 0, 0};
    CellClick(MouseButton::Left, 2, 1);
    EXPECT_EQ(TileMap[2][1], East);
    host.now = {10, 0, 2, 50};
    UpdateClock();
    // 2.50 seconds after the first turn are added to the kept time: 01:01:01.01 becomes
    // 01:01:03.51.
    EXPECT_EQ(host.clockText, "01:01:03.51");
    EXPECT_EQ(GameToKeep().Elapsed, 366'101 + 250);
}

TEST_F(GameTest, AWinAfterATakenBackGameHandsTheWholeTimeToTheHiscores) {
    KeptGame game = SixByFiveGame(6'000);
    std::fill(game.Cells.begin(), game.Cells.end(), 0);
    game.Cells[0] = East;
    game.Cells[1] = North;
    ResumeGame(game);
    // Started a minute before midnight, won a minute after it.
    host.now = {23, 59, 0, 0};
    // Cell (4, 4) is empty, yet the click counts as a turn and starts the clock at 23:59.
    CellClick(MouseButton::Left, 4, 4);
    host.now = {0, 1, 0, 0};
    CellClick(MouseButton::Right, 1, 0);
    ASSERT_EQ(host.hiscoreFlows.size(), 1u);
    // The kept minute plus the two minutes across midnight give three minutes.
    EXPECT_EQ(host.hiscoreFlows[0], "00:03:00.00");
    EXPECT_FALSE(GameInProgress()) << "a new board follows the win";
    EXPECT_EQ(GameToKeep().Elapsed, 0);
}

TEST_F(GameTest, TheTimeOfAGameTakenBackAgainAndAgainStopsAtTheLargestTheClockShows) {
    ResumeGame(SixByFiveGame(MaxElapsed - 100));
    host.now = {12, 0, 0, 0};
    CellClick(MouseButton::Left, 2, 1);
    host.now = {12, 0, 0, 99};
    // The kept MaxElapsed - 100 plus 99 hundredths is one hundredth short of the largest time.
    EXPECT_EQ(FormatElapsed(host.now), "99:59:59.98");
    host.now = {12, 0, 3, 0};
    // Three seconds later the time would pass MaxElapsed, so it stops there, shown as 99:59:59.99.
    EXPECT_EQ(FormatElapsed(host.now), "99:59:59.99");
    EXPECT_EQ(PlayedTime(host.now), MaxElapsed);
}

// The host hears of every change a kept game follows: each turn while the game goes on, the win
// once the game is over. A click that only removes the marks, and a new board, are no turns.
TEST_F(GameTest, TheHostIsToldOfEveryTurnAndOfTheWin) {
    using Changes = std::vector<bool>;
    StartOneTurnFromSolved();
    EXPECT_FALSE(GameInProgress());
    host.marks = true;
    // Hiding the marks is no turn, so the host hears nothing and no game is in progress yet.
    CellClick(MouseButton::Left, 3, 3);
    EXPECT_EQ(host.changes, Changes{});
    EXPECT_FALSE(GameInProgress());
    CellClick(MouseButton::Left, 3, 3);
    CellClick(MouseButton::Left, 3, 3);
    // The empty cell (3, 3) turns each time without solving anything; each turn is reported as in
    // progress.
    EXPECT_EQ(host.changes, (Changes{true, true}));
    CellClick(MouseButton::Right, 1, 0);
    // The winning turn is reported once, with the game no longer in progress.
    EXPECT_EQ(host.changes, (Changes{true, true, false}));
    EXPECT_FALSE(GameInProgress());

    CellClick(MouseButton::Left, 3, 3);
    EXPECT_TRUE(GameInProgress());
    // NewGame ends the game in progress without telling the host, so the count stays at four.
    NewGame();
    EXPECT_FALSE(GameInProgress());
    EXPECT_EQ(host.changes.size(), 4u);
}

} // namespace
} // namespace tubix
