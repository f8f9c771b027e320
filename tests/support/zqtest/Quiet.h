// Waits until the other threads of this process have done what they were
// given: every one asleep, and none of them ran between two looks. A thread
// woken by a byte, a message or a lock counts as running until it sleeps
// again, so once this holds nothing sent before the call is still on its way
// inside the process (a thread that wakes on a real-time period may delay
// the moment, never fake it).
#ifndef ZQTEST_QUIET_H
#define ZQTEST_QUIET_H

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace zqtest {

struct ThreadLook {
    long tid;
    bool asleep;
    unsigned long long ranNs;  // time on a CPU so far
    bool operator==(const ThreadLook& o) const { return tid == o.tid && asleep == o.asleep && ranNs == o.ranNs; }
};

// The process's threads, each watched through its own open files: read
// again from the start, they tell the state anew without a path lookup.
// The files stay open for the life of the process.
class ThreadWatch {
public:
    ThreadWatch() : m_Process(::open("/proc/self/stat", O_RDONLY | O_CLOEXEC)) {}
    ~ThreadWatch()
    {
        drop();
        if (m_Process >= 0) {
            ::close(m_Process);
        }
    }
    ThreadWatch(const ThreadWatch&) = delete;
    ThreadWatch& operator=(const ThreadWatch&) = delete;

    // The other threads, each with whether it sleeps and how long it has
    // run: a thread that ran since has a new time.
    std::vector<ThreadLook> look()
    {
        const long self = static_cast<long>(::syscall(SYS_gettid));
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (count() != m_Threads.size()) {
                list();
            }
            std::vector<ThreadLook> out;
            bool gone = false;
            for (const Watched& w : m_Threads) {
                char text[512];
                if (w.tid == self) {
                    continue;
                }
                if (!readAgain(w.stat, text, sizeof text)) {
                    gone = true;
                    break;
                }
                // The state follows the name, which is in parentheses and may hold any byte.
                const char* close = std::strrchr(text, ')');
                const bool asleep = close != nullptr && close[1] == ' ' && close[2] == 'S';
                if (!readAgain(w.sched, text, sizeof text)) {
                    gone = true;
                    break;
                }
                out.push_back({w.tid, asleep, std::strtoull(text, nullptr, 10)});
            }
            if (!gone) {
                return out;
            }
            list();  // a thread ended meanwhile
        }
        return {};
    }

private:
    struct Watched {
        long tid;
        int stat;
        int sched;
    };

    static bool readAgain(int fd, char* buffer, size_t size)
    {
        const ssize_t n = ::pread(fd, buffer, size - 1, 0);
        buffer[n > 0 ? n : 0] = 0;
        return n > 0;
    }
    // Threads in the process (the 20th field of its stat line).
    size_t count()
    {
        char text[1024];
        if (m_Process < 0 || !readAgain(m_Process, text, sizeof text)) {
            return 0;
        }
        const char* at = std::strrchr(text, ')');
        for (int field = 2; at != nullptr && field < 20; ++field) {
            at = std::strchr(at + 1, ' ');
        }
        return at != nullptr ? static_cast<size_t>(std::strtoul(at + 1, nullptr, 10)) : 0;
    }
    void drop()
    {
        for (const Watched& w : m_Threads) {
            ::close(w.stat);
            ::close(w.sched);
        }
        m_Threads.clear();
    }
    void list()
    {
        drop();
        DIR* dir = ::opendir("/proc/self/task");
        if (dir == nullptr) {
            return;
        }
        while (struct dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] < '0' || entry->d_name[0] > '9') {
                continue;
            }
            const long tid = std::strtol(entry->d_name, nullptr, 10);
            char path[64];
            std::snprintf(path, sizeof path, "/proc/self/task/%ld/stat", tid);
            const int stat = ::open(path, O_RDONLY | O_CLOEXEC);
            std::snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", tid);
            const int sched = ::open(path, O_RDONLY | O_CLOEXEC);
            if (stat < 0 || sched < 0) {
                if (stat >= 0) {
                    ::close(stat);
                }
                if (sched >= 0) {
                    ::close(sched);
                }
                continue;  // ended meanwhile
            }
            m_Threads.push_back({tid, stat, sched});
        }
        ::closedir(dir);
    }

    int m_Process;
    std::vector<Watched> m_Threads;
};

inline bool waitForQuiet(unsigned int timeoutMs = 60000)
{
    static std::mutex guard;
    static ThreadWatch watch;
    std::lock_guard<std::mutex> hold(guard);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<ThreadLook> before = watch.look();
    unsigned int pauseUs = 20;
    for (;;) {
        const std::vector<ThreadLook> now = watch.look();
        bool quiet = now == before;
        for (const ThreadLook& t : now) {
            quiet = quiet && t.asleep;
        }
        if (quiet) {
            return true;
        }
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        before = now;
        // Whoever still runs gets the CPU before the next look, the longer
        // the busier they are.
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        pauseUs = pauseUs < 640 ? pauseUs * 2 : pauseUs;
    }
}

}  // namespace zqtest

#endif  // ZQTEST_QUIET_H
