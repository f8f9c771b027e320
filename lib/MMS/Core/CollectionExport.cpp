// Collection node: export, import and defaults.
//
// Imported tags and values may come from a tree of another shape or from
// outside the program: every position taken from them is checked against
// the ends of the tag block and of the value block before it is used.
#include <cstdint>
#include <cstring>

#include "MMS/Core/Collection.h"
#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/ISetChecker.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/TaskItemList.h"

namespace MMS {

namespace {

// Views the tag at the start of a block in place, without copying. It is used on the tree's own
// tag area; imported tags go through readBlock or readCollTagInfo, which fill a separate struct.
const T_COLLECTION_TAG* collectionTagAt(const unsigned char* block)
{
    return CollectionTagInfo::getCollectionTag(block, 0);
}

// Size of the tag block that starts with the given (host-order) tag.
unsigned long long blockSize(const T_COLLECTION_TAG* tag)
{
    // The sum is formed in 64 bits, so large sizes in a tag cannot wrap round to a small block
    // that would seem to fit.
    return static_cast<unsigned long long>(MMS_COL_TAG_SIZE) + tag->prmTagSize + tag->childSize;
}

// Reads the "COL" tag at data and the size of its whole block; false when
// the tag is unreadable or its block does not fit in `length` bytes.
bool readBlock(T_COLLECTION_TAG* tag, unsigned long long* size, const unsigned char* data, unsigned long long length)
{
    // The tag reader takes a 32-bit length, so a larger one is capped rather than cut to its low
    // bits. The block size is still compared with the full length below.
    const unsigned int bounded = (length > 0xFFFFFFFFull) ? 0xFFFFFFFFu : static_cast<unsigned int>(length);
    if (mmsFailed(CollectionTagInfo::readCollTagInfo(tag, data, bounded, false)) || tag->length == 0) {
        return false;
    }
    *size = blockSize(tag);
    return *size <= length;
}

// Bit parameters are the unsigned class with element size 0; any other
// parameter starts on a whole byte.
bool isBitTag(const T_PARAMETER_TAG& tag)
{
    // The type alone does not decide: an unsigned parameter with a non-zero element size is an
    // ordinary value. The distinction governs packing, since bit parameters may share a byte with
    // their neighbours.
    return tag.type == MMS_CLASS_UNSIGNED && tag.elementSize == 0;
}

// Element compare and copy for the import loops (both sides are checked
// before): the common element sizes without a call.
bool sameBytes(const unsigned char* a, const unsigned char* b, unsigned int size)
{
    // Values are packed without padding and may start at any address, so they are fetched with
    // memcpy instead of through a cast pointer. A size of 0 reaches memcmp with no bytes and
    // counts as equal, so the import loop leaves such an element alone.
    switch (size) {
    case 1:
        return *a == *b;
    case 2: {
        uint16_t x, y;
        std::memcpy(&x, a, 2);
        std::memcpy(&y, b, 2);
        return x == y;
    }
    case 4: {
        uint32_t x, y;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        return x == y;
    }
    default:
        return std::memcmp(a, b, size) == 0;
    }
}

void copyBytes(unsigned char* to, const unsigned char* from, unsigned int size)
{
    switch (size) {
    case 1:
        *to = *from;
        break;
    case 2: {
        uint16_t v;
        std::memcpy(&v, from, 2);
        std::memcpy(to, &v, 2);
        break;
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, from, 4);
        std::memcpy(to, &v, 4);
        break;
    }
    default:
        // Unlike memcpy, memmove permits source and destination to overlap.
        std::memmove(to, from, size);
        break;
    }
}

// Used on the filter: one non-zero byte among those of an element protects the whole element from
// being overwritten.
bool anyNonZero(const unsigned char* bytes, unsigned int count)
{
    for (unsigned int i = 0; i < count; ++i) {
        if (bytes[i] != 0) {
            return true;
        }
    }
    return false;
}

// Where an import marks the dirty bits it raises: straight into the
// holder's change map when it has one (published once at the end), else
// bit by bit through the holder.
struct ChangeSink {
    explicit ChangeSink(IDirtyFlagHolder* target) : holder(target), map(target->changeMap(&limit)) {}
    // Takes an absolute bit number. Through the map this just sets the bit in memory, and the
    // holder learns of it when importCollectionData publishes the range.
    void mark(unsigned int bit)
    {
        if (map == nullptr) {
            (void)holder->set(bit);
        } else if (bit < limit) {  // a bit beyond the memory is never written
            // Dirty bits count from the top of each byte: bit 10 is byte 1, mask 0x20. Bit
            // parameters in the value area count from the bottom (1u << n), so the two masks must
            // not be exchanged.
            map[bit / 8u] = static_cast<unsigned char>(map[bit / 8u] | (0x80u >> (bit % 8u)));
        }
    }
    IDirtyFlagHolder* holder;
    // Must stay declared before map. Members are initialised in declaration order, and the
    // initialiser of map has changeMap write the limit; if limit came later, its own initialiser
    // would set it back to 0 and no bit would be marked.
    unsigned int limit = 0;
    unsigned char* map;
};

// Consecutive parameters of one element that import alike: non-bit
// parameters of one element size side by side, or bit parameters packed one
// after the other. Every element has its own dirty bit and set category.
struct ValueRun {
    unsigned int byte;   // first byte within the collection element
    unsigned int bit;    // first bit in that byte (bit runs)
    unsigned int size;   // bytes per element (non-bit runs)
    unsigned int count;  // elements
    unsigned int dirty;  // first dirty bit within the collection element
    bool bits;
};

// One element at a time: compare, skip what the filter protects, copy, mark.
template <typename Word>
bool importWords(const unsigned char* src, unsigned char* dst, const unsigned char* mask, unsigned int count,
                 ChangeSink& sink, unsigned int bit, unsigned char* setTags, unsigned char setTag)
{
    bool changed = false;
    for (unsigned int j = 0; j < count; ++j) {
        Word a, b;
        std::memcpy(&a, src + j * sizeof(Word), sizeof(Word));
        std::memcpy(&b, dst + j * sizeof(Word), sizeof(Word));
        // Compares bit patterns, whatever type the parameter has. An equal element keeps its set
        // category and is not marked dirty.
        if (a == b) {
            continue;
        }
        if (mask != nullptr) {
            Word m;
            std::memcpy(&m, mask + j * sizeof(Word), sizeof(Word));
            // Any non-zero bit in the filter protects the whole word, not just the bits that are
            // set.
            if (m != 0) {
                continue;
            }
        }
        std::memcpy(dst + j * sizeof(Word), &a, sizeof(Word));
        sink.mark(bit + j);
        setTags[j] = setTag;
        changed = true;
    }
    return changed;
}

// Applies one run to one collection element and tells whether anything was written. The set
// categories are laid out like the dirty bits, one byte for each bit, so run.dirty is the offset
// into both.
bool importRun(const ValueRun& run, const unsigned char* src, unsigned char* dst, const unsigned char* mask,
               ChangeSink& sink, unsigned int elementBit, unsigned char* elementTags, unsigned char setTag)
{
    src += run.byte;
    dst += run.byte;
    if (mask != nullptr) {
        mask += run.byte;
    }
    const unsigned int bit = elementBit + run.dirty;
    unsigned char* setTags = elementTags + run.dirty;
    if (run.bits) {
        bool changed = false;
        for (unsigned int j = 0; j < run.count; ++j) {
            // Bits are numbered through from the run's first byte. With run.bit = 6, the element j
            // = 3 is number 9: byte 1, mask 0x02. The filter works on single bits here, so
            // neighbours in the same byte can be protected separately.
            const unsigned int at = run.bit + j;
            const unsigned int byte = at / 8;
            const unsigned char m = static_cast<unsigned char>(1u << (at % 8));
            if (((src[byte] ^ dst[byte]) & m) == 0 || (mask != nullptr && (mask[byte] & m) != 0)) {
                continue;
            }
            dst[byte] = static_cast<unsigned char>((dst[byte] & ~m) | (src[byte] & m));
            sink.mark(bit + j);
            setTags[j] = setTag;
            changed = true;
        }
        return changed;
    }
    switch (run.size) {
    case 1:
        return importWords<uint8_t>(src, dst, mask, run.count, sink, bit, setTags, setTag);
    case 2:
        return importWords<uint16_t>(src, dst, mask, run.count, sink, bit, setTags, setTag);
    case 4:
        return importWords<uint32_t>(src, dst, mask, run.count, sink, bit, setTags, setTag);
    case 8:
        return importWords<uint64_t>(src, dst, mask, run.count, sink, bit, setTags, setTag);
    default:
        break;
    }
    // Element sizes without a matching word type, for example 3 or 12 bytes, follow the same steps
    // with byte-wise compare and copy.
    bool changed = false;
    for (unsigned int j = 0; j < run.count; ++j) {
        const unsigned int at = j * run.size;
        if (std::memcmp(src + at, dst + at, run.size) == 0 ||
            (mask != nullptr && anyNonZero(mask + at, run.size))) {
            continue;
        }
        std::memmove(dst + at, src + at, run.size);
        sink.mark(bit + j);
        setTags[j] = setTag;
        changed = true;
    }
    return changed;
}

// Dirty bits of one element of the collection whose tag block is given: its
// own, one per parameter element, and those of every child element.
unsigned int dirtyBitsPerElement(const T_COLLECTION_TAG* own, unsigned int* bits)
{
    const unsigned char* block = reinterpret_cast<const unsigned char*>(own);
    const unsigned int prmTags = own->prmTagSize / MMS_PRM_TAG_SIZE;
    unsigned long long total = 1;
    for (unsigned int t = 0; t < prmTags; ++t) {
        const T_PARAMETER_TAG* tag = CollectionTagInfo::getParameterTag(block + MMS_COL_TAG_SIZE, t * MMS_PRM_TAG_SIZE);
        if (tag == nullptr) {
            return MMS_E_INTERNAL;
        }
        total += tag->arraySize;
    }
    const unsigned char* children = block + MMS_COL_TAG_SIZE + own->prmTagSize;
    // Child blocks lie one after the other, each with its own children inside it, so stepping by
    // the block size leads to the next direct child.
    for (unsigned long long offset = 0; offset < own->childSize;) {
        const T_COLLECTION_TAG* child = collectionTagAt(children + offset);
        unsigned int childBits = 0;
        if (child == nullptr || mmsFailed(dirtyBitsPerElement(child, &childBits))) {
            return MMS_E_INTERNAL;
        }
        total += static_cast<unsigned long long>(childBits) * child->arraySize;
        offset += blockSize(child);
    }
    if (total > 0xFFFFFFFFull) {
        return MMS_E_INTERNAL;
    }
    *bits = static_cast<unsigned int>(total);
    return MMS_OK;
}

// Bounds the run array on the stack. A collection with more runs than this takes further passes;
// the outcome is the same.
const unsigned int kRunsPerPass = 32;

// Same-layout import of `count` elements (0: all) of the collection whose
// tag block in the root's tag area is `ownBlock`. The parameters go a pass
// of runs at a time over all elements, so that the tags are read once per
// call rather than once per element; an element whose bytes of a pass are
// equal is skipped whole.
unsigned int importElements(unsigned int depth, unsigned char setTag, const unsigned char* importValues,
                            unsigned long long valueBytes, unsigned char* ownValues, const unsigned char* filter,
                            ChangeSink& sink, unsigned int dirtyBase, unsigned char* setTagBase,
                            const unsigned char* ownBlock, unsigned int count, unsigned int* tagConsumed,
                            unsigned int* valueConsumed, unsigned int* dirtyConsumed)
{
    if (importValues == nullptr) {
        return MMS_E_PARAM;
    }
    const T_COLLECTION_TAG* own = collectionTagAt(ownBlock);
    if (own == nullptr || ownValues == nullptr || setTagBase == nullptr) {
        return MMS_E_INTERNAL;
    }
    // The recursive calls pass 0, since a child array is taken whole; outer callers give the
    // number of elements they want.
    if (count == 0) {
        count = own->arraySize;
    }
    const unsigned int perElement = own->valueSize;
    // Checked once for the whole array and in 64 bits, so the element loops below can index the
    // import without further tests.
    if (valueBytes < static_cast<unsigned long long>(perElement) * count) {
        return MMS_E_PARAM;
    }
    unsigned int dirtyPerElement = 0;
    if (mmsFailed(dirtyBitsPerElement(own, &dirtyPerElement))) {
        return MMS_E_INTERNAL;
    }
    const unsigned char* ownPrmTags = ownBlock + MMS_COL_TAG_SIZE;
    const unsigned int prmTags = own->prmTagSize / MMS_PRM_TAG_SIZE;
    // Element e in the import, the own values and the filter, its own dirty
    // bit and the set category that goes with it.
    struct Element {
        const unsigned char* src;
        unsigned char* dst;
        const unsigned char* mask;
        unsigned int bit;
        unsigned char* setTags;
    };
    // Gathers the parallel positions of element e. Values and filter advance by the value size,
    // dirty bits and set categories by the number of dirty bits per element. A missing filter
    // stays null instead of becoming a bogus offset.
    const auto elementAt = [&](unsigned int e) {
        const unsigned long long at = static_cast<unsigned long long>(e) * perElement;
        return Element{importValues + at, ownValues + at, (filter != nullptr) ? filter + at : nullptr,
                       dirtyBase + e * dirtyPerElement, setTagBase + e * dirtyPerElement};
    };

    unsigned int result = MMS_OK;
    unsigned int byte = 0;
    unsigned int bit = 0;
    unsigned int dirty = 1;  // past the element's own bit
    // The inner loop advances t. When the run array is full it stops at a tag it has not consumed,
    // and the next pass takes up that tag with byte, bit and dirty as they stand. An empty run
    // array accepts any tag, so each pass makes progress.
    for (unsigned int t = 0; t < prmTags;) {
        ValueRun runs[kRunsPerPass];
        unsigned int n = 0;
        const unsigned int first = byte;
        for (; t < prmTags; ++t) {
            const T_PARAMETER_TAG* tag = CollectionTagInfo::getParameterTag(ownPrmTags, t * MMS_PRM_TAG_SIZE);
            if (tag == nullptr || tag->arraySize == 0) {
                return MMS_E_INTERNAL;
            }
            const bool bits = isBitTag(*tag);
            // An ordinary value after bits starts on the next whole byte. This is done before a
            // full run array can end the pass, so a pass begins on a byte boundary.
            if (!bits && bit != 0) {
                ++byte;
                bit = 0;
            }
            ValueRun* last = (n > 0) ? &runs[n - 1] : nullptr;
            // Runs are contiguous in bytes and dirty bits; a new bit run
            // follows a non-bit one, a new non-bit run changes the size.
            if (last != nullptr && last->bits == bits && (bits || last->size == tag->elementSize)) {
                last->count += tag->arraySize;
            } else if (n == kRunsPerPass) {
                break;
            } else {
                runs[n++] = ValueRun{byte, bit, tag->elementSize, tag->arraySize, dirty, bits};
            }
            // Ten bits from bit 0 leave byte one further and bit at 2; a following 2-byte value
            // then starts another byte later, at offset 2.
            if (bits) {
                bit += tag->arraySize;
                byte += bit / 8;
                bit %= 8;
            } else {
                byte += static_cast<unsigned int>(tag->elementSize) * tag->arraySize;
            }
            dirty += tag->arraySize;
        }
        // A partly used last byte belongs to the pass, or a change in its bits would escape the
        // compare below. The check against perElement keeps that compare within the element.
        const unsigned int end = byte + (bit != 0 ? 1u : 0u);
        if (end > perElement) {
            return MMS_E_INTERNAL;
        }
        for (unsigned int e = 0; e < count; ++e) {
            const Element x = elementAt(e);
            // This quick test covers the complete byte range of the pass, so equal bytes mean that
            // no run in it has anything to import.
            if (std::memcmp(x.src + first, x.dst + first, end - first) == 0) {
                continue;
            }
            bool changed = false;
            for (unsigned int r = 0; r < n; ++r) {
                changed |= importRun(runs[r], x.src, x.dst, x.mask, sink, x.bit, x.setTags, setTag);
            }
            // The element's own bit summarises those below it. It is raised only if something was
            // really written: bytes that differ but are protected by the filter leave it alone.
            if (changed) {
                sink.mark(x.bit);
                result |= MMS_R_CHANGED;
            }
        }
    }
    // The children's values begin on a whole byte after the last parameter.
    if (bit != 0) {
        ++byte;
    }

    if (own->childSize != 0) {
        const unsigned char* ownChildren = ownPrmTags + own->prmTagSize;
        for (unsigned int e = 0; e < count; ++e) {
            const Element x = elementAt(e);
            // Skips all children of an element at once when the rest of its bytes agree. The
            // subtraction cannot wrap, because the parameters were checked to end within
            // perElement.
            if (std::memcmp(x.src + byte, x.dst + byte, perElement - byte) == 0) {
                continue;
            }
            unsigned int childByte = byte;
            unsigned int childDirty = dirty;
            unsigned int elementResult = MMS_OK;
            for (unsigned int offset = 0; offset < own->childSize;) {
                unsigned int tags = 0, values = 0, bits = 0;
                // The child's limit is what remains of this element, so a child cannot read past
                // it. If a child fails, the call returns at once, and elements imported before
                // that stay written.
                const unsigned int imported = importElements(
                    depth + 1, setTag, x.src + childByte, perElement - childByte, x.dst + childByte,
                    (x.mask != nullptr) ? x.mask + childByte : nullptr, sink, x.bit + childDirty,
                    x.setTags + childDirty, ownChildren + offset, 0, &tags, &values, &bits);
                if (mmsFailed(imported)) {
                    return imported;
                }
                elementResult |= imported;
                offset += tags;
                childByte += values;
                childDirty += bits;
            }
            // A child marks its own elements; the bit of the element that contains them is raised
            // here, so the dirty searches find a way down.
            if ((elementResult & MMS_R_CHANGED) != 0) {
                sink.mark(x.bit);
            }
            result |= elementResult;
        }
    }
    *tagConsumed = static_cast<unsigned int>(blockSize(own));
    *valueConsumed = perElement * count;
    *dirtyConsumed = dirtyPerElement * count;
    return result;
}

}  // namespace

