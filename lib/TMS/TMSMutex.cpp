#include "TMS/TMSMutex.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace TMS {

namespace {

const char* const kMutexSource = "lib/TMS/TMSMutex";

bool callerTaskId(int32_t* id)
{
    unsigned short tid = 0;
    if (oswrap_GetTskId(&tid) != OSWRAP_E_OK || tid == 0) {
        return false;
    }
    *id = tid;
    return true;
}

}  // namespace

TMSMutex::TMSMutex(const char* name) : m_SemaphoreId(-1), m_OwnerTaskId(-1), m_NestCount(0)
{
    T_OSF_CSEM record = {};
    record.isemcnt = 1;
    record.maxsem = 1;
    record.name = (name != nullptr) ? name : "TMSMutex";
    unsigned short id = 0;
    if (oswrap_AcreSem(&id, &record) == OSWRAP_E_OK && id != 0) {
        m_SemaphoreId = static_cast<int16_t>(id);
    } else {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);
    }
}

TMSMutex::~TMSMutex()
{
    if (m_NestCount > 0) {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);
    }
    if (m_SemaphoreId >= 0) {
        (void)oswrap_DelSem(static_cast<unsigned short>(m_SemaphoreId));
        m_SemaphoreId = -1;
    }
}

jerr_t TMSMutex::begin() const
{
    if (!isValid()) {
        return err(0x80000000u);
    }
    int32_t me = -1;
    if (!callerTaskId(&me)) {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);
        return err(0x80000000u);
    }
    if (m_OwnerTaskId.load(std::memory_order_relaxed) != me) {
        if (oswrap_WaiSem(static_cast<unsigned short>(m_SemaphoreId)) < 0) {
            return err(0x80000000u);
        }
        m_OwnerTaskId.store(me, std::memory_order_relaxed);
        m_NestCount = 0;
    } else {
        ++m_NestCount;
    }
    return 0;
}

jerr_t TMSMutex::end() const
{
    if (!isValid()) {
        return err(0x80000000u);
    }
    int32_t me = -1;
    if (!callerTaskId(&me)) {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);
        return err(0x80000000u);
    }
    const int32_t owner = m_OwnerTaskId.load(std::memory_order_relaxed);
    if (owner == -1) {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);  // end without begin
        return 0;
    }
    if (owner != me) {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);
        return err(0x80000005u);
    }
    if (m_NestCount > 0) {
        --m_NestCount;
    } else {
        m_OwnerTaskId.store(-1, std::memory_order_relaxed);
        m_NestCount = 0;
        if (oswrap_SigSem(static_cast<unsigned short>(m_SemaphoreId)) < 0) {
            jlib_cfg_dbgbrk(kMutexSource, __LINE__);
            return err(0x80000000u);
        }
    }
    return 0;
}

TMSMutexLocker::TMSMutexLocker(const TMSMutex* mutex) : m_Mutex(mutex), m_Result(err(0x80000000u))
{
    if (m_Mutex == nullptr) {
        jlib_cfg_dbgbrk(kMutexSource, __LINE__);
        return;
    }
    m_Result = m_Mutex->begin();
}

TMSMutexLocker::~TMSMutexLocker()
{
    if (m_Mutex != nullptr && m_Result == 0) {
        (void)m_Mutex->end();
    }
}

}  // namespace TMS
