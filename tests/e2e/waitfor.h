#pragma once

#include <QThread>

#include <chrono>

namespace e2e {

// How long a test waits for the program to show a change before it gives up. Generous, since a
// loaded machine may be slow; a passing test never waits this long.
inline constexpr std::chrono::milliseconds PatientWait{20000};

// Asks `condition` again and again until it holds or `timeout` has passed; true when it held.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout = PatientWait) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QThread::msleep(15);
    }
}

} // namespace e2e
