// Named lock on an OS semaphore that the holding task may take again.
#ifndef TMS_TMSMUTEX_H
#define TMS_TMSMUTEX_H

#include "TMS/TMSTypes.h"

#include <atomic>
#include <cstdint>

namespace TMS {

class TMSMutex {
public:
    // A null name gives the semaphore name "TMSMutex".
    explicit TMSMutex(const char* name = nullptr);
    ~TMSMutex();

    TMSMutex(const TMSMutex&) = delete;
    TMSMutex& operator=(const TMSMutex&) = delete;

    // 0; 0x80000000 when not valid or the caller has no task id.
    jerr_t begin() const;
    // 0; 0x80000000 when not valid or no task id; 0x80000005 when another
    // task holds it.
    jerr_t end() const;
    bool isValid() const { return m_SemaphoreId >= 0; }

    // Task id of the holder, -1 when free (for diagnostics and tests).
    int32_t ownerTaskId() const { return m_OwnerTaskId.load(std::memory_order_relaxed); }

private:
    int16_t m_SemaphoreId;
    // Read by other tasks without the semaphore: each compares it only with
    // its own id, which only it writes; atomic so those reads are defined.
    mutable std::atomic<int32_t> m_OwnerTaskId;
    mutable int32_t m_NestCount;
};

// Scoped hold of a TMSMutex.
class TMSMutexLocker {
public:
    explicit TMSMutexLocker(const TMSMutex* mutex);
    ~TMSMutexLocker();

    TMSMutexLocker(const TMSMutexLocker&) = delete;
    TMSMutexLocker& operator=(const TMSMutexLocker&) = delete;

    // Result of the begin() made by the constructor.
    jerr_t result() const { return m_Result; }

private:
    const TMSMutex* m_Mutex;
    jerr_t m_Result;
};

}  // namespace TMS

#endif  // TMS_TMSMUTEX_H
