/*
 * Lets one observer at a time hold a set of panel elements as their second observer. Both acquire
 * calls check the holder, record the new one and pass elements to take, which remembers those that
 * accepted. Release goes through releaseAll, which unregisters exactly the remembered elements.
 * Holder and elements are kept as raw pointers, so they must stay alive until they are released.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/jlib_log.h"

#include <algorithm>

namespace TAVRIN {

TavrinHUIInputOwner::TavrinHUIInputOwner() : m_pHolder(nullptr) {}

TavrinHUIInputOwner::~TavrinHUIInputOwner()
{
    (void)releaseAll();
}

void TavrinHUIInputOwner::take(HUISYSTEM::IHUIElementObserver& tool, HUISYSTEM::IUnknownElement* element)
{
    // Keeps one registration per element, which the single unregister call in releaseAll relies
    // on.
    if (element == nullptr || std::find(m_Elements.begin(), m_Elements.end(), element) != m_Elements.end()) {
        return;
    }
    // An element that refuses (one held by something outside the tools)
    // is not counted, so that it is never withdrawn from its holder.
    if (element->registerSecondObserver(tool) == 0) {
        m_Elements.push_back(element);
    }
}

unsigned int TavrinHUIInputOwner::acquire(HUISYSTEM::IHUIElementObserver& tool,
                                          const std::vector<HUISYSTEM::HUIString>& names)
{
    if (!mayAcquire(tool)) {
        J_DEVICELOG("[E] TavrinHUIInputOwner::acquire() - the panel's inputs are held by another tool\n");
        return kInputsHeld;
    }
    // The holder is recorded before anything is taken, so a tool whose names match no stack still
    // blocks other tools until it releases.
    m_pHolder = &tool;
    for (const HUISYSTEM::HUIString& name : names) {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(name);
        if (stack == nullptr) {
            continue;
        }
        for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
            // A null entry ends this stack only; the loop goes on with the next name.
            if (element == nullptr) {
                break;
            }
            take(tool, element);
        }
    }
    return 0;
}

unsigned int TavrinHUIInputOwner::acquireElements(HUISYSTEM::IHUIElementObserver& tool,
                                                  const std::vector<HUISYSTEM::IUnknownElement*>& elements)
{
    if (!mayAcquire(tool)) {
        J_DEVICELOG("[E] TavrinHUIInputOwner::acquire() - the panel's inputs are held by another tool\n");
        return kInputsHeld;
    }
    m_pHolder = &tool;
    for (HUISYSTEM::IUnknownElement* element : elements) {
        // A null in this list is skipped by take and the elements after it are still taken, unlike
        // in acquire.
        take(tool, element);
    }
    return 0;
}

unsigned int TavrinHUIInputOwner::release(HUISYSTEM::IHUIElementObserver& tool)
{
    if (m_pHolder != &tool) {
        return 0;
    }
    return releaseAll();
}

unsigned int TavrinHUIInputOwner::releaseAll()
{
    if (m_pHolder != nullptr) {
        // Unregistering needs the holder, so m_pHolder is cleared only after this loop.
        for (HUISYSTEM::IUnknownElement* element : m_Elements) {
            (void)element->unregisterSecondObserver(*m_pHolder);
        }
    }
    m_Elements.clear();
    m_pHolder = nullptr;
    return 0;
}

TavrinHUIInputOwner* TavrinHUIInputOwner::of(HUISYSTEM::HUIObject& object)
{
    // The panel system itself is tested first, since it may have no parent and would otherwise get
    // null from the check below.
    if (TavrinHUISystem* panel = dynamic_cast<TavrinHUISystem*>(&object)) {
        return &panel->inputOwner();
    }
    if (object.parent() == nullptr) {
        return nullptr;
    }
    TavrinHUISystem* panel = dynamic_cast<TavrinHUISystem*>(&object.getHUISystem());
    return panel != nullptr ? &panel->inputOwner() : nullptr;
}

}  // namespace TAVRIN
