#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <memory>

namespace tubix {

// Ends the program the way Game -> Exit does when the system or the terminal asks it to end:
// SIGTERM at shutdown, SIGHUP when the session ends, SIGINT for Ctrl+C. The program then leaves
// its event loop and closes normally, keeping what it keeps at close. The same signal a second
// time, while the first is being served, ends the program at once, as it would have without
// this. One object at a time; the signals' former actions come back when it goes.
class ExitOnSignals {
  public:
    ExitOnSignals();
    ~ExitOnSignals();
    ExitOnSignals(const ExitOnSignals&) = delete;
    ExitOnSignals& operator=(const ExitOnSignals&) = delete;

  private:
    // A signal handler may do next to nothing: it writes a byte into one end of a socket pair,
    // and the event loop, watching the other end, does the rest.
    int sockets_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction formerActions_[3] = {};
};

} // namespace tubix