// ---- Export ------------------------------------------------------------

unsigned int Collection::getExportDataSize(unsigned int* size, const T_FAST_ADDRESS* address, unsigned int depth,
                                           unsigned char all) const
{
    if (size == nullptr) {
        return MMS_E_PARAM;
    }
    const Collection* coll = nullptr;
    const unsigned int walked = walkToCollection(&coll, nullptr, nullptr, address, depth);
    if (mmsFailed(walked)) {
        return walked;
    }
    // The array size counts only for a collection below this node, and then only if all elements
    // are wanted. With 200 tag bytes, 48 bytes per element and 4 elements, the size is 392 for all
    // and 248 for one.
    const unsigned int count = (coll == this || all == 0) ? 1 : coll->m_ArraySize;
    const unsigned long long total = static_cast<unsigned long long>(coll->m_TagInfoMemAddr.stride) +
                                     static_cast<unsigned long long>(coll->m_ParamMemAddr.stride) * count;
    // The result is handed back in 32 bits, so a larger total is refused instead of being
    // truncated.
    if (total > 0xFFFFFFFFull) {
        return MMS_E_PARAM;
    }
    *size = static_cast<unsigned int>(total);
    return MMS_OK;
}

// Descends to the addressed collection, shifting the bases to the chosen element at each level,
// and leaves the copying to exportDataLocal. The way back matters as well: flags cleared at the
// target can make the summary bits of the elements above it obsolete.
unsigned int Collection::exportData(unsigned char* output, unsigned int* tagBytes, unsigned int* valueBytes,
                                    unsigned char* setTagOut, unsigned int outputSize, const T_FAST_ADDRESS* address,
                                    unsigned int depth, unsigned char all, unsigned char clearDirty,
                                    unsigned char clearImport, unsigned char byteOrder, unsigned char* valueBase,
                                    unsigned char* dirtyArea, unsigned int dirtyBase, unsigned char* importSearcher,
                                    unsigned char* importFlag, unsigned int importBase, unsigned char* setTagBase,
                                    unsigned char* tagArea)
{
    if (address == nullptr || depth >= address->depth) {
        return exportDataLocal(output, tagBytes, valueBytes, setTagOut, outputSize, address, depth, all, clearDirty,
                               clearImport, byteOrder, valueBase, dirtyArea, dirtyBase, importSearcher, importFlag,
                               importBase, setTagBase, tagArea);
    }
    unsigned char* block = tagArea;
    if (depth > 0) {
        if (address->chIndex == nullptr || address->chIndex[depth - 1] >= m_ArraySize) {
            return MMS_E_PARAM;
        }
        const unsigned int channel = address->chIndex[depth - 1];
        toElement(channel, &valueBase, &dirtyBase, &setTagBase);
        importBase += CommonFunction::offsetCalculation(m_ImportFlagMemAddr, channel);
        // Tags describe a collection once for all its elements, so the block moves by the tag
        // offset alone and does not depend on the channel.
        if (block != nullptr) {
            block += m_TagInfoMemAddr.offset;
        }
    }
    Collection* child = nullptr;
    const unsigned int found = childCollection(&child, address, depth);
    if (mmsFailed(found)) {
        return found;
    }
    unsigned int result =
        child->exportData(output, tagBytes, valueBytes, setTagOut, outputSize, address, depth + 1, all, clearDirty,
                          clearImport, byteOrder, valueBase, dirtyArea, dirtyBase, importSearcher, importFlag,
                          importBase, setTagBase, block);
    if (mmsFailed(result)) {
        return result;
    }
    // The two propagations read different result bits: MMS_R_CHANGED for cleared dirty bits,
    // MMS_R_ADJUSTED for cleared import bits. Clearing one kind therefore leaves the other kind's
    // bits above untouched.
    result = propagateDirty(result, dirtyArea, dirtyBase);
    return propagateImport(result, MMS_R_ADJUSTED, importSearcher, importFlag, importBase);
}

