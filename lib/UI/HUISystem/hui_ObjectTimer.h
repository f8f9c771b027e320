// Polled millisecond timers of panel objects: each run fires a timer once
// for every whole period that has passed, keeping its phase.
#ifndef UI_HUISYSTEM_HUI_OBJECTTIMER_H
#define UI_HUISYSTEM_HUI_OBJECTTIMER_H

#include <cstddef>
#include <list>

namespace HUISYSTEM {

// Lets callers work with timers through IObjectTimer, which has two implementations: ObjectTimer,
// holding the period, state and count, and NullObjectTimer, whose answers are fixed. TimerManager
// stores its ObjectTimer entries by value in a list and looks them up by timer id. An entry
// deleted from inside a callback stays in that list until the run is over, so the walk does not
// lose its place.
unsigned int diffTime(unsigned int a, unsigned int b);
unsigned int offsetTime(unsigned int t, int offset);

class IObjectTimerObserver {
public:
    virtual unsigned int onTimer(unsigned int timerId, unsigned int count) = 0;
    virtual ~IObjectTimerObserver() {}
};

class IObjectTimer {
public:
    virtual unsigned int start() = 0;
    virtual unsigned int stop() = 0;
    virtual unsigned int getTimerId() const = 0;
    virtual unsigned int getCount() const = 0;
    virtual bool isValid() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool isNull() const = 0;
    virtual unsigned int dump() const = 0;
    virtual ~IObjectTimer() {}
};

class ObjectTimer : public IObjectTimer {
public:
    // NullObjectTimer reports this same id, so a real timer should not use it.
    static const unsigned int kUnset = 0xFFFFFFFFu;
    enum State { INVALID = 0, STOPPED = 1, RUNNING = 2 };

    ObjectTimer();
    unsigned int start() override;
    unsigned int stop() override;
    unsigned int getTimerId() const override { return m_TimerId; }
    unsigned int getCount() const override { return m_Count; }
    // True for a stopped timer as well as a running one; only INVALID fails.
    bool isValid() const override { return m_State != INVALID; }
    bool isRunning() const override { return m_State == RUNNING; }
    bool isNull() const override { return false; }
    unsigned int dump() const override;

    virtual unsigned int initialize(unsigned int timerId, unsigned int periodMs, bool oneShot,
                                    IObjectTimerObserver& observer);
    virtual unsigned int release();
    unsigned int run();

private:
    unsigned int m_TimerId;
    unsigned int m_Period;
    bool m_OneShot;
    // Not owned: the implicit destructor leaves it alone, so the observer must live as long as the
    // timer may call it.
    IObjectTimerObserver* m_pObserver;
    unsigned int m_State;
    unsigned int m_PrevTime;
    unsigned int m_Count;
};

// Stateless; start() and stop() return 0 without doing anything, so a caller has to ask isNull()
// or isValid() to learn that no timer is there.
class NullObjectTimer : public IObjectTimer {
public:
    static NullObjectTimer& getInstance();
    unsigned int start() override { return 0; }
    unsigned int stop() override { return 0; }
    unsigned int getTimerId() const override { return ObjectTimer::kUnset; }
    unsigned int getCount() const override { return 0; }
    bool isValid() const override { return false; }
    bool isRunning() const override { return false; }
    bool isNull() const override { return true; }
    unsigned int dump() const override { return 0; }
};

class TimerManager {
public:
    // A list keeps iterators and references to an entry usable while other entries are added or
    // erased, which m_Doomed relies on.
    typedef std::list<ObjectTimer> List;

    TimerManager();
    unsigned int initialize();
    unsigned int release();
    List::iterator find(unsigned int timerId);
    List::const_iterator find(unsigned int timerId) const;
    List::const_iterator end() const { return m_Timers.end(); }
    unsigned int addTimer(unsigned int timerId, unsigned int periodMs, bool oneShot, IObjectTimerObserver& observer);
    unsigned int deleteTimer(unsigned int timerId, bool releaseOnly);
    IObjectTimer& getTimer(unsigned int timerId);
    const IObjectTimer& getTimer(unsigned int timerId) const;
    unsigned int run();
    size_t size() const { return m_Timers.size(); }

private:
    void doom(List::iterator it);

    List m_Timers;
    // Entries deleted from inside a callback: released at once, erased
    // when the run is over.
    bool m_Running;
    // These point into m_Timers, so an entry must not be erased while its iterator still waits
    // here.
    std::list<List::iterator> m_Doomed;
};

}  // namespace HUISYSTEM

#endif
