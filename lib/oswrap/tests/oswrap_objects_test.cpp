// Semaphores, event flags and mailboxes, with real threads.
#include "oswrap_test_support.h"

#include <atomic>
#include <thread>

using OswrapSem = OswrapTest;
using OswrapFlg = OswrapTest;
using OswrapMbx = OswrapTest;

namespace {

// Runs semaphores, event flags and mailboxes through creation, use, misuse and deletion, comparing
// return codes and output values, with std::thread as the second party where a call has to block.
// The three aliases name one fixture, which initialises the wrapper before a test and shuts it
// down afterwards. Fixed ids such as 100 therefore hold only because a test begins with empty
// tables. Results from other threads go into variables of the test body and are judged on the test
// thread, after a join or an atomic signal.
T_OSF_CSEM semRecord(const char* name, unsigned int count = 1) {
    T_OSF_CSEM cs{};
    cs.isemcnt = count;
    cs.name = name;
    return cs;
}

T_OSF_CFLG flgRecord(unsigned int attribute, unsigned int pattern, const char* name = "F") {
    T_OSF_CFLG cf{};
    cf.flgatr = attribute;
    cf.iflgptn = pattern;
    cf.name = name;
    return cf;
}

// The tests send and compare the address of head, so the mailbox passes on the caller's own
// object, not a copy. A message must therefore stay alive until it has been received.
struct TestMsg {
    T_OSF_MSG head;
    int value;
};

}  // namespace

TEST_F(OswrapSem, IdsNamesAndDeletion) {
    const T_OSF_CSEM cs = semRecord("Logger");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    EXPECT_EQ(id, 100);
    ASSERT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    EXPECT_EQ(id, 99);
    // Ids 0 and 101 lie outside the table. Id 20 exists but belongs to the range that automatic
    // creation hands out, so creating it by number is refused too.
    for (unsigned short bad : {0, 20, 101}) EXPECT_EQ(oswrap_CreSem(bad, &cs), OSWRAP_E_ID) << bad;
    EXPECT_EQ(oswrap_CreSem(1, nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_AcreSem(nullptr, &cs), OSWRAP_E_ID);
    const T_OSF_CSEM dbgc = semRecord("DBGC");
    ASSERT_EQ(oswrap_CreSem(1, &dbgc), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_CreSem(1, &dbgc), OSWRAP_E_OBJ);

    EXPECT_EQ(oswrap_VinqSem(&id, "DBGC"), OSWRAP_E_OK);
    EXPECT_EQ(id, 1);
    // Ids 99 and 100 both carry this name: duplicates are accepted at creation, and the inquiry
    // reports the lower id.
    EXPECT_EQ(oswrap_VinqSem(&id, "Logger"), OSWRAP_E_OK);
    EXPECT_EQ(id, 99);  // ascending search
    EXPECT_EQ(oswrap_VinqSem(&id, "none"), OSWRAP_E_NONAME);

    EXPECT_EQ(oswrap_DelSem(1), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_DelSem(1), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_VinqSem(&id, "DBGC"), OSWRAP_E_NONAME);

    // Ids 100 and 99 are taken, so 79 more creations use 98 down to 20. The next one fails
    // although ids below 20 are free, because automatic creation does not go there.
    for (int i = 0; i < 79; ++i) ASSERT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    EXPECT_EQ(id, 20);
    EXPECT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_NOID);

    // The id is checked before the missing support is reported: the existing id 20 gives NOSPT,
    // while 0 and 101 give the id error.
    EXPECT_EQ(oswrap_TwaiSem(20, 10), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_SigSemFromISR(20), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_TwaiSem(0, 10), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_SigSemFromISR(101), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_WaiSem(0), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_SigSem(101), OSWRAP_E_ID);
}

