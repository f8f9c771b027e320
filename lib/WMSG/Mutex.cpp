/*
 * Builds a re-entrant lock owned by a task on top of one semaphore of the OS wrapper. lock()
 * compares the caller's task id with the stored owner: the owner only raises the depth, while
 * others wait for the semaphore and then record themselves. unlock() first unwinds the depth and
 * signals on the last call. init() has to succeed before lock() can.
 */
#include "WMSG/Mutex.h"

#include "oswrap/oswrap.h"

namespace WMSG {

unsigned Mutex::init()
{
    if (isValid()) {
        return 0;
    }
    T_OSF_CSEM record = {nullptr, 0, 1, 1, "Warning"};
    unsigned short id = 0;
    if (oswrap_AcreSem(&id, &record) < 0 || id == 0) {
        return 0x80000000u;
    }
    // Two first initialisations at once keep one semaphore.
    unsigned short none = 0;
    if (!m_semId.compare_exchange_strong(none, id)) {
        oswrap_DelSem(id);
    }
    return 0;
}

unsigned Mutex::fin()
{
    unsigned short id = m_semId.exchange(0);
    if (id != 0) {
        oswrap_DelSem(id);
    }
    return 0;
}

unsigned Mutex::lock()
{
    unsigned short sem = m_semId.load();
    if (sem == 0) {
        return 0x80000000u;
    }
    unsigned short task = 0;
    int code = oswrap_GetTskId(&task);
    if (code < 0) {
        return static_cast<unsigned>(code);
    }
    if (task == 0) {
        return 0x80000000u;  // no id of its own: ownership could not be told apart
    }
    short me = static_cast<short>(task);
    // Only a task itself stores its own id, so a match cannot come from another task's take.
    if (m_ownerTaskId.load() == me) {
        ++m_depth;
        return 0;
    }
    if (oswrap_WaiSem(sem) < 0) {
        return 0x80000000u;
    }
    m_ownerTaskId.store(me);
    m_depth = 0;
    return 0;
}

unsigned Mutex::unlock()
{
    unsigned short sem = m_semId.load();
    unsigned short task = 0;
    if (sem == 0 || oswrap_GetTskId(&task) < 0 || m_ownerTaskId.load() != static_cast<short>(task)) {
        return 0x80000000u;
    }
    if (m_depth <= 0) {
        m_depth = 0;
        // The owner is cleared before the signal; afterwards it could wipe the id the next taker
        // has just stored.
        m_ownerTaskId.store(-1);
        oswrap_SigSem(sem);
    } else {
        --m_depth;
    }
    return 0;
}

}  // namespace WMSG
