#include "TMS/ObjectTimer.h"

#include "oswrap/oswrap.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace TMS {

unsigned int diffTime(unsigned int a, unsigned int b) { return a - b; }

unsigned int offsetTime(unsigned int t, int offset) { return t + static_cast<unsigned int>(offset); }

unsigned int now1ms()
{
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

// ---- OSTimer ----------------------------------------------------------------

OSTimer& OSTimer::getInstance()
{
    static OSTimer instance;
    return instance;
}

OSTimer::OSTimer() : m_Callback(nullptr), m_RunState(0), m_TaskId(0), m_PeriodMs(0) {}

OSTimer::~OSTimer()
{
    if (isRunning()) {
        (void)stop();
    }
}

bool OSTimer::isRunning() const
{
    const int state = m_RunState.load();
    return state == 1 || state == 2;  // a task just started counts as running
}

jerr_t OSTimer::start(unsigned int periodMs, IOSTimerCallback& callback)
{
    if (periodMs == 0 || periodMs >= 1000) {
        return err(0x80000000u);
    }
    int expected = 0;
    if (!m_RunState.compare_exchange_strong(expected, 1)) {
        return err(0x80000000u);
    }
    m_PeriodMs.store(periodMs);
    m_Callback.store(&callback);
    T_OSF_CTSK record = {};
    record.task = &OSTimer::taskEntry;
    record.itskpri = 0;
    record.stksz = 512;
    record.name = "TimerThread";
    unsigned short id = 0;
    if (oswrap_AcreTsk(&id, &record) != OSWRAP_E_OK || id == 0) {
        m_Callback.store(nullptr);
        m_RunState.store(0);
        return err(0x80000000u);
    }
    m_TaskId = id;
    if (oswrap_StaTsk(id, this) != OSWRAP_E_OK) {
        (void)oswrap_DelTsk(id);
        m_TaskId = 0;
        m_Callback.store(nullptr);
        m_RunState.store(0);
        return err(0x80000000u);
    }
    return 0;
}

jerr_t OSTimer::stop()
{
    int state = m_RunState.load();
    // A task still starting up counts as running: it will see the request.
    if (state != 1 && state != 2) {
        return err(0x80000000u);
    }
    if (!m_RunState.compare_exchange_strong(state, 3)) {
        return err(0x80000000u);
    }
    while (m_RunState.load() != 4) {
        (void)oswrap_WaiTsk(10);
    }
    (void)oswrap_DelTsk(m_TaskId);
    m_TaskId = 0;
    m_PeriodMs.store(0);
    m_Callback.store(nullptr);
    // Back to idle, so a later repository can start the timer again.
    m_RunState.store(0);
    return 0;
}

jerr_t OSTimer::onOSTimer()
{
    IOSTimerCallback* callback = m_Callback.load();
    if (callback != nullptr) {
        (void)callback->onOSTimer();
    }
    return 0;
}

void OSTimer::taskEntry(void* argument)
{
    OSTimer* self = static_cast<OSTimer*>(argument);
    int expected = 1;
    (void)self->m_RunState.compare_exchange_strong(expected, 2);
    bool completed = true;
    while (self->m_RunState.load() != 3) {
        if (completed) {
            (void)self->onOSTimer();
        }
        const unsigned int period = self->m_PeriodMs.load();
        struct timespec interval;
        interval.tv_sec = 0;
        interval.tv_nsec = static_cast<long>(period) * 1000000L;
        completed = (nanosleep(&interval, nullptr) == 0);
    }
    self->m_RunState.store(4);
}

// ---- ObjectTimer ------------------------------------------------------------

ObjectTimer::ObjectTimer()
    : m_TimerId(0xFFFFFFFFu),
      m_Period(0),
      m_OneShot(false),
      m_Observer(nullptr),
      m_State(STATE_INVALID),
      m_PrevTime(0),
      m_ExpiryCount(0)
{
}

jerr_t ObjectTimer::initialize(unsigned int timerId)
{
    m_TimerId = timerId;
    m_Period = 0xFFFFFFFFu;
    m_OneShot = false;
    m_Observer = nullptr;
    m_State = STATE_STOPPED;
    m_PrevTime = 0;
    m_ExpiryCount = 0;
    return 0;
}

jerr_t ObjectTimer::initialize(unsigned int timerId, unsigned int periodMs, bool oneShot,
                               IObjectTimerObserver* observer)
{
    if (periodMs == 0) {
        return err(0x80000002u);
    }
    m_TimerId = timerId;
    m_Period = periodMs;
    m_OneShot = oneShot;
    m_Observer = observer;
    m_State = STATE_STOPPED;
    m_PrevTime = 0;
    m_ExpiryCount = 0;
    return 0;
}

jerr_t ObjectTimer::release()
{
    m_TimerId = 0xFFFFFFFFu;
    m_Period = 0;
    m_OneShot = false;
    m_Observer = nullptr;
    m_State = STATE_INVALID;
    m_PrevTime = 0;
    m_ExpiryCount = 0;
    return 0;
}

jerr_t ObjectTimer::start()
{
    if (m_State == STATE_INVALID) {
        return err(0x80000000u);
    }
    m_State = STATE_RUNNING;
    m_PrevTime = now1ms();
    m_ExpiryCount = 0;
    return 0;
}

jerr_t ObjectTimer::stop()
{
    if (m_State == STATE_INVALID) {
        return err(0x80000000u);
    }
    m_State = STATE_STOPPED;
    m_PrevTime = 0;
    m_ExpiryCount = 0;
    return 0;
}

jerr_t ObjectTimer::restart() { return start(); }

unsigned int ObjectTimer::getElapsedTime() const { return diffTime(now1ms(), m_PrevTime); }

jerr_t ObjectTimer::dump() const
{
    std::printf("[%d, %d] m_PrevTime = %08X\n", static_cast<int>(m_TimerId), static_cast<int>(m_ExpiryCount),
                m_PrevTime);
    return 0;
}

bool ObjectTimer::advance(unsigned int now, unsigned int* count)
{
    if (m_Observer == nullptr || m_State != STATE_RUNNING || m_Period == 0) {
        return false;
    }
    const unsigned int elapsed = diffTime(now, m_PrevTime);
    if (elapsed < m_Period) {
        return false;
    }
    // The observer hears of the first expiry; the count and the reference
    // time then step over every period that passed, staying on the grid.
    ++m_ExpiryCount;
    *count = m_ExpiryCount;
    m_PrevTime += m_Period;
    if (m_OneShot) {
        (void)stop();
        return true;
    }
    const unsigned int more = (elapsed - m_Period) / m_Period;
    m_ExpiryCount += more;
    m_PrevTime += more * m_Period;
    return true;
}

jerr_t ObjectTimer::run()
{
    if (m_Observer == nullptr) {
        return 0;
    }
    if (m_State == STATE_INVALID) {
        return err(0x80000000u);
    }
    unsigned int count = 0;
    if (advance(now1ms(), &count)) {
        (void)m_Observer->onTimer(m_TimerId, count);
    }
    return 0;
}

// ---- NullObjectTimer ----------------------------------------------------------

NullObjectTimer& NullObjectTimer::getInstance()
{
    static NullObjectTimer instance;
    return instance;
}

// ---- ThreadTimerManager -------------------------------------------------------

ThreadTimerManager::ThreadTimerManager() : m_Mutex(nullptr), m_Running(false) {}

ThreadTimerManager::~ThreadTimerManager() {}

jerr_t ThreadTimerManager::initialize(const TMSMutex& mutex)
{
    m_Mutex = &mutex;
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    m_TimerList.clear();
    return 0;
}

jerr_t ThreadTimerManager::release()
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    if (m_Running) {
        for (ObjectTimer& timer : m_TimerList) {
            (void)timer.release();
            m_DeferredErase.push_back(&timer);
        }
        return 0;
    }
    m_TimerList.clear();
    return 0;
}

