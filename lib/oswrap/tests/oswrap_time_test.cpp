// Millisecond timers and clock services.
#include "oswrap/oswrap_internal.h"
#include "oswrap_test_support.h"

#include <sys/time.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

// Readings are compared by unsigned subtraction in the tests below, which stays right across the
// wrap: 0x10 - 0xFFFFFFF0 is 0x20.
unsigned int nowMs() {
    unsigned int c = 0;
    oswrap_Get1msCount(&c);
    return c;
}

}  // namespace

TEST(OswrapTimer, NullRecordsAreRefused) {
    unsigned int e = 0;
    EXPECT_EQ(oswrap_svcInitTimerMs(nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_svcStartOneshotTimerMs(nullptr, 1), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_svcStartFreerunTimerMs(nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_svcWatchFreerunTimerMs(nullptr, &e, 1), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_svcStopTimerMs(nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_svcIsActiveTimerMs(nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_Get1msCount(nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_Get1usCount(nullptr, &e), OSWRAP_E_ID);
}

// A one-shot record goes from stopped to running to expired. Expiry lasts until a stop or a new
// start, and the record counts as active until it is stopped.
TEST(OswrapTimer, OneshotRunsExpiresAndStaysExpired) {
    _T_OSF_SVC_MSTIMER t{};  // all zero: stopped
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_svcIsActiveTimerMs(&t), OSWRAP_E_OBJ);

    // Ten minutes is far beyond the run of the test, so a slow machine cannot make this timer
    // expire early.
    ASSERT_EQ(oswrap_svcStartOneshotTimerMs(&t, 600000), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcIsActiveTimerMs(&t), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_E_OK);

    ASSERT_EQ(oswrap_svcStartOneshotTimerMs(&t, 20), OSWRAP_E_OK);  // restart
    oswrap_WaiTsk(30);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_TIMER_EXPIRED);
    EXPECT_EQ(t.state, OSWRAP_TIMER_EXPIRED_STATE);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_TIMER_EXPIRED);
    EXPECT_EQ(oswrap_svcIsActiveTimerMs(&t), OSWRAP_E_OK);
    // A record in use as a one-shot is refused as a free-running timer even after it expired; it
    // has to be stopped first.
    EXPECT_EQ(oswrap_svcStartFreerunTimerMs(&t), OSWRAP_E_OBJ);

    ASSERT_EQ(oswrap_svcStartOneshotTimerMs(&t, 600000), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcStartFreerunTimerMs(&t), OSWRAP_E_OBJ);
    ASSERT_EQ(oswrap_svcStopTimerMs(&t), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_E_OBJ);
    // A period of 0 counts as expired at the first check, with no wait between.
    ASSERT_EQ(oswrap_svcStartOneshotTimerMs(&t, 0), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_TIMER_EXPIRED);
}

TEST(OswrapTimer, FreerunReportsElapsedTime) {
    _T_OSF_SVC_MSTIMER t{};
    // A nonzero start value shows that the watch clears the output even when it refuses a stopped
    // record.
    unsigned int elapsed = 0xDEAD;
    EXPECT_EQ(oswrap_svcWatchFreerunTimerMs(&t, &elapsed, 100), OSWRAP_E_OBJ);
    EXPECT_EQ(elapsed, 0u);

    ASSERT_EQ(oswrap_svcStartFreerunTimerMs(&t), OSWRAP_E_OK);
    // The two kinds of timer exclude each other: a running free-run record can neither be started
    // nor checked as a one-shot.
    EXPECT_EQ(oswrap_svcStartOneshotTimerMs(&t, 10), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&t), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_svcWatchFreerunTimerMs(&t, &elapsed, 16000), OSWRAP_E_OK);
    EXPECT_LT(elapsed, 16000u);
    // The record is the caller's: move its start 16 s back.
    t.start -= 16000;
    // At least 16000 ms have now passed, and reaching the limit exactly must already count as
    // expired. The upper bound below leaves 10 s for a slow run.
    EXPECT_EQ(oswrap_svcWatchFreerunTimerMs(&t, &elapsed, 16000), OSWRAP_TIMER_EXPIRED);
    EXPECT_GE(elapsed, 16000u);
    EXPECT_LT(elapsed, 26000u);
    EXPECT_EQ(oswrap_svcWatchFreerunTimerMs(&t, nullptr, 16000), OSWRAP_TIMER_EXPIRED);
    ASSERT_EQ(oswrap_svcStopTimerMs(&t), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcIsActiveTimerMs(&t), OSWRAP_E_OBJ);
    ASSERT_EQ(oswrap_svcInitTimerMs(&t), OSWRAP_E_OK);
    EXPECT_EQ(t.state, OSWRAP_TIMER_STOPPED);
}

TEST(OswrapTimer, OneshotAcrossTheWrapOfTheCount) {
    _T_OSF_SVC_MSTIMER t{OSWRAP_TIMER_ONESHOT, 0xFFFFFFF0u, 100};
    EXPECT_EQ(oswrapi_checkOneshotAt(&t, 0xFFFFFFFAu), OSWRAP_E_OK);
    // 0x20 ms after the start, past the wrap: re-based, 68 ms left.
    EXPECT_EQ(oswrapi_checkOneshotAt(&t, 0x10u), OSWRAP_E_OK);
    EXPECT_EQ(t.start, 0x10u);
    EXPECT_EQ(t.period, 68u);
    // The deadline is 0x10 + 68 = 0x54, which is 100 ms after the original start. One millisecond
    // less is still running; the exact value has expired.
    EXPECT_EQ(oswrapi_checkOneshotAt(&t, 0x10u + 67u), OSWRAP_E_OK);
    EXPECT_EQ(oswrapi_checkOneshotAt(&t, 0x10u + 68u), OSWRAP_TIMER_EXPIRED);

    _T_OSF_SVC_MSTIMER late{OSWRAP_TIMER_ONESHOT, 0xFFFFFFF0u, 100};
    EXPECT_EQ(oswrapi_checkOneshotAt(&late, 0x60u), OSWRAP_TIMER_EXPIRED);  // 0x70 = 112 ms
}

TEST(OswrapClock, CountsAndSleeps) {
    // The 1 ms count follows the monotonic clock.
    struct timespec mono;
    clock_gettime(CLOCK_MONOTONIC, &mono);
    const unsigned int expected =
        static_cast<unsigned int>(static_cast<uint64_t>(mono.tv_sec) * 1000u + mono.tv_nsec / 1000000);
    // The expectation is taken first; a count that lagged behind it would give a huge unsigned
    // difference and fail too.
    EXPECT_LT(nowMs() - expected, 1000u);

    // Seconds and microseconds are the wall clock.
    unsigned int sec = 0, usec = 0;
    ASSERT_EQ(oswrap_Get1usCount(&sec, &usec), OSWRAP_E_OK);
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    EXPECT_LE(static_cast<unsigned int>(tv.tv_sec) - sec, 2u);
    EXPECT_LT(usec, 1000000u);

    const unsigned int before = nowMs();
    EXPECT_EQ(oswrap_WaiTsk(20), OSWRAP_E_OK);
    EXPECT_GE(nowMs() - before, 19u);
    EXPECT_EQ(oswrap_WaiTsk(0), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_yield(), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_RotRdq(), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_CnvSysClk(1234u), 1234u);
    EXPECT_EQ(oswrap_CnvSysClkToMsec(0xFFFFFFFFu), 0xFFFFFFFFu);
    EXPECT_EQ(oswrap_RefSys(), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_VsysClk(), OSWRAP_E_NOSPT);
}

namespace {
// The context points at the fake count, so a test moves time by writing to its variable.
unsigned int steppedClock(void* context) { return *static_cast<unsigned int*>(context); }
}  // namespace

TEST(OswrapTimer, InstalledTimeCallbackDrivesTheCountAndTimersAcrossTheWrap) {
    unsigned int fake = 0xFFFFFFF0u;
    ASSERT_EQ(oswrap_SetTimeCallback(&steppedClock, &fake), OSWRAP_E_OK);
    EXPECT_EQ(nowMs(), 0xFFFFFFF0u);

    _T_OSF_SVC_MSTIMER oneshot{};
    _T_OSF_SVC_MSTIMER freerun{};
    ASSERT_EQ(oswrap_svcStartOneshotTimerMs(&oneshot, 40), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_svcStartFreerunTimerMs(&freerun), OSWRAP_E_OK);
    fake = 0x10;  // 32 ms later, past the wrap
    unsigned int elapsed = 0;
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&oneshot), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_svcWatchFreerunTimerMs(&freerun, &elapsed, 100), OSWRAP_E_OK);
    EXPECT_EQ(elapsed, 32u);
    fake = 0x18;  // 40 ms after the start
    EXPECT_EQ(oswrap_svcCheckOneshotTimerMs(&oneshot), OSWRAP_TIMER_EXPIRED);

    // A timed wait keeps the real clock: a frozen count does not hang it.
    EXPECT_EQ(oswrap_WaiTsk(5), OSWRAP_E_OK);

    // The fake count lives on this stack frame, so the callback has to be taken out before the
    // test returns.
    ASSERT_EQ(oswrap_SetTimeCallback(nullptr, nullptr), OSWRAP_E_OK);
    const unsigned int a = nowMs();
    oswrap_WaiTsk(3);
    EXPECT_GE(nowMs() - a, 2u);  // the clock runs again
}

