/*
 * Decides when a finger's update may go out: merge marks a repeat of the same status as held if it
 * comes within HoldTime of the last send, and canSend lifts the hold once that time is up.
 */
#include "UI/GUIWidget/HUITouchPoint.h"

#include "UI/GUIWidget/GUIClock.h"

namespace UIWidgets {

HUITouchPoint::HUITouchPoint(unsigned char touchId, TouchStatus status, unsigned timeStamp, double x, double y,
                             double pressure)
    : m_TouchId(touchId), m_Status(status), m_X(clip(x)), m_Y(clip(y)), m_Pressure(clip(pressure)),
      m_TimeStamp(timeStamp), m_LastSendTime(currentTime()), m_Held(false)
{
}

double HUITouchPoint::clip(double value)
{
    return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

unsigned HUITouchPoint::currentTime()
{
    return GUIClock::now();
}

unsigned HUITouchPoint::diffTime() const
{
    return currentTime() - m_LastSendTime;
}

unsigned HUITouchPoint::send()
{
    m_LastSendTime = currentTime();
    return 0;
}

bool HUITouchPoint::merge(const HUITouchPoint& other)
{
    if (other.m_TouchId != m_TouchId) {
        return false;
    }
    // Must compare before m_Status is overwritten. After a send at 1000, a second Moved at 1030 is
    // held until 1045; a change to Released isn't held.
    m_Held = other.m_Status == m_Status && diffTime() < HoldTime;
    m_Status = other.m_Status;
    m_X = other.m_X;
    m_Y = other.m_Y;
    m_Pressure = other.m_Pressure;
    m_TimeStamp = other.m_TimeStamp;
    return !m_Held;
}

bool HUITouchPoint::canSend() const
{
    return !m_Held || diffTime() >= HoldTime;
}

} // namespace UIWidgets
