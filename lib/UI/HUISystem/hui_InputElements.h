// Input elements over the switch and touch-sense applications: they keep the
// last state and report edges only.
#ifndef UI_HUISYSTEM_HUI_INPUTELEMENTS_H
#define UI_HUISYSTEM_HUI_INPUTELEMENTS_H

#include "UI/HUISystem/hui_Element.h"

namespace HUISYSTEM {

class AppSwitchElement : public IUnknownElement, public ISwitchElement {
public:
    AppSwitchElement();

    unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) override;
    unsigned int registerObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterObserver(IHUIElementObserver& observer) override;
    unsigned int registerSecondObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterSecondObserver(IHUIElementObserver& observer) override;

    bool isConducted(unsigned int* status) const override;
    unsigned int timestamp(unsigned int* status) const override;

    bool notify(bool pressed, unsigned int timeStamp);

private:
    bool m_Pressed;
    unsigned int m_TimeStamp;
    ElementObservers m_Observers;
};

class AppTouchElement : public IUnknownElement, public ITouchElement {
public:
    AppTouchElement();

    unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) override;
    unsigned int registerObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterObserver(IHUIElementObserver& observer) override;
    unsigned int registerSecondObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterSecondObserver(IHUIElementObserver& observer) override;

    bool isTouched(unsigned int* status) const override;

    bool notify(bool touched);

private:
    ElementObservers m_Observers;
    bool m_Touched;
};

}  // namespace HUISYSTEM

#endif