TEST_F(OswrapSem, IsABinaryLockWhateverTheCount) {
    const T_OSF_CSEM cs = semRecord("S", 5);
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_WaiSem(id), OSWRAP_E_OK);

    std::atomic<bool> taken{false};
    std::atomic<int> rcWait{1}, rcSig{1};
    // The thread takes and gives back the semaphore itself, since a signal from a thread that does
    // not hold it is refused. It captures locals by reference, so it must be joined before they go
    // out of scope.
    std::thread other([&] {
        rcWait = oswrap_WaiSem(id);
        taken = true;
        rcSig = oswrap_SigSem(id);
    });
    // Gives the other thread time to get through if it can. With a count of 5 honoured, it would
    // set taken during this pause; as a binary lock, it stays blocked until the signal below.
    oswrap_WaiTsk(50);
    EXPECT_FALSE(taken.load());
    ASSERT_EQ(oswrap_SigSem(id), OSWRAP_E_OK);
    other.join();
    EXPECT_TRUE(taken.load());
    EXPECT_EQ(rcWait.load(), OSWRAP_E_OK);
    EXPECT_EQ(rcSig.load(), OSWRAP_E_OK);
}

TEST_F(OswrapSem, MisuseFailsInsteadOfHanging) {
    const T_OSF_CSEM cs = semRecord("S");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_SigSem(id), OSWRAP_E_SYS);  // not held
    ASSERT_EQ(oswrap_WaiSem(id), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_WaiSem(id), OSWRAP_E_SYS);  // already held by this thread
    std::atomic<int> foreignSig{0};
    // Joined at once, so the result is stored before it is checked. The refused signal must leave
    // the ownership alone, which the successful signal by the real holder then shows.
    std::thread([&] { foreignSig = oswrap_SigSem(id); }).join();
    EXPECT_EQ(foreignSig.load(), OSWRAP_E_SYS);  // held by another thread
    EXPECT_EQ(oswrap_SigSem(id), OSWRAP_E_OK);
}

// A semaphore deleted while held must not hand its id out locked.
TEST_F(OswrapSem, DeletionWhileHeld) {
    const T_OSF_CSEM cs = semRecord("S");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    // The holder deletes: the next semaphore on the id is free.
    ASSERT_EQ(oswrap_WaiSem(id), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_DelSem(id), OSWRAP_E_OK);
    unsigned short again = 0;
    ASSERT_EQ(oswrap_AcreSem(&again, &cs), OSWRAP_E_OK);
    // The checks below only mean something if the freed id is really reused; a different id would
    // pass them without testing the leftover lock.
    ASSERT_EQ(again, id);
    EXPECT_EQ(oswrap_WaiSem(id), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_SigSem(id), OSWRAP_E_OK);

    // Another thread holds it: deletion is refused until it gives it back.
    std::atomic<bool> held{false}, release{false};
    std::atomic<int> rcSig{1};
    std::thread holder([&] {
        if (oswrap_WaiSem(id) != OSWRAP_E_OK) return;
        held = true;
        // Keeps the semaphore held while the test thread tries to delete it. The holder has to
        // signal it itself, because only its own signal is accepted.
        waitUntil([&] { return release.load(); });
        rcSig = oswrap_SigSem(id);
    });
    const bool tookIt = waitUntil([&] { return held.load(); });
    EXPECT_TRUE(tookIt);
    // A failed wait is recorded but does not leave the test here: returning with the holder still
    // joinable would end the whole process in the std::thread destructor.
    if (tookIt) {
        EXPECT_EQ(oswrap_DelSem(id), OSWRAP_E_OBJ);
        unsigned short found = 0;
        // The refused deletion must have changed nothing, so the semaphore is still found under
        // its name and id.
        EXPECT_EQ(oswrap_VinqSem(&found, "S"), OSWRAP_E_OK);
        EXPECT_EQ(found, id);
    }
    release = true;
    holder.join();
    EXPECT_EQ(rcSig.load(), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_DelSem(id), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_DelSem(id), OSWRAP_E_OBJ);
}

