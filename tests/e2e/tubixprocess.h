#pragma once

#include "xserver.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace e2e {

// The built program, run from a copy in a temporary folder (so that its hiscores land there)
// with its settings, data and state in temporary configuration, data and state folders, on the
// test's X server.
class TubixProcess {
  public:
    explicit TubixProcess(const XServer& server);
    // The same for another display server, whose clients run with this environment.
    explicit TubixProcess(const QProcessEnvironment& environment);
    ~TubixProcess();
    TubixProcess(const TubixProcess&) = delete;
    TubixProcess& operator=(const TubixProcess&) = delete;

    // Empty when the folders and the copy are ready; otherwise what went wrong.
    const QString& Error() const { return error_; }

    // A path inside the test's temporary folder, for files the test makes.
    QString TemporaryPath(const QString& name) const;
    QString SettingsPath() const;
    QByteArray Settings() const;
    void WriteSettings(const QByteArray& content) const;
    // The copy of the sound module beside the copied program.
    QString SoundModulePath() const;
    // The hiscore file of a board size, beside the copied program.
    QString HiscorePath(int width, int height) const;
    // The player's data folder ($XDG_DATA_HOME), and the hiscore file of a board size in it.
    QString DataPath() const;
    QString DataHiscorePath(int width, int height) const;
    // The unfinished game kept in the player's state folder ($XDG_STATE_HOME).
    QString KeptGamePath() const;

    // Runs this program instead of the copy, for example one installed into a temporary folder.
    void UseProgram(const QString& program) { program_ = program; }
    // Sets a variable of the program's environment, for example the scale of its screen.
    void SetEnvironment(const QString& name, const QString& value) {
        environment_.insert(name, value);
    }

    void Start();
    // Asks the program to end (SIGTERM), or ends it at once (SIGKILL), as the system does.
    void Terminate() const;
    void Kill() const;
    // True once the process has ended within the wait.
    bool WaitForExit() const;
    bool IsRunning() const;
    int ExitCode() const;
    QProcess::ExitStatus ExitStatus() const;
    // Everything the program has written to its standard error so far, in every run.
    QString Diagnostics() const;
    // Whether the program has said that it cannot load its sound module, which it does at the
    // first click with the sound on.
    bool SaidItHasNoSound() const;

  private:
    QProcessEnvironment environment_;
    QTemporaryDir folder_;
    QString error_;
    QString program_;
    std::unique_ptr<QProcess> process_;
};

} // namespace e2e
