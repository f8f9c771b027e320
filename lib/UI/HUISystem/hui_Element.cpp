/*
 * Keeps who hears from one element. A first observer holds its slot until it leaves; a second one
 * is refused or pushes the holder aside, by style, and registering the current holder again
 * changes nothing and returns 0.
 */
#include "UI/HUISystem/hui_Element.h"

namespace HUISYSTEM {

unsigned int ElementObservers::registerFirst(IHUIElementObserver& o)
{
    if (m_pFirst == &o) {
        return 0;
    }
    if (m_pFirst != nullptr) {
        return kElementInvalid;
    }
    m_pFirst = &o;
    return 0;
}

unsigned int ElementObservers::unregisterFirst(IHUIElementObserver& o)
{
    if (m_pFirst != &o) {
        return kElementInvalid;
    }
    m_pFirst = nullptr;
    return 0;
}

unsigned int ElementObservers::registerSecond(IHUIElementObserver& o)
{
    if (m_pSecond == &o) {
        return 0;
    }
    if (m_Style == EXCLUSIVE) {
        if (m_pSecond != nullptr) {
            return kElementInvalid;
        }
        m_pSecond = &o;
        return 0;
    }
    if (m_pSecond != nullptr) {
        m_pDisplaced = m_pSecond;
    }
    m_pSecond = &o;
    return 0;
}

unsigned int ElementObservers::unregisterSecond(IHUIElementObserver& o, bool displacedMayLeave)
{
    if (m_pSecond == &o) {
        // Puts the displaced observer back; in the exclusive style none is ever displaced, so the
        // slot just empties.
        m_pSecond = m_pDisplaced;
        m_pDisplaced = nullptr;
        return 0;
    }
    if (displacedMayLeave && m_pDisplaced == &o) {
        m_pDisplaced = nullptr;
        return 0;
    }
    return kElementInvalid;
}

}  // namespace HUISYSTEM
