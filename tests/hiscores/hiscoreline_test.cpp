/*
 * Checks the stored form of a hiscore line: eight check digits, two digits each for board width
 * and height, eight time digits, then the name's bytes unchanged. Fixed lines pin every byte; the
 * other tests sweep board sizes, negative sums, the 50-entry key and lines that must fail to
 * decode.
 */
#include "hiscores/checkconstants.h"
#include "hiscores/hiscoreline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tubix {
namespace {

std::string TimeText(int hours, int minutes, int seconds, int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hours, minutes, seconds, hundredths);
    return text;
}

std::string Entry(const std::string& time, const std::string& name) {
    return time + "   " + name;
}

// Lines worked out apart from the program; stored files depend on every byte of them.
struct StoredLine {
    std::string entry;
    int width;
    int height;
    std::string line;
};

TEST(HiscoreLine, EncodesStoredLinesByteForByte) {
    const std::vector<StoredLine> cases = {
        {"00:00:12.34   Player", 5, 5, "01314318050500001234Player"},
        {"01:02:03.04   ", 12, 7, "45680712120701020304"},
        {"00:59:59.99     Zo\xc3\xab  ", 50, 50, "19318620505000595999  Zo\xc3\xab  "},
        {"00:00:00.01   " + std::string(40, '\xff'), 20, 30,
         "56370452203000000001" + std::string(40, '\xff')},
        // The Cyrillic name makes the check sum negative.
        {"12:34:56.78   \xd0\x9f\xd1\x91\xd1\x82\xd1\x80 \xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\xd0\xbe"
         "\xd0\xb2\xd0\xb8\xd1\x87 \xd0\xa1\xd0\xb8\xd0\xb4\xd0\xbe\xd1\x80\xd0\xbe\xd0\xb2",
         8, 9,
         "68660152080912345678\xd0\x9f\xd1\x91\xd1\x82\xd1\x80 \xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"
         "\xd0\xbe\xd0\xb2\xd0\xb8\xd1\x87 "
         "\xd0\xa1\xd0\xb8\xd0\xb4\xd0\xbe\xd1\x80\xd0\xbe\xd0\xb2"},
    };
    for (const StoredLine& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EncodeHiscoreLine(c.entry, c.width, c.height), c.line);
        EXPECT_EQ(DecodeCheckedLine(c.line, c.width, c.height), c.entry);
        EXPECT_EQ(DecodeHiscoreLine(c.line, c.width, c.height), c.entry);
    }
}

TEST(HiscoreLine, RoundTripsEveryBoardSize) {
    const std::vector<std::string> names = {
        "",
        "Ann",
        "  spaced at both ends  ",
        "J\xc3\xbcrgen \xe5\xb1\xb1\xe7\x94\xb0",
        std::string(60, '\x80'), // a check sum far below zero
        "A name long enough to run past the end of the key once",
    };
    // 46 x 46 sizes with six names each; the time is built from the size and name index so each
    // field stays in range, for example hours as width % 24 and hundredths at most 5 * 17 = 85.
    for (int width = 5; width <= 50; ++width) {
        for (int height = 5; height <= 50; ++height) {
            for (std::size_t n = 0; n < names.size(); ++n) {
                const std::string entry = Entry(
                    TimeText(width % 24, height, (width * height) % 60, int(n) * 17), names[n]);
                const std::string line = EncodeHiscoreLine(entry, width, height);
                // Each line is the 20-character prefix plus the name's bytes, whatever the name
                // holds.
                ASSERT_EQ(line.size(), 20 + names[n].size()) << entry;
                ASSERT_EQ(DecodeCheckedLine(line, width, height), entry) << width << "x" << height;
            }
        }
    }
}

TEST(HiscoreLine, NegativeCheckSumsFillTheirDigitFields) {
    // Two hundred copies of a byte above 0x7f push the check sum below zero, as the next assert
    // requires.
    const std::string entry = Entry("00:00:01.00", std::string(200, '\x90'));
    const std::string line = EncodeHiscoreLine(entry, 5, 5);
    ASSERT_LT(HiscoreCheckSum(std::string_view(line).substr(8)), 0);
    // Even a negative sum leaves all 20 leading positions decimal digits, with no minus sign.
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_TRUE(line[i] >= '0' && line[i] <= '9') << "position " << i + 1;
    EXPECT_EQ(DecodeCheckedLine(line, 5, 5), entry);
}

