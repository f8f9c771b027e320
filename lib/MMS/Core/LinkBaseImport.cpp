// The link engine's export and import: the link block behind a whole root's
// export data, and the merge of an imported block into the root's links.
#include <cstring>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/LinkBase.h"
#include "MMS/Core/LinkHeaderInfo.h"
#include "MMS/Core/LinkValue.h"
#include "MMS/Core/MMSCommon.h"

namespace MMS {

namespace {

// Comparison outcomes of the merge.
constexpr unsigned int kStatusSame = 0;
constexpr unsigned int kStatusFieldOnly = 1;
constexpr unsigned int kStatusDataOnly = 2;

void clearItem(T_LINK_ITEM* item)
{
    std::memset(item, 0, sizeof(*item));
}

}  // namespace

// ---------------------------------------------------------------------------
// Field operations

unsigned int LinkBase::_importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                       const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                       unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                       unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    // The tree's import turns the export header into this machine's order in
    // place; the link block behind it keeps the order the header stated.
    unsigned char convert = 0;
    if (depth == 0 && data != nullptr) {
        T_EXPORT_TAG header;
        unsigned char flag = 0;
        if (!mmsFailed(CollectionTagInfo::readExportTagHeader(&header, &flag, data, size)) && flag != 0) {
            convert = 1;
        }
    }
    const unsigned int result = Base::importDataFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth,
                                                     setTag, markOwn, option, taskId, checker);
    if (mmsFailed(result)) {
        return result;
    }
    if (depth == 0) {
        // Imported values of a whole root run no link.
        (void)Base::clearDirtyFlag(root, LINK_ENGINE_TASK_ID);
        // A link block that cannot be merged is reported: the values are in,
        // but the links are not what the data hold.
        const unsigned int linked = _importLinkData(data, size, root, markOwn, taskId, convert);
        return mmsFailed(linked) ? linked : result;
    }
    const unsigned int linked = execChangedPrmLink(root, setTag, markOwn, 0, LINK_ENGINE_TASK_ID);
    return mmsFailed(linked) ? linked : result;
}

unsigned int LinkBase::_getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex,
                                              unsigned int depth, unsigned char wholeArray)
{
    if (size == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int result = Base::getExportDataSizeFast(size, root, nodeIndex, depth, wholeArray);
    if (mmsFailed(result) || depth != 0) {
        return result;
    }
    unsigned int linkSize = 0;
    const unsigned int linked = _getExportLinkDataSize(&linkSize, root);
    if (mmsFailed(linked)) {
        return linked;
    }
    if (linkSize > 0xFFFFFFFFu - *size) {
        return MMS_E_PARAM;
    }
    *size += linkSize;
    return result;
}

unsigned int LinkBase::_exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                       const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                       unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder,
                                       unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    const unsigned int result = Base::exportDataFast(buffer, size, capacity, root, nodeIndex, chIndex, depth,
                                                     wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag);
    if (mmsFailed(result) || depth != 0) {
        return result;
    }
    if (buffer == nullptr || size == nullptr || *size > capacity) {
        return MMS_E_PARAM;
    }
    unsigned int linkSize = 0;
    const unsigned int linked = _exportLinkData(static_cast<unsigned char*>(buffer) + *size, &linkSize,
                                                capacity - *size, root, byteOrder);
    if (mmsFailed(linked)) {
        return linked;
    }
    *size += linkSize;
    return result;
}

unsigned int LinkBase::_importLinkData(const void* data, unsigned int size, const char* root, unsigned char own,
                                       unsigned int taskId, unsigned char convert)
{
    if (data == nullptr || size == 0) {
        return MMS_E_PARAM;
    }
    return importLinkData(data, size, root, own, taskId, convert);
}

unsigned int LinkBase::_getExportLinkDataSize(unsigned int* size, const char* root)
{
    if (size == nullptr) {
        return MMS_E_PARAM;
    }
    *size = 0;
    const T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_INTERNAL;
    }
    uint64_t total = 0;
    const unsigned int result = getLinkDataSize(&total, head->next);
    if (mmsFailed(result)) {
        return result;
    }
    if (total > 0xFFFFFFFFu) {
        return MMS_E_PARAM;
    }
    *size = static_cast<unsigned int>(total);
    return MMS_OK;
}

