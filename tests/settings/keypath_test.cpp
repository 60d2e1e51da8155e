/*
 * Checks how registry-style key paths map to .conf files under the per-test configuration
 * directory. A leading backslash and one first "Software" level, matched in any case, are dropped,
 * and the remaining parts become folders and a file name. Only the first "Software" goes:
 * "Software\Software\Tubix" gives "Software/Tubix.conf". Paths with empty, "." or ".." parts,
 * slashes, a NUL, or nothing left after the prefix map to nothing. XDG_CONFIG_HOME is read again
 * on each call.
 */
#include "configdirtest.h"

#include "settings/keypath.h"

namespace tubix {
namespace {

using KeyPathTest = ConfigDirTest;

TEST_F(KeyPathTest, KeyPathsMapToFilesBelowTheConfigDirectory) {
    const struct {
        const char* key;
        const char* file;
    } cases[] = {
        {"Software\\Quillfen\\Tubix", "Quillfen/Tubix.conf"},
        {"\\Software\\My Application", "My Application.conf"},
        {"software\\Quillfen\\Tubix", "Quillfen/Tubix.conf"},
        {"Quillfen\\Tubix", "Quillfen/Tubix.conf"},
        {"Software\\Software\\Tubix", "Software/Tubix.conf"},
        {"Software\\A\\B\\C\\D", "A/B/C/D.conf"},
        {"Software\\.hidden\\x.y", ".hidden/x.y.conf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyFilePath(QString::fromUtf8(c.key)),
                  configDir() + u'/' + QString::fromUtf8(c.file))
            << c.key;
    }
}

TEST_F(KeyPathTest, KeyPathsThatNameNoFileBelowTheConfigDirectoryMapToNothing) {
    const char* const keys[] = {
        "",
        "\\",
        "Software",
        "\\Software",
        "\\Software\\",
        "Software\\Quillfen\\",
        "Software\\\\Tubix",
        "Software\\..",
        "Software\\..\\Tubix",
        "Software\\Quillfen\\..\\..\\..\\Tubix",
        "Software\\.\\Tubix",
        "Software\\a/b",
        "Software\\/etc\\passwd",
    };
    for (const char* key : keys)
        EXPECT_EQ(KeyFilePath(QString::fromUtf8(key)), std::nullopt) << key;
    // The NUL is built in the middle of a QString, because a C string would end at it.
    EXPECT_EQ(KeyFilePath(QStringLiteral("Software\\a") + QChar::Null + u'b'), std::nullopt);
}

TEST_F(KeyPathTest, FollowsTheConfigDirectoryOfTheMoment) {
    const QString first = configDir() + QStringLiteral("/Quillfen/Tubix.conf");
    EXPECT_EQ(KeyFilePath(SettingsKey), first);
    // The fixture's TearDown puts the variable back, so changing it here does not leak into other
    // tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(rootDir()));
    EXPECT_EQ(KeyFilePath(SettingsKey), rootDir() + QStringLiteral("/Quillfen/Tubix.conf"));
}

} // namespace
} // namespace tubix