ThreadTimerManager::TimerList::iterator ThreadTimerManager::find(unsigned int timerId)
{
    for (TimerList::iterator it = m_TimerList.begin(); it != m_TimerList.end(); ++it) {
        if (it->getTimerId() == timerId) {
            return it;
        }
    }
    return m_TimerList.end();
}

ThreadTimerManager::TimerList::const_iterator ThreadTimerManager::find(unsigned int timerId) const
{
    for (TimerList::const_iterator it = m_TimerList.begin(); it != m_TimerList.end(); ++it) {
        if (it->getTimerId() == timerId) {
            return it;
        }
    }
    return m_TimerList.end();
}

jerr_t ThreadTimerManager::addTimer(unsigned int timerId)
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    TimerList::iterator it = find(timerId);
    if (it != m_TimerList.end()) {
        return it->initialize(timerId);
    }
    ObjectTimer timer;
    (void)timer.initialize(timerId);
    m_TimerList.push_back(timer);
    return 0;
}

jerr_t ThreadTimerManager::addTimer(unsigned int timerId, unsigned int periodMs, bool oneShot,
                                    IObjectTimerObserver& observer)
{
    if (!usable()) {
        return err(0x80000004u);
    }
    if (periodMs == 0) {
        return err(0x80000002u);
    }
    TMSMutexLocker lock(m_Mutex);
    TimerList::iterator it = find(timerId);
    if (it != m_TimerList.end()) {
        return it->initialize(timerId, periodMs, oneShot, &observer);
    }
    ObjectTimer timer;
    const jerr_t result = timer.initialize(timerId, periodMs, oneShot, &observer);
    if (result != 0) {
        return result;
    }
    m_TimerList.push_back(timer);
    return 0;
}