// Writes the tags and, directly behind them, the values of one element or of the whole array. The
// address is needed just to pick the element when a single one is exported.
unsigned int Collection::exportDataLocal(unsigned char* output, unsigned int* tagBytes, unsigned int* valueBytes,
                                         unsigned char* setTagOut, unsigned int outputSize,
                                         const T_FAST_ADDRESS* address, unsigned int depth, unsigned char all,
                                         unsigned char clearDirty, unsigned char clearImport, unsigned char byteOrder,
                                         unsigned char* valueBase, unsigned char* dirtyArea, unsigned int dirtyBase,
                                         unsigned char* importSearcher, unsigned char* importFlag,
                                         unsigned int importBase, unsigned char* setTagBase, unsigned char* tagArea)
{
    if (output == nullptr || tagBytes == nullptr || valueBytes == nullptr) {
        return MMS_E_PARAM;
    }
    if (valueBase == nullptr || tagArea == nullptr) {
        return MMS_E_INTERNAL;
    }
    unsigned int first = 0;
    unsigned int count = 1;
    unsigned char* block = tagArea;
    if (depth > 0) {
        // With all set, the channel in the address is ignored and the export starts at element 0.
        if (all != 0) {
            count = m_ArraySize;
        } else {
            if (address == nullptr || address->chIndex == nullptr || address->chIndex[depth - 1] >= m_ArraySize) {
                return MMS_E_PARAM;
            }
            first = address->chIndex[depth - 1];
        }
        valueBase += CommonFunction::offsetCalculation(m_ParamMemAddr, first);
        const unsigned int dirtyOffset = CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, first);
        dirtyBase += dirtyOffset;
        if (setTagBase != nullptr) {
            setTagBase += dirtyOffset;
        }
        importBase += CommonFunction::offsetCalculation(m_ImportFlagMemAddr, first);
        block += m_TagInfoMemAddr.offset;
    }
    const unsigned int tagSize = m_TagInfoMemAddr.stride;
    const unsigned long long values = static_cast<unsigned long long>(m_ParamMemAddr.stride) * count;
    // Tags and values are checked together before the first byte is written, so a buffer that is
    // too small stays untouched.
    if (static_cast<unsigned long long>(tagSize) + values > outputSize) {
        return MMS_E_PARAM;
    }
    // The exported node's tag says value offset 0 and, for one element of
    // an array, array size 1.
    const unsigned int copied =
        CollectionTagInfo::getCollectionTags(output, block, 0, (depth == 0 || all == 0) ? 1 : 0);
    if (mmsFailed(copied)) {
        return copied;
    }
    mmsMemcpy(output + tagSize, valueBase, static_cast<unsigned int>(values));
    // The byte order is converted in the output buffer after copying, so the tree's own values and
    // tags keep theirs.
    const unsigned int converted = CollectionTagInfo::endianCnvOfExportData(
        output, tagSize, output + tagSize, static_cast<unsigned int>(values), byteOrder);
    if (mmsFailed(converted)) {
        return converted;
    }

    // Flags are cleared after the last step that can fail. A failed export thus keeps its changes
    // marked for another attempt.
    unsigned int result = MMS_OK;
    if (clearDirty != 0) {
        const unsigned long long bits = static_cast<unsigned long long>(m_DirtyFlagMemAddr.stride) * count;
        CommonFunction::dirtyFlagRengeController(dirtyArea, dirtyBase, static_cast<unsigned int>(bits), false);
        result |= MMS_R_CHANGED;
    }
    // Both import areas are cleared over the full stride of each element, which takes in the
    // collections below it.
    if (clearImport != 0) {
        const unsigned long long bits = static_cast<unsigned long long>(m_ImportFlagMemAddr.stride) * count;
        CommonFunction::dirtyFlagRengeController(importFlag, importBase, static_cast<unsigned int>(bits), false);
        CommonFunction::dirtyFlagRengeController(importSearcher, importBase, static_cast<unsigned int>(bits), false);
        result |= MMS_R_ADJUSTED;
    }
    *tagBytes = tagSize;
    *valueBytes = static_cast<unsigned int>(values);
    if (setTagOut != nullptr) {
        *setTagOut = (setTagBase != nullptr) ? setTagBase[0] : 0;
    }
    return result;
}

