// Shared helpers of the thread-system tests.
#ifndef TMS_TESTS_TMSTESTSUPPORT_H
#define TMS_TESTS_TMSTESTSUPPORT_H

#include "TMS/AbstractThread.h"
#include "TMS/SystemThread.h"
#include "TMS/ThreadRepository.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zqtest/Wait.h"

namespace tmstest {

// Lets a test compare a result with an unsigned code: the failure 0x80000004 is -2147483644 as
// jerr_t and becomes 0x80000004 again here.
inline uint32_t U(int32_t result) { return static_cast<uint32_t>(result); }

inline const TMS::DataMap& kNoData = TMS::AbstractMessage::getNullDataMap();

using zqtest::waitUntil;

// A gate a handler can be held at until the test opens it.
class Gate {
public:
    // Opening is final: there is no way to close the gate, so later waits return at once.
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Set under the lock before blocking, so once waiting() says true the handler has reached
        // the gate. The flag is not reset when the handler goes on.
        m_waiting = true;
        m_cv.wait(lock, [this] { return m_open; });
    }
    bool waiting()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
    bool m_waiting = false;
};

// Shared, ordered record of what threads did.
class Journal {
public:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    size_t count(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (const std::string& l : m_lines) {
            n += (l == line) ? 1 : 0;
        }
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// A worker that records everything its handlers see.
class RecordingThread : public TMS::AbstractThread {
public:
    explicit RecordingThread(unsigned int ringSize = 5, Journal* journal = nullptr)
        : TMS::AbstractThread(ringSize), m_journal(journal)
    {
    }
    // Release has to come in this destructor: by the time the base destructor runs, the overrides
    // and the recording members are gone.
    ~RecordingThread() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }

    int init(const char* name, unsigned int timerTick = 0, unsigned char order = 0)
    {
        return initialize(name, 0, order, 20000, 20000, 100, timerTick, TMS::AbstractMessage::getNullDataMap());
    }

    int onInitialize(const TMS::DataMap& dataMap) override
    {
        // Held before the base class's work, so that none of it has run while the gate is closed.
        // Set holdInitialize before init() for this to take effect.
        if (Gate* gate = holdInitialize.load()) {
            gate->wait();
        }
        return TMS::AbstractThread::onInitialize(dataMap);
    }
    int onReceiveEvent(unsigned int bit) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        events.push_back(bit);
        return 0;
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        // The wait is outside m_mutex, so a test can read the counts while the handler is held;
        // the held message is not counted yet.
        if (Gate* gate = holdMessages.load()) {
            gate->wait();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            messages.push_back(message);
        }
        // Called without m_mutex, which is not recursive, so the callback may use messageCount()
        // and the copies. The message is already recorded, so a test that sees the count rise
        // cannot take it that onMessage has finished.
        if (onMessage) {
            onMessage(*this, message);
        }
        return 0;
    }
    int onTimer(unsigned int timerId, unsigned int count) override
    {
        outputLog("[i] RecordingThread[%s] - onTimer(%u, %u)\n", getThreadName(), timerId, count);
        std::lock_guard<std::mutex> lock(m_mutex);
        timerCalls.push_back(std::make_pair(timerId, count));
        return 0;
    }
    int onChangeSystemInfo() override
    {
        sysInfoChanges.fetch_add(1);
        if (onSysInfo) {
            onSysInfo(*this);
        }
        return 0;
    }
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override
    {
        // Only RUN is written to the journal, and before the base class handles the change, so the
        // order of the lines is the order in which threads got here.
        if (m_journal != nullptr && status == TMS::RUN) {
            m_journal->add(std::string("run ") + getThreadName());
        }
        if (onStatus) {
            onStatus(*this, status);
        }
        return TMS::AbstractThread::onChangeStatus(status, dataMap);
    }
    int onFinalize() override
    {
        if (m_journal != nullptr) {
            m_journal->add(std::string("final ") + getThreadName());
        }
        return TMS::AbstractThread::onFinalize();
    }
    int onDestroyChildThread(TMS::AbstractThread& child) override
    {
        destroyedChildren.fetch_add(1);
        return TMS::AbstractThread::onDestroyChildThread(child);
    }

    size_t eventCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return events.size();
    }
    size_t messageCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return messages.size();
    }
    size_t timerCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return timerCalls.size();
    }
    std::vector<unsigned int> eventsCopy()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return events;
    }
    std::vector<std::pair<unsigned int, unsigned int>> timersCopy()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return timerCalls;
    }

    const TMS::TMSMutex& threadMutex() const { return m_ThreadMutex; }
    TMS::SystemInfo& view() { return m_SystemInfo; }

    std::atomic<Gate*> holdInitialize{nullptr};
    std::atomic<Gate*> holdMessages{nullptr};
    // The callbacks are read without a lock, so set them before the thread starts; the two gate
    // pointers are atomic and can be changed while it runs.
    std::function<void(RecordingThread&, const TMS::AbstractMessage&)> onMessage;
    std::function<void(RecordingThread&)> onSysInfo;
    std::function<void(RecordingThread&, TMS::ThreadStatus)> onStatus;
    std::atomic<int> sysInfoChanges{0};
    std::atomic<int> destroyedChildren{0};
    // The handlers fill these three under m_mutex. While the thread runs, read them through the
    // counts and copies above; direct access is for when it has stopped.
    std::vector<unsigned int> events;
    std::vector<TMS::AbstractMessage> messages;
    std::vector<std::pair<unsigned int, unsigned int>> timerCalls;

private:
    std::mutex m_mutex;
    // Not owned; it may be null, and must otherwise outlive the thread.
    Journal* m_journal;
};

// Shortens the bounded waits for one test and restores them afterwards.
class ShortWaits {
public:
    ShortWaits(unsigned int retryCount, unsigned int retryIntervalMs, unsigned int statusLimitMs)
        : m_saved(TMS::AbstractThread::getWaitTimings())
    {
        // Starts from the saved values so that timings other than these three stay as they were.
        // The setting is not tied to one thread object, so nested ShortWaits must be destroyed in
        // reverse order to bring back the first values.
        TMS::ThreadWaitTimings t = m_saved;
        t.messageRetryCount = retryCount;
        t.messageRetryIntervalMs = retryIntervalMs;
        t.statusWaitLimitMs = statusLimitMs;
        TMS::AbstractThread::setWaitTimings(t);
    }
    ~ShortWaits() { TMS::AbstractThread::setWaitTimings(m_saved); }

private:
    TMS::ThreadWaitTimings m_saved;
};

}  // namespace tmstest

#endif  // TMS_TESTS_TMSTESTSUPPORT_H
