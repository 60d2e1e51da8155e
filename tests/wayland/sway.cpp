/*
 * Starts a private sway on the headless backend inside a temporary folder, writes its
 * configuration and waits until its IPC socket answers, then starts the input tool and keeps it
 * running alongside. Every query runs swaymsg or grim as a child with Environment(), which reaches
 * sway's sockets by their paths in the runtime folder; their JSON is turned into rectangles and
 * windows. Pointer and keyboard commands go one line at a time to the input tool, each waiting for
 * its answer. error_ stays empty only while every step succeeded; Start sets it at the first
 * failure, and the constructor starts the input tool only if Start left it empty.
 */
#include "sway.h"

#include "childprocess.h"
#include "waitfor.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <functional>

#include <pwd.h>
#include <unistd.h>

namespace wayland {

using e2e::StartChild;
using e2e::StopChild;
using e2e::WaitFor;

namespace {

// The output's size in logical pixels, at every scale.
constexpr QSize OutputSize(1024, 768);

// A missing key reads as zero, so a value that is no object gives an empty rectangle at the
// origin.
QRect RectOf(const QJsonValue& value) {
    const QJsonObject rect = value.toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(),
            rect.value(QStringLiteral("height")).toInt()};
}

// Calls `visit` with every window of the tree below `node`, tiled or floating.
void ForEachWindow(const QJsonObject& node, const std::function<void(const QJsonObject&)>& visit) {
    // Only nodes carrying a pid count as windows; outputs, workspaces and containers are just
    // walked through, through both their tiled and their floating children.
    if (node.contains(QStringLiteral("pid"))) visit(node);
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QString::fromLatin1(children)).toArray())
            ForEachWindow(child.toObject(), visit);
}

} // namespace

Sway::Sway(int scale) : scale_(scale) {
    if (!folder_.isValid()) {
        error_ = QStringLiteral("no temporary folder: ") + folder_.errorString();
        return;
    }
    // Sway must be up before the input tool, which finds the compositor's socket through
    // Environment().
    Start();
    if (IsRunning() && !StartInput())
        error_ = QStringLiteral("the virtual pointer and keyboard failed");
}

Sway::~Sway() {
    // Closing its standard input ends the tool's read loop, so it destroys its devices and exits
    // by itself; after five seconds it is stopped. It ends before sway, so it never outlives its
    // display.
    if (input_) {
        input_->closeWriteChannel();
        if (!input_->waitForFinished(5000)) StopChild(*input_);
    }
    if (sway_) StopChild(*sway_);
}

