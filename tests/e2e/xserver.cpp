#include "xserver.h"

#include "childprocess.h"

#include <QStandardPaths>

namespace e2e {

XServer::XServer() {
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
    while (!number.contains('\n') && server_->waitForReadyRead(20000))
        number += server_->readAllStandardOutput();
    if (!number.contains('\n')) {
        error_ = QStringLiteral("Xvfb did not start: ") +
                 QString::fromLocal8Bit(server_->readAllStandardError());
        return;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

XServer::~XServer() {
    if (server_) StopChild(*server_);
}

QProcessEnvironment XServer::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace e2e
