// Panel elements by full name ("PNFD8_2/CHColor5"): the first element of
// the name's stack that answers an interface. The panel's tools look their
// elements up this way instead of through entities, which belong to views.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIELEMENTFINDER_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIELEMENTFINDER_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_HUIString.h"

#include <string>
#include <vector>

namespace TAVRIN {

class TavrinHUIElementFinder {
public:
    template <typename T>
    static T* find(const std::string& name, const char* interfaceName)
    {
        return first<T>(name, interfaceName, [](T*) { return true; });
    }
    static HUISYSTEM::ILEDElement* led(const std::string& name)
    {
        return find<HUISYSTEM::ILEDElement>(name, "ILEDElement");
    }
    static HUISYSTEM::IFaderElement* fader(const std::string& name)
    {
        return find<HUISYSTEM::IFaderElement>(name, "IFaderElement");
    }
    static HUISYSTEM::IOLEDCtrlElement* oled(const std::string& name)
    {
        return find<HUISYSTEM::IOLEDCtrlElement>(name, "IOLEDCtrlElement");
    }
    static HUISYSTEM::ILcdcElement* lcd(const std::string& name)
    {
        return find<HUISYSTEM::ILcdcElement>(name, "ILcdcElement");
    }
    // The switch face under name only when it is the very element given.
    static HUISYSTEM::ISwitchElement* switchIs(const std::string& name, const HUISYSTEM::IHUIElement& element)
    {
        return first<HUISYSTEM::ISwitchElement>(name, "ISwitchElement", [&element](HUISYSTEM::ISwitchElement* face) {
            return static_cast<const HUISYSTEM::IHUIElement*>(face) == &element;
        });
    }
    // The LED under name (if any) in a colour; 0.
    static unsigned int setLedColour(const std::string& name, const Expression::ColorFormat& colour)
    {
        if (HUISYSTEM::ILEDElement* found = led(name)) {
            (void)found->setColor(colour);
        }
        return 0;
    }

private:
    template <typename T, typename Accept>
    static T* first(const std::string& name, const char* interfaceName, Accept accept)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name));
        if (stack == nullptr) {
            return nullptr;
        }
        // A copy: an element may change the stack while it is asked.
        const std::vector<HUISYSTEM::IUnknownElement*> elements = stack->getElements();
        for (HUISYSTEM::IUnknownElement* element : elements) {
            if (element == nullptr) {
                continue;
            }
            T* face = element->getElementAs<T>(interfaceName);
            if (face != nullptr && accept(face)) {
                return face;
            }
        }
        return nullptr;
    }
};

}  // namespace TAVRIN

#endif
