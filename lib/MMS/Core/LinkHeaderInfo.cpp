/*
 * Builds and parses the packed records of a link block and turns a member's node indices into a
 * text path. On the writing side the sizes come in from the caller, so the payload of a header or
 * link record must be measured before that record is written. On the reading side each step feeds
 * the next: getLinkData yields the area and the convert flag, linkHeaderCheck the record bytes and
 * the slot count, readLinkCollectionData the extent of one link's members, and readLinkItemData
 * needs that slot count to locate its channels. The functions are static and share no state;
 * everything passes through arguments.
 */
#include "MMS/Core/LinkHeaderInfo.h"

#include <cstring>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/HeaderBytes.h"
#include "MMS/Core/MMSCommon.h"

namespace MMS {

namespace {

// Copies through memcpy because p may point at any byte of a record, where a direct 32-bit load
// could be misaligned.
uint32_t read32(const unsigned char* p, unsigned char convert)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof(v));
    return convert != 0 ? swap32(v) : v;
}

// Appends text (at most maxLength characters) to the zero-terminated out
// text of LINK_TEXT_ADDRESS_SIZE bytes; 0x80000002 when it would not fit.
unsigned int appendText(char* out, const char* text, unsigned int maxLength)
{
    const unsigned int used = mmsStrnlen(out, LINK_TEXT_ADDRESS_SIZE);
    const unsigned int add = mmsStrnlen(text, maxLength);
    // The extra 1 is the terminator: with 100 characters in place, 19 more fit exactly (100 + 19 +
    // 1 = 120) and 20 are refused. The test precedes the copy, so a refused text leaves out
    // unchanged. An out without a terminator counts as 120 used and is refused too.
    if (used + add + 1u > LINK_TEXT_ADDRESS_SIZE) {
        return MMS_E_PARAM;
    }
    std::memcpy(out + used, text, add);
    out[used + add] = '\0';
    return MMS_OK;
}

}  // namespace

bool LinkHeaderInfo::isEndianConvert(unsigned int mode)
{
    const bool big = CommonFunction::isBigEndian();
    // Converts only when the requested order differs from the machine's: mode 1 converts on a
    // big-endian machine, mode 2 on a little-endian one. Mode 0 and any other value leave the data
    // in native order.
    return (mode == 1 && big) || (mode == 2 && !big);
}

unsigned int LinkHeaderInfo::writeLinkHeaderData(void* buffer, unsigned int dataSize, unsigned int mode)
{
    if (buffer == nullptr) {
        return MMS_E_PARAM;
    }
    // The record is built in a local and copied out as bytes, so buffer needs no alignment, just
    // room for 12 bytes. The four assignments cover the whole packed struct, so nothing
    // uninitialized is written.
    T_LINK_INFO_HEADER header;
    std::memcpy(header.tagName, "MLH", 3);
    header.length = static_cast<unsigned char>(LINK_HEADER_SIZE);
    header.dataSize = dataSize;
    header.addressSlots = LINK_ADDRESS_SLOTS;
    // Swapping comes last, once the fields hold their native values. The tag name and the length
    // byte are single bytes and stay as they are, which lets a reader check them before it knows
    // anything about byte order.
    if (isEndianConvert(mode)) {
        endianCnvLinkHeaderTag(&header);
    }
    std::memcpy(buffer, &header, sizeof(header));
    return MMS_OK;
}

// itemBytes is the total size of the member records that follow this one, not a count: three
// members of 52 bytes give 156. A reader uses it to step to the next link.
unsigned int LinkHeaderInfo::writeLinkCollectionData(void* buffer, const T_LINK_COLLECTION* link,
                                                     unsigned int itemBytes, unsigned int mode)
{
    if (buffer == nullptr || link == nullptr) {
        return MMS_E_PARAM;
    }
    T_LINK_COLL_TAG tag;
    std::memcpy(tag.tagName, "MLC", 3);
    tag.length = static_cast<unsigned char>(LINK_COLL_TAG_SIZE);
    tag.linkId = link->linkId;
    tag.linkType = link->linkType;
    tag.onOff = link->onOff;
    tag.itemSize = itemBytes;
    if (isEndianConvert(mode)) {
        endianCnvLinkCllTag(&tag);
    }
    std::memcpy(buffer, &tag, sizeof(tag));
    return MMS_OK;
}

