/*
 * Exercises the two-ring log store behind logger(): a warning is kept in both rings, a device log
 * line in the second ring alone. The fixture tests start from empty rings of 300 and 1000 records
 * and follow records from push() to at() and newest(), through overflow, clear() and a second
 * initialize(). Sizes tell what is held now, while log counts keep running until the store is
 * initialized again. The last scenario restarts the store under eight busy threads and runs in a
 * child process, so its alarm and store state stay out of the other tests.
 */
#include "dbgc_test_support.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include "zqtest/Quiet.h"

using namespace dbgctest;
using DBGC::LOG_CATEGORY_DEVICELOG;
using DBGC::LOG_CATEGORY_WARNING;
using DBGC::LogCategory;
using DBGC::LogRecord;

namespace {

// Needs a store that is not initialized when the test starts. Such a store leaves the caller's
// record untouched in at(), unlike an index past the end of a live ring, which empties the text.
TEST(DataLoggerIdle, RefusesEverythingBeforeInitialize)
{
    LogRecord record;
    record.m_text = "kept";
    EXPECT_EQ(kFail, logger().push(LOG_CATEGORY_DEVICELOG, 1, "f.cpp", 1, "x"));
    EXPECT_EQ(kFail, logger().at(LOG_CATEGORY_WARNING, 5, record));
    EXPECT_EQ("kept", record.m_text);
    for (LogCategory ring : {LOG_CATEGORY_WARNING, LOG_CATEGORY_DEVICELOG}) {
        // The three getters have no way to report a failure, so a store that is not there reads as
        // 0.
        EXPECT_EQ(0u, logger().size(ring));
        EXPECT_EQ(0u, logger().capacity(ring));
        EXPECT_EQ(0u, logger().logCount(ring));
    }
    EXPECT_EQ(kFail, logger().clear());
    EXPECT_EQ(kFail, logger().finalize());
}

TEST(DataLoggerRecord, DefaultsAndCopy)
{
    LogRecord record;
    EXPECT_EQ(LOG_CATEGORY_WARNING, record.m_category);
    EXPECT_EQ(0u, record.m_code);
    EXPECT_EQ("", record.m_source);
    EXPECT_EQ(0u, record.m_line);
    // A fresh record carries the valid date 2000-01-01 00:00:00, so a year of 2020 or later in a
    // stored record shows that push() stamped it.
    EXPECT_EQ(2000u, record.m_year);
    EXPECT_EQ(1, record.m_month);
    EXPECT_EQ(1, record.m_day);
    EXPECT_EQ(0, record.m_hour + record.m_minute + record.m_second);
    EXPECT_EQ("", record.m_text);

    record.m_source = "a.cpp";
    record.m_text = "t";
    record.m_second = 9;
    LogRecord copy(record);
    LogRecord assigned;
    assigned = record;
    EXPECT_EQ("a.cpp", copy.m_source);
    EXPECT_EQ("t", assigned.m_text);
    EXPECT_EQ(9, assigned.m_second);
}

TEST_F(DbgcTest, PushRoutesCategoriesIntoTheRings)
{
    EXPECT_EQ(300u, logger().capacity(LOG_CATEGORY_WARNING));
    EXPECT_EQ(1000u, logger().capacity(LOG_CATEGORY_DEVICELOG));

    // One warning raises size and count in both rings. The null source comes back as an empty
    // string.
    EXPECT_EQ(0u, logger().push(LOG_CATEGORY_WARNING, 17, nullptr, 0, "warn %d", 1));
    EXPECT_EQ(1u, logger().size(LOG_CATEGORY_WARNING));
    EXPECT_EQ(1u, logger().size(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(1u, logger().logCount(LOG_CATEGORY_WARNING));
    EXPECT_EQ(1u, logger().logCount(LOG_CATEGORY_DEVICELOG));

    // Goes into the device log ring alone, so the sizes become 1 and 2.
    EXPECT_EQ(0u, logger().push(LOG_CATEGORY_DEVICELOG, 3, "lib/x/y.cpp", 42, "[E] %s - %u", "Y::z", 7u));
    EXPECT_EQ(1u, logger().size(LOG_CATEGORY_WARNING));
    EXPECT_EQ(2u, logger().size(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(1u, logger().logCount(LOG_CATEGORY_WARNING));
    EXPECT_EQ(2u, logger().logCount(LOG_CATEGORY_DEVICELOG));

    const LogRecord warning = newest(LOG_CATEGORY_WARNING);
    EXPECT_EQ(LOG_CATEGORY_WARNING, warning.m_category);
    EXPECT_EQ(17u, warning.m_code);
    EXPECT_EQ("", warning.m_source);
    EXPECT_EQ("warn 1", warning.m_text);

    const LogRecord line = newest(LOG_CATEGORY_DEVICELOG);
    EXPECT_EQ(LOG_CATEGORY_DEVICELOG, line.m_category);
    EXPECT_EQ(3u, line.m_code);
    EXPECT_EQ("lib/x/y.cpp", line.m_source);
    EXPECT_EQ(42u, line.m_line);
    EXPECT_EQ("[E] Y::z - 7", line.m_text);
    // The time comes from the clock during push(), so ranges are all that can be checked here.
    EXPECT_GE(line.m_year, 2020u);
    EXPECT_GE(line.m_month, 1);
    EXPECT_LE(line.m_month, 12);
    EXPECT_GE(line.m_day, 1);
    EXPECT_LE(line.m_hour, 23);

    // Refused pushes store nothing and count nothing.
    EXPECT_EQ(kFail, logger().push(static_cast<LogCategory>(2), 1, "f", 1, "x"));
    // The values 2 and -1 lie on either side of the valid categories; both have to be refused
    // before they can select a ring.
    EXPECT_EQ(kFail, logger().push(static_cast<LogCategory>(-1), 1, "f", 1, "x"));
    EXPECT_EQ(kFail, logger().push(LOG_CATEGORY_DEVICELOG, 1, "f", 1, nullptr));
    EXPECT_EQ(2u, logger().size(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(2u, logger().logCount(LOG_CATEGORY_DEVICELOG));
    LogRecord record;
    EXPECT_EQ(kFail, logger().at(static_cast<LogCategory>(2), 0, record));
    EXPECT_EQ(0u, logger().size(static_cast<LogCategory>(2)));
    EXPECT_EQ(0u, logger().logCount(static_cast<LogCategory>(2)));
}

TEST_F(DbgcTest, FullRingDropsOldestWhileCountsKeepGrowing)
{
    ASSERT_EQ(0, dbgSetDbgMode(0));  // 1001 lines, none printed
    for (int i = 0; i < 1001; ++i) {
        jlib_cfg_devicelog_head("lib/t/loop.cpp", 5);
        jlib_cfg_devicelog_msg("[i] Loop::run - line %d\n", i);
    }
    ASSERT_EQ(0, dbgSetDbgMode(1));

    EXPECT_EQ(1000u, logger().size(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(1001u, logger().logCount(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(0u, logger().size(LOG_CATEGORY_WARNING));

    LogRecord record;
    ASSERT_EQ(0u, logger().at(LOG_CATEGORY_DEVICELOG, 0, record));
    EXPECT_EQ("[i] Loop::run - line 1\n", record.m_text);
    ASSERT_EQ(0u, logger().at(LOG_CATEGORY_DEVICELOG, 999, record));
    EXPECT_EQ("[i] Loop::run - line 1000\n", record.m_text);
    EXPECT_EQ(0x80000001u, logger().at(LOG_CATEGORY_DEVICELOG, 1000, record));
    EXPECT_EQ("", record.m_text);

    // clear() drops the records but not the running count, which stays at 1001.
    EXPECT_EQ(0u, logger().clear());
    EXPECT_EQ(0u, logger().size(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(1001u, logger().logCount(LOG_CATEGORY_DEVICELOG));

    // initialize again drops the records and zeroes the counts.
    EXPECT_EQ(0u, logger().push(LOG_CATEGORY_WARNING, 4, "f", 1, "x"));
    // Accepted on a live store without finalize() first. The capacities are given as warning ring,
    // then device log ring.
    EXPECT_EQ(0u, logger().initialize(JLIB::HeapId(0), 2, 3));
    EXPECT_EQ(0u, logger().size(LOG_CATEGORY_WARNING));
    EXPECT_EQ(0u, logger().logCount(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(3u, logger().capacity(LOG_CATEGORY_DEVICELOG));
}

TEST_F(DbgcTest, StoredTextIsCutAt255Characters)
{
    const std::string longText(400, 'x');
    // Cutting is not an error: push() still returns 0 for 400 characters and keeps the first 255.
    EXPECT_EQ(0u, logger().push(LOG_CATEGORY_DEVICELOG, 1, "f", 1, "%s", longText.c_str()));
    EXPECT_EQ(std::string(255, 'x'), newest(LOG_CATEGORY_DEVICELOG).m_text);
}

TEST_F(DbgcTest, BadCapacitiesAreReportedAndPushesThenFailCleanly)
{
    // The zero is the warning ring's capacity. The device log ring is made all the same, so the
    // failed warning push below still leaves its record there, and the next push brings that ring
    // to 2.
    EXPECT_EQ(0x80000001u, logger().initialize(JLIB::HeapId(0), 0, 10));
    EXPECT_EQ(0u, logger().capacity(LOG_CATEGORY_WARNING));
    EXPECT_EQ(0x80000003u, logger().push(LOG_CATEGORY_WARNING, 1, "f", 1, "x"));  // ring 1 still takes it
    EXPECT_EQ(0u, logger().push(LOG_CATEGORY_DEVICELOG, 1, "f", 1, "x"));
    EXPECT_EQ(2u, logger().size(LOG_CATEGORY_DEVICELOG));
}

TEST_F(DbgcTest, BeginMutexHoldsOffOtherWritersButNotTheHolder)
{
    ASSERT_EQ(0u, logger().beginMutex());
    EXPECT_EQ(0u, logger().push(LOG_CATEGORY_DEVICELOG, 1, "f", 1, "own"));  // same thread: no self-block
    EXPECT_EQ(1u, logger().size(LOG_CATEGORY_DEVICELOG));

    std::atomic<bool> done(false);
    // The writer has to block inside push() while this thread holds the mutex; done stays false
    // until the push has returned.
    std::thread writer([&] {
        logger().push(LOG_CATEGORY_DEVICELOG, 1, "f", 2, "other");
        done = true;
    });
    // Asleep, the writer waits for the logger.
    ASSERT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(done.load());
    EXPECT_EQ(1u, logger().size(LOG_CATEGORY_DEVICELOG));
    // Must come before join(): the writer cannot finish while the mutex is held, so joining first
    // would wait for ever.
    EXPECT_EQ(0u, logger().endMutex());
    writer.join();
    EXPECT_EQ(2u, logger().size(LOG_CATEGORY_DEVICELOG));
    EXPECT_EQ(kFail, logger().endMutex());  // not held any more
}

// Eight threads log and read while the store is finalised and made again,
// round after round: every call is recorded or refused, none waits for
// ever, and afterwards the store is taken and given back as before.
int loggingAcrossRestartsScenario()
{
    alarm(120);  // a hang fails the test instead of stalling the run
    // Each failing step returns its own number, which becomes the child's exit code and names the
    // step.
    if (logger().initialize(JLIB::HeapId(0), 30, 100) != 0) return 1;
    std::atomic<bool> stop(false);
    std::atomic<int> unexpected(0);
    std::atomic<unsigned int> calls(0);
    std::vector<std::thread> threads;
    for (unsigned int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            LogRecord record;
            while (!stop.load()) {
                unsigned int rc;
                // Threads 0 to 5 push, the even ones warnings and the odd ones device log lines.
                // Thread 6 reads the oldest record, and thread 7 pushes between beginMutex() and
                // endMutex().
                if (t < 6) {
                    rc = logger().push(t % 2 == 0 ? LOG_CATEGORY_WARNING : LOG_CATEGORY_DEVICELOG, 1, "t.cpp", t,
                                       "thread %u", t);
                } else if (t == 6) {
                    rc = logger().at(LOG_CATEGORY_DEVICELOG, 0, record);
                    rc = rc == 0x80000001u || rc == 0x80000003u ? 0 : rc;  // nothing stored yet
                } else {
                    rc = logger().beginMutex();
                    // endMutex() belongs to a successful beginMutex(); during a restart the mutex
                    // may be refused, and then there is nothing to give back.
                    if (rc == 0) {
                        (void)logger().size(LOG_CATEGORY_WARNING);
                        rc = logger().push(LOG_CATEGORY_DEVICELOG, 1, "t.cpp", t, "bracketed");
                        if (logger().endMutex() != 0) ++unexpected;
                    }
                }
                // A call that meets the finalised store gets kFail, which is expected here. Other
                // codes count as errors.
                if (rc != 0 && rc != kFail) ++unexpected;
                ++calls;
                if (t % 2 == 0) std::this_thread::yield();  // leaves the restarting thread a turn
            }
        });
    }
    int result = 0;
    for (int round = 0; round < 300 && result == 0; ++round) {
        // Waits for 16 more calls from the threads together, so that each restart falls among live
        // traffic and not into a quiet start.
        const unsigned int seen = calls.load();
        while (calls.load() < seen + 16) std::this_thread::yield();
        if (logger().finalize() != 0) result = 2;
        if (logger().initialize(JLIB::HeapId(0), 30, 100) != 0) result = 3;
    }
    // The threads are stopped and joined before the result is returned, because destroying a
    // joinable std::thread ends the process.
    stop = true;
    for (std::thread& t : threads) t.join();
    if (result != 0) return result;
    if (unexpected.load() != 0) return 4;
    // Pushes once from a new thread and once from this one. Both must be counted, which shows that
    // no earlier thread left the store locked.
    const unsigned int before = logger().logCount(LOG_CATEGORY_DEVICELOG);
    std::thread([] { (void)logger().push(LOG_CATEGORY_DEVICELOG, 1, "t.cpp", 1, "after"); }).join();
    if (logger().push(LOG_CATEGORY_DEVICELOG, 1, "t.cpp", 2, "after") != 0) return 5;
    if (logger().logCount(LOG_CATEGORY_DEVICELOG) != before + 2) return 6;
    return logger().finalize() == 0 ? 0 : 7;
}

TEST(DataLoggerRestart, LoggingThreadsNeverHangAcrossRestartsOfTheStore)
{
    // _exit() hands the scenario's number over as the exit status and skips static destructors in
    // the child.
    EXPECT_EXIT(_exit(loggingAcrossRestartsScenario()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
