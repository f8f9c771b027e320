// Subscribers of one root: task items, rings of dirty areas, import-flag
// and import-searcher memories, all linked by offsets in tree memory.
#ifndef MMS_CORE_TASKITEMLIST_H
#define MMS_CORE_TASKITEMLIST_H

#include <cstdint>

#include "MMS/Core/MMSCommon.h"

namespace MMS {

class SharedMemWrapper;

// Subscribers a change concerns: origin and offset of the first task item
// from it (0: none). getTaskItem walks it.
struct T_TASK_LIST {
    unsigned char* origin;
    int64_t offset;
};

// One subscriber's task item; next is an offset from the list origin.
struct T_TASK_ITEM {
    int64_t next;
    unsigned int taskId;
};

// The item at the cursor, moving the cursor on; null at the end.
T_TASK_ITEM* getTaskItem(T_TASK_LIST* list);

class IDirtyFlagHolder {
public:
    virtual ~IDirtyFlagHolder() {}
    virtual unsigned int set(unsigned int bit) = 0;
    virtual unsigned int setImportFlag(unsigned int bit) = 0;
    virtual unsigned int setImportSearcher(unsigned int bit) = 0;
    // The dirty bits of one change, in order; one by one unless a holder
    // can mark them in one go.
    virtual unsigned int setBits(const unsigned int* bits, unsigned int count)
    {
        unsigned int result = 0;
        for (unsigned int i = 0; i < count; ++i) {
            result |= set(bits[i]);
        }
        return result;
    }
    // A map the caller may OR the bits below *bitCount into directly (bit n:
    // byte n / 8, mask 0x80 >> n % 8) instead of calling set for each;
    // publishMap(first, end) then marks the map's bits of [first, end) as
    // set would and clears them in the map. Null: no map, call set.
    virtual unsigned char* changeMap(unsigned int* bitCount)
    {
        *bitCount = 0;
        return nullptr;
    }
    virtual unsigned int publishMap(unsigned int /*firstBit*/, unsigned int /*endBit*/) { return 0; }
    // The same bits given as masks of their bytes (bit n: byte n / 8, mask
    // 0x80 >> n % 8), for a caller that worked them out beforehand; byteEnd
    // is one past the highest of the bytes.
    virtual unsigned int setMasks(const unsigned int* bytes, const unsigned char* masks, unsigned int count,
                                  unsigned int /*byteEnd*/)
    {
        unsigned int result = 0;
        for (unsigned int i = 0; i < count; ++i) {
            for (unsigned int b = 0; b < 8; ++b) {
                if ((masks[i] & (0x80u >> b)) != 0) {
                    result |= set(bytes[i] * 8u + b);
                }
            }
        }
        return result;
    }
};

class TaskItemList {
public:
    // Application record, one per subscriber (80 bytes, tree memory).
    struct _T_APP_INFO {
        int64_t prev;
        int64_t next;
        int64_t dirtyAreas;
        unsigned int areaCount;
        int64_t settingCursor;
        int64_t gettingCursor;
        int64_t taskItem;
        unsigned int ignoreMask;
        int16_t refCount;
        int64_t importFlags;
        int64_t importSearcher;
    };

    class IFlagSelector {
    public:
        virtual ~IFlagSelector() {}
        // Offset (from the origin) of the chosen memory, 0 for none.
        virtual int64_t selectMemory(const _T_APP_INFO* record) const = 0;
        // Import memories are import-flag-size bytes, dirty areas dirty-size bytes.
        virtual bool isImportMemory() const { return false; }
    };
    class ImportFlagSelector : public IFlagSelector {
    public:
        int64_t selectMemory(const _T_APP_INFO* record) const override { return record->importFlags; }
        bool isImportMemory() const override { return true; }
    };
    class ImportSearcherSelector : public IFlagSelector {
    public:
        int64_t selectMemory(const _T_APP_INFO* record) const override { return record->importSearcher; }
        bool isImportMemory() const override { return true; }
    };

    TaskItemList();
    virtual ~TaskItemList();

    unsigned int deleteDummyMemory();
    unsigned int createMemoryArea(SharedMemWrapper* wrapper);
    unsigned int clear(SharedMemWrapper* wrapper);
    unsigned int setDirtySize(unsigned int size);
    unsigned int setImportFlagSize(unsigned int size);
    unsigned int joint(int64_t* origin);

    unsigned int append(SharedMemWrapper* wrapper, unsigned int ignoreMask, unsigned int taskId,
                        unsigned int areaCount);
    unsigned int erase(SharedMemWrapper* wrapper, unsigned int taskId);
    // Inline: every read of a subscriber's marks looks its record up.
    _T_APP_INFO* find(unsigned int taskId) const;
    _T_APP_INFO* front() const;
    int64_t getFrontTaskItem() const;

    unsigned char* getAbsolute(int64_t offset) const { return reinterpret_cast<unsigned char*>(m_pOrigin) + offset; }
    int64_t getRelative(const void* pointer) const;
    int64_t* getListOrigin() const { return m_pOrigin; }
    unsigned int getDirtyMemSize() const { return m_DirtySize; }
    unsigned int getImportFlagMemSize() const { return m_ImportFlagSize; }
    unsigned char* getDummyMemory() const { return m_pLocalMemory; }
    int getReferenceCount(unsigned int taskId) const;

