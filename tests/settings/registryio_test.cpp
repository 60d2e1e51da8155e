/*
 * Exercises the public calls that read and write integers, texts and booleans, against the
 * per-test configuration directory from ConfigDirTest. Reading a value that is absent gives the
 * caller's default and creates nothing. Reading a value of the wrong kind, or a damaged one,
 * throws a RegistryError whose message names the value. Writes create folders and files as needed,
 * keep unreadable lines, skip values already stored alike, and on failure throw and leave the disk
 * unchanged.
 */
#include "configdirtest.h"

#include "settings/registryio.h"
#include "tests/support/filesizelimit.h"

#include <QDateTime>
#include <QDirIterator>
#include <QStringList>

#include <limits>

namespace tubix {
namespace {

using RegistryIoTest = ConfigDirTest;

// These names are at namespace scope because the capture-less lambdas given to errorOf use them.
const QString Width = QStringLiteral("TileMapWidth");
const QString Name = QStringLiteral("DefaultName");

// Every file and folder below `dir`.
QStringList entriesBelow(const QString& dir) {
    // Hidden entries are listed too, so a leftover dot file would show. The paths are relative and
    // sorted, so the comparisons do not depend on the order of iteration. For example, with dir
    // "/t/x", the entry "/t/x/config/Quillfen" becomes "config/Quillfen".
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(dir.size() + 1);
    entries.sort();
    return entries;
}

TEST_F(RegistryIoTest, WithoutAnyStoredValueEveryReadGivesItsDefaultAndCreatesNothing) {
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileMapWidth"), 5), 5);
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileMapHeight"), 5), 5);
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), 1);
    EXPECT_EQ(ReadRegString(SettingsKey, QStringLiteral("CustomTileSet"), {}), QString());
    EXPECT_FALSE(ReadRegBool(SettingsKey, QStringLiteral("SwitchMousebuttons"), false));
    EXPECT_TRUE(ReadRegBool(SettingsKey, QStringLiteral("PlaySounds"), true));
    EXPECT_EQ(ReadRegString(SettingsKey, Name, QStringLiteral("Player")), QStringLiteral("Player"));
    // The fourth argument names a group within the key's file.
    EXPECT_EQ(ReadRegString(QStringLiteral("\\Software\\My Application"), QStringLiteral("Left"),
                            QStringLiteral("10"), QStringLiteral("MainForm Placement")),
              QStringLiteral("10"));
    // rootDir is checked rather than configDir, so even the configuration folder itself must not
    // have been made by reads.
    EXPECT_EQ(entriesBelow(rootDir()), QStringList());
}

TEST_F(RegistryIoTest, AMissingValueGivesTheDefaultBesideOthers) {
    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 4);
    EXPECT_EQ(ReadRegInteger(SettingsKey, Width, 5), 5);
    EXPECT_EQ(ReadRegString(SettingsKey, Name, QStringLiteral("Player")), QStringLiteral("Player"));
    // The stored TileSet is ungrouped, so a read in the group "Other" does not see it and gives
    // the default.
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1, QStringLiteral("Other")),
              1);
}

TEST_F(RegistryIoTest, IntegersRoundTrip) {
    // The extremes of int show that all 32 bits survive, since the dword form holds them as eight
    // hex digits.
    for (const int value :
         {-1, 0, 1, 12, 50, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), value);
        EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), value);
    }
}

TEST_F(RegistryIoTest, TextsRoundTrip) {
    const QString texts[] = {
        QString(),
        QStringLiteral("/home/me/sets/wood.set"),
        QString::fromUtf8("J\xc3\xbcrgen \xe2\x80\x9cthe \\ \"quick\"\xe2\x80\x9d\nsecond line"),
        QStringLiteral("%1 %s"),
    };
    for (const QString& text : texts) {
        WriteRegString(SettingsKey, Name, text);
        EXPECT_EQ(ReadRegString(SettingsKey, Name, QStringLiteral("Player")), text);
    }
}

TEST_F(RegistryIoTest, ABooleanIsTrueForAnyNonZeroInteger) {
    const struct {
        int stored;
        bool read;
    } cases[] = {{2, true}, {-1, true}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        WriteRegInteger(SettingsKey, QStringLiteral("PlaySounds"), c.stored);
        // The result does not depend on the default, which shows the stored value is read and the
        // default is never used.
        for (const bool defaultValue : {false, true})
            EXPECT_EQ(ReadRegBool(SettingsKey, QStringLiteral("PlaySounds"), defaultValue), c.read)
                << c.stored;
    }
}

