#include "MMSFunc/mmsf_AbstractFilter.h"

#include <cstring>
#include <new>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/FilterDataModifier.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

namespace {

// A filter image is a whole export block: header, tags and values, with the
// tags describing values that lie inside the block.
bool isExportImage(const void* data, unsigned int size)
{
    MMS::T_EXPORT_TAG header;
    unsigned char convert = 0;
    if (failed(MMS::CollectionTagInfo::readExportTagHeader(&header, &convert, data, size))) {
        return false;
    }
    const unsigned long long total = static_cast<unsigned long long>(header.length) + header.tagSize +
                                     header.valueSize;
    if (header.length < MMS::MMS_EXPORT_HEADER_SIZE || total != size) {
        return false;
    }
    const unsigned char* tags = static_cast<const unsigned char*>(data) + header.length;
    return !failed(MMS::CollectionTagInfo::verifyExportBlock(tags, header.tagSize, header.valueSize, convert != 0));
}

} // namespace

AbstractFilter::AbstractFilter() : m_Filter(nullptr), m_FilterSize(0), m_IsUsed(false), m_Cleared(false) {}

AbstractFilter::AbstractFilter(const AbstractFilter& other)
    : m_Filter(nullptr), m_FilterSize(0), m_IsUsed(false), m_Cleared(false)
{
    (void)copyImage(other);
}

AbstractFilter& AbstractFilter::operator=(const AbstractFilter& other)
{
    (void)copy(other);
    return *this;
}

AbstractFilter::~AbstractFilter()
{
    releaseImage();
}

void AbstractFilter::releaseImage()
{
    m_Cleared = false;
    delete[] m_Filter;
    m_Filter = nullptr;
    m_FilterSize = 0;
}

unsigned int AbstractFilter::initialize(FieldCollection* collection, unsigned int fieldIndex, bool setAll)
{
    if (collection == nullptr || m_Filter != nullptr) {
        return kFailure;
    }
    MMS::IField* field = collection->field(fieldIndex);
    if (field == nullptr) {
        return kFailure;
    }
    unsigned int size = 0;
    if (failed(field->getExportDataSize(&size, nullptr, nullptr, 0, 1)) || size == 0) {
        return kFailure;
    }
    // Zero-filled, so that an image whose export fails below is no valid
    // filter for any root.
    m_Filter = new (std::nothrow) unsigned char[size]();
    if (m_Filter == nullptr) {
        return kFailure;
    }
    m_FilterSize = size;
    m_Cleared = false;
    unsigned int written = 0;
    const unsigned int rc =
        field->exportData(m_Filter, &written, size, nullptr, nullptr, 0, nullptr, 0, 1, 1, 0, 0, 1, nullptr);
    if (failed(rc) || written != size) {
        return kFailure;
    }
    if (setAll) {
        (void)MMS::FilterDataModifier::allSet(m_Filter, m_FilterSize, nullptr);
    } else {
        m_Cleared = !failed(MMS::FilterDataModifier::allClear(m_Filter, m_FilterSize, nullptr));
    }
    return 0;
}

unsigned int AbstractFilter::setAll()
{
    m_Cleared = false;
    if (m_Filter == nullptr || failed(MMS::FilterDataModifier::allSet(m_Filter, m_FilterSize, nullptr))) {
        return kFailure;
    }
    m_IsUsed = true;
    return 0;
}

unsigned int AbstractFilter::clearAll()
{
    if (m_Filter == nullptr) {
        return kFailure;
    }
    if (!m_Cleared) {
        if (failed(MMS::FilterDataModifier::allClear(m_Filter, m_FilterSize, nullptr))) {
            return kFailure;
        }
        m_Cleared = true;
    }
    m_IsUsed = false;
    return 0;
}

unsigned int AbstractFilter::set(const MMSAddress& address)
{
    if (m_Filter == nullptr || !address.isValid()) {
        return kFailure;
    }
    const unsigned int rc = setFlag(0, address, true);
    if (rc != 0) {
        return rc;
    }
    m_IsUsed = true;
    return 0;
}

unsigned int AbstractFilter::clear(const MMSAddress& address)
{
    if (m_Filter == nullptr || !address.isValid()) {
        return kFailure;
    }
    return setFlag(0, address, false);
}

