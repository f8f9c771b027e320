// Worker threads: one OS task with a message ring, user events, timers, a
// private heap, a log ring, system information and a status machine.
#ifndef TMS_ABSTRACTTHREAD_H
#define TMS_ABSTRACTTHREAD_H

#include "TMS/AbstractMessage.h"
#include "TMS/ObjectTimer.h"
#include "TMS/SystemInfo.h"
#include "TMS/TMSMutex.h"
#include "TMS/TMSTypes.h"
#include "TMS/ThreadHeapManager.h"
#include "TMS/ThreadLogger.h"
#include "TMS/ThreadMessageStream.h"

#include <atomic>
#include <cstdint>

namespace TMS {

// Fixed underlying type: a value from outside the list is refused, not undefined.
enum ThreadStatus : int {
    UNINITIALIZED = 0,
    OPENING = 1,
    STOP = 2,
    RUN = 3,
    PAUSE = 4,
    CLOSING = 5,
    CLOSED = 6,
    DESTROY = 7
};

// Task-flag bits of a thread's task.
enum ThreadTaskFlag : unsigned int {
    THREAD_FLAG_TERMINATE = 0x10000u,
    THREAD_FLAG_WAKEUP = 0x20000u,
    THREAD_FLAG_USER_EVENT = 0x40000u,
    THREAD_FLAG_MESSAGE = 0x80000u,
    THREAD_FLAG_SYSTEM_INFO = 0x100000u,
    THREAD_FLAG_TIMER = 0x200000u,
    THREAD_FLAG_CHILD_STATUS = 0x400000u,
    THREAD_FLAG_WAIT_MASK = 0x7E0000u
};

// Bounds of the blocking operations. The defaults are those of the running
// system; tests shorten them.
struct ThreadWaitTimings {
    unsigned int messageRetryCount;     // busy retries of sendMessageWithWaiting (100)
    unsigned int messageRetryIntervalMs;  // pause between them (100)
    unsigned int statusWaitLimitMs;     // start/stop/pause/release give up after this; 0 = never (60000)
    unsigned int statusNoteIntervalMs;  // "no response" log period while waiting (2000)
};

class AbstractThread : public IObjectTimerObserver {
public:
    // Loop-pass counter; the conversion gives the passes since the last one.
    class Elapse {
    public:
        Elapse() : m_Count(0), m_LastCount(0) {}
        Elapse& operator++()
        {
            m_Count.fetch_add(1, std::memory_order_relaxed);
            return *this;
        }
        operator unsigned int()
        {
            const uint32_t count = m_Count.load(std::memory_order_relaxed);
            const uint32_t last = m_LastCount.exchange(count, std::memory_order_relaxed);
            return count - last;
        }

    private:
        std::atomic<uint32_t> m_Count;
        std::atomic<uint32_t> m_LastCount;
    };

    explicit AbstractThread(unsigned int messageQueueSize);
    ~AbstractThread() override;

    AbstractThread(const AbstractThread&) = delete;
    AbstractThread& operator=(const AbstractThread&) = delete;

    int onTimer(unsigned int timerId, unsigned int count) override;

