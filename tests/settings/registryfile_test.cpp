/*
 * Tests the in-memory model of a registry-export-style settings file and the line parser beneath
 * it. A RegistryFile is built from file bytes. find(group, name) answers with a status and a
 * value, setValue edits the text, and content() gives the bytes back. ParseRegistryLine sorts a
 * single line into a value, a damaged value, a group header, a damaged header or another line. The
 * checks cover round trips of every value kind, forms typed by hand, unreadable lines kept
 * verbatim, and where new lines are placed.
 */
#include "settings/registryfile.h"
#include "settings/registryline.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace tubix {
namespace {

using Status = RegistryFile::Lookup::Status;
using Type = RegistryLine::Type;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Shows values in failure messages as their line in the file.
std::string shown(const RegValue& value) {
    // Formatting the value under a fixed name gives the very line the file would hold, so a
    // failure message shows the value as it would be written.
    return FormatValueLine(QStringLiteral("V"), value).toStdString();
}

TEST(RegistryFileTest, EveryValueRoundTripsOnALineOfItsOwn) {
    // Line breaks, NUL and control characters, quotes, backslashes, a leading byte order mark and
    // text that imitates value syntax all have to be escaped. Only then does each value stay on
    // one line and parse back unchanged.
    const RegValue values[] = {
        std::int32_t{0},
        std::int32_t{-1},
        std::int32_t{12},
        std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max(),
        QString(),
        text("/home/me/sets/wood.set"),
        text("two\nlines\r\nand a tab\there"),
        text("\"quoted\" and C:\\sets\\new.set and a closing \\"),
        text("J\xc3\xbcrgen \xe5\x90\x8d\xe5\x89\x8d \xf0\x9f\x8e\xae"),
        text("  blanks around  "),
        text("\xef\xbb\xbf starts with a byte order mark"),
        QStringLiteral("nul") + QChar::Null + QStringLiteral("\x01\x1f\x7f end"),
        text("looks like data\"=dword:00000001"),
        ExpandableText{text("%HOME%/sets/\"x\".set")},
        ExpandableText{},
        QByteArray(),
        QByteArray("\x00\xff\x10", 3),
        QByteArray(300, '\xab'),
    };
    // Each value goes into a fresh file in the empty group and is read back by a new RegistryFile
    // from the bytes alone. The comparison therefore tests the encoding, not a copy kept in
    // memory.
    for (const RegValue& value : values) {
        RegistryFile file;
        ASSERT_TRUE(file.setValue({}, QStringLiteral("V"), value));
        const QByteArray content = file.content();
        // Exactly one newline means two things: the empty group gets no header line, and any line
        // break inside a text was escaped.
        EXPECT_EQ(content.count('\n'), 1) << content.toStdString();
        const RegistryFile::Lookup read = RegistryFile(content).find({}, QStringLiteral("V"));
        EXPECT_EQ(read.status, Status::Found) << content.toStdString();
        EXPECT_EQ(read.value, value) << content.toStdString() << " read as " << shown(read.value);
    }
}

TEST(RegistryFileTest, NamesAndGroupsRoundTrip) {
    // Quotes, backslashes, a newline and brackets inside a name must be escaped in the quoted
    // name, so that "[not a group]" is not read back as a header.
    const QString names[] = {{},
                             text("a \"quoted\" name"),
                             text("back\\slash"),
                             text("new\nline"),
                             text("\xe5\x90\x8d\xe5\x89\x8d"),
                             text("[not a group]")};
    const QString groups[] = {{},
                              text("MainForm Placement"),
                              text(" spaced "),
                              text("odd]name"),
                              text("[bracketed]"),
                              text("\xe5\x90\x8d")};
    RegistryFile file;
    int number = 0;
    for (const QString& group : groups) {
        // Each group and name pair gets its own integer, 0 to 35 for six groups of six names. A
        // lookup that landed on the wrong line would therefore show a different number.
        for (const QString& name : names)
            ASSERT_TRUE(file.setValue(group, name, number++));
    }
    // Reading from content() checks the written text itself. The counter restarts so that the
    // reads follow the order of the writes.
    const RegistryFile read(file.content());
    number = 0;
    for (const QString& group : groups) {
        for (const QString& name : names) {
            const RegistryFile::Lookup found = read.find(group, name);
            EXPECT_EQ(found.status, Status::Found)
                << group.toStdString() << "/" << name.toStdString();
            EXPECT_EQ(found.value, RegValue(number++)) << file.content().toStdString();
        }
    }
}

// Traces of the cases: "dword:c" gives 12, because the digits are hex, need no padding and may be
// in either case. "FFFFFFFF" gives -1 and "80000000" gives the int32 minimum, by two's complement.
// "\x41\x0a" gives "A\n". In a hex value, each comma-separated item is one byte of one or two
// digits, so "1,a" gives the bytes 01 and 0a. Spaces around the "=", the items and the line, and a
// trailing CR, are all ignored.
TEST(RegistryFileTest, ReadsTheFormsAPersonMightType) {
    const struct {
        const char* line;
        RegValue value;
    } cases[] = {
        {"\"A\"=dword:c", std::int32_t{12}},
        {"  \"A\" = dword:FFFFFFFF  ", std::int32_t{-1}},
        {"\"A\"=dword:80000000\r", std::numeric_limits<std::int32_t>::min()},
        {"\"A\"=\"x\"\r", text("x")},
        {"\"A\"=\"raw\ttab\"", text("raw\ttab")},
        {"\"A\"=\"\\x41\\x0a\"", text("A\n")},
        {"\"A\"=\"\xc3\xa9t\xc3\xa9\"", text("\xc3\xa9t\xc3\xa9")},
        {"\"A\"=expand:\"%HOME%\"", ExpandableText{text("%HOME%")}},
        {"\"A\"=hex:", QByteArray()},
        {"\"A\"=hex: 01 , FF,2a ", QByteArray("\x01\xff\x2a", 3)},
        {"\"A\"=hex:1,a", QByteArray("\x01\x0a", 2)},
    };
    for (const auto& c : cases) {
        const RegistryLine line = ParseRegistryLine(c.line);
        EXPECT_EQ(line.type, Type::Value) << c.line;
        EXPECT_EQ(line.name, QStringLiteral("A")) << c.line;
        EXPECT_EQ(line.value, c.value) << c.line << " read as " << shown(line.value);
    }
}

// The damaged forms include: more than eight dword digits, a sign, a "0x" prefix or embedded
// space; a \x escape with one digit or above 7f; text after the closing quote; bytes that are not
// UTF-8; and hex bytes without commas. The name is still parsed, so a lookup can report the value
// as damaged rather than missing.
TEST(RegistryFileTest, AValueLineWithDataThatCannotBeUnderstoodIsDamaged) {
    const char* const lines[] = {
        "\"A\"=",
        "\"A\"=12",
        "\"A\"=dword:",
        "\"A\"=dword:123456789",
        "\"A\"=dword:-1",
        "\"A\"=dword:+1",
        "\"A\"=dword:0x1",
        "\"A\"=dword:1 2",
        "\"A\"=dword:12g",
        "\"A\"=\"open",
        "\"A\"=\"unknown \\q escape\"",
        "\"A\"=\"ends in a backslash\\",
        "\"A\"=\"\\x4\"",
        "\"A\"=\"\\x80\"",
        "\"A\"=\"x\" trailing",
        "\"A\"=\"\xff\xfe not UTF-8\"",
        "\"A\"=\"cut \xe5\x90\"",
        "\"A\"=expand:x",
        "\"A\"=hex:01,",
        "\"A\"=hex:0102",
        "\"A\"=hex:zz",
    };
    for (const char* line : lines) {
        const RegistryLine parsed = ParseRegistryLine(line);
        EXPECT_EQ(parsed.type, Type::Damaged) << line;
        EXPECT_EQ(parsed.name, QStringLiteral("A")) << line;
    }
}

// These are blank lines, comments, unquoted or "@" names, a missing "=", a lone "]", and names
// with a bad escape or invalid UTF-8. None of them name a value, so they are neither found nor
// taken as headers.
TEST(RegistryFileTest, LinesThatNameNoValueAreNeitherValuesNorGroups) {
    const char* const lines[] = {
        "",        "   ",   "; a comment",      "# a comment",
        "A=1",     "\"A\"", "\"A\" dword:1",    "\"unterminated=dword:1",
        "@=\"x\"", "]",     "\"A\\q\"=dword:1", "\"\xff\"=dword:1",
    };
    for (const char* line : lines)
        EXPECT_EQ(ParseRegistryLine(line).type, Type::Other) << line;
}

// Spaces outside the brackets and a trailing CR are stripped, but spaces inside are kept. The name
// runs to the last "]", so "[a]b]" gives "a]b".
TEST(RegistryFileTest, GroupLines) {
    const struct {
        const char* line;
        const char* group;
    } cases[] = {
        {"[MainForm Placement]", "MainForm Placement"},
        {"  [ padded ]\r", " padded "},
        {"[]", ""},
        {"[a]b]", "a]b"},
    };
    for (const auto& c : cases) {
        const RegistryLine line = ParseRegistryLine(c.line);
        EXPECT_EQ(line.type, Type::Section) << c.line;
        EXPECT_EQ(line.name, text(c.group)) << c.line;
    }
}

// In these cases a new value goes right after the last value line of its group, ahead of any blank
// line before the next header. The empty group's values stay above the first header. A group that
// does not exist yet is appended after a blank line. A final line with no newline is ended first.
// With "[G]\n[H]\n", a blank line is also put in before [H].
TEST(RegistryFileTest, NewValuesJoinTheirGroup) {
    const struct {
        const char* before;
        const char* group;
        const char* after;
    } cases[] = {
        {"", "", "\"N\"=dword:00000001\n"},
        {"", "G", "[G]\n\"N\"=dword:00000001\n"},
        {"\"A\"=dword:00000002\n\n[G]\n\"B\"=\"b\"\n", "",
         "\"A\"=dword:00000002\n\"N\"=dword:00000001\n\n[G]\n\"B\"=\"b\"\n"},
        {"\"A\"=dword:00000002\n\n[G]\n\"B\"=\"b\"\n\n[H]\n", "G",
         "\"A\"=dword:00000002\n\n[G]\n\"B\"=\"b\"\n\"N\"=dword:00000001\n\n[H]\n"},
        {"\"A\"=dword:00000002\n", "H", "\"A\"=dword:00000002\n\n[H]\n\"N\"=dword:00000001\n"},
        {"[G]\n\"B\"=\"b\"\n", "", "\"N\"=dword:00000001\n\n[G]\n\"B\"=\"b\"\n"},
        {"[G]\n[H]\n", "G", "[G]\n\"N\"=dword:00000001\n\n[H]\n"},
        {"\"A\"=dword:00000002", "", "\"A\"=dword:00000002\n\"N\"=dword:00000001\n"},
    };
    for (const auto& c : cases) {
        RegistryFile file(c.before);
        ASSERT_TRUE(file.setValue(text(c.group), QStringLiteral("N"), std::int32_t{1}));
        EXPECT_EQ(file.content().toStdString(), c.after) << "into [" << c.group << "] of\n"
                                                         << c.before;
    }
}

// The first "N" of the empty group is a text and becomes a dword in place. The later duplicate and
// the "N" in [G] keep their bytes, and find returns the first match in each group.
TEST(RegistryFileTest, AWriteReplacesOnlyTheFirstValueOfThatNameInItsGroup) {
    RegistryFile file("\"N\"=\"text\"\n"
                      "\"N\"=dword:00000009\n"
                      "[G]\n"
                      "\"N\"=dword:00000003\n");
    ASSERT_TRUE(file.setValue({}, QStringLiteral("N"), std::int32_t{5}));
    EXPECT_EQ(file.content(), "\"N\"=dword:00000005\n"
                              "\"N\"=dword:00000009\n"
                              "[G]\n"
                              "\"N\"=dword:00000003\n");
    EXPECT_EQ(file.find({}, QStringLiteral("N")).value, RegValue(5));
    EXPECT_EQ(file.find(QStringLiteral("G"), QStringLiteral("N")).value, RegValue(3));
}

// The DefaultName line lacks its closing quote, so it is damaged. The unreadable tail includes a
// header that lacks its closing bracket.
TEST(RegistryFileTest, LinesItCannotUnderstandAreWrittenBackAsTheyWere) {
    const QByteArray head = "; kept by hand\r\n"
                            "\"TileSet\"=dword:00000002\r\n"
                            "\"TileMapWidth\"=twelve\n"
                            "\"DefaultName\"=\"Ann\n";
    const QByteArray tail = "this line means nothing\n"
                            "\xff\xfe not even UTF-8\n"
                            "\n"
                            "[MainForm Placement\n"
                            "\"Left\"=\"100\"\n";
    RegistryFile file(head + tail);
    // find tells a damaged value apart from an absent one, so callers can report a bad entry
    // instead of falling back to a default.
    EXPECT_EQ(file.find({}, QStringLiteral("TileMapWidth")).status, Status::Damaged);
    EXPECT_EQ(file.find({}, QStringLiteral("DefaultName")).status, Status::Damaged);
    EXPECT_EQ(file.find({}, QStringLiteral("TileSet")).value, RegValue(2));

    ASSERT_TRUE(file.setValue({}, QStringLiteral("TileMapHeight"), std::int32_t{9}));
    const QByteArray height = "\"TileMapHeight\"=dword:00000009\n";
    // The new line goes directly after the damaged DefaultName line, ahead of the lines that mean
    // nothing, and every other byte, CRLF included, is unchanged.
    EXPECT_EQ(file.content(), head + height + tail);

    ASSERT_TRUE(file.setValue({}, QStringLiteral("TileMapWidth"), std::int32_t{7}));
    // Replacing the damaged value reuses its line, so it keeps its place and its "\n" ending.
    EXPECT_EQ(file.content(), QByteArray(head).replace("twelve", "dword:00000007") + height + tail);
    EXPECT_EQ(RegistryFile(file.content()).find({}, QStringLiteral("TileMapWidth")).value,
              RegValue(7));
}

TEST(RegistryFileTest, ValuesBelowABrokenGroupLineBelongToNoGroup) {
    const QByteArray content = "\"Left\"=\"1\"\n"
                               "\n"
                               "[MainForm Placement ; the window\n"
                               "\"Left\"=\"100\"\n"
                               "\"Top\"=\"50\"\n";
    // The unclosed bracket makes this a DamagedSection rather than an Other line. The values under
    // it then belong to no group at all.
    EXPECT_EQ(ParseRegistryLine("[MainForm Placement ; the window").type, Type::DamagedSection);
    RegistryFile file(content);
    // "Top" sits below the broken header, so it is missing both from the empty group and from the
    // group the header seems to name.
    EXPECT_EQ(file.find({}, QStringLiteral("Top")).status, Status::Missing);
    EXPECT_EQ(file.find(QStringLiteral("MainForm Placement"), QStringLiteral("Top")).status,
              Status::Missing);

    ASSERT_TRUE(file.setValue({}, QStringLiteral("Top"), QStringLiteral("2")));
    ASSERT_TRUE(file.setValue(QStringLiteral("MainForm Placement"), QStringLiteral("Left"),
                              QStringLiteral("7")));
    // The new ungrouped value goes above the broken header. The named group gets a fresh, proper
    // header at the end, and the broken section is left as it was.
    EXPECT_EQ(file.content(), "\"Left\"=\"1\"\n"
                              "\"Top\"=\"2\"\n"
                              "\n"
                              "[MainForm Placement ; the window\n"
                              "\"Left\"=\"100\"\n"
                              "\"Top\"=\"50\"\n"
                              "\n"
                              "[MainForm Placement]\n"
                              "\"Left\"=\"7\"\n");
}

TEST(RegistryFileTest, AGroupThatCannotHaveALineOfItsOwnIsNotStored) {
    RegistryFile file("\"A\"=dword:00000001\n");
    // A CR or LF in a group name cannot be written inside a header line, so setValue returns false
    // and the content stays the same.
    for (const char* group : {"two\nlines", "carriage\rreturn"})
        EXPECT_FALSE(file.setValue(text(group), QStringLiteral("N"), std::int32_t{1})) << group;
    EXPECT_EQ(file.content(), "\"A\"=dword:00000001\n");
}

} // namespace
} // namespace tubix
