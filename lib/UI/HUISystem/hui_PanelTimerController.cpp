/*
 * Counts millisecond timers down by the ticks that passed between two triggers and calls a timer's
 * handler when its time is used up. m_Timers owns the timers made by create(), and m_Active names
 * those being counted; in both, nullptr marks a free slot. start() and restart() put a timer in
 * the active list, and trigger() walks it. Handlers may call back into the controller during that
 * walk, so slots are emptied in place instead of erased.
 */
#include "UI/HUISystem/hui_PanelTimerController.h"

#include "oswrap/oswrap.h"

#include <algorithm>
#include <new>

namespace HUISYSTEM {

PanelTimerController::PanelTimerController()
    : m_Started(false), m_LastTick(0), m_Active(kGrowth, nullptr), m_Timers(kGrowth, nullptr), m_InTrigger(false)
{
}

PanelTimerController::~PanelTimerController()
{
    for (PanelTimerObject* timer : m_Timers) {
        delete timer;
    }
    for (PanelTimerObject* timer : m_Doomed) {
        delete timer;
    }
}

unsigned int PanelTimerController::getTimeTick()
{
    // Preset so that the tick is defined even if the call leaves it unwritten.
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

bool PanelTimerController::takeSlot(std::vector<PanelTimerObject*>& slots, PanelTimerObject* timer)
{
    auto it = std::find(slots.begin(), slots.end(), nullptr);
    if (it == slots.end()) {
        // With all 8 slots taken, the list grows to 16, the timer goes into slot 8, and 9 to 15
        // stay free for later calls.
        const size_t first = slots.size();
        try {
            slots.resize(first + kGrowth, nullptr);
        } catch (...) {
            return false;
        }
        slots[first] = timer;
        return true;
    }
    *it = timer;
    return true;
}

bool PanelTimerController::owns(PanelTimerObject& timer) const
{
    // Compares addresses only, so the timer itself is not read.
    return std::find(m_Timers.begin(), m_Timers.end(), &timer) != m_Timers.end();
}

PanelTimerObject* PanelTimerController::create(IPanelTimerHandler& handler)
{
    PanelTimerObject* timer = new (std::nothrow) PanelTimerObject(handler);
    if (timer == nullptr) {
        return nullptr;
    }
    // Without a slot nobody would own the timer, so it is freed here.
    if (!takeSlot(m_Timers, timer)) {
        delete timer;
        return nullptr;
    }
    return timer;
}

bool PanelTimerController::destroy(PanelTimerObject& timer)
{
    auto it = std::find(m_Timers.begin(), m_Timers.end(), &timer);
    if (it == m_Timers.end()) {
        return false;
    }
    // A destroyed timer must never fire again.
    (void)inactivate(timer);
    *it = nullptr;
    // The running handler still holds a reference to the timer. Freeing it now could also let a
    // new timer get the same address and pass the slot check in trigger().
    if (m_InTrigger) {
        m_Doomed.push_back(&timer);
    } else {
        delete &timer;
    }
    return true;
}

bool PanelTimerController::start(PanelTimerObject& timer, unsigned int interval, bool oneshot)
{
    if (interval == 0 || !owns(timer)) {
        return false;
    }
    timer.interval = interval;
    timer.remaining = interval;
    timer.oneshot = oneshot;
    m_LastTick = getTimeTick();
    return activate(timer);
}

bool PanelTimerController::restart(PanelTimerObject& timer)
{
    if (isActive(timer)) {
        return true;
    }
    if (!owns(timer) || timer.interval == 0) {
        return false;
    }
    // A one-shot that has fired has 0 left and gets its full interval again. A timer stopped with
    // 30 of 100 ms left goes on with 30.
    if (timer.remaining == 0) {
        timer.remaining = timer.interval;
    }
    return activate(timer);
}

bool PanelTimerController::stop(PanelTimerObject& timer)
{
    return inactivate(timer);
}

bool PanelTimerController::isActive(PanelTimerObject& timer) const
{
    return std::find(m_Active.begin(), m_Active.end(), &timer) != m_Active.end();
}

bool PanelTimerController::isOneshot(PanelTimerObject& timer) const
{
    return owns(timer) && timer.oneshot;
}

int PanelTimerController::activeSlotOf(PanelTimerObject& timer) const
{
    auto it = std::find(m_Active.begin(), m_Active.end(), &timer);
    return it == m_Active.end() ? -1 : static_cast<int>(it - m_Active.begin());
}

bool PanelTimerController::activate(PanelTimerObject& timer)
{
    if (isActive(timer)) {
        return true;
    }
    return takeSlot(m_Active, &timer);
}

// Succeeds for a timer that is not active too, and keeps remaining for a later restart().
bool PanelTimerController::inactivate(PanelTimerObject& timer)
{
    auto it = std::find(m_Active.begin(), m_Active.end(), &timer);
    if (it != m_Active.end()) {
        *it = nullptr;
    }
    return true;
}

bool PanelTimerController::trigger()
{
    const unsigned int now = getTimeTick();
    // Unsigned subtraction survives a wrap of the counter: from 0xFFFFFFF0 to 0x10 gives 32.
    const unsigned int elapsed = now - m_LastTick;
    m_LastTick = now;
    // The first call only sets the starting tick, as m_LastTick may still be 0.
    if (!m_Started) {
        m_Started = true;
        return true;
    }
    const bool outer = !m_InTrigger;
    m_InTrigger = true;
    // Goes by index and reads the size each time, because a handler that starts a timer may make
    // the vector reallocate.
    for (size_t i = 0; i < m_Active.size(); ++i) {
        PanelTimerObject* timer = m_Active[i];
        if (timer == nullptr) {
            continue;
        }
        // With 30 ms left, 10 elapsed leaves 20, while 30 or 45 elapsed fires once; a periodic
        // timer then starts again from its full interval.
        if (timer->remaining > elapsed) {
            timer->remaining -= elapsed;
            continue;
        }
        timer->remaining = 0;
        (void)timer->handler.timerEvent(*timer, now);
        // The handler may have destroyed or stopped the timer; only a timer
        // still active in this slot is reloaded or retired.
        if (i >= m_Active.size() || m_Active[i] != timer) {
            continue;
        }
        if (timer->oneshot) {
            m_Active[i] = nullptr;
        } else {
            timer->remaining = timer->interval;
        }
    }
    // A trigger() called from a handler leaves the freeing to the outermost call, whose walk may
    // still use those timers.
    if (outer) {
        m_InTrigger = false;
        for (PanelTimerObject* timer : m_Doomed) {
            delete timer;
        }
        m_Doomed.clear();
    }
    return true;
}

}  // namespace HUISYSTEM
