// A mutex on an OS semaphore that its owner task may take again: every
// begin of the owner counts one nesting, the outermost end releases it.
// One guards each family of lists ("SceneList", "LibraryList", "FileList",
// "UserLevelFilter").
#ifndef MMSFUNC_MMSF_RECURSIVEMUTEX_H
#define MMSFUNC_MMSF_RECURSIVEMUTEX_H

#include <atomic>

namespace MMSFUNC {

class RecursiveMutex {
public:
    // A null name takes "MMSFUNC".
    explicit RecursiveMutex(const char* name = nullptr);
    virtual ~RecursiveMutex();

    // 0; 0x80000002 without a semaphore; 0x80000000 (soft assertion) when
    // the task id cannot be read or the semaphore cannot be taken.
    virtual unsigned int begin() const;
    // 0; 0x80000002 without a semaphore; 0x80000008 (soft assertion) for a
    // task that does not own it; 0x80000000 (soft assertion) when the
    // semaphore cannot be given back.
    virtual unsigned int end() const;

    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

private:
    static const unsigned int kNoOwner = 0xFFFFFFFFu;

    unsigned short m_SemId;
    bool m_HasSem;
    mutable std::atomic<unsigned int> m_Owner;
    mutable unsigned int m_Depth;
};

// Holds a recursive mutex for a scope (a null mutex holds nothing).
class RecursiveMutexHold {
public:
    explicit RecursiveMutexHold(const RecursiveMutex* mutex) : m_Mutex(mutex)
    {
        if (m_Mutex != nullptr) {
            (void)m_Mutex->begin();
        }
    }
    ~RecursiveMutexHold()
    {
        if (m_Mutex != nullptr) {
            (void)m_Mutex->end();
        }
    }
    RecursiveMutexHold(const RecursiveMutexHold&) = delete;
    RecursiveMutexHold& operator=(const RecursiveMutexHold&) = delete;

private:
    const RecursiveMutex* m_Mutex;
};

} // namespace MMSFUNC

#endif
