/*
 * Checks that the thread holding a PNLMutex can lock it again, that other threads stay out until
 * every lock has its unlock, and that PNLMutexLocker ties this to a scope. Both tests set a second
 * thread against a held lock and watch an atomic to see whether it got through.
 */
#include "UI/HUISystem/hui_PNLMutex.h"

#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include "zqtest/Quiet.h"

namespace {

TEST(PanelMutex, NestsOnOneThreadAndHoldsOthersOff)
{
    HUISYSTEM::PNLMutex unnamed("Nested", nullptr);
    bool created = false;
    HUISYSTEM::PNLMutex mutex("Nested", &created);
    EXPECT_TRUE(created);
    EXPECT_TRUE(unnamed.lock());
    EXPECT_TRUE(unnamed.unlock());

    ASSERT_TRUE(mutex.lock());
    ASSERT_TRUE(mutex.lock());
    std::atomic<int> stage{0};
    // A thread the OS layer never started: it locks under a foreign id.
    std::thread other([&] {
        // Stage 1 means about to lock, stage 2 means the lock was obtained.
        stage = 1;
        EXPECT_TRUE(mutex.lock());
        stage = 2;
        EXPECT_TRUE(mutex.unlock());
    });
    ASSERT_TRUE(zqtest::waitUntil([&] { return stage.load() == 1; }));
    EXPECT_TRUE(mutex.unlock());
    EXPECT_EQ(1, stage.load());  // still held once
    EXPECT_TRUE(mutex.unlock());
    other.join();
    EXPECT_EQ(2, stage.load());
}

TEST(PanelMutex, LockerTakesAndReleases)
{
    HUISYSTEM::PNLMutex mutex("Locker", nullptr);
    std::atomic<bool> got{false};
    // Declared outside the scope because it must be joined after both lockers have let go; a join
    // inside would wait forever.
    std::thread other;
    {
        HUISYSTEM::PNLMutexLocker locker(&mutex);
        HUISYSTEM::PNLMutexLocker nested(&mutex);
        other = std::thread([&] {
            HUISYSTEM::PNLMutexLocker inner(&mutex);
            got = true;
        });
        // Asleep, the other thread waits for the lock.
        ASSERT_TRUE(zqtest::waitForQuiet());
        EXPECT_FALSE(got.load());
    }
    other.join();
    EXPECT_TRUE(got.load());
    HUISYSTEM::PNLMutexLocker none(nullptr);
    (void)none;
}

}  // namespace
