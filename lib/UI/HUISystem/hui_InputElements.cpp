#include "UI/HUISystem/hui_InputElements.h"

#include <cstring>

namespace HUISYSTEM {

namespace {

template <typename Face>
unsigned int answer(const char* asked, const char* name, Face* face, IHUIElement*& out)
{
    out = nullptr;
    if (asked == nullptr || std::strcmp(asked, name) != 0) {
        return kElementInvalid;
    }
    out = face;
    return 0;
}

void setStatus(unsigned int* status, unsigned int value)
{
    if (status != nullptr) {
        *status = value;
    }
}

}  // namespace

AppSwitchElement::AppSwitchElement() : m_Pressed(false), m_TimeStamp(0), m_Observers(ElementObservers::DISPLACING) {}

unsigned int AppSwitchElement::queryInterface(const char* interfaceName, IHUIElement*& out)
{
    return answer<ISwitchElement>(interfaceName, "ISwitchElement", this, out);
}

unsigned int AppSwitchElement::registerObserver(IHUIElementObserver& observer)
{
    return m_Observers.registerFirst(observer);
}

unsigned int AppSwitchElement::unregisterObserver(IHUIElementObserver& observer)
{
    return m_Observers.unregisterFirst(observer);
}

unsigned int AppSwitchElement::registerSecondObserver(IHUIElementObserver& observer)
{
    return m_Observers.registerSecond(observer);
}

unsigned int AppSwitchElement::unregisterSecondObserver(IHUIElementObserver& observer)
{
    return m_Observers.unregisterSecond(observer, true);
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

AppTouchElement::AppTouchElement() : m_Observers(ElementObservers::EXCLUSIVE), m_Touched(false) {}

unsigned int AppTouchElement::queryInterface(const char* interfaceName, IHUIElement*& out)
{
    return answer<ITouchElement>(interfaceName, "ITouchElement", this, out);
}

unsigned int AppTouchElement::registerObserver(IHUIElementObserver& observer)
{
    return m_Observers.registerFirst(observer);
}

unsigned int AppTouchElement::unregisterObserver(IHUIElementObserver& observer)
{
    return m_Observers.unregisterFirst(observer);
}

unsigned int AppTouchElement::registerSecondObserver(IHUIElementObserver& observer)
{
    return m_Observers.registerSecond(observer);
}

unsigned int AppTouchElement::unregisterSecondObserver(IHUIElementObserver& observer)
{
    return m_Observers.unregisterSecond(observer, false);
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