// ---- Import ------------------------------------------------------------

bool Collection::isSameCollectionTag(const unsigned char* importTags, unsigned int tagBytes,
                                     const unsigned char* ownBlock) const
{
    const T_COLLECTION_TAG* own = collectionTagAt(ownBlock);
    if (own == nullptr || importTags == nullptr || tagBytes != m_TagInfoMemAddr.stride) {
        return false;
    }
    T_COLLECTION_TAG import;
    if (mmsFailed(CollectionTagInfo::readCollTagInfo(&import, importTags, tagBytes, false)) ||
        import.valueSize != own->valueSize || import.prmTagSize != own->prmTagSize ||
        import.childSize != own->childSize) {
        return false;
    }
    return CollectionTagInfo::isChildTagMemcmp(ownBlock, 0, importTags, tagBytes);
}

// Descends by the address as exportData does, then checks and imports at the target. Going back
// up, each level marks its element as dirty and as having an import below it, which is what
// getImportedCollectionAddr follows to the flag.
unsigned int Collection::importData(unsigned char sameLayout, const T_FAST_ADDRESS* address, unsigned int depth,
                                    unsigned char setTag, const unsigned char* importTags, unsigned int tagBytes,
                                    const unsigned char* importValues, unsigned int valueBytes,
                                    const ISetChecker* checker, unsigned char* valueBase,
                                    const unsigned char* filter, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                    unsigned int importBase, unsigned char* setTagBase, const unsigned char* tagArea)
{
    if (valueBase == nullptr || setTagBase == nullptr || tagArea == nullptr || holder == nullptr) {
        return MMS_E_INTERNAL;
    }
    unsigned int channel = 0;
    const unsigned char* block = tagArea;
    if (depth > 0) {
        if (address == nullptr || address->chIndex == nullptr || address->chIndex[depth - 1] >= m_ArraySize) {
            return MMS_E_PARAM;
        }
        channel = address->chIndex[depth - 1];
        const unsigned int valueOffset = CommonFunction::offsetCalculation(m_ParamMemAddr, channel);
        valueBase += valueOffset;
        // The filter has the layout of the values, so it moves by the same offset; null means that
        // nothing is protected.
        if (filter != nullptr) {
            filter += valueOffset;
        }
        const unsigned int dirtyOffset = CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, channel);
        dirtyBase += dirtyOffset;
        setTagBase += dirtyOffset;
        importBase += CommonFunction::offsetCalculation(m_ImportFlagMemAddr, channel);
        block += m_TagInfoMemAddr.offset;
    }

    if (address != nullptr && depth < address->depth) {
        Collection* child = nullptr;
        const unsigned int found = childCollection(&child, address, depth);
        if (mmsFailed(found)) {
            return found;
        }
        const unsigned int result =
            child->importData(sameLayout, address, depth + 1, setTag, importTags, tagBytes, importValues, valueBytes,
                              checker, valueBase, filter, holder, dirtyBase, importBase, setTagBase, block);
        // A failed import, or one that changed nothing, leaves the levels above unmarked.
        if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0) {
            holder->set(dirtyBase);
            holder->setImportSearcher(importBase);
        }
        return result;
    }

    // Malformed data is refused before anything is written.
    const unsigned int verified = CollectionTagInfo::verifyExportBlock(importTags, tagBytes, valueBytes, false);
    if (mmsFailed(verified)) {
        return verified;
    }
    // The checker compares the category stored for the target element with the new one. When it
    // answers true, the import is skipped as a whole and reported as MMS_OK without a change.
    if (checker != nullptr && checker->check(setTagBase[0], setTag)) {
        return MMS_OK;
    }
    unsigned int result = MMS_OK;
    // A header may claim the root's identity for tags that are not the
    // root's: the whole-layout path is taken only when the tags match.
    if (depth == 0 && sameLayout != 0 && isSameCollectionTag(importTags, tagBytes, block)) {
        unsigned int tagUsed = 0, valueUsed = 0, dirtyUsed = 0, setTagUsed = 0;
        result = importCollectionData(depth, setTag, importValues, valueBytes, valueBase, filter, holder, dirtyBase,
                                      setTagBase, block, 1, &tagUsed, &valueUsed, &dirtyUsed, &setTagUsed);
    } else {
        result = importUnmatchedTags(depth, channel, setTag, importTags, tagBytes, importValues, valueBytes, valueBase,
                                     filter, holder, dirtyBase, setTagBase, block);
    }
    // The import flag goes on the addressed element alone. Its category is replaced only after a
    // real change, so an import of identical values leaves the earlier one in force.
    if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0) {
        holder->setImportFlag(importBase);
        setTagBase[0] = setTag;
    }
    return result;
}

