#include "MMS/Core/DataAccessor.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/DumpHeaderInfo.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/StringConverter.h"

namespace MMS {

// Fixed-width stored forms of one element, read into and written from a
// tagged value: signed forms travel as Int32, unsigned ones as UInt32.
template <typename T>
unsigned int getJVariant(JVariant* value, const unsigned char* element)
{
    T v;
    std::memcpy(&v, element, sizeof(v));
    unsigned int rc;
    if constexpr (std::is_floating_point_v<T>) rc = value->setFloat(v);
    else if constexpr (std::is_signed_v<T>) rc = value->setInt32(v);
    else rc = value->setUInt32(v);
    return mmsFailed(rc) ? MMS_E_INTERNAL : MMS_OK;
}

template <typename T>
unsigned int setJVariant(unsigned char* element, const JVariant& value)
{
    T v;
    if constexpr (std::is_floating_point_v<T>) v = value.toFloat();
    else if constexpr (std::is_signed_v<T>) v = static_cast<T>(value.toInt32());
    else v = static_cast<T>(value.toUInt32());
    std::memcpy(element, &v, sizeof(v));
    return MMS_OK;
}

// Stored forms that carry their length: a byte block and a string.
struct ByteBlockForm {};
struct StringForm {};

template <typename T>
unsigned int getJVariant(JVariant* value, const unsigned char* element, unsigned int length);
template <typename T>
unsigned int setJVariant(unsigned char* element, unsigned int length, const JVariant& value);

template <>
unsigned int getJVariant<ByteBlockForm>(JVariant* value, const unsigned char* element, unsigned int length)
{
    return mmsFailed(value->setBinary(element, length)) ? MMS_E_INTERNAL : MMS_OK;
}
template <>
unsigned int getJVariant<StringForm>(JVariant* value, const unsigned char* element, unsigned int length)
{
    return mmsFailed(value->setString(reinterpret_cast<const char*>(element), length)) ? MMS_E_INTERNAL : MMS_OK;
}

// Only the block's bytes are written; it must not be longer than the element.
template <>
unsigned int setJVariant<ByteBlockForm>(unsigned char* element, unsigned int length, const JVariant& value)
{
    bool ok = false;
    const unsigned char* bytes = value.toBinary(&ok);
    const unsigned int count = value.getBinaryLength();
    if (!ok || bytes == nullptr || count > length) return MMS_E_INTERNAL;
    std::memcpy(element, bytes, count);
    return MMS_OK;
}
// The text and its terminator must fit; the rest of the element stays.
template <>
unsigned int setJVariant<StringForm>(unsigned char* element, unsigned int length, const JVariant& value)
{
    bool ok = false;
    const char* text = value.toString(&ok);
    const unsigned int withTerminator = value.getStringLength();
    if (!ok || text == nullptr || withTerminator == 0 || withTerminator > length) return MMS_E_INTERNAL;
    std::memcpy(element, text, withTerminator - 1);
    element[withTerminator - 1] = 0;
    return MMS_OK;
}

namespace {

// Ranges larger than this are refused: no image holds that many elements
// and the walk would not end in reasonable time.
const unsigned long long kMaxRangeElements = 0x1000000ull;

// One export block made ready for walking.
struct Block {
    const unsigned char* tags;
    unsigned int tagSize;
    const unsigned char* values;  // element 0 of the root collection
    unsigned long long valueLimit;  // bytes from values to the end of the value block
    bool convert;
    T_COLLECTION_TAG root;
};

// One collection tag block inside the tag area.
struct ColView {
    T_COLLECTION_TAG tag;
    const unsigned char* prmBegin;
    const unsigned char* prmEnd;
    const unsigned char* childEnd;  // end of the whole block
};

unsigned int makeColView(const Block& b, const unsigned char* p, const unsigned char* limit, ColView* view)
{
    if (p >= limit) return MMS_E_NOTEXIST;
    unsigned long long room = static_cast<unsigned long long>(limit - p);
    unsigned int readable = room > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<unsigned int>(room);
    if (mmsFailed(CollectionTagInfo::readCollTagInfo(&view->tag, p, readable, b.convert))) return MMS_E_NOTEXIST;
    unsigned int length = view->tag.length;
    if (length < 4) return MMS_E_NOTEXIST;
    unsigned long long whole = static_cast<unsigned long long>(length) + view->tag.prmTagSize + view->tag.childSize;
    if (whole > room) return MMS_E_NOTEXIST;
    view->prmBegin = p + length;
    view->prmEnd = view->prmBegin + view->tag.prmTagSize;
    view->childEnd = view->prmEnd + view->tag.childSize;
    return MMS_OK;
}

unsigned int prepareReadingCollection(const unsigned char* block, unsigned int blockSize, Block* b)
{
    T_EXPORT_TAG header;
    unsigned char flag = 0;
    if (mmsFailed(CollectionTagInfo::readExportTagHeader(&header, &flag, block, blockSize))) return MMS_E_PARAM;
    unsigned int headerLength = block[3];
    unsigned long long end = static_cast<unsigned long long>(headerLength) + header.tagSize + header.valueSize;
    if (headerLength < 8 || end > blockSize) return MMS_E_PARAM;
    b->tags = block + headerLength;
    b->tagSize = header.tagSize;
    b->convert = (flag != 0);
    ColView root;
    if (mmsFailed(makeColView(*b, b->tags, b->tags + b->tagSize, &root))) return MMS_E_PARAM;
    b->root = root.tag;
    b->values = root.childEnd;
    const unsigned char* valueEnd = block + end;
    if (b->values > valueEnd) return MMS_E_PARAM;
    b->valueLimit = static_cast<unsigned long long>(valueEnd - b->values);
    return MMS_OK;
}

// How one level names its child.
struct LevelKey {
    bool byName;
    const char* name;
    unsigned int nameLength;
    unsigned int number;
};

// Result of one level of a walk.
struct LevelFound {
    bool isParameter;
    T_PARAMETER_TAG prm;
    ColView child;
    unsigned long long offset;  // from the start of the collection element
    unsigned int bit;
};

unsigned int walkLevel(const Block& b, const ColView& cur, const LevelKey& key, bool lastLevel, bool channelsLeftOk,
                       unsigned int channel, LevelFound* found)
{
    unsigned long long local = 0;
    unsigned int bitPosition = 0;
    unsigned int index = 0;
    const unsigned char* q = cur.prmBegin;
    while (q < cur.prmEnd) {
        T_PARAMETER_TAG tag;
        unsigned int room = static_cast<unsigned int>(cur.prmEnd - q);
        if (mmsFailed(CollectionTagInfo::readPrmTagInfo(&tag, q, room, b.convert))) return MMS_E_NOTEXIST;
        if (tag.length < 3 || tag.length > room) return MMS_E_NOTEXIST;
        bool match = key.byName ? DataAccessor::tagNameCmp(tag.name, key.name, key.nameLength) == 0
                                : index == key.number;
        if (match) {
            if (!lastLevel || !channelsLeftOk || channel >= tag.arraySize) return MMS_E_NOTEXIST;
            found->isParameter = true;
            found->prm = tag;
            if (tag.elementSize != 0) {
                found->offset = local + (bitPosition != 0 ? 1u : 0u) +
                                static_cast<unsigned long long>(tag.elementSize) * channel;
                found->bit = 0;
            } else {
                unsigned long long total = static_cast<unsigned long long>(bitPosition) + channel;
                found->offset = local + total / 8;
                found->bit = static_cast<unsigned int>(total % 8);
            }
            return MMS_OK;
        }
        if (tag.elementSize != 0) {
            if (bitPosition != 0) {
                local += 1;
                bitPosition = 0;
            }
            local += static_cast<unsigned long long>(tag.elementSize) * tag.arraySize;
        } else {
            bitPosition += tag.arraySize;
            local += bitPosition / 8;
            bitPosition %= 8;
        }
        q += tag.length;
        ++index;
    }
    unsigned int parameters = index;
    q = cur.prmEnd;
    index = 0;
    while (q < cur.childEnd) {
        ColView child;
        if (mmsFailed(makeColView(b, q, cur.childEnd, &child))) return MMS_E_NOTEXIST;
        bool match = key.byName ? DataAccessor::tagNameCmp(child.tag.name, key.name, key.nameLength) == 0
                                : (key.number >= parameters && key.number - parameters == index);
        if (match) {
            if (channel >= child.tag.arraySize) return MMS_E_NOTEXIST;
            found->isParameter = false;
            found->child = child;
            found->offset = static_cast<unsigned long long>(child.tag.valueOffset) +
                            static_cast<unsigned long long>(channel) * child.tag.valueSize;
            found->bit = 0;
            return MMS_OK;
        }
        q = child.childEnd;
        ++index;
    }
    return MMS_E_NOTEXIST;
}

// The walk in one collection by the child's name (text addresses).
unsigned int readCollection(const Block& b, const ColView& cur, const char* name, unsigned int nameLength,
                            bool lastLevel, bool channelsLeftOk, unsigned int channel, LevelFound* found)
{
    LevelKey key = {true, name, nameLength, 0};
    return walkLevel(b, cur, key, lastLevel, channelsLeftOk, channel, found);
}

// The walk in one collection by the child's node index (fast addresses).
unsigned int readCollectionFast(const Block& b, const ColView& cur, unsigned int nodeIndex, bool lastLevel,
                                unsigned int channel, LevelFound* found)
{
    LevelKey key = {false, nullptr, 0, nodeIndex};
    return walkLevel(b, cur, key, lastLevel, true, channel, found);
}

// Where a located node's element lies.
struct Located {
    T_NODE_TAGINFO node;
    unsigned long long offset;  // from Block::values
    unsigned int bit;
};

unsigned int finishLocate(const Block& b, Located* out)
{
    unsigned long long length = 0;
    if (out->node.nodeKind == 1) {
        length = out->node.tag.parameter.elementSize == 0 ? 1u : out->node.tag.parameter.elementSize;
    } else {
        length = out->node.tag.collection.valueSize;
    }
    if (out->offset > b.valueLimit || length > b.valueLimit - out->offset) return MMS_E_NOTEXIST;
    return MMS_OK;
}

// A walk that ended on a parameter element, or on a collection element.
unsigned int locateParameter(const Block& b, const LevelFound& found, unsigned long long elementStart, Located* out)
{
    out->node.nodeKind = 1;
    std::memset(out->node.tag.bytes, 0, sizeof(out->node.tag.bytes));
    out->node.tag.parameter = found.prm;
    out->offset = elementStart + found.offset;
    out->bit = found.bit;
    return finishLocate(b, out);
}

unsigned int locateCollection(const Block& b, const T_COLLECTION_TAG& tag, unsigned long long elementStart,
                              Located* out)
{
    out->node.nodeKind = 0;
    std::memset(out->node.tag.bytes, 0, sizeof(out->node.tag.bytes));
    out->node.tag.collection = tag;
    out->offset = elementStart;
    out->bit = 0;
    return finishLocate(b, out);
}

unsigned int readRoot(const Block& b, const char* address, unsigned int addressLen, const unsigned int* chIndex,
                        unsigned int chCount, Located* out)
{
    const char* rootName = nullptr;
    const char* rest = nullptr;
    unsigned int rootLength = 0, restLength = 0;
    unsigned int result = StringConverter::getRootName(&rootName, &rootLength, &rest, &restLength, address, addressLen);
    if (mmsFailed(result)) return result;
    if (rootName != nullptr && DataAccessor::tagNameCmp(b.root.name, rootName, rootLength) != 0) return MMS_E_PARAM;
    if (rest != nullptr && restLength > 0) restLength = mmsStrnlen(rest, restLength);

    ColView cur;
    if (mmsFailed(makeColView(b, b.tags, b.tags + b.tagSize, &cur))) return MMS_E_PARAM;
    unsigned long long elementStart = 0;
    bool haveChannels = (chIndex != nullptr);
    unsigned int channelsLeft = chCount;
    unsigned int channelPosition = 0;
    while (rest != nullptr && restLength > 0) {
        if (haveChannels && chCount == 0) return MMS_E_NOTEXIST;
        unsigned int nameLength = 0, next = 0;
        result = StringConverter::getAddressFirstNameSize(&nameLength, &next, rest, restLength);
        if (mmsFailed(result)) return MMS_E_NOTEXIST;
        if (nameLength == 0) return MMS_E_NOTEXIST;
        bool last = next >= restLength;
        unsigned int channel = (haveChannels && channelsLeft > 0) ? chIndex[channelPosition] : 0;
        LevelFound found;
        result = readCollection(b, cur, rest, nameLength, last, !haveChannels || channelsLeft <= 1, channel, &found);
        if (mmsFailed(result)) return result;
        if (found.isParameter) return locateParameter(b, found, elementStart, out);
        elementStart += found.offset;
        cur = found.child;
        if (haveChannels && channelsLeft > 0) {
            ++channelPosition;
            --channelsLeft;
        }
        if (last) {
            rest = nullptr;
            restLength = 0;
        } else {
            rest += next;
            restLength -= next;
        }
    }
    if (haveChannels && channelsLeft > 0) return MMS_E_NOTEXIST;
    return locateCollection(b, cur.tag, elementStart, out);
}

unsigned int readFastRoot(const Block& b, const unsigned int* nodeIndex, const unsigned int* chIndex,
                        unsigned int depth, Located* out)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    ColView cur;
    if (mmsFailed(makeColView(b, b.tags, b.tags + b.tagSize, &cur))) return MMS_E_PARAM;
    unsigned long long elementStart = 0;
    for (unsigned int level = 0; level < depth; ++level) {
        unsigned int channel = (chIndex != nullptr) ? chIndex[level] : 0;
        LevelFound found;
        unsigned int result = readCollectionFast(b, cur, nodeIndex[level], level + 1 == depth, channel, &found);
        if (mmsFailed(result)) return result;
        if (found.isParameter) return locateParameter(b, found, elementStart, out);
        elementStart += found.offset;
        cur = found.child;
    }
    return locateCollection(b, cur.tag, elementStart, out);
}

// Finds the root's block and makes it ready.
unsigned int openBlock(const void* data, unsigned int size, const char* rootName, Block* b)
{
    if (data == nullptr || size == 0) return MMS_E_PARAM;
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    unsigned int result = DataAccessor::searchExportData(&block, &blockSize, data, size, rootName);
    if (mmsFailed(result)) return result;
    return prepareReadingCollection(block, blockSize, b);
}

// Channel vector of a range walk: local room for five digits, heap beyond.
class IndexVector {
public:
    IndexVector() : m_heap(nullptr), m_data(m_local) {}
    ~IndexVector() { delete[] m_heap; }
    bool reserve(unsigned int count)
    {
        if (count <= 5) return true;
        m_heap = new (std::nothrow) unsigned int[count];
        if (m_heap == nullptr) return false;
        m_data = m_heap;
        return true;
    }
    unsigned int* data() { return m_data; }

private:
    unsigned int m_local[5];
    unsigned int* m_heap;
    unsigned int* m_data;
};

// Checks the range and copies start into the vector.
unsigned int beginRange(IndexVector* vector, const unsigned int* start, const unsigned int* end, unsigned int count)
{
    if (count > 0 && (start == nullptr || end == nullptr)) return MMS_E_PARAM;
    unsigned long long total = 1;
    for (unsigned int k = 0; k < count; ++k) {
        if (end[k] < start[k]) return MMS_E_PARAM;
        total *= static_cast<unsigned long long>(end[k] - start[k]) + 1u;
        if (total > kMaxRangeElements) return MMS_E_PARAM;
    }
    if (!vector->reserve(count)) return MMS_E_NOMEM;
    for (unsigned int k = 0; k < count; ++k) vector->data()[k] = start[k];
    return MMS_OK;
}

// The range walk shared by the four array operations.
struct RangeRequest {
    bool fast;
    const char* address;
    unsigned int addressLen;
    const unsigned int* nodeIndex;
};

unsigned int locateAt(const Block& b, const RangeRequest& req, const unsigned int* channels, unsigned int count,
                      Located* out)
{
    if (req.fast) return readFastRoot(b, req.nodeIndex, channels, count, out);
    return readRoot(b, req.address, req.addressLen, channels, count, out);
}

unsigned int readRange(JVariantArray* values, const void* data, unsigned int size, const char* rootName,
                       const RangeRequest& req, const unsigned int* start, const unsigned int* end, unsigned int count)
{
    if (values == nullptr) return MMS_E_PARAM;
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    IndexVector current;
    result = beginRange(&current, start, end, count);
    if (mmsFailed(result)) return result;
    unsigned int firstError = MMS_OK;
    for (unsigned int position = 0;; ++position) {
        Located at;
        unsigned int step = locateAt(b, req, current.data(), count, &at);
        if (!mmsFailed(step)) {
            JVariant value;
            step = DataAccessor::getCore(&value, b.values + at.offset, at.bit, at.node);
            if (!mmsFailed(step) && mmsFailed(values->setValue(position, value))) return MMS_E_RANGE;
        }
        if (mmsFailed(step) && firstError == MMS_OK) firstError = step;
        step = CommonFunction::incrementVector(current.data(), start, end, count);
        if (step == 8) break;
        if (mmsFailed(step)) {
            if (firstError == MMS_OK) firstError = step;
            break;
        }
    }
    return firstError;
}

unsigned int writeRange(const JVariantArray& values, void* data, unsigned int size, const char* rootName,
                        const RangeRequest& req, const unsigned int* start, const unsigned int* end, unsigned int count,
                        bool sameValue, CATEGORY_SETTYPE type)
{
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    IndexVector current;
    result = beginRange(&current, start, end, count);
    if (mmsFailed(result)) return result;
    unsigned char* writable = static_cast<unsigned char*>(data) + (b.values - static_cast<const unsigned char*>(data));
    unsigned int firstError = MMS_OK;
    for (unsigned int position = 0;; ++position) {
        JVariant value;
        if (mmsFailed(values.getValue(&value, sameValue ? 0 : position))) return MMS_E_RANGE;
        Located at;
        unsigned int step = locateAt(b, req, current.data(), count, &at);
        if (!mmsFailed(step)) step = DataAccessor::setCore(writable + at.offset, at.bit, value, at.node, type);
        if (mmsFailed(step) && firstError == MMS_OK) firstError = step;
        step = CommonFunction::incrementVector(current.data(), start, end, count);
        if (step == 8) break;
        if (mmsFailed(step)) {
            if (firstError == MMS_OK) firstError = step;
            break;
        }
    }
    return firstError;
}

// Visitors local to their operations.
class BitChecker : public IPeekCommand {
public:
    bool found = false;
    bool skipParameterTag() override { return false; }
    bool onParameterTag(const T_PARAMETER_TAG& tag) override
    {
        if (DataAccessor::fromImportPrmType(tag) == 0x100) {
            found = true;
            return true;
        }
        return false;
    }
};

class TagCounter : public IPeekCommand {
public:
    unsigned int collections = 0;
    unsigned int parameters = 0;
    bool skipCollectionTag() override { return false; }
    bool skipParameterTag() override { return false; }
    bool onCollectionTag(const T_COLLECTION_TAG&) override
    {
        ++collections;
        return false;
    }
    bool onParameterTag(const T_PARAMETER_TAG&) override
    {
        ++parameters;
        return false;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Names and types

unsigned int DataAccessor::tagNameCmp(const char* tagName, const char* name, unsigned int nameLen)
{
    if (tagName == nullptr || (name == nullptr && nameLen > 0) || nameLen > MMS_NAME_SIZE) return MMS_E_PARAM;
    unsigned int length = mmsStrnlen(tagName, MMS_NAME_SIZE);
    if (length != nameLen) return MMS_E_PARAM;
    return (nameLen == 0 || std::memcmp(tagName, name, nameLen) == 0) ? MMS_OK : MMS_E_PARAM;
}

unsigned int DataAccessor::fromImportPrmType(const T_PARAMETER_TAG& tag)
{
    unsigned int size = tag.elementSize;
    switch (tag.type) {
    case MMS_CLASS_SIGNED:
        return (size == 1 || size == 2 || size == 4) ? size : 0u;
    case MMS_CLASS_UNSIGNED:
        if (size == 0) return 0x100;
        if (size == 2 || size == 4) return 0x100 | size;
        return 0x101;
    case MMS_CLASS_STRING:
        return 0x201;
    case MMS_CLASS_FLOAT:
        return size == 4 ? 0x304u : 0u;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Element conversion

unsigned int DataAccessor::getCore(JVariant* value, const unsigned char* element, unsigned int bit,
                                   const T_NODE_TAGINFO& node)
{
    if (value == nullptr || element == nullptr || node.nodeKind != 1) return MMS_E_PARAM;
    const T_PARAMETER_TAG& tag = node.tag.parameter;
    unsigned int size = tag.elementSize;
    if (size == 0) return mmsFailed(value->setInt32((element[0] >> (bit & 7)) & 1)) ? MMS_E_INTERNAL : MMS_OK;
    switch (fromImportPrmType(tag)) {
    case 0x001:
        return getJVariant<int8_t>(value, element);
    case 0x002:
        return getJVariant<int16_t>(value, element);
    case 0x004:
        return getJVariant<int32_t>(value, element);
    case 0x101:
        if (size == 1) return getJVariant<uint8_t>(value, element);
        return getJVariant<ByteBlockForm>(value, element, size);
    case 0x102:
        return getJVariant<uint16_t>(value, element);
    case 0x104:
        return getJVariant<uint32_t>(value, element);
    case 0x201:
        return getJVariant<StringForm>(value, element, size);
    case 0x304:
        return getJVariant<float>(value, element);
    default:
        return MMS_E_INTERNAL;
    }
}

unsigned int DataAccessor::setCore(unsigned char* element, unsigned int bit, const JVariant& value,
                                   const T_NODE_TAGINFO& node, CATEGORY_SETTYPE type)
{
    if (element == nullptr || node.nodeKind > 1 || static_cast<unsigned int>(type) >= 3) return MMS_E_PARAM;
    unsigned int length = (node.nodeKind == 1) ? node.tag.parameter.elementSize : node.tag.collection.valueSize;
    if ((type == SETTYPE_FILL || type == SETTYPE_FLAG) && length != 0) {
        unsigned char fill = (type == SETTYPE_FILL) ? static_cast<unsigned char>(value.toUInt32())
                                                    : (value.toUInt32() != 0 ? 0xFF : 0x00);
        std::memset(element, fill, length);
        return MMS_OK;
    }
    if (node.nodeKind == 0) return MMS_E_INTERNAL;
    const T_PARAMETER_TAG& tag = node.tag.parameter;
    if (length == 0) {
        if (type == SETTYPE_FILL) return MMS_E_PARAM;
        unsigned char mask = static_cast<unsigned char>(1u << (bit & 7));
        if (value.toUInt32() != 0) {
            element[0] = static_cast<unsigned char>(element[0] | mask);
        } else {
            element[0] = static_cast<unsigned char>(element[0] & ~mask);
        }
        return MMS_OK;
    }
    switch (fromImportPrmType(tag)) {
    case 0x001:
        return setJVariant<int8_t>(element, value);
    case 0x002:
        return setJVariant<int16_t>(element, value);
    case 0x004:
        return setJVariant<int32_t>(element, value);
    case 0x101:
        if (length > 1 || value.getType() == JVariant::TYPE_BINARY) {
            return setJVariant<ByteBlockForm>(element, length, value);
        }
        return setJVariant<uint8_t>(element, value);
    case 0x102:
        return setJVariant<uint16_t>(element, value);
    case 0x104:
        return setJVariant<uint32_t>(element, value);
    case 0x201:
        return setJVariant<StringForm>(element, length, value);
    case 0x304:
        return setJVariant<float>(element, value);
    default:
        return MMS_E_INTERNAL;
    }
}

// ---------------------------------------------------------------------------
// Blocks

unsigned int DataAccessor::getExportData(const unsigned char** block, unsigned int* blockSize, const char** rootName,
                                         const void* data, unsigned int size, unsigned int index)
{
    if (block == nullptr || blockSize == nullptr || rootName == nullptr || data == nullptr || size == 0)
        return MMS_E_PARAM;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    T_DUMP_FIELD_HEADER field;
    unsigned char flag = 0;
    if (mmsFailed(DumpHeaderInfo::readFieldHeader(&field, &flag, bytes, size))) {
        if (index != 0) return MMS_E_NOTFOUND;
        *block = bytes;
        *blockSize = size;
        *rootName = nullptr;
        return MMS_OK;
    }
    unsigned long long position = field.length;
    for (unsigned int i = 0; i < field.rootNum; ++i) {
        if (position + MMS_DUMP_ROOT_HEADER_SIZE > size) return MMS_E_RANGE;
        T_DUMP_ROOT_HEADER header;
        unsigned int left = size - static_cast<unsigned int>(position);
        if (mmsFailed(DumpHeaderInfo::readRootHeader(&header, bytes + position, left, flag))) return MMS_E_RANGE;
        if (header.length < 4) return MMS_E_RANGE;
        unsigned long long start = position + header.length;
        unsigned long long end = start + header.size;
        if (end > size) return MMS_E_RANGE;
        if (i == index) {
            *block = bytes + start;
            *blockSize = header.size;
            *rootName = reinterpret_cast<const char*>(bytes + position + 4);
            return MMS_OK;
        }
        position = end;
    }
    return MMS_E_NOTFOUND;
}

unsigned int DataAccessor::searchExportData(const unsigned char** block, unsigned int* blockSize, const void* data,
                                            unsigned int size, const char* rootName)
{
    if (block == nullptr || blockSize == nullptr) return MMS_E_PARAM;
    for (unsigned int index = 0;; ++index) {
        const char* name = nullptr;
        unsigned int result = getExportData(block, blockSize, &name, data, size, index);
        if (mmsFailed(result)) return result;
        if (rootName == nullptr || name == nullptr) return MMS_OK;
        unsigned int length = mmsStrnlen(rootName, MMS_NAME_SIZE);
        if (length == mmsStrnlen(name, MMS_NAME_SIZE) && std::memcmp(rootName, name, length) == 0) return MMS_OK;
    }
}

unsigned int DataAccessor::getPrmArea(const unsigned char** values, T_COLLECTION_TAG* rootTag, const void* data,
                                      unsigned int size, const char* rootName)
{
    if (values == nullptr || rootTag == nullptr) return MMS_E_PARAM;
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    *values = b.values;
    *rootTag = b.root;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// One element

unsigned int DataAccessor::getPrm(JVariant* value, const void* data, unsigned int size, const char* rootName,
                                  const char* address, unsigned int addressLen, const unsigned int* chIndex,
                                  unsigned int chCount)
{
    if (value == nullptr) return MMS_E_PARAM;
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    Located at;
    result = readRoot(b, address, addressLen, chIndex, chCount, &at);
    if (mmsFailed(result)) return result;
    return getCore(value, b.values + at.offset, at.bit, at.node);
}

unsigned int DataAccessor::getPrmFast(JVariant* value, const void* data, unsigned int size, const char* rootName,
                                      const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth)
{
    if (value == nullptr) return MMS_E_PARAM;
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    Located at;
    result = readFastRoot(b, nodeIndex, chIndex, depth, &at);
    if (mmsFailed(result)) return result;
    return getCore(value, b.values + at.offset, at.bit, at.node);
}

unsigned int DataAccessor::setPrm(const JVariant& value, void* data, unsigned int size, const char* rootName,
                                  const char* address, unsigned int addressLen, const unsigned int* chIndex,
                                  unsigned int chCount, CATEGORY_SETTYPE type)
{
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    Located at;
    result = readRoot(b, address, addressLen, chIndex, chCount, &at);
    if (mmsFailed(result)) return result;
    unsigned char* writable = static_cast<unsigned char*>(data) + (b.values - static_cast<const unsigned char*>(data));
    return setCore(writable + at.offset, at.bit, value, at.node, type);
}

unsigned int DataAccessor::setPrmFast(const JVariant& value, void* data, unsigned int size, const char* rootName,
                                      const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                      CATEGORY_SETTYPE type)
{
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    Located at;
    result = readFastRoot(b, nodeIndex, chIndex, depth, &at);
    if (mmsFailed(result)) return result;
    unsigned char* writable = static_cast<unsigned char*>(data) + (b.values - static_cast<const unsigned char*>(data));
    return setCore(writable + at.offset, at.bit, value, at.node, type);
}

// ---------------------------------------------------------------------------
// Ranges

unsigned int DataAccessor::getPrmArray(JVariantArray* values, const void* data, unsigned int size,
                                       const char* rootName, const char* address, unsigned int addressLen,
                                       const unsigned int* start, const unsigned int* end, unsigned int count)
{
    RangeRequest req = {false, address, addressLen, nullptr};
    return readRange(values, data, size, rootName, req, start, end, count);
}

unsigned int DataAccessor::getPrmArrayFast(JVariantArray* values, const void* data, unsigned int size,
                                           const char* rootName, const unsigned int* nodeIndex,
                                           const unsigned int* start, const unsigned int* end, unsigned int depth)
{
    RangeRequest req = {true, nullptr, 0, nodeIndex};
    return readRange(values, data, size, rootName, req, start, end, depth);
}

unsigned int DataAccessor::setPrmArray(const JVariantArray& values, void* data, unsigned int size,
                                       const char* rootName, const char* address, unsigned int addressLen,
                                       const unsigned int* start, const unsigned int* end, unsigned int count,
                                       bool sameValue, CATEGORY_SETTYPE type)
{
    RangeRequest req = {false, address, addressLen, nullptr};
    return writeRange(values, data, size, rootName, req, start, end, count, sameValue, type);
}

unsigned int DataAccessor::setPrmArrayFast(const JVariantArray& values, void* data, unsigned int size,
                                           const char* rootName, const unsigned int* nodeIndex,
                                           const unsigned int* start, const unsigned int* end, unsigned int depth,
                                           bool sameValue, CATEGORY_SETTYPE type)
{
    RangeRequest req = {true, nullptr, 0, nodeIndex};
    return writeRange(values, data, size, rootName, req, start, end, depth, sameValue, type);
}

// ---------------------------------------------------------------------------
// Node facts

namespace {
unsigned int locateNode(Located* at, const void* data, unsigned int size, const char* rootName, const char* address,
                        unsigned int addressLen, const unsigned int* nodeIndex, unsigned int depth, bool fast)
{
    Block b;
    unsigned int result = openBlock(data, size, rootName, &b);
    if (mmsFailed(result)) return result;
    return fast ? readFastRoot(b, nodeIndex, nullptr, depth, at) : readRoot(b, address, addressLen, nullptr, 0, at);
}

unsigned int typeOf(unsigned int* type, const Located& at)
{
    if (at.node.nodeKind != 1) return MMS_E_NOTFOUND;
    *type = DataAccessor::fromImportPrmType(at.node.tag.parameter);
    return MMS_OK;
}

unsigned int arraySizeOf(unsigned int* size, const Located& at)
{
    *size = (at.node.nodeKind == 1) ? at.node.tag.parameter.arraySize : at.node.tag.collection.arraySize;
    return MMS_OK;
}
}  // namespace

unsigned int DataAccessor::getPrmType(unsigned int* type, const void* data, unsigned int size, const char* rootName,
                                      const char* address, unsigned int addressLen)
{
    if (type == nullptr) return MMS_E_PARAM;
    Located at;
    unsigned int result = locateNode(&at, data, size, rootName, address, addressLen, nullptr, 0, false);
    return mmsFailed(result) ? result : typeOf(type, at);
}

unsigned int DataAccessor::getPrmTypeFast(unsigned int* type, const void* data, unsigned int size,
                                          const char* rootName, const unsigned int* nodeIndex, unsigned int depth)
{
    if (type == nullptr) return MMS_E_PARAM;
    Located at;
    unsigned int result = locateNode(&at, data, size, rootName, nullptr, 0, nodeIndex, depth, true);
    return mmsFailed(result) ? result : typeOf(type, at);
}

unsigned int DataAccessor::getNodeCategory(unsigned char* kind, const void* data, unsigned int size,
                                           const char* rootName, const char* address, unsigned int addressLen)
{
    if (kind == nullptr) return MMS_E_PARAM;
    Located at;
    unsigned int result = locateNode(&at, data, size, rootName, address, addressLen, nullptr, 0, false);
    if (mmsFailed(result)) return result;
    *kind = static_cast<unsigned char>(at.node.nodeKind);
    return MMS_OK;
}

unsigned int DataAccessor::getNodeCategoryFast(unsigned char* kind, const void* data, unsigned int size,
                                               const char* rootName, const unsigned int* nodeIndex, unsigned int depth)
{
    if (kind == nullptr) return MMS_E_PARAM;
    Located at;
    unsigned int result = locateNode(&at, data, size, rootName, nullptr, 0, nodeIndex, depth, true);
    if (mmsFailed(result)) return result;
    *kind = static_cast<unsigned char>(at.node.nodeKind);
    return MMS_OK;
}

unsigned int DataAccessor::getNodeArraySize(unsigned int* arraySize, const void* data, unsigned int size,
                                            const char* rootName, const char* address, unsigned int addressLen)
{
    if (arraySize == nullptr) return MMS_E_PARAM;
    Located at;
    unsigned int result = locateNode(&at, data, size, rootName, address, addressLen, nullptr, 0, false);
    return mmsFailed(result) ? result : arraySizeOf(arraySize, at);
}

unsigned int DataAccessor::getNodeArraySizeFast(unsigned int* arraySize, const void* data, unsigned int size,
                                                const char* rootName, const unsigned int* nodeIndex,
                                                unsigned int depth)
{
    if (arraySize == nullptr) return MMS_E_PARAM;
    Located at;
    unsigned int result = locateNode(&at, data, size, rootName, nullptr, 0, nodeIndex, depth, true);
    return mmsFailed(result) ? result : arraySizeOf(arraySize, at);
}

// ---------------------------------------------------------------------------
// Tag walks

unsigned int DataAccessor::peekData(const void* data, unsigned int size, IPeekCommand& visitor)
{
    if (data == nullptr || size == 0) return MMS_E_PARAM;
    for (unsigned int index = 0;; ++index) {
        const unsigned char* block = nullptr;
        unsigned int blockSize = 0;
        const char* name = nullptr;
        unsigned int result = getExportData(&block, &blockSize, &name, data, size, index);
        if (result == MMS_E_NOTFOUND) return MMS_OK;
        if (mmsFailed(result)) return result;
        T_EXPORT_TAG header;
        unsigned char flag = 0;
        result = CollectionTagInfo::readExportTagHeader(&header, &flag, block, blockSize);
        if (mmsFailed(result)) return result;
        unsigned int headerLength = block[3];
        unsigned long long need = static_cast<unsigned long long>(headerLength) + header.tagSize + header.valueSize;
        if (need > blockSize) return MMS_E_INTERNAL;
        const unsigned char* tags = block + headerLength;
        unsigned int tagSize = header.tagSize;
        bool convert = (flag != 0);
        unsigned int q = 0;
        while (q < tagSize) {
            unsigned int rest = tagSize - q;
            unsigned int length = 0;
            if (rest >= 4 && std::memcmp(tags + q, "COL", 3) == 0) {
                length = tags[q + 3];
                if (!visitor.skipCollectionTag()) {
                    T_COLLECTION_TAG tag;
                    if (mmsFailed(CollectionTagInfo::readCollTagInfo(&tag, tags + q, rest, convert)))
                        return MMS_E_NOTEXIST;
                    if (visitor.onCollectionTag(tag)) return MMS_OK;
                }
            } else if (rest >= 3 && std::memcmp(tags + q, "PR", 2) == 0) {
                length = tags[q + 2];
                if (!visitor.skipParameterTag()) {
                    T_PARAMETER_TAG tag;
                    if (mmsFailed(CollectionTagInfo::readPrmTagInfo(&tag, tags + q, rest, convert)))
                        return MMS_E_NOTEXIST;
                    if (visitor.onParameterTag(tag)) return MMS_OK;
                }
            } else {
                return MMS_E_NOTEXIST;
            }
            // A zero length would never move on.
            if (length == 0) return MMS_E_NOTEXIST;
            if (length > rest) return MMS_E_FAIL;
            q += length;
        }
    }
}

bool DataAccessor::containsBitParameter(const void* data, unsigned int size)
{
    BitChecker checker;
    if (mmsFailed(peekData(data, size, checker))) return false;
    return checker.found;
}

unsigned int DataAccessor::countNodeTags(unsigned int* collections, unsigned int* parameters, const void* data,
                                         unsigned int size)
{
    TagCounter counter;
    unsigned int result = peekData(data, size, counter);
    if (mmsFailed(result)) return result;
    if (collections != nullptr) *collections = counter.collections;
    if (parameters != nullptr) *parameters = counter.parameters;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Byte order of whole blocks

unsigned int ExportDataAnalyzer::readExportTagHeader(T_EXPORT_TAG* header, unsigned char* orderMode,
                                                     const unsigned char* data, unsigned int size)
{
    return CollectionTagInfo::readExportTagHeader(header, orderMode, data, size);
}

unsigned int ExportDataAnalyzer::convertEndian(unsigned char* data, unsigned int size)
{
    if (data == nullptr) return MMS_E_PARAM;
    T_EXPORT_TAG header;
    unsigned char flag = 0;
    unsigned int result = CollectionTagInfo::readExportTagHeader(&header, &flag, data, size);
    if (mmsFailed(result)) return result;
    unsigned int headerLength = data[3];
    unsigned long long need = static_cast<unsigned long long>(headerLength) + header.tagSize + header.valueSize;
    if (headerLength < 8 || need > size) return MMS_E_PARAM;
    unsigned char* tags = data + headerLength;
    unsigned char* values = tags + header.tagSize;
    // Checked whole before anything is written, so a refused block stays as it was.
    result = CollectionTagInfo::verifyExportBlock(tags, header.tagSize, header.valueSize, flag != 0);
    if (mmsFailed(result)) return result;
    unsigned int copy = headerLength < MMS_EXPORT_HEADER_SIZE ? headerLength : MMS_EXPORT_HEADER_SIZE;
    if (flag != 0) {
        result = CollectionTagInfo::endianCnvOfImportData(tags, header.tagSize, values, header.valueSize, flag);
        if (mmsFailed(result)) return result;
        std::memcpy(data, &header, copy);
        return MMS_OK;
    }
    unsigned int option = CommonFunction::isBigEndian() ? 1u : 2u;
    result = CollectionTagInfo::endianCnvOfExportData(tags, header.tagSize, values, header.valueSize, option);
    if (mmsFailed(result)) return result;
    (void)CollectionTagInfo::endianCnvOfExportTagInfo(&header);
    std::memcpy(data, &header, copy);
    return MMS_OK;
}

}  // namespace MMS
