// Ordered notification tables: which slots of named tables were notified, in
// the order of their latest notification, each listed at most once. Links are
// byte offsets from the header block, so the blocks may live in shared memory.
#ifndef TMS_ORDEREDNOTIFY_H
#define TMS_ORDEREDNOTIFY_H

#include "TMS/ISharedMemory.h"
#include "TMS/TMSTypes.h"

#include <cstdint>

namespace OrderedNotify {

using TMS::jerr_t;

struct T_ORDERED_NOTIFY_INFO {
    int64_t first;  // offset of the oldest item, 0 when empty
    int64_t last;   // offset of the newest item, 0 when empty
};

// Items start 4 bytes into their table block, so they are read and written
// through byte copies, never in place.
struct T_ORDERED_NOTIFY_LIST_ITEM {
    int64_t prev;
    int64_t next;
};

struct T_ORDERED_NOTIFY_NOTIFY_TABLE {
    char name[24];
    void* table;
    void* items;
    T_ORDERED_NOTIFY_NOTIFY_TABLE* next;
};

static_assert(sizeof(T_ORDERED_NOTIFY_INFO) == 16, "header block layout");
static_assert(sizeof(T_ORDERED_NOTIFY_LIST_ITEM) == 16, "list item layout");

// Results: 0 success, 1 nothing pending, 0x80000000 any failure.
class IGetOrderedNotify {
public:
    virtual jerr_t getFirst(char* name, unsigned int* index) = 0;
    virtual ~IGetOrderedNotify() {}
};

class ISetOrderedNotify {
public:
    virtual void release() = 0;
    virtual jerr_t notify(unsigned int index) = 0;
    virtual ~ISetOrderedNotify() {}
};

class SetOrderNotify : public ISetOrderedNotify {
public:
    SetOrderNotify(T_ORDERED_NOTIFY_INFO* header, unsigned int count, T_ORDERED_NOTIFY_LIST_ITEM* items,
                   unsigned short semaphore);
    // Destroys the setter.
    void release() override;
    jerr_t notify(unsigned int index) override;

private:
    ~SetOrderNotify() override;

    T_ORDERED_NOTIFY_INFO* m_Header;
    unsigned int m_Count;
    T_ORDERED_NOTIFY_LIST_ITEM* m_Items;
    unsigned short m_Semaphore;
};

class OrderedNotifyCore : public IGetOrderedNotify {
public:
    // Without a provider, blocks come from the process heap. Semaphore 0:
    // the caller serialises all use.
    OrderedNotifyCore(unsigned short semaphore, MMS::ISharedMemory* memory);
    ~OrderedNotifyCore() override;

    OrderedNotifyCore(const OrderedNotifyCore&) = delete;
    OrderedNotifyCore& operator=(const OrderedNotifyCore&) = delete;

    // A table of count slots named by 1 to 23 characters, unique.
    jerr_t create(const char* name, unsigned int count);
    // A setter for the named table (owned by the caller, ended with release()), or null.
    ISetOrderedNotify* setOrderNotifyFactory(const char* name);
    // Takes the oldest entry; name must hold 24 bytes.
    jerr_t getFirst(char* name, unsigned int* index) override;
    // The named table block and its size, for a core over shared memory.
    jerr_t getSharedList(const char* name, void** table, unsigned int* size) const;

private:
    void* allocateBlock(unsigned int size);
    void freeBlock(void* block);
    T_ORDERED_NOTIFY_NOTIFY_TABLE* findTable(const char* name, unsigned int length) const;

    T_ORDERED_NOTIFY_NOTIFY_TABLE* m_Tables;
    T_ORDERED_NOTIFY_INFO* m_Header;
    MMS::ISharedMemory* m_Memory;
    unsigned short m_Semaphore;
};

// Setters for tables that another party created.
class OrderedNotifySub {
public:
    OrderedNotifySub(unsigned short semaphore, void* header);
    virtual ~OrderedNotifySub();

    ISetOrderedNotify* setOrderNotifyFactory(void* table);

private:
    T_ORDERED_NOTIFY_INFO* m_Header;
    unsigned short m_Semaphore;
};

}  // namespace OrderedNotify

#endif  // TMS_ORDEREDNOTIFY_H
