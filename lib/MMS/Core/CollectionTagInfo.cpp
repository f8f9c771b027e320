#include "MMS/Core/CollectionTagInfo.h"

#include <cstring>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/HeaderBytes.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/StringConverter.h"

namespace MMS {

namespace {


// Deepest nesting of collection blocks a reader follows (a tree has at
// most six levels of collections).
const unsigned int kMaxBlockNesting = 32;

const char* hostMark()
{
    return CommonFunction::isBigEndian() ? kBig : kLit;
}

void flipMark(char* mark)
{
    if (std::memcmp(mark, kBig, 4) == 0) {
        std::memcpy(mark, kLit, 4);
    } else if (std::memcmp(mark, kLit, 4) == 0) {
        std::memcpy(mark, kBig, 4);
    }
}

// Value bytes that one element's parameters take, by the packed layout.
struct PrmRun {
    uint64_t bytes = 0;
    unsigned int bits = 0;

    void add(const T_PARAMETER_TAG& tag)
    {
        if (tag.type == MMS_CLASS_UNSIGNED && tag.elementSize == 0) {
            const uint64_t total = static_cast<uint64_t>(bits) + tag.arraySize;
            bytes += total / 8u;
            bits = static_cast<unsigned int>(total % 8u);
            return;
        }
        close();
        bytes += static_cast<uint64_t>(tag.elementSize) * tag.arraySize;
    }
    void close()
    {
        if (bits != 0) {
            ++bytes;
            bits = 0;
        }
    }
};

// Checks one collection block at p (avail bytes of tag data left): exact
// tag lengths, nesting inside the block, and, when checkValues is set,
// every element of it inside containerSize bytes. *blockSize receives the
// block's bytes. The numbers are in foreign order when convert is set.
unsigned int verifyBlock(const unsigned char* p, uint64_t avail, uint64_t containerSize, bool checkValues,
                         bool convert, unsigned int level, uint64_t* blockSize)
{
    if (level >= kMaxBlockNesting) {
        return MMS_E_PARAM;
    }
    if (avail > 0xFFFFFFFFull) {
        avail = 0xFFFFFFFFull;
    }
    T_COLLECTION_TAG col;
    if (mmsFailed(CollectionTagInfo::readCollTagInfo(&col, p, static_cast<unsigned int>(avail), convert))) {
        return MMS_E_PARAM;
    }
    if (col.length != MMS_COL_TAG_SIZE || avail < MMS_COL_TAG_SIZE) {
        return MMS_E_PARAM;
    }
    const uint64_t size = static_cast<uint64_t>(MMS_COL_TAG_SIZE) + col.prmTagSize + col.childSize;
    if ((col.prmTagSize % MMS_PRM_TAG_SIZE) != 0 || size > avail) {
        return MMS_E_PARAM;
    }
    if (checkValues &&
        static_cast<uint64_t>(col.valueOffset) + static_cast<uint64_t>(col.arraySize) * col.valueSize >
            containerSize) {
        return MMS_E_PARAM;
    }
    PrmRun run;
    const unsigned char* prm = p + MMS_COL_TAG_SIZE;
    for (uint32_t k = 0; k < col.prmTagSize / MMS_PRM_TAG_SIZE; ++k) {
        T_PARAMETER_TAG tag;
        if (mmsFailed(CollectionTagInfo::readPrmTagInfo(&tag, prm + k * MMS_PRM_TAG_SIZE, MMS_PRM_TAG_SIZE,
                                                        convert)) ||
            tag.length != MMS_PRM_TAG_SIZE) {
            return MMS_E_PARAM;
        }
        run.add(tag);
    }
    run.close();
    if (checkValues && run.bytes > col.valueSize) {
        return MMS_E_PARAM;
    }
    const unsigned char* child = prm + col.prmTagSize;
    uint64_t left = col.childSize;
    while (left > 0) {
        uint64_t childSize = 0;
        const unsigned int r = verifyBlock(child, left, col.valueSize, checkValues, convert, level + 1, &childSize);
        if (mmsFailed(r)) {
            return r;
        }
        child += childSize;
        left -= childSize;
    }
    *blockSize = size;
    return MMS_OK;
}

// Converts one host-order block in place to the other order (toHost false)
// or a foreign-order block to host order (toHost true). The block has been
// checked before.
void convertTagBlock(unsigned char* p, bool toHost, uint64_t* blockSize)
{
    T_COLLECTION_TAG col;
    CollectionTagInfo::readCollTagInfo(&col, p, MMS_COL_TAG_SIZE, toHost);
    // col holds host-order numbers either way.
    T_COLLECTION_TAG out = col;
    if (!toHost) {
        CollectionTagInfo::endianCnvOfCollTagInfo(&out);
    }
    std::memcpy(p, &out, MMS_COL_TAG_SIZE);
    unsigned char* prm = p + MMS_COL_TAG_SIZE;
    for (uint32_t k = 0; k < col.prmTagSize / MMS_PRM_TAG_SIZE; ++k) {
        T_PARAMETER_TAG tag;
        std::memcpy(&tag, prm + k * MMS_PRM_TAG_SIZE, MMS_PRM_TAG_SIZE);
        CollectionTagInfo::endianCnvOfPrmTagInfo(&tag);
        std::memcpy(prm + k * MMS_PRM_TAG_SIZE, &tag, MMS_PRM_TAG_SIZE);
    }
    unsigned char* child = prm + col.prmTagSize;
    uint64_t left = col.childSize;
    while (left > 0) {
        uint64_t childSize = 0;
        convertTagBlock(child, toHost, &childSize);
        child += childSize;
        left -= childSize;
    }
    *blockSize = static_cast<uint64_t>(MMS_COL_TAG_SIZE) + col.prmTagSize + col.childSize;
}

// Reverses the values of one host-order block whose elements start at base
// (checked before, so every parameter lies inside valueSize).
void convertBlockValues(const unsigned char* p, unsigned char* values, unsigned int valueSize, uint64_t base,
                        uint64_t* blockSize)
{
    T_COLLECTION_TAG col;
    std::memcpy(&col, p, MMS_COL_TAG_SIZE);
    *blockSize = static_cast<uint64_t>(MMS_COL_TAG_SIZE) + col.prmTagSize + col.childSize;
    if (col.valueSize == 0) {
        return;  // every element is empty
    }
    const unsigned char* prmTags = p + MMS_COL_TAG_SIZE;
    const uint32_t prmCount = col.prmTagSize / MMS_PRM_TAG_SIZE;
    for (uint32_t i = 0; i < col.arraySize; ++i) {
        const uint64_t element = base + col.valueOffset + static_cast<uint64_t>(i) * col.valueSize;
        PrmRun run;
        for (uint32_t k = 0; k < prmCount; ++k) {
            T_PARAMETER_TAG tag;
            std::memcpy(&tag, prmTags + k * MMS_PRM_TAG_SIZE, MMS_PRM_TAG_SIZE);
            const bool isBit = tag.type == MMS_CLASS_UNSIGNED && tag.elementSize == 0;
            if (!isBit) {
                run.close();
                unsigned int tagLength = 0;
                unsigned int valueBytes = 0;
                (void)CollectionTagInfo::endianConversionOfPrm(&tagLength, &valueBytes, prmTags + k * MMS_PRM_TAG_SIZE,
                                                               col.prmTagSize - k * MMS_PRM_TAG_SIZE, values,
                                                               valueSize,
                                                               static_cast<unsigned int>(element + run.bytes));
            }
            run.add(tag);
        }
        const unsigned char* child = prmTags + col.prmTagSize;
        uint64_t left = col.childSize;
        while (left > 0) {
            uint64_t childSize = 0;
            convertBlockValues(child, values, valueSize, element, &childSize);
            child += childSize;
            left -= childSize;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Object

CollectionTagInfo::CollectionTagInfo()
    : m_OwnsArea(false), m_pTagArea(nullptr), m_TagAreaSize(0), m_HostBigEndian(CommonFunction::isBigEndian())
{
    std::memset(m_ProjectName, 0, sizeof(m_ProjectName));
    std::memset(m_ProjectVersion, 0, sizeof(m_ProjectVersion));
    std::memset(m_Uuid, 0, sizeof(m_Uuid));
}

CollectionTagInfo::~CollectionTagInfo()
{
}

unsigned int CollectionTagInfo::setProjectName(const char* text)
{
    copyText(m_ProjectName, sizeof(m_ProjectName), text);
    return MMS_OK;
}

unsigned int CollectionTagInfo::setProjectVersion(const char* text)
{
    copyText(m_ProjectVersion, sizeof(m_ProjectVersion), text);
    return MMS_OK;
}

unsigned int CollectionTagInfo::getProjectName(char* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    std::memcpy(out, m_ProjectName, sizeof(m_ProjectName));
    return MMS_OK;
}

unsigned int CollectionTagInfo::getProjectVersion(char* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    std::memcpy(out, m_ProjectVersion, sizeof(m_ProjectVersion));
    return MMS_OK;
}

unsigned int CollectionTagInfo::getUuid(char* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    std::memcpy(out, m_Uuid, sizeof(m_Uuid));
    return MMS_OK;
}

unsigned int CollectionTagInfo::createMemoryArea(SharedMemWrapper* wrapper, unsigned int size)
{
    if (size == 0) {
        return MMS_E_INTERNAL;
    }
    return allocMemoryPool(wrapper, size);
}

unsigned int CollectionTagInfo::allocMemoryPool(SharedMemWrapper* wrapper, unsigned int size)
{
    if (wrapper == nullptr) {
        return MMS_E_INTERNAL;
    }
    const unsigned int r = releaseMemoryPool(wrapper);
    if (mmsFailed(r)) {
        return r;
    }
    unsigned char* area = static_cast<unsigned char*>(wrapper->malloc(size));
    if (area == nullptr) {
        return MMS_E_NOMEM;
    }
    std::memset(area, 0, size);
    m_pTagArea = area;
    m_TagAreaSize = size;
    m_OwnsArea = true;
    return MMS_OK;
}

unsigned int CollectionTagInfo::releaseMemoryPool(SharedMemWrapper* wrapper)
{
    if (m_OwnsArea && m_pTagArea != nullptr) {
        if (wrapper == nullptr) {
            return MMS_E_INTERNAL;
        }
        wrapper->free(m_pTagArea);
    }
    m_OwnsArea = false;
    m_pTagArea = nullptr;
    m_TagAreaSize = 0;
    return MMS_OK;
}

unsigned int CollectionTagInfo::destroy(SharedMemWrapper* wrapper)
{
    releaseMemoryPool(wrapper);
    return MMS_OK;
}

unsigned int CollectionTagInfo::restore(SharedMemWrapper* wrapper, const void* image, unsigned int size)
{
    if (image == nullptr || size == 0) {
        return MMS_E_PARAM;
    }
    const unsigned int r = allocMemoryPool(wrapper, size);
    if (mmsFailed(r)) {
        return r;
    }
    std::memcpy(m_pTagArea, image, size);
    return createMD5();
}

unsigned int CollectionTagInfo::joint(void* area, unsigned int size)
{
    if (area == nullptr || size == 0) {
        return MMS_E_PARAM;
    }
    const unsigned int r = releaseMemoryPool(nullptr);
    if (mmsFailed(r)) {
        return r;
    }
    m_pTagArea = static_cast<unsigned char*>(area);
    m_TagAreaSize = size;
    m_OwnsArea = false;
    return createMD5();
}

unsigned int CollectionTagInfo::createMD5()
{
    std::memset(m_Uuid, 0, sizeof(m_Uuid));
    if (m_pTagArea == nullptr) {
        return MMS_E_INTERNAL;
    }
    return mmsCalcMD5(m_Uuid, m_pTagArea, m_TagAreaSize);
}

// ---------------------------------------------------------------------------
// Tags

unsigned int CollectionTagInfo::appendCollectionTag(void* dest, const char* name, unsigned int prmTagBytes,
                                                    unsigned int childBytes, unsigned int valueOffset,
                                                    unsigned int bytesPerElement, unsigned int arraySize)
{
    if (dest == nullptr) {
        return MMS_E_INTERNAL;
    }
    T_COLLECTION_TAG* tag = static_cast<T_COLLECTION_TAG*>(dest);
    std::memcpy(tag->tagName, "COL", 3);
    tag->length = MMS_COL_TAG_SIZE;
    tag->prmTagSize = prmTagBytes;
    tag->childSize = childBytes;
    tag->valueOffset = valueOffset;
    tag->valueSize = bytesPerElement;
    tag->arraySize = arraySize;
    return StringConverter::nodeNameCopy(tag->name, name);
}

unsigned int CollectionTagInfo::appendParameterTag(void* dest, const char* name, unsigned int elementSize,
                                                   unsigned int arraySize, unsigned int type)
{
    if (dest == nullptr) {
        return MMS_E_INTERNAL;
    }
    T_PARAMETER_TAG* tag = static_cast<T_PARAMETER_TAG*>(dest);
    std::memcpy(tag->tagName, "PR", 2);
    tag->length = MMS_PRM_TAG_SIZE;
    tag->type = dataTypeConverter(type);
    tag->elementSize = static_cast<uint16_t>(elementSize);
    tag->arraySize = static_cast<uint16_t>(arraySize);
    return StringConverter::nodeNameCopy(tag->name, name);
}

unsigned char CollectionTagInfo::dataTypeConverter(unsigned int type)
{
    switch (type) {
    case MMS_TYPE_INT8:
    case MMS_TYPE_INT16:
    case MMS_TYPE_INT32:
        return MMS_CLASS_SIGNED;
    case MMS_TYPE_BIT:
    case MMS_TYPE_UINT8:
    case MMS_TYPE_UINT16:
    case MMS_TYPE_UINT32:
        return MMS_CLASS_UNSIGNED;
    case MMS_TYPE_FLOAT:
        return MMS_CLASS_FLOAT;
    default:
        return MMS_CLASS_STRING;
    }
}

unsigned int CollectionTagInfo::typeFromTag(unsigned char tagClass, unsigned int elementSize)
{
    static const unsigned int kCandidates[] = {MMS_TYPE_INT8,   MMS_TYPE_INT16,  MMS_TYPE_INT32,
                                               MMS_TYPE_UINT8,  MMS_TYPE_UINT16, MMS_TYPE_UINT32,
                                               MMS_TYPE_STRING, MMS_TYPE_FLOAT,  MMS_TYPE_BIT};
    for (unsigned int type : kCandidates) {
        if (dataTypeConverter(type) != tagClass) {
            continue;
        }
        if (type == MMS_TYPE_STRING) {
            return type;
        }
        if (type == MMS_TYPE_UINT8 && elementSize != 0 && elementSize != 1 && elementSize != 2 &&
            elementSize != 4) {
            return type;  // read byte by byte
        }
        if ((type & 0xFFu) == elementSize) {
            return type;
        }
    }
    return 0;
}

T_COLLECTION_TAG* CollectionTagInfo::getCollectionTag(const void* base, unsigned int offset)
{
    if (base == nullptr) {
        return nullptr;
    }
    const unsigned char* p = static_cast<const unsigned char*>(base) + offset;
    if (std::memcmp(p, "COL", 3) != 0) {
        return nullptr;
    }
    return reinterpret_cast<T_COLLECTION_TAG*>(const_cast<unsigned char*>(p));
}

T_PARAMETER_TAG* CollectionTagInfo::getParameterTag(const void* base, unsigned int offset)
{
    if (base == nullptr) {
        return nullptr;
    }
    const unsigned char* p = static_cast<const unsigned char*>(base) + offset;
    if (std::memcmp(p, "PR", 2) != 0) {
        return nullptr;
    }
    return reinterpret_cast<T_PARAMETER_TAG*>(const_cast<unsigned char*>(p));
}

unsigned int CollectionTagInfo::getCollectionTagSize(unsigned int* size, const void* base, unsigned int offset)
{
    if (size == nullptr) {
        return MMS_E_PARAM;
    }
    const T_COLLECTION_TAG* tag = getCollectionTag(base, offset);
    if (tag == nullptr) {
        return MMS_E_INTERNAL;
    }
    const uint64_t total = static_cast<uint64_t>(MMS_COL_TAG_SIZE) + tag->prmTagSize + tag->childSize;
    if (total > 0xFFFFFFFFull) {
        return MMS_E_PARAM;
    }
    *size = static_cast<unsigned int>(total);
    return MMS_OK;
}

unsigned int CollectionTagInfo::getCollectionTags(void* dest, const void* tagArea, unsigned int offset,
                                                  unsigned int count)
{
    if (dest == nullptr || tagArea == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int size = 0;
    const unsigned int r = getCollectionTagSize(&size, tagArea, offset);
    if (mmsFailed(r)) {
        return r;
    }
    std::memmove(dest, static_cast<const unsigned char*>(tagArea) + offset, size);
    T_COLLECTION_TAG* tag = static_cast<T_COLLECTION_TAG*>(dest);
    tag->valueOffset = 0;
    if (count != 0) {
        tag->arraySize = count;
    }
    return MMS_OK;
}

bool CollectionTagInfo::isChildTagMemcmp(const void* own, unsigned int offset, const void* other,
                                         unsigned int size)
{
    if (own == nullptr || other == nullptr || size < MMS_COL_TAG_SIZE) {
        return false;
    }
    unsigned int ownSize = 0;
    if (mmsFailed(getCollectionTagSize(&ownSize, own, offset)) || ownSize < size) {
        return false;
    }
    const unsigned char* a = static_cast<const unsigned char*>(own) + offset + MMS_COL_TAG_SIZE;
    const unsigned char* b = static_cast<const unsigned char*>(other) + MMS_COL_TAG_SIZE;
    return std::memcmp(a, b, size - MMS_COL_TAG_SIZE) == 0;
}

bool CollectionTagInfo::isChildPrmTagMemcmp(const void* own, unsigned int offset, const void* tags,
                                            unsigned int size)
{
    if (own == nullptr || tags == nullptr) {
        return false;
    }
    const T_COLLECTION_TAG* tag = getCollectionTag(own, offset);
    if (tag == nullptr || tag->prmTagSize != size) {
        return false;
    }
    const unsigned char* a = static_cast<const unsigned char*>(own) + offset + MMS_COL_TAG_SIZE;
    return std::memcmp(a, tags, size) == 0;
}

bool CollectionTagInfo::isSameImportDataType(const T_PARAMETER_TAG* tag, unsigned int type)
{
    return tag != nullptr && tag->type == dataTypeConverter(type);
}

// ---------------------------------------------------------------------------
// Header and import checks

// Below this size the digest costs less than keeping a copy of the tags.
const unsigned int kTagDigestReuseMin = 4096;

void CollectionTagInfo::digestOfTags(char* out, const unsigned char* tags, unsigned int size) const
{
    std::unique_lock<std::mutex> hold(m_DigestLock, std::defer_lock);
    // Another thread's export in progress: compute, do not wait.
    if (size < kTagDigestReuseMin || !hold.try_lock()) {
        (void)mmsCalcMD5(out, tags, size);
        return;
    }
    if (m_DigestTags.size() == size && std::memcmp(m_DigestTags.data(), tags, size) == 0) {
        std::memcpy(out, m_Digest, sizeof(m_Digest));
        return;
    }
    (void)mmsCalcMD5(out, tags, size);
    m_DigestTags.assign(tags, tags + size);
    std::memcpy(m_Digest, out, sizeof(m_Digest));
}

unsigned int CollectionTagInfo::getExportTagInfo(void* dest, unsigned int tagSize, unsigned int valueSize,
                                                 unsigned int option) const
{
    if (dest == nullptr) {
        return MMS_E_PARAM;
    }
    T_EXPORT_TAG header;
    std::memset(&header, 0, sizeof(header));
    std::memcpy(header.tagName, "MMS", 3);
    header.length = MMS_EXPORT_HEADER_SIZE;
    std::memcpy(header.endian, hostMark(), 4);
    std::memcpy(header.projectName, m_ProjectName, sizeof(header.projectName));
    std::memcpy(header.projectVersion, m_ProjectVersion, sizeof(header.projectVersion));
    digestOfTags(header.uuid, static_cast<const unsigned char*>(dest) + MMS_EXPORT_HEADER_SIZE, tagSize);
    header.tagSize = tagSize;
    header.valueSize = valueSize;
    if (isEndianConvert(option)) {
        endianCnvOfExportTagInfo(&header);
    }
    std::memcpy(dest, &header, sizeof(header));
    return MMS_OK;
}

unsigned int CollectionTagInfo::readExportTagHeader(T_EXPORT_TAG* header, unsigned char* flag, const void* data,
                                                    unsigned int length)
{
    if (header == nullptr || flag == nullptr || data == nullptr || length <= 2) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (std::memcmp(p, "MMS", 3) != 0 || length == 3) {
        return MMS_E_PARAM;
    }
    unsigned int n = p[3];
    if (n > MMS_EXPORT_HEADER_SIZE) {
        n = MMS_EXPORT_HEADER_SIZE;
    }
    if (n > length) {
        n = length;
    }
    std::memset(header, 0, sizeof(*header));
    std::memcpy(header, p, n);
    unsigned char found = 0;
    if (std::memcmp(header->endian, kBig, 4) == 0) {
        found = CommonFunction::isBigEndian() ? 0 : 2;
    } else if (std::memcmp(header->endian, kLit, 4) == 0) {
        found = CommonFunction::isBigEndian() ? 1 : 0;
    } else {
        return MMS_E_PARAM;
    }
    if (found != 0) {
        endianCnvOfExportTagInfo(header);
    }
    *flag = found;
    return MMS_OK;
}

unsigned int CollectionTagInfo::readImportData(bool* sameIdentity, unsigned char** tags, unsigned int* tagSize,
                                               unsigned char** values, unsigned int* valueSize,
                                               unsigned char* flag, void* data, unsigned int length) const
{
    if (sameIdentity == nullptr || tags == nullptr || tagSize == nullptr || values == nullptr ||
        valueSize == nullptr || flag == nullptr || data == nullptr) {
        return MMS_E_PARAM;
    }
    T_EXPORT_TAG header;
    unsigned char found = 0;
    unsigned int r = readExportTagHeader(&header, &found, data, length);
    if (mmsFailed(r)) {
        return r;
    }
    unsigned char* p = static_cast<unsigned char*>(data);
    const unsigned int headerLength = p[3];
    const uint64_t total = static_cast<uint64_t>(headerLength) + header.tagSize + header.valueSize;
    if (total > length) {
        return MMS_E_PARAM;
    }
    // Every tag and value range is checked before the caller's bytes change.
    unsigned char* tagBlock = p + headerLength;
    r = verifyExportBlock(tagBlock, header.tagSize, header.valueSize, found != 0);
    if (mmsFailed(r)) {
        return r;
    }
    if (found != 0) {
        std::memcpy(p, &header, headerLength < MMS_EXPORT_HEADER_SIZE ? headerLength : MMS_EXPORT_HEADER_SIZE);
    }
    const bool ownIdentity = m_Uuid[0] != '\0';
    const bool theirIdentity = header.uuid[0] != '\0';
    *sameIdentity = ownIdentity && theirIdentity && std::memcmp(m_Uuid, header.uuid, sizeof(m_Uuid)) == 0;
    *tags = tagBlock;
    *tagSize = header.tagSize;
    *values = tagBlock + header.tagSize;
    *valueSize = header.valueSize;
    *flag = found;
    return MMS_OK;
}

unsigned int CollectionTagInfo::readImportFilterData(const unsigned char** values, unsigned int* valueSize,
                                                     const void* data, unsigned int length) const
{
    if (values == nullptr || valueSize == nullptr) {
        return MMS_E_PARAM;
    }
    if (data == nullptr || length == 0) {
        *values = nullptr;
        *valueSize = 0;
        return MMS_OK;
    }
    T_EXPORT_TAG header;
    unsigned char found = 0;
    if (mmsFailed(readExportTagHeader(&header, &found, data, length))) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const unsigned int headerLength = p[3];
    if (static_cast<uint64_t>(headerLength) + header.tagSize + header.valueSize > length) {
        return MMS_E_PARAM;
    }
    if (header.uuid[0] == '\0') {
        return MMS_E_PARAM;
    }
    if (m_Uuid[0] != '\0') {
        if (std::memcmp(m_Uuid, header.uuid, sizeof(m_Uuid)) != 0) {
            return MMS_E_PARAM;
        }
    } else if (header.tagSize != m_TagAreaSize) {
        return MMS_E_PARAM;
    }
    *values = p + headerLength + header.tagSize;
    *valueSize = header.valueSize;
    return MMS_OK;
}

unsigned int CollectionTagInfo::readCollTagInfo(T_COLLECTION_TAG* tag, const void* data, unsigned int length,
                                                bool convert)
{
    if (tag == nullptr || data == nullptr || length < 3) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (std::memcmp(p, "COL", 3) != 0 || length < 4) {
        return MMS_E_PARAM;
    }
    unsigned int n = p[3];
    if (n > MMS_COL_TAG_SIZE) {
        n = MMS_COL_TAG_SIZE;
    }
    if (n > length) {
        n = length;
    }
    std::memset(tag, 0, sizeof(*tag));
    std::memcpy(tag, p, n);
    if (convert) {
        endianCnvOfCollTagInfo(tag);
    }
    return MMS_OK;
}

unsigned int CollectionTagInfo::readPrmTagInfo(T_PARAMETER_TAG* tag, const void* data, unsigned int length,
                                               bool convert)
{
    if (tag == nullptr || data == nullptr || length < 2) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (std::memcmp(p, "PR", 2) != 0 || length < 3) {
        return MMS_E_PARAM;
    }
    unsigned int n = p[2];
    if (n > MMS_PRM_TAG_SIZE) {
        n = MMS_PRM_TAG_SIZE;
    }
    if (n > length) {
        n = length;
    }
    std::memset(tag, 0, sizeof(*tag));
    std::memcpy(tag, p, n);
    if (convert) {
        endianCnvOfPrmTagInfo(tag);
    }
    return MMS_OK;
}

unsigned int CollectionTagInfo::verifyExportBlock(const void* tags, unsigned int tagSize, unsigned int valueSize,
                                                  bool convert)
{
    if (tagSize == 0) {
        return valueSize == 0 ? MMS_OK : MMS_E_PARAM;
    }
    if (tags == nullptr) {
        return MMS_E_PARAM;
    }
    uint64_t blockSize = 0;
    return verifyBlock(static_cast<const unsigned char*>(tags), tagSize, valueSize, true, convert, 0, &blockSize);
}

// ---------------------------------------------------------------------------
// Byte order

bool CollectionTagInfo::isEndianConvert(unsigned int option)
{
    const unsigned int o = option & 0xFFu;
    return CommonFunction::isBigEndian() ? o == 1u : o == 2u;
}

unsigned int CollectionTagInfo::endianCnvOfExportTagInfo(T_EXPORT_TAG* header)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    header->tagSize = swap32(header->tagSize);
    header->valueSize = swap32(header->valueSize);
    flipMark(header->endian);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfCollTagInfo(T_COLLECTION_TAG* tag)
{
    if (tag == nullptr) {
        return MMS_E_PARAM;
    }
    tag->prmTagSize = swap32(tag->prmTagSize);
    tag->childSize = swap32(tag->childSize);
    tag->valueOffset = swap32(tag->valueOffset);
    tag->valueSize = swap32(tag->valueSize);
    tag->arraySize = swap32(tag->arraySize);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfPrmTagInfo(T_PARAMETER_TAG* tag)
{
    if (tag == nullptr) {
        return MMS_E_PARAM;
    }
    tag->elementSize = swap16(tag->elementSize);
    tag->arraySize = swap16(tag->arraySize);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfExportData(void* tags, unsigned int tagSize, void* values,
                                                      unsigned int valueSize, unsigned int option)
{
    if (!isEndianConvert(option)) {
        return MMS_OK;
    }
    if (tagSize == 0 && valueSize == 0) {
        return MMS_OK;
    }
    if (mmsFailed(verifyExportBlock(tags, tagSize, valueSize, false)) || (valueSize != 0 && values == nullptr)) {
        return MMS_E_PARAM;
    }
    uint64_t done = 0;
    convertBlockValues(static_cast<const unsigned char*>(tags), static_cast<unsigned char*>(values), valueSize, 0,
                       &done);
    convertTagBlock(static_cast<unsigned char*>(tags), false, &done);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfImportData(void* tags, unsigned int tagSize, void* values,
                                                      unsigned int valueSize, unsigned int flag)
{
    if (!isEndianConvert(flag)) {
        return MMS_OK;
    }
    if (tagSize == 0 && valueSize == 0) {
        return MMS_OK;
    }
    // A refused block is left exactly as it was.
    if (mmsFailed(verifyExportBlock(tags, tagSize, valueSize, true)) || (valueSize != 0 && values == nullptr)) {
        return MMS_E_PARAM;
    }
    uint64_t done = 0;
    convertTagBlock(static_cast<unsigned char*>(tags), true, &done);
    convertBlockValues(static_cast<const unsigned char*>(tags), static_cast<unsigned char*>(values), valueSize, 0,
                       &done);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfExportTags(unsigned int* done, void* tags, unsigned int size)
{
    if (done == nullptr || tags == nullptr) {
        return MMS_E_PARAM;
    }
    if (size < MMS_COL_TAG_SIZE) {
        return MMS_E_INTERNAL;
    }
    uint64_t blockSize = 0;
    if (mmsFailed(verifyBlock(static_cast<const unsigned char*>(tags), size, 0, false, false, 0, &blockSize))) {
        return MMS_E_PARAM;
    }
    convertTagBlock(static_cast<unsigned char*>(tags), false, &blockSize);
    *done = static_cast<unsigned int>(blockSize);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfImportTags(unsigned int* done, void* tags, unsigned int size)
{
    if (done == nullptr || tags == nullptr) {
        return MMS_E_PARAM;
    }
    if (size < MMS_COL_TAG_SIZE) {
        return MMS_E_INTERNAL;
    }
    uint64_t blockSize = 0;
    if (mmsFailed(verifyBlock(static_cast<const unsigned char*>(tags), size, 0, false, true, 0, &blockSize))) {
        return MMS_E_PARAM;
    }
    convertTagBlock(static_cast<unsigned char*>(tags), true, &blockSize);
    *done = static_cast<unsigned int>(blockSize);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianCnvOfPrmTag(unsigned int* length, void* tag, unsigned int size)
{
    if (length == nullptr || tag == nullptr) {
        return MMS_E_PARAM;
    }
    T_PARAMETER_TAG t;
    const unsigned int r = readPrmTagInfo(&t, tag, size, true);
    if (mmsFailed(r)) {
        return r;
    }
    if (t.length == 0) {
        return MMS_E_PARAM;  // would not move a walk on
    }
    const unsigned int n = t.length < MMS_PRM_TAG_SIZE ? t.length : MMS_PRM_TAG_SIZE;
    std::memcpy(tag, &t, n < size ? n : size);
    *length = t.length;
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianConversionOfPrmData(unsigned int* done, const void* tags,
                                                          unsigned int tagSize, void* values,
                                                          unsigned int valueSize, unsigned int base)
{
    if (done == nullptr || tags == nullptr || values == nullptr) {
        return MMS_E_PARAM;
    }
    T_COLLECTION_TAG col;
    if (mmsFailed(readCollTagInfo(&col, tags, tagSize, false))) {
        return MMS_E_INTERNAL;
    }
    if (base > valueSize) {
        return MMS_E_PARAM;
    }
    uint64_t blockSize = 0;
    if (mmsFailed(verifyBlock(static_cast<const unsigned char*>(tags), tagSize, valueSize - base, true, false, 0,
                              &blockSize))) {
        return MMS_E_PARAM;
    }
    convertBlockValues(static_cast<const unsigned char*>(tags), static_cast<unsigned char*>(values), valueSize, base,
                       &blockSize);
    *done = static_cast<unsigned int>(blockSize);
    return MMS_OK;
}

unsigned int CollectionTagInfo::endianConversionOfPrm(unsigned int* tagLength, unsigned int* valueBytes,
                                                      const void* tag, unsigned int tagBytesLeft, void* values,
                                                      unsigned int valueSize, unsigned int position)
{
    if (tagLength == nullptr || valueBytes == nullptr || values == nullptr) {
        return MMS_E_PARAM;
    }
    T_PARAMETER_TAG t;
    const unsigned int r = readPrmTagInfo(&t, tag, tagBytesLeft, false);
    if (mmsFailed(r)) {
        return r;
    }
    if (t.length == 0) {
        return MMS_E_PARAM;  // would not move a walk on
    }
    const uint64_t bytes = static_cast<uint64_t>(t.elementSize) * t.arraySize;
    if (static_cast<uint64_t>(position) + bytes > valueSize) {
        return MMS_E_PARAM;
    }
    // Strings and bytes have no order; bit runs are moved on by the walk.
    if (t.type != MMS_CLASS_STRING && (t.elementSize == 2 || t.elementSize == 4 || t.elementSize == 8)) {
        unsigned char* v = static_cast<unsigned char*>(values) + position;
        for (uint32_t n = 0; n < t.arraySize; ++n) {
            CommonFunction::swapEndian(v + static_cast<uint64_t>(n) * t.elementSize, t.elementSize);
        }
    }
    *tagLength = t.length;
    *valueBytes = static_cast<unsigned int>(bytes);
    return MMS_OK;
}

}  // namespace MMS
