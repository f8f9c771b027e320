#include "devctrl/devctrl_PrmSemaphore.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace DeviceControl {

namespace {
const unsigned int kFail = 0x80000000u;
const char* const kSourcePath = "lib/devctrl/devctrl_PrmSemaphore.cpp";
// The records are only compared with the caller's own id (which only the
// caller stores) and are guarded by the hold itself: no ordering needed.
const std::memory_order kRelaxed = std::memory_order_relaxed;

// The caller's id, or kNoOwner when it cannot be read; returns the read's
// result. A thread keeps its id for life, so it is read once per thread
// (every hold would otherwise cost a system call).
unsigned int readTaskId(uint64_t* id) {
    thread_local uint64_t cached = 0;
    thread_local bool known = false;
    if (known) {
        *id = cached;
        return 0;
    }
    uint64_t value = 0;
    unsigned int result = JLIB::JFastLock::getTaskId(&value);
    if (result & 0x80000000u) {
        *id = PrmSemaphore::kNoOwner;
        return result;
    }
    cached = value;
    known = true;
    *id = value;
    return result;
}
}  // namespace

PrmSemaphore::PrmSemaphore(unsigned short prmSemId, unsigned short ctrlSemId, JLIB::JFastLockHook lockHook,
                           JLIB::JFastLockHook unlockHook)
    : m_Lock(lockHook, unlockHook) {
    m_SemId[SEM_GET] = 0;
    m_SemId[SEM_SET] = prmSemId;
    m_SemId[SEM_CTRL] = ctrlSemId;
    for (int i = 0; i < 3; ++i) {
        m_Owner[i].store(kNoOwner);
        m_Nesting[i].store(0);
    }
}

PrmSemaphore::~PrmSemaphore() {}

inline unsigned int PrmSemaphore::waitHold(unsigned int category, uint64_t taskId) {
    if (category == SEM_GET) return m_Lock.ReadLock(taskId);
    if (category == SEM_SET) return m_Lock.WriteLock(taskId);
    return static_cast<unsigned int>(oswrap_WaiSem(m_SemId[SEM_CTRL]));
}

inline void PrmSemaphore::releaseHold(unsigned int category, uint64_t taskId) {
    // Records first: once the hold is given back another task may record itself.
    // Readers share the get records: they are written only when they change,
    // so that parallel readers do not fight over their cache line.
    if (m_Owner[category].load(kRelaxed) != kNoOwner) m_Owner[category].store(kNoOwner, kRelaxed);
    if (m_Nesting[category].load(kRelaxed) != 0) m_Nesting[category].store(0, kRelaxed);
    if (category == SEM_GET) {
        (void)m_Lock.ReadUnlock(taskId);
    } else if (category == SEM_SET) {
        (void)m_Lock.WriteUnlock(taskId);
    } else {
        (void)oswrap_SigSem(m_SemId[SEM_CTRL]);
    }
}

template <unsigned int c>
inline unsigned int PrmSemaphore::lockKind() {
    uint64_t self = kNoOwner;
    unsigned int result = readTaskId(&self);
    if (c == SEM_GET) {
        (void)waitHold(c, self);
        if (m_Owner[c].load(kRelaxed) != self) m_Owner[c].store(self, kRelaxed);
        if (m_Nesting[c].load(kRelaxed) != 0) m_Nesting[c].store(0, kRelaxed);
        return result;
    }
    uint64_t owner = m_Owner[c].load(kRelaxed);
    if (owner != self) {
        (void)waitHold(c, self);
        m_Owner[c].store(self, kRelaxed);
        m_Nesting[c].store(0, kRelaxed);
    } else if (self == kNoOwner) {
        // Our id is unknown and nobody holds it: take it under the unknown mark.
        (void)waitHold(c, self);
        m_Owner[c].store(kUnknownOwner, kRelaxed);
        m_Nesting[c].store(0, kRelaxed);
    } else {
        m_Nesting[c].store(static_cast<short>(m_Nesting[c].load(kRelaxed) + 1), kRelaxed);
    }
    return result;
}

template <unsigned int c>
inline unsigned int PrmSemaphore::unlockKind() {
    uint64_t self = kNoOwner;
    unsigned int result = readTaskId(&self);
    if (c == SEM_GET) {
        releaseHold(c, self);
        return result;
    }
    uint64_t owner = m_Owner[c].load(kRelaxed);
    if (self != kNoOwner && owner == self) {
        const short nesting = m_Nesting[c].load(kRelaxed);
        if (nesting > 0) {
            m_Nesting[c].store(static_cast<short>(nesting - 1), kRelaxed);
            return result;
        }
        releaseHold(c, self);
        return result;
    }
    if (self == kNoOwner && owner == kUnknownOwner) {
        releaseHold(c, self);
        return result;
    }
    if (m_SemId[c] != 0) {
        unsigned int line = (self == kNoOwner) ? 223u : (owner == kNoOwner ? 232u : 239u);
        jlib_cfg_dbgbrk(kSourcePath, line);
    }
    return kFail;
}

unsigned int PrmSemaphore::lock(CATEGORY_OF_SemType category) {
    switch (category) {
    case SEM_GET:
        return lockKind<SEM_GET>();
    case SEM_SET:
        return lockKind<SEM_SET>();
    case SEM_CTRL:
        return lockKind<SEM_CTRL>();
    default:
        return kFail;
    }
}

unsigned int PrmSemaphore::unlock(CATEGORY_OF_SemType category) {
    switch (category) {
    case SEM_GET:
        return unlockKind<SEM_GET>();
    case SEM_SET:
        return unlockKind<SEM_SET>();
    case SEM_CTRL:
        return unlockKind<SEM_CTRL>();
    default:
        return kFail;
    }
}

unsigned int PrmSemaphore::getPrmLock() { return lockKind<SEM_GET>(); }
unsigned int PrmSemaphore::getPrmUnlock() { return unlockKind<SEM_GET>(); }
unsigned int PrmSemaphore::getPrmTryLock() { return 0; }
unsigned int PrmSemaphore::setPrmLock() { return lockKind<SEM_SET>(); }
unsigned int PrmSemaphore::setPrmUnlock() { return unlockKind<SEM_SET>(); }
unsigned int PrmSemaphore::setPrmTryLock() { return 0; }
unsigned int PrmSemaphore::ctrlLock() { return lockKind<SEM_CTRL>(); }
unsigned int PrmSemaphore::ctrlUnlock() { return unlockKind<SEM_CTRL>(); }
unsigned int PrmSemaphore::ctrlTryLock() { return 0; }

unsigned int PrmSemaphore::forceUnlok() {
    (void)m_Lock.forceUnlok();
    for (int i = 0; i < 3; ++i) {
        m_Owner[i].store(kNoOwner);
        m_Nesting[i].store(0);
    }
    return 0;
}

}  // namespace DeviceControl
