#include "devctrl/devctrl_FieldList.h"

#include <cstring>
#include <new>

namespace ParameterProc {

FieldList::FieldList() : m_Head(nullptr) {}

FieldList::~FieldList()
{
    while (m_Head != nullptr) {
        Entry* next = m_Head->next;
        delete m_Head;
        m_Head = next;
    }
}

unsigned int FieldList::setup(const char* unit, const char* field, MMS::IField* fieldObject, MMS::SearchTree* tree)
{
    if (field == nullptr || fieldObject == nullptr || tree == nullptr) {
        return 0x80000001u;
    }
    if (search(unit, field) != nullptr) {
        return 0x80000006u;
    }
    Entry* entry = new (std::nothrow) Entry;
    if (entry == nullptr) {
        return 0x80000002u;
    }
    std::memset(entry->unitName, 0, sizeof(entry->unitName));
    if (unit != nullptr) {
        std::strncpy(entry->unitName, unit, sizeof(entry->unitName) - 1);
    }
    entry->fieldName = field;
    entry->field = fieldObject;
    entry->tree = tree;
    entry->next = nullptr;
    Entry** tail = &m_Head;
    while (*tail != nullptr) {
        tail = &(*tail)->next;
    }
    *tail = entry;
    return 0;
}

const FieldList::Entry* FieldList::search(const char* unit, const char* field) const
{
    if (field == nullptr) {
        return nullptr;
    }
    for (const Entry* entry = m_Head; entry != nullptr; entry = entry->next) {
        if (std::strncmp(entry->fieldName, field, 24) != 0) {
            continue;
        }
        if (unit != nullptr ? std::strncmp(entry->unitName, unit, 24) == 0 : entry->unitName[0] == '\0') {
            return entry;
        }
    }
    return nullptr;
}

const FieldList::Entry* FieldList::search(unsigned int index) const
{
    const Entry* entry = m_Head;
    for (; entry != nullptr && index > 0; --index) {
        entry = entry->next;
    }
    return entry;
}

MMS::IField* FieldList::field(const char* unit, const char* field) const
{
    const Entry* entry = search(unit, field);
    return entry != nullptr ? entry->field : nullptr;
}

MMS::IField* FieldList::field(unsigned int index) const
{
    const Entry* entry = search(index);
    return entry != nullptr ? entry->field : nullptr;
}

MMS::SearchTree* FieldList::searcher(const char* unit, const char* field) const
{
    const Entry* entry = search(unit, field);
    return entry != nullptr ? entry->tree : nullptr;
}

MMS::SearchTree* FieldList::searcher(unsigned int index) const
{
    const Entry* entry = search(index);
    return entry != nullptr ? entry->tree : nullptr;
}

unsigned int FieldList::itemNum() const
{
    unsigned int count = 0;
    for (const Entry* entry = m_Head; entry != nullptr; entry = entry->next) {
        ++count;
    }
    return count;
}

}  // namespace ParameterProc
