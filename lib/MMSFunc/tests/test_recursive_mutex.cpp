// The recursive mutex across threads, on semaphore ids that are reused.
#include "MMSFunc/mmsf_RecursiveMutex.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Runs op on another thread and waits a bounded time for it. A thread
// still blocked is freed by `rescue` before the join, so that a fault
// fails the test instead of hanging it.
template <class Op, class Rescue>
bool finishesOnAnotherThread(Op op, Rescue rescue)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread other([&] {
        op();
        done.set_value();
    });
    const bool inTime = finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!inTime) {
        rescue();
    }
    other.join();
    return inTime;
}

}  // namespace

// A mutex destroyed while its owner holds it (an edit left open) must not
// leave the next mutex on its semaphore id taken: another thread that finds
// the new mutex free takes it.
TEST(RecursiveMutex, DestroyedWhileHeldLeavesNoTakenSemaphore)
{
    unsigned short oldId = 0;
    {
        MMSFUNC::RecursiveMutex old("HeldAtEnd");
        ASSERT_EQ(oswrap_VinqSem(&oldId, "HeldAtEnd"), OSWRAP_E_OK);
        ASSERT_EQ(old.begin(), 0u);
        ASSERT_EQ(old.begin(), 0u);
    }
    MMSFUNC::RecursiveMutex mutex("SceneList");
    unsigned short newId = 0;
    ASSERT_EQ(oswrap_VinqSem(&newId, "SceneList"), OSWRAP_E_OK);
    ASSERT_EQ(newId, oldId);  // the automatic id is handed out again

    std::atomic<unsigned int> taken(1), given(1);
    auto takeAndGive = [&] {
        taken = mutex.begin();
        given = mutex.end();
    };
    EXPECT_TRUE(finishesOnAnotherThread(takeAndGive, [&] { (void)oswrap_SigSem(oldId); }));
    EXPECT_EQ(taken.load(), 0u);
    EXPECT_EQ(given.load(), 0u);
    // And this thread takes and nests it as usual afterwards.
    ASSERT_EQ(mutex.begin(), 0u);
    ASSERT_EQ(mutex.begin(), 0u);
    EXPECT_EQ(mutex.end(), 0u);
    EXPECT_EQ(mutex.end(), 0u);
    taken = 1;
    EXPECT_TRUE(finishesOnAnotherThread(takeAndGive, [&] { (void)oswrap_SigSem(newId); }));
    EXPECT_EQ(taken.load(), 0u);
}

// A take that the semaphore refuses leaves the mutex free for others.
TEST(RecursiveMutex, FailedTakeDoesNotClaimOwnership)
{
    MMSFUNC::RecursiveMutex mutex("Refused");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_VinqSem(&id, "Refused"), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_WaiSem(id), OSWRAP_E_OK);  // held beneath the mutex
    EXPECT_EQ(mutex.begin(), 0x80000000u);
    EXPECT_EQ(mutex.end(), 0x80000008u);  // not the owner
    ASSERT_EQ(oswrap_SigSem(id), OSWRAP_E_OK);
    std::atomic<unsigned int> taken(1);
    EXPECT_TRUE(finishesOnAnotherThread(
        [&] {
            taken = mutex.begin();
            (void)mutex.end();
        },
        [&] { (void)oswrap_SigSem(id); }));
    EXPECT_EQ(taken.load(), 0u);
}
