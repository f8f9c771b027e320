// Replaces the OS wrapper's 1 ms count for the life of the object, so that
// millisecond timers and time-outs are stepped by the test.
#ifndef ZQTEST_STEPPEDCLOCK_H
#define ZQTEST_STEPPEDCLOCK_H

#include "oswrap/oswrap.h"

#include <atomic>

namespace zqtest {

class SteppedClock {
public:
    explicit SteppedClock(unsigned int startMs = 1000) : m_Now(startMs)
    {
        (void)oswrap_SetTimeCallback(&SteppedClock::now, this);
    }
    ~SteppedClock() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    void advance(unsigned int ms) { m_Now.fetch_add(ms); }
    unsigned int ms() const { return m_Now.load(); }

private:
    static unsigned int now(void* self) { return static_cast<SteppedClock*>(self)->m_Now.load(); }
    std::atomic<unsigned int> m_Now;
};

}  // namespace zqtest

#endif  // ZQTEST_STEPPEDCLOCK_H