// Expects valueBase, filter, dirtyBase and setTagBase to stand at element channel already. The
// channel itself serves only to work out how many elements are left.
unsigned int Collection::importUnmatchedTags(unsigned int depth, unsigned int channel, unsigned char setTag,
                                             const unsigned char* importTags, unsigned int tagBytes,
                                             const unsigned char* importValues, unsigned long long valueBytes,
                                             unsigned char* valueBase, const unsigned char* filter,
                                             IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                             unsigned char* setTagBase, const unsigned char* ownBlock)
{
    if (importTags == nullptr || tagBytes == 0 || importValues == nullptr || valueBytes == 0) {
        return MMS_OK;
    }
    T_COLLECTION_TAG tag;
    unsigned long long size = 0;
    if (!readBlock(&tag, &size, importTags, tagBytes)) {
        return MMS_E_PARAM;
    }
    const unsigned int elements = (depth == 0) ? 1 : m_ArraySize;
    const unsigned int available = (channel < elements) ? elements - channel : 0;
    // The shorter side decides. An import of 10 elements into an array of 8 from channel 5 on
    // covers 8 - 5 = 3 elements; the other 7 are ignored.
    const unsigned int count = (tag.arraySize < available) ? tag.arraySize : available;
    if (count == 0) {
        return MMS_OK;
    }
    // Matching tags allow the faster import by layout. There, too few value bytes for count
    // elements is an error, while the loop below simply ends at the last whole element.
    if (isSameCollectionTag(importTags, tagBytes, ownBlock)) {
        unsigned int tagUsed = 0, valueUsed = 0, dirtyUsed = 0, setTagUsed = 0;
        return importCollectionData(depth, setTag, importValues, valueBytes, valueBase, filter, holder, dirtyBase,
                                    setTagBase, ownBlock, count, &tagUsed, &valueUsed, &dirtyUsed, &setTagUsed);
    }
    const unsigned char* prmTags = importTags + MMS_COL_TAG_SIZE;
    // With fewer bytes than a header this difference would wrap to a huge number, so the test
    // below looks at tagBytes first.
    const unsigned long long tagsLeft = static_cast<unsigned long long>(tagBytes) - MMS_COL_TAG_SIZE;
    if (tagBytes < MMS_COL_TAG_SIZE || tag.prmTagSize > tagsLeft ||
        static_cast<unsigned long long>(tag.prmTagSize) + tag.childSize > tagsLeft) {
        return MMS_E_PARAM;
    }
    unsigned int result = MMS_OK;
    for (unsigned int e = 0; e < count; ++e) {
        // The two sides step differently: the import by the value size in its tag, the tree by its
        // own stride. With 12 bytes against 16, element 2 is read at offset 24 and written at 32.
        const unsigned long long from = static_cast<unsigned long long>(e) * tag.valueSize;
        if (from + tag.valueSize > valueBytes) {
            break;  // the import holds no further whole element
        }
        const unsigned int ownValue = e * m_ParamMemAddr.stride;
        const unsigned int ownDirty = e * m_DirtyFlagMemAddr.stride;
        const unsigned int imported =
            importChildNodes(depth, setTag, prmTags, tag.prmTagSize, tag.childSize, importValues + from, tag.valueSize,
                             valueBase + ownValue, (filter != nullptr) ? filter + ownValue : nullptr, holder,
                             dirtyBase + ownDirty, setTagBase + ownDirty, ownBlock);
        // A failing element of a differently shaped tree does not stop the others.
        if (!mmsFailed(imported)) {
            result |= imported;
        }
    }
    return result;
}

