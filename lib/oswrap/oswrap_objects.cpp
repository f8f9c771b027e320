// Semaphores, event flags and mailboxes.
#include "oswrap/oswrap_internal.h"

#include <errno.h>

using namespace oswrap_detail;

namespace {

bool validObjId(unsigned short id) { return id >= 1 && id <= OSWRAP_MAX_OBJ; }
bool fixedObjId(unsigned short id) { return id >= 1 && id <= OSWRAP_MAX_FIXED_OBJ; }

// Highest free id of the automatic range, 0 when none.
template <typename Record>
unsigned short freeAutoId(const Record (&table)[OSWRAP_MAX_OBJ + 1]) {
    for (unsigned short i = OSWRAP_MAX_OBJ; i > OSWRAP_MAX_FIXED_OBJ; --i) {
        if (!table[i].created) return i;
    }
    return 0;
}

template <typename Record>
int findByName(const Record (&table)[OSWRAP_MAX_OBJ + 1], unsigned short* id, const char* name, bool write) {
    if (id == nullptr || name == nullptr) return OSWRAP_E_ID;
    ModuleLock lock(write);
    if (!lock.held()) return OSWRAP_E_OBJ;
    for (unsigned short i = 1; i <= OSWRAP_MAX_OBJ; ++i) {
        if (table[i].created && nameEquals(table[i].name, name)) {
            *id = i;
            return OSWRAP_E_OK;
        }
    }
    return OSWRAP_E_NONAME;
}

// ---- Semaphores ------------------------------------------------------------------

int createSem(unsigned short id, const T_OSF_CSEM* record) {
    SemRecord& s = g_sems[id];
    s.created = 1;
    s.count = record->isemcnt;
    s.word2 = 0;
    copyName(s.name, record->name);
    return OSWRAP_E_OK;
}

// ---- Event flags -------------------------------------------------------------------

int createFlg(unsigned short id, const T_OSF_CFLG* record) {
    return flagOpen(g_flags[id], record->flgatr, static_cast<unsigned int>(record->iflgptn), record->name);
}

bool flagMatches(unsigned int pattern, unsigned int waitBits, unsigned int mode) {
    if (mode & OSWRAP_TWF_ORW) return (pattern & waitBits) != 0;
    return (pattern & waitBits) == waitBits;
}

// On a match hands out the pattern and clears it when the attribute asks.
bool takeFlag(FlagRecord& f, unsigned int waitBits, unsigned int mode, unsigned int* pattern) {
    if (!flagMatches(f.pattern, waitBits, mode)) return false;
    *pattern = f.pattern;
    if (f.attribute & OSWRAP_TA_CLR) f.pattern = 0;
    return true;
}

int changeFlag(unsigned short id, unsigned int value, bool set) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    FlagRecord& f = g_flags[id];
    if (!f.created) return OSWRAP_E_OBJ;
    if (set) {
        f.pattern |= value;
    } else {
        f.pattern &= value;
    }
    return channelWake(f.channel) == OSWRAP_E_OK ? OSWRAP_E_OK : OSWRAP_E_SYS;
}

// ---- Mailboxes ------------------------------------------------------------------------

int createMbx(unsigned short id, const T_OSF_CMBX* record) {
    MbxRecord& m = g_mbxs[id];
    const int rc = channelCreate(m.channel);
    if (rc != OSWRAP_E_OK) return rc;
    m.created = 1;
    m.head.store(nullptr, std::memory_order_relaxed);
    m.tail = nullptr;
    copyName(m.name, record->name);
    return OSWRAP_E_OK;
}

// Takes the head message; drains the channel once the queue is empty, so
// that the channel is signalled exactly while messages are queued.
T_OSF_MSG* takeMessage(MbxRecord& m) {
    T_OSF_MSG* msg = m.head.load(std::memory_order_relaxed);
    if (msg == nullptr) {
        channelDrain(m.channel);
        return nullptr;
    }
    m.head.store(msg->next, std::memory_order_relaxed);
    if (msg->next == nullptr) {
        m.tail = nullptr;
        channelDrain(m.channel);
    }
    msg->next = nullptr;
    return msg;
}

