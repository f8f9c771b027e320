// Thread repository lookups and the null thread.
#include "TmsTestSupport.h"

#include <gtest/gtest.h>

namespace test_repository {

using namespace TMS;
using tmstest::RecordingThread;
using tmstest::U;
using tmstest::waitUntil;

TEST(ThreadRepository, UnknownNamesAndForeignTasksGiveTheNullThread)
{
    // A lookup that finds nothing returns one shared null thread and never a null pointer. Callers
    // test isNull(), and two failed lookups give the same address.
    AbstractThread* a = getThreadByName("NeverRegistered");
    AbstractThread* b = getThreadByName("AlsoUnknown");
    EXPECT_TRUE(a->isNull());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, getThreadByTaskId(42));
    AbstractThread* current = getCurrentThread();  // the test's own thread is no thread of ours
    EXPECT_TRUE(current->isNull());
    EXPECT_STREQ("NullThread", current->getThreadName());
    // The null thread takes every call and does nothing.
    EXPECT_EQ(0, current->sendEvent(40));
    EXPECT_EQ(0, current->start(AbstractMessage::getNullDataMap()));
    EXPECT_EQ(0, current->release());
    // The null thread stands for "not found", so it can be neither registered nor removed.
    EXPECT_EQ(0x80000003u, U(addThreadToRepository(*current)));
    EXPECT_EQ(0x80000003u, U(deleteThreadToRepository(*current)));
}

TEST(ThreadRepository, SecondThreadUnderSameNameWinsAndLeavesCleanly)
{
    RecordingThread first;
    RecordingThread second;
    ASSERT_EQ(0, first.init("Twin"));
    ASSERT_EQ(0, second.init("Twin"));
    // The name leads to the thread registered last, while each thread can still be found by its
    // own task id.
    EXPECT_EQ(&second, getThreadByName("Twin"));
    EXPECT_EQ(&first, getThreadByTaskId(first.getTaskId()));
    // Releasing the first leaves the name with the second.
    const unsigned short firstTask = first.getTaskId();
    EXPECT_EQ(0, first.release());
    EXPECT_EQ(&second, getThreadByName("Twin"));
    EXPECT_TRUE(getThreadByTaskId(firstTask)->isNull());
    // release() has already taken the thread out of the repository, so removing it again fails.
    EXPECT_EQ(0x80000003u, U(deleteThreadToRepository(first)));

    bool listed = false;
    for (auto it = threadMapBegin(); it != threadMapEnd(); ++it) {
        listed = listed || (it->second == &second);
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(0, second.release());
    EXPECT_TRUE(getThreadByName("Twin")->isNull());
}

TEST(ThreadRepository, CreateTwiceKeepsOne)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Kept"));
    // Creating the repository again succeeds but keeps the entries, so a late call cannot lose
    // registered threads.
    EXPECT_EQ(0, createThreadRepository());
    EXPECT_EQ(0, createThreadRepository());
    EXPECT_EQ(&t, getThreadByName("Kept"));
    EXPECT_EQ(0, t.release());
}

TEST(ThreadRepository, CurrentThreadOnItsOwnTask)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Self"));
    ASSERT_EQ(0, t.start(AbstractMessage::getNullDataMap()));
    // Written on the task of t and read here, hence atomic.
    std::atomic<AbstractThread*> seen{nullptr};
    t.onMessage = [&](RecordingThread&, const AbstractMessage&) { seen = getCurrentThread(); };
    AbstractMessage m;
    m.initialize(MESSAGE_TYPE_USER, 1);
    // Sends by name, so the message finds its way to t through the repository.
    ASSERT_EQ(0, m.send("Self"));
    ASSERT_TRUE(waitUntil([&] { return seen.load() != nullptr; }));
    EXPECT_EQ(&t, seen.load());
    // The handler writes to seen, which is destroyed before t.
    t.onMessage = nullptr;
    EXPECT_EQ(0, t.release());
}

}  // namespace test_repository