// Entry for a child collection found by importChildNodes. The bases arrive at the parent's element
// and are moved to this collection's first element, which is why channel 0 is passed on. The tag
// block is found from the parent's block in the same way.
unsigned int Collection::importDataEx(unsigned int depth, unsigned char setTag, const unsigned char* importTags,
                                      unsigned int tagBytes, const unsigned char* importValues,
                                      unsigned long long valueBytes, unsigned char* valueBase,
                                      const unsigned char* filter, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                      unsigned char* setTagBase, const unsigned char* parentBlock)
{
    valueBase += m_ParamMemAddr.offset;
    if (filter != nullptr) {
        filter += m_ParamMemAddr.offset;
    }
    dirtyBase += m_DirtyFlagMemAddr.offset;
    setTagBase += m_DirtyFlagMemAddr.offset;
    return importUnmatchedTags(depth, 0, setTag, importTags, tagBytes, importValues, valueBytes, valueBase, filter,
                               holder, dirtyBase, setTagBase, parentBlock + m_TagInfoMemAddr.offset);
}

// Imports one element of a differently shaped collection: first the parameters, then the child
// collections. Both parts work on the same element, and whatever one of them cannot place does not
// hold up the other.
unsigned int Collection::importChildNodes(unsigned int depth, unsigned char setTag, const unsigned char* importPrmTags,
                                          unsigned int prmTagBytes, unsigned int childTagBytes,
                                          const unsigned char* importElement, unsigned long long importElementSize,
                                          unsigned char* valueBase, const unsigned char* filter,
                                          IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                          unsigned char* setTagBase, const unsigned char* ownBlock)
{
    if (importElement == nullptr || importElementSize == 0 || (prmTagBytes == 0 && childTagBytes == 0)) {
        return MMS_OK;
    }
    unsigned int result = MMS_OK;
    const unsigned int prms = importChildPrms(setTag, importPrmTags, prmTagBytes, importElement, importElementSize,
                                              valueBase, filter, holder, dirtyBase, setTagBase, ownBlock);
    // An error among the parameters is not passed on, so the child collections still get their
    // turn.
    if (!mmsFailed(prms)) {
        result |= prms;
    }

    if (childTagBytes != 0) {
        const T_COLLECTION_TAG* own = collectionTagAt(ownBlock);
        if (own == nullptr) {
            return MMS_E_INTERNAL;
        }
        const unsigned char* ownChildren = ownBlock + MMS_COL_TAG_SIZE + own->prmTagSize;
        const unsigned int ownChildBytes = own->childSize;
        const unsigned char* importChildren = importPrmTags + prmTagBytes;
        // If the child tags agree over the shorter of the two lengths, the children that both
        // sides have stand in the same order and can be paired by position, without a search by
        // name.
        const unsigned int shorter = (ownChildBytes < childTagBytes) ? ownChildBytes : childTagBytes;
        const bool positional = mmsMemcmp(ownChildren, importChildren, shorter) == 0;

        const unsigned int ownCount = m_CollList.getNum();
        unsigned long long offset = 0;
        for (unsigned int k = 0; offset < childTagBytes; ++k) {
            T_COLLECTION_TAG tag;
            unsigned long long size = 0;
            if (!readBlock(&tag, &size, importChildren + offset, childTagBytes - offset)) {
                break;  // malformed rest: nothing further can be located
            }
            const unsigned char* childTags = importChildren + offset;
            // Advanced before any of the skips below, so that a child that is passed over does not
            // stall the loop.
            offset += size;
            // The offset counts from the start of the parent's imported element. Values that would
            // reach beyond that element rule out this child alone; the next one is still tried.
            const unsigned long long valueEnd =
                static_cast<unsigned long long>(tag.valueOffset) +
                static_cast<unsigned long long>(tag.valueSize) * tag.arraySize;
            if (valueEnd > importElementSize) {
                continue;
            }
            Collection* target = nullptr;
            // With 2 own children and 3 imported ones whose first two tags agree, k = 0 and 1 pair
            // by position and k = 2 is looked up by name.
            if (positional && k < ownCount) {
                target = getCollItem(k);
            } else {
                unsigned int kind = 0;
                unsigned int position = 0;
                // The length is bounded by the field size, since an imported name may fill the
                // field without a terminating zero.
                const unsigned int nameLength = mmsStrnlen(tag.name, kNameSize);
                if (searchedChildNode(&kind, &position, tag.name, nameLength) == MMS_OK &&
                    kind == kKindCollection) {
                    target = getCollItem(position);
                }
            }
            if (target == nullptr) {
                continue;
            }
            const unsigned int imported = target->importDataEx(
                depth + 1, setTag, childTags, static_cast<unsigned int>(size), importElement + tag.valueOffset,
                valueEnd - tag.valueOffset, valueBase, filter, holder, dirtyBase, setTagBase, ownBlock);
            if (!mmsFailed(imported)) {
                result |= imported;
            }
        }
    }
    // Covers changes from the parameters and from the children alike, so the summary bit of this
    // element is raised here once.
    if ((result & MMS_R_CHANGED) != 0) {
        holder->set(dirtyBase);
    }
    return result;
}