TEST(HiscoreLine, CheckRemaindersAreNeverNegative) {
    const struct {
        std::int32_t sum;
        int modulus;
        int remainder;
    } cases[] = {{0, 7, 0},        {13, 7, 6},   {-1, 7, 6},          {-7, 7, 0},
                 {-998, 997, 996}, {-89, 89, 0}, {INT32_MIN, 97, 31}, {INT32_MAX, 997, 482}};
    // Each expected remainder lies in 0 .. modulus - 1, for example -998 = -2 * 997 + 996 gives
    // 996 and -1 mod 7 gives 6.
    for (const auto& c : cases)
        EXPECT_EQ(CheckRemainder(c.sum, c.modulus), c.remainder) << c.sum << " mod " << c.modulus;
}

TEST(HiscoreLine, EmptyNameGivesTheShortestLine) {
    const std::string line = EncodeHiscoreLine("03:14:15.92   ", 9, 11);
    // An empty name leaves just the 20 fixed characters.
    EXPECT_EQ(line.size(), 20u);
    EXPECT_EQ(DecodeCheckedLine(line, 9, 11), "03:14:15.92   ");
    // The same with an entry cut short after its time: missing positions read as empty.
    EXPECT_EQ(EncodeHiscoreLine("03:14:15.92", 9, 11), line);
}

TEST(HiscoreLine, LinesShorterThanTwentyCharactersFail) {
    const std::string line = EncodeHiscoreLine("00:00:09.99   ", 5, 5);
    // Every prefix shorter than the 20 characters, down to the empty string, decodes to an empty
    // entry.
    for (std::size_t length = 0; length < line.size(); ++length)
        EXPECT_EQ(DecodeCheckedLine(line.substr(0, length), 5, 5), "") << length;
}

TEST(HiscoreLine, KeyWrapsAfterItsFiftiethCharacter) {
    // Twelve size and time digits plus 89 letters make 101 bytes, so indices 50 and 100 both use
    // key entry 0.
    const std::string payload = "050500001234" + std::string(89, 'n');
    for (std::size_t index : {0u, 1u, 49u, 50u, 51u, 99u, 100u}) {
        std::string changed = payload;
        changed[index] = static_cast<char>(changed[index] + 1);
        // Raising one byte by 1 moves the sum by exactly the key value at that index modulo 50.
        EXPECT_EQ(HiscoreCheckSum(changed) - HiscoreCheckSum(payload), HiscoreKey[index % 50])
            << index;
    }
    const std::string entry = Entry("00:10:00.00", std::string(37, 'x') + "YZ"); // payload of 51
    EXPECT_EQ(DecodeCheckedLine(EncodeHiscoreLine(entry, 5, 5), 5, 5), entry);
}

TEST(HiscoreLine, LineOfAnotherSizeFails) {
    const std::string line = EncodeHiscoreLine("00:01:00.00   Mo", 12, 7);
    EXPECT_EQ(DecodeCheckedLine(line, 12, 7), "00:01:00.00   Mo");
    // The size is part of the checked text, so a swapped size or one off by one fails.
    EXPECT_EQ(DecodeCheckedLine(line, 7, 12), "");
    EXPECT_EQ(DecodeCheckedLine(line, 12, 8), "");
    EXPECT_EQ(DecodeCheckedLine(line, 13, 7), "");
}

TEST(HiscoreLine, SeparatorsAreNotStored) {
    // Only the digit pairs and the name from position 14 on are read; decoding rebuilds the
    // separators as ':', ':', '.' and three spaces.
    const std::string line = EncodeHiscoreLine("00-01/02,03xyzBo", 5, 5);
    EXPECT_EQ(line, EncodeHiscoreLine("00:01:02.03   Bo", 5, 5));
    EXPECT_EQ(DecodeCheckedLine(line, 5, 5), "00:01:02.03   Bo");
}

TEST(HiscoreLine, AnyChangedCheckValueFails) {
    const std::string line = EncodeHiscoreLine("00:02:30.50   Eve", 10, 10);
    for (std::size_t position = 0; position < 8; ++position) {
        for (char replacement : {'0', '5', '9', 'x', ' ', '-'}) {
            // A replacement equal to the digit already there would leave the line valid, so it is
            // skipped.
            if (replacement == line[position]) continue;
            std::string changed = line;
            changed[position] = replacement;
            EXPECT_EQ(DecodeCheckedLine(changed, 10, 10), "")
                << "position " << position + 1 << " = " << replacement;
        }
    }
}

TEST(HiscoreLine, TimeFieldsThatAreNoNumberFail) {
    for (const char* entry : {"ab:00:00.00   N", "00:-1:00.00   N", "00:00: 1.00   N",
                              "00:00:00.1x   N", "00:00:00.-1   N"}) {
        // Encoding takes these fields as they stand, but decoding wants two digits per field, so a
        // sign, space or letter fails.
        const std::string line = EncodeHiscoreLine(entry, 5, 5);
        EXPECT_EQ(DecodeCheckedLine(line, 5, 5), "") << entry;
    }
}

} // namespace
} // namespace tubix
