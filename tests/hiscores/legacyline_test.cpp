#include "hiscores/checkconstants.h"
#include "hiscores/hiscoreline.h"
#include "hiscores/legacyline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tubix {
namespace {

// The check character that the older writer put in front of a body.
char LegacyCheck(const std::string& body) {
    unsigned char sum = 0;
    for (char byte : body)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(byte));
    const int remainder = static_cast<signed char>(sum) % LegacyCheckModulus;
    return static_cast<char>((remainder + LegacyCheckOffset) & 0xFF);
}

// A line as the older writer made it: pass count, check character, then the body XORed with
// the masked key, pass after pass, the key index running on across passes.
std::string ScrambledLine(const std::string& body, signed char passes) {
    std::string scrambled = body;
    std::size_t keyIndex = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (char& byte : scrambled)
            byte = static_cast<char>(byte ^ (HiscoreKey[keyIndex++ % 50] & LegacyKeyMask));
    return std::string(1, static_cast<char>(passes)) + LegacyCheck(body) + scrambled;
}

struct LegacyCase {
    const char* what;
    std::string body;
    signed char passes;
    int width;
    int height;
    std::string entry; // empty: rejected
};

TEST(LegacyLine, DecodesOlderLines) {
    const std::string name = "Grace";
    const std::string entry = "00:03:07.25   " + name;
    const std::vector<LegacyCase> cases = {
        {"no prefix, small board", entry, 3, 5, 5, entry},
        {"no prefix, any board", entry, 3, 50, 17, entry},
        {"prefix of its own size", "A1207" + entry, 2, 12, 7, entry},
        {"prefix of another size", "A1207" + entry, 2, 7, 12, ""},
        {"prefix with a size that is no number", "Axx07" + entry, 2, 12, 7, ""},
        {"one pass", entry, 1, 5, 5, entry},
        {"many passes", entry, 127, 5, 5, entry},
        {"pass count zero", entry, 0, 5, 5, entry},
        {"pass count byte 0x80", entry, -128, 5, 5, entry},
        {"pass count byte 0xFF", entry, -1, 5, 5, entry},
        {"name of bytes above 127", "00:00:59.01   \xc3\x98ystein \xc3\xa6\xc3\xb8", 9, 5, 5,
         "00:00:59.01   \xc3\x98ystein \xc3\xa6\xc3\xb8"},
        {"name with spaces at both ends", "00:00:59.01    Al ", 4, 5, 5, "00:00:59.01    Al "},
        {"eighteen characters with the prefix", "A0505" + std::string("00:00:01.00  "), 5, 5, 5,
         ""},
        {"nineteen characters with the prefix", "A0505" + std::string("00:00:01.00   "), 5, 5, 5,
         "00:00:01.00   "},
        {"name of three characters", "00:00:01.00   abc", 5, 5, 5, ""},
        {"name of four characters", "00:00:01.00   abcd", 5, 5, 5, "00:00:01.00   abcd"},
        {"letter in the time", "00:0a:01.00   abcd", 5, 5, 5, ""},
        {"byte above 127 in the time", "00:00:0\xb1.00   abcd", 5, 5, 5, ""},
        {"wrong separator", "00:00:01:00   abcd", 5, 5, 5, ""},
        {"two spaces only", "00:00:01.00  abcde", 5, 5, 5, ""},
    };
    for (const LegacyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = ScrambledLine(c.body, c.passes);
        EXPECT_EQ(DecodeLegacyLine(line, c.width, c.height), c.entry);
        EXPECT_EQ(DecodeHiscoreLine(line, c.width, c.height), c.entry);
    }
}

// Lines worked out by hand from the older format, so that a change of the key, the mask, the
// modulus or the offset shows even where the tests above would agree with it. Each body byte is
// XORed with the low four bits of key character c (c counting on across passes); the check
// character is the body's byte sum, wrapped at 8 bits and read as signed, remainder by 47
// truncated, plus 80.
TEST(LegacyLine, DecodesLinesOfTheOlderWriter) {
    const struct {
        const char* what;
        std::string line;
        int width;
        int height;
        std::string entry;
    } cases[] = {
        // One pass; byte sum 1141 wraps to 117, 117 mod 47 = 23, 23 + 80 = 103 "g".
        {"one pass", "\x01g41=3?726,5< + Cvkkc", 5, 5, "00:03:07.25   Grace"},
        // Two passes, the second from key character 22 on; sum 157 reads as -99, remainder -5,
        // check 75 "K".
        {"two passes with the size prefix", "\x02KF>;13;987?449&23*!/Aab", 12, 7,
         "01:02:03.04   Ada"},
        // Three passes over a name of bytes above 127; sum 152 reads as -104, remainder -10,
        // check 70 "F".
        {"three passes, bytes above 127", "\x03" + std::string("F52383>61+<9++'Kk\xcd\xb2ve"), 5, 5,
         "00:00:59.01   Bj\xc3\xb8rn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeLegacyLine(c.line, c.width, c.height), c.entry);
        EXPECT_EQ(DecodeHiscoreLine(c.line, c.width, c.height), c.entry);
    }
}

TEST(LegacyLine, PassCountOfZeroOrLessLeavesTheBodyAsItIs) {
    const std::string body = "00:00:02.00   Plain";
    for (char passByte : {'\x00', '\x80', '\xc0', '\xff'}) {
        const std::string line = std::string(1, passByte) + LegacyCheck(body) + body;
        EXPECT_EQ(DecodeLegacyLine(line, 6, 6), body) << int(passByte);
    }
}

TEST(LegacyLine, WrongCheckCharacterFails) {
    std::string line = ScrambledLine("00:00:02.00   Checked", 7);
    ASSERT_EQ(DecodeLegacyLine(line, 5, 5), "00:00:02.00   Checked");
    line[1] = static_cast<char>(line[1] + 1);
    EXPECT_EQ(DecodeLegacyLine(line, 5, 5), "");
}

TEST(LegacyLine, ValidatesDescrambledBodies) {
    const std::string body = "A0808" + std::string("01:00:00.00   Ida");
    EXPECT_EQ(ValidateLegacyLine(body, LegacyCheck(body), 8, 8), "01:00:00.00   Ida");
    EXPECT_EQ(ValidateLegacyLine(body, LegacyCheck(body), 8, 9), "");
    EXPECT_EQ(ValidateLegacyLine(body, static_cast<char>(LegacyCheck(body) ^ 1), 8, 8), "");
}

TEST(LegacyLine, EmptyAndOneCharacterLinesFail) {
    for (const std::string& line : {std::string(), std::string("7"), std::string(1, '\0')}) {
        EXPECT_EQ(DecodeLegacyLine(line, 5, 5), "");
        EXPECT_EQ(DecodeCheckedLine(line, 5, 5), "");
        EXPECT_EQ(DecodeHiscoreLine(line, 5, 5), "");
    }
}

TEST(LegacyLine, NeverScramblesTextIntoALineBreak) {
    // Every printable byte under every key character stays clear of CR and LF, so an older line
    // always comes back from its file in one piece.
    for (int byte = 0x20; byte < 0x100; ++byte)
        for (char key : HiscoreKey) {
            const int scrambled = byte ^ (key & LegacyKeyMask);
            EXPECT_TRUE(scrambled != '\r' && scrambled != '\n') << byte;
        }
    for (int remainder = -(LegacyCheckModulus - 1); remainder < LegacyCheckModulus; ++remainder) {
        const int check = (remainder + LegacyCheckOffset) & 0xFF;
        EXPECT_TRUE(check != '\r' && check != '\n') << remainder;
    }
}

} // namespace
} // namespace tubix
