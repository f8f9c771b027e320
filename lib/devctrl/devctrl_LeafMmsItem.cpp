#include "devctrl/devctrl_LeafMmsItem.h"

#include <new>

namespace DeviceControl {

struct LeafMmsItem::Borrow : public MMS::MmsHeapObject {
    const void* object;
    unsigned short task;
    unsigned int count;
    Borrow* next;
};

namespace {
const unsigned int kExhausted = 0x80000007u;
}

LeafMmsItem::LeafMmsItem()
    : m_Field(nullptr), m_Repository(nullptr), m_State(0), m_Count(0), m_Permission(0), m_Setter(0),
      m_Borrows(nullptr), m_LeftToBorrowers(false)
{
}

LeafMmsItem::~LeafMmsItem()
{
    while (m_Borrows != nullptr) {
        Borrow* next = m_Borrows->next;
        delete m_Borrows;
        m_Borrows = next;
    }
}

unsigned int LeafMmsItem::setField(MMS::IField* field)
{
    m_Field = field;
    return 0;
}

unsigned int LeafMmsItem::setCommandRepository(TCM::CommandRepository* repository)
{
    m_Repository = repository;
    return 0;
}

unsigned int LeafMmsItem::setState(int state)
{
    m_State = state;
    return 0;
}

unsigned int LeafMmsItem::setPermission(int permission)
{
    m_Permission = permission;
    return 0;
}

unsigned int LeafMmsItem::setSetter(unsigned short setter)
{
    m_Setter = setter;
    return 0;
}

unsigned int LeafMmsItem::addRef()
{
    if (m_Count == 0xFFFFFFFFu) {
        return kExhausted;
    }
    ++m_Count;
    return 0;
}

unsigned int LeafMmsItem::release()
{
    if (m_Count == 0) {
        return kExhausted;
    }
    --m_Count;
    return 0;
}

unsigned int LeafMmsItem::borrow(const void* object, unsigned short task)
{
    Borrow* record = m_Borrows;
    while (record != nullptr && (record->object != object || record->task != task)) {
        record = record->next;
    }
    if (record == nullptr) {
        record = new (std::nothrow) Borrow;
        if (record == nullptr) {
            return 0x80000003u;
        }
        record->object = object;
        record->task = task;
        record->count = 0;
        record->next = m_Borrows;
        m_Borrows = record;
    }
    const unsigned int rc = addRef();
    if (rc == 0) {
        ++record->count;
    }
    return rc;
}

unsigned int LeafMmsItem::giveBack(const void* object, unsigned short task)
{
    Borrow** link = &m_Borrows;
    while (*link != nullptr && ((*link)->object != object || (*link)->task != task)) {
        link = &(*link)->next;
    }
    if (*link == nullptr) {
        return kExhausted;
    }
    Borrow* record = *link;
    (void)release();
    if (--record->count == 0) {
        *link = record->next;
        delete record;
    }
    return 0;
}

}  // namespace DeviceControl
