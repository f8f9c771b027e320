#include "UI/HUISystem/hui_ObjectTimer.h"

#include "UI/HUISystem/hui_Result.h"
#include "oswrap/oswrap.h"

#include <cstdio>

namespace HUISYSTEM {

unsigned int diffTime(unsigned int a, unsigned int b)
{
    return a - b;
}

unsigned int offsetTime(unsigned int t, int offset)
{
    return t + static_cast<unsigned int>(offset);
}

namespace {

unsigned int nowMs()
{
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

}  // namespace

ObjectTimer::ObjectTimer()
    : m_TimerId(kUnset), m_Period(0), m_OneShot(false), m_pObserver(nullptr), m_State(INVALID), m_PrevTime(0),
      m_Count(0)
{
}

unsigned int ObjectTimer::initialize(unsigned int timerId, unsigned int periodMs, bool oneShot,
                                     IObjectTimerObserver& observer)
{
    if (periodMs == 0) {
        return ERR_GENERAL;
    }
    m_TimerId = timerId;
    m_Period = periodMs;
    m_OneShot = oneShot;
    m_pObserver = &observer;
    m_State = STOPPED;
    m_PrevTime = 0;
    m_Count = 0;
    return RES_NONE;
}

unsigned int ObjectTimer::release()
{
    *this = ObjectTimer();
    return RES_NONE;
}

unsigned int ObjectTimer::start()
{
    if (m_State == INVALID) {
        return ERR_GENERAL;
    }
    m_State = RUNNING;
    m_PrevTime = nowMs();
    m_Count = 0;
    return RES_NONE;
}

unsigned int ObjectTimer::stop()
{
    if (m_State == INVALID) {
        return ERR_GENERAL;
    }
    m_State = STOPPED;
    m_PrevTime = 0;
    m_Count = 0;
    return RES_NONE;
}

unsigned int ObjectTimer::dump() const
{
    std::printf("[%d, %d] m_PrevTime = %08X\n", static_cast<int>(m_TimerId), static_cast<int>(m_Count), m_PrevTime);
    return RES_NONE;
}

unsigned int ObjectTimer::run()
{
    if (m_State == INVALID) {
        return ERR_GENERAL;
    }
    if (m_State != RUNNING) {
        return RES_NONE;
    }
    unsigned int elapsed = diffTime(nowMs(), m_PrevTime);
    while (elapsed >= m_Period) {
        ++m_Count;
        const unsigned int id = m_TimerId;
        const unsigned int period = m_Period;
        (void)m_pObserver->onTimer(id, m_Count);
        // The callback may have stopped, re-armed or released this timer:
        // then the periods already due are not its any more.
        if (m_State != RUNNING || m_TimerId != id || m_Period != period) {
            break;
        }
        elapsed -= m_Period;
        m_PrevTime = offsetTime(m_PrevTime, static_cast<int>(m_Period));
        if (m_OneShot) {
            (void)stop();
            break;
        }
    }
    return RES_NONE;
}

NullObjectTimer& NullObjectTimer::getInstance()
{
    static NullObjectTimer s_instance;
    return s_instance;
}

TimerManager::TimerManager() : m_Running(false) {}

unsigned int TimerManager::initialize()
{
    return release();
}

unsigned int TimerManager::release()
{
    if (m_Running) {
        for (ObjectTimer& timer : m_Timers) {
            (void)timer.release();
        }
        for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
            doom(it);
        }
        return RES_NONE;
    }
    m_Timers.clear();
    return RES_NONE;
}

TimerManager::List::iterator TimerManager::find(unsigned int timerId)
{
    for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
        if (it->getTimerId() == timerId) {
            return it;
        }
    }
    return m_Timers.end();
}

TimerManager::List::const_iterator TimerManager::find(unsigned int timerId) const
{
    for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
        if (it->getTimerId() == timerId) {
            return it;
        }
    }
    return m_Timers.end();
}

unsigned int TimerManager::addTimer(unsigned int timerId, unsigned int periodMs, bool oneShot,
                                    IObjectTimerObserver& observer)
{
    auto it = find(timerId);
    if (it != m_Timers.end()) {
        (void)it->initialize(timerId, periodMs, oneShot, observer);
        return RES_NONE;
    }
    m_Timers.emplace_back();
    (void)m_Timers.back().initialize(timerId, periodMs, oneShot, observer);
    return RES_NONE;
}

unsigned int TimerManager::deleteTimer(unsigned int timerId, bool releaseOnly)
{
    auto it = find(timerId);
    if (it == m_Timers.end()) {
        return ERR_GENERAL;
    }
    (void)it->release();
    if (!releaseOnly) {
        if (m_Running) {
            doom(it);
        } else {
            m_Timers.erase(it);
        }
    }
    return RES_NONE;
}

IObjectTimer& TimerManager::getTimer(unsigned int timerId)
{
    auto it = find(timerId);
    if (it == m_Timers.end()) {
        return NullObjectTimer::getInstance();
    }
    return *it;
}

const IObjectTimer& TimerManager::getTimer(unsigned int timerId) const
{
    auto it = find(timerId);
    if (it == m_Timers.end()) {
        return NullObjectTimer::getInstance();
    }
    return *it;
}

void TimerManager::doom(List::iterator it)
{
    for (auto doomed : m_Doomed) {
        if (doomed == it) {
            return;
        }
    }
    m_Doomed.push_back(it);
}

unsigned int TimerManager::run()
{
    const bool outer = !m_Running;
    m_Running = true;
    // Entries appended by a callback are run too; a list keeps every
    // iterator valid meanwhile.
    for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
        (void)it->run();
    }
    if (outer) {
        m_Running = false;
        for (auto it : m_Doomed) {
            m_Timers.erase(it);
        }
        m_Doomed.clear();
    }
    return RES_NONE;
}

}  // namespace HUISYSTEM
