#include "MMSFunc/mmsf_RecursiveMutex.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace MMSFUNC {

RecursiveMutex::RecursiveMutex(const char* name) : m_SemId(0), m_HasSem(false), m_Owner(kNoOwner), m_Depth(0)
{
    T_OSF_CSEM record = {nullptr, 0, 1, 1, name != nullptr ? name : "MMSFUNC"};
    m_HasSem = oswrap_AcreSem(&m_SemId, &record) >= 0;
}

RecursiveMutex::~RecursiveMutex()
{
    if (m_HasSem) {
        (void)oswrap_DelSem(m_SemId);
    }
}

unsigned int RecursiveMutex::begin() const
{
    if (!m_HasSem) {
        return 0x80000002u;
    }
    unsigned short task = 0;
    if (oswrap_GetTskId(&task) < 0) {
        J_DBGBRK();
        return 0x80000000u;
    }
    if (m_Owner.load() == task) {
        ++m_Depth;
        return 0;
    }
    // A failed take must not make this task the owner: its end would then
    // give back a semaphore it does not hold and leave it taken.
    if (oswrap_WaiSem(m_SemId) < 0) {
        J_DBGBRK();
        return 0x80000000u;
    }
    m_Owner.store(task);
    m_Depth = 0;
    return 0;
}

unsigned int RecursiveMutex::end() const
{
    if (!m_HasSem) {
        return 0x80000002u;
    }
    unsigned short task = 0;
    if (oswrap_GetTskId(&task) < 0 || m_Owner.load() != task) {
        J_DBGBRK();
        return 0x80000008u;
    }
    if (m_Depth > 0) {
        --m_Depth;
        return 0;
    }
    m_Owner.store(kNoOwner);
    if (oswrap_SigSem(m_SemId) < 0) {
        J_DBGBRK();
        return 0x80000000u;
    }
    return 0;
}

} // namespace MMSFUNC