unsigned int LinkBase::_exportLinkData(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                       unsigned int mode)
{
    if (buffer == nullptr || size == nullptr) {
        return MMS_E_PARAM;
    }
    *size = 0;
    const T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_INTERNAL;
    }
    uint64_t need = 0;
    unsigned int result = getLinkDataSize(&need, head->next);
    if (mmsFailed(result)) {
        return result;
    }
    if (need == 0) {
        return MMS_OK;  // a root without links has no link block
    }
    result = localSizeCheck(need, capacity);
    if (mmsFailed(result)) {
        return result;
    }
    return exportLinkData(buffer, size, capacity, head->next, mode);
}

// ---------------------------------------------------------------------------
// Export

unsigned int LinkBase::getLinkDataSize(uint64_t* size, const T_LINK_LIST* first)
{
    if (size == nullptr) {
        return MMS_E_PARAM;
    }
    uint64_t links = 0;
    uint64_t items = 0;
    for (const T_LINK_LIST* node = first; node != nullptr; node = node->next) {
        if (node->link == nullptr) {
            continue;
        }
        ++links;
        for (const T_LINK_ITEM* item = node->link->items; item != nullptr; item = item->next) {
            ++items;
        }
    }
    *size = links == 0 ? 0 : LINK_HEADER_SIZE + LINK_COLL_TAG_SIZE * links + LINK_ITEM_TAG_SIZE * items;
    return MMS_OK;
}

