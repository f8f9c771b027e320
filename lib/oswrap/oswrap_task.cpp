// Tasks, task flags and the ids of calling threads.
#include "oswrap/oswrap_internal.h"

#include <string.h>

using namespace oswrap_detail;

namespace {

// Runs tasks as detached POSIX threads described by records in g_tasks, and gives an id to a
// calling thread whether or not a record owns it. Creation fills a dormant record, starting makes
// a thread and binds its handle to that record, and the thread later finds its own record by
// comparing handles under the module lock. Each task also has a flag pattern with a channel that
// wakes its waiter. Termination is cooperative and uses both: the requester sets a bit, wakes the
// target and polls until the record shows that the thread has left.
bool validTaskId(unsigned short id) { return id >= 1 && id <= OSWRAP_MAX_TASK; }

// ---- Threads the wrapper did not create --------------------------------------
// A slot is claimed by compare-and-swap and remembered in a thread-specific
// key; the key's destructor gives the slot back when the thread ends, so that
// short-lived threads do not use up the table.

struct ForeignSlot {
    std::atomic<int> claim{0};
    std::atomic<pthread_t> thread{pthread_t{}};
};

ForeignSlot g_foreign[OSWRAP_FOREIGN_SLOTS];
pthread_once_t g_keyOnce = PTHREAD_ONCE_INIT;
pthread_key_t g_foreignKey;
bool g_foreignKeyReady = false;

// Key values are slot + 1, because a null value means "unset" to pthreads and would not run this
// destructor: slot 0 is kept as 1.
void releaseForeignSlot(void* value) {
    const uintptr_t slot = reinterpret_cast<uintptr_t>(value) - 1;
    if (slot >= OSWRAP_FOREIGN_SLOTS) return;
    // Clear the handle before giving up the claim; the other way round, this store could wipe the
    // handle of the slot's next owner.
    g_foreign[slot].thread.store(pthread_t{}, std::memory_order_relaxed);
    g_foreign[slot].claim.store(0, std::memory_order_release);
}

// Runs once per process through pthread_once. If it fails, the flag stays false and
// foreignThreadId finds threads by comparing handles.
void createForeignKey() { g_foreignKeyReady = (pthread_key_create(&g_foreignKey, releaseForeignSlot) == 0); }

// 0x8000 + slot, or 0 when all slots belong to other threads.
unsigned short foreignThreadId() {
    pthread_once(&g_keyOnce, createForeignKey);
    if (g_foreignKeyReady) {
        const uintptr_t own = reinterpret_cast<uintptr_t>(pthread_getspecific(g_foreignKey));
        // Undoes the + 1 of the stored value: 3 stands for slot 2 and gives id 0x8002.
        if (own != 0) return static_cast<unsigned short>(OSWRAP_FOREIGN_BASE + own - 1);
    }
    const pthread_t self = pthread_self();
    for (unsigned int slot = 0; slot < OSWRAP_FOREIGN_SLOTS; ++slot) {
        ForeignSlot& s = g_foreign[slot];
        // Set anew for each slot, since a failed exchange overwrites it with the value found.
        int expected = 0;
        if (s.claim.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
            s.thread.store(self, std::memory_order_relaxed);
            // Without the key the slot stays claimed for good and is found by
            // comparing threads below.
            if (g_foreignKeyReady) {
                pthread_setspecific(g_foreignKey, reinterpret_cast<void*>(static_cast<uintptr_t>(slot) + 1));
            }
            return static_cast<unsigned short>(OSWRAP_FOREIGN_BASE + slot);
        }
        // Without the key no slot is ever given back, so the scan meets the thread's own slot
        // before a free one and does not claim a second.
        if (pthread_equal(s.thread.load(std::memory_order_relaxed), self)) {
            return static_cast<unsigned short>(OSWRAP_FOREIGN_BASE + slot);
        }
    }
    return 0;
}

// ---- Task threads ------------------------------------------------------------

void setThreadName(const char* name) {
    // Linux keeps 15 characters and a terminator.
    char shortName[16];
    size_t i = 0;
    // Cut the name here, because pthread_setname_np rejects a longer one instead of shortening it.
    for (; i < sizeof(shortName) - 1 && name[i] != '\0'; ++i) shortName[i] = name[i];
    shortName[i] = '\0';
    pthread_setname_np(pthread_self(), shortName);
}

// Call with the module lock held. hasThread is tested before the handle because pthread_t has no
// portable value for "no thread".
bool isOwnThread(const TaskRecord& t) {
    return t.created && t.hasThread && pthread_equal(t.thread, pthread_self());
}

// The id travels inside the pointer itself, so no memory has to outlive the start. Entry, argument
// and name are copied out under the lock, since the entry must run without it and the record may
// be deleted meanwhile.
void* taskThreadBody(void* param) {
    const unsigned short id = static_cast<unsigned short>(reinterpret_cast<uintptr_t>(param));
    OSWRAP_TASK_ENTRY entry = nullptr;
    void* argument = nullptr;
    char name[OSWRAP_NAME_LEN + 1];
    {
        // Waits until StaTsk has stored this thread's handle.
        ModuleLock lock(false);
        // Fails when the task was deleted before its thread got this far; the entry is then not
        // called.
        if (!lock.held() || !isOwnThread(g_tasks[id])) return nullptr;
        entry = g_tasks[id].record.task;
        argument = g_tasks[id].argument;
        memcpy(name, g_tasks[id].name, sizeof(name));
    }
    setThreadName(name);
    entry(argument);
    // The entry returned without oswrap_ExtTsk: the task stays "running" but
    // its thread is gone, so its handle must not identify a later thread.
    ModuleLock lock(true);
    // A record deleted or started anew while the entry ran no longer belongs to this thread and is
    // left alone.
    if (lock.held() && isOwnThread(g_tasks[id])) {
        bindThread(g_tasks[id], pthread_t{}, false);
        g_tasks[id].terminateRequested = 0;
    }
    return nullptr;
}

// The caller holds the write lock and has checked that the id is free. The flag is opened first
// because it can fail, and the record must then stay uncreated.
int createTask(unsigned short id, const T_OSF_CTSK* record) {
    TaskRecord& t = g_tasks[id];
    const int rc = flagOpen(t.flag, OSWRAP_TA_CLR, 0, "");
    if (rc != OSWRAP_E_OK) return rc;
    t.created = 1;
    t.terminateRequested = 0;
    t.record = *record;
    copyName(t.name, record->name);
    // The copied record still points to the caller's name, which may not live as long as the task.
    t.record.name = t.name;
    t.state = OSWRAP_TTS_DMT;
    t.argument = nullptr;
    bindThread(t, pthread_t{}, false);
    return OSWRAP_E_OK;
}

// Task-flag match against mask: clears the whole pattern.
bool takeTaskFlags(FlagRecord& f, unsigned int mask, unsigned int* bits, int* result) {
    // One common bit is enough. On a miss neither output is written, so the caller's defaults
    // stand.
    if ((f.pattern & mask) == 0) return false;
    const unsigned int pattern = f.pattern;
    // Bits outside the mask are consumed too, but handed out: pattern 5 with mask 4 yields 5 and
    // leaves 0, if neither bit is the terminate bit.
    f.pattern = 0;
    // The terminate bit is reported through the result only; other bits set along with it still
    // reach the caller.
    if (pattern & OSWRAP_TFL_TERMINATE) {
        *bits = pattern & ~OSWRAP_TFL_TERMINATE;
        *result = OSWRAP_E_TERMINATE;
    } else {
        *bits = pattern;
        *result = OSWRAP_E_OK;
    }
    return true;
}

}  // namespace

