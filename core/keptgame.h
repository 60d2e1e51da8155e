#pragma once

#include "core/board.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tubix {

// A cell of the board, column first.
struct BoardCell {
    int Column = 0;
    int Row = 0;

    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// An unfinished game as it is kept between runs of the program: the board, the time played on
// it, and what the player sees on it beyond the pieces.
struct KeptGame {
    int Width = MinMapSize;
    int Height = MinMapSize;
    std::vector<ConnectionMask> Cells; // row by row, Width x Height
    std::int32_t Elapsed = 0;          // hundredths of a second played
    std::vector<BoardCell> Locked;
    BoardCell Frame;         // the keyboard's frame
    bool FrameShown = false; // whether the frame was shown

    ConnectionMask Cell(int column, int row) const {
        return Cells[static_cast<std::size_t>(row * Width + column)];
    }

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// Why a kept game's text cannot be taken back; its text says so in a few words.
class KeptGameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The version that EncodeKeptGame writes and the only one DecodeKeptGame reads.
inline constexpr int KeptGameVersion = 1;

// A kept game as plain text: a version line first, one line for each of size, time, frame and
// locked cells, a line of masks for each row, and last the check values of everything before
// them (the hiscore lines' check values), so that a change of any of it is seen:
//   Tubix kept game 1
//   size 6 5
//   time 123456
//   frame 2 3 shown
//   locked 0 0 4 1
//   1 5 12 0 3 10
//   ...
//   check 31234567
std::string EncodeKeptGame(const KeptGame& game);

// Reads a text of EncodeKeptGame, whole or not at all: throws a KeptGameError that says why
// when the text is cut short, edited, of another version or describes no board of 5..50 cells
// a side with masks 0..15 and locked and framed cells on it.
KeptGame DecodeKeptGame(std::string_view text);

} // namespace tubix
