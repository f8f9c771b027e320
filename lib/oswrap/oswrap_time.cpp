// Millisecond timers, the 1 ms count, sleeping and yielding.
#include "oswrap/oswrap_internal.h"

#include <errno.h>
#include <sched.h>
#include <time.h>

using namespace oswrap_detail;

// Keeps one-shot and free-running millisecond timers in structs owned by the caller, and offers
// clock reads and sleeps beside them. A timer is initialised to stopped, started in one mode, then
// checked or watched against the now1ms() count, whose wrap-around the arithmetic allows for.
// Expiry of a one-shot is noticed only when it is checked, and then sticks until a stop or
// restart. Nothing here locks, so threads sharing a timer must take turns.
int oswrapi_checkOneshotAt(_T_OSF_SVC_MSTIMER* timer, unsigned int now) {
    if (timer == nullptr) return OSWRAP_E_ID;
    if (timer->state == OSWRAP_TIMER_EXPIRED_STATE) return OSWRAP_TIMER_EXPIRED;
    if (timer->state != OSWRAP_TIMER_ONESHOT) return OSWRAP_E_OBJ;
    unsigned int elapsed;
    if (timer->start <= now) {
        elapsed = now - timer->start;
    } else {
        // The count wrapped since the start: re-base while time remains.
        elapsed = (0xFFFFFFFFu - timer->start + 1u) + now;
        // Start 0xFFFFFFF0 and now 0x10 give 32 ms elapsed; a period of 100 becomes 68, counted
        // from 0x10. The period field then holds the time left, not the original length.
        if (elapsed < timer->period) {
            timer->start = now;
            timer->period -= elapsed;
            elapsed = 0;
        }
    }
    // A period of 0 expires at the first check.
    if (elapsed >= timer->period) {
        timer->state = OSWRAP_TIMER_EXPIRED_STATE;
        return OSWRAP_TIMER_EXPIRED;
    }
    return OSWRAP_E_OK;
}

int oswrap_svcInitTimerMs(_T_OSF_SVC_MSTIMER* timer) {
    if (timer == nullptr) return OSWRAP_E_ID;
    // Must come before the first start, which reads the state.
    timer->state = OSWRAP_TIMER_STOPPED;
    return OSWRAP_E_OK;
}

int oswrap_svcStartOneshotTimerMs(_T_OSF_SVC_MSTIMER* timer, unsigned int ms) {
    if (timer == nullptr) return OSWRAP_E_ID;
    // A one-shot may be restarted even when expired, but a free-running timer must be stopped
    // first.
    if (timer->state == OSWRAP_TIMER_FREERUN) return OSWRAP_E_OBJ;
    timer->start = now1ms();
    timer->period = ms;
    timer->state = OSWRAP_TIMER_ONESHOT;
    return OSWRAP_E_OK;
}

int oswrap_svcCheckOneshotTimerMs(_T_OSF_SVC_MSTIMER* timer) {
    if (timer == nullptr) return OSWRAP_E_ID;
    return oswrapi_checkOneshotAt(timer, now1ms());
}

int oswrap_svcStartFreerunTimerMs(_T_OSF_SVC_MSTIMER* timer) {
    if (timer == nullptr) return OSWRAP_E_ID;
    if (timer->state == OSWRAP_TIMER_ONESHOT || timer->state == OSWRAP_TIMER_EXPIRED_STATE) return OSWRAP_E_OBJ;
    timer->start = now1ms();
    timer->state = OSWRAP_TIMER_FREERUN;
    return OSWRAP_E_OK;
}

int oswrap_svcWatchFreerunTimerMs(_T_OSF_SVC_MSTIMER* timer, unsigned int* elapsed, unsigned int limitMs) {
    if (timer == nullptr) return OSWRAP_E_ID;
    if (timer->state != OSWRAP_TIMER_FREERUN) {
        if (elapsed != nullptr) *elapsed = 0;
        return OSWRAP_E_OBJ;
    }
    // Unsigned subtraction survives a wrap: start 0xFFFFFFFE and now 3 give 5.
    const unsigned int passed = now1ms() - timer->start;
    if (elapsed != nullptr) *elapsed = passed;
    // Reaching the limit does not stop the timer, so later calls go on measuring from the same
    // start.
    return passed < limitMs ? OSWRAP_E_OK : OSWRAP_TIMER_EXPIRED;
}

int oswrap_svcStopTimerMs(_T_OSF_SVC_MSTIMER* timer) {
    if (timer == nullptr) return OSWRAP_E_ID;
    timer->state = OSWRAP_TIMER_STOPPED;
    return OSWRAP_E_OK;
}

int oswrap_svcIsActiveTimerMs(_T_OSF_SVC_MSTIMER* timer) {
    if (timer == nullptr) return OSWRAP_E_ID;
    // An expired one-shot still counts as active until it is stopped.
    return timer->state == OSWRAP_TIMER_STOPPED ? OSWRAP_E_OBJ : OSWRAP_E_OK;
}

int oswrap_Get1msCount(unsigned int* count) {
    if (count == nullptr) return OSWRAP_E_ID;
    *count = now1ms();
    return OSWRAP_E_OK;
}

int oswrap_SetTimeCallback(OSWRAP_TIME_CALLBACK callback, void* context) {
    setTimeCallback(callback, context);
    return OSWRAP_E_OK;
}

int oswrap_Get1usCount(unsigned int* seconds, unsigned int* microseconds) {
    if (seconds == nullptr || microseconds == nullptr) return OSWRAP_E_ID;
    struct timespec ts;
    // This is wall-clock time, which can jump when the system clock is set, unlike the monotonic
    // clock used for sleeping.
    clock_gettime(CLOCK_REALTIME, &ts);
    *seconds = static_cast<unsigned int>(ts.tv_sec);
    *microseconds = static_cast<unsigned int>(ts.tv_nsec / 1000);
    return OSWRAP_E_OK;
}

int oswrap_WaiTsk(unsigned int ms) {
    if (ms == 0) {
        sched_yield();
        return OSWRAP_E_OK;
    }
    struct timespec until;
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += ms / 1000u;
    until.tv_nsec += static_cast<long>(ms % 1000u) * 1000000L;
    // One carry is enough, as both parts are below a second: 1500 ms from 0.7 s gives 1 s and
    // 1200000000 ns, hence 2.2 s.
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    // The deadline is absolute, so resuming after a signal does not lengthen the sleep.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
    return OSWRAP_E_OK;
}

int oswrap_yield(void) {
    sched_yield();
    return OSWRAP_E_OK;
}

int oswrap_RotRdq(void) { return OSWRAP_E_OK; }
// One tick is taken as one millisecond, so both conversions return their input.
unsigned int oswrap_CnvSysClk(unsigned int ticks) { return ticks; }
unsigned int oswrap_CnvSysClkToMsec(unsigned int ticks) { return ticks; }
int oswrap_RefSys(void) { return OSWRAP_E_NOSPT; }
int oswrap_VsysClk(void) { return OSWRAP_E_NOSPT; }
