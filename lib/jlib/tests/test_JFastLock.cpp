// Reader/writer lock keyed by task ids.
#include "jlib/jlib_JFastLock.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using JLIB::JFastLock;

namespace {

std::atomic<int> g_acquired{0};
std::atomic<int> g_released{0};
std::atomic<uint64_t> g_lastHookTask{0};

unsigned int acquireHook(uint64_t task) {
    g_acquired++;
    g_lastHookTask = task;
    return 0;
}

unsigned int releaseHook(uint64_t task) {
    g_released++;
    g_lastHookTask = task;
    return 0;
}

class JFastLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_acquired = 0;
        g_released = 0;
    }
    JFastLock lock{acquireHook, releaseHook};
};

const unsigned int kFail = 0x80000000u;

}  // namespace

TEST_F(JFastLockTest, WriterTakesItAgainAndReadsWhileWriting) {
    EXPECT_EQ(lock.tryWriteLock(1), 0u);
    EXPECT_EQ(lock.tryWriteLock(1), 0u);
    EXPECT_EQ(lock.tryReadLock(1), 0u);
    EXPECT_EQ(g_acquired.load(), 1);  // only the first write hold is announced
    EXPECT_EQ(g_lastHookTask.load(), 1u);

    EXPECT_EQ(lock.tryReadLock(2), 2u);   // the writer count
    EXPECT_EQ(lock.tryWriteLock(2), 3u);  // readers + writers

    EXPECT_EQ(lock.ReadUnlock(1), 0u);
    EXPECT_EQ(lock.WriteUnlock(1), 0u);
    EXPECT_EQ(lock.tryWriteLock(2), 1u);  // owner kept until the last write hold
    EXPECT_EQ(lock.WriteUnlock(1), 0u);
    EXPECT_EQ(g_released.load(), 3);
    EXPECT_EQ(lock.WriteUnlock(1), kFail);  // owner cleared
    EXPECT_EQ(lock.tryWriteLock(2), 0u);
    EXPECT_EQ(lock.WriteUnlock(2), 0u);
}

TEST_F(JFastLockTest, ReadersAndWritersExcludeEachOther) {
    EXPECT_EQ(lock.ReadUnlock(5), kFail);
    EXPECT_EQ(lock.tryReadLock(5), 0u);
    EXPECT_EQ(lock.tryReadLock(6), 0u);
    EXPECT_EQ(g_acquired.load(), 2);
    EXPECT_EQ(lock.tryWriteLock(7), 2u);
    // Read holds are not tied to a task: a reader cannot upgrade.
    EXPECT_EQ(lock.tryWriteLock(5), 2u);
    EXPECT_EQ(lock.ReadUnlock(9), 0u);  // the task id is not checked
    EXPECT_EQ(lock.ReadUnlock(6), 0u);
    EXPECT_EQ(lock.ReadUnlock(6), kFail);

    EXPECT_EQ(lock.tryWriteLock(8), 0u);
    EXPECT_EQ(lock.tryWriteLock(8), 0u);
    EXPECT_EQ(lock.tryWriteLock(7), 2u);
    EXPECT_EQ(lock.tryReadLock(7), 2u);
}

TEST_F(JFastLockTest, UnlockByAnotherTaskChangesNothing) {
    ASSERT_EQ(lock.tryWriteLock(1), 0u);
    EXPECT_EQ(lock.WriteUnlock(2), kFail);
    EXPECT_EQ(g_released.load(), 0);
    EXPECT_EQ(lock.tryWriteLock(2), 1u);
    EXPECT_EQ(lock.WriteUnlock(1), 0u);
}

TEST_F(JFastLockTest, ForceUnlockFreesAHeldLock) {
    ASSERT_EQ(lock.tryReadLock(3), 0u);
    ASSERT_EQ(lock.tryWriteLock(4), 1u);
    EXPECT_EQ(lock.forceUnlok(), 0u);
    EXPECT_EQ(g_released.load(), 0);
    EXPECT_EQ(lock.tryWriteLock(4), 0u);
    EXPECT_EQ(lock.forceUnlok(), 0u);
    EXPECT_EQ(lock.tryWriteLock(5), 0u);
}

