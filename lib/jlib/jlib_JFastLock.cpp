// Reader/writer lock keyed by task ids, polling every millisecond: the
// steps that run under the guard because hooks must hear about them.
#include "jlib/jlib_JFastLock.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <unistd.h>

namespace JLIB {

namespace {
const unsigned int kFail = 0x80000000u;
const std::memory_order kRelaxed = std::memory_order_relaxed;
}  // namespace

JFastLock::JFastLock(JFastLockHook acquireHook, JFastLockHook releaseHook)
    : m_State(0),
      m_Owner(NO_OWNER),
      m_AcquireHook(acquireHook),
      m_ReleaseHook(releaseHook),
      m_Hooked(acquireHook != nullptr || releaseHook != nullptr) {
    pthread_mutex_init(&m_Guard, nullptr);
}

unsigned int JFastLock::waitRead(uint64_t taskId) {
    while (tryRead(taskId) != 0) pause();
    return 0;
}

unsigned int JFastLock::waitWrite(uint64_t taskId) {
    while (tryWrite(taskId) != 0) pause();
    return 0;
}

unsigned int JFastLock::releaseRead(uint64_t taskId) {
    if (hooked()) return releaseHooked(taskId, false);
    uint64_t state = m_State.load(kRelaxed);
    for (;;) {
        if (readersOf(state) == 0) return kFail;
        if (m_State.compare_exchange_weak(state, state - kReader, std::memory_order_release, kRelaxed)) {
            return 0;
        }
    }
}

// The owner has been checked.
unsigned int JFastLock::releaseWrite(uint64_t taskId) {
    if (hooked()) return releaseHooked(taskId, true);
    const uint64_t state = m_State.load(kRelaxed);
    if (writersOf(state) == 0) return kFail;
    if (writersOf(state) == 1) {
        m_Owner.store(NO_OWNER, kRelaxed);
        m_State.fetch_sub(kWriter, std::memory_order_release);
    } else {
        m_State.fetch_sub(kWriter, kRelaxed);
    }
    return 0;
}

JFastLock::~JFastLock() {}

void JFastLock::pause() { oswrap_WaiTsk(1); }

unsigned int JFastLock::notOwner() {
    jlib_cfg_dbgbrk("lib/jlib/jlib_JFastLock", 97);
    return kFail;
}

// Under the guard nothing but the owner's own holds and forceUnlok change
// the word; the acquire hook runs before the grant.
unsigned int JFastLock::tryReadHooked(uint64_t taskId) {
    enterCriticalSection();
    unsigned int result = 0;
    if (m_Owner.load(kRelaxed) == taskId) {
        // The writer reads too; no hook for that.
        m_State.fetch_add(kReader, std::memory_order_acquire);
    } else if (writersOf(m_State.load(kRelaxed)) != 0) {
        result = writersOf(m_State.load(kRelaxed));
    } else {
        if (m_AcquireHook != nullptr) m_AcquireHook(taskId);
        m_State.fetch_add(kReader, std::memory_order_acquire);
    }
    leaveCriticalSection();
    return result;
}

unsigned int JFastLock::tryWriteHooked(uint64_t taskId) {
    enterCriticalSection();
    unsigned int result = 0;
    if (m_Owner.load(kRelaxed) == taskId) {
        m_State.fetch_add(kWriter, kRelaxed);
    } else {
        uint64_t state = 0;
        if (m_State.compare_exchange_strong(state, kWriter, std::memory_order_acquire, kRelaxed)) {
            m_Owner.store(taskId, kRelaxed);
            if (m_AcquireHook != nullptr) m_AcquireHook(taskId);
        } else {
            result = readersOf(state) + writersOf(state);
        }
    }
    leaveCriticalSection();
    return result;
}

unsigned int JFastLock::releaseHooked(uint64_t taskId, bool write) {
    enterCriticalSection();
    unsigned int result = 0;
    const uint64_t state = m_State.load(kRelaxed);
    if (!write) {
        if (readersOf(state) == 0) {
            result = kFail;
        } else {
            m_State.fetch_sub(kReader, std::memory_order_release);
            if (m_ReleaseHook != nullptr) m_ReleaseHook(taskId);
        }
    } else if (m_Owner.load(kRelaxed) != taskId || writersOf(state) == 0) {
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
    leaveCriticalSection();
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