// Creation shared by the fixed and automatic forms of every object kind.
template <typename Record, typename RecordIn>
int createFixed(Record (&table)[OSWRAP_MAX_OBJ + 1], unsigned short id, const RecordIn* record,
                int (*create)(unsigned short, const RecordIn*)) {
    if (record == nullptr || !fixedObjId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    if (table[id].created) return OSWRAP_E_OBJ;
    return create(id, record);
}

template <typename Record, typename RecordIn>
int createAuto(Record (&table)[OSWRAP_MAX_OBJ + 1], unsigned short* id, const RecordIn* record,
               int (*create)(unsigned short, const RecordIn*)) {
    if (id == nullptr || record == nullptr) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    const unsigned short freeId = freeAutoId(table);
    if (freeId == 0) return OSWRAP_E_NOID;
    const int rc = create(freeId, record);
    *id = (rc == OSWRAP_E_OK) ? freeId : 0;
    return rc;
}

}  // namespace

// ---- Semaphores ------------------------------------------------------------------------

namespace {
// Tells the threads apart for the semaphores' holder: the address of a
// variable of the calling thread, never 0.
uintptr_t threadToken() {
    static thread_local char s_token;
    return reinterpret_cast<uintptr_t>(&s_token);
}
}  // namespace

int oswrap_CreSem(unsigned short id, const T_OSF_CSEM* record) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    return createFixed(g_sems, id, record, createSem);
}

int oswrap_AcreSem(unsigned short* id, const T_OSF_CSEM* record) { return createAuto(g_sems, id, record, createSem); }

int oswrap_DelSem(unsigned short id) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    SemRecord& s = g_sems[id];
    if (!s.created) return OSWRAP_E_OBJ;
    // The mutex outlives the semaphore and a later one on this id takes it
    // over: a holder that deletes gives it back, and while another thread
    // holds it the semaphore stays, so its id is not handed out locked.
    if (s.mutexReady) {
        if (s.holder.load() == threadToken()) {
            s.holder.store(0);
            pthread_mutex_unlock(&s.mutex);
        } else {
            if (pthread_mutex_trylock(&s.mutex) != 0) return OSWRAP_E_OBJ;
            pthread_mutex_unlock(&s.mutex);
        }
    }
    s.created = 0;
    s.count = 0;
    copyName(s.name, nullptr);
    return OSWRAP_E_OK;
}

namespace {
// About 50 us of tries on a current x86 core.
const int kSemSpinTries = 1000;
inline void spinPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
}
}  // namespace

// A semaphore's mutex exists for as long as the wrapper is up, whether the
// semaphore is created or not: waiting and signalling touch that mutex
// only, so they take no module lock.
int oswrap_WaiSem(unsigned short id) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    if (!wrapperUp()) return OSWRAP_E_OBJ;
    SemRecord& s = g_sems[id];
    if (!s.mutexReady) return OSWRAP_E_SYS;
    // Most semaphores guard a few microseconds of work (the socket layer's
    // locks above all): trying a while before sleeping spares the waiter a
    // sleep and the holder a wake-up, each of which costs tens of
    // microseconds on a virtual machine.
    for (int tries = 0; tries < kSemSpinTries; ++tries) {
        if (pthread_mutex_trylock(&s.mutex) == 0) {
            s.holder.store(threadToken());
            return OSWRAP_E_OK;
        }
        spinPause();
    }
    // Fails (instead of hanging for ever) when the caller already holds it.
    if (pthread_mutex_lock(&s.mutex) != 0) return OSWRAP_E_SYS;
    s.holder.store(threadToken());
    return OSWRAP_E_OK;
}

