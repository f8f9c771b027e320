// Reader/writer lock keyed by task ids, polling every millisecond.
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
    : m_Readers(0), m_Writers(0), m_Owner(NO_OWNER), m_AcquireHook(acquireHook), m_ReleaseHook(releaseHook) {
    pthread_mutex_init(&m_Guard, nullptr);
}

JFastLock::~JFastLock() {}

unsigned int JFastLock::tryReadLock(uint64_t taskId) {
    unsigned int result = 0;
    enterCriticalSection();
    if (m_Owner.load(kRelaxed) == taskId) {
        // The writer reads too; no hook for that.
        m_Readers.fetch_add(1, kRelaxed);
    } else if (m_Writers.load(kRelaxed) != 0) {
        result = m_Writers.load(kRelaxed);
    } else {
        if (m_AcquireHook != nullptr) m_AcquireHook(taskId);
        m_Readers.fetch_add(1, kRelaxed);
    }
    leaveCriticalSection();
    return result;
}

unsigned int JFastLock::ReadLock(uint64_t taskId) {
    while (tryReadLock(taskId) != 0) oswrap_WaiTsk(1);
    return 0;
}

unsigned int JFastLock::ReadUnlock(uint64_t taskId) {
    unsigned int result = 0;
    enterCriticalSection();
    if (m_Readers.load(kRelaxed) == 0) {
        result = kFail;
    } else {
        m_Readers.fetch_sub(1, kRelaxed);
        if (m_ReleaseHook != nullptr) m_ReleaseHook(taskId);
    }
    leaveCriticalSection();
    return result;
}

unsigned int JFastLock::tryWriteLock(uint64_t taskId) {
    unsigned int result = 0;
    enterCriticalSection();
    if (m_Owner.load(kRelaxed) == taskId) {
        m_Writers.fetch_add(1, kRelaxed);
    } else if (m_Readers.load(kRelaxed) == 0 && m_Writers.load(kRelaxed) == 0) {
        if (m_AcquireHook != nullptr) m_AcquireHook(taskId);
        m_Writers.fetch_add(1, kRelaxed);
        m_Owner.store(taskId, kRelaxed);
    } else {
        // Read holds are not tied to a task: a reader must give them back
        // before it asks to write.
        result = m_Readers.load(kRelaxed) + m_Writers.load(kRelaxed);
    }
    leaveCriticalSection();
    return result;
}

unsigned int JFastLock::WriteLock(uint64_t taskId) {
    while (tryWriteLock(taskId) != 0) oswrap_WaiTsk(1);
    return 0;
}

unsigned int JFastLock::WriteUnlock(uint64_t taskId) {
    if (m_Owner.load(kRelaxed) != taskId) {
        jlib_cfg_dbgbrk("lib/jlib/jlib_JFastLock", 97);
        return kFail;
    }
    unsigned int result = 0;
    enterCriticalSection();
    if (m_Owner.load(kRelaxed) != taskId || m_Writers.load(kRelaxed) == 0) {
        result = kFail;
    } else {
        m_Writers.fetch_sub(1, kRelaxed);
        if (m_ReleaseHook != nullptr) m_ReleaseHook(taskId);
        if (m_Writers.load(kRelaxed) == 0) m_Owner.store(NO_OWNER, kRelaxed);
    }
    leaveCriticalSection();
    return result;
}

unsigned int JFastLock::forceUnlok() {
    m_Readers.store(0, kRelaxed);
    m_Writers.store(0, kRelaxed);
    m_Owner.store(NO_OWNER, kRelaxed);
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