TEST_F(OswrapFlg, PollModesAndClearAttribute) {
    // One row gives the flag's attribute and starting pattern, the bits and mode polled for, then
    // the expected result, the reported pattern and the pattern left behind.
    struct Case {
        unsigned int attribute, initial, waitBits, mode;
        int rc;
        unsigned int out, after;
    };
    // A successful poll reports the whole pattern, not just the bits asked for: pattern 0x7 polled
    // for 0x3 gives 0x7. With the clear attribute a success empties the pattern, so 0x6 polled for
    // 0x2 reports 0x6 and leaves 0. A failed poll reports 0 and leaves the pattern as it was, even
    // with that attribute.
    const Case cases[] = {
        {0, 0x1, 0x3, OSWRAP_TWF_ANDW, OSWRAP_E_TMOUT, 0, 0x1},
        {OSWRAP_TA_CLR, 0x3, 0x3, OSWRAP_TWF_ANDW, OSWRAP_E_OK, 0x3, 0},
        {0, 0x7, 0x3, OSWRAP_TWF_ANDW, OSWRAP_E_OK, 0x7, 0x7},
        {0, 0x2, 0x3, OSWRAP_TWF_ORW, OSWRAP_E_OK, 0x2, 0x2},
        {OSWRAP_TA_CLR, 0x6, 0x2, OSWRAP_TWF_ORW, OSWRAP_E_OK, 0x6, 0},  // whole pattern cleared
        {OSWRAP_TA_CLR, 0x4, 0x3, OSWRAP_TWF_ORW, OSWRAP_E_TMOUT, 0, 0x4},
        {0, 0x10000, 0x1, OSWRAP_TWF_ORW, OSWRAP_E_TMOUT, 0, 0x10000},  // polling ignores bit 16
    };
    for (const Case& c : cases) {
        const T_OSF_CFLG cf = flgRecord(c.attribute, c.initial);
        ASSERT_EQ(oswrap_CreFlg(5, &cf), OSWRAP_E_OK);
        // A value no row expects, so a poll that fails without writing its output is noticed.
        unsigned int out = 0xDEAD;
        EXPECT_EQ(oswrap_PolFlg(&out, 5, c.waitBits, c.mode), c.rc) << c.initial;
        EXPECT_EQ(out, c.out) << c.initial;
        unsigned int after = 0;
        // Reads what is left by polling for any bit. An empty pattern makes this poll fail and
        // report 0, which is the expected value for the cleared rows, so its return code is not
        // needed.
        oswrap_PolFlg(&after, 5, 0xFFFFFFFFu, OSWRAP_TWF_ORW);
        EXPECT_EQ(after, c.after) << c.initial;
        ASSERT_EQ(oswrap_DelFlg(5), OSWRAP_E_OK);
    }
}

TEST_F(OswrapFlg, SetClearIdsAndStates) {
    const T_OSF_CFLG cf = flgRecord(0, 0, "Events");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreFlg(&id, &cf), OSWRAP_E_OK);
    EXPECT_EQ(id, 100);
    EXPECT_EQ(oswrap_CreFlg(20, &cf), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_CreFlg(3, nullptr), OSWRAP_E_ID);
    ASSERT_EQ(oswrap_SetFlg(100, 0xF0), OSWRAP_E_OK);
    // The argument is the mask of bits to keep, not to clear: 0xF0 & 0x30 leaves 0x30.
    ASSERT_EQ(oswrap_ClrFlg(100, 0x30), OSWRAP_E_OK);  // keeps 0x30
    unsigned int p = 0;
    EXPECT_EQ(oswrap_PolFlg(&p, 100, 0xFF, OSWRAP_TWF_ORW), OSWRAP_E_OK);
    EXPECT_EQ(p, 0x30u);
    unsigned short found = 0;
    EXPECT_EQ(oswrap_VinqFlg(&found, "Events"), OSWRAP_E_OK);
    EXPECT_EQ(found, 100);

    // Id 7 is in range but was not created, which is reported as an object error; an id out of
    // range gives the id error instead.
    EXPECT_EQ(oswrap_SetFlg(7, 1), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_ClrFlg(7, 1), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_PolFlg(&p, 7, 1, OSWRAP_TWF_ORW), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_TwaiFlg(&p, 7, 1, OSWRAP_TWF_ORW, 10), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_DelFlg(7), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_PolFlg(nullptr, 100, 1, OSWRAP_TWF_ORW), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_SetFlg(101, 1), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_SetFlgFromISR(100, 1), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_ClrFlgFromISR(100, 1), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_SetFlgFromISR(0, 1), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_ClrFlgFromISR(101, 1), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_DelFlg(100), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_VinqFlg(&found, "Events"), OSWRAP_E_NONAME);
}