// Each failure sets error_ and returns; if that happens before StartChild, sway_ stays null and
// the destructor skips it.
void Sway::Start() {
    const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
    if (sway.isEmpty()) {
        error_ = QStringLiteral("sway is not installed (scripts/install-deps installs it)");
        return;
    }
    const QDir root(folder_.path());
    runtime_ = root.filePath(QStringLiteral("runtime"));
    root.mkpath(QStringLiteral("runtime"));
    // Only the owner may enter the runtime folder, as the XDG base directory specification
    // requires of a runtime folder.
    QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString program = sway;
    QStringList arguments;
    // Running as root means sway is started through setpriv as nobody.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) {
            error_ = QStringLiteral("there is no user nobody to run sway as");
            return;
        }
        // nobody may pass through the test's folder, read the configuration in it and own the
        // runtime folder, where sway puts its sockets; nothing else of the test's is open to it.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ExeGroup |
                                                  QFile::ExeOther);
        // The folder already has owner-only permissions, so after this nobody alone may enter it.
        if (chown(QFile::encodeName(runtime_).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            error_ = QStringLiteral("cannot give the runtime folder to nobody");
            return;
        }
        program = QStringLiteral("setpriv");
        // Changing the user clears the kill on the test's end; setpriv sets it again.
        arguments = {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                     QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                     QStringLiteral("--clear-groups"),
                     QStringLiteral("--pdeathsig"),
                     QStringLiteral("KILL"),
                     QStringLiteral("--"),
                     sway};
    }

    // The resolution is in device pixels and the scale brings it back to logical ones: scale 2
    // writes "resolution 2048x1536 scale 2", which is still 1024 x 768 logical.
    const QString config = root.filePath(QStringLiteral("config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("output HEADLESS-1 resolution %1x%2 scale %3\n"
                                  "for_window [app_id=\".*\"] floating enable\n"
                                  // The pointer is drawn into the screenshots; it hides when
                                  // it rests, so that it covers no cell.
                                  "seat * hide_cursor 100\n")
                       .arg(OutputSize.width() * scale_)
                       .arg(OutputSize.height() * scale_)
                       .arg(scale_)
                       .toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write sway's configuration");
        return;
    }
    file.close();
    // Others may read the configuration, so nobody can load it through the folder that others may
    // only pass through.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    arguments << QStringLiteral("--config") << config;

    // The environment starts empty, with only PATH taken from the test's, so no display or session
    // of the machine reaches sway.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"),
                       QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("HOME"), runtime_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    // The headless backend draws with the CPU and finds no input devices of the machine's.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    sway_ = StartChild(program, arguments, environment);

    // Sway is ready once it answers on its IPC socket with its output.
    const bool ready = WaitFor([&] {
        // A sway that has exited ends the wait at once; the check after the wait tells this apart
        // from success.
        if (sway_->state() == QProcess::NotRunning) return true;
        bool ok = false;
        const QByteArray outputs =
            Run(QStringLiteral("swaymsg"),
                {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_outputs")}, &ok);
        // swaymsg finds the IPC socket through Environment(), so it fails until sway has created
        // that socket.
        return ok && outputs.contains("HEADLESS-1");
    });
    // Only the last 2000 bytes of sway's error output go into the message.
    if (!ready || sway_->state() == QProcess::NotRunning)
        error_ = QStringLiteral("sway did not start: ") +
                 QString::fromLocal8Bit(sway_->readAllStandardError().right(2000));
}

QProcessEnvironment Sway::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_FONT_DPI", "QT_WAYLAND_SHELL_INTEGRATION"})
        environment.remove(QString::fromLatin1(name));
    // When several sockets match, the first in name order is taken.
    const QDir runtime(runtime_);
    const QStringList sockets =
        runtime.entryList({QStringLiteral("wayland-*")}, QDir::System, QDir::Name);
    const QStringList ipc =
        runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System, QDir::Name);
    // A path rather than a name: the socket is not in the client's own runtime folder.
    if (!sockets.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), runtime.filePath(sockets.first()));
    if (!ipc.isEmpty())
        environment.insert(QStringLiteral("SWAYSOCK"), runtime.filePath(ipc.first()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return environment;
}

// The output is returned even on failure; ok is false when the tool runs longer than 20 seconds,
// crashes or exits with a nonzero code.
QByteArray Sway::Run(const QString& tool, const QStringList& arguments, bool* ok) const {
    const auto process = StartChild(tool, arguments, Environment());
    const bool finished = process->waitForFinished(20000);
    if (ok)
        *ok = finished && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    return process->readAllStandardOutput();
}

QRect Sway::Output() const {
    const QJsonArray outputs =
        QJsonDocument::fromJson(
            Run(QStringLiteral("swaymsg"),
                {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_outputs")}))
            .array();
    // Unparsable JSON or no outputs give a null rectangle.
    return outputs.isEmpty() ? QRect()
                             : RectOf(outputs.first().toObject().value(QStringLiteral("rect")));
}

// A worked case: a container at (100, 50), 300 x 200, with a title bar 20 high gives outer (100,
// 30), 300 x 220; a window_rect at (2, 0) relative to it puts content at (102, 50).
std::optional<SwayWindow> Sway::Window(const QString& title) const {
    const QJsonObject tree =
        QJsonDocument::fromJson(
            Run(QStringLiteral("swaymsg"),
                {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}))
            .object();
    QList<SwayWindow> found;
    ForEachWindow(tree, [&](const QJsonObject& node) {
        if (node.value(QStringLiteral("name")).toString() != title) return;
        SwayWindow window;
        // The title bar lies above the container's rectangle.
        const QRect container = RectOf(node.value(QStringLiteral("rect")));
        const int titleBar = RectOf(node.value(QStringLiteral("deco_rect"))).height();
        window.outer = container.adjusted(0, -titleBar, 0, 0);
        window.content =
            RectOf(node.value(QStringLiteral("window_rect"))).translated(container.topLeft());
        window.focused = node.value(QStringLiteral("focused")).toBool();
        window.urgent = node.value(QStringLiteral("urgent")).toBool();
        found << window;
    });
    // Two windows with the same title give no window, as none does.
    if (found.size() != 1) return std::nullopt;
    return found.first();
}

std::optional<SwayWindow> Sway::WaitForWindow(const QString& title) const {
    std::optional<SwayWindow> window;
    // On a timeout the last attempt, an empty optional, is returned.
    WaitFor([&] {
        window = Window(title);
        return window.has_value();
    });
    return window;
}

bool Sway::WaitUntilGone(const QString& title) const {
    return WaitFor([&] { return !Window(title); });
}

QImage Sway::Screenshot() const {
    bool ok = false;
    const QByteArray png =
        Run(QStringLiteral("grim"),
            {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-")}, &ok);
    // grim writes the PNG to its standard output; converting to RGB32 gives every screenshot the
    // same pixel format for comparison.
    return ok ? QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage Sway::Grab(const QRect& logical) const {
    const QImage screen = Screenshot();
    if (screen.isNull()) return {};
    // Logical to device pixels: at scale 2 the rectangle (10, 20), 30 x 40 is copied from (20,
    // 40), 60 x 80.
    return screen.copy(logical.x() * scale_, logical.y() * scale_, logical.width() * scale_,
                       logical.height() * scale_);
}

bool Sway::StartInput() {
    input_ = StartChild(QStringLiteral(TUBIX_INPUT_TOOL), {}, Environment());
    QByteArray answer;
    // The tool prints "ready" only after the compositor has taken its devices and keymap; reading
    // stops at the first newline or after 20 seconds without output.
    while (!answer.contains('\n') && input_->waitForReadyRead(20000))
        answer += input_->readAllStandardOutput();
    return answer.trimmed() == "ready";
}

bool Sway::Input(const QString& command) {
    if (!input_ || input_->state() != QProcess::Running) return false;
    // The tool answers each line with "ok", or "what?" for a command it cannot parse, which makes
    // this return false, as do a timeout and a tool that is no longer running.
    input_->write(command.toUtf8() + '\n');
    QByteArray answer;
    while (!answer.contains('\n') && input_->waitForReadyRead(20000))
        answer += input_->readAllStandardOutput();
    return answer.trimmed() == "ok";
}

bool Sway::Click(QPoint devicePixel, Button button) {
    const int code = static_cast<int>(button);
    // The grid is the output in device pixels, so the tool aims at the middle of the pixel: at
    // scale 2, pixel (5, 7) becomes "move 5 7 2048 1536".
    return Input(QStringLiteral("move %1 %2 %3 %4")
                     .arg(devicePixel.x())
                     .arg(devicePixel.y())
                     .arg(OutputSize.width() * scale_)
                     .arg(OutputSize.height() * scale_)) &&
           Input(QStringLiteral("press %1").arg(code)) &&
           Input(QStringLiteral("release %1").arg(code));
}

bool Sway::Key(const QString& key, const QStringList& held) {
    // With nothing held the join leaves a trailing space, which trimmed() removes.
    return Input(QStringList{QStringLiteral("key"), key, held.join(u' ')}.join(u' ').trimmed());
}

} // namespace wayland