unsigned int LinkBase::exportLinkData(void* buffer, unsigned int* size, unsigned int capacity,
                                      const T_LINK_LIST* first, unsigned int mode)
{
    if (buffer == nullptr || size == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned char* out = static_cast<unsigned char*>(buffer);
    if (mmsFailed(localSizeCheck(LINK_HEADER_SIZE, capacity))) {
        return MMS_E_PARAM;
    }
    uint64_t offset = LINK_HEADER_SIZE;
    for (const T_LINK_LIST* node = first; node != nullptr; node = node->next) {
        const T_LINK_COLLECTION* link = node->link;
        if (link == nullptr) {
            return MMS_E_PARAM;
        }
        const uint64_t linkOffset = offset;
        offset += LINK_COLL_TAG_SIZE;
        if (mmsFailed(localSizeCheck(offset, capacity))) {
            return MMS_E_PARAM;
        }
        unsigned int itemBytes = 0;
        for (const T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
            if (mmsFailed(localSizeCheck(offset + LINK_ITEM_TAG_SIZE, capacity))) {
                return MMS_E_PARAM;
            }
            (void)LinkHeaderInfo::writeLinkItemData(out + offset, item, link->valueClass, mode);
            offset += LINK_ITEM_TAG_SIZE;
            itemBytes += LINK_ITEM_TAG_SIZE;
        }
        (void)LinkHeaderInfo::writeLinkCollectionData(out + linkOffset, link, itemBytes, mode);
    }
    (void)LinkHeaderInfo::writeLinkHeaderData(out, static_cast<unsigned int>(offset - LINK_HEADER_SIZE), mode);
    *size = static_cast<unsigned int>(offset);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Import

unsigned int LinkBase::importLinkHeaderCheck(const unsigned char** block, unsigned int* blockSize,
                                             unsigned int* slots, unsigned char* same, unsigned char* convert,
                                             const void* data, unsigned int size, const char* root)
{
    if (block == nullptr || blockSize == nullptr || slots == nullptr || same == nullptr || convert == nullptr ||
        data == nullptr || size == 0) {
        return MMS_E_PARAM;
    }
    char uuid[36];
    if (mmsFailed(Base::getUuid(uuid, root))) {
        return MMS_E_INTERNAL;
    }
    const unsigned char* area = nullptr;
    unsigned int areaSize = 0;
    unsigned char sameStructure = 0;
    unsigned char foreign = 0;
    if (mmsFailed(LinkHeaderInfo::getLinkData(&area, &areaSize, &sameStructure, &foreign, data, size, uuid))) {
        return MMS_E_INTERNAL;
    }
    *block = nullptr;
    *blockSize = 0;
    if (area == nullptr || areaSize == 0) {
        return MMS_OK;
    }
    // *convert comes in as what the caller knew of the byte order before the
    // tree's import turned the header around.
    *convert = (*convert != 0 || foreign != 0) ? 1 : 0;
    *same = sameStructure;
    return LinkHeaderInfo::linkHeaderCheck(block, blockSize, slots, area, areaSize, *convert);
}

unsigned int LinkBase::getProcessStatus(unsigned int* status, const T_LINK_LIST* current,
                                        const T_LINK_COLLECTION* pending)
{
    if (status == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int pendingId = pending != nullptr ? pending->linkId : 0;
    if (current == nullptr) {
        if (pendingId == 0) {
            return MMS_E_INTERNAL;
        }
        *status = kStatusDataOnly;
        return MMS_OK;
    }
    if (pendingId == 0) {
        *status = kStatusFieldOnly;
        return MMS_OK;
    }
    if (current->link == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (pendingId == current->link->linkId) {
        *status = kStatusSame;
    } else if (pendingId < current->link->linkId) {
        *status = kStatusDataOnly;
    } else {
        *status = kStatusFieldOnly;
    }
    return MMS_OK;
}

unsigned int LinkBase::getItemStatus(unsigned int* status, const T_LINK_ITEM* current, const T_LINK_ITEM* pending)
{
    if (status == nullptr) {
        return MMS_E_PARAM;
    }
    if (current == nullptr && pending == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (current == nullptr) {
        *status = kStatusDataOnly;
        return MMS_OK;
    }
    if (pending == nullptr) {
        *status = kStatusFieldOnly;
        return MMS_OK;
    }
    const int order = addressCompare(current->fastAddress, current->channel, current->depth, pending->fastAddress,
                                     pending->channel, pending->depth);
    *status = order == 0 ? kStatusSame : (order < 0 ? kStatusFieldOnly : kStatusDataOnly);
    return MMS_OK;
}

unsigned int LinkBase::rebuildNewAddress(unsigned int* nodeIndex, const char* root, const T_LINK_ITEM* member,
                                         const void* data, unsigned int size)
{
    if (nodeIndex == nullptr || member == nullptr) {
        return MMS_E_PARAM;
    }
    char text[LINK_TEXT_ADDRESS_SIZE];
    std::memset(text, 0, sizeof(text));
    unsigned char found = 0;
    unsigned int result =
        LinkHeaderInfo::cnvLinkPrmAddrRoot(text, &found, member->fastAddress, member->depth, data, size);
    if (mmsFailed(result)) {
        return result;
    }
    // The names are relative to the top collection.
    const char* names = text;
    while (*names == '/') {
        ++names;
    }
    const unsigned int length = mmsStrnlen(names, LINK_TEXT_ADDRESS_SIZE);
    unsigned int nodes[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
    unsigned int levels = 0;
    if (length != 0) {
        result = Base::cnvStrToFastAddr(nodes, &levels, LINK_ADDRESS_SLOTS, root, names, length + 1);
        if (mmsFailed(result)) {
            return result;
        }
    }
    if (found == 0) {
        // An unnamed parameter keeps its stored position under its collection.
        if (levels >= LINK_ADDRESS_SLOTS || member->depth == 0) {
            return MMS_E_NOTEXIST;
        }
        nodes[levels] = member->fastAddress[member->depth - 1];
        ++levels;
    }
    if (levels != member->depth) {
        return MMS_E_NOTEXIST;
    }
    for (unsigned int k = 0; k < LINK_ADDRESS_SLOTS; ++k) {
        nodeIndex[k] = nodes[k];
    }
    return MMS_OK;
}

unsigned int LinkBase::isSameParamterInfo(unsigned char* fits, const char* root, const void* data, unsigned int size,
                                          const unsigned char* items, unsigned int itemBytes,
                                          const T_LINK_COLLECTION* link, unsigned int slots, unsigned char same,
                                          unsigned char convert)
{
    if (fits == nullptr) {
        return MMS_E_PARAM;
    }
    *fits = 0;
    if (link == nullptr || link->items == nullptr || items == nullptr || itemBytes == 0) {
        *fits = 1;
        return MMS_OK;
    }
    T_LINK_ITEM member;
    clearItem(&member);
    unsigned int length = 0;
    if (mmsFailed(LinkHeaderInfo::readLinkItemData(&member, &length, items, itemBytes, slots, convert))) {
        return MMS_E_INTERNAL;
    }
    if (same == 0) {
        unsigned int nodes[LINK_ADDRESS_SLOTS];
        const unsigned int result = rebuildNewAddress(nodes, root, &member, data, size);
        if (mmsFailed(result)) {
            return result;
        }
        std::memcpy(member.fastAddress, nodes, sizeof(nodes));
    }
    unsigned int type = 0;
    JVariant minimum;
    JVariant maximum;
    JVariant step;
    if (member.depth == 0) {
        return MMS_E_NOTEXIST;
    }
    const unsigned int read = readPrmInfo(root, member.fastAddress, member.depth, &type, &minimum, &maximum, &step);
    if (mmsFailed(read)) {
        return read;
    }
    const unsigned int valueClass = linkValueClass(type);
    LinkInfoPrivate lo{};
    LinkInfoPrivate hi{};
    LinkInfoPrivate st{};
    if (!linkInfoFromVariant(&lo, minimum, valueClass) || !linkInfoFromVariant(&hi, maximum, valueClass) ||
        !linkInfoFromVariant(&st, step, valueClass)) {
        return MMS_E_PARAM;
    }
    *fits = (valueClass == link->valueClass && linkInfoEqual(lo, link->minimum, valueClass) &&
             linkInfoEqual(hi, link->maximum, valueClass) && linkInfoEqual(st, link->step, valueClass))
                ? 1
                : 0;
    return MMS_OK;
}

unsigned int LinkBase::importLinkItem(T_LINK_COLLECTION* link, const char* root, const T_LINK_ITEM* member,
                                      unsigned char own, unsigned int taskId)
{
    if (link == nullptr || member == nullptr) {
        return MMS_E_PARAM;
    }
    T_LINK_TREE_LIST* chain = nullptr;
    unsigned int result = getSearchTreeList(&chain, root, member->fastAddress, member->depth);
    if (mmsFailed(result)) {
        return result;
    }
    // The element must exist in this tree; a record naming a channel beyond
    // the parameter's array would make every later set of the link fail.
    JVariant current;
    if (mmsFailed(Base::getPrmFast(&current, nullptr, root, member->fastAddress, member->channel, member->depth, 0,
                                   0))) {
        return MMS_E_NOTEXIST;
    }
    if (srchChannelAddr(chain, member->channel, member->depth) != nullptr) {
        // It moves over from the link that holds it.
        result = _removeLinkPrm(root, 0, member->fastAddress, member->channel, member->depth, own, taskId);
        if (mmsFailed(result)) {
            return result;
        }
        result = getSearchTreeList(&chain, root, member->fastAddress, member->depth);
        if (mmsFailed(result)) {
            return result;
        }
    }
    // The first member sets the link's class, range and step; later ones
    // must match them, so that data that do not fit this tree cannot make a
    // link whose sets fail.
    const T_LINK_COLLECTION before = *link;
    unsigned int type = 0;
    JVariant minimum;
    JVariant maximum;
    JVariant step;
    result = readPrmInfo(root, member->fastAddress, member->depth, &type, &minimum, &maximum, &step);
    if (mmsFailed(result)) {
        return result;
    }
    result = setLinkCptInfo(link, type, minimum, maximum, step);
    if (mmsFailed(result)) {
        return result;
    }
    result = createLinkItem(chain, link, root, member->fastAddress, member->channel, member->depth, member->value,
                            own, taskId);
    if (mmsFailed(result)) {
        *link = before;
    }
    return result;
}

unsigned int LinkBase::importLinkItemRebuildAddr(T_LINK_COLLECTION* link, T_LINK_ITEM* member, const char* root,
                                                 const void* data, unsigned int size, unsigned char own,
                                                 unsigned int taskId)
{
    if (member == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int nodes[LINK_ADDRESS_SLOTS];
    const unsigned int result = rebuildNewAddress(nodes, root, member, data, size);
    if (mmsFailed(result)) {
        return result;
    }
    std::memcpy(member->fastAddress, nodes, sizeof(nodes));
    return importLinkItem(link, root, member, own, taskId);
}

unsigned int LinkBase::importCollectionData(T_LINK_LIST* head, const char* root, unsigned int linkId,
                                            const void* data, unsigned int size, const unsigned char* items,
                                            unsigned int itemBytes, unsigned int slots, unsigned char same,
                                            unsigned char convert, unsigned char own, unsigned int taskId)
{
    unsigned int result = _createLinkFixedLinkID(root, linkId, own, taskId);
    if (mmsFailed(result)) {
        return result;
    }
    T_LINK_COLLECTION* link = srchLinkCollection(head, linkId);
    if (link == nullptr) {
        return MMS_E_INTERNAL;
    }
    unsigned int offset = 0;
    while (items != nullptr && offset < itemBytes) {
        T_LINK_ITEM member;
        clearItem(&member);
        unsigned int length = 0;
        result = LinkHeaderInfo::readLinkItemData(&member, &length, items + offset, itemBytes - offset, slots,
                                                  convert);
        if (mmsFailed(result)) {
            return result;
        }
        offset += length;
        // A member that cannot be added is left out.
        if (same != 0) {
            (void)importLinkItem(link, root, &member, own, taskId);
        } else {
            (void)importLinkItemRebuildAddr(link, &member, root, data, size, own, taskId);
        }
    }
    return MMS_OK;
}

unsigned int LinkBase::sameCollectionData(const char* root, T_LINK_COLLECTION* link, const void* data,
                                          unsigned int size, const unsigned char* items, unsigned int itemBytes,
                                          unsigned int slots, unsigned char same, unsigned char convert,
                                          unsigned char own, unsigned int taskId)
{
    if (link == nullptr || items == nullptr) {
        return MMS_E_PARAM;
    }
    T_LINK_ITEM* current = link->items;
    T_LINK_ITEM pending;
    clearItem(&pending);
    bool hasPending = false;
    unsigned int offset = 0;
    unsigned int result = MMS_OK;
    while (current != nullptr || hasPending || offset < itemBytes) {
        result = MMS_OK;
        bool moved = false;
        if (!hasPending && offset < itemBytes) {
            clearItem(&pending);
            unsigned int length = 0;
            result = LinkHeaderInfo::readLinkItemData(&pending, &length, items + offset, itemBytes - offset, slots,
                                                      convert);
            if (mmsFailed(result)) {
                return result;
            }
            offset += length;
            hasPending = true;
            if (same == 0) {
                unsigned int nodes[LINK_ADDRESS_SLOTS];
                result = rebuildNewAddress(nodes, root, &pending, data, size);
                if (!mmsFailed(result)) {
                    std::memcpy(pending.fastAddress, nodes, sizeof(nodes));
                }
            }
        }
        if (!mmsFailed(result)) {
            unsigned int status = 0;
            result = getItemStatus(&status, current, hasPending ? &pending : nullptr);
            if (!mmsFailed(result)) {
                if (status == kStatusSame) {
                    current = current->next;  // kept with its last value
                    moved = true;
                    hasPending = false;
                } else if (status == kStatusFieldOnly) {
                    T_LINK_ITEM* gone = current;
                    current = current->next;
                    moved = true;
                    result = _removeLinkPrm(root, link->linkId, gone->fastAddress, gone->channel, gone->depth, own,
                                            taskId);
                } else if (status == kStatusDataOnly) {
                    result = importLinkItem(link, root, &pending, own, taskId);
                    hasPending = false;
                } else {
                    result = MMS_E_INTERNAL;
                }
            }
        }
        if (mmsFailed(result)) {
            // One round lost; the walk goes on.
            if (!moved && current != nullptr) {
                current = current->next;
            }
            hasPending = false;
            result = MMS_OK;
        }
    }
    return result;
}

unsigned int LinkBase::importLinkData(const void* data, unsigned int size, const char* root, unsigned char own,
                                      unsigned int taskId, unsigned char convert)
{
    T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    unsigned int slots = 0;
    unsigned char same = 0;
    unsigned char foreign = convert;
    unsigned int result = importLinkHeaderCheck(&block, &blockSize, &slots, &same, &foreign, data, size, root);
    if (mmsFailed(result)) {
        return result;
    }
    if (block == nullptr || blockSize == 0) {
        return clearRootLink(root);
    }

    T_LINK_LIST* current = head->next;
    T_LINK_COLLECTION pending;
    std::memset(&pending, 0, sizeof(pending));
    unsigned int itemBytes = 0;
    unsigned int offset = 0;
    result = MMS_OK;
    while (current != nullptr || pending.linkId != 0 || offset < blockSize) {
        if (pending.linkId == 0 && offset < blockSize) {
            unsigned int headerLength = 0;
            result = LinkHeaderInfo::readLinkCollectionData(&pending, &headerLength, &itemBytes, block + offset,
                                                            blockSize - offset, foreign);
            if (mmsFailed(result)) {
                return result;
            }
            offset += headerLength;  // the member records start here
        }
        unsigned int status = 0;
        result = getProcessStatus(&status, current, pending.linkId != 0 ? &pending : nullptr);
        if (mmsFailed(result)) {
            return result;
        }
        const unsigned char* items = block + offset;
        if (status == kStatusSame) {
            unsigned char fits = 0;
            result = isSameParamterInfo(&fits, root, data, size, items, itemBytes, current->link, slots, same,
                                        foreign);
            if (mmsFailed(result)) {
                return result;
            }
            if (fits == 0) {
                // The record replaces the link of the same ID.
                if (current->link == nullptr) {
                    return MMS_E_INTERNAL;
                }
                const unsigned int id = current->link->linkId;
                current = current->next;
                result = _deleteLink(root, id, own, taskId);
                if (mmsFailed(result)) {
                    return result;
                }
                status = kStatusDataOnly;
            }
        }
        bool skipped = false;
        if (status == kStatusSame) {
            (void)sameCollectionData(root, current->link, data, size, items, itemBytes, slots, same, foreign, own,
                                     taskId);
            (void)_setLinkOnOff(root, pending.linkId, pending.onOff, own, taskId);
            (void)_setLinkType(root, pending.linkId, pending.linkType, own, taskId);
            offset += itemBytes;
            pending.linkId = 0;
            current = current->next;
            result = MMS_OK;
        } else if (status == kStatusFieldOnly) {
            T_LINK_LIST* gone = current;
            current = current->next;
            if (gone->link == nullptr) {
                result = MMS_E_INTERNAL;
            } else {
                (void)_deleteLink(root, gone->link->linkId, own, taskId);
                result = MMS_OK;
            }
        } else if (status == kStatusDataOnly) {
            (void)importCollectionData(head, root, pending.linkId, data, size, items, itemBytes, slots, same,
                                       foreign, own, taskId);
            (void)_setLinkOnOff(root, pending.linkId, pending.onOff, own, taskId);
            (void)_setLinkType(root, pending.linkId, pending.linkType, own, taskId);
            offset += itemBytes;
            pending.linkId = 0;
            result = MMS_OK;
        } else {
            result = MMS_E_INTERNAL;
            skipped = true;
        }
        if (mmsFailed(result)) {
            // Skip the pending record with its members and go on.
            if (pending.linkId != 0) {
                offset += itemBytes;
                pending.linkId = 0;
            }
            if (skipped && current != nullptr) {
                current = current->next;
            }
            result = MMS_OK;
        }
    }
    return result;
}

}  // namespace MMS
