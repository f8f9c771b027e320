// Replaces the OS wrapper's 1 ms count for the life of the object, so that
// millisecond timers and time-outs are stepped by the test.
#ifndef ZQTEST_STEPPEDCLOCK_H
#define ZQTEST_STEPPEDCLOCK_H

#include "oswrap/oswrap.h"

#include <atomic>

namespace zqtest {

class SteppedClock {
public:
    explicit SteppedClock(unsigned int startMs = 1000)
    {
        now().store(startMs);
        (void)oswrap_SetTimeCallback(&SteppedClock::read, nullptr);
    }
    ~SteppedClock() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    void advance(unsigned int ms) { now().fetch_add(ms); }
    unsigned int ms() const { return now().load(); }

private:
    // Other threads (a thread system's timer) may still be reading the
    // count while the clock is removed: it lives for the whole process.
    static std::atomic<unsigned int>& now()
    {
        static std::atomic<unsigned int> value{0};
        return value;
    }
    static unsigned int read(void*) { return now().load(); }
};

}  // namespace zqtest

#endif  // ZQTEST_STEPPEDCLOCK_H
