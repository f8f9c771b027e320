// Recursive per-task lock of the stereo-link information, on an OS-wrapper
// semaphore. Misuse is reported with a soft assertion and a failure code.
#ifndef TAVRINMMS_MMSLINKMUTEX_H
#define TAVRINMMS_MMSLINKMUTEX_H

namespace TAVRIN {

class MMSLinkMutex {
public:
    MMSLinkMutex();
    virtual ~MMSLinkMutex();

    unsigned int begin();
    unsigned int end();
    bool isValid() const { return m_semId >= 0; }
    unsigned int release();

    // Takes the lock for one scope.
    class Guard {
    public:
        explicit Guard(MMSLinkMutex& mutex) : m_mutex(mutex), m_held(mutex.begin() == 0) {}
        ~Guard()
        {
            if (m_held) (void)m_mutex.end();
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        MMSLinkMutex& m_mutex;
        bool m_held;
    };

    MMSLinkMutex(const MMSLinkMutex&) = delete;
    MMSLinkMutex& operator=(const MMSLinkMutex&) = delete;

private:
    short m_semId;
    short m_owner;
    int m_nest;
};

}  // namespace TAVRIN

#endif
