#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace e2e {

// What manages the windows on the server: nothing, as on a bare X server, where no window has
// a frame or the keyboard unless a program gives it; or Openbox, a small window manager of the
// kind every desktop has, which frames the windows, keeps them within their size limits and
// hands the keyboard from window to window.
enum class WindowManager { None, Openbox };

// A private Xvfb server of 1024 x 768 pixels at 24 bits, on a display number that the server
// picks itself among the free ones, with the window manager asked for running once it is up.
class XServer {
  public:
    explicit XServer(WindowManager manager = WindowManager::None);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool IsRunning() const { return !display_.isEmpty(); }
    // ":N", or empty when the server did not come up; then Error() says why.
    const QString& Display() const { return display_; }
    const QString& Error() const { return error_; }

    // The environment of the test with DISPLAY pointing at this server and no other display or
    // platform choice inherited.
    QProcessEnvironment Environment() const;

  private:
    void StartWindowManager();

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    // The window manager's home, so that no settings of the user's own change it.
    QTemporaryDir home_;
    QString display_;
    QString error_;
};

} // namespace e2e
