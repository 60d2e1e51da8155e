/*
 * Starts a private Xvfb server and, when asked for, an Openbox window manager on it, and builds
 * the environment that points child programs at that display. The constructor reads the display
 * number that Xvfb prints once it accepts clients, and only then starts the window manager, which
 * needs that display. Any failure leaves display_ empty and puts the reason in error_, so
 * IsRunning() turns false. The destructor stops the window manager before the server it runs on.
 */
#include "xserver.h"

#include "childprocess.h"
#include "waitfor.h"

#include <QStandardPaths>

namespace e2e {

XServer::XServer(WindowManager manager) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        error_ = QStringLiteral("Xvfb is not installed (scripts/install-deps installs it)");
        return;
    }
    // -displayfd 1: the server picks a free display and writes its number to standard output
    // once it accepts clients. -noreset keeps it alive between the program's runs.
    server_ =
        StartChild(program,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")},
                   QProcessEnvironment::systemEnvironment());
    QByteArray number;
    // Output may come in pieces, so reading goes on until a whole line is in; it gives up when no
    // output comes for 20 seconds.
    while (!number.contains('\n') && server_->waitForReadyRead(20000))
        number += server_->readAllStandardOutput();
    if (!number.contains('\n')) {
        error_ = QStringLiteral("Xvfb did not start: ") +
                 QString::fromLocal8Bit(server_->readAllStandardError());
        return;
    }
    // Trimming drops the newline, so an output of "99\n" gives ":99".
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    // display_ must be set before this call, since Environment() puts it into DISPLAY for the
    // window manager.
    if (manager == WindowManager::Openbox) StartWindowManager();
}

XServer::~XServer() {
    // The window manager is stopped first, while the server it talks to is still there.
    if (windowManager_) StopChild(*windowManager_);
    if (server_) StopChild(*server_);
}

void XServer::StartWindowManager() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    // A temporary home that could not be made gives the same message as a missing program, and the
    // display is cleared in both cases.
    if (program.isEmpty() || !home_.isValid()) {
        error_ = QStringLiteral("Openbox is not installed (scripts/install-deps installs it)");
        display_.clear();
        return;
    }
    QProcessEnvironment environment = Environment();
    // Every home, config, cache and data location points into the temporary home, so the settings
    // are read from there and not from the user's own directories.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(QString::fromLatin1(name), home_.path());
    windowManager_ =
        StartChild(program, {QStringLiteral("--sm-disable")}, environment, home_.path());
    // It manages the screen once it has announced itself on the root window.
    const bool managing = WaitFor([&] {
        // Each try asks xprop for the root window's property; its output holds "window id" once
        // Openbox has set it.
        const auto query = StartChild(QStringLiteral("xprop"),
                                      {QStringLiteral("-root"), QStringLiteral("-notype"),
                                       QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                      Environment());
        query->waitForFinished(10000);
        return query->readAllStandardOutput().contains("window id");
    });
    if (!managing) {
        error_ = QStringLiteral("Openbox did not start: ") +
                 QString::fromLocal8Bit(windowManager_->readAllStandardError());
        // Clearing the display marks the whole server as not running, even though Xvfb itself is
        // up.
        display_.clear();
    }
}

QProcessEnvironment XServer::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // Removed so that a Wayland session or Qt settings in the test's own environment can't choose
    // another platform or scale the child programs.
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace e2e
