#include "comcmn/comcmn_Buffer.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace Comcmn {

namespace {

const unsigned int kCopyMinimum = 1024;

}  // namespace

Buffer::Buffer(unsigned int capacity)
    : m_pStorage(allocateStorage(capacity)), m_Capacity(0), m_ReadPointer(0), m_WritePointer(0)
{
    if (m_pStorage != nullptr) {
        m_Capacity = capacity;
        (void)complete();
    }
}

Buffer::Buffer(const unsigned char* bytes, unsigned int length, unsigned int capacity)
    : m_pStorage(nullptr), m_Capacity(0), m_ReadPointer(0), m_WritePointer(0)
{
    const unsigned int size = length > capacity ? length : capacity;
    m_pStorage = allocateStorage(size);
    if (m_pStorage == nullptr) {
        return;
    }
    m_Capacity = size;
    if (bytes != nullptr) {
        std::memcpy(m_pStorage, bytes, length);
        m_WritePointer = length;
        (void)complete();
    }
}

Buffer::Buffer(const Buffer* other) : m_pStorage(nullptr), m_Capacity(0), m_ReadPointer(0), m_WritePointer(0)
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
    *this = *other;
    if (m_pStorage != nullptr) {
        (void)complete();
    }
}

Buffer::~Buffer() { delete[] m_pStorage; }

bool Buffer::usable() const { return isComplete() && m_pStorage != nullptr; }

bool Buffer::consistent() const { return m_ReadPointer <= m_WritePointer && m_WritePointer <= m_Capacity; }

bool Buffer::reallocate(unsigned int capacity)
{
    delete[] m_pStorage;
    m_pStorage = allocateStorage(capacity);
    m_Capacity = m_pStorage != nullptr ? capacity : 0;
    if (m_pStorage == nullptr) {
        m_ReadPointer = 0;
        m_WritePointer = 0;
    }
    return m_pStorage != nullptr;
}

Buffer& Buffer::operator=(const Buffer& other)
{
    if (this == &other) {
        return *this;
    }
    // The other's bytes: only what its storage really holds.
    const unsigned int size = other.m_pStorage != nullptr && other.consistent() ? other.m_WritePointer : 0;
    if (m_Capacity < size && !reallocate(size)) {
        return *this;
    }
    if (size > 0) {
        std::memcpy(m_pStorage, other.m_pStorage, size);
    }
    m_WritePointer = size;
    m_ReadPointer = 0;
    return *this;
}

unsigned int Buffer::write(const unsigned char* bytes, unsigned int length, unsigned int& written)
{
    written = 0;
    if (!usable()) {
        return kNotComplete;
    }
    if (bytes == nullptr) {
        return kInvalid;
    }
    if (!consistent()) {
        return kOutside;
    }
    const unsigned int room = m_Capacity - m_WritePointer;
    const unsigned int n = length < room ? length : room;
    if (n > 0) {
        std::memcpy(m_pStorage + m_WritePointer, bytes, n);
    }
    m_WritePointer += n;
    written = n;
    return (length > 0 && n < length) ? kNoRoom : 0;
}

unsigned int Buffer::update(const unsigned char* bytes, unsigned int sourceIndex, unsigned int count,
                            unsigned int position, unsigned int& written)
{
    written = 0;
    if (count == 0) {
        return 0;
    }
    if (!usable()) {
        return kNotComplete;
    }
    if (bytes == nullptr) {
        return kInvalid;
    }
    if (!consistent() || position >= m_WritePointer) {
        return kOutside;
    }
    const unsigned int room = m_WritePointer - position;
    const unsigned int n = count < room ? count : room;
    std::memmove(m_pStorage + position, bytes + sourceIndex, n);
    written = n;
    return 0;
}

unsigned int Buffer::read(unsigned char* destination, unsigned int length, unsigned int& got)
{
    got = 0;
    if (!usable()) {
        return kNotComplete;
    }
    if (destination == nullptr) {
        return kInvalid;
    }
    if (!consistent()) {
        return kOutside;
    }
    const unsigned int available = m_WritePointer - m_ReadPointer;
    const unsigned int n = length < available ? length : available;
    if (n > 0) {
        std::memcpy(destination, m_pStorage + m_ReadPointer, n);
    }
    m_ReadPointer += n;
    got = n;
    if (length > 0 && length > available) {
        return kNotEnough;
    }
    return m_ReadPointer < m_WritePointer ? 1 : 0;
}

