/*
 * Threads one doubly linked list through the slots of many table blocks, so that pending
 * notifications come out oldest first, whichever table they belong to. OrderedNotifyCore allocates
 * the header and the table blocks and hands out setters; a setter's notify() moves its slot to the
 * tail, and getFirst() unlinks the head and works out table and index from its offset.
 * OrderedNotifySub builds the same setters from a bare header and table pointer. Core and setters
 * share the header and one semaphore, which is held across each list change.
 */
#include "TMS/OrderedNotify.h"

#include "jlib/jlib_util.h"
#include "oswrap/oswrap.h"

#include <cstring>
#include <new>

namespace OrderedNotify {

namespace {

const jerr_t kFail = TMS::err(0x80000000u);

// Holds the semaphore for the life of the object, so each early return gives it back. Id 0 means
// no semaphore and makes both ends do nothing.
class SemaphoreHold {
public:
    explicit SemaphoreHold(unsigned short id) : m_id(id)
    {
        if (m_id != 0) {
            (void)oswrap_WaiSem(m_id);
        }
    }
    ~SemaphoreHold()
    {
        if (m_id != 0) {
            (void)oswrap_SigSem(m_id);
        }
    }

private:
    unsigned short m_id;
};

// Offset 0 would be the header itself, which no slot can be, so 0 is free to mean no item. A block
// placed below the header gives a negative offset, hence the signed type.
int64_t offsetOf(const void* header, const void* p)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(p) - reinterpret_cast<intptr_t>(header));
}

unsigned char* at(void* header, int64_t offset)
{
    return reinterpret_cast<unsigned char*>(reinterpret_cast<intptr_t>(header) + static_cast<intptr_t>(offset));
}

T_ORDERED_NOTIFY_LIST_ITEM readItem(void* header, int64_t offset)
{
    T_ORDERED_NOTIFY_LIST_ITEM item;
    std::memcpy(&item, at(header, offset), sizeof(item));
    return item;
}

void writeItem(void* header, int64_t offset, const T_ORDERED_NOTIFY_LIST_ITEM& item)
{
    std::memcpy(at(header, offset), &item, sizeof(item));
}

void setPrev(void* header, int64_t offset, int64_t prev)
{
    T_ORDERED_NOTIFY_LIST_ITEM item = readItem(header, offset);
    item.prev = prev;
    writeItem(header, offset, item);
}

void setNext(void* header, int64_t offset, int64_t next)
{
    T_ORDERED_NOTIFY_LIST_ITEM item = readItem(header, offset);
    item.next = next;
    writeItem(header, offset, item);
}

}  // namespace

// ---- SetOrderNotify -------------------------------------------------------------------

SetOrderNotify::SetOrderNotify(T_ORDERED_NOTIFY_INFO* header, unsigned int count, T_ORDERED_NOTIFY_LIST_ITEM* items,
                               unsigned short semaphore)
    : m_Header(header), m_Count(count), m_Items(items), m_Semaphore(semaphore)
{
}

SetOrderNotify::~SetOrderNotify() {}

void SetOrderNotify::release() { delete this; }

jerr_t SetOrderNotify::notify(unsigned int index)
{
    if (m_Header == nullptr || m_Items == nullptr || index >= m_Count) {
        return kFail;
    }
    SemaphoreHold hold(m_Semaphore);
    T_ORDERED_NOTIFY_INFO* h = m_Header;
    // With the header at 1000 and the items at 2004, index 3 gives 2004 + 48 - 1000 = 1052. The
    // widening to 64 bits keeps 16 * index from wrapping.
    const int64_t d = offsetOf(h, reinterpret_cast<unsigned char*>(m_Items) + 16u * static_cast<uint64_t>(index));
    if (h->last == 0 && h->first != 0) {
        return kFail;  // inconsistent list
    }
    if (h->first == 0) {
        h->first = d;
        h->last = d;
        writeItem(h, d, T_ORDERED_NOTIFY_LIST_ITEM{0, 0});
        return 0;
    }
    // Already the newest, so the order would not change; going on would link the slot to itself.
    if (d == h->last) {
        return 0;
    }
    // Unlinks the slot if it is pending. A slot outside the list has both links 0 and is not
    // first, so these steps then change nothing. Notifying A in A, B, C makes B first with prev 0,
    // and the append below gives B, C, A.
    const T_ORDERED_NOTIFY_LIST_ITEM q = readItem(h, d);
    if (q.prev != 0) {
        setNext(h, q.prev, q.next);
    }
    if (q.next != 0) {
        setPrev(h, q.next, q.prev);
    }
    if (d == h->first) {
        h->first = q.next;
    }
    const int64_t oldLast = h->last;
    writeItem(h, d, T_ORDERED_NOTIFY_LIST_ITEM{oldLast, 0});
    setNext(h, oldLast, d);
    h->last = d;
    return 0;
}

