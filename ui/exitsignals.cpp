#include "ui/exitsignals.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace tubix {

namespace {

constexpr int ExitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The end of the socket pair that the handler writes to.
volatile std::sig_atomic_t SignalSocket = -1;

extern "C" void OnExitSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full socket already holds a request to end; nothing is lost by not waiting.
    [[maybe_unused]] const ssize_t written = ::write(SignalSocket, &byte, 1);
    errno = savedErrno;
}

} // namespace

ExitOnSignals::ExitOnSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        qWarning("Tubix: the signals to end cannot be watched: %s", qPrintable(qt_error_string()));
        return;
    }
    SignalSocket = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = OnExitSignal;
    // SA_RESETHAND gives each signal its default action back once it has been caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(ExitSignals); ++i)
        sigaction(ExitSignals[i], &action, &formerActions_[i]);
}

ExitOnSignals::~ExitOnSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < std::size(ExitSignals); ++i)
        sigaction(ExitSignals[i], &formerActions_[i], nullptr);
    SignalSocket = -1;
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

} // namespace tubix