unsigned int Buffer::move(unsigned int position, unsigned int count, int shift)
{
    if (!usable()) {
        return kNotComplete;
    }
    if (count == 0 || shift == 0) {
        return 0;
    }
    if (!consistent()) {
        return kOutside;
    }
    const uint64_t end = static_cast<uint64_t>(position) + count;
    if (end > m_WritePointer) {
        return kOutside;
    }
    if (shift > 0) {
        const uint64_t target = end + static_cast<uint64_t>(shift);
        if (target > m_Capacity) {
            return kNoRoom;
        }
        std::memmove(m_pStorage + position + shift, m_pStorage + position, count);
        if (target > m_WritePointer) {
            m_WritePointer = static_cast<unsigned int>(target);
        }
        return 0;
    }
    const int64_t start = static_cast<int64_t>(position) + shift;
    if (start < 0) {
        return kInvalid;
    }
    std::memmove(m_pStorage + start, m_pStorage + position, count);
    if (end == m_WritePointer) {
        m_WritePointer -= static_cast<unsigned int>(-static_cast<int64_t>(shift));
        if (m_ReadPointer > m_WritePointer) {
            m_ReadPointer = m_WritePointer;
        }
    }
    return 0;
}

unsigned int Buffer::seek(int offset, unsigned int origin)
{
    if (!usable()) {
        return kNotComplete;
    }
    if (offset == 0) {
        return 0;
    }
    int64_t base = 0;
    switch (origin) {
    case 0:
        break;
    case 1:
        base = m_ReadPointer;
        break;
    case 2:
        base = m_WritePointer;
        break;
    default:
        return kInvalid;
    }
    const int64_t target = base + offset;
    if (target < 0 || target >= static_cast<int64_t>(m_WritePointer) || m_WritePointer > m_Capacity) {
        return kOutside;
    }
    m_ReadPointer = static_cast<unsigned int>(target);
    return 0;
}

unsigned int Buffer::purge()
{
    if (!usable()) {
        return kNotComplete;
    }
    if (m_ReadPointer == 0) {
        return 0;
    }
    if (!consistent()) {
        return kOutside;
    }
    const unsigned int unread = m_WritePointer - m_ReadPointer;
    std::memmove(m_pStorage, m_pStorage + m_ReadPointer, unread);
    m_ReadPointer = 0;
    m_WritePointer = unread;
    return 0;
}

unsigned int Buffer::clear()
{
    if (!usable()) {
        return kNotComplete;
    }
    m_ReadPointer = 0;
    m_WritePointer = 0;
    std::memset(m_pStorage, 0, m_Capacity);
    return 0;
}

unsigned int Buffer::getPointer(unsigned int& readPointer, unsigned int& writePointer) const
{
    readPointer = m_ReadPointer;
    writePointer = m_WritePointer;
    return 0;
}

unsigned int Buffer::setPointer(unsigned int readPointer, unsigned int writePointer)
{
    m_ReadPointer = readPointer;
    m_WritePointer = writePointer;
    return 0;
}

unsigned int Buffer::setReadPointer(unsigned int readPointer)
{
    m_ReadPointer = readPointer;
    return 0;
}

unsigned int Buffer::setWritePointer(unsigned int writePointer)
{
    m_WritePointer = writePointer;
    return 0;
}

Buffer& Buffer::operator<<(const Buffer& other)
{
    const unsigned int mine = m_pStorage != nullptr && consistent() ? m_WritePointer : 0;
    const unsigned int theirs = other.m_pStorage != nullptr && other.consistent() ? other.m_WritePointer : 0;
    const uint64_t sum = static_cast<uint64_t>(mine) + theirs;
    if (sum > 0xFFFFFFFFu) {
        return *this;
    }
    // The saved copy also covers appending a buffer to itself.
    Buffer saved(kCopyMinimum);
    saved = *this;
    Buffer theirCopy(kCopyMinimum);
    theirCopy = other;
    if (saved.m_WritePointer != mine || theirCopy.m_WritePointer != theirs) {
        return *this;
    }
    const unsigned int readPointer = m_ReadPointer;
    if (m_Capacity < sum && !reallocate(static_cast<unsigned int>(sum))) {
        return *this;
    }
    if (mine > 0) {
        std::memcpy(m_pStorage, saved.m_pStorage, mine);
    }
    if (theirs > 0) {
        std::memcpy(m_pStorage + mine, theirCopy.m_pStorage, theirs);
    }
    m_WritePointer = static_cast<unsigned int>(sum);
    m_ReadPointer = readPointer;
    return *this;
}

Buffer& Buffer::operator+(const Buffer& other) const
{
    static Buffer result(kCopyMinimum);
    result = *this;
    result << other;
    return result;
}

}  // namespace Comcmn