jerr_t ThreadTimerManager::deleteTimer(unsigned int timerId, bool releaseOnly)
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    TimerList::iterator it = find(timerId);
    if (it == m_TimerList.end()) {
        return err(0x80000009u);
    }
    if (releaseOnly) {
        return it->release();
    }
    if (m_Running) {
        (void)it->release();
        m_DeferredErase.push_back(&*it);
        return 0;
    }
    m_TimerList.erase(it);
    return 0;
}

IObjectTimer& ThreadTimerManager::getTimer(unsigned int timerId)
{
    if (!usable()) {
        return NullObjectTimer::getInstance();
    }
    TMSMutexLocker lock(m_Mutex);
    TimerList::iterator it = find(timerId);
    if (it == m_TimerList.end()) {
        return NullObjectTimer::getInstance();
    }
    return *it;
}

const IObjectTimer& ThreadTimerManager::getTimer(unsigned int timerId) const
{
    if (!usable()) {
        return NullObjectTimer::getInstance();
    }
    TMSMutexLocker lock(m_Mutex);
    TimerList::const_iterator it = find(timerId);
    if (it == m_TimerList.end()) {
        return NullObjectTimer::getInstance();
    }
    return *it;
}

jerr_t ThreadTimerManager::run()
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    if (m_Running) {
        return 0;  // an observer ran the list again from inside a callback
    }
    m_Running = true;
    for (TimerList::iterator it = m_TimerList.begin(); it != m_TimerList.end(); ++it) {
        unsigned int count = 0;
        if (!it->advance(now1ms(), &count)) {
            continue;
        }
        IObjectTimerObserver* observer = it->observer();
        const unsigned int id = it->getTimerId();
        // The observer runs without the thread lock, so whatever it logs
        // never enters the debug print section holding that lock.
        (void)m_Mutex->end();
        (void)observer->onTimer(id, count);
        (void)m_Mutex->begin();
    }
    m_Running = false;
    for (const ObjectTimer* doomed : m_DeferredErase) {
        for (TimerList::iterator it = m_TimerList.begin(); it != m_TimerList.end(); ++it) {
            if (&*it == doomed) {
                m_TimerList.erase(it);
                break;
            }
        }
    }
    m_DeferredErase.clear();
    return 0;
}

// ---- MeasurementTimer -----------------------------------------------------------

namespace {
const char* const kMeasureStart = "[i] MeasurementTimer   start";
const char* const kMeasureTrace = "[i] MeasurementTimer   trace";
const char* const kMeasureEnd = "[i] MeasurementTimer   end  ";
}  // namespace

MeasurementTimer::MeasurementTimer() : m_StartText(kMeasureStart), m_TraceText(kMeasureTrace), m_EndText(kMeasureEnd)
{
    start();
}

MeasurementTimer::MeasurementTimer(const char* startText, const char* traceText, const char* endText)
    : m_StartText(startText), m_TraceText(traceText), m_EndText(endText)
{
    start();
}

MeasurementTimer::MeasurementTimer(const char* startText, const char* endText)
    : m_StartText(startText), m_TraceText(kMeasureTrace), m_EndText(endText)
{
    start();
}

MeasurementTimer::~MeasurementTimer()
{
    if (m_Timer.isRunning()) {
        stop();
    }
}

jerr_t MeasurementTimer::start()
{
    (void)m_Timer.initialize(0);
    (void)m_Timer.start();
    if (m_StartText != nullptr) {
        std::printf("%s\t\t", m_StartText);
    }
    std::printf("0ms\n");
    return 0;
}

jerr_t MeasurementTimer::trace()
{
    if (!m_Timer.isRunning()) {
        return err(0x80000000u);
    }
    if (m_TraceText != nullptr) {
        std::printf("%s\t\t", m_TraceText);
    }
    std::printf("%dms\n", static_cast<int>(m_Timer.getElapsedTime()));
    return 0;
}

jerr_t MeasurementTimer::stop()
{
    if (!m_Timer.isRunning()) {
        return err(0x80000000u);
    }
    if (m_EndText != nullptr) {
        std::printf("%s\t\t", m_EndText);
    }
    std::printf("%dms\n", static_cast<int>(m_Timer.getElapsedTime()));
    (void)m_Timer.stop();
    return 0;
}

}  // namespace TMS
