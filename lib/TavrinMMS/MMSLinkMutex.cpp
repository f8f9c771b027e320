#include "TavrinMMS/MMSLinkMutex.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace TAVRIN {

MMSLinkMutex::MMSLinkMutex() : m_semId(-1), m_owner(-1), m_nest(0)
{
    T_OSF_CSEM record = {nullptr, 0, 1, 1, "MMSLink"};
    unsigned short id = 0;
    if (oswrap_AcreSem(&id, &record) < 0) {
        J_DBGBRK();
        return;
    }
    m_semId = static_cast<short>(id);
}

MMSLinkMutex::~MMSLinkMutex()
{
    if (m_nest > 0) J_DBGBRK();
    (void)release();
}

unsigned int MMSLinkMutex::release()
{
    if (m_semId >= 0) (void)oswrap_DelSem(static_cast<unsigned short>(m_semId));
    m_semId = -1;
    return 0;
}

unsigned int MMSLinkMutex::begin()
{
    if (m_semId < 0) return 0x80000000u;
    unsigned short task = 0;
    if (oswrap_GetTskId(&task) < 0) {
        J_DBGBRK();
        return 0x80000000u;
    }
    // Only the owner itself can see its own id here, so the unlocked read
    // cannot mistake another task for the owner.
    if (__atomic_load_n(&m_owner, __ATOMIC_ACQUIRE) == static_cast<short>(task)) {
        ++m_nest;
        return 0;
    }
    (void)oswrap_WaiSem(static_cast<unsigned short>(m_semId));
    __atomic_store_n(&m_owner, static_cast<short>(task), __ATOMIC_RELEASE);
    m_nest = 0;
    return 0;
}

unsigned int MMSLinkMutex::end()
{
    if (m_semId < 0) return 0x80000000u;
    unsigned short task = 0;
    if (oswrap_GetTskId(&task) < 0) {
        J_DBGBRK();
        return 0x80000000u;
    }
    if (__atomic_load_n(&m_owner, __ATOMIC_ACQUIRE) != static_cast<short>(task)) {
        J_DBGBRK();
        return 0x80000000u;
    }
    if (m_nest > 0) {
        --m_nest;
        return 0;
    }
    __atomic_store_n(&m_owner, static_cast<short>(-1), __ATOMIC_RELEASE);
    m_nest = 0;
    (void)oswrap_SigSem(static_cast<unsigned short>(m_semId));
    return 0;
}

}  // namespace TAVRIN
