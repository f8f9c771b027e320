// Which service tool (fader calibration, fader inspection, panel diagnosis,
// colour calibration, debug commands) holds the panel's keys, encoders and
// faders as their second observer. One tool at a time: the elements keep
// only one displaced observer, so a second tool on top of the first, or a
// withdrawal out of order, would leave controls reporting to a tool that
// has gone. The holder's hold is withdrawn element by element exactly as
// it was taken, whatever the order in which tools leave.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIINPUTOWNER_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIINPUTOWNER_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIString.h"

#include <vector>

namespace HUISYSTEM {
class HUIObject;
}

namespace TAVRIN {

class TavrinHUIInputOwner {
public:
    // Another tool holds the inputs.
    static constexpr unsigned int kInputsHeld = 0x80000000u;

    TavrinHUIInputOwner();
    ~TavrinHUIInputOwner();
    TavrinHUIInputOwner(const TavrinHUIInputOwner&) = delete;
    TavrinHUIInputOwner& operator=(const TavrinHUIInputOwner&) = delete;

    // Takes the inputs for `tool`: it becomes the second observer of every
    // element of each named entity stack (up to the first empty entry; a
    // name without a stack is skipped). The holder may call again to add
    // elements; an element it already holds is not taken twice. Refused
    // with kInputsHeld, changing nothing, while another tool holds them.
    unsigned int acquire(HUISYSTEM::IHUIElementObserver& tool, const std::vector<HUISYSTEM::HUIString>& names);
    unsigned int acquireElements(HUISYSTEM::IHUIElementObserver& tool,
                                 const std::vector<HUISYSTEM::IUnknownElement*>& elements);
    // Gives back every element `tool` took; nothing for a tool that holds
    // nothing, so a late or repeated withdrawal leaves another's hold alone.
    unsigned int release(HUISYSTEM::IHUIElementObserver& tool);
    // Gives back whatever is held (the panel going down).
    unsigned int releaseAll();

    HUISYSTEM::IHUIElementObserver* holder() const { return m_pHolder; }
    bool holds(const HUISYSTEM::IHUIElementObserver& tool) const { return m_pHolder == &tool; }
    // May `tool` take the inputs now (nobody holds them, or it does)?
    bool mayAcquire(const HUISYSTEM::IHUIElementObserver& tool) const
    {
        return m_pHolder == nullptr || m_pHolder == &tool;
    }
    size_t heldCount() const { return m_Elements.size(); }

    // The owner of the panel system that `object` is, or belongs to; null
    // for an object outside a panel.
    static TavrinHUIInputOwner* of(HUISYSTEM::HUIObject& object);

private:
    void take(HUISYSTEM::IHUIElementObserver& tool, HUISYSTEM::IUnknownElement* element);

    HUISYSTEM::IHUIElementObserver* m_pHolder;
    std::vector<HUISYSTEM::IUnknownElement*> m_Elements;
};

}  // namespace TAVRIN

#endif
