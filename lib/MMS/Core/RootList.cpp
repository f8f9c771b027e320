#include "MMS/Core/RootList.h"

#include <cstring>
#include <new>

#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/StringConverter.h"

namespace MMS {

namespace {

// Both lists keep named records doubly linked from a head pointer; the
// linking is the same for either record type.

void dropRecord(RootList::T_ROOT_INFO* record)
{
    delete record->root;
    delete record;
}

void dropRecord(RootLinkList::T_LINK_ROOT_INFO* record)
{
    delete record->list;
    delete record;
}

template <typename Rec>
Rec* findNamed(Rec* head, const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    for (Rec* r = head; r != nullptr; r = r->next) {
        if (rootNameMatch(r->name, name)) {
            return r;
        }
    }
    return nullptr;
}

// The caller has checked the name is not taken yet.
template <typename Rec>
unsigned int linkAtTail(Rec** head, Rec* record, const char* name)
{
    const unsigned int r = StringConverter::nodeNameCopy(record->name, name);
    if (mmsFailed(r)) {
        return r;
    }
    record->next = nullptr;
    if (*head == nullptr) {
        record->prev = nullptr;
        *head = record;
        return MMS_OK;
    }
    Rec* tail = *head;
    while (tail->next != nullptr) {
        tail = tail->next;
    }
    tail->next = record;
    record->prev = tail;
    return MMS_OK;
}

template <typename Rec>
void unlinkAndDrop(Rec** head, Rec* record)
{
    if (record->prev != nullptr) {
        record->prev->next = record->next;
    } else {
        *head = record->next;
    }
    if (record->next != nullptr) {
        record->next->prev = record->prev;
    }
    dropRecord(record);
}

template <typename Rec>
void dropAll(Rec** head)
{
    Rec* r = *head;
    *head = nullptr;
    while (r != nullptr) {
        Rec* next = r->next;
        dropRecord(r);
        r = next;
    }
}

template <typename Rec>
unsigned int countRecords(const Rec* head)
{
    unsigned int n = 0;
    for (const Rec* r = head; r != nullptr; r = r->next) {
        ++n;
    }
    return n;
}

template <typename Rec>
const Rec* nthRecord(const Rec* head, unsigned int index)
{
    const Rec* r = head;
    for (unsigned int i = 0; r != nullptr && i < index; ++i) {
        r = r->next;
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// RootList

RootList::RootList(unsigned int* result, ISharedMemory* structure, ISharedMemory* values, ISharedMemory* tasks)
    : m_pHead(nullptr), m_pWrapper{nullptr, nullptr, nullptr}
{
    if (result == nullptr) {
        return;
    }
    ISharedMemory* providers[3] = {structure, values, tasks};
    bool made = true;
    for (unsigned int i = 0; i < 3; ++i) {
        m_pWrapper[i] = new (std::nothrow) SharedMemWrapper(providers[i]);
        made = made && m_pWrapper[i] != nullptr;
    }
    *result = made ? MMS_OK : MMS_E_INTERNAL;
}

RootList::~RootList()
{
    clear();
    for (unsigned int i = 0; i < 3; ++i) {
        delete m_pWrapper[i];
        m_pWrapper[i] = nullptr;
    }
}

RootList::T_ROOT_INFO* RootList::find(const char* name) const
{
    return findNamed(m_pHead, name);
}

unsigned int RootList::registerRoot(const char* name, Root* root, unsigned int rootResult)
{
    T_ROOT_INFO* record = new (std::nothrow) T_ROOT_INFO();
    unsigned int result = MMS_OK;
    if (root == nullptr || record == nullptr) {
        result = MMS_E_NOMEM;
    } else if (mmsFailed(rootResult)) {
        result = rootResult;
    } else {
        std::memset(record, 0, sizeof(T_ROOT_INFO));
        record->root = root;
        result = appendItem(name, record);
    }
    if (mmsFailed(result)) {
        delete root;
        delete record;
    }
    return result;
}

unsigned int RootList::append(const char* name, const char* topName, unsigned int size1, unsigned int size2,
                              unsigned int poolSize)
{
    unsigned int rootResult = MMS_E_INTERNAL;
    Root* root = new (std::nothrow)
        Root(&rootResult, m_pWrapper[0], m_pWrapper[1], m_pWrapper[2], topName, size1, size2, poolSize);
    return registerRoot(name, root, rootResult);
}

unsigned int RootList::append(const char* name, const sharedRootInfo& info)
{
    unsigned int rootResult = MMS_E_INTERNAL;
    Root* root = new (std::nothrow) Root(&rootResult, m_pWrapper[0], m_pWrapper[1], m_pWrapper[2], info);
    return registerRoot(name, root, rootResult);
}

unsigned int RootList::append(const char* name, const sharedRootInfo& info, unsigned char jointMode,
                              bool recovery)
{
    unsigned int rootResult = MMS_E_INTERNAL;
    Root* root = new (std::nothrow)
        Root(&rootResult, m_pWrapper[0], m_pWrapper[1], m_pWrapper[2], info, jointMode, recovery);
    return registerRoot(name, root, rootResult);
}

unsigned int RootList::appendItem(const char* name, T_ROOT_INFO* record)
{
    if (name == nullptr || record == nullptr) {
        return MMS_E_PARAM;
    }
    if (find(name) != nullptr) {
        return MMS_E_EXIST;
    }
    return linkAtTail(&m_pHead, record, name);
}

unsigned int RootList::destroy(const char* name)
{
    if (name == nullptr) {
        return MMS_E_PARAM;
    }
    T_ROOT_INFO* r = find(name);
    if (r == nullptr) {
        return MMS_OK;
    }
    unlinkAndDrop(&m_pHead, r);
    return MMS_OK;
}

unsigned int RootList::clear()
{
    dropAll(&m_pHead);
    return MMS_OK;
}

unsigned int RootList::getNum() const
{
    return countRecords(m_pHead);
}

Root* RootList::get(unsigned int index) const
{
    const T_ROOT_INFO* r = nthRecord(m_pHead, index);
    return r == nullptr ? nullptr : r->root;
}

Root* RootList::front() const
{
    return m_pHead == nullptr ? nullptr : m_pHead->root;
}

unsigned int RootList::getIdentifier(char* out, unsigned int index) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    const T_ROOT_INFO* r = nthRecord(m_pHead, index);
    if (r == nullptr) {
        return MMS_E_NOTEXIST;
    }
    std::memcpy(out, r->name, sizeof(r->name));
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// RootLinkList

RootLinkList::RootLinkList(unsigned int* result) : m_pHead(nullptr)
{
    if (result != nullptr) {
        *result = MMS_OK;
    }
}

RootLinkList::~RootLinkList()
{
    clear();
}

RootLinkList::T_LINK_ROOT_INFO* RootLinkList::find(const char* name) const
{
    return findNamed(m_pHead, name);
}

unsigned int RootLinkList::append(const char* name)
{
    T_LINK_ROOT_INFO* record = new (std::nothrow) T_LINK_ROOT_INFO();
    T_LINK_LIST* head = new (std::nothrow) T_LINK_LIST();
    if (record == nullptr || head == nullptr) {
        delete record;
        delete head;
        return MMS_E_NOMEM;
    }
    std::memset(record, 0, sizeof(T_LINK_ROOT_INFO));
    std::memset(head, 0, sizeof(T_LINK_LIST));
    record->list = head;
    const unsigned int r = appendItem(name, record);
    if (mmsFailed(r)) {
        delete record;
        delete head;
    }
    return r;
}

unsigned int RootLinkList::appendItem(const char* name, T_LINK_ROOT_INFO* record)
{
    if (name == nullptr || record == nullptr) {
        return MMS_E_PARAM;
    }
    if (find(name) != nullptr) {
        return MMS_E_EXIST;
    }
    return linkAtTail(&m_pHead, record, name);
}

unsigned int RootLinkList::destroy(const char* name)
{
    if (name == nullptr) {
        return MMS_E_PARAM;
    }
    T_LINK_ROOT_INFO* r = find(name);
    if (r == nullptr) {
        return MMS_OK;
    }
    unlinkAndDrop(&m_pHead, r);
    return MMS_OK;
}

unsigned int RootLinkList::clear()
{
    dropAll(&m_pHead);
    return MMS_OK;
}

unsigned int RootLinkList::getLinkNum() const
{
    return countRecords(m_pHead);
}

T_LINK_LIST* RootLinkList::getLinkIndex(unsigned int index) const
{
    const T_LINK_ROOT_INFO* r = nthRecord(m_pHead, index);
    return r == nullptr ? nullptr : r->list;
}

T_LINK_LIST* RootLinkList::getLinkList(const char* name) const
{
    const T_LINK_ROOT_INFO* r = find(name);
    return r == nullptr ? nullptr : r->list;
}

}  // namespace MMS
