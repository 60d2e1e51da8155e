#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace e2e {

// Starts a program that dies with the test: the kernel kills it when the test process ends,
// however that happens, and the destructor kills it by its own PID when it still runs. Its
// standard error is added to `errorFile` when one is given: a file keeps everything the program
// wrote, whether or not anything read the channel meanwhile.
std::unique_ptr<QProcess> StartChild(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment,
                                     const QString& workingDirectory = {},
                                     const QString& errorFile = {});

// Kills a child that still runs and reaps it.
void StopChild(QProcess& process);

} // namespace e2e