namespace {
struct SlowClock {
    std::atomic<int> inside{0};
    std::atomic<bool> gone{false};
    static unsigned int read(void* context)
    {
        SlowClock* clock = static_cast<SlowClock*>(context);
        clock->inside.fetch_add(1);
        if (clock->gone.load()) {
            std::abort();  // used after its setter returned
        }
        // Keeps the reader inside for about a millisecond, so that a replacement is likely to meet
        // it there. This wait uses the real clock and so does not call back into read().
        oswrap_WaiTsk(1);
        clock->inside.fetch_sub(1);
        return 7;
    }
};
}  // namespace

// The setter must not return while another thread is still in the old callback, as the caller may
// free the context right then. A reader thread asks for the count without pause while the callback
// is installed and removed twenty times.
TEST(OswrapTimer, ReplacingTheTimeCallbackWaitsForThreadsInsideIt)
{
    SlowClock clock;
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop.load()) {
            (void)nowMs();
        }
    });
    for (int round = 0; round < 20; ++round) {
        // Cleared before the install, as read() aborts when it sees the flag set.
        clock.gone.store(false);
        ASSERT_EQ(oswrap_SetTimeCallback(&SlowClock::read, &clock), OSWRAP_E_OK);
        oswrap_WaiTsk(2);
        ASSERT_EQ(oswrap_SetTimeCallback(nullptr, nullptr), OSWRAP_E_OK);
        EXPECT_EQ(0, clock.inside.load());
        // Set after the removal has returned, so a thread that still enters read() aborts the
        // process.
        clock.gone.store(true);
    }
    stop.store(true);
    reader.join();
}
