/*
 * Counts the registrations on one shared timer and flips a common on/off phase at each tick. start
 * and stop must be paired: the timer is killed when the last registration goes, so three starts
 * need three stops.
 */
#include "TavrinGUI/Common/TavrinChOnBlinkTimer.h"

#include <QTimerEvent>

namespace TAVRIN {

TavrinChOnBlinkTimer* TavrinChOnBlinkTimer::getInstance()
{
    static TavrinChOnBlinkTimer instance;
    return &instance;
}

TavrinChOnBlinkTimer::TavrinChOnBlinkTimer() : m_TimerId(0), m_Count(0), m_BlinkValue(false) {}

TavrinChOnBlinkTimer::~TavrinChOnBlinkTimer()
{
    if (m_TimerId != 0) {
        killTimer(m_TimerId);
    }
}

unsigned int TavrinChOnBlinkTimer::start()
{
    if (m_TimerId == 0) {
        m_TimerId = startTimer(kIntervalMs, Qt::CoarseTimer);
    }
    ++m_Count;
    return 0;
}

unsigned int TavrinChOnBlinkTimer::stop()
{
    if (m_TimerId == 0 || m_Count == 0) {
        return 0x80000000u;
    }
    if (--m_Count == 0) {
        killTimer(m_TimerId);
        m_TimerId = 0;
    }
    return 0;
}

void TavrinChOnBlinkTimer::timerEvent(QTimerEvent* event)
{
    if (event == nullptr || event->timerId() != m_TimerId || m_TimerId == 0) {
        return;
    }
    // The phase is kept when the timer stops: the next start goes on from it.
    m_BlinkValue = !m_BlinkValue;
    // Sent after the flip, so a slot that reads blinkValue sees the new phase.
    emit blink();
}

}  // namespace TAVRIN
