#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace e2e {

// A private Xvfb server of 1024 x 768 pixels at 24 bits, with no window manager, on a display
// number that the server picks itself among the free ones.
class XServer {
  public:
    XServer();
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
    std::unique_ptr<QProcess> server_;
    QString display_;
    QString error_;
};

} // namespace e2e
