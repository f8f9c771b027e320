// Real threads of the thread system for the application-core tests: a
// system thread that registers the application's keys, and workers that
// record their messages and run test code on their own task.
#ifndef TAVRINCORE_TESTS_TAVRINTESTTHREADS_H
#define TAVRINCORE_TESTS_TAVRINTESTTHREADS_H

#include <gtest/gtest.h>

#include "TMS/AbstractThread.h"
#include "TMS/SystemThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinSystemInfo.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zqtest/Quiet.h"
#include "zqtest/Wait.h"

namespace tavrintest {

using zqtest::waitUntil;

// A text value of a message, "<none>" when it has none.
inline std::string messageText(const TMS::AbstractMessage& message, const char* key)
{
    const char* value = message.data(key).toString();
    return value != nullptr ? value : "<none>";
}

// Waits until the threads have done what they were sent: once every other
// thread sleeps, a message still to come would already be in.
inline void settle()
{
    EXPECT_TRUE(zqtest::waitForQuiet()) << "the threads never came to rest";
}
// Gives messages that should not come a moment to arrive.
inline void settle(unsigned int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Worker : public TMS::AbstractThread {
public:
    explicit Worker(unsigned int ringSize = 5) : TMS::AbstractThread(ringSize) {}
    ~Worker() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    int init(const char* name, unsigned char order = 1)
    {
        return initialize(name, 0, order, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap());
    }

    // Runs work on this thread's task and waits for it, within a bound. Work
    // the thread never took is taken back and fails the test; work still
    // running at the bound holds the caller's references, so it ends the
    // program, named, rather than its whole time-out.
    void run(const std::function<void()>& work, unsigned int boundMs = 60000)
    {
        auto task = std::make_shared<std::packaged_task<void()>>(work);
        std::future<void> done = task->get_future();
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Work.push_back(task);
        }
        const bool woken = sendEvent(0) == 0;
        if (woken && done.wait_for(std::chrono::milliseconds(boundMs)) == std::future_status::ready) {
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            for (auto at = m_Work.begin(); at != m_Work.end(); ++at) {
                if (*at == task) {
                    m_Work.erase(at);
                    ADD_FAILURE() << name() << (woken ? " never took the work" : " could not be woken");
                    return;
                }
            }
        }
        if (done.wait_for(std::chrono::milliseconds(boundMs)) != std::future_status::ready) {
            std::fprintf(stderr, "%s still runs the work of this test after %u ms\n", name(), 2 * boundMs);
            std::abort();
        }
    }
    const char* name() const
    {
        const char* given = getThreadName();
        return given != nullptr ? given : "an unnamed worker";
    }
    int onReceiveEvent(unsigned int) override
    {
        for (;;) {
            std::shared_ptr<std::packaged_task<void()>> task;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                if (m_Work.empty()) {
                    return 0;
                }
                task = std::move(m_Work.front());
                m_Work.pop_front();
            }
            (*task)();
        }
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        if (message.data(kDrainKey).isValid()) {
            m_Drained = message.data(kDrainKey).toUInt32();
            return 0;
        }
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            if (holdMessages) {
                ++held;
                m_Released.wait(lock, [this] { return !holdMessages; });
            }
        }
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Messages.push_back(message);
        return 0;
    }
    void hold(bool on)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        holdMessages = on;
        m_Released.notify_all();
    }
    // Handlers that have waited at the hold so far.
    std::atomic<int> held{0};

    std::vector<TMS::AbstractMessage> messages()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Messages;
    }
    // Waits until this thread has handled every message sent to it before
    // now: messages are taken in order on the worker's task, so a marker
    // sent behind them comes out after them. Where one thread forwards to
    // another, drain the first, then the next. False when the worker is
    // held or not running (it would not take the marker in) or the marker
    // was refused or never came through.
    bool drain()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (holdMessages) {
                return false;
            }
        }
        const TMS::ThreadStatus status = getStatus();
        if (status != TMS::STOP && status != TMS::RUN) {
            return false;
        }
        const unsigned int marker = ++m_DrainSent;
        TMS::AbstractMessage drain;
        if (drain.initialize(TMS::MESSAGE_TYPE_USER, 0) != 0 || drain.addData(kDrainKey, marker) != 0 ||
            sendMessageWithWaiting(drain) != 0) {
            return false;
        }
        m_DrainQueued.store(marker);
        return waitUntil([this, marker] { return m_Drained.load() >= marker; });
    }
    // The last marker of drain() that is in the worker's queue.
    unsigned int drainsQueued() const { return m_DrainQueued.load(); }
    // The messages handled so far, once everything sent before has been.
    std::vector<TMS::AbstractMessage> drainedMessages()
    {
        EXPECT_TRUE(drain()) << getThreadName() << " never handled what it was sent";
        return messages();
    }
    // Forgets what has arrived; what an earlier step sent cannot arrive late.
    void clearMessages()
    {
        (void)drain();
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Messages.clear();
    }

private:
    static constexpr const char* kDrainKey = "TestWorkerDrain";
    std::atomic<unsigned int> m_DrainSent{0};
    std::atomic<unsigned int> m_Drained{0};
    std::atomic<unsigned int> m_DrainQueued{0};
    std::mutex m_Mutex;
    std::condition_variable m_Released;
    bool holdMessages = false;
    std::deque<std::shared_ptr<std::packaged_task<void()>>> m_Work;
    std::vector<TMS::AbstractMessage> m_Messages;
};

// The "System" thread of the tests: registers the application's keys first,
// as the program's own does, then takes its children.
class TestSystem : public TMS::SystemThread {
public:
    TestSystem() : TMS::SystemThread(1) {}
    ~TestSystem() override { release(); }
    int onInitialize(const TMS::DataMap& dataMap) override
    {
        registered = TAVRIN::registSystemInfo(*this);
        for (TMS::AbstractThread* child : children) {
            (void)addThread(*child);
        }
        return TMS::SystemThread::onInitialize(dataMap);
    }
    // Starts the children and waits until each has the keys.
    bool startAll(const char* name)
    {
        if (initialize(name, 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) != 0 ||
            start(TMS::AbstractMessage::getNullDataMap()) != 0) {
            return false;
        }
        return waitUntil([this] {
            for (TMS::AbstractThread* child : children) {
                JVariant value;
                if (child->getSysParam(value, "UpdateState/CARD", 0) != 0) {
                    return false;
                }
            }
            return getPhase() == TMS::SystemThread::PHASE_STARTED;
        });
    }

    int registered = -1;
    std::vector<TMS::AbstractThread*> children;
};

}  // namespace tavrintest

#endif