// ---- OrderedNotifyCore ---------------------------------------------------------------

OrderedNotifyCore::OrderedNotifyCore(unsigned short semaphore, MMS::ISharedMemory* memory)
    : m_Tables(nullptr), m_Header(nullptr), m_Memory(memory), m_Semaphore(semaphore)
{
    void* block = allocateBlock(sizeof(T_ORDERED_NOTIFY_INFO));
    if (block != nullptr) {
        std::memset(block, 0, sizeof(T_ORDERED_NOTIFY_INFO));
        m_Header = static_cast<T_ORDERED_NOTIFY_INFO*>(block);
    }
}

// Frees the blocks the setters point into, so no setter may notify after this.
OrderedNotifyCore::~OrderedNotifyCore()
{
    SemaphoreHold hold(m_Semaphore);
    T_ORDERED_NOTIFY_NOTIFY_TABLE* table = m_Tables;
    while (table != nullptr) {
        T_ORDERED_NOTIFY_NOTIFY_TABLE* next = table->next;
        freeBlock(table->table);
        delete table;
        table = next;
    }
    m_Tables = nullptr;
    if (m_Header != nullptr) {
        freeBlock(m_Header);
        m_Header = nullptr;
    }
}

void* OrderedNotifyCore::allocateBlock(unsigned int size)
{
    if (m_Memory != nullptr) {
        return m_Memory->allocate(size);
    }
    return new (std::nothrow) unsigned char[size];
}

void OrderedNotifyCore::freeBlock(void* block)
{
    if (block == nullptr) {
        return;
    }
    // Must pick the same source as allocateBlock(); m_Memory is set only in the constructor, so
    // the two agree for the life of the core.
    if (m_Memory != nullptr) {
        m_Memory->release(block);
    } else {
        delete[] static_cast<unsigned char*>(block);
    }
}

// The caller holds the semaphore and passes a length of 1 to 23. Comparing lengths first keeps a
// prefix from matching, so AB does not find ABC.
T_ORDERED_NOTIFY_NOTIFY_TABLE* OrderedNotifyCore::findTable(const char* name, unsigned int length) const
{
    for (T_ORDERED_NOTIFY_NOTIFY_TABLE* table = m_Tables; table != nullptr; table = table->next) {
        uint32_t own = 0;
        (void)jlib_strnlen(table->name, 23, &own);
        if (own == length && std::memcmp(table->name, name, length) == 0) {
            return table;
        }
    }
    return nullptr;
}

jerr_t OrderedNotifyCore::create(const char* name, unsigned int count)
{
    SemaphoreHold hold(m_Semaphore);
    if (m_Header == nullptr || name == nullptr || count == 0) {
        return kFail;
    }
    uint32_t length = 0;
    if (jlib_strnlen(name, 24, &length) != 0 || length == 0 || length >= 24) {
        return kFail;
    }
    if (findTable(name, length) != nullptr) {
        return kFail;
    }
    // A block is a 4-byte slot count followed by 16 bytes a slot. The sum is made in 64 bits so
    // that the check can see an overflow: 0x0FFFFFFF slots still fit, 0x10000000 give 0x100000004
    // and are refused.
    const uint64_t bytes = 4u + 16u * static_cast<uint64_t>(count);
    if (bytes > 0xFFFFFFFFu) {
        return kFail;
    }
    void* block = allocateBlock(static_cast<unsigned int>(bytes));
    if (block == nullptr) {
        return kFail;
    }
    // Zero links mark each slot as not pending, which notify() relies on.
    std::memset(block, 0, static_cast<size_t>(bytes));
    const uint32_t n = count;
    std::memcpy(block, &n, sizeof(n));
    T_ORDERED_NOTIFY_NOTIFY_TABLE* record = new (std::nothrow) T_ORDERED_NOTIFY_NOTIFY_TABLE();
    if (record == nullptr) {
        freeBlock(block);
        return kFail;
    }
    std::memset(record, 0, sizeof(*record));
    std::memcpy(record->name, name, length);
    record->table = block;
    record->items = static_cast<unsigned char*>(block) + 4;
    record->next = nullptr;
    T_ORDERED_NOTIFY_NOTIFY_TABLE** tail = &m_Tables;
    while (*tail != nullptr) {
        tail = &(*tail)->next;
    }
    *tail = record;
    return 0;
}

