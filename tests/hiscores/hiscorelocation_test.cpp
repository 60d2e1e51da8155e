// Where the tables are kept: beside a copy of the program in a folder its player may write, in
// the player's data folder for an installed program or a read-only copy.
#include "hiscores/hiscorefile.h"
#include "hiscores/hiscorelocation.h"
#include "hiscores/hiscores.h"
#include "tests/hiscores/hiscorefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace tubix {
namespace {

// The user and group of nobody, who owns none of the test's folders.
constexpr uid_t Nobody = 65534;

// Sets an environment variable, or removes it for a null value, and puts it back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray before_;
};

class HiscoreLocation : public ::testing::Test {
  protected:
    QTemporaryDir temp;
    QString dataHome = temp.filePath("data");
    ScopedVariable data{"XDG_DATA_HOME", dataHome};

    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    QString MakeFolder(const QString& relative) const {
        const QString path = temp.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    // The metainfo file that the install rules put down, as seen from `programDir`.
    static void PutMarker(const QString& programDir, const QString& marker) {
        const QString path = QDir::cleanPath(QDir(programDir).filePath(marker));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(HiscoreLocation, ThePlayersDataFolderIsNamedLikeTheSettingsFile) {
    EXPECT_EQ(PlayerDataDirectory(), dataHome + "/Quillfen/Tubix");
    ScopedVariable noDataHome("XDG_DATA_HOME", {});
    ScopedVariable home("HOME", temp.path());
    EXPECT_EQ(PlayerDataDirectory(), temp.filePath(".local/share/Quillfen/Tubix"));
}

// Every folder here can be written, even by root's rules: only the install layout decides.
TEST_F(HiscoreLocation, AnInstalledProgramKeepsTheTablesInTheDataFolderWhateverItMayWrite) {
    struct Case {
        const char* what;
        const char* programDir;
        QString marker; // relative to the program's folder; empty: none
        bool installed;
    };
    const QString id = QFileInfo(InstalledMarker()).fileName();
    const Case cases[] = {
        {"a build folder", "build", {}, false},
        {"installed below a prefix", "usr/local/bin", InstalledMarker(), true},
        {"installed below a DESTDIR", "stage/opt/tubix/bin", InstalledMarker(), true},
        {"the metainfo file beside the program", "copy", id, false},
        {"the metainfo file of another program", "other/bin",
         QFileInfo(InstalledMarker()).path() + "/org.example.other.metainfo.xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString programDir = MakeFolder(c.programDir);
        if (!c.marker.isEmpty()) PutMarker(programDir, c.marker);
        ASSERT_TRUE(QFileInfo(programDir).isWritable());
        EXPECT_EQ(IsInstalledProgram(programDir), c.installed);
        EXPECT_EQ(HiscoreDirectoryFor(programDir),
                  c.installed ? dataHome + "/Quillfen/Tubix" : programDir);
    }
}

TEST_F(HiscoreLocation, AFolderInTheMetainfoFilesPlaceDoesNotMakeAnInstallation) {
    const QString programDir = MakeFolder("bin");
    ASSERT_TRUE(QDir().mkpath(QDir(programDir).filePath(InstalledMarker())));
    EXPECT_FALSE(IsInstalledProgram(programDir));
    EXPECT_EQ(HiscoreDirectoryFor(programDir), programDir);
}

// Runs `check` as a player, who may write only where the permission bits let him: in this
// process, or in a child process that gives up root when the tests run as root, to whom the
// bits forbid nothing. True when the check holds.
bool AsPlayer(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) _exit(setgid(Nobody) == 0 && setuid(Nobody) == 0 && check() ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(HiscoreLocation, ACopyKeepsTheTablesBesideItselfOnlyWhereItsPlayerMayWrite) {
    QFile::setPermissions(temp.path(), QFile::permissions(temp.path()) | QFile::ExeOther |
                                           QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup);
    const QString readOnly = MakeFolder("read-only");
    const QString open = MakeFolder("open");
    const auto all = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                     QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(readOnly, all));
    ASSERT_TRUE(QFile::setPermissions(open, all | QFile::WriteOwner | QFile::WriteGroup |
                                                QFile::WriteOther));
    const QString playerData = dataHome + "/Quillfen/Tubix";
    EXPECT_TRUE(AsPlayer([&] {
        return !QFileInfo(readOnly).isWritable() && HiscoreDirectoryFor(readOnly) == playerData;
    })) << "a read-only copy keeps the tables in the data folder";
    EXPECT_TRUE(AsPlayer([&] { return HiscoreDirectoryFor(open) == open; }))
        << "a copy in a folder its player may write keeps the tables beside itself";
}

// The tables go into the "Hiscores" folder: that folder decides where it exists, as one left by
// a run as another user (root) does.
TEST_F(HiscoreLocation, TheFolderThatTheTablesAreWrittenIntoDecides) {
    QFile::setPermissions(temp.path(), QFile::permissions(temp.path()) | QFile::ExeOther |
                                           QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    const auto open = readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    struct Case {
        const char* what;
        QFile::Permissions program;
        QFile::Permissions tables; // of its "Hiscores" folder; none: no such folder
        bool besideProgram;
    };
    const Case cases[] = {
        {"a writable folder without a Hiscores folder", open, {}, true},
        {"a writable folder with a Hiscores folder the player may not write", open, readOnly,
         false},
        {"a read-only folder with a Hiscores folder the player may write", readOnly, open, true},
        {"a writable folder with a writable Hiscores folder", open, open, true},
    };
    const QString playerData = dataHome + "/Quillfen/Tubix";
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString programDir = MakeFolder(QStringLiteral("program%1").arg(++number));
        const QString tables = QDir(programDir).filePath("Hiscores");
        if (c.tables.toInt() != 0) {
            ASSERT_TRUE(QDir().mkpath(tables));
            ASSERT_TRUE(QFile::setPermissions(tables, c.tables));
        }
        ASSERT_TRUE(QFile::setPermissions(programDir, c.program));
        const QString expected = c.besideProgram ? programDir : playerData;
        EXPECT_TRUE(AsPlayer([&] { return HiscoreDirectoryFor(programDir) == expected; }));
    }
    // A file in the folder's place can hold no tables either.
    const QString blocked = MakeFolder(QStringLiteral("blocked"));
    QFile file(QDir(blocked).filePath("Hiscores"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(HiscoreDirectoryFor(blocked), playerData);
}

using HiscoresInTheDataFolder = HiscoreFixture;

TEST_F(HiscoresInTheDataFolder, TheFirstEntryCreatesTheFolders) {
    ScopedVariable data("XDG_DATA_HOME", temp.filePath("data"));
    SetHiscoreDirectory(PlayerDataDirectory());
    ASSERT_FALSE(QFileInfo::exists(temp.filePath("data")));
    HiscoreTable table;
    AddHiscore(table, TimeOf(1234), "Ann");
    LoadHiscores(table);
    EXPECT_EQ(table.Items(), Lines{EntryOf(1234, "Ann")});
    EXPECT_TRUE(QFileInfo::exists(temp.filePath("data/Quillfen/Tubix/Hiscores/Tubix.05x05")));
}

TEST_F(HiscoresInTheDataFolder, ADataFolderThatCannotBeMadeRaisesAnErrorNamingTheFile) {
    QFile blocker(temp.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedVariable data("XDG_DATA_HOME", blocker.fileName());
    SetHiscoreDirectory(PlayerDataDirectory());
    HiscoreTable table;
    try {
        AddHiscore(table, TimeOf(1234), "Ann");
        FAIL() << "no error";
    } catch (const HiscoreFileError& error) {
        const std::string file = blocker.fileName().toStdString() + "/Quillfen/Tubix/" +
                                 HiscoreFileName(5, 5).toStdString();
        EXPECT_EQ(std::string(error.what()).rfind("Cannot write file '" + file + "'", 0), 0u)
            << error.what();
        // The reason is the folder's, not that of the file in a folder that is not there.
        EXPECT_NE(std::string(error.what()).find(": Cannot create folder '"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("Not a directory"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace tubix
