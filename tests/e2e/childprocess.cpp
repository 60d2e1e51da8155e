/*
 * Starts test child processes from a program, its arguments, an environment and an optional
 * working folder and error file, and stops them by killing and reaping. StartChild returns right
 * after start(), without waiting for the child to run.
 */
#include "childprocess.h"

#include <csignal>
#include <sys/prctl.h>

namespace e2e {

std::unique_ptr<QProcess> StartChild(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment,
                                     const QString& workingDirectory, const QString& errorFile) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty()) process->setWorkingDirectory(workingDirectory);
    if (!errorFile.isEmpty()) process->setStandardErrorFile(errorFile, QIODevice::Append);
    // A test that crashes or is killed by ctest's timeout must not leave servers or games behind.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start();
    return process;
}

void StopChild(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    // Waits at most five seconds for the killed child to be reaped; whether it ended in time is
    // not checked.
    process.waitForFinished(5000);
}

} // namespace e2e
