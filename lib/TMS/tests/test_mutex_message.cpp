// Recursive named mutex, messages and message rings.
#include "TmsTestSupport.h"

#include "TMS/ThreadMessageStream.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <future>
#include "zqtest/Quiet.h"

namespace test_mutex_message {

using namespace TMS;
using tmstest::U;

TEST(TMSMutex, RecursiveHoldsAndForeignRelease)
{
    TMSMutex mutex("Recursive");
    ASSERT_TRUE(mutex.isValid());
    unsigned short me = 0;
    ASSERT_EQ(0, oswrap_GetTskId(&me));
    // The owner may nest its holds. Three begins need three ends before any other task can get the
    // mutex.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, mutex.begin());
    }
    EXPECT_EQ(me, mutex.ownerTaskId());

    // Another task neither gets it nor can give it back.
    std::atomic<int> foreignEnd{0};
    std::atomic<bool> foreignGot{false};
    // The new thread first tries to end a hold it does not own, then blocks in begin(). Its last
    // end() leaves the mutex free for the checks after join().
    std::thread other([&] {
        foreignEnd = mutex.end();
        foreignGot = (mutex.begin() == 0);  // blocks until the owner lets go
        mutex.end();
    });
    // Asleep, the other thread waits in begin().
    ASSERT_TRUE(zqtest::waitForQuiet());
    // A foreign end is refused with 0x80000005 and takes nothing off the owner's count.
    EXPECT_EQ(0x80000005u, U(foreignEnd.load()));
    EXPECT_FALSE(foreignGot.load());
    EXPECT_EQ(me, mutex.ownerTaskId());

    // Two of the three holds are given back here, so the mutex still belongs to this task.
    EXPECT_EQ(0, mutex.end());
    EXPECT_EQ(0, mutex.end());
    EXPECT_EQ(me, mutex.ownerTaskId());
    EXPECT_EQ(0, mutex.end());  // the third end frees it
    other.join();
    EXPECT_TRUE(foreignGot.load());
    // An owner id of -1 means that no task holds the mutex.
    EXPECT_EQ(-1, mutex.ownerTaskId());
    EXPECT_EQ(0, mutex.end());  // an end without begin: soft assertion, stays free
    EXPECT_EQ(-1, mutex.ownerTaskId());
}

// A mutex destroyed while held leaves the next one on its id free for
// another thread (bounded: a blocked thread is freed, and the test fails).
TEST(TMSMutex, DestroyedWhileHeldLeavesTheIdFree)
{
    unsigned short oldId = 0;
    {
        TMSMutex old("HeldAtEnd");
        ASSERT_EQ(0, old.begin());
        // The id is looked up by name while the mutex still exists, to be compared with the id of
        // its successor.
        ASSERT_EQ(0, oswrap_VinqSem(&oldId, "HeldAtEnd"));
    }
    TMSMutex mutex("Next");
    unsigned short id = 0;
    ASSERT_EQ(0, oswrap_VinqSem(&id, "Next"));
    // The test only means something if the new mutex really gets the old id, so a different id
    // stops it here.
    ASSERT_EQ(oldId, id);
    // The future gives the wait a time limit, which joining the thread directly would not have.
    std::promise<int> got;
    std::future<int> result = got.get_future();
    std::thread other([&] {
        const int rc = mutex.begin();
        (void)mutex.end();
        got.set_value(rc);
    });
    // A hold left over from the destroyed mutex would block begin() for good. In that case the
    // semaphore is signalled directly after 60 seconds, so that join() can return and the test
    // fails instead of hanging.
    const bool inTime = result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!inTime) {
        (void)oswrap_SigSem(id);
    }
    other.join();
    EXPECT_TRUE(inTime);
    EXPECT_EQ(0, result.get());
}

TEST(TMSMutex, DefaultNameAndNullLocker)
{
    TMSMutex unnamed;
    EXPECT_TRUE(unnamed.isValid());
    unsigned short id = 0;
    // A mutex built without a name is registered as "TMSMutex".
    EXPECT_EQ(0, oswrap_VinqSem(&id, "TMSMutex"));
    {
        // A locker on a null mutex reports a nonzero result and must also get through its
        // destructor at the end of the scope.
        TMSMutexLocker none(nullptr);
        EXPECT_NE(0, none.result());
    }
    {
        TMSMutexLocker held(&unnamed);
        EXPECT_EQ(0, held.result());
    }
    EXPECT_EQ(-1, unnamed.ownerTaskId());
}

