// Tasks, task flags, ids of calling threads, start-up and shut-down.
#include "oswrap_test_support.h"

#include <pthread.h>
#include <string.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Exercises start-up and shut-down, then the life of tasks: creation, start, flag waits,
// termination, restart and deletion, and the ids threads see for themselves. Entry functions run
// on wrapper threads and report through a struct or counter passed as their argument, or through a
// global; the test waits for an atomic step, a task state or a completed termination before
// reading plain fields. Those objects live on the test's stack, so a task must have finished with
// them before the test returns. Apart from the lifecycle test, the tests use the fixture and rely
// on its empty tables for ids such as 50.
void idleEntry(void*) {}

// The reference test reads these priorities and the stack size back as 7, 3 and 4096, so the
// values here and there must change together.
T_OSF_CTSK taskRecord(OSWRAP_TASK_ENTRY entry, const char* name) {
    T_OSF_CTSK ct{};
    ct.task = entry;
    ct.name = name;
    ct.itskpri = 7;
    ct.itskpri2 = 3;
    ct.stksz = 4096;
    return ct;
}

}  // namespace

// Uses plain TEST because the fixture would already have initialised the wrapper, while this test
// needs the state before that. It must also end shut down, or the next fixture's init would fail.
TEST(OswrapLifecycle, InitExitStatesAndUseOutsideThem) {
    EXPECT_EQ(oswrap_exit(), OSWRAP_E_OBJ);
    unsigned short id = 0;
    T_OSF_CSEM cs{};
    EXPECT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_SetFlg(1, 1), OSWRAP_E_OBJ);
    // The calling thread's id does not need the wrapper.
    EXPECT_EQ(oswrap_GetTskId(&id), OSWRAP_E_OK);
    EXPECT_GE(id, OSWRAP_FOREIGN_BASE);

    ASSERT_EQ(oswrap_init(), OSWRAP_E_OK);
    // A second init is refused and leaves the running wrapper usable, as the creation after it
    // shows.
    EXPECT_EQ(oswrap_init(), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_exit(), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_exit(), OSWRAP_E_OBJ);
    // A fresh start has empty tables again.
    ASSERT_EQ(oswrap_init(), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_AcreSem(&id, &cs), OSWRAP_E_OK);
    // The semaphore made before the shut-down was never deleted, yet 100 is handed out again, so
    // exit itself emptied the tables.
    EXPECT_EQ(id, 100);
    EXPECT_EQ(oswrap_os_start(), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_exit(), OSWRAP_E_OK);
}

using OswrapTask = OswrapTest;

