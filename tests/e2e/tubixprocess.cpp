/*
 * Prepares a temporary folder tree for one run of the program and runs it there. The constructor
 * copies the program and its sound module into a program folder, makes config, data, state and
 * runtime folders, and points the XDG variables and HOME at them in the stored environment. The
 * path methods name files inside that tree, so a test can seed or inspect settings, hiscores and
 * the kept game before and after Start. Start launches the copy, or the program set by UseProgram,
 * with that environment, with the temporary folder as working folder, and with the error-output
 * file that Diagnostics reads. Until Start has run, the methods that touch the process do nothing
 * or return a fallback.
 */
#include "tubixprocess.h"

#include "childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace e2e {

namespace {

const QString ProgramFolder = QStringLiteral("program");
const QString ConfigFolder = QStringLiteral("config");
const QString DataFolder = QStringLiteral("data");
const QString StateFolder = QStringLiteral("state");
const QString RuntimeFolder = QStringLiteral("runtime");
const QString ErrorOutputFile = QStringLiteral("stderr.txt");

// The file of a board size's table below the folder that holds the tables.
QString HiscoreFile(int width, int height) {
    // Both numbers are padded to two digits: a 5 by 12 board gives "Hiscores/Tubix.05x12".
    return QStringLiteral("Hiscores/Tubix.%1x%2")
        .arg(width, 2, 10, QLatin1Char('0'))
        .arg(height, 2, 10, QLatin1Char('0'));
}

} // namespace

TubixProcess::TubixProcess(const XServer& server) : TubixProcess(server.Environment()) {}

TubixProcess::TubixProcess(const QProcessEnvironment& environment) : environment_(environment) {
    if (!folder_.isValid()) {
        // On any failure error_ is set and the constructor returns at once, leaving the
        // environment without the XDG variables and program_ possibly empty; a test checks Error()
        // before Start.
        error_ = QStringLiteral("no temporary folder: ") + folder_.errorString();
        return;
    }
    const QDir root(folder_.path());
    for (const QString& name :
         {ProgramFolder, ConfigFolder, DataFolder, StateFolder, RuntimeFolder})
        root.mkpath(name);
    // Owner-only access, as the XDG base directory specification requires of XDG_RUNTIME_DIR.
    QFile::setPermissions(root.filePath(RuntimeFolder),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    program_ = root.filePath(ProgramFolder + QStringLiteral("/tubix"));
    if (!QFile::copy(QStringLiteral(TUBIX_PROGRAM), program_)) {
        error_ = QStringLiteral("cannot copy " TUBIX_PROGRAM);
        return;
    }
    // The sound module goes with the program, as in its build folder.
    if (!QFile::copy(QStringLiteral(TUBIX_SOUND_MODULE), SoundModulePath())) {
        error_ = QStringLiteral("cannot copy " TUBIX_SOUND_MODULE);
        return;
    }
    // These are set only once both copies have succeeded; later calls to SetEnvironment can still
    // override them.
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(ConfigFolder));
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(DataFolder));
    environment_.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(StateFolder));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(RuntimeFolder));
    // HOME is the temporary folder itself, so whatever the program writes under the home folder
    // stays there too.
    environment_.insert(QStringLiteral("HOME"), folder_.path());
}

TubixProcess::~TubixProcess() {
    if (process_) StopChild(*process_);
}

QString TubixProcess::TemporaryPath(const QString& name) const {
    return folder_.filePath(name);
}

QString TubixProcess::SettingsPath() const {
    return folder_.filePath(ConfigFolder + QStringLiteral("/Quillfen/Tubix.conf"));
}

QByteArray TubixProcess::Settings() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TubixProcess::WriteSettings(const QByteArray& content) const {
    // QSaveFile makes no missing folders, so the settings folder is made first; commit then puts
    // the whole content in place at once.
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    QSaveFile file(SettingsPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
        file.commit();
    }
}

QString TubixProcess::SoundModulePath() const {
    return folder_.filePath(ProgramFolder + u'/' +
                            QFileInfo(QStringLiteral(TUBIX_SOUND_MODULE)).fileName());
}

QString TubixProcess::HiscorePath(int width, int height) const {
    // The hiscore table lives in a Hiscores folder beside the copied program, not in the data
    // folder.
    return folder_.filePath(ProgramFolder + u'/' + HiscoreFile(width, height));
}

QString TubixProcess::DataPath() const {
    return folder_.filePath(DataFolder);
}

QString TubixProcess::DataHiscorePath(int width, int height) const {
    return DataPath() + QStringLiteral("/Quillfen/Tubix/") + HiscoreFile(width, height);
}

QString TubixProcess::KeptGamePath() const {
    return folder_.filePath(StateFolder + QStringLiteral("/Quillfen/Tubix/kept-game"));
}

void TubixProcess::Start() {
    // Each call replaces process_, so the state and exit methods describe only the latest run.
    process_ =
        StartChild(program_, {}, environment_, folder_.path(), folder_.filePath(ErrorOutputFile));
    process_->waitForStarted(20000);
}

void TubixProcess::Terminate() const {
    if (process_) process_->terminate();
}

void TubixProcess::Kill() const {
    if (process_) process_->kill();
}

bool TubixProcess::WaitForExit() const {
    // False when the program was never started or has not finished within 20 seconds.
    return process_ && process_->waitForFinished(20000);
}

bool TubixProcess::IsRunning() const {
    if (!process_) return false;
    // Without an event loop the state is brought up to date only by a wait.
    process_->waitForFinished(0);
    return process_->state() != QProcess::NotRunning;
}

int TubixProcess::ExitCode() const {
    return process_ ? process_->exitCode() : -1;
}

QProcess::ExitStatus TubixProcess::ExitStatus() const {
    // Without a process the status reads as a crash, so a test expecting a normal exit fails.
    return process_ ? process_->exitStatus() : QProcess::CrashExit;
}

bool TubixProcess::SaidItHasNoSound() const {
    // A plain substring search over the whole error output.
    return Diagnostics().contains(QStringLiteral("sound module cannot be loaded"));
}

QString TubixProcess::Diagnostics() const {
    QFile file(folder_.filePath(ErrorOutputFile));
    // Empty when the file cannot be opened, as before the first Start; the bytes are decoded with
    // the local 8-bit encoding.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

} // namespace e2e
