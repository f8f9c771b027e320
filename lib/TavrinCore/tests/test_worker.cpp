// The test worker's run() gives up on work its thread does not take.
#include "TavrinTestThreads.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using tavrintest::TestSystem;
using tavrintest::Worker;

TEST(TestWorker, WorkTheThreadDoesNotTakeFailsWithinItsBoundAndNeverRuns)
{
    Worker idle;
    bool ran = false;
    EXPECT_NONFATAL_FAILURE(idle.run([&] { ran = true; }, 200), "an unnamed worker");
    EXPECT_FALSE(ran);

    Worker busy;
    TestSystem system;
    ASSERT_EQ(0, busy.init("BusyWorker"));
    system.children = {&busy};
    ASSERT_TRUE(system.startAll("WorkerSystem"));
    std::mutex lock;
    std::condition_variable changed;
    bool inside = false;
    bool release = false;
    std::thread holder([&] {
        busy.run([&] {
            std::unique_lock<std::mutex> hold(lock);
            inside = true;
            changed.notify_all();
            changed.wait(hold, [&] { return release; });
        });
    });
    {
        std::unique_lock<std::mutex> hold(lock);
        ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(60), [&] { return inside; }));
    }
    std::atomic<bool> late{false};
    EXPECT_NONFATAL_FAILURE(busy.run([&] { late = true; }, 200), "BusyWorker never took the work");
    {
        std::lock_guard<std::mutex> hold(lock);
        release = true;
    }
    changed.notify_all();
    holder.join();
    // The thread is free again: what it takes next runs, the work given up does not.
    bool next = false;
    busy.run([&] { next = true; });
    EXPECT_TRUE(next);
    EXPECT_FALSE(late.load());
}
