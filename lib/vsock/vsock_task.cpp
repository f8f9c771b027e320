// Socket task "VSOCK" and the module's start and end. Start and end wait a
// bounded time and report a task or wake-up pair that cannot be made.
#include "vsock/vsock_internal.h"

#include "jlib/jlib_log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Limit for both the start and the end of the task, in milliseconds.
const unsigned int kStartEndBoundMs = 5000;
// Step of the polled wait for the end: 5000 / 10 gives at most 500 sleeps.
const unsigned int kPollStepMs = 10;

// Changed under the module semaphore but atomic, because vsock_moduleState reads it without taking
// that semaphore.
std::atomic<uint32_t> g_moduleState{VSOCK_MODULE_STOPPED};
unsigned short g_moduleSem = 0;
// Set by onTaskEnded on the socket task and polled by stopTask on the thread that ends the module.
std::atomic<int> g_end{0};
void* g_stateCallback = nullptr;

// 0 while no task is recorded.
unsigned short g_taskId = 0;
std::atomic<int> g_ready{0};
// Set instead of g_ready when the descriptor layer cannot start; a task reports exactly one of the
// two.
std::atomic<int> g_failed{0};
std::atomic<int> g_stop{0};
std::atomic<int32_t (*)(void)> g_terminateCallback{nullptr};

// Runs on the socket task, as the last callback after its loop has ended.
int32_t onTaskEnded(void)
{
    g_end.store(1);
    return 0;
}

// The task's start wakes the module's start at once, which lies on the way
// to the editor's first window. The end keeps its polled wait: the task
// still cleans up after it reports its end.
std::mutex g_startLock;
std::condition_variable g_started;

void reportStart(std::atomic<int>& flag)
{
    {
        // The flag changes under the lock, so the change cannot fall between the waiter's test and
        // its sleep, where the notification would be lost.
        std::lock_guard<std::mutex> hold(g_startLock);
        flag.store(1);
    }
    g_started.notify_all();
}

// True when the task reported either outcome, so the caller still has to look at g_failed. False
// means that nothing was heard within the bound.
bool waitStarted()
{
    std::unique_lock<std::mutex> hold(g_startLock);
    return g_started.wait_for(hold, std::chrono::milliseconds(kStartEndBoundMs),
                              [] { return g_ready.load() != 0 || g_failed.load() != 0; });
}

bool waitFor(const std::atomic<int>& flag)
{
    for (unsigned int waited = 0; waited < kStartEndBoundMs; waited += kPollStepMs) {
        if (flag.load() != 0) {
            return true;
        }
        (void)oswrap_WaiTsk(kPollStepMs);
    }
    // One last look, for a flag that was set during the final sleep.
    return flag.load() != 0;
}

// Does nothing when the semaphore could not be created; the module then runs without this
// serialisation.
void moduleLock(bool enter)
{
    if (g_moduleSem != 0) {
        (void)(enter ? oswrap_WaiSem(g_moduleSem) : oswrap_SigSem(g_moduleSem));
    }
}

// Ends the task and releases its record; false when it did not end in time.
bool stopTask()
{
    (void)vsock_socketTsk_terminate(onTaskEnded);
    const bool ended = waitFor(g_end);
    // The task record is deleted only after the task reported its end. On a timeout the id is kept
    // and the task is left alone.
    if (ended) {
        (void)oswrap_DelTsk(g_taskId);
        g_taskId = 0;
    } else {
        J_DEVICELOG("[E] vsock_wrappedSocketEndModule - the socket task did not end in %u ms\n", kStartEndBoundMs);
    }
    return ended;
}

// One cycle's dispatch under one hold of the manager lock. An entry whose
// record no longer holds it (closed and reused since the poll) is skipped.
void dispatchLocked(vsock_sock_manage* mng)
{
    for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
        uint8_t rd = 0;
        uint8_t wr = 0;
        uint8_t ex = 0;
        (void)vsock_socketApiWrapperGetEvent(i, &rd, &wr, &ex);
        if ((rd | wr | ex) == 0) {
            continue;
        }
        vsock_sock_manage* owner = nullptr;
        int32_t id = -1;
        (void)vsock_wrapGetOwnerSocketInfo(i, &owner, &id);
        vsock_sock* sock = vsock_sockManageGetSocket(owner, id);
        // Three tests: the entry belongs to this manager, its id names a record, and that record
        // still points back to entry i. The last one catches a record that was reused and now
        // holds, say, entry 7 while the event came for entry 3.
        if (owner != mng || sock == nullptr || sock->descIndex != i) {
            continue;
        }
        (void)vsock_socketManageSocketProcessLocked(owner, id, &rd, &wr, &ex);
    }
}

}  // namespace