    unsigned int exchangeSettingDirtyArea(unsigned int taskId);
    unsigned int exchangeGettingDirtyArea(unsigned int taskId);

    unsigned char* getTaskDirtyMem(unsigned int taskId) const
    {
        const _T_APP_INFO* r = find(taskId);
        return (r == nullptr || r->gettingCursor == 0) ? nullptr : getAbsolute(r->gettingCursor);
    }
    unsigned char* getTaskImportFlagMem(unsigned int taskId) const;
    unsigned char* getTaskImportSearcherMem(unsigned int taskId) const;
    unsigned char* getTaskFlag(unsigned int taskId, const IFlagSelector& selector) const;
    unsigned int getTransactionDirty(unsigned char* out, unsigned int taskId) const;

    unsigned int setDirtyFlag(unsigned int mode, unsigned int bit, unsigned int taskId, unsigned char notifySelf,
                              bool local);
    unsigned int setImportFlag(unsigned int mode, unsigned int bit, unsigned int taskId, unsigned char notifySelf);
    unsigned int setImportSearcher(unsigned int mode, unsigned int bit, unsigned int taskId,
                                   unsigned char notifySelf);
    unsigned int setTaskFlag(unsigned int mode, unsigned int bit, unsigned int taskId, unsigned char notifySelf,
                             bool local, const IFlagSelector& selector);
    // setDirtyFlag for several bits with one walk over the subscribers.
    unsigned int setDirtyFlags(unsigned int mode, const unsigned int* bits, unsigned int count, unsigned int taskId,
                               unsigned char notifySelf, bool local);
    // The change map (dirty-size bytes, all clear between uses) and
    // setDirtyFlag for every bit of it in [firstBit, endBit), ORed a word
    // at a time, after which those bits are cleared in the map again.
    unsigned char* getChangeMap() const { return m_pChangeMap; }
    unsigned int setDirtyMap(unsigned int mode, unsigned int firstBit, unsigned int endBit, unsigned int taskId,
                             unsigned char notifySelf, bool local);
    // The same with the bits as masks of their bytes. Inline: every set of
    // one element marks through it.
    unsigned int setDirtyMasks(unsigned int mode, const unsigned int* bytes, const unsigned char* masks,
                               unsigned int count, unsigned int byteEnd, unsigned int taskId,
                               unsigned char notifySelf, bool local);

    // Every bit of the subscriber's first dirty area set / cleared.
    unsigned int setDirtyFlag(unsigned int taskId);
    unsigned int resetDirtyFlag(unsigned int taskId);

    unsigned int removeAppInfo(SharedMemWrapper* wrapper, _T_APP_INFO* record);

    TaskItemList(const TaskItemList&) = delete;
    TaskItemList& operator=(const TaskItemList&) = delete;

private:
    // Calls mark(memory) with the memory `Memory` of every subscriber that a
    // change in this mode by this task concerns: one walk over the offsets,
    // without a call per record.
    template <int64_t _T_APP_INFO::*Memory, typename Mark>
    static void eachConcernedMemory(int64_t* originCell, unsigned int mode, unsigned int taskId,
                                    unsigned char notifySelf, Mark mark)
    {
        unsigned char* const origin = reinterpret_cast<unsigned char*>(originCell);
        for (int64_t at = *originCell; at != 0;) {
            const _T_APP_INFO* r = reinterpret_cast<const _T_APP_INFO*>(origin + at);
            at = r->next;
            if ((mode & r->ignoreMask) != 0 || r->*Memory == 0) {
                continue;
            }
            if (notifySelf == 0 && r->taskItem != 0 &&
                reinterpret_cast<const T_TASK_ITEM*>(origin + r->taskItem)->taskId == taskId) {
                continue;
            }
            mark(origin + r->*Memory);
        }
    }
    // ORs the masks into their bytes below `size` in the area.
    static void markMasks(unsigned char* area, const unsigned int* bytes, const unsigned char* masks,
                          unsigned int count, unsigned int size)
    {
#pragma GCC unroll 1
        for (unsigned int i = 0; i < count; ++i) {
            if (bytes[i] < size) {
                area[bytes[i]] |= masks[i];
            }
        }
    }
    // The same for bytes known to lie inside the area. A path marks a few
    // bytes in no particular order: the first four without a loop.
    static void markMasksInside(unsigned char* area, const unsigned int* bytes, const unsigned char* masks,
                                unsigned int count)
    {
        switch (count) {
        default:
            for (unsigned int i = 4; i < count; ++i) {
                area[bytes[i]] |= masks[i];
            }
            [[fallthrough]];
        case 4:
            area[bytes[3]] |= masks[3];
            [[fallthrough]];
        case 3:
            area[bytes[2]] |= masks[2];
            [[fallthrough]];
        case 2:
            area[bytes[1]] |= masks[1];
            [[fallthrough]];
        case 1:
            area[bytes[0]] |= masks[0];
            [[fallthrough]];
        case 0:
            break;
        }
    }
    // Sets the bit in the memory `Memory` of every subscriber the change
    // concerns: one walk over the subscribers, no calls per record.
    // The memory `Memory` of subscriber taskId, or null.
    template <int64_t _T_APP_INFO::*Memory>
    unsigned char* memoryOf(unsigned int taskId) const;
    template <int64_t _T_APP_INFO::*Memory>
    unsigned int markSubscribers(unsigned int mode, unsigned int bit, unsigned int taskId, unsigned char notifySelf,
                                 unsigned int limit);
    unsigned int appendItem(SharedMemWrapper* wrapper, unsigned int ignoreMask, unsigned int taskId,
                            unsigned int areaCount);
    unsigned int eraseItem(SharedMemWrapper* wrapper, _T_APP_INFO* record);
    unsigned int exchangeDirtyArea(int64_t* cursor, int64_t firstArea, unsigned int areaCount) const;
    _T_APP_INFO* record(int64_t offset) const;
    T_TASK_ITEM* taskItem(int64_t offset) const;

