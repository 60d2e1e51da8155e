#pragma once

#include "xserver.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace e2e {

// The built program, run from a copy in a temporary folder (so that its hiscores land there)
// with its settings in a temporary configuration folder, on the test's X server.
class TubixProcess {
  public:
    explicit TubixProcess(const XServer& server);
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
    // The hiscore file of a board size, beside the copied program.
    QString HiscorePath(int width, int height) const;

    void Start();
    // True once the process has ended by itself within the wait.
    bool WaitForExit() const;
    bool IsRunning() const;
    int ExitCode() const;
    QProcess::ExitStatus ExitStatus() const;
    // What the program wrote to its standard error, for failure messages.
    QString Diagnostics() const;

  private:
    QProcessEnvironment environment_;
    QTemporaryDir folder_;
    QString error_;
    std::unique_ptr<QProcess> process_;
};

} // namespace e2e