TEST_F(RegistryIoTest, BooleansAreStoredAsOneAndZero) {
    WriteRegBool(SettingsKey, QStringLiteral("SwitchMousebuttons"), true);
    // A default of 7 would show through if nothing had been stored, so the 1 and the 0 prove the
    // value exists.
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("SwitchMousebuttons"), 7), 1);
    WriteRegBool(SettingsKey, QStringLiteral("SwitchMousebuttons"), false);
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("SwitchMousebuttons"), 7), 0);
}

TEST_F(RegistryIoTest, AnEmptyTextIsReadAsEmptyNotAsTheDefault) {
    WriteRegString(SettingsKey, Name, QString());
    // An empty text is a stored value, so the default "Player" must not replace it.
    EXPECT_EQ(ReadRegString(SettingsKey, Name, QStringLiteral("Player")), QString());
}

TEST_F(RegistryIoTest, TheTwoOptionsAreKeptApart) {
    const QString swap = QStringLiteral("SwitchMousebuttons");
    const QString sound = QStringLiteral("PlaySounds");
    WriteRegBool(SettingsKey, sound, false);
    EXPECT_FALSE(ReadRegBool(SettingsKey, sound, true));
    // Only PlaySounds was written, so SwitchMousebuttons still gives whatever default the caller
    // passes.
    EXPECT_TRUE(ReadRegBool(SettingsKey, swap, true));
    EXPECT_FALSE(ReadRegBool(SettingsKey, swap, false));

    WriteRegBool(SettingsKey, swap, true);
    EXPECT_TRUE(ReadRegBool(SettingsKey, swap, false));
    EXPECT_FALSE(ReadRegBool(SettingsKey, sound, true));
}

TEST_F(RegistryIoTest, AWriteCreatesEveryMissingLevel) {
    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 3);
    EXPECT_TRUE(QFileInfo(settingsFile()).isFile());
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), 3);

    // A key three levels deep creates the folders A and B and the file C.conf.
    WriteRegString(QStringLiteral("Software\\A\\B\\C"), Name, QStringLiteral("deep"));
    EXPECT_TRUE(QFileInfo(configDir() + QStringLiteral("/A/B/C.conf")).isFile());
    EXPECT_EQ(ReadRegString(QStringLiteral("Software\\A\\B\\C"), Name, {}), QStringLiteral("deep"));
}

TEST_F(RegistryIoTest, AWriteReplacesAValueOfAnotherKind) {
    WriteRegString(SettingsKey, Width, QStringLiteral("12"));
    WriteRegInteger(SettingsKey, Width, 12);
    EXPECT_EQ(ReadRegInteger(SettingsKey, Width, 5), 12);
    // Once the integer replaces the text, a text read of it fails.
    EXPECT_EQ(errorOf([] { ReadRegString(SettingsKey, Width, {}); }),
              "Invalid data type for 'TileMapWidth'");

    WriteRegString(SettingsKey, Width, QStringLiteral("wide"));
    EXPECT_EQ(ReadRegString(SettingsKey, Width, {}), QStringLiteral("wide"));
    // The file holds a single line, so each write of another kind replaced the line in place
    // rather than adding a second one.
    EXPECT_EQ(readFile(settingsFile()), "\"TileMapWidth\"=\"wide\"\n");
}

TEST_F(RegistryIoTest, ATextReadAsAnIntegerFails) {
    WriteRegString(SettingsKey, Width, QStringLiteral("12"));
    EXPECT_EQ(errorOf([] { ReadRegInteger(SettingsKey, Width, 5); }),
              "Invalid data type for 'TileMapWidth'");
    // A boolean read is an integer read underneath, so it fails the same way.
    EXPECT_EQ(errorOf([] { ReadRegBool(SettingsKey, Width, true); }),
              "Invalid data type for 'TileMapWidth'");
}