int oswrap_SigSem(unsigned short id) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    if (!wrapperUp()) return OSWRAP_E_OBJ;
    SemRecord& s = g_sems[id];
    if (!s.mutexReady) return OSWRAP_E_SYS;
    // Fails when the caller does not hold it.
    if (s.holder.load() != threadToken()) return OSWRAP_E_SYS;
    s.holder.store(0);
    return pthread_mutex_unlock(&s.mutex) == 0 ? OSWRAP_E_OK : OSWRAP_E_SYS;
}

// Unsupported here; the id is still checked first, as for every object call.
int oswrap_TwaiSem(unsigned short id, int) { return validObjId(id) ? OSWRAP_E_NOSPT : OSWRAP_E_ID; }
int oswrap_SigSemFromISR(unsigned short id) { return validObjId(id) ? OSWRAP_E_NOSPT : OSWRAP_E_ID; }

int oswrap_VinqSem(unsigned short* id, const char* name) { return findByName(g_sems, id, name, true); }

// ---- Event flags ----------------------------------------------------------------------

int oswrap_CreFlg(unsigned short id, const T_OSF_CFLG* record) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    return createFixed(g_flags, id, record, createFlg);
}

int oswrap_AcreFlg(unsigned short* id, const T_OSF_CFLG* record) { return createAuto(g_flags, id, record, createFlg); }

int oswrap_DelFlg(unsigned short id) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    FlagRecord& f = g_flags[id];
    if (!f.created) return OSWRAP_E_OBJ;
    return flagClose(f);
}

int oswrap_SetFlg(unsigned short id, unsigned int bits) { return changeFlag(id, bits, true); }
int oswrap_ClrFlg(unsigned short id, unsigned int mask) { return changeFlag(id, mask, false); }

int oswrap_PolFlg(unsigned int* pattern, unsigned short id, unsigned int waitBits, unsigned int mode) {
    if (!validObjId(id) || pattern == nullptr) return OSWRAP_E_ID;
    *pattern = 0;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    FlagRecord& f = g_flags[id];
    if (!f.created) return OSWRAP_E_OBJ;
    return takeFlag(f, waitBits, mode, pattern) ? OSWRAP_E_OK : OSWRAP_E_TMOUT;
}

int oswrap_WaiFlg(unsigned int* pattern, unsigned short id, unsigned int waitBits, unsigned int mode) {
    return oswrap_TwaiFlg(pattern, id, waitBits, mode, OSWRAP_TMO_FEVR);
}

int oswrap_TwaiFlg(unsigned int* pattern, unsigned short id, unsigned int waitBits, unsigned int mode,
                   int timeoutMs) {
    if (!validObjId(id) || pattern == nullptr) return OSWRAP_E_ID;
    *pattern = 0;
    // The task terminate bit joins the wait bits of the blocking wait.
    const unsigned int bits = waitBits | OSWRAP_TFL_TERMINATE;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    for (;;) {
        FlagRecord& f = g_flags[id];
        if (!f.created) return OSWRAP_E_OBJ;
        if (takeFlag(f, bits, mode, pattern)) return OSWRAP_E_OK;
        if (timeoutMs == OSWRAP_TMO_POL) return OSWRAP_E_TMOUT;
        const int fd = f.channel.readFd;
        lock.release();
        const int waited = channelWaitFd(fd, timeoutMs);
        if (!lock.reacquire()) return OSWRAP_E_OBJ;
        if (waited == 0) return OSWRAP_E_TMOUT;
        if (waited < 0) return OSWRAP_E_SYS;
        if (!g_flags[id].created) return OSWRAP_E_OBJ;
        channelDrain(g_flags[id].channel);
    }
}

int oswrap_SetFlgFromISR(unsigned short id, unsigned int) { return validObjId(id) ? OSWRAP_E_NOSPT : OSWRAP_E_ID; }
int oswrap_ClrFlgFromISR(unsigned short id, unsigned int) { return validObjId(id) ? OSWRAP_E_NOSPT : OSWRAP_E_ID; }

int oswrap_VinqFlg(unsigned short* id, const char* name) { return findByName(g_flags, id, name, false); }

