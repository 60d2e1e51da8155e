#include "game.h"

#include "board.h"
#include "generator.h"
#include "keptgame.h"

#include <algorithm>
#include <cstdio>

namespace tubix {

bool GameActive = false;
bool ClockRunning = false;
TimeOfDay StartTime;

namespace {

GameHost* Host = nullptr;
// The time a game taken back had been played before this run; 0 for a new game.
std::int32_t PlayedBefore = 0;
bool InProgress = false;

constexpr std::int32_t HundredthsPerDay = 24 * 360'000;
constexpr char NoTimeText[] = "---";

int QuarterTurns(MouseButton button, bool switchButtons) {
    // The middle button turns a piece half way round, the same with or without the switch.
    if (button == MouseButton::Middle)
        return 2;
    const int turns = button == MouseButton::Left ? 1 : 3;
    return switchButtons ? 4 - turns : turns;
}

// Starts or stops the clock, and tells the host when that changes anything.
void SetClockRunning(bool running) {
    if (running == ClockRunning)
        return;
    ClockRunning = running;
    Host->ClockRunningChanged(running);
}

} // namespace

void SetGameHost(GameHost* host) { Host = host; }

void ResetGame() {
    GameActive = false;
    ClockRunning = false;
    StartTime = TimeOfDay{};
    PlayedBefore = 0;
    InProgress = false;
    Host = nullptr;
}

std::int32_t HundredthsSinceMidnight(TimeOfDay time) {
    return time.Hour * 360'000 + time.Minute * 6'000 + time.Second * 100 + time.Hundredth;
}

std::string ElapsedText(std::int32_t hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hundredths / 360'000,
                  hundredths / 6'000 % 60, hundredths / 100 % 60, hundredths % 100);
    return text;
}

namespace {

// The time the clock shows at `now`: what the game was played before this run, and the time
// since StartTime.
std::int32_t ClockTime(TimeOfDay now) {
    std::int32_t elapsed = HundredthsSinceMidnight(now) - HundredthsSinceMidnight(StartTime);
    // A game that runs across midnight ends at an earlier time of day than it started.
    if (elapsed < 0)
        elapsed += HundredthsPerDay;
    return std::min(PlayedBefore + elapsed, MaxElapsed);
}

} // namespace

std::string FormatElapsed(TimeOfDay now) {
    return ElapsedText(ClockTime(now));
}

std::int32_t PlayedTime(TimeOfDay now) {
    return ClockRunning ? ClockTime(now) : PlayedBefore;
}

bool GameInProgress() {
    return InProgress;
}

void NewGame() {
    Host->SetMarksShown(false);
    GameActive = true;
    SetClockRunning(false);
    PlayedBefore = 0;
    InProgress = false;
    do {
        GenerateMap();
    } while (IsSolved());
    Host->DrawMap();
    Host->SetClockText(NoTimeText);
    Host->NewBoardStarted();
}

namespace {

// Makes width x height the current size, stores it and fits the display to it.
void ApplyMapSize(int width, int height) {
    // The board holds at most 50 x 50 cells; a stored size outside 5..50 is taken at its bound.
    MapWidth = std::clamp(width, MinMapSize, MaxMapSize);
    MapHeight = std::clamp(height, MinMapSize, MaxMapSize);
    Host->WriteRegInteger("TileMapWidth", MapWidth);
    Host->WriteRegInteger("TileMapHeight", MapHeight);
    Host->FitDisplay(MapWidth, MapHeight);
}

} // namespace

void SetMapSize(int width, int height) {
    ApplyMapSize(width, height);
    NewGame();
}

KeptGame GameToKeep() {
    KeptGame game;
    game.Width = MapWidth;
    game.Height = MapHeight;
    game.Cells.reserve(static_cast<std::size_t>(MapWidth * MapHeight));
    for (int row = 0; row < MapHeight; ++row)
        for (int column = 0; column < MapWidth; ++column)
            game.Cells.push_back(TileMap[column][row]);
    game.Elapsed = PlayedTime(Host->CurrentTimeOfDay());
    return game;
}

void ResumeGame(const KeptGame& game) {
    ApplyMapSize(game.Width, game.Height);
    Host->SetMarksShown(false);
    GameActive = true;
    SetClockRunning(false);
    for (int row = 0; row < MapHeight; ++row)
        for (int column = 0; column < MapWidth; ++column)
            TileMap[column][row] = game.Cell(column, row);
    PlayedBefore = game.Elapsed;
    InProgress = true;
    Host->DrawMap();
    Host->SetClockText(ElapsedText(PlayedBefore));
}

void DisplayMouseDown(MouseButton button, int x, int y) {
    // A tile set whose tiles have no area in one direction leaves nothing to click, and a
    // point off the board has no cell; such a click still removes the marks.
    const int tileWidth = Host->TileWidth();
    const int tileHeight = Host->TileHeight();
    const bool onCell = tileWidth > 0 && tileHeight > 0 && x >= 0 && y >= 0;
    CellClick(button, onCell ? x / tileWidth : -1, onCell ? y / tileHeight : -1);
}

void CellClick(MouseButton button, int column, int row) {
    if (!GameActive)
        return;
    if (Host->MarksShown()) {
        Host->DrawMap();
        Host->SetMarksShown(false);
        return;
    }
    if (column < 0 || row < 0 || column >= MapWidth || row >= MapHeight)
        return;
    if (!ClockRunning) {
        StartTime = Host->CurrentTimeOfDay();
        SetClockRunning(true);
        InProgress = true;
    }
    RotateCell(column, row, QuarterTurns(button, Host->SwitchMouseButtons()));
    Host->DrawTile(column, row, TileMap[column][row]);
    if (Host->PlaySounds())
        Host->PlayClickSound();
    if (IsSolved())
        GameWon();
    else
        Host->GameChanged();
}

MouseButton TurningButton(bool clockwise) {
    const bool left = clockwise != Host->SwitchMouseButtons();
    return left ? MouseButton::Left : MouseButton::Right;
}

void UpdateClock() {
    if (!ClockRunning)
        return;
    Host->SetClockText(FormatElapsed(Host->CurrentTimeOfDay()));
}

void GameWon() {
    const std::string finalTime = FormatElapsed(Host->CurrentTimeOfDay());
    Host->SetClockText(finalTime);
    GameActive = false;
    SetClockRunning(false);
    InProgress = false;
    Host->GameChanged();
    Host->RunHiscoreFlow(finalTime);
    NewGame();
}

} // namespace tubix