unsigned int LinkHeaderInfo::writeLinkItemData(void* buffer, const T_LINK_ITEM* item, unsigned int /*valueClass*/,
                                               unsigned int mode)
{
    if (buffer == nullptr || item == nullptr) {
        return MMS_E_PARAM;
    }
    // The last value travels as its raw 32 bits, whatever the class.
    T_LINK_ITEM_TAG tag;
    // Slots at or beyond the depth are not assigned below, so they are cleared here; otherwise
    // stack bytes would end up in the exported record.
    std::memset(&tag, 0, sizeof(tag));
    std::memcpy(tag.tagName, "MLI", 3);
    tag.length = static_cast<unsigned char>(LINK_ITEM_TAG_SIZE);
    tag.depth = item->depth;
    tag.value = item->value.getBits();
    for (unsigned int k = 0; k < item->depth && k < LINK_ADDRESS_SLOTS; ++k) {
        tag.fastAddress[k] = item->fastAddress[k];
        tag.channel[k] = item->channel[k];
    }
    if (isEndianConvert(mode)) {
        endianCnvLinkItemTag(&tag, LINK_ADDRESS_SLOTS);
    }
    std::memcpy(buffer, &tag, sizeof(tag));
    return MMS_OK;
}

// Swapping twice restores the original, so the same function serves the writer (native to foreign)
// and linkHeaderCheck (foreign to native). The same holds for the two converters below.
unsigned int LinkHeaderInfo::endianCnvLinkHeaderTag(T_LINK_INFO_HEADER* header)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    header->dataSize = swap32(header->dataSize);
    header->addressSlots = swap32(header->addressSlots);
    return MMS_OK;
}

unsigned int LinkHeaderInfo::endianCnvLinkCllTag(T_LINK_COLL_TAG* tag)
{
    if (tag == nullptr) {
        return MMS_E_PARAM;
    }
    tag->linkId = swap32(tag->linkId);
    // linkType and onOff are 16-bit fields and must be swapped separately; one 32-bit swap across
    // both would also exchange their places.
    tag->linkType = swap16(tag->linkType);
    tag->onOff = swap16(tag->onOff);
    tag->itemSize = swap32(tag->itemSize);
    return MMS_OK;
}

unsigned int LinkHeaderInfo::endianCnvLinkItemTag(T_LINK_ITEM_TAG* tag, unsigned int slots)
{
    if (tag == nullptr) {
        return MMS_E_PARAM;
    }
    tag->depth = swap32(tag->depth);
    tag->value = swap32(tag->value);
    // The caller's slot count is capped at the array size, so a larger number cannot push the loop
    // past the struct.
    const unsigned int n = slots < LINK_ADDRESS_SLOTS ? slots : LINK_ADDRESS_SLOTS;
    for (unsigned int k = 0; k < n; ++k) {
        tag->fastAddress[k] = swap32(tag->fastAddress[k]);
        tag->channel[k] = swap32(tag->channel[k]);
    }
    return MMS_OK;
}