// Imports the parameters of one element in one of two ways. Identical tags let both sides share a
// single running offset; otherwise each imported parameter is matched to an own one and hands over
// its values separately. Imported parameters without a counterpart are skipped.
unsigned int Collection::importChildPrms(unsigned char setTag, const unsigned char* importPrmTags,
                                         unsigned int prmTagBytes, const unsigned char* importElement,
                                         unsigned long long importElementSize, unsigned char* valueBase,
                                         const unsigned char* filter, IDirtyFlagHolder* holder,
                                         unsigned int dirtyBase, unsigned char* setTagBase,
                                         const unsigned char* ownBlock)
{
    const unsigned int ownPrms = m_PrmList.getNum();
    if (importPrmTags == nullptr || prmTagBytes == 0 || importElement == nullptr || importElementSize == 0 ||
        ownPrms == 0) {
        return MMS_OK;
    }
    const T_COLLECTION_TAG* own = collectionTagAt(ownBlock);
    if (own == nullptr) {
        return MMS_E_INTERNAL;
    }
    const unsigned char* ownPrmTags = ownBlock + MMS_COL_TAG_SIZE;
    unsigned int result = MMS_OK;

    if (own->prmTagSize == prmTagBytes && mmsMemcmp(ownPrmTags, importPrmTags, prmTagBytes) == 0) {
        // Same parameters: the import's element starts like the own one.
        unsigned long long byte = 0;
        unsigned int bit = 0;
        // Bit dirtyBase is the summary bit of the element, so the first parameter element has the
        // one after it.
        unsigned int dirty = dirtyBase + 1;
        for (unsigned int t = 0; t < ownPrms; ++t) {
            const T_PARAMETER_TAG* prmTag = CollectionTagInfo::getParameterTag(ownPrmTags, t * MMS_PRM_TAG_SIZE);
            if (prmTag == nullptr) {
                return MMS_E_INTERNAL;
            }
            unsigned long long need = 0;
            if (!isBitTag(*prmTag)) {
                // Counted from the byte that holds the running bit. With bit = 3, two 4-byte
                // values need 1 + 8 = 9 bytes, the first for the begun bit byte; ten bits need (3
                // + 10 + 7) / 8 = 2.
                need = (bit != 0 ? 1u : 0u) + static_cast<unsigned long long>(prmTag->elementSize) * prmTag->arraySize;
            } else {
                need = (static_cast<unsigned long long>(bit) + prmTag->arraySize + 7) / 8;
            }
            if (byte + need > importElementSize) {
                return MMS_E_PARAM;
            }
            unsigned int tagUsed = 0, bitsPerElement = 0, count = 0;
            const unsigned int imported = importParameterData(
                &tagUsed, &bitsPerElement, &count, setTag, importElement + byte, valueBase + byte,
                (filter != nullptr) ? filter + byte : nullptr, holder, dirty, setTagBase + (dirty - dirtyBase), prmTag,
                bit);
            if (mmsFailed(imported)) {
                return imported;
            }
            result |= imported;
            if (!isBitTag(*prmTag)) {
                // Advances just as the need was worked out above: an ordinary value first leaves a
                // begun bit byte, whereas bits run on from where the last ones ended.
                byte += (bit != 0 ? 1u : 0u) + static_cast<unsigned long long>(prmTag->elementSize) * count;
                bit = 0;
            } else {
                bit += count;
                byte += bit / 8;
                bit %= 8;
            }
            dirty += count;
        }
        return result;
    }

    // Parameters by name (an empty name: by position), each converting its
    // own values; positions follow the import's packed layout.
    unsigned long long byte = 0;
    unsigned int bit = 0;
    unsigned int index = 0;
    // The index counts each imported tag, including those that are skipped, because unnamed
    // parameters are matched by it.
    for (unsigned long long offset = 0; offset < prmTagBytes; ++index) {
        T_PARAMETER_TAG tag;
        const unsigned long long left = prmTagBytes - offset;
        const unsigned char* tagBytes = importPrmTags + offset;
        // A length of 0 would keep the loop on the same tag for ever, and one beyond the remaining
        // bytes would lead out of the block.
        if (mmsFailed(CollectionTagInfo::readPrmTagInfo(&tag, tagBytes, static_cast<unsigned int>(left), false)) ||
            tag.length == 0 || tag.length > left) {
            return MMS_E_PARAM;
        }
        offset += tag.length;

        unsigned long long at = 0;
        unsigned long long length = 0;
        unsigned int bitPosition = 0;
        // The position advances before a target is looked up. An unknown parameter still takes up
        // room in the import, and the values after it would be misread if it were not counted.
        if (!isBitTag(tag)) {
            if (bit != 0) {
                ++byte;
                bit = 0;
            }
            length = static_cast<unsigned long long>(tag.elementSize) * tag.arraySize;
            at = byte;
            byte += length;
        } else {
            bitPosition = bit;
            // The length includes the byte in which the bits begin. Starting at bit 6, four bits
            // reach into a second byte: (6 + 4 + 7) / 8 = 2.
            length = (static_cast<unsigned long long>(bit) + tag.arraySize + 7) / 8;
            at = byte;
            bit += tag.arraySize;
            byte += bit / 8;
            bit %= 8;
        }
        if (at + length > importElementSize) {
            return MMS_E_PARAM;
        }
        const unsigned char* values = importElement + at;

        const Parameter* target = nullptr;
        const unsigned int nameLength = mmsStrnlen(tag.name, kNameSize);
        if (nameLength == 0) {
            target = getPrmItem(index);
        } else {
            unsigned int kind = 0;
            unsigned int position = 0;
            if (searchedChildNode(&kind, &position, tag.name, nameLength) == MMS_OK) {
                // The name exists but belongs to a collection, which ends the import with an
                // error. A name that is not found leaves the target null, and the parameter is
                // skipped.
                if (kind != kKindParameter) {
                    return MMS_E_PARAM;
                }
                target = getPrmItem(position);
            }
        }
        if (target == nullptr) {
            continue;
        }
        const unsigned int imported =
            target->importDataEx(setTag, tagBytes, tag.length, values, static_cast<unsigned int>(length), valueBase,
                                 filter, holder, dirtyBase, setTagBase, bitPosition);
        if (mmsFailed(imported)) {
            return imported;
        }
        result |= imported;
    }
    return result;
}

// Imports one parameter whose type, element size and array size agree on both sides. Each element
// is compared, tested against the filter and written on its own, so that dirty bit and set
// category change just for what really differs.
inline unsigned int Collection::importParameterData(unsigned int* tagUsed, unsigned int* bitsPerElement,
                                             unsigned int* count, unsigned char setTag,
                                             const unsigned char* importValues, unsigned char* ownValues,
                                             const unsigned char* filter, IDirtyFlagHolder* holder,
                                             unsigned int dirtyBase, unsigned char* setTagBase,
                                             const T_PARAMETER_TAG* tag, unsigned int bitPosition)
{
    if (tagUsed == nullptr || bitsPerElement == nullptr || count == nullptr || importValues == nullptr ||
        ownValues == nullptr || holder == nullptr || setTagBase == nullptr) {
        return MMS_E_PARAM;
    }
    if (tag == nullptr || tag->arraySize == 0) {
        return MMS_E_INTERNAL;
    }
    const unsigned int elements = tag->arraySize;
    const unsigned int size = tag->elementSize;
    unsigned int result = MMS_OK;
    if (!isBitTag(*tag)) {
        // The pointers stand at the byte where preceding bits ended. If that byte is partly used,
        // the values begin in the next one: with bitPosition 3 and size 4, the elements lie at 1,
        // 5 and 9.
        const unsigned int start = (bitPosition != 0) ? 1 : 0;
        for (unsigned int e = 0; e < elements; ++e) {
            const unsigned int at = start + e * size;
            if (sameBytes(importValues + at, ownValues + at, size)) {
                continue;
            }
            if (filter != nullptr && anyNonZero(filter + at, size)) {
                continue;
            }
            copyBytes(ownValues + at, importValues + at, size);
            holder->set(dirtyBase + e);
            setTagBase[e] = setTag;
            result |= MMS_R_CHANGED;
        }
        *bitsPerElement = 8 * size;
    } else {
        for (unsigned int j = 0; j < elements; ++j) {
            const unsigned int bit = bitPosition + j;
            const unsigned int byte = bit / 8;
            const unsigned char mask = static_cast<unsigned char>(1u << (bit % 8));
            if (((importValues[byte] ^ ownValues[byte]) & mask) == 0) {
                continue;
            }
            if (filter != nullptr && (filter[byte] & mask) != 0) {
                continue;
            }
            // Replaces the single bit and keeps the other bits of the byte, which belong to
            // neighbouring elements or parameters.
            ownValues[byte] = static_cast<unsigned char>((ownValues[byte] & ~mask) | (importValues[byte] & mask));
            holder->set(dirtyBase + j);
            setTagBase[j] = setTag;
            result |= MMS_R_CHANGED;
        }
        *bitsPerElement = 1;
    }
    *tagUsed = (tag->length != 0) ? tag->length : MMS_PRM_TAG_SIZE;
    *count = elements;
    return result;
}

