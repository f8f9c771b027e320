#include "comcmn/comcmn_ByteString.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace Comcmn {

ByteString::ByteString(unsigned int capacity) : m_pStorage(allocateStorage(capacity)), m_Capacity(0), m_Size(0)
{
    if (m_pStorage != nullptr) {
        m_Capacity = capacity;
        (void)complete();
    }
}

ByteString::ByteString(const unsigned char* bytes, unsigned int length, unsigned int capacity)
    : m_pStorage(nullptr), m_Capacity(0), m_Size(0)
{
    const unsigned int size = length > capacity ? length : capacity;
    m_pStorage = allocateStorage(size);
    if (m_pStorage == nullptr) {
        return;
    }
    m_Capacity = size;
    if (bytes != nullptr) {
        std::memcpy(m_pStorage, bytes, length);
        m_Size = length;
        (void)complete();
    }
}

ByteString::ByteString(const ByteString* other) : m_pStorage(nullptr), m_Capacity(0), m_Size(0)
{
    if (other == nullptr) {
        return;
    }
    const unsigned int size = other->m_Capacity > kCopyMinimum ? other->m_Capacity : kCopyMinimum;
    m_pStorage = allocateStorage(size);
    if (m_pStorage == nullptr) {
        return;
    }
    m_Capacity = size;
    assign(*other);
    if (m_pStorage != nullptr) {
        (void)complete();
    }
}

ByteString::~ByteString() { delete[] m_pStorage; }

bool ByteString::reallocate(unsigned int capacity)
{
    delete[] m_pStorage;
    m_pStorage = allocateStorage(capacity);
    m_Capacity = m_pStorage != nullptr ? capacity : 0;
    m_Size = 0;
    return m_pStorage != nullptr;
}

void ByteString::assign(const ByteString& other)
{
    if (this == &other) {
        return;
    }
    const unsigned int size = other.m_pStorage != nullptr ? other.m_Size : 0;
    if (m_Capacity < size && !reallocate(size)) {
        return;
    }
    if (size > 0) {
        std::memcpy(m_pStorage, other.m_pStorage, size);
    }
    m_Size = size;
}

void ByteString::append(const ByteString& other)
{
    const unsigned int mine = m_pStorage != nullptr ? m_Size : 0;
    const unsigned int theirs = other.m_pStorage != nullptr ? other.m_Size : 0;
    const uint64_t sum = static_cast<uint64_t>(mine) + theirs;
    if (sum > 0xFFFFFFFFu || sum == 0) {
        return;
    }
    // Copies of both contents, so that a string may be appended to itself.
    std::unique_ptr<unsigned char[]> saved(new (std::nothrow) unsigned char[sum]);
    if (!saved) {
        return;
    }
    if (mine > 0) {
        std::memcpy(saved.get(), m_pStorage, mine);
    }
    if (theirs > 0) {
        std::memcpy(saved.get() + mine, other.m_pStorage, theirs);
    }
    // A failed reallocation leaves the string without storage and empty.
    if (m_Capacity < sum && !reallocate(static_cast<unsigned int>(sum))) {
        return;
    }
    std::memcpy(m_pStorage, saved.get(), sum);
    m_Size = static_cast<unsigned int>(sum);
}

unsigned int ByteString::set(const unsigned char* bytes, unsigned int length)
{
    if (!usable()) {
        return kNotComplete;
    }
    if (length > m_Capacity) {
        return kNoRoom;
    }
    if (bytes == nullptr) {
        return kInvalid;
    }
    std::memmove(m_pStorage, bytes, length);
    m_Size = length;
    return 0;
}

unsigned int ByteString::get(unsigned char* destination, unsigned int capacity, unsigned int& length) const
{
    length = 0;
    if (!usable()) {
        return kNotComplete;
    }
    if (destination == nullptr) {
        return kInvalid;
    }
    if (capacity < m_Size) {
        return kNoRoom;
    }
    std::memcpy(destination, m_pStorage, m_Size);
    length = m_Size;
    return 0;
}

unsigned int ByteString::clear()
{
    m_Size = 0;
    return 0;
}

}  // namespace Comcmn
