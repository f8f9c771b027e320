/*
 * Holds one owned byte array of selectors and an overwrite flag, and carries both through a
 * message. The array is allocated at most once, by a constructor or by the first assignment or
 * message that brings a length; after that its size is fixed and data of another length is
 * refused. The constructors cannot report a failure, so callers check isValid afterwards.
 */
#include "MMSFunc/mmsf_LoadItemSelector.h"

#include <cstring>
#include <new>

#include "MMSFunc/mmsf_Internal.h"
#include "TMS/AbstractMessage.h"

namespace MMSFUNC {

namespace {
const char* const kOverrides = "overrides";
const char* const kSelectors = "selectors";
} // namespace

// The other constructors delegate here first, so allocateSelectors finds a null array instead of
// an unset pointer.
LoadItemSelector::LoadItemSelector() : m_Overwrite(true), m_Selectors(nullptr), m_Count(0) {}

LoadItemSelector::LoadItemSelector(unsigned int count) : LoadItemSelector()
{
    (void)allocateSelectors(count);
}

LoadItemSelector::LoadItemSelector(const TMS::AbstractMessage& message) : LoadItemSelector()
{
    (void)LoadItemSelector::fromMessage(message);
}

LoadItemSelector::LoadItemSelector(const LoadItemSelector& other) : LoadItemSelector()
{
    if (other.m_Count != 0 && allocateSelectors(other.m_Count) == 0) {
        std::memcpy(m_Selectors, other.m_Selectors, m_Count);
        m_Overwrite = other.m_Overwrite;
    }
}

LoadItemSelector& LoadItemSelector::operator=(const LoadItemSelector& other)
{
    if (this == &other) {
        return *this;
    }
    if (m_Selectors == nullptr) {
        (void)allocateSelectors(other.m_Count);
    }
    // Also covers a failed allocation: the flag changes only together with the bytes.
    if (m_Selectors != nullptr && m_Count == other.m_Count) {
        std::memcpy(m_Selectors, other.m_Selectors, m_Count);
        m_Overwrite = other.m_Overwrite;
    }
    return *this;
}

LoadItemSelector::~LoadItemSelector()
{
    delete[] m_Selectors;
}

unsigned int LoadItemSelector::allocateSelectors(unsigned int count)
{
    // Refusing a second allocation keeps the old array from leaking and m_Count true to its size.
    if (m_Selectors != nullptr || count == 0) {
        return kFailure;
    }
    m_Selectors = new (std::nothrow) unsigned char[count];
    if (m_Selectors == nullptr) {
        return kFailure;
    }
    // Set only once the memory exists, so a count other than 0 means there is an array.
    m_Count = count;
    return 0;
}

unsigned int LoadItemSelector::setOverwriteProtectedItems(bool overwrite)
{
    m_Overwrite = overwrite;
    return 0;
}

bool LoadItemSelector::overwritesProtectedItems() const
{
    return m_Overwrite;
}

unsigned int LoadItemSelector::setSelector(unsigned int position, bool selected)
{
    if (m_Selectors == nullptr) {
        return 0;
    }
    if (position >= m_Count) {
        return kFailure;
    }
    m_Selectors[position] = selected ? 1 : 0;
    return 0;
}

bool LoadItemSelector::isSelected(unsigned int position) const
{
    return m_Selectors != nullptr && position < m_Count && m_Selectors[position] != 0;
}

unsigned int LoadItemSelector::toMessage(TMS::AbstractMessage& message) const
{
    if (m_Selectors == nullptr) {
        return kFailure;
    }
    const unsigned int rc = message.addData(kOverrides, m_Overwrite ? 1 : 0);
    (void)message.addData(kSelectors, m_Selectors, m_Count);
    return rc;
}

unsigned int LoadItemSelector::fromMessage(const TMS::AbstractMessage& message)
{
    bool isNumber = false;
    bool isBinary = false;
    const JVariant& overrides = message.data(kOverrides);
    const JVariant& selectors = message.data(kSelectors);
    const unsigned int flag = overrides.toUInt32(&isNumber);
    const unsigned int length = selectors.getBinaryLength(&isBinary);
    // Both values must have the expected type before anything is changed; an empty byte value is
    // refused as well.
    if (!isNumber || !isBinary || length == 0) {
        return kFailure;
    }
    const unsigned char* bytes = selectors.toBinary(&isBinary);
    if (bytes == nullptr) {
        return kFailure;
    }
    if (m_Selectors == nullptr) {
        (void)allocateSelectors(length);
    }
    // An array of 8 refuses a message with 5 bytes and keeps its old content.
    if (m_Selectors == nullptr || m_Count != length) {
        return kFailure;
    }
    // Nothing can fail from here on, so bytes and flag change together.
    std::memcpy(m_Selectors, bytes, length);
    m_Overwrite = flag != 0;
    return 0;
}

} // namespace MMSFUNC
