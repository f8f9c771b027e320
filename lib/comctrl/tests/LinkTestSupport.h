// Helpers of the link tests: a thread that owns link units as the sync
// thread does (the socket layer's wake-up only posts to it; it runs the
// units' socket callbacks, their periodic work and every call made on
// them), recorders of what the units tell their owner and which events
// they execute, and a peer of the test's own on a plain socket.
#ifndef COMCTRL_TESTS_LINKTESTSUPPORT_H
#define COMCTRL_TESTS_LINKTESTSUPPORT_H

#include "VCom/IVComWakeupFunction.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/comctrl_IUnitConnectObserver.h"
#include "zqtest/Wait.h"

#include <algorithm>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace linktest {

class LinkThread : public VCOM::IVComWakeupFunction {
public:
    LinkThread() : m_Thread([this] { loop(); }) {}
    ~LinkThread() override { stop(); }
    LinkThread(const LinkThread&) = delete;
    LinkThread& operator=(const LinkThread&) = delete;

    // What runs on the thread after each wake-up: the units' runCallback.
    void setRunner(std::function<void()> runner)
    {
        call([this, runner] { m_Runner = runner; });
    }

    // Notified after the mutex is left: woken under it, the thread would
    // run at once and wait again on the mutex the socket task still holds.
    unsigned int wakeup(unsigned short, VCOM::IVCom&) override
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Wake = true;
        }
        m_Condition.notify_all();
        return 0;
    }

    // What runs on the thread every periodMs: the units' periodic work.
    void setPeriodic(unsigned int periodMs, std::function<void()> work)
    {
        call([this, periodMs, work] {
            m_PeriodMs = periodMs;
            m_Periodic = work;
            m_Next = std::chrono::steady_clock::now() + std::chrono::milliseconds(periodMs);
        });
    }

    // Queues f to run on the thread; does not wait.
    void post(std::function<void()> f)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Jobs.push_back(std::move(f));
        m_Condition.notify_all();
    }

    // Runs f on the thread and returns its result.
    template <class F>
    auto call(F f) -> decltype(f())
    {
        std::packaged_task<decltype(f())()> task(f);
        auto result = task.get_future();
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Jobs.push_back([&task] { task(); });
            m_Condition.notify_all();
        }
        return result.get();
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
            m_Condition.notify_all();
        }
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (!m_Stop) {
            auto ready = [this] { return m_Stop || m_Wake || !m_Jobs.empty(); };
            if (m_Periodic) {
                m_Condition.wait_until(lock, m_Next, ready);
            } else {
                m_Condition.wait(lock, ready);
            }
            std::deque<std::function<void()>> jobs;
            jobs.swap(m_Jobs);
            const bool wake = m_Wake;
            m_Wake = false;
            lock.unlock();
            for (auto& job : jobs) {
                job();
            }
            if (wake && m_Runner) {
                m_Runner();
            }
            if (m_Periodic && std::chrono::steady_clock::now() >= m_Next) {
                m_Next += std::chrono::milliseconds(m_PeriodMs);
                m_Periodic();
            }
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    std::deque<std::function<void()>> m_Jobs;
    std::function<void()> m_Runner;
    std::function<void()> m_Periodic;
    unsigned int m_PeriodMs = 0;
    std::chrono::steady_clock::time_point m_Next;
    bool m_Wake = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

// A thread-safe list of lines.
class Journal {
public:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Lines.push_back(line);
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Lines;
    }
    size_t count(const std::string& line) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        size_t n = 0;
        for (const std::string& l : m_Lines) {
            n += l == line ? 1 : 0;
        }
        return n;
    }
    size_t size() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Lines.size();
    }
    bool waitFor(const std::string& line, size_t times = 1) const
    {
        return zqtest::waitUntil([&] { return count(line) >= times; });
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Lines.clear();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

class ConnectRecorder : public ComControl::IUnitConnectObserver {
public:
    unsigned int connected(int unitId) override { return note("connected", unitId); }
    unsigned int connectFailed(int unitId) override { return note("connectFailed", unitId); }
    unsigned int disconnected(int unitId) override { return note("disconnected", unitId); }
    unsigned int unitStateChanged(int unitId) override { return note("unitStateChanged", unitId); }

    Journal journal;

private:
    unsigned int note(const char* what, int unitId)
    {
        journal.add(std::string(what) + " " + std::to_string(unitId));
        return 0;
    }
};

class EventRecorder : public ComControl::IEventExecutor {
public:
    unsigned int execute(unsigned int tag, const char* key, const char* value) override
    {
        journal.add(std::to_string(tag) + " " + key + " " + value);
        return 0;
    }

    Journal journal;
};

// A peer of the test's own on a plain socket to 127.0.0.1.
class RawPeer {
public:
    explicit RawPeer(unsigned short port) : m_Fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(m_Fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
        timeval bound{10, 0};
        setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
    }
    ~RawPeer() { close(m_Fd); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool send(const std::vector<unsigned char>& bytes)
    {
        return ::send(m_Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Reads n bytes; fewer when the link ends first.
    std::vector<unsigned char> read(size_t n)
    {
        std::vector<unsigned char> got;
        unsigned char chunk[4096];
        while (got.size() < n) {
            const ssize_t r = recv(m_Fd, chunk, std::min(sizeof(chunk), n - got.size()), 0);
            if (r <= 0) {
                break;
            }
            got.insert(got.end(), chunk, chunk + r);
        }
        return got;
    }
    // The next frame: its port name and payload; an empty port when the link ended.
    std::pair<std::string, std::vector<unsigned char>> readFrame()
    {
        const std::vector<unsigned char> head = read(8);
        if (head.size() < 8) {
            return {std::string(), {}};
        }
        const size_t length = (size_t(head[4]) << 24) | (size_t(head[5]) << 16) | (size_t(head[6]) << 8) | head[7];
        std::string port(head.begin(), head.begin() + 4);
        port.resize(std::strlen(port.c_str()));
        return {port, read(length)};
    }
    bool ended()
    {
        unsigned char byte = 0;
        return recv(m_Fd, &byte, 1, 0) == 0;
    }

    bool connected = false;

private:
    int m_Fd;
};

// One frame of the multiplexer: port name, big-endian length, payload.
inline std::vector<unsigned char> frame(const char* port, const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> f(8, 0);
    for (int i = 0; i < 4 && port[i] != '\0'; ++i) {
        f[i] = static_cast<unsigned char>(port[i]);
    }
    const size_t n = payload.size();
    f[4] = static_cast<unsigned char>(n >> 24);
    f[5] = static_cast<unsigned char>(n >> 16);
    f[6] = static_cast<unsigned char>(n >> 8);
    f[7] = static_cast<unsigned char>(n);
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

}  // namespace linktest

#endif  // COMCTRL_TESTS_LINKTESTSUPPORT_H
