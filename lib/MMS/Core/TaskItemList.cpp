#include "MMS/Core/TaskItemList.h"

#include <cstring>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SharedMemWrapper.h"

namespace MMS {

static_assert(sizeof(TaskItemList::_T_APP_INFO) == 80, "application record is 80 bytes");
static_assert(sizeof(T_TASK_ITEM) == 16, "task item is 16 bytes");

namespace {

// Sets the bits below `limit` in the area; a set marks a handful of them.
inline void markBits(unsigned char* area, const unsigned int* bits, unsigned int count, uint64_t limit)
{
#pragma GCC unroll 1
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int bit = bits[i];
        if (bit < limit) {
            area[bit / 8u] |= static_cast<unsigned char>(0x80u >> (bit % 8u));
        }
    }
}

}  // namespace

T_TASK_ITEM* getTaskItem(T_TASK_LIST* list)
{
    if (list == nullptr || list->origin == nullptr || list->offset == 0) {
        return nullptr;
    }
    T_TASK_ITEM* item = reinterpret_cast<T_TASK_ITEM*>(list->origin + list->offset);
    list->offset = item->next;
    return item;
}

TaskItemList::TaskItemList()
    : m_OwnsOrigin(false), m_pOrigin(nullptr), m_DirtySize(0), m_ImportFlagSize(0), m_pLocalMemory(nullptr),
      m_pChangeMap(nullptr)
{
}

TaskItemList::~TaskItemList()
{
    deleteDummyMemory();
}

unsigned int TaskItemList::deleteDummyMemory()
{
    mmsFree(m_pLocalMemory);
    m_pLocalMemory = nullptr;
    mmsFree(m_pChangeMap);
    m_pChangeMap = nullptr;
    m_DirtySize = 0;
    return MMS_OK;
}

