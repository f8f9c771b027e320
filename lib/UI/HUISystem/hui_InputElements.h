// Input elements over the switch and touch-sense applications: they keep the
// last state and report edges only.
#ifndef UI_HUISYSTEM_HUI_INPUTELEMENTS_H
#define UI_HUISYSTEM_HUI_INPUTELEMENTS_H

#include "UI/HUISystem/hui_Element.h"

#include <cstring>

namespace HUISYSTEM {

// An element with one typed face: answers the face's interface name and
// keeps its observers in the given style.
template <typename Face>
class SingleFaceElement : public IUnknownElement, public Face {
public:
    unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) override
    {
        out = nullptr;
        if (interfaceName == nullptr || std::strcmp(interfaceName, m_pName) != 0) {
            return kElementInvalid;
        }
        out = static_cast<Face*>(this);
        return 0;
    }
    unsigned int registerObserver(IHUIElementObserver& observer) override { return m_Observers.registerFirst(observer); }
    unsigned int unregisterObserver(IHUIElementObserver& observer) override
    {
        return m_Observers.unregisterFirst(observer);
    }
    unsigned int registerSecondObserver(IHUIElementObserver& observer) override
    {
        return m_Observers.registerSecond(observer);
    }
    unsigned int unregisterSecondObserver(IHUIElementObserver& observer) override
    {
        return m_Observers.unregisterSecond(observer, m_DisplacedMayLeave);
    }

protected:
    SingleFaceElement(const char* name, ElementObservers::Style style, bool displacedMayLeave)
        : m_Observers(style), m_pName(name), m_DisplacedMayLeave(displacedMayLeave)
    {
    }
    static void setStatus(unsigned int* status, unsigned int value)
    {
        if (status != nullptr) {
            *status = value;
        }
    }
    ElementObservers m_Observers;

private:
    const char* m_pName;
    bool m_DisplacedMayLeave;
};

class AppSwitchElement : public SingleFaceElement<ISwitchElement> {
public:
    AppSwitchElement();
    bool isConducted(unsigned int* status) const override;
    unsigned int timestamp(unsigned int* status) const override;
    bool notify(bool pressed, unsigned int timeStamp);

private:
    bool m_Pressed;
    unsigned int m_TimeStamp;
};

class AppTouchElement : public SingleFaceElement<ITouchElement> {
public:
    AppTouchElement();
    bool isTouched(unsigned int* status) const override;
    bool notify(bool touched);

private:
    bool m_Touched;
};

}  // namespace HUISYSTEM

#endif
