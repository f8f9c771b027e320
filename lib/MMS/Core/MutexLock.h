// Scoped guard that takes the parts of a field's lock named by a kind mask.
#ifndef MMS_CORE_MUTEXLOCK_H
#define MMS_CORE_MUTEXLOCK_H

#include "MMS/Core/IMutex.h"

namespace MMS {

class MutexLock {
public:
    // Kind bits.
    static constexpr unsigned char kCtrl = 0x01;
    static constexpr unsigned char kGet = 0x02;
    static constexpr unsigned char kSet = 0x04;

    // Takes control, then set, then get (always in this order, so that two
    // guards cannot deadlock against each other). Inline: every field call
    // makes one, with its kinds known where it is made.
    MutexLock(IMutex* mutex, unsigned char kinds) : m_pMutex(mutex), m_Kinds(kinds)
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
    // Gives back get, then set, then control. Not virtual: a guard on the
    // stack is never deleted through a base.
    ~MutexLock()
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

    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    IMutex* m_pMutex;
    unsigned char m_Kinds;
};

}  // namespace MMS

#endif  // MMS_CORE_MUTEXLOCK_H