unsigned int TaskItemList::createMemoryArea(SharedMemWrapper* wrapper)
{
    if (wrapper == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (m_pOrigin != nullptr) {
        const unsigned int r = clear(wrapper);
        if (mmsFailed(r)) {
            return r;
        }
    }
    int64_t* origin = static_cast<int64_t*>(wrapper->malloc(sizeof(int64_t)));
    if (origin == nullptr) {
        return MMS_E_NOMEM;
    }
    *origin = 0;
    m_pOrigin = origin;
    m_OwnsOrigin = true;
    return MMS_OK;
}

unsigned int TaskItemList::clear(SharedMemWrapper* wrapper)
{
    if (m_pOrigin == nullptr) {
        return MMS_OK;
    }
    if (m_OwnsOrigin && wrapper == nullptr) {
        return MMS_E_INTERNAL;
    }
    while (_T_APP_INFO* first = front()) {
        first->refCount = 0;
        eraseItem(wrapper, first);
    }
    if (m_OwnsOrigin) {
        wrapper->free(m_pOrigin);
    }
    m_pOrigin = nullptr;
    m_OwnsOrigin = false;
    return MMS_OK;
}

unsigned int TaskItemList::setDirtySize(unsigned int size)
{
    // A size of 0 would break the cursor arithmetic; every root has at
    // least the top collection's own bit.
    if (m_DirtySize != 0 || size == 0) {
        return MMS_E_PARAM;
    }
    unsigned char* local = static_cast<unsigned char*>(mmsMalloc(size));
    if (local == nullptr) {
        return MMS_E_NOMEM;
    }
    unsigned char* map = static_cast<unsigned char*>(mmsMalloc(size));
    if (map == nullptr) {
        mmsFree(local);
        return MMS_E_NOMEM;
    }
    std::memset(local, 0, size);
    std::memset(map, 0, size);
    m_pLocalMemory = local;
    m_pChangeMap = map;
    m_DirtySize = size;
    return MMS_OK;
}

unsigned int TaskItemList::setImportFlagSize(unsigned int size)
{
    if (m_ImportFlagSize != 0) {
        return MMS_E_PARAM;
    }
    m_ImportFlagSize = size;
    return MMS_OK;
}

unsigned int TaskItemList::joint(int64_t* origin)
{
    if (origin == nullptr || m_pOrigin != nullptr) {
        return MMS_E_PARAM;
    }
    m_pOrigin = origin;
    m_OwnsOrigin = false;
    return MMS_OK;
}

int64_t TaskItemList::getRelative(const void* pointer) const
{
    return static_cast<const unsigned char*>(pointer) - reinterpret_cast<const unsigned char*>(m_pOrigin);
}

TaskItemList::_T_APP_INFO* TaskItemList::record(int64_t offset) const
{
    if (m_pOrigin == nullptr || offset == 0) {
        return nullptr;
    }
    return reinterpret_cast<_T_APP_INFO*>(getAbsolute(offset));
}

T_TASK_ITEM* TaskItemList::taskItem(int64_t offset) const
{
    if (m_pOrigin == nullptr || offset == 0) {
        return nullptr;
    }
    return reinterpret_cast<T_TASK_ITEM*>(getAbsolute(offset));
}

TaskItemList::_T_APP_INFO* TaskItemList::front() const
{
    if (m_pOrigin == nullptr) {
        return nullptr;
    }
    return record(*m_pOrigin);
}

int64_t TaskItemList::getFrontTaskItem() const
{
    const _T_APP_INFO* first = front();
    return first == nullptr ? 0 : first->taskItem;
}

unsigned int TaskItemList::append(SharedMemWrapper* wrapper, unsigned int ignoreMask, unsigned int taskId,
                                  unsigned int areaCount)
{
    _T_APP_INFO* present = find(taskId);
    if (present != nullptr) {
        if (present->refCount < INT16_MAX) {
            ++present->refCount;
        }
        return MMS_OK;
    }
    return appendItem(wrapper, ignoreMask, taskId, areaCount);
}

unsigned int TaskItemList::appendItem(SharedMemWrapper* wrapper, unsigned int ignoreMask, unsigned int taskId,
                                      unsigned int areaCount)
{
    if (wrapper == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (m_pOrigin == nullptr || areaCount == 0) {
        return MMS_E_PARAM;
    }
    const unsigned long long areaBytes = static_cast<unsigned long long>(areaCount) * m_DirtySize;
    if (areaBytes == 0 || areaBytes > 0xFFFFFFFFull) {
        return MMS_E_PARAM;
    }
    // The chain must be intact before anything is taken.
    _T_APP_INFO* last = front();
    while (last != nullptr && last->next != 0) {
        last = record(last->next);
    }
    if (last != nullptr && taskItem(last->taskItem) == nullptr) {
        return MMS_E_INTERNAL;
    }

    _T_APP_INFO* info = static_cast<_T_APP_INFO*>(wrapper->malloc(sizeof(_T_APP_INFO)));
    T_TASK_ITEM* item = static_cast<T_TASK_ITEM*>(wrapper->malloc(sizeof(T_TASK_ITEM)));
    unsigned char* areas = static_cast<unsigned char*>(wrapper->malloc(static_cast<unsigned int>(areaBytes)));
    if (info == nullptr || item == nullptr || areas == nullptr) {
        if (info != nullptr) {
            wrapper->free(info);
        }
        if (item != nullptr) {
            wrapper->free(item);
        }
        if (areas != nullptr) {
            wrapper->free(areas);
        }
        return MMS_E_NOMEM;
    }
    std::memset(info, 0, sizeof(_T_APP_INFO));
    std::memset(item, 0, sizeof(T_TASK_ITEM));
    std::memset(areas, 0, static_cast<size_t>(areaBytes));

    item->taskId = taskId;
    info->dirtyAreas = getRelative(areas);
    info->areaCount = areaCount;
    info->settingCursor = info->dirtyAreas;
    info->gettingCursor = info->dirtyAreas;
    info->taskItem = getRelative(item);
    info->ignoreMask = ignoreMask;
    info->refCount = 1;
    if (m_ImportFlagSize != 0) {
        unsigned char* flags = static_cast<unsigned char*>(wrapper->malloc(m_ImportFlagSize));
        if (flags != nullptr) {
            std::memset(flags, 0, m_ImportFlagSize);
            info->importFlags = getRelative(flags);
        }
        unsigned char* searcher = static_cast<unsigned char*>(wrapper->malloc(m_ImportFlagSize));
        if (searcher != nullptr) {
            std::memset(searcher, 0, m_ImportFlagSize);
            info->importSearcher = getRelative(searcher);
        }
    }

    const int64_t self = getRelative(info);
    if (last == nullptr) {
        *m_pOrigin = self;
    } else {
        last->next = self;
        info->prev = getRelative(last);
        taskItem(last->taskItem)->next = info->taskItem;
    }
    return MMS_OK;
}

unsigned int TaskItemList::erase(SharedMemWrapper* wrapper, unsigned int taskId)
{
    _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return MMS_OK;
    }
    return eraseItem(wrapper, r);
}

unsigned int TaskItemList::eraseItem(SharedMemWrapper* wrapper, _T_APP_INFO* r)
{
    --r->refCount;
    if (r->refCount > 0) {
        return MMS_OK;
    }
    return removeAppInfo(wrapper, r);
}

unsigned int TaskItemList::removeAppInfo(SharedMemWrapper* wrapper, _T_APP_INFO* r)
{
    if (r == nullptr || m_pOrigin == nullptr) {
        return MMS_E_PARAM;
    }
    _T_APP_INFO* prev = record(r->prev);
    _T_APP_INFO* next = record(r->next);
    T_TASK_ITEM* item = taskItem(r->taskItem);
    if (prev != nullptr) {
        prev->next = r->next;
        T_TASK_ITEM* prevItem = taskItem(prev->taskItem);
        if (prevItem != nullptr) {
            prevItem->next = item != nullptr ? item->next : 0;
        }
    } else {
        *m_pOrigin = r->next;
    }
    if (next != nullptr) {
        next->prev = r->prev;
    }
    if (wrapper != nullptr) {
        if (r->dirtyAreas != 0) {
            wrapper->free(getAbsolute(r->dirtyAreas));
        }
        if (r->importFlags != 0) {
            wrapper->free(getAbsolute(r->importFlags));
        }
        if (r->importSearcher != 0) {
            wrapper->free(getAbsolute(r->importSearcher));
        }
        if (item != nullptr) {
            wrapper->free(item);
        }
        wrapper->free(r);
    }
    return MMS_OK;
}

int TaskItemList::getReferenceCount(unsigned int taskId) const
{
    const _T_APP_INFO* r = find(taskId);
    return r == nullptr ? 0 : r->refCount;
}

unsigned int TaskItemList::exchangeDirtyArea(int64_t* cursor, int64_t firstArea, unsigned int areaCount) const
{
    if (m_DirtySize == 0) {
        return MMS_E_INTERNAL;
    }
    const int64_t number = (*cursor - firstArea) / static_cast<int64_t>(m_DirtySize);
    if (number >= 0 && number + 1 < static_cast<int64_t>(areaCount)) {
        *cursor += m_DirtySize;
    } else {
        *cursor = firstArea;
    }
    return MMS_OK;
}

unsigned int TaskItemList::exchangeSettingDirtyArea(unsigned int taskId)
{
    _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return MMS_E_NOTFOUND;
    }
    return exchangeDirtyArea(&r->settingCursor, r->dirtyAreas, r->areaCount);
}

