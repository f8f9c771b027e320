// The link engine's subscribers: slots, change bits of links and members,
// marking, the link trigger and the change queries.
#include <cstddef>
#include <cstring>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Core/LinkBase.h"
#include "MMS/Core/MMSCommon.h"

namespace MMS {

namespace {

const char* const kLevel1Names[] = {"Link"};
const char* const kLevel2Names[] = {"Create", "Mode", "Type", "Prm"};
const char* const kLevel3Names[] = {"Create"};

// One name of a change address: the code of the name that matches exactly,
// and the characters used by the name and the run of "/" after it.
unsigned int readLevelName(unsigned int* code, unsigned int* used, const char* text, unsigned int length,
                           const char* const* names, unsigned int nameCount)
{
    if (code == nullptr || used == nullptr || text == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int n = 0;
    while (n < length && text[n] != '/' && text[n] != '\0') {
        ++n;
    }
    for (unsigned int i = 0; i < nameCount; ++i) {
        const unsigned int len = static_cast<unsigned int>(std::strlen(names[i]));
        if (len == n && std::memcmp(text, names[i], n) == 0) {
            unsigned int end = n;
            while (end < length && text[end] == '/') {
                ++end;
            }
            *code = i;
            *used = end;
            return MMS_OK;
        }
    }
    return MMS_E_PARAM;
}

}  // namespace

// ---------------------------------------------------------------------------
// Sizes and memories

unsigned int LinkBase::getCollectionDirtyBitSize()
{
    return 4;
}

unsigned int LinkBase::getItemDirtyBitSize()
{
    return 2;
}

unsigned int LinkBase::reallocDirtyMemory(unsigned char** bits, unsigned int oldSize, unsigned int newSize)
{
    if (bits == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned char* grown = newSize != 0 ? static_cast<unsigned char*>(mmsMalloc(newSize)) : nullptr;
    if (grown != nullptr) {
        std::memset(grown, 0, newSize);
        if (*bits != nullptr) {
            std::memcpy(grown, *bits, oldSize < newSize ? oldSize : newSize);
        }
    }
    mmsFree(*bits);
    *bits = grown;
    return (grown == nullptr && newSize != 0) ? MMS_E_NOMEM : MMS_OK;
}

unsigned int LinkBase::extendDirtyMemory(unsigned int slotCount)
{
    const unsigned int linkSize = mmsLinkDirtyMemorySize(getCollectionDirtyBitSize() * slotCount);
    const unsigned int itemSize = mmsLinkDirtyMemorySize(getItemDirtyBitSize() * slotCount);
    if (linkSize <= m_LinkDirtySize && itemSize <= m_ItemDirtySize) {
        return MMS_OK;
    }
    const unsigned int roots = m_pRootLinkList != nullptr ? m_pRootLinkList->getLinkNum() : 0;
    for (unsigned int r = 0; r < roots; ++r) {
        T_LINK_LIST* head = m_pRootLinkList->getLinkIndex(r);
        for (T_LINK_LIST* node = head != nullptr ? head->next : nullptr; node != nullptr; node = node->next) {
            T_LINK_COLLECTION* link = node->link;
            if (link == nullptr) {
                continue;
            }
            // A memory that cannot grow is left null: it reads as clear and
            // marking it does nothing.
            (void)reallocDirtyMemory(&link->dirty, m_LinkDirtySize, linkSize);
            for (T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
                (void)reallocDirtyMemory(&item->dirty, m_ItemDirtySize, itemSize);
            }
        }
    }
    m_LinkDirtySize = linkSize;
    m_ItemDirtySize = itemSize;
    return MMS_OK;
}

unsigned int LinkBase::initSubscribeDirtyMemory(unsigned int slot, bool set)
{
    const unsigned int roots = m_pRootLinkList != nullptr ? m_pRootLinkList->getLinkNum() : 0;
    const unsigned int linkBits = getCollectionDirtyBitSize();
    const unsigned int itemBits = getItemDirtyBitSize();
    for (unsigned int r = 0; r < roots; ++r) {
        T_LINK_LIST* head = m_pRootLinkList->getLinkIndex(r);
        for (T_LINK_LIST* node = head != nullptr ? head->next : nullptr; node != nullptr; node = node->next) {
            T_LINK_COLLECTION* link = node->link;
            if (link == nullptr) {
                continue;
            }
            (void)CommonFunction::dirtyFlagRengeController(link->dirty, linkBits * slot, linkBits, set);
            for (T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
                (void)CommonFunction::dirtyFlagRengeController(item->dirty, itemBits * slot, itemBits, set);
            }
        }
    }
    return MMS_OK;
}

unsigned int LinkBase::localSizeCheck(uint64_t need, unsigned int capacity)
{
    return need <= capacity ? MMS_OK : MMS_E_PARAM;
}

// ---------------------------------------------------------------------------
// Subscribers

int LinkBase::findSlot(unsigned int taskId) const
{
    for (unsigned int i = 0; i < m_SlotCount; ++i) {
        if (m_pSlotTable[i] == taskId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

unsigned int LinkBase::_linkSubscribe(unsigned int taskId, unsigned int /*unused*/, bool markAll)
{
    if (taskId == 0) {
        return MMS_E_PARAM;
    }
    unsigned int result = m_LinkTaskList.append(m_pSharedMemWrapper, 0, taskId, 1);
    if (mmsFailed(result)) {
        return result;
    }
    int freeSlot = -1;
    for (unsigned int i = 0; i < m_SlotCount; ++i) {
        if (m_pSlotTable[i] == taskId) {
            return MMS_OK;  // a further registration of the same task
        }
        if (m_pSlotTable[i] == 0) {
            freeSlot = static_cast<int>(i);
        }
    }
    unsigned int slot = 0;
    if (freeSlot >= 0) {
        slot = static_cast<unsigned int>(freeSlot);
        (void)initSubscribeDirtyMemory(slot, false);
    } else {
        unsigned int* table = static_cast<unsigned int*>(mmsMalloc((m_SlotCount + 1) * sizeof(unsigned int)));
        if (table == nullptr) {
            (void)m_LinkTaskList.erase(m_pSharedMemWrapper, taskId);
            return MMS_E_NOMEM;
        }
        if (m_SlotCount != 0) {
            std::memcpy(table, m_pSlotTable, m_SlotCount * sizeof(unsigned int));
        }
        table[m_SlotCount] = 0;
        result = extendDirtyMemory(m_SlotCount + 1);
        if (mmsFailed(result)) {
            mmsFree(table);
            (void)m_LinkTaskList.erase(m_pSharedMemWrapper, taskId);
            return result;
        }
        mmsFree(m_pSlotTable);
        m_pSlotTable = table;
        slot = m_SlotCount;
        ++m_SlotCount;
    }
    m_pSlotTable[slot] = taskId;

    if (markAll) {
        (void)initSubscribeDirtyMemory(slot, true);
        // A task list of the new subscriber alone.
        struct {
            int64_t originCell;
            T_TASK_ITEM item;
        } single;
        single.originCell = 0;
        single.item.next = 0;
        single.item.taskId = taskId;
        T_TASK_LIST list;
        list.origin = reinterpret_cast<unsigned char*>(&single);
        list.offset = static_cast<int64_t>(offsetof(decltype(single), item));
        if (m_pLinkTrigger != nullptr) {
            (void)m_pLinkTrigger->trigger(1, 0, list);
        }
    }
    return MMS_OK;
}

unsigned int LinkBase::_linkUnsubscribe(unsigned int taskId)
{
    if (taskId == 0) {
        return MMS_E_PARAM;
    }
    const unsigned int result = m_LinkTaskList.erase(m_pSharedMemWrapper, taskId);
    if (!mmsFailed(result) && m_LinkTaskList.getReferenceCount(taskId) == 0) {
        const int slot = findSlot(taskId);
        if (slot >= 0) {
            m_pSlotTable[slot] = 0;  // its bits stay until the slot is taken again
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Marking and firing

void LinkBase::markSlots(unsigned char* bits, unsigned int stride, unsigned int n, bool withSummary,
                         unsigned char own, unsigned int taskId)
{
    if (bits == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_SlotCount; ++i) {
        if (m_pSlotTable[i] == taskId && own == 0) {
            continue;
        }
        (void)CommonFunction::dirtyFlagController(bits, stride * i + n, true);
        if (withSummary) {
            (void)CommonFunction::dirtyFlagController(bits, stride * i, true);
        }
    }
}

unsigned int LinkBase::setLinkCollectionDirty(unsigned char* bits, unsigned int n, unsigned char own,
                                              unsigned int taskId)
{
    if (n >= getCollectionDirtyBitSize()) {
        return MMS_E_PARAM;
    }
    markSlots(bits, getCollectionDirtyBitSize(), n, n != 0, own, taskId);
    return MMS_OK;
}

unsigned int LinkBase::setLinkItemDirty(unsigned char* bits, unsigned int n, unsigned char own, unsigned int taskId)
{
    if (n >= getItemDirtyBitSize()) {
        return MMS_E_PARAM;
    }
    markSlots(bits, getItemDirtyBitSize(), n, n != 0, own, taskId);
    return MMS_OK;
}

unsigned int LinkBase::initLinkCollectionDirty(unsigned char* bits, unsigned char own, unsigned int taskId)
{
    for (unsigned int n = 0; n < getCollectionDirtyBitSize(); ++n) {
        markSlots(bits, getCollectionDirtyBitSize(), n, false, own, taskId);
    }
    return MMS_OK;
}

unsigned int LinkBase::sendEventTriggerLocal(unsigned char own, unsigned int taskId)
{
    if (m_pLinkTrigger == nullptr) {
        return MMS_OK;
    }
    T_TASK_LIST list;
    list.origin = reinterpret_cast<unsigned char*>(m_LinkTaskList.getListOrigin());
    list.offset = list.origin != nullptr ? m_LinkTaskList.getFrontTaskItem() : 0;
    (void)m_pLinkTrigger->trigger(own, taskId, list);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Change queries

unsigned int LinkBase::cnvStrFromFastLink1(unsigned int* code, unsigned int* used, const char* text,
                                           unsigned int length)
{
    return readLevelName(code, used, text, length, kLevel1Names, 1);
}

unsigned int LinkBase::cnvStrFromFastLink2(unsigned int* code, unsigned int* used, const char* text,
                                           unsigned int length)
{
    return readLevelName(code, used, text, length, kLevel2Names, 4);
}

unsigned int LinkBase::cnvStrFromFastLink3(unsigned int* code, unsigned int* used, const char* text,
                                           unsigned int length)
{
    return readLevelName(code, used, text, length, kLevel3Names, 1);
}

unsigned int LinkBase::_isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                      unsigned int length, const unsigned int* channels, unsigned int depth,
                                      unsigned char clear, unsigned int taskId)
{
    if (textAddress == nullptr || length == 0) {
        return MMS_E_PARAM;
    }
    const unsigned int size = mmsStrnlen(textAddress, length);
    unsigned int codes[3] = {0, 0, 0};
    unsigned int levels = 0;
    unsigned int position = 0;
    unsigned int used = 0;
    unsigned int result = cnvStrFromFastLink1(&codes[0], &used, textAddress, size);
    if (mmsFailed(result)) {
        return result;
    }
    position += used;
    levels = 1;
    if (position < size) {
        result = cnvStrFromFastLink2(&codes[1], &used, textAddress + position, size - position);
        if (mmsFailed(result)) {
            return result;
        }
        position += used;
        levels = 2;
    }
    if (position < size) {
        if (codes[1] != LINK_CODE_PRM) {
            return MMS_E_PARAM;
        }
        result = cnvStrFromFastLink3(&codes[2], &used, textAddress + position, size - position);
        if (mmsFailed(result)) {
            return result;
        }
        position += used;
        levels = 3;
    }
    if (position < size || levels != depth) {
        return MMS_E_PARAM;
    }
    return _isLinkChangedFast(changed, root, codes, channels, depth, clear, taskId);
}

unsigned int LinkBase::_isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                          const unsigned int* channels, unsigned int depth, unsigned char clear,
                                          unsigned int taskId)
{
    if (changed == nullptr || codes == nullptr || channels == nullptr || depth == 0 || taskId == 0) {
        return MMS_E_PARAM;
    }
    const int slot = findSlot(taskId);
    if (slot < 0) {
        return MMS_E_PARAM;
    }
    T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr || codes[0] != LINK_CODE_LINK || depth > 3) {
        return MMS_E_PARAM;
    }
    T_LINK_LIST* node = head->next;
    for (unsigned int i = 0; node != nullptr && i < channels[0]; ++i) {
        node = node->next;
    }
    if (node == nullptr || node->link == nullptr) {
        return MMS_E_PARAM;
    }
    if (depth == 1) {
        return isChangedCollection(changed, node->link, 0, clear, static_cast<unsigned int>(slot));
    }
    return isLinkChangedOptions(changed, node->link, codes, channels, depth, clear, static_cast<unsigned int>(slot));
}

unsigned int LinkBase::isLinkChangedOptions(unsigned char* changed, T_LINK_COLLECTION* link,
                                            const unsigned int* codes, const unsigned int* channels,
                                            unsigned int depth, unsigned char clear, unsigned int slot)
{
    unsigned int result = MMS_E_PARAM;
    switch (codes[1]) {
    case LINK_CODE_CREATE:
    case LINK_CODE_MODE:
    case LINK_CODE_TYPE:
        if (depth != 2) {
            return MMS_E_PARAM;
        }
        result = isChangedCollection(changed, link, codes[1] + 1, clear, slot);
        break;
    case LINK_CODE_PRM: {
        T_LINK_ITEM* item = link->items;
        for (unsigned int i = 0; item != nullptr && i < channels[1]; ++i) {
            item = item->next;
        }
        if (item == nullptr) {
            return MMS_E_PARAM;
        }
        result = isChangedItemOptions(changed, item, codes, depth, clear, slot);
        break;
    }
    default:
        return MMS_E_PARAM;
    }
    if (mmsFailed(result)) {
        return result;
    }
    if (!isChildCollectionDirty(link, slot)) {
        (void)CommonFunction::dirtyFlagController(link->dirty, getCollectionDirtyBitSize() * slot, false);
    }
    return result;
}

unsigned int LinkBase::isChangedItemOptions(unsigned char* changed, T_LINK_ITEM* item, const unsigned int* codes,
                                            unsigned int depth, unsigned char clear, unsigned int slot)
{
    if (depth == 2) {
        return isChangedParameter(changed, item, 0, clear, slot);
    }
    if (codes[2] != LINK_CODE_CREATE) {
        return MMS_E_PARAM;
    }
    const unsigned int result = isChangedParameter(changed, item, 1, clear, slot);
    if (!mmsFailed(result) && !isChildPrmDirty(item, slot)) {
        (void)CommonFunction::dirtyFlagController(item->dirty, getItemDirtyBitSize() * slot, false);
    }
    return result;
}

unsigned int LinkBase::isChangedCollection(unsigned char* changed, T_LINK_COLLECTION* link, unsigned int n,
                                           unsigned char clear, unsigned int slot)
{
    if (changed == nullptr || link == nullptr || n >= getCollectionDirtyBitSize()) {
        return MMS_E_PARAM;
    }
    const unsigned int linkBits = getCollectionDirtyBitSize();
    const unsigned int bit = linkBits * slot + n;
    const bool set = CommonFunction::isDirty(link->dirty, bit);
    *changed = set ? 1 : 0;
    if (clear == 0 || !set) {
        return MMS_OK;
    }
    if (n == 0) {
        // The summary stands for the whole group: the link and its members.
        (void)CommonFunction::dirtyFlagRengeController(link->dirty, linkBits * slot, linkBits, false);
        const unsigned int itemBits = getItemDirtyBitSize();
        for (T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
            (void)CommonFunction::dirtyFlagRengeController(item->dirty, itemBits * slot, itemBits, false);
        }
    } else {
        (void)CommonFunction::dirtyFlagController(link->dirty, bit, false);
    }
    return MMS_R_CHANGED;
}

unsigned int LinkBase::isChangedParameter(unsigned char* changed, T_LINK_ITEM* item, unsigned int n,
                                          unsigned char clear, unsigned int slot)
{
    if (changed == nullptr || item == nullptr || n >= getItemDirtyBitSize()) {
        return MMS_E_PARAM;
    }
    const unsigned int itemBits = getItemDirtyBitSize();
    const unsigned int bit = itemBits * slot + n;
    const bool set = CommonFunction::isDirty(item->dirty, bit);
    *changed = set ? 1 : 0;
    if (clear == 0 || !set) {
        return MMS_OK;
    }
    if (n == 0) {
        (void)CommonFunction::dirtyFlagRengeController(item->dirty, itemBits * slot, itemBits, false);
    } else {
        (void)CommonFunction::dirtyFlagController(item->dirty, bit, false);
    }
    return MMS_R_CHANGED;
}

bool LinkBase::isChildCollectionDirty(const T_LINK_COLLECTION* link, unsigned int slot)
{
    const unsigned int linkBits = getCollectionDirtyBitSize();
    for (unsigned int n = 1; n < linkBits; ++n) {
        if (CommonFunction::isDirty(link->dirty, linkBits * slot + n)) {
            return true;
        }
    }
    for (const T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
        if (CommonFunction::isDirty(item->dirty, getItemDirtyBitSize() * slot)) {
            return true;
        }
    }
    return false;
}

bool LinkBase::isChildPrmDirty(const T_LINK_ITEM* item, unsigned int slot)
{
    return CommonFunction::isDirty(item->dirty, getItemDirtyBitSize() * slot + 1);
}

}  // namespace MMS
