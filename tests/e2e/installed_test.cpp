// The game as a player installs it: put into a temporary DESTDIR by the install rules and
// started from there, it keeps the table of a won game in the player's data folder, never beside
// the program, its window belongs to the menu entry that starts it, and its clicks find the
// sound module; so do the clicks of the game unpacked from its Debian package.
#include "childprocess.h"
#include "e2etest.h"
#include "solver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace e2e {
namespace {

// Installs the build below `destdir` as `make install DESTDIR=...` does; empty when that went
// well, otherwise what cmake said.
QString Install(const QString& destdir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir);
    // The default component by name: cmake then writes install_manifest_Unspecified.txt and
    // leaves alone the install_manifest.txt of a real `make install`, which `make uninstall`
    // reads.
    const auto cmake = StartChild(QStringLiteral(TUBIX_CMAKE),
                                  {QStringLiteral("--install"), QStringLiteral(TUBIX_BUILD_DIR),
                                   QStringLiteral("--component"), QStringLiteral("Unspecified")},
                                  environment);
    if (!cmake->waitForFinished(120000)) {
        StopChild(*cmake);
        return QStringLiteral("cmake --install did not finish");
    }
    if (cmake->exitStatus() == QProcess::NormalExit && cmake->exitCode() == 0) return {};
    return QString::fromLocal8Bit(cmake->readAllStandardOutput() + cmake->readAllStandardError());
}

// The value of a key in the main group of a desktop entry file.
QString DesktopEntryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '=')) return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

TEST_F(E2eTest, AnInstalledGameKeepsTheHiscoresInThePlayersDataFolder) {
    const QString destdir = tubix.TemporaryPath(QStringLiteral("destdir"));
    const QString error = Install(destdir);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString program = destdir + QStringLiteral(TUBIX_INSTALLED_PROGRAM);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    // The folder of the installed program can be written, here as anywhere for root: only the
    // installation decides where the tables go.
    ASSERT_TRUE(QFileInfo(QFileInfo(program).path()).isWritable());
    tubix.UseProgram(program);

    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<std::vector<int>> turns = SolveTurns(*board);
    ASSERT_TRUE(turns) << "every board can be solved";
    desktop.Click(SolvingClicks(desktop.Geometry(*window), *board, *turns));
    const std::optional<WindowId> nameDialog = desktop.WaitForWindow(QStringLiteral("Hiscore!"));
    ASSERT_TRUE(nameDialog) << "no name dialog after the winning click; "
                            << tubix.Diagnostics().toStdString();
    desktop.Type(QStringLiteral("Bea"));
    desktop.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Hiscores")))
        << "no hiscore list after the name, perhaps an error box; "
        << tubix.Diagnostics().toStdString();

    QFile table(tubix.DataHiscorePath(5, 5));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly)) << table.fileName().toStdString();
    const QByteArray content = table.readAll();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}0505\\d{8}Bea\r\n$"))
                    .match(QString::fromUtf8(content))
                    .hasMatch())
        << "one entry of 5 x 5 for Bea: " << content.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(program).dir().filePath(QStringLiteral("Hiscores"))))
        << "a table beside the installed program";
    // The clicks found the sound module in the installed library folder.
    EXPECT_FALSE(tubix.SaidItHasNoSound()) << tubix.Diagnostics().toStdString();

    // On X11 the desktop finds the menu entry, and with it the icon, from the window's class.
    const QString entry = destdir + QStringLiteral(TUBIX_INSTALLED_DESKTOP_ENTRY);
    const QString wmClass = DesktopEntryValue(entry, QStringLiteral("StartupWMClass"));
    ASSERT_FALSE(wmClass.isEmpty()) << entry.toStdString();
    const QString windowClass = desktop.Property(*window, QStringLiteral("WM_CLASS"));
    EXPECT_TRUE(windowClass.endsWith(QStringLiteral(", \"%1\"").arg(wmClass)))
        << windowClass.toStdString();
}

// The Debian package, unpacked as dpkg would put it, below a temporary folder: its program finds
// the sound module in the architecture's library folder, where the package puts it.
TEST_F(E2eTest, ThePackagedGamePlaysItsClickThroughThePackagedSoundModule) {
    const QStringList packages =
        QDir(QStringLiteral(TUBIX_PACKAGE_DIR)).entryList({QStringLiteral("tubix_*.deb")});
    ASSERT_EQ(packages.size(), 1) << "no package built in " TUBIX_PACKAGE_DIR;
    const QString root = tubix.TemporaryPath(QStringLiteral("unpacked"));
    const auto unpack = StartChild(
        QStringLiteral("dpkg-deb"),
        {QStringLiteral("-x"), QStringLiteral(TUBIX_PACKAGE_DIR "/") + packages.front(), root},
        QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(unpack->waitForFinished(60000));
    ASSERT_EQ(unpack->exitCode(), 0) << unpack->readAllStandardError().toStdString();
    const QString program = root + QStringLiteral("/usr/games/tubix");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    tubix.UseProgram(program);

    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    const std::optional<QPoint> cell = AsymmetricCell(*board);
    ASSERT_TRUE(cell);
    // The sound is on at a first start: the click is played once it has turned the piece.
    ClickCell(*window, *board, cell->x(), cell->y(), Button::Left);
    ASSERT_TRUE(WaitForCell(*window, pipes, *board, cell->x(), cell->y(),
                            TurnClockwise(board->At(cell->x(), cell->y()))));
    EXPECT_FALSE(tubix.SaidItHasNoSound()) << tubix.Diagnostics().toStdString();
}

} // namespace
} // namespace e2e