unsigned int TaskItemList::exchangeGettingDirtyArea(unsigned int taskId)
{
    _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return MMS_E_NOTFOUND;
    }
    return exchangeDirtyArea(&r->gettingCursor, r->dirtyAreas, r->areaCount);
}

unsigned char* TaskItemList::getTaskFlag(unsigned int taskId, const IFlagSelector& selector) const
{
    const _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return nullptr;
    }
    const int64_t offset = selector.selectMemory(r);
    return offset == 0 ? nullptr : getAbsolute(offset);
}

template <int64_t TaskItemList::_T_APP_INFO::*Memory>
inline unsigned char* TaskItemList::memoryOf(unsigned int taskId) const
{
    const _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return nullptr;
    }
    const int64_t offset = r->*Memory;
    return offset == 0 ? nullptr : getAbsolute(offset);
}

unsigned char* TaskItemList::getTaskImportFlagMem(unsigned int taskId) const
{
    return memoryOf<&_T_APP_INFO::importFlags>(taskId);
}

unsigned char* TaskItemList::getTaskImportSearcherMem(unsigned int taskId) const
{
    return memoryOf<&_T_APP_INFO::importSearcher>(taskId);
}

unsigned int TaskItemList::getTransactionDirty(unsigned char* out, unsigned int taskId) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned char* searcher = getTaskImportSearcherMem(taskId);
    if (searcher == nullptr) {
        return MMS_E_PARAM;
    }
    if (CommonFunction::isDirty(searcher, 0)) {
        *out = 1;
        return MMS_OK;
    }
    const unsigned char* flags = getTaskImportFlagMem(taskId);
    if (flags == nullptr) {
        return MMS_E_PARAM;
    }
    *out = CommonFunction::isDirty(flags, 0) ? 1 : 0;
    return MMS_OK;
}

