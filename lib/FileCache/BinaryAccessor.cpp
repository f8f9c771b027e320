#include "FileCache/BinaryAccessor.h"

#include <cstdint>
#include <cstring>

#include "jlib/jlib_log.h"

namespace FILECACHE {

namespace {
const unsigned int RESULT_OK = 0;
const unsigned int RESULT_FAIL = 0x80000000u;
}

unsigned int BinaryAccessor::getUInt(const void* buffer, unsigned int size, bool bigEndian)
{
    if (buffer == nullptr) {
        return 0;
    }
    if (size != 1 && size != 2 && size != 4) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0;
    }
    const unsigned char* p = static_cast<const unsigned char*>(buffer);
    unsigned int value = 0;
    for (unsigned int i = 0; i < size; ++i) {
        const unsigned int byte = bigEndian ? p[i] : p[size - 1 - i];
        value = (value << 8) | byte;
    }
    return value;
}

int BinaryAccessor::getInt(const void* buffer, unsigned int size, bool bigEndian)
{
    const unsigned int value = getUInt(buffer, size, bigEndian);
    if (size == 2) {
        return static_cast<int>(static_cast<short>(static_cast<unsigned short>(value)));
    }
    return static_cast<int>(value);
}

unsigned int BinaryAccessor::setUInt(void* buffer, unsigned int size, unsigned int value, bool bigEndian)
{
    if (buffer == nullptr) {
        return RESULT_FAIL;
    }
    if (size != 1 && size != 2 && size != 4) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return RESULT_OK;
    }
    unsigned char* p = static_cast<unsigned char*>(buffer);
    for (unsigned int i = 0; i < size; ++i) {
        const unsigned char byte = static_cast<unsigned char>(value >> (8 * i));
        if (bigEndian) {
            p[size - 1 - i] = byte;
        } else {
            p[i] = byte;
        }
    }
    return RESULT_OK;
}

unsigned int BinaryAccessor::setInt(void* buffer, unsigned int size, int value, bool bigEndian)
{
    return setUInt(buffer, size, static_cast<unsigned int>(value), bigEndian);
}

unsigned int BinaryAccessor::getString(char* destination, unsigned int destinationSize,
                                       const void* source, unsigned int sourceSize)
{
    if (destination == nullptr || source == nullptr || destinationSize == 0 || sourceSize == 0) {
        return RESULT_FAIL;
    }
    const unsigned int n = sourceSize < destinationSize - 1 ? sourceSize : destinationSize - 1;
    std::memcpy(destination, source, n);
    destination[n] = '\0';
    return RESULT_OK;
}

unsigned int BinaryAccessor::getBinary(void* destination, unsigned int destinationSize,
                                       const void* source, unsigned int sourceSize)
{
    if (destination == nullptr || source == nullptr || destinationSize == 0 || sourceSize == 0) {
        return RESULT_FAIL;
    }
    if (sourceSize > destinationSize) {
        std::memcpy(destination, source, destinationSize);
        return RESULT_FAIL;
    }
    std::memcpy(destination, source, sourceSize);
    std::memset(static_cast<unsigned char*>(destination) + sourceSize, 0, destinationSize - sourceSize);
    return RESULT_OK;
}

unsigned int BinaryAccessor::setString(void* destination, unsigned int size, const char* text)
{
    if (destination == nullptr || size == 0) {
        return RESULT_FAIL;
    }
    unsigned char* p = static_cast<unsigned char*>(destination);
    unsigned int n = 0;
    if (text != nullptr) {
        while (n < size && text[n] != '\0') {
            p[n] = static_cast<unsigned char>(text[n]);
            ++n;
        }
    }
    std::memset(p + n, 0, size - n);
    return RESULT_OK;
}

unsigned int BinaryAccessor::setBinary(void* destination, unsigned int destinationSize,
                                       const void* source, unsigned int sourceSize)
{
    if (destination == nullptr || source == nullptr || destinationSize == 0 || sourceSize == 0 ||
        sourceSize > destinationSize) {
        return RESULT_FAIL;
    }
    std::memcpy(destination, source, sourceSize);
    std::memset(static_cast<unsigned char*>(destination) + sourceSize, 0, destinationSize - sourceSize);
    return RESULT_OK;
}

bool BinaryAccessor::isSameString(const void* field, unsigned int size, const char* text)
{
    if (field == nullptr || text == nullptr || size == 0) {
        return false;
    }
    const unsigned char* p = static_cast<const unsigned char*>(field);
    unsigned int n = 0;
    while (n < size && text[n] != '\0') {
        if (p[n] != static_cast<unsigned char>(text[n])) {
            return false;
        }
        ++n;
    }
    for (; n < size; ++n) {
        if (p[n] != 0) {
            return false;
        }
    }
    return true;
}

bool BinaryAccessor::isSameBinary(const void* first, unsigned int firstSize,
                                  const void* second, unsigned int secondSize)
{
    if (first == nullptr || second == nullptr || firstSize == 0 || firstSize != secondSize) {
        return false;
    }
    return std::memcmp(first, second, firstSize) == 0;
}

unsigned int BinaryAccessor::fillData(void* buffer, unsigned int size, unsigned char value)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_FAIL;
    }
    std::memset(buffer, value, size);
    return RESULT_OK;
}

unsigned int BinaryAccessor::scrambleData(void* buffer, unsigned int size, unsigned char mask)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_FAIL;
    }
    if (mask != 0) {
        // Eight bytes at a time: whole files go through here.
        unsigned char* p = static_cast<unsigned char*>(buffer);
        const uint64_t wide = 0x0101010101010101ull * mask;
        unsigned int i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            word ^= wide;
            std::memcpy(p + i, &word, 8);
        }
        for (; i < size; ++i) {
            p[i] ^= mask;
        }
    }
    return RESULT_OK;
}

unsigned int BinaryAccessor::unscrambleData(void* buffer, unsigned int size, unsigned char mask)
{
    return scrambleData(buffer, size, mask);
}

unsigned int BinaryAccessor::getPaddingSize(unsigned int size)
{
    if (size == 0) {
        return 0;
    }
    return 3 - ((size - 1) % 4);
}

unsigned int BinaryAccessor::getAlignedSize(unsigned int size)
{
    return size + getPaddingSize(size);
}

unsigned long long BinaryAccessor::getAlignedSize64(unsigned int size)
{
    return static_cast<unsigned long long>(size) + getPaddingSize(size);
}

unsigned int splitString(std::vector<std::string>& pieces, const std::string& text,
                         const std::string& separator)
{
    if (separator.empty()) {
        return RESULT_FAIL;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type hit = text.find(separator, start);
        if (hit == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, hit - start));
        start = hit + separator.size();
    }
    return RESULT_OK;
}

} // namespace FILECACHE
