/*
 * Locks the chosen parts of a mutex on construction and unlocks them in reverse order on
 * destruction. The stored kind mask makes both ends touch the same parts; a null mutex makes both
 * do nothing.
 */
#include "MMS/Core/MutexLock.h"

namespace MMS {

MutexLock::MutexLock(IMutex* mutex, unsigned char kinds) : m_pMutex(mutex), m_Kinds(kinds)
{
    if (m_pMutex == nullptr) {
        return;
    }
    if (m_Kinds & kCtrl) {
        m_pMutex->ctrlLock();
    }
    if (m_Kinds & kSet) {
        m_pMutex->setPrmLock();
    }
    if (m_Kinds & kGet) {
        m_pMutex->getPrmLock();
    }
}

MutexLock::~MutexLock()
{
    if (m_pMutex == nullptr) {
        return;
    }
    if (m_Kinds & kGet) {
        m_pMutex->getPrmUnlock();
    }
    if (m_Kinds & kSet) {
        m_pMutex->setPrmUnlock();
    }
    if (m_Kinds & kCtrl) {
        m_pMutex->ctrlUnlock();
    }
}

}  // namespace MMS