unsigned int TaskItemList::setTaskFlag(unsigned int mode, unsigned int bit, unsigned int taskId,
                                       unsigned char notifySelf, bool local, const IFlagSelector& selector)
{
    if (local && m_pLocalMemory != nullptr && bit / 8u < m_DirtySize) {
        CommonFunction::dirtyFlagController(m_pLocalMemory, bit, true);
    }
    // A bit beyond the memory is never written.
    const unsigned int limit = selector.isImportMemory() ? m_ImportFlagSize : m_DirtySize;
    if (bit / 8u >= limit) {
        return MMS_OK;
    }
    for (_T_APP_INFO* r = front(); r != nullptr; r = record(r->next)) {
        const T_TASK_ITEM* item = taskItem(r->taskItem);
        if (notifySelf == 0 && item != nullptr && item->taskId == taskId) {
            continue;
        }
        if ((mode & r->ignoreMask) != 0) {
            continue;
        }
        const int64_t offset = selector.selectMemory(r);
        if (offset != 0) {
            CommonFunction::dirtyFlagController(getAbsolute(offset), bit, true);
        }
    }
    return MMS_OK;
}

template <int64_t TaskItemList::_T_APP_INFO::*Memory>
inline unsigned int TaskItemList::markSubscribers(unsigned int mode, unsigned int bit, unsigned int taskId,
                                                  unsigned char notifySelf, unsigned int limit)
{
    // A bit beyond the memory is never written.
    const unsigned int byte = bit / 8u;
    if (byte >= limit || m_pOrigin == nullptr) {
        return MMS_OK;
    }
    const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit % 8u));
    eachConcernedMemory<Memory>(m_pOrigin, mode, taskId, notifySelf, [&](unsigned char* memory) {
        memory[byte] |= mask;
    });
    return MMS_OK;
}

unsigned int TaskItemList::setDirtyFlag(unsigned int mode, unsigned int bit, unsigned int taskId,
                                        unsigned char notifySelf, bool local)
{
    if (local && m_pLocalMemory != nullptr && bit / 8u < m_DirtySize) {
        CommonFunction::dirtyFlagController(m_pLocalMemory, bit, true);
    }
    return markSubscribers<&_T_APP_INFO::settingCursor>(mode, bit, taskId, notifySelf, m_DirtySize);
}

unsigned int TaskItemList::setDirtyFlags(unsigned int mode, const unsigned int* bits, unsigned int count,
                                         unsigned int taskId, unsigned char notifySelf, bool local)
{
    if (bits == nullptr || m_pOrigin == nullptr) {
        return MMS_OK;
    }
    // A bit beyond the memory is never written.
    const uint64_t bitsInArea = static_cast<uint64_t>(m_DirtySize) * 8u;
    if (local && m_pLocalMemory != nullptr) {
        markBits(m_pLocalMemory, bits, count, bitsInArea);
    }
    eachConcernedMemory<&_T_APP_INFO::settingCursor>(m_pOrigin, mode, taskId, notifySelf, [&](unsigned char* area) {
        markBits(area, bits, count, bitsInArea);
    });
    return MMS_OK;
}

namespace {
// to[i] |= from[i] over [first, end), eight bytes at a time.
void orBytes(unsigned char* to, const unsigned char* from, unsigned int first, unsigned int end)
{
    unsigned int i = first;
    for (; i + 8 <= end; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, to + i, 8);
        std::memcpy(&b, from + i, 8);
        a |= b;
        std::memcpy(to + i, &a, 8);
    }
    for (; i < end; ++i) {
        to[i] = static_cast<unsigned char>(to[i] | from[i]);
    }
}
}  // namespace