unsigned int AbstractFilter::setFlag(unsigned int level, const MMSAddress& address, bool on)
{
    m_Cleared = false;
    const unsigned int length = address.vectorLen();
    for (unsigned int any = level; any < length; ++any) {
        if (!address.isAnyCh(any)) {
            continue;
        }
        // Every channel is marked even when one fails; a channel that could
        // not be marked still makes the whole call fail.
        const unsigned int channels = address.getChNum(any);
        unsigned int result = channels == 0 ? kFailure : 0;
        for (unsigned int c = 0; c < channels; ++c) {
            MMSAddress one(address);
            if (one.setCh(any, c) != 0) {
                result = kFailure;
                continue;
            }
            if (setFlag(any + 1, one, on) != 0) {
                result = kFailure;
            }
        }
        return result;
    }
    if (m_Filter == nullptr) {
        return kFailure;
    }
    const unsigned int rc =
        on ? MMS::FilterDataModifier::setFast(m_Filter, m_FilterSize, address.addrVector(), address.chVector(),
                                              length, nullptr)
           : MMS::FilterDataModifier::clearFast(m_Filter, m_FilterSize, address.addrVector(), address.chVector(),
                                                length, nullptr);
    return failed(rc) ? kFailure : 0;
}

unsigned int AbstractFilter::merge(const AbstractFilter& other)
{
    if (&other == this) {
        return 0;
    }
    const unsigned char* source = other.filter();
    const unsigned int sourceSize = other.filterSize();
    if (source == nullptr || sourceSize == 0) {
        // Nothing kept by the other filter.
        m_IsUsed = m_IsUsed || other.isUsed();
        return 0;
    }
    if (m_Filter == nullptr) {
        // Keeping what either keeps is the other filter as it is.
        const bool used = m_IsUsed;
        if (copyImage(other) != 0) {
            return kFailure;
        }
        m_IsUsed = used || other.isUsed();
        return 0;
    }
    m_Cleared = false;
    const unsigned int rc = MMS::FilterDataModifier::orFilters(m_Filter, m_FilterSize, source, sourceSize);
    // A root that could not be merged would let a recall write what the
    // other filter keeps.
    if (failed(rc) || (rc & 0x300u) != 0) {
        return kFailure;
    }
    m_IsUsed = m_IsUsed || other.isUsed();
    return 0;
}

unsigned int AbstractFilter::copy(const AbstractFilter& other)
{
    return copyImage(other);
}

unsigned int AbstractFilter::copyImage(const AbstractFilter& other)
{
    if (&other == this) {
        return 0;
    }
    const unsigned char* source = other.filter();
    unsigned int size = other.filterSize();
    if (source == nullptr) {
        size = 0;
    }
    if (size != m_FilterSize || m_Filter == nullptr) {
        releaseImage();
        if (size != 0) {
            m_Filter = new (std::nothrow) unsigned char[size];
            if (m_Filter == nullptr) {
                return kFailure;
            }
        }
    }
    m_Cleared = false;
    if (size != 0) {
        std::memcpy(m_Filter, source, size);
    }
    m_FilterSize = size;
    m_IsUsed = other.isUsed();
    return 0;
}

unsigned int AbstractFilter::import(const void* data, unsigned int size)
{
    if (data == nullptr || size == 0) {
        return kFailure;
    }
    if (m_Filter != nullptr && size != m_FilterSize) {
        return kFailure;
    }
    if (!isExportImage(data, size)) {
        return kFailure;
    }
    if (m_Filter == nullptr) {
        m_Filter = new (std::nothrow) unsigned char[size];
        if (m_Filter == nullptr) {
            return kFailure;
        }
    }
    m_Cleared = false;
    std::memcpy(m_Filter, data, size);
    m_FilterSize = size;
    m_IsUsed = true;
    return 0;
}

const unsigned char* AbstractFilter::filter() const
{
    return m_Filter;
}

unsigned int AbstractFilter::filterSize() const
{
    return m_FilterSize;
}

unsigned int AbstractFilter::refresh()
{
    return 0;
}

bool AbstractFilter::isUsed() const
{
    return m_IsUsed;
}

// ---- NullFilter -------------------------------------------------------------

NullFilter& NullFilter::getInstance()
{
    static NullFilter instance;
    return instance;
}

NullFilter::NullFilter() {}

NullFilter::NullFilter(const NullFilter&) : AbstractFilter() {}

NullFilter& NullFilter::operator=(const NullFilter&)
{
    return *this;
}

NullFilter::~NullFilter() {}

unsigned int NullFilter::initialize(FieldCollection*, unsigned int, bool)
{
    return 0;
}

unsigned int NullFilter::setAll()
{
    return 0;
}

unsigned int NullFilter::clearAll()
{
    return 0;
}

unsigned int NullFilter::set(const MMSAddress&)
{
    return 0;
}

unsigned int NullFilter::clear(const MMSAddress&)
{
    return 0;
}

unsigned int NullFilter::merge(const AbstractFilter&)
{
    return 0;
}

unsigned int NullFilter::copy(const AbstractFilter&)
{
    return 0;
}

unsigned int NullFilter::import(const void*, unsigned int)
{
    // It can hold no image: an import into it would be lost.
    return 0x80000000u;
}

const unsigned char* NullFilter::filter() const
{
    return nullptr;
}

unsigned int NullFilter::filterSize() const
{
    return 0;
}

unsigned int NullFilter::refresh()
{
    return 0;
}

} // namespace MMSFUNC
