// The recorder host's one lock: recursive per thread, shared by the host
// and its data object.
#ifndef RECPLAY_CORE_RECPLAYMUTEX_H
#define RECPLAY_CORE_RECPLAYMUTEX_H

#include <atomic>
#include <cstdint>

namespace RecPlay {

class RecPlayMutex {
public:
    RecPlayMutex();
    ~RecPlayMutex();
    RecPlayMutex(const RecPlayMutex&) = delete;
    RecPlayMutex& operator=(const RecPlayMutex&) = delete;

    uint32_t begin() const;
    uint32_t end() const;
    bool isValid() const;
    uint32_t release();

private:
    uint16_t m_SemId;
    // Read by threads that do not hold the lock to tell whether they own it;
    // only the owner writes it while holding the semaphore.
    mutable std::atomic<int16_t> m_Owner;
    mutable int32_t m_Count;
};

// begin on entry, end on every way out; nothing for a null lock.
class RecPlayLock {
public:
    explicit RecPlayLock(const RecPlayMutex* mutex) : m_pMutex(mutex)
    {
        if (m_pMutex != nullptr) {
            (void)m_pMutex->begin();
        }
    }
    ~RecPlayLock()
    {
        if (m_pMutex != nullptr) {
            (void)m_pMutex->end();
        }
    }
    RecPlayLock(const RecPlayLock&) = delete;
    RecPlayLock& operator=(const RecPlayLock&) = delete;

private:
    const RecPlayMutex* m_pMutex;
};

}  // namespace RecPlay

#endif
