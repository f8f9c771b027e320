// Reader/writer lock keyed by task ids, polling every millisecond.
#include "jlib/jlib_JFastLock.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <unistd.h>

namespace JLIB {

namespace {
const unsigned int kFail = 0x80000000u;
const std::memory_order kRelaxed = std::memory_order_relaxed;
const uint64_t kReader = 1;
const uint64_t kWriter = static_cast<uint64_t>(1) << 32;

uint32_t readersOf(uint64_t state) { return static_cast<uint32_t>(state); }
uint32_t writersOf(uint64_t state) { return static_cast<uint32_t>(state >> 32); }
}  // namespace

JFastLock::JFastLock(JFastLockHook acquireHook, JFastLockHook releaseHook)
    : m_State(0), m_Owner(NO_OWNER), m_AcquireHook(acquireHook), m_ReleaseHook(releaseHook) {
    pthread_mutex_init(&m_Guard, nullptr);
}

JFastLock::~JFastLock() {}

// Only the owner itself ever stores its id, so a relaxed look tells a task
// whether it writes already. The owner is cleared before its last write hold
// goes, so no later writer's id can be overwritten.

inline unsigned int JFastLock::tryRead(uint64_t taskId) {
    const bool guarded = hooked();
    if (guarded) enterCriticalSection();
    unsigned int result = 0;
    if (m_Owner.load(kRelaxed) == taskId) {
        // The writer reads too; no hook for that.
        m_State.fetch_add(kReader, std::memory_order_acquire);
    } else {
        uint64_t state = m_State.load(kRelaxed);
        for (;;) {
            if (writersOf(state) != 0) {
                result = writersOf(state);
                break;
            }
            if (guarded && m_AcquireHook != nullptr) {
                // Under the guard nothing but the owner's own reads and
                // forceUnlok change the word; the hook runs before the grant.
                m_AcquireHook(taskId);
                m_State.fetch_add(kReader, std::memory_order_acquire);
                break;
            }
            if (m_State.compare_exchange_weak(state, state + kReader, std::memory_order_acquire, kRelaxed)) break;
        }
    }
    if (guarded) leaveCriticalSection();
    return result;
}

unsigned int JFastLock::tryReadLock(uint64_t taskId) { return tryRead(taskId); }

unsigned int JFastLock::ReadLock(uint64_t taskId) {
    while (tryRead(taskId) != 0) oswrap_WaiTsk(1);
    return 0;
}

unsigned int JFastLock::ReadUnlock(uint64_t taskId) {
    const bool guarded = hooked();
    if (guarded) enterCriticalSection();
    unsigned int result = 0;
    uint64_t state = m_State.load(kRelaxed);
    for (;;) {
        if (readersOf(state) == 0) {
            result = kFail;
            break;
        }
        if (m_State.compare_exchange_weak(state, state - kReader, std::memory_order_release, kRelaxed)) {
            if (m_ReleaseHook != nullptr) m_ReleaseHook(taskId);
            break;
        }
    }
    if (guarded) leaveCriticalSection();
    return result;
}

inline unsigned int JFastLock::tryWrite(uint64_t taskId) {
    const bool guarded = hooked();
    if (guarded) enterCriticalSection();
    unsigned int result = 0;
    if (m_Owner.load(kRelaxed) == taskId) {
        m_State.fetch_add(kWriter, kRelaxed);
    } else {
        uint64_t state = 0;
        if (m_State.compare_exchange_strong(state, kWriter, std::memory_order_acquire, kRelaxed)) {
            m_Owner.store(taskId, kRelaxed);
            if (m_AcquireHook != nullptr) m_AcquireHook(taskId);
        } else {
            // Read holds are not tied to a task: a reader must give them back
            // before it asks to write.
            result = readersOf(state) + writersOf(state);
        }
    }
    if (guarded) leaveCriticalSection();
    return result;
}

unsigned int JFastLock::tryWriteLock(uint64_t taskId) { return tryWrite(taskId); }

unsigned int JFastLock::WriteLock(uint64_t taskId) {
    while (tryWrite(taskId) != 0) oswrap_WaiTsk(1);
    return 0;
}

unsigned int JFastLock::WriteUnlock(uint64_t taskId) {
    if (m_Owner.load(kRelaxed) != taskId) {
        jlib_cfg_dbgbrk("lib/jlib/jlib_JFastLock", 97);
        return kFail;
    }
    const bool guarded = hooked();
    if (guarded) enterCriticalSection();
    unsigned int result = 0;
    const uint64_t state = m_State.load(kRelaxed);
    if (m_Owner.load(kRelaxed) != taskId || writersOf(state) == 0) {
        result = kFail;
    } else {
        if (m_ReleaseHook != nullptr) m_ReleaseHook(taskId);
        if (writersOf(state) == 1) {
            m_Owner.store(NO_OWNER, kRelaxed);
            m_State.fetch_sub(kWriter, std::memory_order_release);
        } else {
            m_State.fetch_sub(kWriter, kRelaxed);
        }
    }
    if (guarded) leaveCriticalSection();
    return result;
}

unsigned int JFastLock::forceUnlok() {
    m_Owner.store(NO_OWNER, kRelaxed);
    m_State.store(0, std::memory_order_release);
    return 0;
}

void JFastLock::enterCriticalSection() { pthread_mutex_lock(&m_Guard); }

void JFastLock::leaveCriticalSection() { pthread_mutex_unlock(&m_Guard); }

unsigned int JFastLock::getTaskId(uint64_t* out) {
    if (out == nullptr) return kFail;
    *out = static_cast<uint64_t>(gettid());
    return 0;
}

}  // namespace JLIB
