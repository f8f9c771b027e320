#include "devctrl/devctrl_MMSMutex.h"

#include <new>

#include "devctrl/devctrl_PrmSemaphore.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace DeviceControl {

namespace {
const unsigned short kNoSem = 0xFFFF;
const char* const kMutexSourcePath = "lib/devctrl/devctrl_MMSMutex.cpp";

void deleteSemaphore(unsigned short id) {
    if (id != kNoSem) (void)oswrap_DelSem(id);
}
}  // namespace

MMSMutex::MMSMutex(const char* prmName, const char* ctrlName) : m_pMutex(nullptr) {
    // createMutex makes nothing but a PrmSemaphore.
    m_pMutex = static_cast<PrmSemaphore*>(createMutex(prmName, ctrlName));
}

MMSMutex::~MMSMutex() {
    if (m_pMutex != nullptr) {
        deleteSemaphore(m_pMutex->prmSemId());
        deleteSemaphore(m_pMutex->ctrlSemId());
    }
    delete m_pMutex;
    m_pMutex = nullptr;
}

MMS::IMutex* MMSMutex::createMutex(const char* prmName, const char* ctrlName) {
    T_OSF_CSEM record;
    record.exinf = nullptr;
    record.sematr = 0;
    record.isemcnt = 0;
    record.maxsem = 1;

    unsigned short prmId = kNoSem;
    unsigned short ctrlId = kNoSem;
    record.name = (prmName != nullptr) ? prmName : "MMSPrm";
    int prmResult = oswrap_AcreSem(&prmId, &record);
    record.name = (ctrlName != nullptr) ? ctrlName : "MMSCtrl";
    int ctrlResult = oswrap_AcreSem(&ctrlId, &record);
    if (prmResult < 0 || ctrlResult < 0) jlib_cfg_dbgbrk(kMutexSourcePath, 45);

    PrmSemaphore* sem = new (std::nothrow) PrmSemaphore(prmId, ctrlId, nullptr, nullptr);
    if (sem == nullptr) {
        jlib_cfg_dbgbrk(kMutexSourcePath, 50);
        deleteSemaphore(prmId);
        deleteSemaphore(ctrlId);
        return nullptr;
    }
    return sem;
}

}  // namespace DeviceControl