namespace oswrap_detail {

// Needs the module lock, as it reads handles that starting and ending tasks change. Ids begin at
// 1, which leaves 0 to mean "not a task".
unsigned short findCallingTask() {
    for (unsigned short id = 1; id <= OSWRAP_MAX_TASK; ++id) {
        if (isOwnThread(g_tasks[id])) return id;
    }
    return 0;
}

}  // namespace oswrap_detail

int oswrap_CreTsk(unsigned short id, const T_OSF_CTSK* record) {
    // Ids above the fixed range are left to oswrap_AcreTsk. The entry must be set because the task
    // thread calls it unchecked.
    if (!validTaskId(id) || record == nullptr || id > OSWRAP_MAX_FIXED_TSK || record->task == nullptr) {
        return OSWRAP_E_ID;
    }
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    if (g_tasks[id].created) return OSWRAP_E_OBJ;
    return createTask(id, record);
}

int oswrap_AcreTsk(unsigned short* id, const T_OSF_CTSK* record) {
    if (id == nullptr || record == nullptr || record->task == nullptr) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    // Searches from the top down, so the first automatic id is OSWRAP_MAX_TASK. When none is free,
    // the caller's id is not written.
    for (unsigned short i = OSWRAP_MAX_TASK; i > OSWRAP_MAX_FIXED_TSK; --i) {
        if (!g_tasks[i].created) {
            const int rc = createTask(i, record);
            *id = (rc == OSWRAP_E_OK) ? i : 0;
            return rc;
        }
    }
    return OSWRAP_E_NOID;
}

