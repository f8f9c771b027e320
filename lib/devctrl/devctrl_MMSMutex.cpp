#include "devctrl/devctrl_MMSMutex.h"

#include <new>

#include "devctrl/devctrl_PrmSemaphore.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace DeviceControl {

namespace {
const unsigned int kFail = 0x80000000u;
const unsigned short kNoSem = 0xFFFF;
const char* const kSourcePath = "lib/devctrl/devctrl_MMSMutex.cpp";

void deleteSemaphore(unsigned short id) {
    if (id != kNoSem) (void)oswrap_DelSem(id);
}
}  // namespace

MMSMutex::MMSMutex(const char* prmName, const char* ctrlName) : m_pMutex(nullptr) {
    m_pMutex = createMutex(prmName, ctrlName);
}

MMSMutex::~MMSMutex() {
    PrmSemaphore* sem = dynamic_cast<PrmSemaphore*>(m_pMutex);
    if (sem != nullptr) {
        deleteSemaphore(sem->prmSemId());
        deleteSemaphore(sem->ctrlSemId());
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
    if (prmResult < 0 || ctrlResult < 0) jlib_cfg_dbgbrk(kSourcePath, 45);

    PrmSemaphore* sem = new (std::nothrow) PrmSemaphore(prmId, ctrlId, nullptr, nullptr);
    if (sem == nullptr) {
        jlib_cfg_dbgbrk(kSourcePath, 50);
        deleteSemaphore(prmId);
        deleteSemaphore(ctrlId);
        return nullptr;
    }
    return sem;
}

unsigned int MMSMutex::getPrmLock() { return m_pMutex ? m_pMutex->getPrmLock() : kFail; }
unsigned int MMSMutex::getPrmUnlock() { return m_pMutex ? m_pMutex->getPrmUnlock() : kFail; }
unsigned int MMSMutex::getPrmTryLock() { return m_pMutex ? m_pMutex->getPrmTryLock() : kFail; }
unsigned int MMSMutex::setPrmLock() { return m_pMutex ? m_pMutex->setPrmLock() : kFail; }
unsigned int MMSMutex::setPrmUnlock() { return m_pMutex ? m_pMutex->setPrmUnlock() : kFail; }
unsigned int MMSMutex::setPrmTryLock() { return m_pMutex ? m_pMutex->setPrmTryLock() : kFail; }
unsigned int MMSMutex::ctrlLock() { return m_pMutex ? m_pMutex->ctrlLock() : kFail; }
unsigned int MMSMutex::ctrlUnlock() { return m_pMutex ? m_pMutex->ctrlUnlock() : kFail; }
unsigned int MMSMutex::ctrlTryLock() { return m_pMutex ? m_pMutex->ctrlTryLock() : kFail; }

}  // namespace DeviceControl