TEST_F(OswrapFlg, TimedWaitTimesOutAndWakesOnSet) {
    const T_OSF_CFLG cf = flgRecord(OSWRAP_TA_CLR, 0);
    ASSERT_EQ(oswrap_CreFlg(1, &cf), OSWRAP_E_OK);
    unsigned int p = 0xDEAD;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(oswrap_TwaiFlg(&p, 1, 0x1, OSWRAP_TWF_ORW, 100), OSWRAP_E_TMOUT);
    // The bound sits 5 ms under the requested 100 ms to tolerate clock granularity, while still
    // catching a wait that returns early.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(95));
    EXPECT_EQ(p, 0u);

    std::atomic<int> rc{1};
    std::atomic<unsigned int> got{0};
    std::thread waiter([&] {
        unsigned int out = 0;
        // A blocking AND wait for 0xC ends only at 0x1000C, because bit 16 is required as well.
        rc = oswrap_WaiFlg(&out, 1, 0x8 | 0x4, OSWRAP_TWF_ANDW | 0);
        got = out;
    });
    ASSERT_EQ(oswrap_SetFlg(1, 0x8), OSWRAP_E_OK);  // half of the AND: keeps waiting
    // Lets the waiter see the half pattern. If it starts late nothing is lost, as 0x8 stays set
    // until a wait succeeds and clears it.
    oswrap_WaiTsk(20);
    ASSERT_EQ(oswrap_SetFlg(1, 0x4 | 0x10000), OSWRAP_E_OK);  // the wait also needs bit 16
    waiter.join();
    EXPECT_EQ(rc.load(), OSWRAP_E_OK);
    EXPECT_EQ(got.load(), 0x1000Cu);

    // The blocking wait also ends on bit 16 in OR mode.
    ASSERT_EQ(oswrap_SetFlg(1, 0x10000), OSWRAP_E_OK);
    // Bit 0 is not set, yet the wait succeeds and reports 0x10000. The earlier successful wait
    // cleared the pattern, which is why bit 16 had to be set again. A poll with the same bits
    // would time out.
    EXPECT_EQ(oswrap_TwaiFlg(&p, 1, 0x1, OSWRAP_TWF_ORW, 1000), OSWRAP_E_OK);
    EXPECT_EQ(p, 0x10000u);
}

TEST_F(OswrapMbx, IdsOrderAndPolling) {
    T_OSF_CMBX cm{};
    cm.name = "Box";
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreMbx(&id, &cm), OSWRAP_E_OK);
    EXPECT_EQ(id, 100);
    EXPECT_EQ(oswrap_CreMbx(20, &cm), OSWRAP_E_ID);
    ASSERT_EQ(oswrap_CreMbx(2, &cm), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_CreMbx(2, &cm), OSWRAP_E_OBJ);
    unsigned short found = 0;
    EXPECT_EQ(oswrap_VinqMbx(&found, "Box"), OSWRAP_E_OK);
    EXPECT_EQ(found, 2);

    // The first message starts with a junk next pointer, so the null seen after it is received
    // proves that the mailbox rewrites the link and does not rely on the sender to clear it.
    TestMsg m1{{reinterpret_cast<T_OSF_MSG*>(0x1)}, 1}, m2{{nullptr}, 2};
    T_OSF_MSG* got = nullptr;
    // OK means empty. OBJ stands for a box with messages and also for an id out of range, so a
    // caller cannot tell those two apart.
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(2), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_TrcvMsg(&got, 2, OSWRAP_TMO_POL), OSWRAP_E_TMOUT);
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(oswrap_SndMsg(2, &m1.head), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_SndMsg(2, &m2.head), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(2), OSWRAP_E_OBJ);
    ASSERT_EQ(oswrap_TrcvMsg(&got, 2, OSWRAP_TMO_POL), OSWRAP_E_OK);
    EXPECT_EQ(got, &m1.head);
    EXPECT_EQ(got->next, nullptr);
    ASSERT_EQ(oswrap_TrcvMsg(&got, 2, 1000), OSWRAP_E_OK);
    EXPECT_EQ(got, &m2.head);
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(2), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_TrcvMsg(&got, 2, 30), OSWRAP_E_TMOUT);

    // Sending and receiving report a bad id with a mailbox code of their own, whereas creation
    // uses the general id error.
    EXPECT_EQ(oswrap_SndMsg(101, &m1.head), OSWRAP_E_MBXID);
    EXPECT_EQ(oswrap_SndMsg(0, &m1.head), OSWRAP_E_MBXID);
    EXPECT_EQ(oswrap_TrcvMsg(&got, 101, 0), OSWRAP_E_MBXID);
    EXPECT_EQ(oswrap_SndMsg(2, nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_SndMsgFromISR(2, &m1.head), OSWRAP_E_NOSPT);
    // Existence is checked before support: box 2 exists and gives NOSPT, box 3 was not created and
    // gives NOEXS.
    EXPECT_EQ(oswrap_SndMsgFromISR(3, &m1.head), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(0), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(101), OSWRAP_E_OBJ);
    ASSERT_EQ(oswrap_DelMbx(2), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_DelMbx(2), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_SndMsg(2, &m1.head), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_TrcvMsg(&got, 2, 0), OSWRAP_E_NOEXS);
}