// The registry hands an integer read four bytes: data that does not fit is one failure, data of
// another kind that fits is another. Text counts with its terminating zero.
TEST_F(RegistryIoTest, AnIntegerReadOfAnotherKindFailsByTheSizeOfItsData) {
    const struct {
        const char* data;
        const char* error;
    } cases[] = {
        {"\"\"", "Invalid data type for 'TileMapWidth'"},
        {"\"123\"", "Invalid data type for 'TileMapWidth'"},
        {"\"1234\"", "Failed to get data for 'TileMapWidth'"},
        {"\"\xc3\xa9\xc3\xa9\"", "Failed to get data for 'TileMapWidth'"},
        {"expand:\"1\"", "Invalid data type for 'TileMapWidth'"},
        {"expand:\"%HOME%\"", "Failed to get data for 'TileMapWidth'"},
        {"hex:", "Invalid data type for 'TileMapWidth'"},
        {"hex:0c,00,00,00", "Invalid data type for 'TileMapWidth'"},
        {"hex:0c,00,00,00,00", "Failed to get data for 'TileMapWidth'"},
        {"twelve", "Invalid data type for 'TileMapWidth'"},
        {"dword:12345678\"", "Invalid data type for 'TileMapWidth'"},
    };
    for (const auto& c : cases) {
        // The file is written directly so that forms the write calls never produce can be stored.
        writeFile(settingsFile(), QByteArray("\"TileMapWidth\"=") + c.data + '\n');
        EXPECT_EQ(errorOf([] { ReadRegInteger(SettingsKey, Width, 5); }), c.error) << c.data;
        EXPECT_EQ(errorOf([] { ReadRegBool(SettingsKey, Width, false); }), c.error) << c.data;
    }
}

TEST_F(RegistryIoTest, ATextReadOfAnotherKindFails) {
    // A damaged line such as an open quote or an unquoted word throws as well, rather than giving
    // the default.
    for (const char* data : {"dword:00000001", "hex:41,42", "hex:", "\"open", "Player"}) {
        writeFile(settingsFile(), QByteArray("\"DefaultName\"=") + data + '\n');
        EXPECT_EQ(errorOf([] { ReadRegString(SettingsKey, Name, QStringLiteral("Player")); }),
                  "Invalid data type for 'DefaultName'")
            << data;
    }
}

TEST_F(RegistryIoTest, AnExpandableTextIsReadAsStored) {
    writeFile(settingsFile(), "\"CustomTileSet\"=expand:\"%HOME%/sets/wood.set\"\n");
    // The text comes back as stored, with "%HOME%" not replaced.
    EXPECT_EQ(ReadRegString(SettingsKey, QStringLiteral("CustomTileSet"), {}),
              QStringLiteral("%HOME%/sets/wood.set"));
}

// The file has CRLF endings, spaces around "=", the hex digit "A" for 10 and escaped quotes, and
// all of them are read.
TEST_F(RegistryIoTest, AFileWrittenByHandIsRead) {
    writeFile(settingsFile(), "; my settings\r\n"
                              "\"TileSet\" = dword:A\r\n"
                              "\"DefaultName\"=\"Ann \\\"the quick\\\"\"\r\n");
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), 10);
    EXPECT_EQ(ReadRegString(SettingsKey, Name, {}), QStringLiteral("Ann \"the quick\""));
}

TEST_F(RegistryIoTest, ADamagedLineFailsItsOwnReadOnlyAndSurvivesWrites) {
    const QByteArray damaged = "; edited by hand\n"
                               "\"TileSet\"=dword:00000002\n"
                               "\"TileMapWidth\"=twelve\n"
                               "this line means nothing\n"
                               "\"PlaySounds\"=dword:00000000\n";
    writeFile(settingsFile(), damaged);
    EXPECT_EQ(errorOf([] { ReadRegInteger(SettingsKey, Width, 5); }),
              "Invalid data type for 'TileMapWidth'");
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), 2);
    EXPECT_FALSE(ReadRegBool(SettingsKey, QStringLiteral("PlaySounds"), true));

    WriteRegInteger(SettingsKey, QStringLiteral("TileMapHeight"), 9);
    // The new value is appended after the last line, PlaySounds, and every earlier line, the
    // damaged ones included, is kept byte for byte.
    EXPECT_EQ(readFile(settingsFile()), damaged + "\"TileMapHeight\"=dword:00000009\n");

    WriteRegInteger(SettingsKey, Width, 7);
    // Writing the damaged name replaces its line, while the line that means nothing stays.
    EXPECT_EQ(ReadRegInteger(SettingsKey, Width, 5), 7);
    EXPECT_TRUE(readFile(settingsFile()).contains("this line means nothing\n"));
}

