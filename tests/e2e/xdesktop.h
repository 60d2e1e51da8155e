#pragma once

#include "xserver.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace e2e {

using WindowId = qulonglong;

enum class Button { Left = 1, Middle = 2, Right = 3 };

struct PointerClick {
    QPoint screen;
    Button button;
    bool control = false; // with the Ctrl key held down
    int times = 1;        // two for a double click
};

// What a user sees and does on the server's screen, through the X tools a user would use:
// xdotool for windows, pointer and keys, xwininfo for geometry, and xwd for pixels. Nothing here
// looks inside the program.
class XDesktop {
  public:
    explicit XDesktop(const XServer& server) : environment_(server.Environment()) {}

    // The mapped windows whose title is exactly `title`.
    QList<WindowId> VisibleWindows(const QString& title) const;
    // Waits until exactly one such window is mapped.
    std::optional<WindowId> WaitForWindow(const QString& title) const;
    bool WaitUntilGone(const QString& title) const;

    // Position on the screen and size of a window's content; null when it is gone.
    QRect Geometry(WindowId window) const;
    // The frame a window manager put round the window's content (none without one), and the
    // content with its frame.
    QMargins FrameMargins(WindowId window) const;
    QRect FrameGeometry(WindowId window) const;
    // Asks for the window's content to be that size, as dragging its frame would.
    void Resize(WindowId window, const QSize& size) const;
    bool IsViewable(WindowId window) const;
    // The window's pixels as they are on the screen; null when it is gone.
    QImage Grab(WindowId window) const;
    // A property of the window as xprop shows it, for example `WM_CLASS(STRING) = "a", "b"`.
    QString Property(WindowId window, const QString& name) const;

    // Presses and releases the buttons at the screen points, one after the other.
    void Click(const QList<PointerClick>& clicks) const;
    // Moves the pointer to the screen point, pressing nothing.
    void MovePointer(QPoint screen) const;
    // Gives the window the keyboard, as a click on it would; a player does so once, and from
    // then on the program and the window manager decide where the keys go.
    void Focus(WindowId window) const;
    // The window that has the keyboard now.
    WindowId FocusedWindow() const;
    // Presses the keys (xdotool key names, such as "F3" or "alt+s") on the keyboard: they reach
    // whichever window has it.
    void Keys(const QStringList& keys) const;
    void Type(const QString& text) const;

  private:
    QByteArray Run(const QString& tool, const QStringList& arguments, bool* ok = nullptr) const;
    QString WindowInfo(WindowId window) const;

    QProcessEnvironment environment_;
};

} // namespace e2e
