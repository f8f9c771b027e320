// A lock that belongs to a task: the owner may take it again, and only the
// owner gives it back.
#ifndef WMSG_MUTEX_H
#define WMSG_MUTEX_H

#include <atomic>

namespace WMSG {

class Mutex {
public:
    Mutex() : m_semId(0), m_ownerTaskId(-1), m_depth(0) {}
    ~Mutex() { fin(); }

    // Creates the semaphore "Warning" unless there is one; 0 or 0x80000000.
    unsigned init();
    unsigned fin();
    bool isValid() const { return m_semId.load() != 0; }
    // 0x80000000 when not valid; the task-id read's code when it fails.
    unsigned lock();
    // 0x80000000 when not valid or the caller is not the owner.
    unsigned unlock();

private:
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    std::atomic<unsigned short> m_semId;
    std::atomic<short> m_ownerTaskId;  // read by other tasks before they wait
    int m_depth;                       // extra takes by the owner; owner only
};

// Takes the lock for a scope; locked() tells whether it was had.
class MutexGuard {
public:
    explicit MutexGuard(Mutex& mutex) : m_mutex(mutex), m_locked(mutex.lock() == 0) {}
    ~MutexGuard()
    {
        if (m_locked) {
            m_mutex.unlock();
        }
    }
    bool locked() const { return m_locked; }

private:
    MutexGuard(const MutexGuard&) = delete;
    MutexGuard& operator=(const MutexGuard&) = delete;

    Mutex& m_mutex;
    bool m_locked;
};

}  // namespace WMSG

#endif  // WMSG_MUTEX_H
