// The lock of an exclusive decorator: the group's recursive mutex (not
// owned) taken around one operation of the wrapped object, or the idle
// answer while no mutex is set. Shared by every decorator so that the
// guarded call and the edit bracket are written once.
#ifndef MMSFUNC_MMSF_EXCLUSIVEGUARD_H
#define MMSFUNC_MMSF_EXCLUSIVEGUARD_H

#include "MMSFunc/mmsf_RecursiveMutex.h"

namespace MMSFUNC {

class ExclusiveGuard {
public:
    static const unsigned int kNotInitialized = 0x80000002u;

    ExclusiveGuard() : m_Mutex(nullptr) {}

    bool isSet() const { return m_Mutex != nullptr; }
    // 0x80000002 when a mutex is set already.
    unsigned int set(RecursiveMutex* mutex)
    {
        if (m_Mutex != nullptr) {
            return kNotInitialized;
        }
        m_Mutex = mutex;
        return 0;
    }
    const RecursiveMutex* mutex() const { return m_Mutex; }

    // The operation under the mutex, or `idle` before initialisation. A
    // string or handle is copied while the mutex is held.
    template <class T, class Op>
    T run(T idle, Op op) const
    {
        if (m_Mutex == nullptr) {
            return idle;
        }
        RecursiveMutexHold hold(m_Mutex);
        return op();
    }
    template <class Op>
    unsigned int run(Op op) const
    {
        return run(kNotInitialized, op);
    }

    // Opens an edit: the mutex stays held after a successful begin so
    // that no other user of the group interleaves with the edit.
    template <class Op>
    unsigned int beginEdit(Op op) const
    {
        if (m_Mutex == nullptr) {
            return kNotInitialized;
        }
        (void)m_Mutex->begin();
        const unsigned int rc = op();
        if ((rc & 0x80000000u) != 0) {
            (void)m_Mutex->end();
        }
        return rc;
    }
    // Closes an edit opened by a successful beginEdit on this thread.
    template <class Op>
    unsigned int endEdit(Op op) const
    {
        if (m_Mutex == nullptr) {
            return kNotInitialized;
        }
        const unsigned int rc = op();
        (void)m_Mutex->end();
        return rc;
    }

private:
    RecursiveMutex* m_Mutex;
};

} // namespace MMSFUNC

#endif