TEST_F(RegistryIoTest, AGroupKeepsItsValuesApartFromTheKeysOwn) {
    const QString key = QStringLiteral("\\Software\\My Application");
    const QString group = QStringLiteral("MainForm Placement");
    WriteRegString(key, QStringLiteral("Left"), QStringLiteral("7"));
    WriteRegString(key, QStringLiteral("Left"), QStringLiteral("100"), group);
    WriteRegString(key, QStringLiteral("Maximized"), QStringLiteral("1"), group);

    EXPECT_EQ(ReadRegString(key, QStringLiteral("Left"), {}), QStringLiteral("7"));
    // The ungrouped "Left" and the grouped "Left" are separate values.
    EXPECT_EQ(ReadRegString(key, QStringLiteral("Left"), {}, group), QStringLiteral("100"));
    // "Maximized" exists only in the group, so the ungrouped read gives the default.
    EXPECT_EQ(ReadRegString(key, QStringLiteral("Maximized"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_EQ(readFile(configDir() + QStringLiteral("/My Application.conf")),
              "\"Left\"=\"7\"\n"
              "\n"
              "[MainForm Placement]\n"
              "\"Left\"=\"100\"\n"
              "\"Maximized\"=\"1\"\n");
}

TEST_F(RegistryIoTest, AWriteThatCannotBeCarriedOutFailsAndStoresNothing) {
    // A file where the key's folder belongs.
    writeFile(configDir() + QStringLiteral("/Quillfen"), "not a folder");
    // A file named Quillfen stands where the key's folder must go, so the folder cannot be made
    // and the write throws.
    EXPECT_EQ(errorOf([] { WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 3); }),
              "Failed to set data for 'TileSet'");
    EXPECT_EQ(readFile(configDir() + QStringLiteral("/Quillfen")), "not a folder");
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), 1);

    // A folder where the key's file belongs.
    const QString key = QStringLiteral("Software\\Blocked");
    // A folder named Blocked.conf takes the place of the key's file.
    ASSERT_TRUE(QDir().mkpath(configDir() + QStringLiteral("/Blocked.conf")));
    EXPECT_EQ(errorOf([&] { WriteRegBool(key, QStringLiteral("PlaySounds"), false); }),
              "Failed to set data for 'PlaySounds'");
    EXPECT_TRUE(ReadRegBool(key, QStringLiteral("PlaySounds"), true));

    // A group that cannot have a line of its own in the file.
    EXPECT_EQ(errorOf([] {
                  WriteRegString(QStringLiteral("Software\\Groups"), QStringLiteral("Left"),
                                 QStringLiteral("1"), QStringLiteral("two\nlines"));
              }),
              "Failed to set data for 'Left'");
    // Only the two blockers are present. In particular, no Groups.conf was created for the group
    // that could not be written.
    EXPECT_EQ(entriesBelow(configDir()),
              QStringList({QStringLiteral("Blocked.conf"), QStringLiteral("Quillfen")}));
}

// Each of these key paths maps to no file. Writes throw, reads give the default, and nothing at
// all appears under rootDir, so no write reached a place outside the configuration directory
// either.
TEST_F(RegistryIoTest, AKeyPathCannotReachOutsideTheConfigDirectory) {
    for (const char* key : {"Software\\..\\escape", "..\\escape", "Software", "\\",
                            "Software\\a/b\\escape", "Software\\.\\escape"}) {
        const QString path = QString::fromUtf8(key);
        EXPECT_EQ(errorOf([&] { WriteRegInteger(path, QStringLiteral("TileSet"), 3); }),
                  "Failed to set data for 'TileSet'")
            << key;
        EXPECT_EQ(ReadRegInteger(path, QStringLiteral("TileSet"), 1), 1) << key;
    }
    EXPECT_EQ(entriesBelow(rootDir()), QStringList());
}

TEST_F(RegistryIoTest, AByteOrderMarkBeforeTheFirstValueIsDropped) {
    // As an editor saves the file by hand, the first value right after the mark.
    writeFile(settingsFile(), "\xEF\xBB\xBF\"TileSet\"=dword:00000002\r\n"
                              "\"DefaultName\"=\"Ann\"\r\n");
    // The mark is skipped only at the very start of the file, so the first value is read.
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 1), 2);
    EXPECT_EQ(ReadRegString(SettingsKey, Name, {}), QStringLiteral("Ann"));

    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 5);
    // The rewritten TileSet line loses both the mark and its CR, while the untouched DefaultName
    // line keeps its CRLF.
    EXPECT_EQ(readFile(settingsFile()), "\"TileSet\"=dword:00000005\n"
                                        "\"DefaultName\"=\"Ann\"\r\n");

    // A mark anywhere else is part of its line.
    writeFile(settingsFile(), "\"TileSet\"=dword:00000002\n\xEF\xBB\xBF\"DefaultName\"=\"Ann\"\n");
    // A mark in front of a later line stops it from parsing as a value, so DefaultName counts as
    // missing and gives the default, not an error.
    EXPECT_EQ(ReadRegString(SettingsKey, Name, QStringLiteral("none")), QStringLiteral("none"));
}