TEST(AbstractMessage, DataMapRules)
{
    // Two arrays with equal text but different addresses show that keys are compared by content
    // and not by pointer.
    static const char kKey[] = "Key";
    static const char kKeyCopy[] = "Key";
    AbstractMessage m;
    EXPECT_STREQ("Dummy", m.fromWhere());
    // Until initialize succeeds a message takes no data, and reading a key gives an invalid
    // variant.
    EXPECT_EQ(0x80000000u, U(m.addData(kKey, 1u)));
    EXPECT_FALSE(m.data(kKey).isValid());
    EXPECT_TRUE(m.arguments().empty());

    // A message type of 3 is refused, and the message keeps its id 0 and its origin "Dummy".
    EXPECT_EQ(0x80000000u, U(m.initialize(static_cast<MessageType>(3), 1)));
    EXPECT_EQ(0u, m.messageId());
    EXPECT_STREQ("Dummy", m.fromWhere());

    ASSERT_EQ(0, m.initialize(MESSAGE_TYPE_USER, 5));
    EXPECT_EQ(0, m.addData(kKey, 7u));
    EXPECT_EQ(0, m.addData(kKeyCopy, "text"));  // same text, other pointer: same entry
    EXPECT_EQ(1u, m.arguments().size());
    EXPECT_STREQ("text", m.data(kKey).toString());
    EXPECT_EQ(0x80000002u, U(m.addData(nullptr, 1)));
    const unsigned char bytes[] = {1, 2, 3};
    // Binary data of length 0 is refused although the pointer is valid.
    EXPECT_EQ(0x80000002u, U(m.addData("Bin", bytes, 0)));
    EXPECT_EQ(0, m.addData("Bin", bytes, 3));
    EXPECT_EQ(3u, m.data("Bin").getBinaryLength());
    EXPECT_EQ(0, m.addData("Float", 1.5f));
    EXPECT_EQ(0, m.addData("Neg", -4));
    EXPECT_EQ(-4, m.data("Neg").toInt32());
    // A null text is stored as an empty string, so toString() can be compared without a null
    // check.
    EXPECT_EQ(0, m.addData("Null", static_cast<const char*>(nullptr)));
    EXPECT_STREQ("", m.data("Null").toString());
    EXPECT_FALSE(m.data("Absent").isValid());
    EXPECT_EQ(0x80000000u, U(m.deleteData("Absent")));
    EXPECT_EQ(0, m.deleteData("Bin"));

    AbstractMessage copy;
    copy = m;
    EXPECT_EQ(5u, copy.messageId());
    EXPECT_EQ(m.arguments().size(), copy.arguments().size());

    cmp_str less;
    EXPECT_TRUE(less("abc", "abd"));
    EXPECT_FALSE(less("abd", "abc"));
    // A null key sorts before any text instead of being dereferenced.
    EXPECT_TRUE(less(nullptr, "a"));
    // The map needs a strict order, so a key must never be less than itself, also for bytes above
    // 0x7F.
    EXPECT_FALSE(less("\xE9", "\xE9"));
    EXPECT_TRUE(less("\xE9", "a"));  // bytes compare as signed
}

TEST(SystemMessage, OnlyTheFourRequests)
{
    DataMap args;
    args["Reason"] = JVariant(3u);
    SystemMessage release(SYS_MESSAGE_RELEASE, args);
    EXPECT_EQ(MESSAGE_TYPE_SYSTEM, release.messageType());
    EXPECT_EQ(3u, release.data("Reason").toUInt32());
    // An id outside the four requests gives a message of type NONE without the arguments, and
    // sendMessage() below refuses it with 0x80000006.
    SystemMessage bogus(static_cast<SysMessageId>(4), args);
    EXPECT_EQ(MESSAGE_TYPE_NONE, bogus.messageType());
    EXPECT_TRUE(bogus.arguments().empty());
    tmstest::RecordingThread t;
    EXPECT_EQ(0x80000006u, U(t.sendMessage(bogus)));
}

TEST(ThreadMessageStream, RingOfTwo)
{
    TMSMutex mutex("Ring");
    ThreadMessageStream ring;
    AbstractMessage m;
    m.initialize(MESSAGE_TYPE_USER, 1);
    EXPECT_EQ(0x80000004u, U(ring.push(m)));
    EXPECT_TRUE(ring.isEmpty());
    EXPECT_EQ(0x80000000u, U(ring.initialize(mutex, JLIB::HeapId(0), 0)));
    ASSERT_EQ(0, ring.initialize(mutex, JLIB::HeapId(0), 2));
    EXPECT_EQ(0, ring.push(m));
    m.initialize(MESSAGE_TYPE_USER, 2);
    EXPECT_EQ(0, ring.push(m));
    EXPECT_TRUE(ring.isFull());
    EXPECT_EQ(0x80000008u, U(ring.push(m)));
    AbstractMessage out;
    // The result of pop tells whether more is waiting: here 10 while one message remains, 0 when
    // the last is taken, and 0x80000007 when the ring was already empty.
    EXPECT_EQ(10, ring.pop(out));
    EXPECT_EQ(1u, out.messageId());
    EXPECT_EQ(0, ring.pop(out));
    EXPECT_EQ(2u, out.messageId());
    EXPECT_EQ(0x80000007u, U(ring.pop(out)));
    // The ring was filled to its end and emptied, so this push has to reuse a slot from the first
    // round.
    EXPECT_EQ(0, ring.push(m));
    EXPECT_EQ(0, ring.clear());
    EXPECT_TRUE(ring.isEmpty());
}

}  // namespace test_mutex_message
