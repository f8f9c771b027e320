// A disk that fills up, for the length of a scope: no regular file of the
// process may grow past the given size (RLIMIT_FSIZE), and the signal that
// would end the process is ignored, so that the write or the close that
// crosses the limit fails with EFBIG as on a full disk. Small writes sit in
// the stream's buffer: the failure then comes from the close.
#ifndef ZQTEST_FILESIZELIMIT_H
#define ZQTEST_FILESIZELIMIT_H

#include <signal.h>
#include <sys/resource.h>

#include <vector>

namespace zqtest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_Ok = getrlimit(RLIMIT_FSIZE, &m_Saved) == 0;
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        m_Ok = m_Ok && sigaction(SIGXFSZ, &ignore, &m_SavedAction) == 0;
        struct rlimit limit = m_Saved;
        limit.rlim_cur = bytes;
        m_Ok = m_Ok && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        (void)setrlimit(RLIMIT_FSIZE, &m_Saved);
        (void)sigaction(SIGXFSZ, &m_SavedAction, nullptr);
    }
    bool ok() const { return m_Ok; }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_Saved = {};
    struct sigaction m_SavedAction = {};
    bool m_Ok = false;
};

// Limits that stop a file of about `size` bytes at every stage: nothing
// written, half written, and only its last bytes (the ones still in the
// stream's buffer when it is closed) missing.
inline std::vector<rlim_t> roomsShortOf(size_t size)
{
    std::vector<rlim_t> rooms = {0, size / 2};
    for (size_t missing = 64; missing > 0; missing /= 2) {
        if (missing < size) {
            rooms.push_back(size - missing);
        }
    }
    return rooms;
}

}  // namespace zqtest

#endif
