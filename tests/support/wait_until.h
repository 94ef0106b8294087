// Waiting in tests for something that is sure to happen: on a busy machine a
// thread, a process or the X server may take long, so the deadline is
// generous and only ends a test that would otherwise hang.
#pragma once

#include <chrono>
#include <thread>

namespace riz::test {

inline constexpr std::chrono::seconds kGenerousWait{60};

inline void SleepBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Checks `done` until it holds, running `between` after each miss; false
// when `timeout` passed first.
template <class Done, class Between = void (*)()>
bool WaitUntil(Done done, Between between = SleepBriefly,
               std::chrono::milliseconds timeout = kGenerousWait) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        between();
    }
    return true;
}

} // namespace riz::test
