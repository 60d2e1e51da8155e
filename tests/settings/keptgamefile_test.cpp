// The kept game's file below the player's state folder, and the hold on it.
#include "settings/keptgamefile.h"
#include "settings/statefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tubix {
namespace {

// Sets an environment variable for the life of the object, and puts it back as it was.
class ScopedVariable {
  public:
    // Records whether the variable was set and its former value before overwriting it. This lets
    // the destructor tell an unset variable apart from one that was set to an empty value.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), former_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, former_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray former_;
};

// HOME is fixed so that the fallback path is known in advance. Each case sets XDG_STATE_HOME for
// one pass of the loop only, and the inner ScopedVariable restores it before the next case. A
// trailing slash is trimmed, and an empty value falls back like an unset one.
TEST(StateFolder, IsXdgStateHomeOrElseBelowTheHomeFolder) {
    const ScopedVariable home("HOME", "/home/ann");
    struct Case {
        QByteArray stateHome;
        const char* folder;
    };
    const Case cases[] = {
        {"/var/state", "/var/state/Quillfen/Tubix"},
        {"/var/state/", "/var/state/Quillfen/Tubix"},
        {"", "/home/ann/.local/state/Quillfen/Tubix"},
        // A relative path is no place for it: the XDG rules say to ignore it.
        {"state", "/home/ann/.local/state/Quillfen/Tubix"},
    };
    for (const Case& c : cases) {
        const ScopedVariable state("XDG_STATE_HOME", c.stateHome);
        EXPECT_EQ(PlayerStateDirectory(), c.folder) << c.stateHome.toStdString();
    }
}

TEST(KeptGameFile, IsWrittenWholeIntoAFolderMadeWhenNeeded) {
    QTemporaryDir root;
    const QString folder = root.filePath("a/b");
    const KeptGameFile file(folder);
    EXPECT_EQ(file.Path(), folder + "/kept-game");
    QString reason;
    // A missing file reads as nullopt and leaves the reason empty. A file that exists but cannot
    // be read fills the reason, as the size test below shows.
    EXPECT_EQ(file.Read(&reason), std::nullopt);
    EXPECT_TRUE(reason.isEmpty()) << "no file is no failure";
    ASSERT_TRUE(file.Write("one\n"));
    EXPECT_EQ(file.Read(), "one\n");
    ASSERT_TRUE(file.Write("two\n"));
    EXPECT_EQ(file.Read(), "two\n");
    // Only the one file is left after two writes, so nothing else remains in the folder from
    // writing the file whole.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"kept-game"});
}

TEST(KeptGameFile, IsRemovedOnlyWhileItHoldsWhatTheRemoverKnows) {
    QTemporaryDir root;
    const KeptGameFile file(root.path());
    ASSERT_TRUE(file.Write("another copy's game\n"));
    // When the content differs, the call still returns true but keeps the file: true means nothing
    // went wrong, not that the file was removed.
    EXPECT_TRUE(file.RemoveIfHolds("my game\n"));
    EXPECT_EQ(file.Read(), "another copy's game\n");
    EXPECT_TRUE(file.RemoveIfHolds("another copy's game\n"));
    EXPECT_FALSE(QFile::exists(file.Path()));
    // With the file already gone, there is nothing to remove, and that counts as success too.
    EXPECT_TRUE(file.RemoveIfHolds("my game\n")) << "nothing to remove";
}

TEST(KeptGameFile, AFileLargerThanAnyKeptGameIsNotRead) {
    QTemporaryDir root;
    const KeptGameFile file(root.path());
    // Write accepts a mebibyte, so the size limit applies only when reading.
    ASSERT_TRUE(file.Write(QByteArray(1024 * 1024, 'x')));
    QString reason;
    EXPECT_EQ(file.Read(&reason), std::nullopt);
    EXPECT_EQ(reason, "it is larger than any kept game");
}

TEST(KeptGameFile, IsHeldByOneCopyAtATimeUntilItGoes) {
    QTemporaryDir root;
    auto first = std::make_unique<KeptGameFile>(root.filePath("state"));
    KeptGameFile second(root.filePath("state"));
    EXPECT_FALSE(first->Held());
    // A second Hold by the same object succeeds again, while another object on the same folder is
    // refused and does not count as holding.
    EXPECT_TRUE(first->Hold());
    EXPECT_TRUE(first->Hold());
    EXPECT_FALSE(second.Hold());
    EXPECT_FALSE(second.Held());
    // Destroying the holder releases the hold, so second can take it. A fresh temporary object is
    // then refused because second still holds it.
    first.reset();
    EXPECT_TRUE(second.Hold());
    EXPECT_FALSE(KeptGameFile(root.filePath("state")).Hold());
}

} // namespace
} // namespace tubix