    bool m_OwnsOrigin;
    int64_t* m_pOrigin;
    unsigned int m_DirtySize;
    unsigned int m_ImportFlagSize;
    unsigned char* m_pLocalMemory;
    unsigned char* m_pChangeMap;
};

inline TaskItemList::_T_APP_INFO* TaskItemList::find(unsigned int taskId) const
{
    // One pass over the offsets, without a call per record.
    if (m_pOrigin == nullptr) {
        return nullptr;
    }
    unsigned char* const origin = reinterpret_cast<unsigned char*>(m_pOrigin);
    for (int64_t at = *m_pOrigin; at != 0;) {
        _T_APP_INFO* r = reinterpret_cast<_T_APP_INFO*>(origin + at);
        if (r->taskItem != 0 && reinterpret_cast<const T_TASK_ITEM*>(origin + r->taskItem)->taskId == taskId) {
            return r;
        }
        at = r->next;
    }
    return nullptr;
}

inline unsigned int TaskItemList::setDirtyMasks(unsigned int mode, const unsigned int* bytes,
                                               const unsigned char* masks, unsigned int count,
                                               unsigned int byteEnd, unsigned int taskId, unsigned char notifySelf,
                                               bool local)
{
    if (bytes == nullptr || masks == nullptr || m_pOrigin == nullptr) {
        return MMS_OK;
    }
    // A byte beyond the memory is never written; with all of them inside,
    // one test covers them.
    const unsigned int size = m_DirtySize;
    const auto markAll = [&](auto mark) {
        if (local && m_pLocalMemory != nullptr) {
            mark(m_pLocalMemory);
        }
        eachConcernedMemory<&_T_APP_INFO::settingCursor>(m_pOrigin, mode, taskId, notifySelf, mark);
    };
    if (byteEnd <= size) {
        markAll([&](unsigned char* area) { markMasksInside(area, bytes, masks, count); });
    } else {
        markAll([&](unsigned char* area) { markMasks(area, bytes, masks, count, size); });
    }
    return MMS_OK;
}

// Marks bits for every subscriber concerned by one operation.
class DirtyFlagHolder : public IDirtyFlagHolder {
public:
    DirtyFlagHolder(TaskItemList* list, unsigned char notifySelf, unsigned int taskId)
        : m_pList(list), m_Mode(0), m_NotifySelf(notifySelf), m_TaskId(taskId), m_LocalMode(false)
    {
    }
    DirtyFlagHolder(TaskItemList* list, unsigned int mode, unsigned char notifySelf, unsigned int taskId)
        : m_pList(list), m_Mode(mode), m_NotifySelf(notifySelf), m_TaskId(taskId), m_LocalMode(false)
    {
    }
    ~DirtyFlagHolder() override {}

    unsigned int changeSubscribeMode(unsigned int mode);
    unsigned int changeLocalFlagMode(bool on);
    unsigned int getMode() const { return m_Mode; }

    unsigned int set(unsigned int bit) override;
    unsigned int setImportFlag(unsigned int bit) override;
    unsigned int setImportSearcher(unsigned int bit) override;
    unsigned int setBits(const unsigned int* bits, unsigned int count) override;
    unsigned char* changeMap(unsigned int* bitCount) override;
    unsigned int publishMap(unsigned int firstBit, unsigned int endBit) override;
    // Inline: every set of one element marks its bits through it.
    unsigned int setMasks(const unsigned int* bytes, const unsigned char* masks, unsigned int count,
                          unsigned int byteEnd) override
    {
        if (m_pList == nullptr) {
            return MMS_E_PARAM;
        }
        return m_pList->setDirtyMasks(m_Mode, bytes, masks, count, byteEnd, m_TaskId, m_NotifySelf, m_LocalMode);
    }

private:
    TaskItemList* m_pList;
    unsigned int m_Mode;
    unsigned char m_NotifySelf;
    unsigned int m_TaskId;
    bool m_LocalMode;
};

}  // namespace MMS

#endif  // MMS_CORE_TASKITEMLIST_H
