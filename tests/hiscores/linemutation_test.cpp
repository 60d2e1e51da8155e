// Damaged lines: every single-byte change, loss or doubling of a set of valid lines must decode
// to the empty text or to a well-formed entry, and never read outside the line (the sanitizer
// build runs this too).
#include "hiscores/checkconstants.h"
#include "hiscores/hiscoreline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tubix {
namespace {

constexpr int Width = 7;
constexpr int Height = 9;

std::string OlderLine(const std::string& body, signed char passes) {
    unsigned char sum = 0;
    for (char byte : body)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(byte));
    const int remainder = static_cast<signed char>(sum) % LegacyCheckModulus;
    std::string scrambled = body;
    std::size_t keyIndex = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (char& byte : scrambled)
            byte = static_cast<char>(byte ^ (HiscoreKey[keyIndex++ % 50] & LegacyKeyMask));
    return std::string(1, static_cast<char>(passes)) +
           static_cast<char>((remainder + LegacyCheckOffset) & 0xFF) + scrambled;
}

std::vector<std::string> ValidLines() {
    std::vector<std::string> lines;
    for (const std::string& entry :
         {std::string("00:00:07.12   "), std::string("00:01:00.00   Zed"),
          std::string("23:59:59.99   \xe2\x98\x83 snow \xe2\x98\x83"),
          "00:00:31.41   " + std::string(45, '\xa0')})
        lines.push_back(EncodeHiscoreLine(entry, Width, Height));
    lines.push_back(OlderLine("00:00:12.00   Oldie", 5));
    lines.push_back(OlderLine("A0709" + std::string("00:00:12.00   Sized"), 2));
    lines.push_back(OlderLine("00:00:12.00   Plain", 0));
    return lines;
}

// Time text with ":", ":" and ".", three spaces, a name; and it survives a round of saving.
void ExpectWellFormed(const std::string& entry, const std::string& line) {
    if (entry.empty()) return;
    ASSERT_GE(entry.size(), 14u) << line;
    EXPECT_EQ(entry[2], ':') << line;
    EXPECT_EQ(entry[5], ':') << line;
    EXPECT_EQ(entry[8], '.') << line;
    EXPECT_EQ(entry.substr(11, 3), "   ") << line;
    EXPECT_EQ(DecodeHiscoreLine(EncodeHiscoreLine(entry, Width, Height), Width, Height), entry)
        << line;
}

TEST(LineMutation, ChangedBytesDecodeToNothingOrAnEntry) {
    for (const std::string& line : ValidLines()) {
        ASSERT_FALSE(DecodeHiscoreLine(line, Width, Height).empty()) << line;
        for (std::size_t i = 0; i < line.size(); ++i) {
            for (int value = 0; value < 256; ++value) {
                std::string changed = line;
                changed[i] = static_cast<char>(value);
                ExpectWellFormed(DecodeHiscoreLine(changed, Width, Height), changed);
            }
        }
    }
}

TEST(LineMutation, DroppedOrDoubledBytesDecodeToNothingOrAnEntry) {
    for (const std::string& line : ValidLines()) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            std::string dropped = line;
            dropped.erase(i, 1);
            ExpectWellFormed(DecodeHiscoreLine(dropped, Width, Height), dropped);
            std::string doubled = line;
            doubled.insert(i, 1, line[i]);
            ExpectWellFormed(DecodeHiscoreLine(doubled, Width, Height), doubled);
        }
        for (std::size_t length = 0; length < line.size(); ++length) {
            const std::string cut = line.substr(0, length);
            ExpectWellFormed(DecodeHiscoreLine(cut, Width, Height), cut);
        }
    }
}

TEST(LineMutation, ChangedTimeOrNameIsRejected) {
    // A current line guards its payload: a changed digit or name byte never passes its checks.
    const std::string line = EncodeHiscoreLine("00:01:00.00   Zed", Width, Height);
    for (std::size_t i = 12; i < line.size(); ++i) {
        std::string changed = line;
        changed[i] = static_cast<char>(changed[i] ^ 1);
        EXPECT_EQ(DecodeCheckedLine(changed, Width, Height), "") << i;
    }
}

} // namespace
} // namespace tubix
