#include "MMS/Core/FilterDataModifier.h"

#include <cstring>
#include <new>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/DataAccessor.h"
#include "MMS/Core/MMSCommon.h"

namespace MMS {

namespace {

class OrCommand : public IFilterMergeCommand {
public:
    unsigned int merge(unsigned char* target, const unsigned char* source, unsigned int size) const override
    {
        for (unsigned int i = 0; i < size; ++i) target[i] = static_cast<unsigned char>(target[i] | source[i]);
        return 0;
    }
};

class AddCommand : public IFilterMergeCommand {
public:
    unsigned int merge(unsigned char* target, const unsigned char* source, unsigned int size) const override
    {
        for (unsigned int i = 0; i < size; ++i) target[i] = static_cast<unsigned char>(target[i] + source[i]);
        return 0;
    }
};

// Deepest nesting of collection tags that a filter may have (five levels
// below the root, with a margin).
const unsigned int kMaxTagDepth = 8;

// One root of a filter: its value element and the tags that describe it.
struct FilterRoot {
    unsigned char* values;
    unsigned int valueSize;     // bytes of one root element (the merged range)
    const unsigned char* tags;  // the root's "COL" tag
    unsigned int tagSize;
    bool convert;
    T_COLLECTION_TAG rootTag;
};

unsigned int openRoot(const unsigned char* block, unsigned int blockSize, FilterRoot* root)
{
    const unsigned char* values = nullptr;
    unsigned int result = DataAccessor::getPrmArea(&values, &root->rootTag, block, blockSize, nullptr);
    if (mmsFailed(result) || values == nullptr) return MMS_E_PARAM;
    T_EXPORT_TAG header;
    unsigned char flag = 0;
    if (mmsFailed(CollectionTagInfo::readExportTagHeader(&header, &flag, block, blockSize))) return MMS_E_PARAM;
    const unsigned char* end = block + block[3] + static_cast<unsigned long long>(header.tagSize) + header.valueSize;
    if (values > end || root->rootTag.valueSize > static_cast<unsigned long long>(end - values)) return MMS_E_PARAM;
    root->values = const_cast<unsigned char*>(values);
    root->valueSize = root->rootTag.valueSize;
    root->tags = block + block[3];
    root->tagSize = header.tagSize;
    root->convert = (flag != 0);
    return MMS_OK;
}

// Marks in mask the bytes of the element at base that hold packed bit
// parameters, walking the collection block at tags (within limit).
unsigned int markBitBytes(const FilterRoot& root, const unsigned char* tags, const unsigned char* limit,
                          unsigned long long base, bool* mask, unsigned int depth)
{
    if (depth > kMaxTagDepth || tags >= limit) return MMS_E_PARAM;
    T_COLLECTION_TAG col;
    unsigned long long room = static_cast<unsigned long long>(limit - tags);
    if (mmsFailed(CollectionTagInfo::readCollTagInfo(&col, tags, static_cast<unsigned int>(room), root.convert)) ||
        col.length < 4)
        return MMS_E_PARAM;
    unsigned long long whole = static_cast<unsigned long long>(col.length) + col.prmTagSize + col.childSize;
    if (whole > room) return MMS_E_PARAM;
    const unsigned char* p = tags + col.length;
    const unsigned char* prmEnd = p + col.prmTagSize;
    const unsigned char* childEnd = prmEnd + col.childSize;

    unsigned long long local = 0;
    unsigned int bitPosition = 0;
    while (p < prmEnd) {
        T_PARAMETER_TAG prm;
        unsigned int left = static_cast<unsigned int>(prmEnd - p);
        if (mmsFailed(CollectionTagInfo::readPrmTagInfo(&prm, p, left, root.convert)) || prm.length < 3 ||
            prm.length > left)
            return MMS_E_PARAM;
        if (prm.elementSize != 0) {
            if (bitPosition != 0) {
                ++local;
                bitPosition = 0;
            }
            local += static_cast<unsigned long long>(prm.elementSize) * prm.arraySize;
        } else {
            unsigned long long bits = static_cast<unsigned long long>(bitPosition) + prm.arraySize;
            for (unsigned long long b = 0; b < (bits + 7) / 8; ++b) {
                unsigned long long at = base + local + b;
                if (at < root.valueSize) mask[at] = true;
            }
            local += bits / 8;
            bitPosition = static_cast<unsigned int>(bits % 8);
        }
        p += prm.length;
    }
    while (p < childEnd) {
        T_COLLECTION_TAG child;
        unsigned int left = static_cast<unsigned int>(childEnd - p);
        if (mmsFailed(CollectionTagInfo::readCollTagInfo(&child, p, left, root.convert)) || child.length < 4)
            return MMS_E_PARAM;
        unsigned long long block = static_cast<unsigned long long>(child.length) + child.prmTagSize + child.childSize;
        if (block > left) return MMS_E_PARAM;
        // Elements of size 0 all lie at one place: one visit is enough.
        unsigned int elements = (child.valueSize == 0) ? 1u : child.arraySize;
        for (unsigned int k = 0; k < elements; ++k) {
            unsigned long long at = base + child.valueOffset + static_cast<unsigned long long>(k) * child.valueSize;
            if (at >= root.valueSize) break;
            unsigned int result = markBitBytes(root, p, p + block, at, mask, depth + 1);
            if (mmsFailed(result)) return result;
        }
        p += block;
    }
    return MMS_OK;
}

unsigned int mergeRoot(const unsigned char* targetBlock, unsigned int targetSize, const unsigned char* sourceBlock,
                       unsigned int sourceSize, const IFilterMergeCommand& command)
{
    FilterRoot target;
    FilterRoot source;
    if (mmsFailed(openRoot(targetBlock, targetSize, &target)) || mmsFailed(openRoot(sourceBlock, sourceSize, &source)))
        return MMS_E_PARAM;
    const T_COLLECTION_TAG& t = target.rootTag;
    const T_COLLECTION_TAG& s = source.rootTag;
    if (t.prmTagSize != s.prmTagSize || t.childSize != s.childSize || t.valueSize != s.valueSize) return MMS_E_PARAM;
    // Same tags below the root tags: the same layout.
    unsigned int below = t.prmTagSize + t.childSize;
    const unsigned char* targetTags = target.tags + t.length;
    const unsigned char* sourceTags = source.tags + s.length;
    if (std::memcmp(targetTags, sourceTags, below) != 0) return MMS_E_PARAM;
    if (target.valueSize == 0) return MMS_OK;

    // Bytes that hold packed bit flags are ORed whatever the command: adding
    // them would carry one flag into its neighbour.
    bool* bitBytes = new (std::nothrow) bool[target.valueSize]();
    if (bitBytes == nullptr) return MMS_E_NOMEM;
    unsigned int result = markBitBytes(target, target.tags, target.tags + target.tagSize, 0, bitBytes, 0);
    if (mmsFailed(result)) {
        delete[] bitBytes;
        return result;
    }
    OrCommand orCommand;
    unsigned int i = 0;
    while (i < target.valueSize) {
        unsigned int run = i;
        while (run < target.valueSize && bitBytes[run] == bitBytes[i]) ++run;
        const IFilterMergeCommand& use = bitBytes[i] ? static_cast<const IFilterMergeCommand&>(orCommand) : command;
        (void)use.merge(target.values + i, source.values + i, run - i);
        i = run;
    }
    delete[] bitBytes;
    return MMS_OK;
}

unsigned int fill(void* data, unsigned int size, const char* rootName, const char* address, unsigned int addressLen,
                  const unsigned int* chIndex, unsigned int chCount, int value)
{
    return DataAccessor::setPrm(JVariant(value), data, size, rootName, address, addressLen, chIndex, chCount,
                                SETTYPE_FLAG);
}

}  // namespace

unsigned int FilterDataModifier::allSet(void* data, unsigned int size, const char* rootName)
{
    return fill(data, size, rootName, "", 0, nullptr, 0, 1);
}

unsigned int FilterDataModifier::allClear(void* data, unsigned int size, const char* rootName)
{
    return fill(data, size, rootName, "", 0, nullptr, 0, 0);
}

unsigned int FilterDataModifier::set(void* data, unsigned int size, const char* address, unsigned int addressLen,
                                     const unsigned int* chIndex, unsigned int chCount, const char* rootName)
{
    return fill(data, size, rootName, address, addressLen, chIndex, chCount, 1);
}

unsigned int FilterDataModifier::clear(void* data, unsigned int size, const char* address, unsigned int addressLen,
                                       const unsigned int* chIndex, unsigned int chCount, const char* rootName)
{
    return fill(data, size, rootName, address, addressLen, chIndex, chCount, 0);
}

unsigned int FilterDataModifier::setFast(void* data, unsigned int size, const unsigned int* nodeIndex,
                                         const unsigned int* chIndex, unsigned int depth, const char* rootName)
{
    return DataAccessor::setPrmFast(JVariant(1), data, size, rootName, nodeIndex, chIndex, depth, SETTYPE_FLAG);
}

unsigned int FilterDataModifier::clearFast(void* data, unsigned int size, const unsigned int* nodeIndex,
                                           const unsigned int* chIndex, unsigned int depth, const char* rootName)
{
    return DataAccessor::setPrmFast(JVariant(0), data, size, rootName, nodeIndex, chIndex, depth, SETTYPE_FLAG);
}

unsigned int FilterDataModifier::orFilters(void* target, unsigned int targetSize, const void* source,
                                           unsigned int sourceSize)
{
    OrCommand command;
    return mergeFilters(target, targetSize, source, sourceSize, command);
}

unsigned int FilterDataModifier::addFilters(void* target, unsigned int targetSize, const void* source,
                                            unsigned int sourceSize)
{
    AddCommand command;
    return mergeFilters(target, targetSize, source, sourceSize, command);
}

unsigned int FilterDataModifier::mergeFilters(void* target, unsigned int targetSize, const void* source,
                                              unsigned int sourceSize, const IFilterMergeCommand& command)
{
    unsigned int flags = 0;
    for (unsigned int index = 0;; ++index) {
        const unsigned char* block = nullptr;
        unsigned int blockSize = 0;
        const char* name = nullptr;
        if (mmsFailed(DataAccessor::getExportData(&block, &blockSize, &name, target, targetSize, index))) break;
        char rootName[MMS_NAME_SIZE + 1];
        std::memset(rootName, 0, sizeof(rootName));
        if (name != nullptr) std::memcpy(rootName, name, MMS_NAME_SIZE);
        const unsigned char* sourceBlock = nullptr;
        unsigned int sourceBlockSize = 0;
        if (mmsFailed(DataAccessor::searchExportData(&sourceBlock, &sourceBlockSize, source, sourceSize,
                                                     name != nullptr ? rootName : nullptr))) {
            flags |= kRootMissing;
            continue;
        }
        if (mmsFailed(mergeRoot(block, blockSize, sourceBlock, sourceBlockSize, command))) flags |= kRootFailed;
    }
    if ((flags & kRootFailed) != 0) flags |= MMS_E_FAIL;
    return flags;
}

unsigned int FilterDataModifier::mergeFilters(void* target, unsigned int targetSize, const void* source,
                                              unsigned int sourceSize, const char* rootName,
                                              const IFilterMergeCommand& command)
{
    const unsigned char* targetBlock = nullptr;
    const unsigned char* sourceBlock = nullptr;
    unsigned int targetBlockSize = 0, sourceBlockSize = 0;
    if (mmsFailed(DataAccessor::searchExportData(&targetBlock, &targetBlockSize, target, targetSize, rootName)) ||
        mmsFailed(DataAccessor::searchExportData(&sourceBlock, &sourceBlockSize, source, sourceSize, rootName)))
        return MMS_E_PARAM;
    return mergeRoot(targetBlock, targetBlockSize, sourceBlock, sourceBlockSize, command);
}

}  // namespace MMS
