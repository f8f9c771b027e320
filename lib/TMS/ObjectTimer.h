// Timers: the process-wide 10 ms OS timer task, per-thread object timers
// run from a timer list, millisecond arithmetic and a stopwatch.
#ifndef TMS_OBJECTTIMER_H
#define TMS_OBJECTTIMER_H

#include "TMS/TMSMutex.h"
#include "TMS/TMSTypes.h"

#include <atomic>
#include <list>

namespace TMS {

// a - b modulo 2^32: the time from b to a across a wrap of the count.
unsigned int diffTime(unsigned int a, unsigned int b);
// t + offset modulo 2^32.
unsigned int offsetTime(unsigned int t, int offset);
// The OS wrapper's free-running millisecond count.
unsigned int now1ms();

class IOSTimerCallback {
public:
    virtual ~IOSTimerCallback() {}
    virtual jerr_t onOSTimer() = 0;
};

// One per process: a task "TimerThread" that calls its callback every period.
class OSTimer {
public:
    static OSTimer& getInstance();

    // 0; 0x80000000 when already running, for a period of 0 or not below
    // 1000 ms, or when the task cannot be made.
    jerr_t start(unsigned int periodMs, IOSTimerCallback& callback);
    // 0 once the task has ended; 0x80000000 when not running. Must not be
    // called from the timer task.
    jerr_t stop();
    jerr_t onOSTimer();
    bool isRunning() const;

    ~OSTimer();

private:
    OSTimer();
    OSTimer(const OSTimer&) = delete;
    OSTimer& operator=(const OSTimer&) = delete;

    static void taskEntry(void* argument);

    std::atomic<IOSTimerCallback*> m_Callback;
    std::atomic<int> m_RunState;  // 0 idle, 1 starting, 2 running, 3 stop requested, 4 task ended
    unsigned short m_TaskId;
    std::atomic<unsigned int> m_PeriodMs;
};

class IObjectTimerObserver {
public:
    virtual int onTimer(unsigned int timerId, unsigned int count) = 0;
    virtual ~IObjectTimerObserver() {}
};

class IObjectTimer {
public:
    virtual jerr_t start() = 0;
    virtual jerr_t stop() = 0;
    virtual jerr_t restart() = 0;
    virtual unsigned int getTimerId() const = 0;
    virtual unsigned int getCount() const = 0;
    virtual unsigned int getElapsedTime() const = 0;
    virtual bool isValid() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool isNull() const = 0;
    virtual jerr_t dump() const = 0;
    virtual ~IObjectTimer() {}
};

class ObjectTimer : public IObjectTimer {
public:
    ObjectTimer();

    jerr_t start() override;
    jerr_t stop() override;
    jerr_t restart() override;
    unsigned int getTimerId() const override { return m_TimerId; }
    unsigned int getCount() const override { return m_ExpiryCount; }
    unsigned int getElapsedTime() const override;
    bool isValid() const override { return m_State != STATE_INVALID; }
    bool isRunning() const override { return m_State == STATE_RUNNING; }
    bool isNull() const override { return false; }
    jerr_t dump() const override;

    virtual jerr_t initialize(unsigned int timerId);
    // 0x80000002 for a period of 0 (nothing changed).
    virtual jerr_t initialize(unsigned int timerId, unsigned int periodMs, bool oneShot,
                              IObjectTimerObserver* observer);
    virtual jerr_t release();

    // Calls the observer at most once when at least one period has passed.
    jerr_t run();
    // The expiry step of run() without the call: true when the observer is
    // due, with the count to hand it.
    bool advance(unsigned int now, unsigned int* count);
    IObjectTimerObserver* observer() const { return m_Observer; }

private:
    enum { STATE_INVALID = 0, STATE_STOPPED = 1, STATE_RUNNING = 2 };

    unsigned int m_TimerId;
    unsigned int m_Period;
    bool m_OneShot;
    IObjectTimerObserver* m_Observer;
    unsigned int m_State;
    unsigned int m_PrevTime;
    unsigned int m_ExpiryCount;
};

class NullObjectTimer : public IObjectTimer {
public:
    static NullObjectTimer& getInstance();

    jerr_t start() override { return 0; }
    jerr_t stop() override { return 0; }
    jerr_t restart() override { return 0; }
    unsigned int getTimerId() const override { return 0xFFFFFFFFu; }
    unsigned int getCount() const override { return 0; }
    unsigned int getElapsedTime() const override { return 0; }
    bool isValid() const override { return false; }
    bool isRunning() const override { return false; }
    bool isNull() const override { return true; }
    jerr_t dump() const override { return 0; }
};

// A thread's timers, guarded by the thread's "TMSThread" mutex.
class ThreadTimerManager {
public:
    typedef std::list<ObjectTimer> TimerList;

    ThreadTimerManager();
    ~ThreadTimerManager();

    jerr_t initialize(const TMSMutex& mutex);
    jerr_t release();
    jerr_t addTimer(unsigned int timerId);
    // 0x80000002 for a period of 0: such a timer could never fire.
    jerr_t addTimer(unsigned int timerId, unsigned int periodMs, bool oneShot, IObjectTimerObserver& observer);
    // 0x80000009 when no timer has the id; releaseOnly keeps a released entry.
    jerr_t deleteTimer(unsigned int timerId, bool releaseOnly);
    IObjectTimer& getTimer(unsigned int timerId);
    const IObjectTimer& getTimer(unsigned int timerId) const;
    TimerList::iterator find(unsigned int timerId);
    TimerList::const_iterator find(unsigned int timerId) const;
    TimerList::const_iterator end() const { return m_TimerList.end(); }
    // Runs every timer in list order; observers are called without the lock.
    jerr_t run();

private:
    bool usable() const { return m_Mutex != nullptr && m_Mutex->isValid(); }

    TimerList m_TimerList;
    const TMSMutex* m_Mutex;
    // While run() walks the list, removals from inside observers are
    // deferred until the walk is over.
    bool m_Running;
    std::list<const ObjectTimer*> m_DeferredErase;
};

// Stopwatch printing to the standard output.
class MeasurementTimer {
public:
    MeasurementTimer();
    MeasurementTimer(const char* startText, const char* traceText, const char* endText);
    MeasurementTimer(const char* startText, const char* endText);
    virtual ~MeasurementTimer();

    jerr_t start();
    jerr_t trace();
    jerr_t stop();

private:
    const char* m_StartText;
    const char* m_TraceText;
    const char* m_EndText;
    ObjectTimer m_Timer;
};

}  // namespace TMS

#endif  // TMS_OBJECTTIMER_H
