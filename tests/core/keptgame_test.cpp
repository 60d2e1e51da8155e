// The kept game's text: written and read back whole, and refused with its reason when it is
// cut, edited, of another version or out of range.
#include "core/checkvalues.h"
#include "core/game.h"
#include "core/keptgame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tubix {
namespace {

// 5 x 5 with every mask once and some twice, two locks and the frame shown at (4, 2).
KeptGame SmallGame() {
    // Masks (i * 7) % 16 take all 16 values once for i 0-15, because 7 and 16 share no factor, and
    // repeat nine of them for i 16-24; cells are stored row by row.
    KeptGame game;
    game.Width = 5;
    game.Height = 5;
    for (int i = 0; i < 25; ++i)
        game.Cells.push_back((i * 7) % 16);
    game.Elapsed = 123'456;
    game.Locked = {{0, 0}, {3, 1}};
    game.Frame = {4, 2};
    game.FrameShown = true;
    return game;
}

// A text sealed with the check line that the lines before it need: a kept game as another
// program might write it, which only the reading of its fields can refuse.
std::string Sealed(const std::string& payload) {
    // The check line holds CheckValuesText of every byte before it, so a text made here passes the
    // check and any refusal comes from its fields.
    return payload + "check " + CheckValuesText(payload) + "\n";
}

// The text of SmallGame without its check line.
std::string SmallPayload() {
    const std::string text = EncodeKeptGame(SmallGame());
    // rfind finds the last "check ", which is the check line, so the payload keeps the newline
    // that ends its last row.
    return text.substr(0, text.rfind("check "));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // A pattern that is not found fails here, so a case that edits nothing is not taken for a
    // refusal of the text as it was.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The reason DecodeKeptGame gives, or "taken" when it takes the text.
std::string Refusal(const std::string& text) {
    // Only KeptGameError is caught; any other exception escapes and fails the test.
    try {
        DecodeKeptGame(text);
        return "taken";
    } catch (const KeptGameError& error) {
        return error.what();
    }
}

TEST(KeptGame, IsPlainTextWithTheVersionFirstAndTheCheckValuesLast) {
    // The lines come in this order: version; size as width then height; time; frame column, row
    // and shown; locked cells as column-row pairs; then one line per row of cells.
    EXPECT_EQ(EncodeKeptGame(SmallGame()), Sealed("Tubix kept game 1\n"
                                                  "size 5 5\n"
                                                  "time 123456\n"
                                                  "frame 4 2 shown\n"
                                                  "locked 0 0 3 1\n"
                                                  "0 7 14 5 12\n"
                                                  "3 10 1 8 15\n"
                                                  "6 13 4 11 2\n"
                                                  "9 0 7 14 5\n"
                                                  "12 3 10 1 8\n"));
}

TEST(KeptGame, ComesBackAsItWasWritten) {
    std::vector<KeptGame> games{SmallGame()};
    KeptGame largest;
    // The largest board locks each of its 2500 cells and takes the highest time, so the longest
    // lines and the top of each range must survive the round trip.
    largest.Width = MaxMapSize;
    largest.Height = MaxMapSize;
    for (int row = 0; row < MaxMapSize; ++row)
        for (int column = 0; column < MaxMapSize; ++column) {
            largest.Cells.push_back((row + column) % 16);
            largest.Locked.push_back({column, row});
        }
    largest.Elapsed = MaxElapsed;
    largest.Frame = {49, 49};
    games.push_back(largest);
    // A board taller than wide shows that width and height are not swapped, and it also writes and
    // reads back an empty lock list.
    KeptGame narrow;
    narrow.Width = 5;
    narrow.Height = 12;
    narrow.Cells.assign(60, 15);
    narrow.Frame = {0, 11};
    games.push_back(narrow);
    // The comparison uses KeptGame's operator==, so every field must come back, including
    // FrameShown where it is left at its default.
    for (const KeptGame& game : games)
        EXPECT_EQ(DecodeKeptGame(EncodeKeptGame(game)), game) << game.Width << "x" << game.Height;
}

// Any byte before the check line changed to another digit, letter or space is seen: the time,
// the size, every cell, lock and the frame.
TEST(KeptGame, EveryChangedByteIsSeen) {
    const std::string text = EncodeKeptGame(SmallGame());
    const std::size_t payloadEnd = text.rfind("check ");
    // Newlines are left alone so every line keeps its place; size() - 1 stops before the final
    // one.
    for (std::size_t at = 0; at < text.size() - 1; ++at) {
        if (text[at] == '\n') continue;
        for (char other : std::string("0123456789 x-")) {
            if (other == text[at]) continue;
            std::string changed = text;
            changed[at] = other;
            const std::string reason = Refusal(changed);
            EXPECT_NE(reason, "taken") << "byte " << at << " as '" << other << "'";
            // Bytes of the version text give version reasons and bytes of the check line can break
            // its form, so only the bytes between them, from offset 17 on, must fail on the check
            // values alone.
            if (at >= std::string("Tubix kept game 1").size() && at < payloadEnd) {
                EXPECT_EQ(reason, "its check values do not match: it was edited or damaged")
                    << "byte " << at << " as '" << other << "'";
            }
        }
    }
}

TEST(KeptGame, EveryFieldEditedOnceIsRefused) {
    const std::string text = EncodeKeptGame(SmallGame());
    // Each edit keeps the text well formed, so only the check values can catch it; the last edit
    // swaps two whole rows without changing any single line's form.
    const std::pair<const char*, const char*> edits[] = {
        {"size 5 5", "size 5 6"},
        {"size 5 5", "size 6 5"},
        {"time 123456", "time 123457"},
        {"time 123456", "time 23456"},
        {"frame 4 2", "frame 4 3"},
        {"frame 4 2 shown", "frame 4 2 hidden"},
        {"locked 0 0 3 1", "locked 0 0"},
        {"locked 0 0 3 1", "locked 0 0 3 1 2 2"},
        {"0 7 14 5 12", "0 7 13 5 12"},
        {"12 3 10 1 8", "12 3 10 1 4"},
        {"0 7 14 5 12\n3 10", "3 10 1 8 15\n0 7"},
    };
    for (const auto& [from, to] : edits)
        EXPECT_EQ(Refusal(Replaced(text, from, to)),
                  "its check values do not match: it was edited or damaged")
            << from << " -> " << to;
    // The check values themselves, each digit.
    const std::size_t check = text.rfind("check ") + 6;
    for (std::size_t at = check; at < check + 8; ++at) {
        std::string changed = text;
        changed[at] = changed[at] == '9' ? '0' : static_cast<char>(changed[at] + 1);
        EXPECT_EQ(Refusal(changed), "its check values do not match: it was edited or damaged")
            << at;
    }
}

TEST(KeptGame, ATextCutAnywhereIsRefused) {
    const std::string text = EncodeKeptGame(SmallGame());
    for (std::size_t length = 0; length < text.size(); ++length) {
        const std::string reason = Refusal(text.substr(0, length));
        EXPECT_NE(reason, "taken") << length;
        // Cut at a line end, after the version line: the check line is missing.
        if (length > 18 && text[length - 1] == '\n') {
            EXPECT_EQ(reason, "it is cut short") << length;
        }
    }
    EXPECT_EQ(Refusal(""), "it is empty");
    // An extra line after the check line is refused with the same reason as a missing check line.
    EXPECT_EQ(Refusal(text + "\n"), "it is cut short") << "a line after the check line";
}

TEST(KeptGame, OnlyItsOwnVersionIsRead) {
    const std::string payload = SmallPayload();
    struct Case {
        std::string first;
        const char* reason;
    };
    const Case cases[] = {
        {"Tubix kept game 2", "it is of an unknown version 2"},
        {"Tubix kept game 10", "it is of an unknown version 10"},
        {"Tubix kept game 01", "it is of an unknown version 01"},
        {"Tubix kept game", "it is not a kept game"},
        {"Tubix kept game -1", "it is not a kept game"},
        {"Tubix kept game 1 ", "it is not a kept game"},
        {"tubix kept game 1", "it is not a kept game"},
        {"\"TileMapWidth\"=dword:00000005", "it is not a kept game"},
    };
    // Each first line is sealed anew, so the check values match and only the version line decides.
    // A plain number other than 1 is an unknown version, quoted as written. Anything else, even a
    // trailing space, lower case or a line of another format, is not a kept game.
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(Sealed(Replaced(payload, "Tubix kept game 1", c.first))), c.reason)
            << c.first;
}

// Texts with check values that match, as another program might write them: each field out of
// its range or not understood is refused, and says which.
TEST(KeptGame, FieldsOutOfRangeOrNotUnderstoodAreRefused) {
    // EncodeKeptGame writes sizes and values out of range as they are and seals them, so these
    // texts reach the field checks.
    auto withSize = [](int width, int height) {
        KeptGame game;
        game.Width = width;
        game.Height = height;
        game.Cells.assign(static_cast<std::size_t>(width * height), 0);
        return EncodeKeptGame(game);
    };
    auto with = [](auto change) {
        KeptGame game = SmallGame();
        change(game);
        return EncodeKeptGame(game);
    };
    const std::string payload = SmallPayload();
    struct Case {
        std::string text;
        const char* reason;
    };
    // Coordinates in reasons are column then row, so Cells[7] of a 5-wide board is (2, 1). Each
    // side must be 5..50 and the time 0..35999999 hundredths, which makes MaxElapsed + 1 36000000.
    const Case cases[] = {
        {withSize(4, 5), "its board of 4 x 5 cells is outside 5..50"},
        {withSize(5, 51), "its board of 5 x 51 cells is outside 5..50"},
        {withSize(0, 0), "its board of 0 x 0 cells is outside 5..50"},
        {with([](KeptGame& g) { g.Cells[7] = 16; }), "its cell (2, 1) holds 16, outside 0..15"},
        {with([](KeptGame& g) { g.Cells[24] = -1; }), "its cell (4, 4) holds -1, outside 0..15"},
        {with([](KeptGame& g) {
             // Column 5 is one past the last column of a 5-wide board.
             g.Locked.push_back({5, 0});
         }),
         "its locked cell (5, 0) is off the board"},
        {with([](KeptGame& g) {
             // A negative coordinate is refused the same way as one past the edge.
             g.Locked.push_back({0, -1});
         }),
         "its locked cell (0, -1) is off the board"},
        {with([](KeptGame& g) {
             // Row 5 is one past the last row of a 5-high board.
             g.Frame = {2, 5};
         }),
         "its framed cell (2, 5) is off the board"},
        {with([](KeptGame& g) { g.Elapsed = -1; }),
         "its time of -1 hundredths is outside 0..35999999"},
        {with([](KeptGame& g) { g.Elapsed = MaxElapsed + 1; }),
         "its time of 36000000 hundredths is outside 0..35999999"},
        {Sealed(Replaced(payload, "size 5 5", "size 5")), "line 2 is not understood"},
        {Sealed(Replaced(payload, "size 5 5", "size  5 5")), "line 2 is not understood"},
        {Sealed(Replaced(payload, "size 5 5", "size +5 5")), "line 2 is not understood"},
        {Sealed(Replaced(payload, "size 5 5", "size 0x5 5")), "line 2 is not understood"},
        {Sealed(Replaced(payload, "size 5 5", "width 5 5")), "line 2 is not understood"},
        {Sealed(Replaced(payload, "time 123456", "time 1234567890")), "line 3 is not understood"},
        {Sealed(Replaced(payload, "time 123456", "time --5")), "line 3 is not understood"},
        {Sealed(Replaced(payload, "shown", "seen")), "line 4 is not understood"},
        {Sealed(Replaced(payload, "frame 4 2 shown", "frame 4 shown")), "line 4 is not understood"},
        {Sealed(Replaced(payload, "locked 0 0 3 1", "locked 0 0 3")), "line 5 is not understood"},
        {Sealed(Replaced(payload, "locked 0 0 3 1", "locked 0 0 3 1 ")),
         "line 5 is not understood"},
        {Sealed(Replaced(payload, "0 7 14 5 12\n", "0 7 14 5\n")), "line 6 is not understood"},
        {Sealed(Replaced(payload, "0 7 14 5 12\n", "0 7 14 5 12 1\n")), "line 6 is not understood"},
        {Sealed(Replaced(payload, "\n12 3 10 1 8\n", "\n")), "line 10 is not understood"},
        {Sealed(payload + "1 2 3 4 5\n"), "line 11 is not understood"},
        {Sealed(Replaced(payload, "0 7 14 5 12\n", "0 7 14 5 12\r\n")), "line 6 is not understood"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(c.text), c.reason) << c.text;
}

} // namespace
} // namespace tubix