unsigned int TaskItemList::setDirtyMap(unsigned int mode, unsigned int firstBit, unsigned int endBit,
                                       unsigned int taskId, unsigned char notifySelf, bool local)
{
    if (m_pChangeMap == nullptr) {
        return MMS_OK;
    }
    // Whole bytes: bits of the map outside the range are clear anyway.
    const unsigned int first = firstBit / 8u;
    const unsigned long long endByte = (static_cast<unsigned long long>(endBit) + 7u) / 8u;
    const unsigned int end = (endByte < m_DirtySize) ? static_cast<unsigned int>(endByte) : m_DirtySize;
    if (first >= end) {
        return MMS_OK;
    }
    if (local && m_pLocalMemory != nullptr) {
        orBytes(m_pLocalMemory, m_pChangeMap, first, end);
    }
    if (m_pOrigin != nullptr) {
        eachConcernedMemory<&_T_APP_INFO::settingCursor>(
            m_pOrigin, mode, taskId, notifySelf, [&](unsigned char* area) { orBytes(area, m_pChangeMap, first, end); });
    }
    std::memset(m_pChangeMap + first, 0, end - first);
    return MMS_OK;
}

unsigned int TaskItemList::setImportFlag(unsigned int mode, unsigned int bit, unsigned int taskId,
                                         unsigned char notifySelf)
{
    return markSubscribers<&_T_APP_INFO::importFlags>(mode, bit, taskId, notifySelf, m_ImportFlagSize);
}

unsigned int TaskItemList::setImportSearcher(unsigned int mode, unsigned int bit, unsigned int taskId,
                                             unsigned char notifySelf)
{
    return markSubscribers<&_T_APP_INFO::importSearcher>(mode, bit, taskId, notifySelf, m_ImportFlagSize);
}

unsigned int TaskItemList::setDirtyFlag(unsigned int taskId)
{
    _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return MMS_E_PARAM;
    }
    std::memset(getAbsolute(r->dirtyAreas), 0xFF, m_DirtySize);
    return MMS_OK;
}

unsigned int TaskItemList::resetDirtyFlag(unsigned int taskId)
{
    _T_APP_INFO* r = find(taskId);
    if (r == nullptr) {
        return MMS_E_PARAM;
    }
    std::memset(getAbsolute(r->dirtyAreas), 0, m_DirtySize);
    return MMS_OK;
}

unsigned int DirtyFlagHolder::changeSubscribeMode(unsigned int mode)
{
    m_Mode = mode;
    return MMS_OK;
}

unsigned int DirtyFlagHolder::changeLocalFlagMode(bool on)
{
    m_LocalMode = on;
    return MMS_OK;
}

unsigned int DirtyFlagHolder::set(unsigned int bit)
{
    if (m_pList == nullptr) {
        return MMS_E_PARAM;
    }
    return m_pList->setDirtyFlag(m_Mode, bit, m_TaskId, m_NotifySelf, m_LocalMode);
}

unsigned int DirtyFlagHolder::setBits(const unsigned int* bits, unsigned int count)
{
    if (m_pList == nullptr) {
        return MMS_E_PARAM;
    }
    return m_pList->setDirtyFlags(m_Mode, bits, count, m_TaskId, m_NotifySelf, m_LocalMode);
}

unsigned char* DirtyFlagHolder::changeMap(unsigned int* bitCount)
{
    unsigned char* map = (m_pList != nullptr) ? m_pList->getChangeMap() : nullptr;
    if (map == nullptr) {
        *bitCount = 0;
        return nullptr;
    }
    const unsigned int bytes = m_pList->getDirtyMemSize();
    *bitCount = (bytes > 0x1FFFFFFFu) ? 0xFFFFFFF8u : bytes * 8u;
    return map;
}

unsigned int DirtyFlagHolder::publishMap(unsigned int firstBit, unsigned int endBit)
{
    if (m_pList == nullptr) {
        return MMS_E_PARAM;
    }
    return m_pList->setDirtyMap(m_Mode, firstBit, endBit, m_TaskId, m_NotifySelf, m_LocalMode);
}

unsigned int DirtyFlagHolder::setImportFlag(unsigned int bit)
{
    if (m_pList == nullptr) {
        return MMS_E_PARAM;
    }
    return m_pList->setImportFlag(m_Mode, bit, m_TaskId, m_NotifySelf);
}

unsigned int DirtyFlagHolder::setImportSearcher(unsigned int bit)
{
    if (m_pList == nullptr) {
        return MMS_E_PARAM;
    }
    return m_pList->setImportSearcher(m_Mode, bit, m_TaskId, m_NotifySelf);
}

}  // namespace MMS
