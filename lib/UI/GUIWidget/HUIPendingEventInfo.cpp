/*
 * Times the gap since an element's last send and empties its record afterwards.
 */
#include "UI/GUIWidget/HUIPendingEventInfo.h"

#include "UI/GUIWidget/GUIClock.h"

namespace UIWidgets {

AbstractPendingEventInfo::AbstractPendingEventInfo() : m_First(true), m_Pending(false), m_Start(GUIClock::now()) {}

bool AbstractPendingEventInfo::canSend(unsigned interval)
{
    if (m_First) {
        m_First = false;
        return true;
    }
    // Unsigned subtraction survives counter wrap: from 4294967290 to 10 gives 16.
    return GUIClock::now() - m_Start >= interval;
}

void AbstractPendingEventInfo::clear()
{
    m_Pending = false;
    m_Start = GUIClock::now();
    reset();
}

} // namespace UIWidgets