// Joins importElements to the holder: the sink collects the dirty marks, and a directly written
// change map is published afterwards in one step. Without a map each bit has already gone through
// the holder.
unsigned int Collection::importCollectionData(unsigned int depth, unsigned char setTag,
                                              const unsigned char* importValues, unsigned long long valueBytes,
                                              unsigned char* ownValues, const unsigned char* filter,
                                              IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                              unsigned char* setTagBase, const unsigned char* ownBlock,
                                              unsigned int count, unsigned int* tagConsumed,
                                              unsigned int* valueConsumed, unsigned int* dirtyConsumed,
                                              unsigned int* setTagConsumed)
{
    if (holder == nullptr) {
        return MMS_E_INTERNAL;
    }
    ChangeSink sink(holder);
    unsigned int dirtyUsed = 0;
    const unsigned int result =
        importElements(depth, setTag, importValues, valueBytes, ownValues, filter, sink, dirtyBase, setTagBase,
                       ownBlock, count, tagConsumed, valueConsumed, &dirtyUsed);
    // Publishing also happens after a failure, because elements handled before it may already have
    // been written and marked.
    if (sink.map != nullptr) {
        // A failure leaves the number of bits open: everything after the base.
        const unsigned int end = mmsFailed(result) ? sink.limit : dirtyBase + dirtyUsed;
        (void)holder->publishMap(dirtyBase, end);
    }
    // Each dirty bit has one set category byte, so a single count serves both outputs.
    if (!mmsFailed(result)) {
        *dirtyConsumed = dirtyUsed;
        *setTagConsumed = dirtyUsed;
    }
    return result;
}

// ---- Defaults ------------------------------------------------------------

unsigned int Collection::setDefaultPrms(unsigned char* valueBase, const StringMemoryFactory* pool, unsigned int depth)
{
    return setDefaultPrms(valueBase, pool, depth, 0, nullptr, 0, nullptr, nullptr);
}

// Sets the defaults in element 0 and then repeats that element over the array. Children are
// completed first, including their own arrays, so the copied element already contains them. The
// bases arrive at the parent's element and are moved here below the top level.
unsigned int Collection::setDefaultPrms(unsigned char* valueBase, const StringMemoryFactory* pool, unsigned int depth,
                                        unsigned char setTag, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                        unsigned char* setTagBase, const unsigned char* tagArea)
{
    if (valueBase == nullptr) {
        return MMS_E_INTERNAL;
    }
    const unsigned char* block = tagArea;
    if (depth > 0) {
        valueBase += m_ParamMemAddr.offset;
        dirtyBase += m_DirtyFlagMemAddr.offset;
        if (setTagBase != nullptr) {
            setTagBase += m_DirtyFlagMemAddr.offset;
        }
        if (block != nullptr) {
            block += m_TagInfoMemAddr.offset;
        }
    }
    bool missing = false;
    unsigned int changed = 0;
    const unsigned int prms = m_PrmList.getNum();
    for (unsigned int i = 0; i < prms; ++i) {
        const Parameter* prm = getPrmItem(i);
        if (prm == nullptr) {
            continue;
        }
        const unsigned int written = prm->setDefaultPrms(valueBase, pool, setTag, holder, dirtyBase, setTagBase);
        // This kind of failure does not stop the run. It is remembered, the remaining parameters
        // and children still get their defaults, and the final result becomes MMS_E_PARTIAL.
        if ((written & 0xFFu) == 0x05u && mmsFailed(written)) {
            missing = true;
        } else if (!mmsFailed(written)) {
            changed |= written & MMS_R_CHANGED;
        }
    }
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        Collection* coll = getCollItem(i);
        if (coll == nullptr) {
            continue;
        }
        const unsigned int written =
            coll->setDefaultPrms(valueBase, pool, depth + 1, setTag, holder, dirtyBase, setTagBase, block);
        if ((written & 0xFFu) == 0x05u && mmsFailed(written)) {
            missing = true;
        }
        // Taken without a test for failure: a child with partial defaults returns its error
        // combined with the changed bit, and the bits above it must still be raised.
        changed |= written & MMS_R_CHANGED;
    }
    if (changed != 0 && holder != nullptr) {
        holder->set(dirtyBase);
    }
    if (depth > 0 && m_ArraySize > 1) {
        // Marking needs the holder, the set categories and the tags together; if one is missing,
        // the elements are copied without marks.
        if (holder != nullptr && setTagBase != nullptr && block != nullptr) {
            // Through the comparing import, so that only real differences mark.
            for (unsigned int e = 1; e < m_ArraySize; ++e) {
                unsigned int tagUsed = 0, valueUsed = 0, dirtyUsed = 0, setTagUsed = 0;
                // Element 0 plays the part of the import and element e that of the own values.
                // With a stride of 48, element 3 is compared and written at offset 144.
                const unsigned int copied = importCollectionData(
                    depth, setTag, valueBase, m_ParamMemAddr.stride, valueBase + e * m_ParamMemAddr.stride, nullptr,
                    holder, dirtyBase + e * m_DirtyFlagMemAddr.stride, setTagBase + e * m_DirtyFlagMemAddr.stride,
                    block, 1, &tagUsed, &valueUsed, &dirtyUsed, &setTagUsed);
                if (!mmsFailed(copied)) {
                    changed |= copied & MMS_R_CHANGED;
                }
            }
        } else {
            setLocalArrayCopy(valueBase, depth);
        }
    }
    if (missing) {
        // The changed bit travels with the error, so the caller can tell that values were written
        // even though some defaults are missing.
        return MMS_E_PARTIAL | changed;
    }
    return changed;
}

// Copies the whole stride of element 0, child collections included, so it must run after they are
// filled. The top collection counts as a single element and has nothing to repeat.
unsigned int Collection::setLocalArrayCopy(unsigned char* valueBase, unsigned int depth)
{
    if (valueBase == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (depth == 0) {
        return MMS_OK;
    }
    const unsigned int size = m_ParamMemAddr.stride;
    for (unsigned int e = 1; e < m_ArraySize; ++e) {
        mmsMemcpy(valueBase + e * size, valueBase, size);
    }
    return MMS_OK;
}

}  // namespace MMS
