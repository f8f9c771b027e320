/*
 * Keeps one Qt timer alive for as long as its user count is above zero: each start() must be
 * paired with one stop(), and the tick flips the phase that listeners read through blinkValue().
 */
#include "TavrinGUI/Service/TavrinAutomixerChOnBlinkTimer.h"

#include <QTimerEvent>

namespace TAVRIN {

TavrinAutomixerChOnBlinkTimer& TavrinAutomixerChOnBlinkTimer::getInstance()
{
    static TavrinAutomixerChOnBlinkTimer clock;
    return clock;
}

TavrinAutomixerChOnBlinkTimer::TavrinAutomixerChOnBlinkTimer() : QObject(nullptr), m_timerId(0), m_users(0), m_phase(0)
{
}

TavrinAutomixerChOnBlinkTimer::~TavrinAutomixerChOnBlinkTimer()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
    }
}

unsigned int TavrinAutomixerChOnBlinkTimer::start()
{
    if (m_timerId == 0) {
        m_timerId = startTimer(kIntervalMs, Qt::CoarseTimer);
    }
    ++m_users;
    return 0;
}

unsigned int TavrinAutomixerChOnBlinkTimer::stop()
{
    if (m_timerId == 0 || m_users <= 0) {
        return 0x80000000u;
    }
    if (--m_users == 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    return 0;
}

void TavrinAutomixerChOnBlinkTimer::timerEvent(QTimerEvent* event)
{
    if (event == nullptr || m_timerId == 0 || event->timerId() != m_timerId) {
        return;
    }
    // The phase flips before the signal goes out, so a slot that calls blinkValue() reads the new
    // phase.
    m_phase = m_phase == 0 ? 1 : 0;
    emit blink();
}

}  // namespace TAVRIN