uint32_t vsock_moduleState(void) { return g_moduleState.load(); }

void _module_setStateCallback(void* callback) { g_stateCallback = callback; }

void* _module_getStateCallback(void) { return g_stateCallback; }

int32_t vsock_wrappedSocketSetStateCallback(void* callback)
{
    _module_setStateCallback(callback);
    return 0;
}

// ---- Task ----

int32_t vsock_socketTsk_startup(void)
{
    T_OSF_CTSK ct{};
    ct.task = vsock_socketTsk_main;
    ct.itskpri = 0;
    ct.stksz = 4096;
    ct.name = "VSOCK";
    unsigned short id = 0;
    if (oswrap_AcreTsk(&id, &ct) < 0) {
        return VSOCK_E_FAIL;
    }
    // A task that was created but cannot be started is deleted here, so a failed start leaves no
    // record behind.
    if (oswrap_StaTsk(id, nullptr) < 0) {
        (void)oswrap_DelTsk(id);
        return VSOCK_E_FAIL;
    }
    g_taskId = id;
    return 0;
}

// Stays 1 after the task has ended; only the next vsock_wrappedSocketInitModule clears it.
int32_t vsock_socketTsk_IsReady(void) { return g_ready.load() != 0 ? 1 : 0; }

int32_t vsock_socketTsk_terminate(int32_t (*callback)(void))
{
    // The callback is stored before the stop flag, because the task reads it as soon as it sees
    // the flag. The wake-up comes last: the task's poll has no timeout and would not notice the
    // flag by itself.
    g_terminateCallback.store(callback);
    g_stop.store(1);
    (void)vsock_socketApiWrapperSetEvent(nullptr);
    return 0;
}

// Rebuilds the poll array from nothing for each cycle, so a closed socket or a finished operation
// drops out without separate bookkeeping.
int32_t vsock_socketTsk_setWaitEvents(void)
{
    vsock_sock_manage* mng = nullptr;
    (void)vsock_wrappedSocketGetSocketManage(&mng);
    uint32_t flag = 0;
    (void)vsock_socketApiWrapperResetWaitEvent(&flag);
    // Records and owner fields change on callers' threads under this lock.
    (void)vsock_sockManageLock(mng, 0, 1);
    for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
        vsock_sock_manage* owner = nullptr;
        int32_t id = -1;
        (void)vsock_wrapGetOwnerSocketInfo(i, &owner, &id);
        // The entry has never been given an owner.
        if (owner == nullptr || id == -1) {
            continue;
        }
        const vsock_sock* sock = vsock_sockManageGetSocket(owner, id);
        uint8_t rd = 0;
        uint8_t wr = 0;
        uint8_t ex = 0;
        // An entry keeps its owner fields after a close, so the record must point back to it
        // before its wishes count.
        if (sock != nullptr && sock->descIndex == i && vsock_socketGetWaitEvent(sock, &rd, &wr, &ex) == 0 &&
            (rd | wr | ex) != 0) {
            (void)vsock_socketApiWrapperAddWaitEvent(i, &rd, &wr, &ex);
        }
    }
    // Must come before the unlock. A close on another thread then finds the polling mark set and
    // waits for this poll, which may hold its descriptor.
    vsock_socketApiWrapperBeginWait();
    (void)vsock_sockManageLock(mng, 0, 0);
    return 0;
}

// Reads the results of the last poll. The handlers run under the manager lock, and what they
// logged is written after its release.
int32_t vsock_socketTsk_dispatchEvents(void)
{
    vsock_sock_manage* mng = nullptr;
    (void)vsock_wrappedSocketGetSocketManage(&mng);
    (void)vsock_sockManageLock(mng, 0, 1);
    dispatchLocked(mng);
    (void)vsock_sockManageLock(mng, 0, 0);
    vsock_writeHeldLog();
    return 0;
}