    // 0; 0x80000002 null or empty name; 1 when not UNINITIALIZED; 4 when a
    // mutex has no semaphore; 0x80000000 when a resource cannot be made.
    virtual int initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                           unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                           const DataMap& dataMap);
    virtual int release();
    virtual bool isNull() const;
    virtual int start(const DataMap& dataMap);
    virtual int stop(const DataMap& dataMap);
    // 1 (nothing done) when the thread was in STOP, where pausing is ignored.
    virtual int pause(const DataMap& dataMap);
    virtual int sendEvent(unsigned int bit);
    virtual int sendMessage(const AbstractMessage& message);
    virtual int sendMessageWithWaiting(const AbstractMessage& message);
    virtual int onInitialize(const DataMap& dataMap);
    virtual int onChangeStatus(ThreadStatus status, const DataMap& dataMap);
    virtual int onChangeChildStatus();
    virtual int onChangeSystemInfo();
    virtual int onReceiveEvent(unsigned int bit);
    virtual int onReceiveMessage(const AbstractMessage& message);
    virtual int onWakeup();
    virtual int onFinalize();
    virtual int timerTrigger(unsigned int now);
    virtual int loop();
    virtual int setParent(AbstractThread* parent);
    virtual int clearParent();
    virtual int setSystemInfo(const SystemInfo& source);
    virtual int setSystemInfo(const SystemInfoLocalData& changes);
    virtual int setSystemInfoCache(const SystemInfo& source);
    virtual int setSystemInfoCache(const SystemInfoLocalData& changes);
    virtual int sendSystemInfoEvent();
    virtual int changeStatus(ThreadStatus status, const DataMap& dataMap);
    // 0 when the status is reached; 0x8000000C when the wait limit passed.
    virtual int waitStatus(ThreadStatus status);
    virtual int outputLog(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    virtual int sendThreadStatus(bool toSelf);
    virtual int onReceiveSysMessage(const AbstractMessage& message);
    virtual int onReceiveSystemInfoEvent();
    virtual int onDestroyChildThread(AbstractThread& child);

    const char* getThreadName() const { return m_ThreadName.load(); }
    unsigned short getTaskId() const { return m_TaskId.load(); }
    ThreadStatus getStatus() const { return m_Status.load(); }
    unsigned char getStartOrder() const { return m_StartOrder; }
    AbstractThread* getParent() const { return m_Parent.load(); }
    ThreadLogger& logger() { return m_ThreadLogger; }
    ThreadTimerManager& timers() { return m_ThreadTimerManager; }
    bool isValid() const { return getStatus() > OPENING; }
    static const char* getStatusString(int status);
    unsigned int calcElapseCount() { return m_Elapse; }
    int waitMs(unsigned int ms);
    unsigned int get1msCount() const;

    int getSysParam(JVariant& value, const char* name, unsigned int index) const;
    int getSysParamAttr(SystemInfoParamAttr& attr, const char* name) const;
    // On the thread's own task: the value as it reads once the writes made
    // so far are through: this thread's pending change, else the newest the
    // system holds, flushed writes of every thread included. The view of
    // getSysParam shows them only when their event has been handled.
    int getSysParamWritten(JVariant& value, const char* name, unsigned int index) const;
    int setSysParam(const char* name, unsigned int index, const JVariant& value);
    int setSysParam(const char* name, unsigned int index, const char* text);
    int setSysParamArray(const char* name, unsigned int index, const JVariant* values, unsigned int count);
    int setSysParamArray(const char* name, unsigned int index, const JVariantArray& values);
    int flushSysParam();
    bool isSysParamChanged(const char* name, unsigned int index, bool clear);
    int clearSysParamDirty();
    int clearSysParamDirty(const char* name);

    static void setWaitTimings(const ThreadWaitTimings& timings);
    static ThreadWaitTimings getWaitTimings();
    static ThreadWaitTimings defaultWaitTimings();

protected:
    // True when the calling task is this thread's own task.
    bool isOwnTask() const;
    // True when the task exists but was never started.
    bool isTaskDormant() const;
    // Waits for status; with ignoredPause given, also ends (result 1) when
    // that counter moves away from its noted value.
    int waitStatusOrIgnored(ThreadStatus status, const std::atomic<uint32_t>* ignoredPause, uint32_t noted);
    int sendSysRequest(SysMessageId id, const DataMap& dataMap, const char* what);

    std::atomic<const char*> m_ThreadName;
    std::atomic<unsigned int> m_TimerTick;
    DataMap m_DataMap;
    std::atomic<unsigned int> m_LastTimerTime;
    std::atomic<ThreadStatus> m_Status;
    std::atomic<AbstractThread*> m_Parent;
    unsigned int m_MessageQueueSize;
    ThreadMessageStream m_MessageQueue;
    ThreadHeapManager m_ThreadHeapManager;
    ThreadLogger m_ThreadLogger;
    ThreadTimerManager m_ThreadTimerManager;
    SystemInfo m_SystemInfo;
    SystemInfo m_SystemInfoCache;
    SystemInfoLocalData m_SystemInfoLocalData;
    std::atomic<int16_t> m_UserEventFlagId;
    std::atomic<unsigned short> m_TaskId;
    short m_Priority;
    unsigned char m_StartOrder;
    Elapse m_Elapse;
    TMSMutex m_MessageMutex;
    TMSMutex m_ThreadMutex;
    // Pause requests ignored in STOP, so pause() can tell it will not come.
    std::atomic<uint32_t> m_IgnoredPauses;

private:
    static void taskEntry(void* argument);
};

// Stands in for a thread that does not exist: accepts every call, does nothing.
class NullThread : public AbstractThread {
public:
    NullThread();
    ~NullThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                   unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                   const DataMap& dataMap) override;
    int release() override;
    bool isNull() const override;
    int start(const DataMap& dataMap) override;
    int stop(const DataMap& dataMap) override;
    int pause(const DataMap& dataMap) override;
    int sendEvent(unsigned int bit) override;
    int sendMessage(const AbstractMessage& message) override;
    int sendMessageWithWaiting(const AbstractMessage& message) override;
    int onInitialize(const DataMap& dataMap) override;
    int onChangeStatus(ThreadStatus status, const DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveEvent(unsigned int bit) override;
    int onReceiveMessage(const AbstractMessage& message) override;
    int onWakeup() override;
    int onFinalize() override;
    int setParent(AbstractThread* parent) override;
    int clearParent() override;
    int changeStatus(ThreadStatus status, const DataMap& dataMap) override;
    int waitStatus(ThreadStatus status) override;
    int onReceiveSysMessage(const AbstractMessage& message) override;
    int onReceiveSystemInfoEvent() override;
    int onDestroyChildThread(AbstractThread& child) override;
};

}  // namespace TMS

#endif  // TMS_ABSTRACTTHREAD_H
