#pragma once

#include <cstdint>
#include <string>

namespace tubix {

// A local time of day to the hundredth of a second.
struct TimeOfDay {
    std::uint8_t Hour = 0;      // 0..23
    std::uint8_t Minute = 0;    // 0..59
    std::uint8_t Second = 0;    // 0..59
    std::uint8_t Hundredth = 0; // 0..99, the clock's millisecond divided by 10
};

enum class MouseButton { Left, Right, Middle };

// The longest time the clock counts to, in hundredths: 99:59:59.99, the most that the two digits
// of the hours hold. A game taken back again and again may be played for longer than a day.
inline constexpr std::int32_t MaxElapsed = 100 * 360'000 - 1;

struct KeptGame;

// Everything the game flow needs from the window, the renderer, the settings store, the
// hiscore table and the platform. The main window implements it; tests hand over a substitute.
class GameHost {
  public:
    virtual ~GameHost() = default;

    virtual void SetClockText(const std::string& text) = 0; // status bar panel 0
    virtual bool MarksShown() = 0;                         // "Mark ends" is checked
    virtual void SetMarksShown(bool shown) = 0;
    virtual void DrawMap() = 0;
    // NewGame has drawn a new board.
    virtual void NewBoardStarted() = 0;
    virtual void DrawTile(int column, int row, int mask) = 0;
    virtual void FitDisplay(int width, int height) = 0;
    virtual bool SwitchMouseButtons() = 0;
    virtual bool PlaySounds() = 0;
    virtual void PlayClickSound() = 0;
    virtual int TileWidth() = 0;
    virtual int TileHeight() = 0;
    virtual void WriteRegInteger(const std::string& name, int value) = 0;
    virtual void RunHiscoreFlow(const std::string& finalTime) = 0;
    virtual TimeOfDay CurrentTimeOfDay() = 0;
    // The clock has started or stopped: UpdateClock has something to show only in between, so
    // that the host need call it only then.
    virtual void ClockRunningChanged(bool running) = 0;
    // A piece has turned, or the game has been won: what a kept copy of the game follows.
    virtual void GameChanged() = 0;
};

// The game flags and the time of the first rotating click of the current game.
extern bool GameActive;
extern bool ClockRunning;
extern TimeOfDay StartTime;

// The host must be set before any operation below runs; the flow does not own it.
void SetGameHost(GameHost* host);

// Puts the flags and the clock back into their start-up state and detaches the host.
void ResetGame();

void NewGame();
void SetMapSize(int width, int height);
void DisplayMouseDown(MouseButton button, int x, int y);
// A click of `button` on the cell (column, row): what a mouse-down anywhere on that cell does.
// The keyboard's turns are such clicks too. A cell off the board turns nothing.
void CellClick(MouseButton button, int column, int row);
// The button whose click turns a piece clockwise, or counter-clockwise, as the buttons are
// switched now.
MouseButton TurningButton(bool clockwise);
// Shows the elapsed time while the clock runs; does nothing otherwise.
void UpdateClock();
std::string FormatElapsed(TimeOfDay now);
void GameWon();

// True from the first turn of a game until it is won or a new board replaces it, and for a
// game taken back by ResumeGame: a game that is worth keeping when the program closes.
bool GameInProgress();
// The hundredths of a second the current game has been played at the time of day `now`: the time
// it was taken back with, and while the clock runs the time since its first turn in this run.
std::int32_t PlayedTime(TimeOfDay now);
// The elapsed-time text of a number of hundredths.
std::string ElapsedText(std::int32_t hundredths);
// The current game's board, size and time played, read from the host's clock; the parts of a
// kept game that the window's view adds are left empty.
KeptGame GameToKeep();
// Shows a kept game instead of a new board: makes its size the current one as SetMapSize does
// (stored and fitted), puts its pieces on the board and shows its time. The clock stands until
// the first turn, as on a new board, and then runs on from that time. The game's size and masks
// must be in range (DecodeKeptGame sees to that).
void ResumeGame(const KeptGame& game);

// A time of day in hundredths of a second since midnight.
std::int32_t HundredthsSinceMidnight(TimeOfDay time);

} // namespace tubix