ISetOrderedNotify* OrderedNotifyCore::setOrderNotifyFactory(const char* name)
{
    SemaphoreHold hold(m_Semaphore);
    if (m_Header == nullptr || name == nullptr) {
        return nullptr;
    }
    uint32_t length = 0;
    if (jlib_strnlen(name, 24, &length) != 0 || length == 0 || length >= 24) {
        return nullptr;
    }
    T_ORDERED_NOTIFY_NOTIFY_TABLE* table = findTable(name, length);
    if (table == nullptr) {
        return nullptr;
    }
    uint32_t count = 0;
    std::memcpy(&count, table->table, sizeof(count));
    return new (std::nothrow)
        SetOrderNotify(m_Header, count, static_cast<T_ORDERED_NOTIFY_LIST_ITEM*>(table->items), m_Semaphore);
}

jerr_t OrderedNotifyCore::getFirst(char* name, unsigned int* index)
{
    SemaphoreHold hold(m_Semaphore);
    if (m_Header == nullptr || name == nullptr || index == nullptr) {
        return kFail;
    }
    T_ORDERED_NOTIFY_INFO* h = m_Header;
    if (h->first == 0) {
        return 1;
    }
    const int64_t first = h->first;
    jerr_t result = kFail;
    for (T_ORDERED_NOTIFY_NOTIFY_TABLE* table = m_Tables; table != nullptr; table = table->next) {
        uint32_t count = 0;
        std::memcpy(&count, table->table, sizeof(count));
        const int64_t start = offsetOf(h, table->items);
        // Offset of the table's last item. With items at offset 1004 and 4 slots the range is 1004
        // to 1052, and a first of 1052 gives index (1052 - 1004) / 16 = 3.
        const int64_t end = start + 16 * (static_cast<int64_t>(count) - 1);
        if (first >= start && first <= end) {
            std::memcpy(name, table->name, sizeof(table->name));
            *index = static_cast<unsigned int>((first - start) / 16);
            result = 0;
            break;
        }
    }
    // The oldest item leaves the list whether or not a table claimed it.
    const T_ORDERED_NOTIFY_LIST_ITEM item = readItem(h, first);
    h->first = item.next;
    if (item.next == 0) {
        h->last = 0;
    } else {
        setPrev(h, item.next, 0);
    }
    // Cleared links make the slot look unlinked to notify(), so its next notification appends it
    // afresh instead of patching former neighbours.
    writeItem(h, first, T_ORDERED_NOTIFY_LIST_ITEM{0, 0});
    return result;
}

// Gives the address of the whole block, count included, in the form that
// OrderedNotifySub::setOrderNotifyFactory() takes. Refused without a shared memory provider.
jerr_t OrderedNotifyCore::getSharedList(const char* name, void** table, unsigned int* size) const
{
    SemaphoreHold hold(m_Semaphore);
    if (m_Memory == nullptr || m_Header == nullptr || name == nullptr || table == nullptr || size == nullptr) {
        return kFail;
    }
    uint32_t length = 0;
    if (jlib_strnlen(name, 24, &length) != 0 || length == 0 || length >= 24) {
        return kFail;
    }
    T_ORDERED_NOTIFY_NOTIFY_TABLE* found = findTable(name, length);
    if (found == nullptr) {
        return kFail;
    }
    uint32_t count = 0;
    std::memcpy(&count, found->table, sizeof(count));
    *table = found->table;
    *size = 4u + 16u * count;
    return 0;
}

// ---- OrderedNotifySub -----------------------------------------------------------------

OrderedNotifySub::OrderedNotifySub(unsigned short semaphore, void* header)
    : m_Header(static_cast<T_ORDERED_NOTIFY_INFO*>(header)), m_Semaphore(semaphore)
{
}

OrderedNotifySub::~OrderedNotifySub() {}

// The table must be a block laid out by create(): the slot count first, the items 4 bytes in.
// Header and table must lie at the same distance from each other as in the creating process, since
// the links are offsets from the header.
ISetOrderedNotify* OrderedNotifySub::setOrderNotifyFactory(void* table)
{
    if (m_Header == nullptr || table == nullptr) {
        return nullptr;
    }
    uint32_t count = 0;
    std::memcpy(&count, table, sizeof(count));
    return new (std::nothrow) SetOrderNotify(
        m_Header, count,
        reinterpret_cast<T_ORDERED_NOTIFY_LIST_ITEM*>(static_cast<unsigned char*>(table) + 4), m_Semaphore);
}

}  // namespace OrderedNotify
