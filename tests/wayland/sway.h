#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace wayland {

// A window as the compositor shows it, in the output's logical pixels.
struct SwayWindow {
    QRect outer;   // with the title bar and border the compositor draws round it
    QRect content; // the program's own surface
    bool focused = false;
    bool urgent = false;
};

// Linux's codes of the pointer's buttons.
enum class Button { Left = 272, Right = 273, Middle = 274 };

// A private sway on its headless backend: one output of 1024 x 768 logical pixels at the scale
// asked for, no GPU, no input devices but the test's own. Sway refuses to run as root, so run by
// root it runs as the unprivileged user nobody, in a runtime folder of that user's; the test's
// programs, run as the test's own user, reach its sockets by their paths. Windows float, as on
// a desktop with overlapping windows, so that the program's own window sizes show.
//
// What a user sees and does is read and done through the tools a user of sway would use:
// swaymsg for the windows, grim for screenshots, and a virtual pointer and keyboard of the
// test's own (inputtool.cpp), since no packaged tool keeps them on a seat that has none.
class Sway {
  public:
    explicit Sway(int scale = 1);
    ~Sway();
    Sway(const Sway&) = delete;
    Sway& operator=(const Sway&) = delete;

    bool IsRunning() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    int Scale() const { return scale_; }

    // The environment of a Wayland client of this compositor, with no X display inherited and
    // Qt's Wayland platform chosen.
    QProcessEnvironment Environment() const;

    // The output in logical pixels.
    QRect Output() const;
    // The mapped window whose title is exactly `title`, if there is exactly one.
    std::optional<SwayWindow> Window(const QString& title) const;
    std::optional<SwayWindow> WaitForWindow(const QString& title) const;
    bool WaitUntilGone(const QString& title) const;

    // The output's pixels, device pixel for device pixel; null when grim failed.
    QImage Screenshot() const;
    // The device pixels of a logical rectangle of the output.
    QImage Grab(const QRect& logical) const;

    // Presses and releases a button with the pointer on a device pixel of the output.
    bool Click(QPoint devicePixel, Button button = Button::Left);
    // Presses and releases a key, named as xkb names its keysym ("F1", "space", "Return", "s"),
    // with the keys `held` ("Alt_L", "Shift_L") held down meanwhile; it reaches the focused
    // window.
    bool Key(const QString& key, const QStringList& held = {});

  private:
    QByteArray Run(const QString& tool, const QStringList& arguments, bool* ok = nullptr) const;
    void Start();
    bool StartInput();
    bool Input(const QString& command);

    int scale_;
    QTemporaryDir folder_;
    QString runtime_;
    QString error_;
    std::unique_ptr<QProcess> sway_;
    std::unique_ptr<QProcess> input_;
};

} // namespace wayland