TEST_F(RegistryIoTest, AWriteOnAFullDiskFailsAndLeavesTheFileAsItWas) {
    WriteRegString(SettingsKey, Name, QString(300, u'a'));
    WriteRegString(SettingsKey, QStringLiteral("CustomTileSet"),
                   QStringLiteral("/home/me/sets/wood.set"));
    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), -1);
    const QByteArray before = readFile(settingsFile());
    {
        // Room for the lock file and the settings as they are, not for a longer value.
        FileSizeLimit limit(static_cast<rlim_t>(before.size()) + 50);
        // Repeating the write three times shows that each failure leaves nothing behind that would
        // affect the next.
        for (int write = 0; write < 3; ++write) {
            EXPECT_EQ(errorOf([] {
                          WriteRegString(SettingsKey, QStringLiteral("CustomTileSet"),
                                         QStringLiteral("/home/me/sets/") + QString(200, u'w'));
                      }),
                      "Failed to set data for 'CustomTileSet'");
        }
    }
    EXPECT_EQ(readFile(settingsFile()), before);
    EXPECT_EQ(ReadRegString(SettingsKey, QStringLiteral("CustomTileSet"), {}),
              QStringLiteral("/home/me/sets/wood.set"));
    // No lock file or partial file is left beside the settings after the failed writes.
    EXPECT_EQ(entriesBelow(configDir()),
              QStringList({QStringLiteral("Quillfen"), QStringLiteral("Quillfen/Tubix.conf")}));
}

// A value stored already, of the same kind, is not written again: the file stays as it was, to
// its line ends and its time, and no lock is taken. Another value, or the same of another kind,
// is written.
TEST_F(RegistryIoTest, AValueStoredAlreadyIsNotWrittenAgain) {
    const QByteArray byHand = "\"TileSet\"=dword:00000002\r\n"
                              "\"DefaultName\"=\"Ann\"\r\n"
                              "\"TileMapWidth\"=\"7\"\r\n";
    writeFile(settingsFile(), byHand);
    // The file time is set 100 days back, so any rewrite, even one with the same bytes, would show
    // as a newer time.
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-100);
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 2);
    WriteRegString(SettingsKey, Name, QStringLiteral("Ann"));
    // TileMapWidth is stored as the text "7", so writing the text "7" matches it in both value and
    // kind.
    WriteRegString(SettingsKey, Width, QStringLiteral("7"));
    EXPECT_EQ(readFile(settingsFile()), byHand);
    EXPECT_EQ(QFileInfo(settingsFile()).lastModified().toUTC(), longAgo);
    EXPECT_EQ(entriesBelow(configDir()),
              QStringList({QStringLiteral("Quillfen"), QStringLiteral("Quillfen/Tubix.conf")}));

    // An integer 7 differs in kind from the stored text "7", so it is written. Each rewritten line
    // ends in "\n", and the untouched line keeps its CRLF.
    WriteRegInteger(SettingsKey, Width, 7);
    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 3);
    EXPECT_EQ(readFile(settingsFile()), "\"TileSet\"=dword:00000003\n"
                                        "\"DefaultName\"=\"Ann\"\r\n"
                                        "\"TileMapWidth\"=dword:00000007\n");
}

// A name of the pattern of Qt's temporary files may be a person's own copy: it stays.
TEST_F(RegistryIoTest, AWriteLeavesAFileNamedLikeATemporaryOneAlone) {
    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 2);
    // The six-letter suffix follows the pattern Qt uses for temporary files.
    const QString left = settingsFile() + QStringLiteral(".pQxWzr");
    writeFile(left, "\"TileSet\"=dword:000");
    QFile file(left);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The file holds a cut-off line and is backdated by an hour, so it looks like the remains of
    // an interrupted write, yet it must still survive.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();

    WriteRegInteger(SettingsKey, QStringLiteral("TileSet"), 3);
    EXPECT_EQ(ReadRegInteger(SettingsKey, QStringLiteral("TileSet"), 0), 3);
    EXPECT_EQ(entriesBelow(configDir()),
              QStringList({QStringLiteral("Quillfen"), QStringLiteral("Quillfen/Tubix.conf"),
                           QStringLiteral("Quillfen/Tubix.conf.pQxWzr")}));
    // The lookalike file's content is untouched, not just its name kept.
    EXPECT_EQ(readFile(left), "\"TileSet\"=dword:000");
}

} // namespace
} // namespace tubix