TEST_F(OswrapMbx, ReceiversBlockUntilTheirMessageArrives) {
    T_OSF_CMBX cm{};
    ASSERT_EQ(oswrap_CreMbx(1, &cm), OSWRAP_E_OK);
    std::atomic<int> done{0};
    // Each receiver writes only its own element, and the arrays are read after both joins, so they
    // need no lock.
    int rc[2] = {1, 1};
    T_OSF_MSG* got[2] = {};
    auto receive = [&](int i) {
        rc[i] = oswrap_RcvMsg(&got[i], 1);
        done++;
    };
    std::thread r0(receive, 0), r1(receive, 1);
    oswrap_WaiTsk(20);
    TestMsg m1{{nullptr}, 1}, m2{{nullptr}, 2};
    ASSERT_EQ(oswrap_SndMsg(1, &m1.head), OSWRAP_E_OK);
    ASSERT_TRUE(waitUntil([&] { return done.load() >= 1; }));
    // The other receiver keeps waiting: it must not give up with a time-out.
    oswrap_WaiTsk(50);
    EXPECT_EQ(done.load(), 1);
    ASSERT_EQ(oswrap_SndMsg(1, &m2.head), OSWRAP_E_OK);
    r0.join();
    r1.join();
    EXPECT_EQ(rc[0], OSWRAP_E_OK);
    EXPECT_EQ(rc[1], OSWRAP_E_OK);
    // Which receiver wakes first is not fixed, so both pairings are accepted, but each message
    // must arrive exactly once.
    EXPECT_TRUE((got[0] == &m1.head && got[1] == &m2.head) || (got[0] == &m2.head && got[1] == &m1.head));
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(1), OSWRAP_E_OK);
}

TEST_F(OswrapMbx, FailedSendLeavesNothingQueued) {
    T_OSF_CMBX cm{};
    // Taken before the mailbox exists, so that the helper can pick out the pipe its creation
    // opens.
    const std::set<int> before = openFds();
    ASSERT_EQ(oswrap_CreMbx(3, &cm), OSWRAP_E_OK);
    ASSERT_TRUE(breakNewPipeWriteEnd(before));
    // Freed by the caller after the failure; the mailbox must not keep it.
    auto* m = new TestMsg{{nullptr}, 7};
    EXPECT_EQ(oswrap_SndMsg(3, &m->head), OSWRAP_E_FAIL);
    delete m;
    // The message is already freed here. If the failed send had left it queued, the box would not
    // be empty and the receive below would hand out a dangling pointer.
    EXPECT_EQ(oswrap_IsMsgBoxEmpty(3), OSWRAP_E_OK);
    T_OSF_MSG* got = nullptr;
    EXPECT_EQ(oswrap_TrcvMsg(&got, 3, OSWRAP_TMO_POL), OSWRAP_E_TMOUT);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(oswrap_DelMbx(3), OSWRAP_E_OK);
}
