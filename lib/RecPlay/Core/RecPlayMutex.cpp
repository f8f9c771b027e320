#include "RecPlay/Core/RecPlayMutex.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace RecPlay {

namespace {
const uint16_t kNoSem = 0xFFFF;
const char* const kSource = "lib/RecPlay/Core/RecPlayMutex";
}  // namespace

RecPlayMutex::RecPlayMutex() : m_SemId(kNoSem), m_Owner(-1), m_Count(0)
{
    T_OSF_CSEM record = {nullptr, 0, 1, 1, "RecPlay"};
    unsigned short id = kNoSem;
    if (oswrap_AcreSem(&id, &record) != 0) {
        m_SemId = kNoSem;
        jlib_cfg_dbgbrk(kSource, 36);
    } else {
        m_SemId = id;
    }
}

RecPlayMutex::~RecPlayMutex()
{
    if (m_Count > 0) {
        jlib_cfg_dbgbrk(kSource, 45);
    }
    (void)release();
}

uint32_t RecPlayMutex::begin() const
{
    if (m_SemId == kNoSem) {
        return 0x80000000u;
    }
    unsigned short self = 0;
    if (oswrap_GetTskId(&self) != 0) {
        jlib_cfg_dbgbrk(kSource, 71);
        return 0x80000000u;
    }
    // Only this thread can have written its own id here, so the read is
    // sound without the semaphore.
    if (m_Owner.load() == static_cast<int16_t>(self)) {
        ++m_Count;
        return 0;
    }
    (void)oswrap_WaiSem(m_SemId);
    m_Owner.store(static_cast<int16_t>(self));
    m_Count = 0;
    return 0;
}

uint32_t RecPlayMutex::end() const
{
    if (m_SemId == kNoSem) {
        return 0x80000000u;
    }
    unsigned short self = 0;
    if (oswrap_GetTskId(&self) != 0) {
        jlib_cfg_dbgbrk(kSource, 98);
        return 0x80000000u;
    }
    if (m_Owner.load() != static_cast<int16_t>(self)) {
        jlib_cfg_dbgbrk(kSource, 104);
        return 0x80000000u;
    }
    if (m_Count <= 0) {
        m_Count = 0;
        m_Owner.store(-1);
        (void)oswrap_SigSem(m_SemId);
    } else {
        --m_Count;
    }
    return 0;
}

bool RecPlayMutex::isValid() const
{
    return m_SemId != kNoSem;
}

uint32_t RecPlayMutex::release()
{
    if (m_SemId != kNoSem) {
        (void)oswrap_DelSem(m_SemId);
        m_SemId = kNoSem;
    }
    return 0;
}

}  // namespace RecPlay
