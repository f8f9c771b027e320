// The panel code's named lock: one thread may take it several times.
#ifndef UI_HUISYSTEM_HUI_PNLMUTEX_H
#define UI_HUISYSTEM_HUI_PNLMUTEX_H

namespace TMS {
class TMSMutex;
}

namespace HUISYSTEM {

class PNLMutex {
public:
    // `created`, when given, tells whether the lock exists.
    PNLMutex(char const* name, bool* created);
    ~PNLMutex();
    PNLMutex(const PNLMutex&) = delete;
    PNLMutex& operator=(const PNLMutex&) = delete;

    bool lock();
    bool unlock();

private:
    TMS::TMSMutex* m_pMutex;
};

// Holds a panel mutex (when given) for the duration of a block.
class PNLMutexLocker {
public:
    explicit PNLMutexLocker(PNLMutex* mutex) : m_pMutex(mutex)
    {
        if (m_pMutex != nullptr) {
            (void)m_pMutex->lock();
        }
    }
    ~PNLMutexLocker()
    {
        if (m_pMutex != nullptr) {
            (void)m_pMutex->unlock();
        }
    }
    PNLMutexLocker(const PNLMutexLocker&) = delete;
    PNLMutexLocker& operator=(const PNLMutexLocker&) = delete;

private:
    PNLMutex* m_pMutex;
};

}  // namespace HUISYSTEM

#endif
