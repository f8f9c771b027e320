/*
 * Takes node addresses of the form /Root/Name/Name apart and puts them together, working on
 * lengths and positions within the caller's text. Splitting first separates the root name, then
 * yields one name at a time with the position of the next, and runs of slashes count as one
 * separator. Building sums up the size first and then appends name by name.
 */
#include "MMS/Core/StringConverter.h"

#include <cstring>

#include "MMS/Core/MMSCommon.h"

namespace MMS {

// Accepts 1 to MMS_NAME_SIZE - 1 characters, so dst needs at most MMS_NAME_SIZE bytes; longer
// names are refused, not cut.
unsigned int StringConverter::nodeNameCopy(char* dst, const char* name)
{
    if (dst == nullptr || name == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int len = mmsStrnlen(name, MMS_NAME_SIZE);
    if (len == 0 || len >= MMS_NAME_SIZE) {
        return MMS_E_PARAM;
    }
    std::memcpy(dst, name, len);
    dst[len] = '\0';
    return MMS_OK;
}

// Counts leading slashes, but answers len if no name follows, so callers see the text as used up:
// "//A" gives 2, while "//" gives its whole length.
unsigned int StringConverter::separatorCounter(unsigned int* count, unsigned int len, const char* text)
{
    if (count == nullptr) {
        return MMS_OK;
    }
    if (text == nullptr || len == 0 || text[0] == '\0') {
        *count = len;
        return MMS_OK;
    }
    unsigned int n = 0;
    while (n < len && text[n] == '/') {
        ++n;
    }
    // Only separators up to the terminator or len: they consume the rest.
    if (n == len || text[n] == '\0') {
        *count = len;
        return MMS_OK;
    }
    *count = n;
    return MMS_OK;
}

unsigned int StringConverter::getAddressFirstNameSize(unsigned int* nameLen, unsigned int* nextPos,
                                                      const char* address, unsigned int len)
{
    if (len == 0 || address == nullptr || nameLen == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int p = 0;
    while (p < len && address[p] != '/' && address[p] != '\0') {
        ++p;
    }
    if (p < len && address[p] == '/') {
        *nameLen = p;
        if (nextPos != nullptr) {
            if (p + 1 < len) {
                unsigned int more = 0;
                // Skips repeated slashes: in "A//B" with length 4 the name length is 1 and the
                // next name starts at 3.
                separatorCounter(&more, len - (p + 1), address + p + 1);
                *nextPos = p + 1 + more;
            } else {
                *nextPos = len;
            }
        }
        return MMS_OK;
    }
    *nameLen = p;
    if (nextPos != nullptr) {
        *nextPos = len;
    }
    return MMS_OK;
}

unsigned int StringConverter::getRootName(const char** root, unsigned int* rootLen, const char** rest,
                                          unsigned int* restLen, const char* address, unsigned int addressLen)
{
    if (root == nullptr || rootLen == nullptr || rest == nullptr || restLen == nullptr) {
        return MMS_E_PARAM;
    }
    if (address == nullptr && addressLen != 0) {
        return MMS_E_NOTEXIST;
    }
    unsigned int n = 0;
    if (address != nullptr) {
        const void* nul = std::memchr(address, 0, addressLen);
        // The terminator is counted if it lies within addressLen, so restLen may include it:
        // "/Root/A" with length 8 gives root "Root" and rest "A" with restLen 2.
        n = nul == nullptr ? addressLen : static_cast<unsigned int>(static_cast<const char*>(nul) - address) + 1u;
    }
    // Without a leading slash no root is named, and the whole address is handed back as the rest.
    if (n == 0 || address[0] != '/') {
        *root = nullptr;
        *rootLen = 0;
        *rest = n == 0 ? nullptr : address;
        *restLen = n;
        return MMS_OK;
    }
    unsigned int k = 0;
    separatorCounter(&k, n, address);
    if (k >= n) {
        return MMS_E_PARAM;  // "/" only
    }
    unsigned int nameLen = 0;
    unsigned int next = 0;
    const unsigned int r = getAddressFirstNameSize(&nameLen, &next, address + k, n - k);
    if (mmsFailed(r)) {
        return r;
    }
    if (nameLen == 0) {
        return MMS_E_PARAM;
    }
    *root = address + k;
    *rootLen = nameLen;
    if (k + next < n) {
        *rest = address + k + next;
        *restLen = n - (k + next);
    } else {
        *rest = nullptr;
        *restLen = 0;
    }
    return MMS_OK;
}

unsigned int StringConverter::appendStringAddress(char* buffer, unsigned int bufferSize, const char* name,
                                                  bool leadingSlash)
{
    if (buffer == nullptr || name == nullptr || bufferSize == 0) {
        return MMS_E_PARAM;
    }
    // The buffer must already hold text or start with a terminator. With "Root" in 8 bytes, "AB"
    // fits exactly (4 + 1 + 2 + 1), while "ABC" is refused and the buffer stays unchanged.
    const unsigned int c = mmsStrnlen(buffer, bufferSize);
    const unsigned int m = mmsStrnlen(name, MMS_NAME_SIZE);
    const unsigned int sep = (c > 0 || leadingSlash) ? 1u : 0u;
    // Separator, name and terminator must fit (64-bit sum: no wrap).
    if (static_cast<unsigned long long>(c) + sep + m + 1u > bufferSize) {
        return MMS_E_PARAM;
    }
    char* p = buffer + c;
    if (sep != 0) {
        *p++ = '/';
    }
    std::memcpy(p, name, m);
    p[m] = '\0';
    return MMS_OK;
}

// Adds to a running total that must start at 0 and excludes the terminator: "Root" then "AB" gives
// 4, then 7.
unsigned int StringConverter::getAddressSize(unsigned int* size, const char* name, bool leadingSlash)
{
    if (size == nullptr || name == nullptr) {
        return MMS_E_PARAM;
    }
    if (*size != 0 || leadingSlash) {
        *size += 1u;
    }
    *size += mmsStrnlen(name, MMS_NAME_SIZE);
    return MMS_OK;
}

}  // namespace MMS