TEST(JFastLock, TaskIdIsTheSystemThreadId) {
    EXPECT_EQ(JFastLock::getTaskId(nullptr), kFail);
    uint64_t mine = 0, other = 0;
    ASSERT_EQ(JFastLock::getTaskId(&mine), 0u);
    EXPECT_EQ(mine, static_cast<uint64_t>(gettid()));
    std::thread([&] { JFastLock::getTaskId(&other); }).join();
    EXPECT_NE(mine, other);
    EXPECT_NE(other, 0u);
}

TEST(JFastLock, BlockingCallsWaitForTheHolder) {
    JFastLock lock;
    uint64_t me = 0;
    JFastLock::getTaskId(&me);
    ASSERT_EQ(lock.WriteLock(me), 0u);
    std::atomic<bool> reading{false};
    std::thread reader([&] {
        uint64_t id = 0;
        JFastLock::getTaskId(&id);
        lock.ReadLock(id);
        reading = true;
        lock.ReadUnlock(id);
    });
    oswrap_WaiTsk(30);
    EXPECT_FALSE(reading.load());
    ASSERT_EQ(lock.WriteUnlock(me), 0u);
    reader.join();
    EXPECT_TRUE(reading.load());
}

TEST(JFastLock, WritersSerialiseUnderContention) {
    JFastLock lock;
    long counter = 0;  // guarded by the write lock
    std::atomic<int> readersInside{0};
    std::atomic<bool> overlap{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            uint64_t id = 0;
            JFastLock::getTaskId(&id);
            for (int i = 0; i < 200; ++i) {
                if ((i + t) % 3 == 0) {
                    lock.ReadLock(id);
                    readersInside++;
                    volatile long seen = counter;
                    (void)seen;
                    readersInside--;
                    lock.ReadUnlock(id);
                } else {
                    lock.WriteLock(id);
                    lock.WriteLock(id);  // recursion
                    if (readersInside.load() != 0) overlap = true;
                    ++counter;
                    lock.WriteUnlock(id);
                    lock.WriteUnlock(id);
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_FALSE(overlap.load());
    long expected = 0;
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 200; ++i)
            if ((i + t) % 3 != 0) ++expected;
    EXPECT_EQ(counter, expected);
}

// Without hooks the blocking forms take their uncontended steps inline; the
// rules are the same.
TEST(JFastLock, WithoutHooksTheHoldsFollowTheSameRules) {
    JFastLock lock;
    EXPECT_EQ(lock.WriteLock(1), 0u);
    EXPECT_EQ(lock.WriteLock(1), 0u);     // the owner takes it again
    EXPECT_EQ(lock.ReadLock(1), 0u);      // and reads while it writes
    EXPECT_EQ(lock.tryReadLock(2), 2u);   // the writer count
    EXPECT_EQ(lock.tryWriteLock(2), 3u);  // readers + writers
    EXPECT_EQ(lock.WriteUnlock(2), kFail);
    EXPECT_EQ(lock.ReadUnlock(1), 0u);
    EXPECT_EQ(lock.WriteUnlock(1), 0u);
    EXPECT_EQ(lock.tryWriteLock(2), 1u);  // owner kept until the last write hold
    EXPECT_EQ(lock.WriteUnlock(1), 0u);
    EXPECT_EQ(lock.WriteUnlock(1), kFail);

    EXPECT_EQ(lock.ReadLock(3), 0u);
    EXPECT_EQ(lock.ReadLock(4), 0u);
    EXPECT_EQ(lock.tryWriteLock(3), 2u);
    EXPECT_EQ(lock.ReadUnlock(4), 0u);
    EXPECT_EQ(lock.ReadUnlock(3), 0u);
    EXPECT_EQ(lock.ReadUnlock(3), kFail);  // no read hold left
    EXPECT_EQ(lock.WriteLock(5), 0u);
    EXPECT_EQ(lock.WriteUnlock(5), 0u);
}
