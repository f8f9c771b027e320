/*
 * Copies the export form of one root or collection out of a field into an owned buffer, reads and
 * changes single parameters in it, and writes it back. store and importCopy fill the buffer along
 * with the root name and base address; recall hands it to the field's import, while setValue and
 * getValue reach inside it with addresses made relative to that base. An invalid MMSAddress stands
 * for the whole root in the private methods and selects the general field calls in place of the
 * Fast ones.
 */
#include "MMSFunc/mmsf_FieldCache.h"

#include <cstring>
#include <new>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/DataAccessor.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_Internal.h"

namespace MMSFUNC {

FieldCache::FieldCache() : m_Data(nullptr), m_DataSize(0) {}

// The members have to be null and 0 before the assignment runs, since it starts with uncache,
// which deletes m_Data.
FieldCache::FieldCache(const FieldCache& other) : m_Data(nullptr), m_DataSize(0)
{
    *this = other;
}

FieldCache& FieldCache::operator=(const FieldCache& other)
{
    if (this == &other) {
        return *this;
    }
    uncache();
    m_RootName = other.m_RootName;
    m_Address = other.m_Address;
    if (other.isCached()) {
        // When this allocation fails, the copy has the other's root name and address but no data,
        // so isCached is what tells whether it worked.
        m_Data = new (std::nothrow) unsigned char[other.m_DataSize];
        if (m_Data != nullptr) {
            std::memcpy(m_Data, other.m_Data, other.m_DataSize);
            m_DataSize = other.m_DataSize;
        }
    }
    return *this;
}

FieldCache::~FieldCache()
{
    uncache();
}

unsigned int FieldCache::uncache()
{
    m_RootName.clear();
    m_Address = MMSAddress();
    delete[] m_Data;
    m_Data = nullptr;
    m_DataSize = 0;
    return 0;
}

// Gives the accessor calls null when no name is kept, matching the null root the field was given
// when the data were stored.
const char* FieldCache::rootOrNull() const
{
    return m_RootName.empty() ? nullptr : m_RootName.c_str();
}

// ---- store ------------------------------------------------------------------

unsigned int FieldCache::storeFromField(MMS::IField* field, const char* root)
{
    return store(field, root, MMSAddress(), true, false);
}

unsigned int FieldCache::storeFromField(MMS::IField* field, const char* root, const MMSAddress& address,
                                        bool allChannels)
{
    // An invalid address has to be refused here, because store would take it as a request for the
    // whole root.
    if (!address.isValid()) {
        return kFailure;
    }
    return store(field, root, address, allChannels, false);
}

unsigned int FieldCache::makeDefaultField(MMS::IField* field, const char* root, const MMSAddress& address,
                                          bool allChannels)
{
    if (!address.isValid()) {
        return kFailure;
    }
    return store(field, root, address, allChannels, true);
}

// Asks the field for the export size, exports into a buffer of that size, and records root and
// base once the export has succeeded. A failure of the size query leaves the earlier contents in
// place; any later failure leaves the cache empty.
unsigned int FieldCache::store(MMS::IField* field, const char* root, const MMSAddress& address, bool allChannels,
                               bool defaults)
{
    if (field == nullptr) {
        return kFailure;
    }
    const unsigned char whole = allChannels ? 1 : 0;
    unsigned int size = 0;
    unsigned int rc = address.isValid()
                          ? field->getExportDataSizeFast(&size, root, address.addrVector(), address.vectorLen(), whole)
                          : field->getExportDataSize(&size, root, nullptr, 0, whole);
    if (failed(rc) || size == 0) {
        return kFailure;
    }
    // m_DataSize is the number of bytes written, which can be below the allocation but not above
    // it. After a store with size 100 and written 96, a request for 96 reuses the 100-byte block
    // and a request for 100 allocates anew.
    if (size != m_DataSize || m_Data == nullptr) {
        uncache();
        m_Data = new (std::nothrow) unsigned char[size];
        if (m_Data == nullptr) {
            return kFailure;
        }
    }
    unsigned int written = 0;
    rc = address.isValid()
             ? field->exportDataFast(m_Data, &written, size, root, address.addrVector(), address.chVector(),
                                     address.vectorLen(), whole, 1, 0, 0, 1, nullptr)
             : field->exportData(m_Data, &written, size, root, nullptr, 0, nullptr, 0, whole, 1, 0, 0, 1, nullptr);
    // An export that reports no bytes, or more than it had room for, counts as failed, and the
    // partly filled buffer is dropped.
    if (failed(rc) || written == 0 || written > size) {
        uncache();
        return kFailure;
    }
    // Size and root name have to be set before writeDefaults, which passes both to the accessor to
    // find the parameters in the buffer.
    m_DataSize = written;
    m_RootName = root != nullptr ? root : "";
    m_Address = address;
    if (defaults && writeDefaults(address, address) != 0) {
        uncache();
        return kFailure;
    }
    return 0;
}

// Walks the address tree depth first from start: a node with children recurses into them, a leaf
// writes its default into m_Data. A failed write is ORed into the result without stopping the
// walk, so the other leaves are still tried before store drops the cache.
unsigned int FieldCache::writeDefaults(const MMSAddress& base, const MMSAddress& start)
{
    const unsigned int children = start.getChildNodeNum();
    if (children > 0) {
        unsigned int result = 0;
        for (unsigned int i = 0; i < children; ++i) {
            MMSAddress child = start.getChildAddress(i);
            const unsigned int level = child.vectorLen();
            // The child's own level is level - 1, which would wrap around for an empty vector.
            if (level == 0) {
                continue;
            }
            // The child's subtree is walked once per channel: with 4 channels, channels 0 to 3 are
            // set in turn at its last level.
            const unsigned int channels = child.getChNum(level - 1);
            for (unsigned int j = 0; j < channels; ++j) {
                (void)child.setCh(level - 1, j);
                result |= writeDefaults(base, child);
            }
        }
        return result;
    }
    unsigned int code = 0;
    const JVariant value = start.getDefault(&code);
    // A leaf that gives no default keeps its exported value and does not count as a failure.
    if (failed(code)) {
        return 0;
    }
    unsigned int nodes[MMSAddress::MAX_DEPTH];
    unsigned int channels[MMSAddress::MAX_DEPTH];
    unsigned int length = 0;
    (void)convertToRelativeAddresss(nodes, channels, &length, base, start);
    // A base without children arrives here as its own leaf and has no level left to address inside
    // the data.
    if (length == 0) {
        return 0;
    }
    const unsigned int rc = MMS::DataAccessor::setPrmFast(value, m_Data, m_DataSize, rootOrNull(), nodes, channels,
                                                          length, static_cast<MMS::CATEGORY_SETTYPE>(0));
    return failed(rc) ? kFailure : 0;
}

// With a base of 2 levels and a target of 5, levels 2, 3 and 4 go to entries 0 to 2 and length
// becomes 3. The shared levels are not compared, so the caller must know that target lies under
// base. Both arrays need room for MAX_DEPTH entries.
unsigned int FieldCache::convertToRelativeAddresss(unsigned int* nodes, unsigned int* channels,
                                                   unsigned int* length, const MMSAddress& base,
                                                   const MMSAddress& target)
{
    const unsigned int from = base.vectorLen();
    const unsigned int to = target.vectorLen();
    unsigned int n = 0;
    for (unsigned int level = from; level < to && n < MMSAddress::MAX_DEPTH; ++level, ++n) {
        nodes[n] = target.addrVector()[level];
        channels[n] = target.chVector()[level];
    }
    *length = n;
    return 0;
}

// ---- import -----------------------------------------------------------------

unsigned int FieldCache::importData(MMS::IField* field, const char* root, const void* data, unsigned int size)
{
    // The field only has to exist; the bytes are stored unread, and their form first matters at a
    // recall or a single-value call.
    if (field == nullptr) {
        return kFailure;
    }
    return importCopy(root, MMSAddress(), data, size);
}

unsigned int FieldCache::importData(MMS::IField* field, const char* root, const MMSAddress& address,
                                    const void* data, unsigned int size)
{
    if (!address.isValid() || field == nullptr) {
        return kFailure;
    }
    return importCopy(root, address, data, size);
}

unsigned int FieldCache::importCopy(const char* root, const MMSAddress& address, const void* data,
                                    unsigned int size)
{
    if (data == nullptr || size == 0) {
        return 0;
    }
    // The source must not lie in this cache's own buffer, since a change of size frees that buffer
    // before the copy.
    if (size != m_DataSize || m_Data == nullptr) {
        uncache();
        m_Data = new (std::nothrow) unsigned char[size];
        if (m_Data == nullptr) {
            return kFailure;
        }
    }
    std::memcpy(m_Data, data, size);
    m_DataSize = size;
    m_RootName = root != nullptr ? root : "";
    m_Address = address;
    return 0;
}

// ---- recall -----------------------------------------------------------------

unsigned int FieldCache::recallToField(MMS::IField* field, const char* root, const AbstractFilter* filter,
                                       unsigned char setCategory, bool runPlugins, bool sendEvent,
                                       bool maskKind2) const
{
    return recall(field, root, MMSAddress(), filter, setCategory, runPlugins, sendEvent, maskKind2);
}

unsigned int FieldCache::recallToField(MMS::IField* field, const char* root, const MMSAddress& address,
                                       const AbstractFilter* filter, unsigned char setCategory, bool runPlugins,
                                       bool sendEvent, bool maskKind2) const
{
    if (!address.isValid()) {
        return kFailure;
    }
    return recall(field, root, address, filter, setCategory, runPlugins, sendEvent, maskKind2);
}

// The destination is the caller's root and address; neither is compared with the root name and
// address kept from the store.
unsigned int FieldCache::recall(MMS::IField* field, const char* root, const MMSAddress& address,
                                const AbstractFilter* filter, unsigned char setCategory, bool runPlugins,
                                bool sendEvent, bool maskKind2) const
{
    if (field == nullptr || !isCached()) {
        return kFailure;
    }
    const void* image = nullptr;
    unsigned int imageSize = 0;
    if (filter != nullptr) {
        image = filter->filter();
        imageSize = filter->filterSize();
        // A size without an image counts as no image: a filter in use is then refused below, an
        // unused one lets everything be written.
        if (image == nullptr) {
            imageSize = 0;
        }
        // A filter that keeps something but lost its image would let the
        // recall write everything.
        if (imageSize == 0 && filter->isUsed()) {
            return kFailure;
        }
    }
    // sendEvent is inverted on the way: its bit is set when no event is wanted. Plug-ins on,
    // events off and no mask give 0x12; plug-ins and events both on give 0x10.
    unsigned char flags = 0;
    if (runPlugins) {
        flags |= 0x10;
    }
    if (!sendEvent) {
        flags |= 0x02;
    }
    if (maskKind2) {
        flags |= 0x01;
    }
    const unsigned int rc =
        address.isValid()
            ? field->importDataFast(m_Data, m_DataSize, image, imageSize, root, address.addrVector(),
                                    address.chVector(), address.vectorLen(), setCategory, 1, flags, 0, nullptr)
            : field->importData(m_Data, m_DataSize, image, imageSize, root, nullptr, 0, nullptr, 0, setCategory, 1,
                                flags, 0, nullptr);
    return failed(rc) ? kFailure : 0;
}

// ---- single values ------------------------------------------------------------

bool FieldCache::toHostOrder() const
{
    // Data taken from a file of the other byte order are turned to the
    // host's order before single values are touched (a recall would do the
    // same in the field's import).
    MMS::T_EXPORT_TAG header;
    unsigned char order = 0;
    if (failed(MMS::ExportDataAnalyzer::readExportTagHeader(&header, &order, m_Data, m_DataSize))) {
        return false;
    }
    // Conversion rewrites m_Data in place, even when called from the const getValue: const covers
    // the pointer, not the bytes it points to.
    return order == 0 || !failed(MMS::ExportDataAnalyzer::convertEndian(m_Data, m_DataSize));
}

bool FieldCache::relativeAddress(unsigned int* nodes, unsigned int* channels, unsigned int* length,
                                 const MMSAddress& target) const
{
    const unsigned int base = m_Address.vectorLen();
    if (target.vectorLen() <= base) {
        return false;
    }
    // The target must lie below the stored collection.
    for (unsigned int level = 0; level < base; ++level) {
        // Only node numbers are compared; of the base's channels, just the last one is looked at,
        // further down.
        if (target.addrVector()[level] != m_Address.addrVector()[level]) {
            return false;
        }
    }
    if (base > 0) {
        // Data of all instances of the stored collection are reached at
        // their first instance only; another instance cannot be addressed
        // inside them.
        MMS::T_EXPORT_TAG header;
        unsigned char flag = 0;
        // The sizes below are taken from the data as they stand, so a nonzero flag is refused.
        // setValue and getValue run toHostOrder before coming here.
        if (failed(MMS::CollectionTagInfo::readExportTagHeader(&header, &flag, m_Data, m_DataSize)) || flag != 0) {
            return false;
        }
        // Byte 3 gives the length of the export header, and the first collection tag follows
        // directly after it.
        const unsigned int headerLength = m_Data[3];
        MMS::T_COLLECTION_TAG top;
        if (headerLength + static_cast<unsigned long long>(sizeof(top)) > m_DataSize) {
            return false;
        }
        // The tag is copied out rather than read through a cast pointer, as its offset comes from
        // the data and need not be aligned.
        std::memcpy(&top, m_Data + headerLength, sizeof(top));
        // A tag value size of 100 under a header value size of 400 means several instances, so
        // only channel 0 passes; with 100 in both, the target's channel is not restricted.
        const bool allInstances = top.valueSize != 0 && header.valueSize > top.valueSize;
        if (allInstances && target.chVector()[base - 1] != 0) {
            return false;
        }
    }
    (void)convertToRelativeAddresss(nodes, channels, length, m_Address, target);
    return *length > 0;
}

// Changes the stored bytes only; a field sees the new value at the next recall.
unsigned int FieldCache::setValue(const MMSAddress& address, const JVariant& value)
{
    // The byte order is settled first, because relativeAddress already reads sizes out of the
    // data.
    if (!isCached() || !toHostOrder()) {
        return kFailure;
    }
    unsigned int nodes[MMSAddress::MAX_DEPTH];
    unsigned int channels[MMSAddress::MAX_DEPTH];
    unsigned int length = 0;
    if (!relativeAddress(nodes, channels, &length, address)) {
        return kFailure;
    }
    const unsigned int rc = MMS::DataAccessor::setPrmFast(value, m_Data, m_DataSize, rootOrNull(), nodes, channels,
                                                          length, static_cast<MMS::CATEGORY_SETTYPE>(0));
    return failed(rc) ? kFailure : 0;
}

JVariant FieldCache::getValue(const MMSAddress& address, unsigned int* result) const
{
    JVariant value;
    unsigned int nodes[MMSAddress::MAX_DEPTH];
    unsigned int channels[MMSAddress::MAX_DEPTH];
    unsigned int length = 0;
    if (!isCached() || !toHostOrder() || !relativeAddress(nodes, channels, &length, address)) {
        if (result != nullptr) {
            *result = kFailure;
        }
        return value;
    }
    const unsigned int rc =
        MMS::DataAccessor::getPrmFast(&value, m_Data, m_DataSize, rootOrNull(), nodes, channels, length);
    // Discards whatever the accessor may have left in value, so a failed read does not hand back a
    // half-made result.
    if (failed(rc)) {
        value.invalid();
    }
    // Passes on the accessor's own code, unlike setValue, which reduces it to 0 or kFailure.
    if (result != nullptr) {
        *result = rc;
    }
    return value;
}

} // namespace MMSFUNC