unsigned int LinkHeaderInfo::getLinkData(const unsigned char** area, unsigned int* areaSize, unsigned char* same,
                                         unsigned char* convert, const void* data, unsigned int size,
                                         const char* uuid)
{
    if (area == nullptr || areaSize == nullptr || same == nullptr || convert == nullptr) {
        return MMS_E_PARAM;
    }
    T_EXPORT_TAG header;
    unsigned char flag = 0;
    if (mmsFailed(CollectionTagInfo::readExportTagHeader(&header, &flag, data, size))) {
        return MMS_E_INTERNAL;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    // The link area starts after the export header, the structure tags and the values. The sum is
    // taken in 64 bits, since two large 32-bit sizes could otherwise wrap to a small offset inside
    // the data.
    const uint64_t start = static_cast<uint64_t>(p[3]) + header.tagSize + header.valueSize;
    // An export that ends with its values has no link area. That counts as success, so callers
    // must test area for null; same and convert are not written in this case.
    if (start >= size) {
        *area = nullptr;
        *areaSize = 0;
        return MMS_OK;
    }
    *area = p + start;
    *areaSize = size - static_cast<unsigned int>(start);
    *same = (uuid != nullptr && std::memcmp(header.uuid, uuid, sizeof(header.uuid)) == 0) ? 1 : 0;
    *convert = flag != 0 ? 1 : 0;
    return MMS_OK;
}

unsigned int LinkHeaderInfo::linkHeaderCheck(const unsigned char** block, unsigned int* dataSize,
                                             unsigned int* slots, const unsigned char* area, unsigned int size,
                                             unsigned char convert)
{
    if (block == nullptr || dataSize == nullptr || slots == nullptr || area == nullptr || size == 0) {
        return MMS_E_PARAM;
    }
    uint64_t offset = 0;
    // Eight bytes are the least a step needs: three of tag, one of length and the 32-bit payload
    // size at offset 4.
    while (offset + 8 <= size) {
        const unsigned char* p = area + offset;
        const unsigned int remain = static_cast<unsigned int>(size - offset);
        const unsigned int headerLength = p[3];
        if (std::memcmp(p, "MLH", 3) == 0) {
            T_LINK_INFO_HEADER header;
            std::memset(&header, 0, sizeof(header));
            // The copy is limited by the record's own length, the struct and the bytes left. A
            // shorter header leaves its missing fields at zero: with a length of 8, addressSlots
            // reads as 0. Bytes beyond 12 are ignored but still skipped through headerLength.
            unsigned int n = headerLength < LINK_HEADER_SIZE ? headerLength : LINK_HEADER_SIZE;
            if (n > remain) {
                n = remain;
            }
            std::memcpy(&header, p, n);
            if (convert != 0) {
                endianCnvLinkHeaderTag(&header);
            }
            // Header and payload together must fit in what remains, so a caller can walk dataSize
            // bytes from block without leaving the area.
            if (static_cast<uint64_t>(headerLength) + header.dataSize > remain) {
                return MMS_E_PARAM;
            }
            *block = p + headerLength;
            *dataSize = header.dataSize;
            *slots = header.addressSlots;
            return MMS_OK;
        }
        // Foreign records are assumed to share the layout of a length byte at 3 and a payload size
        // at 4. A length of 16 with a payload of 100 moves the scan on by 116. The 64-bit offset
        // cannot wrap, so an oversized step just ends the loop.
        const uint64_t step = static_cast<uint64_t>(headerLength) + read32(p + 4, convert);
        if (step == 0) {
            // A record of no length would never let the scan move on.
            return MMS_E_PARAM;
        }
        offset += step;
    }
    return MMS_OK;
}

unsigned int LinkHeaderInfo::readLinkCollectionData(T_LINK_COLLECTION* link, unsigned int* headerLength,
                                                    unsigned int* itemBytes, const void* data, unsigned int size,
                                                    unsigned char convert)
{
    if (link == nullptr || headerLength == nullptr || itemBytes == nullptr || data == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (size < 4 || std::memcmp(p, "MLC", 3) != 0) {
        return MMS_E_PARAM;
    }
    const unsigned int length = p[3];
    // A header shorter than its own tag, or one that runs past the data,
    // cannot be stepped over safely.
    if (length < 4 || length > size) {
        return MMS_E_PARAM;
    }
    T_LINK_COLL_TAG tag;
    std::memset(&tag, 0, sizeof(tag));
    // An older or shorter header is accepted, with absent fields left at zero by the memset; a
    // longer one is cut to the known 16 bytes. The length passed back is the stored one, so the
    // caller still lands on the first member record.
    std::memcpy(&tag, p, length < LINK_COLL_TAG_SIZE ? length : LINK_COLL_TAG_SIZE);
    if (convert != 0) {
        endianCnvLinkCllTag(&tag);
    }
    // The subtraction cannot wrap because length was checked against size above. A link ID of 0 is
    // refused, which also rejects a header too short to carry an ID. link is written only after
    // these checks pass.
    if (tag.itemSize > size - length || tag.linkId == 0) {
        return MMS_E_PARAM;
    }
    link->linkId = tag.linkId;
    link->linkType = tag.linkType;
    link->onOff = tag.onOff;
    *headerLength = length;
    *itemBytes = tag.itemSize;
    return MMS_OK;
}

unsigned int LinkHeaderInfo::readLinkItemData(T_LINK_ITEM* item, unsigned int* recordLength, const void* data,
                                              unsigned int size, unsigned int slots, unsigned char convert)
{
    if (item == nullptr || recordLength == nullptr || data == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (size < 12 || std::memcmp(p, "MLI", 3) != 0) {
        return MMS_E_PARAM;
    }
    const unsigned int length = p[3];
    // Twelve fixed bytes are followed by two arrays of slots entries, 4 bytes each, hence 8 per
    // slot. As length is a single byte, at most 30 slots pass (12 + 240 = 252), which keeps the
    // later offset arithmetic small.
    if (static_cast<uint64_t>(length) < 12u + 8ull * slots || length > size) {
        return MMS_E_PARAM;
    }
    const unsigned int depth = read32(p + 4, convert);
    // Checked before the slot count so that a member nested deeper than this build can hold gets
    // its own code, MMS_E_NOTEXIST, distinct from the one for a malformed record.
    if (depth > LINK_ADDRESS_SLOTS) {
        return MMS_E_NOTEXIST;
    }
    if (depth > slots) {
        return MMS_E_PARAM;
    }
    T_LINK_ITEM_TAG tag;
    std::memset(&tag, 0, sizeof(tag));
    // With five slots the record matches the struct and is copied whole. Otherwise the channel
    // array starts elsewhere: with 8 slots and a depth of 2, the addresses are read from offset 12
    // and the channels from 12 + 32 = 44. The depth checks above keep both copies inside the
    // record and inside the struct's arrays.
    if (slots == LINK_ADDRESS_SLOTS) {
        std::memcpy(&tag, p, LINK_ITEM_TAG_SIZE);
    } else {
        std::memcpy(&tag, p, 12);
        std::memcpy(tag.fastAddress, p + 12, 4u * depth);
        std::memcpy(tag.channel, p + 12 + 4u * slots, 4u * depth);
    }
    if (convert != 0) {
        endianCnvLinkItemTag(&tag, LINK_ADDRESS_SLOTS);
    }
    item->depth = depth;
    // Slots past the depth are set to zero, so neither stray record bytes nor old contents of item
    // survive.
    for (unsigned int k = 0; k < LINK_ADDRESS_SLOTS; ++k) {
        item->fastAddress[k] = k < depth ? tag.fastAddress[k] : 0u;
        item->channel[k] = k < depth ? tag.channel[k] : 0u;
    }
    item->value.setBits(tag.value);
    *recordLength = length;
    return MMS_OK;
}

unsigned int LinkHeaderInfo::cnvLinkPrmAddrRoot(char* text, unsigned char* found, const unsigned int* nodeIndex,
                                                unsigned int depth, const void* data, unsigned int size)
{
    if (text == nullptr || found == nullptr || nodeIndex == nullptr || depth == 0 || data == nullptr || size == 0) {
        return MMS_E_NOTEXIST;
    }
    T_EXPORT_TAG header;
    unsigned char flag = 0;
    unsigned int result = CollectionTagInfo::readExportTagHeader(&header, &flag, data, size);
    if (mmsFailed(result)) {
        return result;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const unsigned int headerLength = p[3];
    if (headerLength >= size) {
        return MMS_E_PARAM;
    }
    // The structure area: the root's "COL" tag and everything below it.
    unsigned int area = size - headerLength;
    // The smaller of the header's structure size and the bytes present is used, so a truncated
    // export cannot lead the walk past data, and the values behind the structure are not parsed as
    // tags.
    if (header.tagSize < area) {
        area = header.tagSize;
    }
    const bool convert = flag != 0;
    T_COLLECTION_TAG top;
    result = CollectionTagInfo::readCollTagInfo(&top, p + headerLength, area, convert);
    if (mmsFailed(result)) {
        return result;
    }
    if (top.length < 4 || top.length > area) {
        return MMS_E_PARAM;
    }
    // appendText adds to whatever text holds, so it must start empty. After a failure text may
    // keep the part of the path built so far; use it only when the result is a success and found
    // is 1.
    text[0] = '\0';
    *found = 0;
    return cnvLinkPrmAddrCollection(text, found, &top, p + headerLength + top.length, area - top.length, nodeIndex,
                                    depth, 0, convert);
}

// Handles one level and recurses for the next. Children are numbered with parameters first, then
// collections. With two parameters in the top collection, indices {2, 0} count past both, take the
// first child collection, append "Coll", and at level 1 append "/Prm" for its first parameter.
// Each call raises level by one, so recursion ends at depth.
unsigned int LinkHeaderInfo::cnvLinkPrmAddrCollection(char* text, unsigned char* found, const T_COLLECTION_TAG* tag,
                                                      const unsigned char* contents, unsigned int contentsSize,
                                                      const unsigned int* nodeIndex, unsigned int depth,
                                                      unsigned int level, bool convert)
{
    if (tag == nullptr || contents == nullptr || contentsSize == 0) {
        return MMS_E_PARAM;
    }
    if (text == nullptr || found == nullptr || nodeIndex == nullptr || level >= depth) {
        return MMS_E_PARAM;
    }
    // Both child areas are proven to lie inside contents here; the loops below then only check
    // each tag against its own area.
    if (static_cast<uint64_t>(tag->prmTagSize) + tag->childSize > contentsSize) {
        return MMS_E_PARAM;
    }
    const bool last = level + 1 == depth;
    const unsigned int wanted = nodeIndex[level];
    unsigned int count = 0;

    // Parameters first.
    unsigned int offset = 0;
    while (offset < tag->prmTagSize) {
        T_PARAMETER_TAG prm;
        unsigned int result =
            CollectionTagInfo::readPrmTagInfo(&prm, contents + offset, tag->prmTagSize - offset, convert);
        if (mmsFailed(result)) {
            return result;
        }
        // The minimum length keeps the loop advancing, and the maximum keeps offset from passing
        // prmTagSize, so the subtraction above cannot wrap.
        if (prm.length < 3 || prm.length > tag->prmTagSize - offset) {
            return MMS_E_PARAM;
        }
        if (count == wanted) {
            // A parameter has no children, so it can only answer the last index. The collection
            // branch below holds the opposite rule: a collection cannot be the last one.
            if (!last) {
                return MMS_E_PARAM;
            }
            if (prm.name[0] == '\0') {
                *found = 0;
                return MMS_OK;
            }
            result = appendText(text, "/", 1);
            if (mmsFailed(result)) {
                return result;
            }
            // The field size is the bound because a name may fill its field without a terminator.
            result = appendText(text, prm.name, sizeof(prm.name));
            if (mmsFailed(result)) {
                return result;
            }
            *found = 1;
            return MMS_OK;
        }
        ++count;
        offset += prm.length;
    }

    // Then the child collections, each a "COL" tag followed by its contents.
    const unsigned char* child = contents + tag->prmTagSize;
    const unsigned int childArea = tag->childSize;
    offset = 0;
    while (offset < childArea) {
        T_COLLECTION_TAG col;
        unsigned int result = CollectionTagInfo::readCollTagInfo(&col, child + offset, childArea - offset, convert);
        if (mmsFailed(result)) {
            return result;
        }
        // Summed in 64 bits so that huge sizes cannot wrap and pass the check. Once it has passed,
        // blockSize fits in 32 bits and the casts below lose nothing.
        const uint64_t blockSize = static_cast<uint64_t>(col.length) + col.prmTagSize + col.childSize;
        if (col.length < 4 || blockSize > childArea - offset) {
            return MMS_E_PARAM;
        }
        if (count == wanted) {
            if (last) {
                return MMS_E_PARAM;
            }
            // No separator precedes the first collection name, whereas a parameter gets one at
            // every level. That is why a parameter directly under the top reads "/Prm" and one
            // lower down "Coll/Prm".
            if (level != 0) {
                result = appendText(text, "/", 1);
                if (mmsFailed(result)) {
                    return result;
                }
            }
            result = appendText(text, col.name, sizeof(col.name));
            if (mmsFailed(result)) {
                return result;
            }
            const unsigned int inner = static_cast<unsigned int>(blockSize) - col.length;
            if (inner == 0) {
                return MMS_E_NOTEXIST;  // an empty collection holds no further level
            }
            return cnvLinkPrmAddrCollection(text, found, &col, child + offset + col.length, inner, nodeIndex, depth,
                                            level + 1, convert);
        }
        ++count;
        offset += static_cast<unsigned int>(blockSize);
    }
    // The index lies beyond the last child of this collection.
    return MMS_E_NOTEXIST;
}

}  // namespace MMS
