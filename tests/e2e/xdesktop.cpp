/*
 * Queries and drives windows on an X display by running the X command-line tools xdotool,
 * xwininfo, xprop and xwd with the stored environment and parsing what they print. Run is the one
 * path for every tool: it waits up to 30 seconds, reports success only for a normal exit with code
 * 0, and returns the standard output it got. Windows are found by exact title through xdotool
 * search. Geometry and map state come from xwininfo's text, frame extents and other properties
 * from xprop, and pictures from an xwd dump decoded by ReadXwd. Keys and clicks are faked with
 * xdotool, with short delays between them.
 */
#include "xdesktop.h"

#include "childprocess.h"
#include "waitfor.h"
#include "xwdimage.h"

#include <QRegularExpression>

namespace e2e {

namespace {

QString Id(WindowId window) {
    return QString::number(window);
}

// Takes the first "label: number" in the text, for example 320 from "  Width: 320"; a missing
// label gives -1, so a missing field shows as -1 in a rectangle, not 0.
int InfoNumber(const QString& info, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

QByteArray XDesktop::Run(const QString& tool, const QStringList& arguments, bool* ok) const {
    const auto process = StartChild(tool, arguments, environment_);
    const bool finished = process->waitForFinished(30000);
    if (ok)
        *ok = finished && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // On a timeout the child goes to StopChild, and the output read so far is still returned;
    // callers that pass no ok cannot tell.
    if (!finished) StopChild(*process);
    return process->readAllStandardOutput();
}

QList<WindowId> XDesktop::VisibleWindows(const QString& title) const {
    QList<WindowId> windows;
    const QByteArray found =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), u'^' + title + u'$'});
    for (const QByteArray& line : found.split('\n'))
        if (!line.trimmed().isEmpty()) windows << line.trimmed().toULongLong();
    return windows;
}

std::optional<WindowId> XDesktop::WaitForWindow(const QString& title) const {
    std::optional<WindowId> window;
    WaitFor([&] {
        const QList<WindowId> windows = VisibleWindows(title);
        // Only exactly one window ends the wait: none or several count as not yet, so two windows
        // with the same title leave the result empty after the wait.
        if (windows.size() == 1) window = windows.front();
        return window.has_value();
    });
    return window;
}

bool XDesktop::WaitUntilGone(const QString& title) const {
    return WaitFor([&] { return VisibleWindows(title).isEmpty(); });
}

QString XDesktop::WindowInfo(WindowId window) const {
    bool ok = false;
    const QByteArray info =
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id(window)}, &ok);
    // Empty when xwininfo fails, for example for a window that is gone; Geometry then returns a
    // null rectangle.
    return ok ? QString::fromUtf8(info) : QString();
}

QRect XDesktop::Geometry(WindowId window) const {
    const QString info = WindowInfo(window);
    if (info.isEmpty()) return {};
    return {InfoNumber(info, QStringLiteral("Absolute upper-left X")),
            InfoNumber(info, QStringLiteral("Absolute upper-left Y")),
            InfoNumber(info, QStringLiteral("Width")), InfoNumber(info, QStringLiteral("Height"))};
}

QMargins XDesktop::FrameMargins(WindowId window) const {
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QRegularExpressionMatch extents =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(Property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (!extents.hasMatch()) return {};
    // xprop lists left, right, top, bottom, but QMargins takes left, top, right, bottom, hence
    // captures 1, 3, 2, 4: "= 1, 1, 20, 4" gives top 20 and bottom 4. Without the property, as on
    // the bare server, the margins are empty.
    return {extents.captured(1).toInt(), extents.captured(3).toInt(), extents.captured(2).toInt(),
            extents.captured(4).toInt()};
}

QRect XDesktop::FrameGeometry(WindowId window) const {
    return Geometry(window).marginsAdded(FrameMargins(window));
}

void XDesktop::Resize(WindowId window, const QSize& size) const {
    Run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), Id(window),
                                    QString::number(size.width()), QString::number(size.height())});
}

bool XDesktop::IsViewable(WindowId window) const {
    return WindowInfo(window).contains(QStringLiteral("Map State: IsViewable"));
}

QImage XDesktop::Grab(WindowId window) const {
    bool ok = false;
    const QByteArray dump = Run(
        QStringLiteral("xwd"), {QStringLiteral("-silent"), QStringLiteral("-id"), Id(window)}, &ok);
    // A null image when xwd fails, so callers can test isNull.
    return ok ? ReadXwd(dump) : QImage();
}

QString XDesktop::Property(WindowId window, const QString& name) const {
    // The whole line as xprop prints it, property name included; callers match against that text.
    return QString::fromUtf8(
               Run(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(window), name}))
        .trimmed();
}

void XDesktop::Click(const QList<PointerClick>& clicks) const {
    // One xdotool run for all clicks: quick, and the presses arrive as fast as a player's. The
    // server handles the fake events in order, so each press lands where the pointer was moved.
    QStringList arguments;
    for (const PointerClick& click : clicks) {
        // Ctrl is held only around this click's move and presses, so it does not reach the clicks
        // that follow.
        if (click.control) arguments << QStringLiteral("keydown") << QStringLiteral("ctrl");
        // Repeated presses of one click come 50 ms apart.
        arguments << QStringLiteral("mousemove") << QString::number(click.screen.x())
                  << QString::number(click.screen.y()) << QStringLiteral("click")
                  << QStringLiteral("--repeat") << QString::number(click.times)
                  << QStringLiteral("--delay") << QStringLiteral("50")
                  << QString::number(static_cast<int>(click.button));
        if (click.control) arguments << QStringLiteral("keyup") << QStringLiteral("ctrl");
    }
    Run(QStringLiteral("xdotool"), arguments);
}

void XDesktop::MovePointer(QPoint screen) const {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

void XDesktop::Focus(WindowId window) const {
    // --sync makes xdotool wait until the focus has moved before it exits.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(window)});
}

WindowId XDesktop::FocusedWindow() const {
    // The printed decimal id is parsed; output that is not a number gives 0.
    return Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
        .trimmed()
        .toULongLong();
}

void XDesktop::Keys(const QStringList& keys) const {
    // An empty list returns without running xdotool, which would otherwise get "key" with no keys.
    if (keys.isEmpty()) return;
    Run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
}

void XDesktop::Type(const QString& text) const {
    // The text goes as one argument, typed 10 ms per character.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
}

} // namespace e2e
