#include "UI/HUISystem/hui_InputElements.h"

namespace HUISYSTEM {

// The switch lets a displaced second observer leave on its own.
AppSwitchElement::AppSwitchElement()
    : SingleFaceElement<ISwitchElement>("ISwitchElement", ElementObservers::DISPLACING, true),
      m_Pressed(false),
      m_TimeStamp(0)
{
}

bool AppSwitchElement::isConducted(unsigned int* status) const
{
    setStatus(status, 0);
    return m_Pressed;
}

unsigned int AppSwitchElement::timestamp(unsigned int* status) const
{
    setStatus(status, 0);
    return m_TimeStamp;
}

bool AppSwitchElement::notify(bool pressed, unsigned int timeStamp)
{
    if (pressed == m_Pressed) {
        return true;
    }
    m_Pressed = pressed;
    m_TimeStamp = timeStamp;
    if (IHUIElementObserver* observer = m_Observers.target()) {
        (void)observer->elementStateChanged(static_cast<ISwitchElement&>(*this));
    }
    return true;
}

AppTouchElement::AppTouchElement()
    : SingleFaceElement<ITouchElement>("ITouchElement", ElementObservers::EXCLUSIVE, false), m_Touched(false)
{
}

bool AppTouchElement::isTouched(unsigned int* status) const
{
    setStatus(status, 0);
    return m_Touched;
}

bool AppTouchElement::notify(bool touched)
{
    if (touched == m_Touched) {
        return true;
    }
    m_Touched = touched;
    // Only the first observer hears a touch.
    if (IHUIElementObserver* observer = m_Observers.first()) {
        (void)observer->elementStateChanged(static_cast<ITouchElement&>(*this));
    }
    return true;
}

}  // namespace HUISYSTEM