void vsock_socketTsk_main(void* argument)
{
    (void)argument;
    if (vsock_wrap_startup() != 0) {
        // The starting thread waits for this report; without it a failure would cost the full 5000
        // ms.
        reportStart(g_failed);
        (void)oswrap_ExtTsk();
        return;
    }
    reportStart(g_ready);
    // Each round builds the array, polls and dispatches. A stop request is seen at the top of the
    // next round, after the wake-up has ended the poll.
    while (g_stop.load() == 0) {
        (void)vsock_socketTsk_setWaitEvents();
        // No timeout: sockets and the wake-up pair are what end the wait. When the poll fails the
        // dispatch is skipped and the array is built anew.
        if (vsock_socketApiWrapperWaitEvent(-1) == 0) {
            (void)vsock_socketTsk_dispatchEvents();
        }
    }
    int32_t (*callback)(void) = g_terminateCallback.load();
    if (callback != nullptr) {
        (void)callback();
    }
    (void)vsock_wrap_cleanup();
    (void)oswrap_ExtTsk();
}

// ---- Module ----

int32_t vsock_wrappedSocketInitModule(void)
{
    // Created on the first start and kept for later ones.
    if (g_moduleSem == 0) {
        T_OSF_CSEM cs{};
        cs.isemcnt = 1;
        cs.maxsem = 1;
        cs.name = "VSWSIF";
        if (oswrap_AcreSem(&g_moduleSem, &cs) < 0) {
            g_moduleSem = 0;
        }
    }
    moduleLock(true);
    // A second caller gets 0 at once, even while the first is still in STARTING; it does not wait
    // for the task.
    if (g_moduleState.load() != VSOCK_MODULE_STOPPED) {
        moduleLock(false);
        return 0;
    }
    // Claims the start, so the semaphore can be released during the wait of up to 5 seconds and
    // other callers are not held up.
    g_moduleState.store(VSOCK_MODULE_STARTING);
    moduleLock(false);

    vsock_sock_manage* mng = nullptr;
    (void)vsock_wrappedSocketGetSocketManage(&mng);
    // The flags of an earlier run must be cleared before the task exists, or its old ready or stop
    // would be taken for the new one's.
    g_ready.store(0);
    g_failed.store(0);
    g_stop.store(0);
    g_end.store(0);
    g_terminateCallback.store(nullptr);
    (void)vsock_sockManageInitialize(mng);

    int32_t rc = vsock_socketTsk_startup();
    if (rc < 0) {
        J_DEVICELOG("[E] vsock_wrappedSocketInitModule - cannot start the socket task\n");
    } else if (!waitStarted() || g_failed.load() != 0) {
        J_DEVICELOG("[E] vsock_wrappedSocketInitModule - the socket task did not come up\n");
        // Without a failure report the task may still be running and has to be asked to stop. With
        // one it is already on its way out, and only its record is removed.
        if (g_failed.load() == 0) {
            (void)stopTask();
        } else {
            (void)oswrap_DelTsk(g_taskId);
            g_taskId = 0;
        }
        rc = VSOCK_E_FAIL;
    }
    moduleLock(true);
    // A failed start goes back to STOPPED, so that a later call can try again.
    g_moduleState.store(rc < 0 ? VSOCK_MODULE_STOPPED : VSOCK_MODULE_RUNNING);
    moduleLock(false);
    return rc < 0 ? VSOCK_E_FAIL : 0;
}

// Works only from RUNNING, so a second end, or an end during a start, returns without effect.
void vsock_wrappedSocketEndModule(void)
{
    moduleLock(true);
    if (g_moduleState.load() != VSOCK_MODULE_RUNNING) {
        moduleLock(false);
        return;
    }
    // No new operation is taken from here on.
    g_moduleState.store(VSOCK_MODULE_STARTING);
    moduleLock(false);
    (void)stopTask();
    moduleLock(true);
    g_moduleState.store(VSOCK_MODULE_STOPPED);
    moduleLock(false);
}