int oswrap_StaTsk(unsigned short id, void* argument) {
    if (!validTaskId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    TaskRecord& t = g_tasks[id];
    if (!t.created) return OSWRAP_E_NOEXS;
    // Only a dormant task starts. One whose entry simply returned still counts as running and is
    // refused as well.
    if (t.state != OSWRAP_TTS_DMT) return OSWRAP_E_OBJ;
    t.argument = argument;
    // Detached: nobody joins a task thread, and its resources must go back
    // to the system when it ends.
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return OSWRAP_E_SYS;
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    // The write lock is held from before this call until the handle is bound, so the new thread
    // waits at its own lock and then finds its record complete.
    const int rc = pthread_create(&thread, &attr, taskThreadBody, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    pthread_attr_destroy(&attr);
    // The state is still dormant here, so the start can be tried again.
    if (rc != 0) return OSWRAP_E_SYS;
    bindThread(t, thread, true);
    t.state = OSWRAP_TTS_RUN;
    return OSWRAP_E_OK;
}

int oswrap_TerTsk(unsigned short id) {
    if (!validTaskId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    {
        TaskRecord& t = g_tasks[id];
        if (!t.created) return OSWRAP_E_NOEXS;
        if (t.state == OSWRAP_TTS_DMT || !t.hasThread) return OSWRAP_E_OBJ;
        // The request goes out twice: this field serves tasks that poll oswrap_CheckReqTerminate,
        // the pattern bit those blocked in oswrap_VtwaiTfl.
        t.terminateRequested = 1;
        const unsigned int old = t.flag.pattern;
        t.flag.pattern |= OSWRAP_TFL_TERMINATE;
        const int rc = channelWake(t.flag.channel);
        // Withdraw both, so that the target does not act on a request reported as failed.
        if (rc != OSWRAP_E_OK) {
            t.terminateRequested = 0;
            t.flag.pattern = old;
            return rc;
        }
    }
    _T_OSF_SVC_MSTIMER timer;
    oswrap_svcInitTimerMs(&timer);
    oswrap_svcStartOneshotTimerMs(&timer, 5000);
    for (;;) {
        // The target needs the write lock to leave, so it must be free between polls. The zero
        // wait only yields the processor.
        lock.release();
        oswrap_WaiTsk(0);
        if (!lock.reacquire()) return OSWRAP_E_OBJ;
        const TaskRecord& t = g_tasks[id];
        // Cleared by oswrap_ExtTsk, by deletion, or when the entry returned.
        if (!t.terminateRequested || !t.hasThread) return OSWRAP_E_OK;
        // Tested after the exit check, so a task that has just left counts as ended. On a timeout
        // the request stays set and the task may still obey it later.
        if (oswrap_svcCheckOneshotTimerMs(&timer) == OSWRAP_TIMER_EXPIRED) return OSWRAP_E_TMOUT;
    }
}

int oswrap_DelTsk(unsigned short id) {
    if (!validTaskId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    TaskRecord& t = g_tasks[id];
    if (!t.created) return OSWRAP_E_NOEXS;
    // The thread itself is not stopped, only unbound; its later calls no longer find a task. The
    // record is cleared even when closing the flag fails, and that result is returned.
    const int rc = flagClose(t.flag);
    t.created = 0;
    t.terminateRequested = 0;
    t.record = T_OSF_CTSK{};
    t.state = 0;
    copyName(t.name, nullptr);
    t.argument = nullptr;
    bindThread(t, pthread_t{}, false);
    return rc;
}

// Returns only on failure, for instance when the caller is not a task thread.
int oswrap_ExtTsk(void) {
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    const unsigned short id = findCallingTask();
    if (id == 0) return OSWRAP_E_NOEXS;
    TaskRecord& t = g_tasks[id];
    t.state = OSWRAP_TTS_DMT;
    // Unbind before the thread ends, because the system may give the same handle to a later
    // thread.
    bindThread(t, pthread_t{}, false);
    t.terminateRequested = 0;
    // pthread_exit does not return, so the lock is released by hand rather than left to its
    // destructor.
    lock.release();
    pthread_exit(nullptr);
}

int oswrap_GetTskId(unsigned short* id) {
    if (id == nullptr) return OSWRAP_E_ID;
    // A task thread keeps its id while its record stays bound to it: the id
    // found once is kept per thread with the record's binding count, and
    // used again without the module lock and the scan while the count stands.
    // A thread that no record binds is never bound later (a record binds
    // only the thread made for it), so it keeps its foreign id.
    thread_local unsigned short cachedTask = 0;
    thread_local unsigned int cachedBinding = 0;
    thread_local bool foreign = false;
    if (!foreign) {
        // A changed count means the record was bound anew or unbound, and the scan below decides
        // again.
        if (cachedTask != 0 && wrapperUp() &&
            g_tasks[cachedTask].binding.load(std::memory_order_acquire) == cachedBinding) {
            *id = cachedTask;
            return OSWRAP_E_OK;
        }
        ModuleLock lock(false);
        if (lock.held()) {
            const unsigned short task = findCallingTask();
            if (task != 0) {
                cachedTask = task;
                cachedBinding = g_tasks[task].binding.load(std::memory_order_relaxed);
                *id = task;
                return OSWRAP_E_OK;
            }
            // Set only after a scan under the lock; a thread that could not get the lock is looked
            // up again next time.
            foreign = true;
        }
        cachedTask = 0;
    }
    *id = foreignThreadId();
    return (*id != 0) ? OSWRAP_E_OK : OSWRAP_NO_TASK_ID;
}

// OSWRAP_E_OK means that termination was requested, OSWRAP_E_OBJ that it was not or that the lock
// failed.
int oswrap_CheckReqTerminate(void) {
    ModuleLock lock(false);
    if (!lock.held()) return OSWRAP_E_OBJ;
    const unsigned short id = findCallingTask();
    if (id == 0) {
        lock.release();
        // Asking may claim a foreign slot for the caller; OSWRAP_E_CTX means none was left.
        return (foreignThreadId() == 0) ? OSWRAP_E_CTX : OSWRAP_E_NOEXS;
    }
    return g_tasks[id].terminateRequested ? OSWRAP_E_OK : OSWRAP_E_OBJ;
}

int oswrap_RefTsk(T_OSF_RTSK* info, unsigned short id) {
    if (!validTaskId(id) || info == nullptr) return OSWRAP_E_ID;
    ModuleLock lock(false);
    if (!lock.held()) return OSWRAP_E_OBJ;
    const TaskRecord& t = g_tasks[id];
    // Clearing the result also drops the caller's name pointer, which must be set again before the
    // next call.
    if (!t.created) {
        *info = T_OSF_RTSK{};
        return OSWRAP_E_NOEXS;
    }
    info->exinf = t.record.exinf;
    info->tskstat = t.state;
    info->tflptn = t.flag.pattern;
    info->task = t.record.task;
    info->itskpri = t.record.itskpri;
    info->itskpri2 = t.record.itskpri2;
    info->stksz = t.record.stksz;
    // The name pointer is an input: the caller supplies a buffer of at least sizeof(t.name) bytes,
    // or null or OSWRAP_REF_NONAME to skip the name.
    if (info->name != nullptr && info->name != OSWRAP_REF_NONAME) {
        memcpy(info->name, t.name, sizeof(t.name));
    }
    return OSWRAP_E_OK;
}

static int unsupportedTaskOp(unsigned short id) {
    if (!validTaskId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    if (!g_tasks[id].created) return OSWRAP_E_NOEXS;
    return OSWRAP_E_NOSPT;
}

int oswrap_SusTsk(unsigned short id) { return unsupportedTaskOp(id); }
int oswrap_RsmTsk(unsigned short id) { return unsupportedTaskOp(id); }
int oswrap_RsmTskFromISR(unsigned short id) { return unsupportedTaskOp(id); }

int oswrap_VinqTsk(unsigned short* id, const char* name) {
    if (id == nullptr || name == nullptr) return OSWRAP_E_ID;
    ModuleLock lock(false);
    if (!lock.held()) return OSWRAP_E_OBJ;
    for (unsigned short i = 1; i <= OSWRAP_MAX_TASK; ++i) {
        // With duplicate names the lowest id wins.
        if (g_tasks[i].created && nameEquals(g_tasks[i].name, name)) {
            *id = i;
            return OSWRAP_E_OK;
        }
    }
    return OSWRAP_E_NONAME;
}

// ---- Task flags ----------------------------------------------------------------

static int changeTaskFlags(unsigned short id, unsigned int value, bool set) {
    if (!validTaskId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    TaskRecord& t = g_tasks[id];
    if (!t.created) return OSWRAP_E_NOEXS;
    const unsigned int old = t.flag.pattern;
    if (set) {
        t.flag.pattern |= value;
    } else {
        // The value names the bits to keep: pattern 7 with mask 5 leaves 5.
        t.flag.pattern &= value;
    }
    const int rc = channelWake(t.flag.channel);
    // A failed call leaves the pattern as it was, so the caller can simply repeat it.
    if (rc != OSWRAP_E_OK) t.flag.pattern = old;
    return rc;
}

int oswrap_VsetTfl(unsigned short id, unsigned int bits) { return changeTaskFlags(id, bits, true); }
int oswrap_VclrTfl(unsigned short id, unsigned int mask) { return changeTaskFlags(id, mask, false); }

int oswrap_VtwaiTfl(unsigned int* bits, unsigned int waitBits, int timeoutMs) {
    if (bits == nullptr) return OSWRAP_E_ID;
    *bits = 0;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    const unsigned short id = findCallingTask();
    if (id == 0) return OSWRAP_E_NOEXS;
    const unsigned int mask = waitBits | OSWRAP_TFL_TERMINATE;
    int result = OSWRAP_E_TMOUT;
    // Polling leaves the channel alone; a signal left there costs a later wait one extra round.
    if (timeoutMs == OSWRAP_TMO_POL) {
        takeTaskFlags(g_tasks[id].flag, mask, bits, &result);
        return result;
    }
    for (;;) {
        // Taken while the lock is held, because the wait runs without it so that other threads can
        // set flags.
        const int fd = g_tasks[id].flag.channel.readFd;
        lock.release();
        const int waited = channelWaitFd(fd, timeoutMs);
        if (!lock.reacquire()) return OSWRAP_E_OBJ;
        TaskRecord& t = g_tasks[id];
        if (!isOwnThread(t)) return OSWRAP_E_NOEXS;  // deleted meanwhile
        if (waited == 0) return OSWRAP_E_TMOUT;
        if (waited < 0) return OSWRAP_E_SYS;
        // Without draining, a wake-up that brought no wanted bit would make each further wait
        // return at once.
        channelDrain(t.flag.channel);
        if (takeTaskFlags(t.flag, mask, bits, &result)) return result;
    }
}