TEST_F(OswrapTask, CreationIdsAndArguments) {
    const T_OSF_CTSK ct = taskRecord(idleEntry, "T");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    EXPECT_EQ(id, 50);
    ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    EXPECT_EQ(id, 49);
    // Ids 50 and 49 are taken, and 39 more creations use 48 down to 10. That fills the 41
    // automatic ids, so the next request fails although ids 1 to 9 are free.
    for (int i = 0; i < 39; ++i) ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    EXPECT_EQ(id, 10);
    // A recognisable value, to show that a failed creation leaves the caller's id untouched.
    id = 77;
    EXPECT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_NOID);
    EXPECT_EQ(id, 77);
    // In the full range 30 becomes the one free id, so the next creation has to find it.
    ASSERT_EQ(oswrap_DelTsk(30), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    EXPECT_EQ(id, 30);

    // Ids 10 and 50 are the two ends of the automatic range and cannot be chosen by number; 0 and
    // 51 are outside the table.
    for (unsigned short bad : {0, 10, 50, 51}) EXPECT_EQ(oswrap_CreTsk(bad, &ct), OSWRAP_E_ID) << bad;
    EXPECT_EQ(oswrap_CreTsk(5, nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_AcreTsk(nullptr, &ct), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_AcreTsk(&id, nullptr), OSWRAP_E_ID);
    const T_OSF_CTSK noEntry = taskRecord(nullptr, "N");
    EXPECT_EQ(oswrap_CreTsk(5, &noEntry), OSWRAP_E_ID);
    ASSERT_EQ(oswrap_CreTsk(5, &ct), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_CreTsk(5, &ct), OSWRAP_E_OBJ);

    // Operations on ids that are not created, or out of range.
    EXPECT_EQ(oswrap_StaTsk(6, nullptr), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_TerTsk(6), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_DelTsk(6), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_VsetTfl(6, 1), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_VclrTfl(6, 1), OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_SusTsk(6), OSWRAP_E_NOEXS);
    // Out of range gives the id error, unlike id 6 above, which is valid but not created.
    EXPECT_EQ(oswrap_StaTsk(51, nullptr), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_VsetTfl(0, 1), OSWRAP_E_ID);
    // Suspend and resume are not available; a dormant task cannot be ended.
    EXPECT_EQ(oswrap_SusTsk(5), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_RsmTsk(5), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_RsmTskFromISR(5), OSWRAP_E_NOSPT);
    EXPECT_EQ(oswrap_TerTsk(5), OSWRAP_E_OBJ);
}

TEST_F(OswrapTask, ReferenceAndNameInquiry) {
    const T_OSF_CTSK ct = taskRecord(idleEntry, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The name has 26 letters and 17 are kept, A to Q. The inquiries further down match on those
    // 17 characters.
    ASSERT_EQ(oswrap_CreTsk(3, &ct), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_VsetTfl(3, 0x55), OSWRAP_E_OK);

    char name[OSWRAP_NAME_LEN + 1];
    // Filled with x, so the string comparison passes only if the call writes the terminator
    // itself.
    memset(name, 'x', sizeof(name));
    T_OSF_RTSK info{};
    // The caller supplies the buffer for the name through this field. It must be set again before
    // each call, since a failed one zeroes the record.
    info.name = name;
    ASSERT_EQ(oswrap_RefTsk(&info, 3), OSWRAP_E_OK);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(info.tskstat, OSWRAP_TTS_DMT);
    EXPECT_EQ(info.tflptn, 0x55u);
    EXPECT_EQ(info.task, &idleEntry);
    EXPECT_EQ(info.itskpri, 7);
    EXPECT_EQ(info.itskpri2, 3);
    EXPECT_EQ(info.stksz, 4096u);

    info.name = name;
    EXPECT_EQ(oswrap_RefTsk(&info, 4), OSWRAP_E_NOEXS);
    EXPECT_EQ(info.name, nullptr);  // zeroed
    EXPECT_EQ(oswrap_RefTsk(nullptr, 3), OSWRAP_E_ID);

    unsigned short id = 0;
    EXPECT_EQ(oswrap_VinqTsk(&id, "ABCDEFGHIJKLMNOPQ"), OSWRAP_E_OK);
    EXPECT_EQ(id, 3);
    // Only 17 characters are compared.
    EXPECT_EQ(oswrap_VinqTsk(&id, "ABCDEFGHIJKLMNOPQ-other"), OSWRAP_E_OK);
    // A shorter name is not treated as a prefix: ABC does not match the stored 17 letters.
    EXPECT_EQ(oswrap_VinqTsk(&id, "ABC"), OSWRAP_E_NONAME);
    EXPECT_EQ(oswrap_VinqTsk(nullptr, "ABC"), OSWRAP_E_ID);
    EXPECT_EQ(oswrap_VinqTsk(&id, nullptr), OSWRAP_E_ID);
}

namespace {

// Only waits and runs are shared while the task is active. The plain fields are written before the
// first entry is added under the mutex, so a test that has seen that entry through count() can
// read them; checkAfter is read once termination has completed.
struct FlagTaskLog {
    std::mutex mutex;
    std::vector<std::pair<int, unsigned int>> waits;  // result, bits
    unsigned short ownId = 0;
    int checkBefore = 0;
    int checkAfter = 0;
    char threadName[32] = {};
    std::atomic<int> runs{0};

    size_t count() {
        std::lock_guard<std::mutex> g(mutex);
        return waits.size();
    }
};

// Serves bit 0x20000 until termination is requested.
void flagTaskEntry(void* arg) {
    auto* log = static_cast<FlagTaskLog*>(arg);
    log->runs++;
    oswrap_GetTskId(&log->ownId);
    pthread_getname_np(pthread_self(), log->threadName, sizeof(log->threadName));
    log->checkBefore = oswrap_CheckReqTerminate();
    for (;;) {
        unsigned int bits = 0xDEAD;
        // Waits without a time limit, so the loop is left only through the termination result.
        const int rc = oswrap_VtwaiTfl(&bits, 0x20000, OSWRAP_TMO_FEVR);
        {
            std::lock_guard<std::mutex> g(log->mutex);
            log->waits.emplace_back(rc, bits);
        }
        if (rc == OSWRAP_E_TERMINATE) break;
    }
    log->checkAfter = oswrap_CheckReqTerminate();
    oswrap_ExtTsk();
    // Adding 100 makes a returning exit call visible: the test expects runs to be exactly 2 after
    // two starts.
    log->runs += 100;  // never reached
}

}  // namespace

TEST_F(OswrapTask, FlagWaitTerminateExitAndRestart) {
    FlagTaskLog log;
    const T_OSF_CTSK ct = taskRecord(flagTaskEntry, "FlagServiceTaskLongName");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_StaTsk(id, &log), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_StaTsk(id, &log), OSWRAP_E_OBJ);
    EXPECT_EQ(taskState(id), OSWRAP_TTS_RUN);

    ASSERT_EQ(oswrap_VsetTfl(id, 0x20000 | 0x1), OSWRAP_E_OK);
    ASSERT_TRUE(waitUntil([&] { return log.count() == 1; }));
    // The wait asked for 0x20000 but delivers the whole pattern, 0x20001. The bits are also taken
    // out, as the next entry shows only 0x4.
    EXPECT_EQ(log.waits[0], std::make_pair(OSWRAP_E_OK, 0x20001u));
    EXPECT_EQ(log.ownId, id);
    EXPECT_STREQ(log.threadName, "FlagServiceTask");  // cut to 15 for the system
    EXPECT_EQ(log.checkBefore, OSWRAP_E_OBJ);

    // A bit outside the mask wakes the task but does not end its wait; it
    // comes out with the termination.
    ASSERT_EQ(oswrap_VsetTfl(id, 0x4), OSWRAP_E_OK);
    EXPECT_EQ(oswrap_TerTsk(id), OSWRAP_E_OK);
    EXPECT_EQ(taskState(id), OSWRAP_TTS_DMT);
    // No polling is needed here: a successful termination returns after the task has ended, so its
    // last entry is already in the log.
    ASSERT_EQ(log.count(), 2u);
    EXPECT_EQ(log.waits[1], std::make_pair(OSWRAP_E_TERMINATE, 0x4u));
    EXPECT_EQ(log.checkAfter, OSWRAP_E_OK);
    EXPECT_EQ(oswrap_TerTsk(id), OSWRAP_E_OBJ);

    // A dormant task starts again on a new thread.
    ASSERT_EQ(oswrap_StaTsk(id, &log), OSWRAP_E_OK);
    // Waits until the new thread has entered before ending it, otherwise the run might not be
    // counted yet.
    ASSERT_TRUE(waitUntil([&] { return log.runs.load() == 2; }));
    EXPECT_EQ(oswrap_TerTsk(id), OSWRAP_E_OK);
    EXPECT_EQ(log.runs.load(), 2);
    EXPECT_EQ(oswrap_DelTsk(id), OSWRAP_E_OK);
    // The helper returns 0 when the task cannot be referenced, so this checks that the record is
    // gone.
    EXPECT_EQ(taskState(id), 0);
}

TEST_F(OswrapTask, FlagPollTimeoutAndClear) {
    struct Results {
        unsigned short id = 0;
        int rc[6] = {};
        unsigned int bits[6] = {};
    } r;
    // Flag waits act on the calling task's own flags and fail on a foreign thread, so the body has
    // to run on a task. Results are collected in r and checked after that task has ended.
    runInTask([&r] {
        oswrap_GetTskId(&r.id);
        r.rc[0] = oswrap_VtwaiTfl(&r.bits[0], 0x1, OSWRAP_TMO_POL);
        oswrap_VsetTfl(r.id, 0x1 | 0x2);
        // The mask is 0x1 but 0x3 comes out and is cleared, so the next poll for 0x2 finds
        // nothing.
        r.rc[1] = oswrap_VtwaiTfl(&r.bits[1], 0x1, OSWRAP_TMO_POL);  // both out, both cleared
        r.rc[2] = oswrap_VtwaiTfl(&r.bits[2], 0x2, OSWRAP_TMO_POL);
        // The set above left a wake-up pending; the timed wait must still time out.
        r.rc[3] = oswrap_VtwaiTfl(&r.bits[3], 0x2, 30);
        oswrap_VsetTfl(r.id, 0x7);
        // The argument is a keep mask: 0x7 & 0x5 leaves 0x5, which the wait with mask 0xFF then
        // returns.
        oswrap_VclrTfl(r.id, 0x5);  // keeps 0x5
        r.rc[4] = oswrap_VtwaiTfl(&r.bits[4], 0xFF, 1000);
        r.rc[5] = oswrap_VtwaiTfl(nullptr, 0x1, 0);
    });
    EXPECT_EQ(r.rc[0], OSWRAP_E_TMOUT);
    EXPECT_EQ(r.bits[0], 0u);
    EXPECT_EQ(r.rc[1], OSWRAP_E_OK);
    EXPECT_EQ(r.bits[1], 0x3u);
    EXPECT_EQ(r.rc[2], OSWRAP_E_TMOUT);
    EXPECT_EQ(r.rc[3], OSWRAP_E_TMOUT);
    EXPECT_EQ(r.bits[3], 0u);
    EXPECT_EQ(r.rc[4], OSWRAP_E_OK);
    EXPECT_EQ(r.bits[4], 0x5u);
    EXPECT_EQ(r.rc[5], OSWRAP_E_ID);
}

TEST_F(OswrapTask, FailedWakeUpRestoresFlags) {
    const T_OSF_CTSK ct = taskRecord(idleEntry, "W");
    const std::set<int> before = openFds();
    ASSERT_EQ(oswrap_CreTsk(2, &ct), OSWRAP_E_OK);
    ASSERT_TRUE(breakNewPipeWriteEnd(before));
    // The flags are set before the wake-up is written to the pipe. When that write fails they are
    // rolled back, so the caller sees an error and a pattern of 0, not 0x30.
    EXPECT_EQ(oswrap_VsetTfl(2, 0x30), OSWRAP_E_SYS);
    EXPECT_EQ(taskFlags(2), 0u);
    EXPECT_EQ(oswrap_DelTsk(2), OSWRAP_E_OK);
    // The broken write end kept its descriptor number, so deletion closes it like the original and
    // the set matches the snapshot again.
    EXPECT_EQ(openFds(), before);  // deletion closes the channel
}

namespace {

struct BusyTask {
    std::atomic<bool> stop{false};
    std::atomic<unsigned int> loops{0};
    std::atomic<int> checkResult{0};
};

void busyEntry(void* arg) {
    auto* b = static_cast<BusyTask*>(arg);
    while (!b->stop.load()) {
        // Stored before loops is raised, so once the test sees a loop counted it also finds a
        // check result. Looking for the request this way does not end the task; it keeps looping
        // until stop is set.
        b->checkResult = oswrap_CheckReqTerminate();
        b->loops++;
        oswrap_WaiTsk(1);
    }
    oswrap_ExtTsk();
}

}  // namespace

// The one slow test: a task that never looks at its flags is not ended.
TEST_F(OswrapTask, TerminateTimesOutOnTaskThatIgnoresFlags) {
    BusyTask busy;
    const T_OSF_CTSK ct = taskRecord(busyEntry, "Busy");
    ASSERT_EQ(oswrap_CreTsk(1, &ct), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_StaTsk(1, &busy), OSWRAP_E_OK);
    ASSERT_TRUE(waitUntil([&] { return busy.loops.load() > 0; }));
    EXPECT_EQ(busy.checkResult.load(), OSWRAP_E_OBJ);

    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(oswrap_TerTsk(1), OSWRAP_E_TMOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(4900));

    // Taken after the time-out. One more loop beyond this count shows that the task survived, and
    // its check result must by then reflect the request.
    const unsigned int loops = busy.loops.load();
    ASSERT_TRUE(waitUntil([&] { return busy.loops.load() > loops; }));  // still running
    EXPECT_EQ(busy.checkResult.load(), OSWRAP_E_OK);                    // request seen
    EXPECT_EQ(taskState(1), OSWRAP_TTS_RUN);
    // Giving up does not withdraw the request: the termination flag stays set and the task stays
    // in the running state.
    EXPECT_EQ(taskFlags(1) & OSWRAP_TFL_TERMINATE, OSWRAP_TFL_TERMINATE);

    busy.stop = true;
    // The task reads busy, which lives on this stack, so the test must not return before the task
    // has left its loop.
    ASSERT_TRUE(waitUntil([] { return taskState(1) == OSWRAP_TTS_DMT; }));
}

namespace {
std::atomic<bool> g_returned{false};
void returningEntry(void*) { g_returned = true; }
}  // namespace

TEST_F(OswrapTask, EntryReturningWithoutExitKeepsTaskRunning) {
    // The flag is global and would still be true if the test were repeated in the same process.
    g_returned = false;
    const T_OSF_CTSK ct = taskRecord(returningEntry, "R");
    ASSERT_EQ(oswrap_CreTsk(4, &ct), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_StaTsk(4, nullptr), OSWRAP_E_OK);
    ASSERT_TRUE(waitUntil([] { return g_returned.load(); }));
    // Its thread is gone: ending it returns at once instead of timing out.
    const int rc = oswrap_TerTsk(4);
    // The flag is set before the thread has fully ended, so this call may meet it still finishing
    // or already gone; either result is accepted.
    EXPECT_TRUE(rc == OSWRAP_E_OK || rc == OSWRAP_E_OBJ) << std::hex << rc;
    EXPECT_EQ(oswrap_TerTsk(4), OSWRAP_E_OBJ);
    // Only the exit call makes a task dormant. After a plain return it stays in the running state
    // and cannot be started again, but it can still be deleted.
    EXPECT_EQ(taskState(4), OSWRAP_TTS_RUN);
    EXPECT_EQ(oswrap_StaTsk(4, nullptr), OSWRAP_E_OBJ);
    EXPECT_EQ(oswrap_DelTsk(4), OSWRAP_E_OK);
}

namespace {
void servingEntry(void* arg) {
    auto* ended = static_cast<std::atomic<int>*>(arg);
    unsigned int bits;
    while (oswrap_VtwaiTfl(&bits, 0x20000, OSWRAP_TMO_FEVR) != OSWRAP_E_TERMINATE) {
    }
    (*ended)++;
    oswrap_ExtTsk();
}
}  // namespace

TEST_F(OswrapTask, ExitEndsRunningTasks) {
    std::atomic<int> ended{0};
    const T_OSF_CTSK ct = taskRecord(servingEntry, "S");
    unsigned short a = 0, b = 0;
    ASSERT_EQ(oswrap_AcreTsk(&a, &ct), OSWRAP_E_OK);
    // Id 9 is chosen by number while a comes from the automatic range, so shut-down has to find
    // running tasks in both.
    ASSERT_EQ(oswrap_CreTsk(9, &ct), OSWRAP_E_OK);
    b = 9;
    ASSERT_EQ(oswrap_StaTsk(a, &ended), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_StaTsk(b, &ended), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_exit(), OSWRAP_E_OK);
    // Read without waiting, because exit must return only after both tasks have counted themselves
    // out.
    EXPECT_EQ(ended.load(), 2);
    // Started again because the fixture's own shut-down expects a running wrapper and would fail
    // otherwise.
    ASSERT_EQ(oswrap_init(), OSWRAP_E_OK);
    EXPECT_EQ(taskState(a), 0);
}

TEST_F(OswrapTask, ForeignThreadIds) {
    struct Seen {
        int rc[2] = {1, 1};
        unsigned short id[2] = {};
        int check = 0, ext = 0, wait = 0;
    };
    Seen a, b;
    std::atomic<bool> release{false}, aDone{false};
    // Stays alive until release is set, so its id is still in use when the second thread asks. If
    // it had ended, both could get the same id and the inequality below would fail.
    std::thread ta([&] {
        a.rc[0] = oswrap_GetTskId(&a.id[0]);
        a.rc[1] = oswrap_GetTskId(&a.id[1]);
        a.check = oswrap_CheckReqTerminate();
        a.ext = oswrap_ExtTsk();
        unsigned int bits;
        a.wait = oswrap_VtwaiTfl(&bits, 1, 0);
        aDone = true;
        while (!release.load()) oswrap_WaiTsk(1);
    });
    ASSERT_TRUE(waitUntil([&] { return aDone.load(); }));
    std::thread tb([&] { b.rc[0] = oswrap_GetTskId(&b.id[0]); });
    tb.join();
    release = true;
    ta.join();

    EXPECT_EQ(a.rc[0], OSWRAP_E_OK);
    EXPECT_EQ(a.rc[1], OSWRAP_E_OK);
    EXPECT_EQ(a.id[0], a.id[1]);
    EXPECT_EQ(b.rc[0], OSWRAP_E_OK);
    EXPECT_NE(a.id[0], b.id[0]);
    for (unsigned short id : {a.id[0], b.id[0]}) {
        EXPECT_GE(id, OSWRAP_FOREIGN_BASE);
        EXPECT_LT(id, OSWRAP_FOREIGN_BASE + OSWRAP_FOREIGN_SLOTS);
    }
    EXPECT_EQ(a.check, OSWRAP_E_NOEXS);
    EXPECT_EQ(a.ext, OSWRAP_E_NOEXS);
    EXPECT_EQ(a.wait, OSWRAP_E_NOEXS);
    EXPECT_EQ(oswrap_GetTskId(nullptr), OSWRAP_E_ID);

    // Slots of ended threads come back: the lowest one is handed out again,
    // and many more threads than slots all get ids.
    unsigned short again = 0;
    std::thread([&] { oswrap_GetTskId(&again); }).join();
    // With both threads ended their slots are free, so a new thread gets the lower of the two ids.
    EXPECT_EQ(again, std::min(a.id[0], b.id[0]));
    int failures = 0;
    // Threads run one at a time and each is joined before the next, so a slot must be freed for
    // later ones to succeed. That also lets failures be a plain int.
    for (int i = 0; i < 3 * OSWRAP_FOREIGN_SLOTS; ++i) {
        std::thread([&] {
            unsigned short id = 0;
            if (oswrap_GetTskId(&id) != OSWRAP_E_OK || id == 0) ++failures;
        }).join();
    }
    EXPECT_EQ(failures, 0);
}

namespace {

// Asks for its id, waits, asks again once its record is gone.
struct IdProbe {
    // Hands control back and forth: 1 means the first id is stored, 2 that the record has been
    // deleted, 3 that the second id is stored. The plain ids are read only after the matching
    // step.
    std::atomic<int> step{0};
    unsigned short first = 0;
    unsigned short second = 0;
};

void idProbeEntry(void* arg) {
    auto* probe = static_cast<IdProbe*>(arg);
    oswrap_GetTskId(&probe->first);
    oswrap_GetTskId(&probe->first);  // the kept id
    probe->step = 1;
    while (probe->step.load() != 2) oswrap_WaiTsk(1);
    oswrap_GetTskId(&probe->second);
    probe->step = 3;
}

}  // namespace

// A task thread keeps the id it found only while its record binds it: once
// the record is deleted under it, the thread is a foreign one.
TEST_F(OswrapTask, KeptIdEndsWithTheRecord) {
    IdProbe probe;
    const T_OSF_CTSK ct = taskRecord(idProbeEntry, "IdProbe");
    unsigned short id = 0;
    ASSERT_EQ(oswrap_AcreTsk(&id, &ct), OSWRAP_E_OK);
    ASSERT_EQ(oswrap_StaTsk(id, &probe), OSWRAP_E_OK);
    ASSERT_TRUE(waitUntil([&] { return probe.step.load() == 1; }));
    EXPECT_EQ(probe.first, id);
    // Deletion succeeds although the task's thread is still running and waiting for step 2.
    ASSERT_EQ(oswrap_DelTsk(id), OSWRAP_E_OK);
    probe.step = 2;
    // Step 3 is the thread's last access to probe, so waiting for it keeps the object valid for
    // the thread and makes second ready to read.
    ASSERT_TRUE(waitUntil([&] { return probe.step.load() == 3; }));
    EXPECT_NE(probe.second, id);
    EXPECT_GE(probe.second, 0x8000);
}
