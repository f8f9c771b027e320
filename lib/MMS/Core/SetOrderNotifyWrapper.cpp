/*
 * Forwards changed indices to one attached table, which it releases on destruction; until attach
 * succeeds, reports are dropped.
 */
#include "MMS/Core/SetOrderNotifyWrapper.h"

#include "TMS/OrderedNotify.h"

namespace MMS {

SetOrderNotifyWrapper::~SetOrderNotifyWrapper()
{
    if (m_pTable != nullptr) {
        m_pTable->release();
        m_pTable = nullptr;
    }
}

unsigned int SetOrderNotifyWrapper::attach(OrderedNotify::ISetOrderedNotify* table)
{
    // A refused table is not stored, so the destructor will not release it.
    if (table == nullptr || m_pTable != nullptr) {
        return 0x80000000u;
    }
    m_pTable = table;
    return 0;
}

unsigned int SetOrderNotifyWrapper::set(unsigned int number)
{
    if (m_pTable == nullptr) {
        return 0;
    }
    return m_pTable->notify(number);
}

}  // namespace MMS
