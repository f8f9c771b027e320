// Polls a condition until it holds or the time is up. The default bound only
// ends a hang: a loaded machine may take many seconds for what it waits for.
#ifndef ZQTEST_WAIT_H
#define ZQTEST_WAIT_H

#include <chrono>
#include <functional>
#include <thread>

namespace zqtest {

inline bool waitUntil(const std::function<bool()>& condition, unsigned int timeoutMs = 60000,
                      unsigned int stepMs = 2)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
    }
    return true;
}

}  // namespace zqtest

#endif