// ---- Mailboxes --------------------------------------------------------------------------

int oswrap_CreMbx(unsigned short id, const T_OSF_CMBX* record) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    return createFixed(g_mbxs, id, record, createMbx);
}

int oswrap_AcreMbx(unsigned short* id, const T_OSF_CMBX* record) { return createAuto(g_mbxs, id, record, createMbx); }

int oswrap_DelMbx(unsigned short id) {
    if (!validObjId(id)) return OSWRAP_E_ID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    MbxRecord& m = g_mbxs[id];
    if (!m.created) return OSWRAP_E_NOEXS;
    m.created = 0;
    m.head.store(nullptr, std::memory_order_relaxed);
    m.tail = nullptr;
    copyName(m.name, nullptr);
    return channelDestroy(m.channel);
}

int oswrap_SndMsg(unsigned short id, T_OSF_MSG* message) {
    if (!validObjId(id)) return OSWRAP_E_MBXID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    MbxRecord& m = g_mbxs[id];
    if (!m.created) return OSWRAP_E_NOEXS;
    if (message == nullptr) return OSWRAP_E_ID;
    T_OSF_MSG* const oldTail = m.tail;
    message->next = nullptr;
    if (oldTail == nullptr) {
        m.head.store(message, std::memory_order_relaxed);
    } else {
        oldTail->next = message;
    }
    m.tail = message;
    if (channelWake(m.channel) != OSWRAP_E_OK) {
        // The caller keeps (and frees) a message whose send failed: unlink it.
        if (oldTail == nullptr) {
            m.head.store(nullptr, std::memory_order_relaxed);
        } else {
            oldTail->next = nullptr;
        }
        m.tail = oldTail;
        return OSWRAP_E_FAIL;
    }
    return OSWRAP_E_OK;
}

int oswrap_SndMsgFromISR(unsigned short id, T_OSF_MSG*) {
    if (!validObjId(id)) return OSWRAP_E_MBXID;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    if (!g_mbxs[id].created) return OSWRAP_E_NOEXS;
    return OSWRAP_E_NOSPT;
}

int oswrap_RcvMsg(T_OSF_MSG** message, unsigned short id) { return oswrap_TrcvMsg(message, id, OSWRAP_TMO_FEVR); }

int oswrap_TrcvMsg(T_OSF_MSG** message, unsigned short id, int timeoutMs) {
    if (!validObjId(id)) return OSWRAP_E_MBXID;
    if (message == nullptr) return OSWRAP_E_ID;
    *message = nullptr;
    ModuleLock lock(true);
    if (!lock.held()) return OSWRAP_E_OBJ;
    if (!g_mbxs[id].created) return OSWRAP_E_NOEXS;
    if (timeoutMs == OSWRAP_TMO_POL) {
        *message = takeMessage(g_mbxs[id]);
        return *message != nullptr ? OSWRAP_E_OK : OSWRAP_E_TMOUT;
    }
    for (;;) {
        const int fd = g_mbxs[id].channel.readFd;
        lock.release();
        const int waited = channelWaitFd(fd, timeoutMs);
        if (!lock.reacquire()) return OSWRAP_E_OBJ;
        if (waited < 0) return OSWRAP_E_SYS;
        if (waited == 0) return OSWRAP_E_TMOUT;
        MbxRecord& m = g_mbxs[id];
        if (!m.created) return OSWRAP_E_NOEXS;
        *message = takeMessage(m);
        if (*message != nullptr) return OSWRAP_E_OK;
        // Another receiver took the message first: wait for the next one.
    }
}

int oswrap_VinqMbx(unsigned short* id, const char* name) { return findByName(g_mbxs, id, name, false); }

int oswrap_IsMsgBoxEmpty(unsigned short id) {
    if (!validObjId(id)) return OSWRAP_E_OBJ;
    return g_mbxs[id].head.load(std::memory_order_relaxed) == nullptr ? OSWRAP_E_OK : OSWRAP_E_OBJ;
}
