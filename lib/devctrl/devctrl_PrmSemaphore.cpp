/*
 * Holds the out-of-line half of the lock: construction, a thread's first id read, and the full
 * steps the inline fast paths fall back to. lock and unlock turn a run-time category into the
 * compile-time one lockKind and unlockKind need. Owner and nesting records sit beside the real
 * lock and must change together with it.
 */
#include "devctrl/devctrl_PrmSemaphore.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace DeviceControl {

namespace {
const unsigned int kFail = 0x80000000u;
const char* const kSemaphoreSourcePath = "lib/devctrl/devctrl_PrmSemaphore.cpp";
}  // namespace

namespace PrmSemaphoreDetail {
__thread CachedTaskId t_TaskId __attribute__((tls_model("initial-exec"))) = {0, false};
}  // namespace PrmSemaphoreDetail

unsigned int PrmSemaphore::readTaskIdSlow(uint64_t* id) {
    uint64_t value = 0;
    unsigned int result = JLIB::JFastLock::getTaskId(&value);
    // A failed read is not cached, so the thread's next hold tries again; this one goes on under
    // kNoOwner.
    if (result & 0x80000000u) {
        *id = kNoOwner;
        return result;
    }
    PrmSemaphoreDetail::t_TaskId.id = value;
    PrmSemaphoreDetail::t_TaskId.known = true;
    *id = value;
    return result;
}

PrmSemaphore::PrmSemaphore(unsigned short prmSemId, unsigned short ctrlSemId, JLIB::JFastLockHook lockHook,
                           JLIB::JFastLockHook unlockHook)
    : m_Lock(lockHook, unlockHook) {
    // The get hold uses the read side of m_Lock and has no semaphore id of its own.
    m_SemId[SEM_GET] = 0;
    m_SemId[SEM_SET] = prmSemId;
    m_SemId[SEM_CTRL] = ctrlSemId;
    for (int i = 0; i < 3; ++i) {
        m_Owner[i].store(kNoOwner);
        m_Nesting[i].store(0);
    }
}

PrmSemaphore::~PrmSemaphore() {}

unsigned int PrmSemaphore::waitCtrl() { return static_cast<unsigned int>(oswrap_WaiSem(m_SemId[SEM_CTRL])); }

void PrmSemaphore::signalCtrl() { (void)oswrap_SigSem(m_SemId[SEM_CTRL]); }

unsigned int PrmSemaphore::refuseUnlock(unsigned int category, uint64_t self, uint64_t owner) {
    if (m_SemId[category] != 0) {
        // The number tells three refusals apart: caller id unreadable, hold free, hold recorded
        // for someone else.
        unsigned int line = (self == kNoOwner) ? 223u : (owner == kNoOwner ? 232u : 239u);
        jlib_cfg_dbgbrk(kSemaphoreSourcePath, line);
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

// Wipes the records whoever owns them; a former set holder that unlocks afterwards is refused with
// 0x80000000.
unsigned int PrmSemaphore::forceUnlok() {
    (void)m_Lock.forceUnlok();
    for (int i = 0; i < 3; ++i) {
        m_Owner[i].store(kNoOwner);
        m_Nesting[i].store(0);
    }
    return 0;
}

}  // namespace DeviceControl
