// Helpers of the link tests: a thread that owns link units as the sync
// thread does (the socket layer's wake-up only posts to it; it runs the
// units' socket callbacks and every call made on them), and recorders of
// what the units tell their owner and which events they execute.
#ifndef COMCTRL_TESTS_LINKTESTSUPPORT_H
#define COMCTRL_TESTS_LINKTESTSUPPORT_H

#include "VCom/IVComWakeupFunction.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/comctrl_IUnitConnectObserver.h"
#include "zqtest/Wait.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

    unsigned int wakeup(unsigned short, VCOM::IVCom&) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Wake = true;
        m_Condition.notify_all();
        return 0;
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
            m_Condition.wait(lock, [this] { return m_Stop || m_Wake || !m_Jobs.empty(); });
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
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    std::deque<std::function<void()>> m_Jobs;
    std::function<void()> m_Runner;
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

}  // namespace linktest

#endif  // COMCTRL_TESTS_LINKTESTSUPPORT_H
