// Common functions of the parameter store.
#include "MMS/Core/MMSCommon.h"

#include <cmath>
#include <cstring>

#include "fsw/fsw.h"
#include "jlib/JHeap.h"
#include "jlib/jlib_md5.h"
#include "jlib/jlib_util.h"

namespace MMS {

namespace {
const char* const kHeapTag = "MMS Wrap";
}

// The result can be null for three reasons: size 0, no heap manager, or a failed allocation.
// Blocks must go back through mmsFree, which uses the same heap 0.
void* mmsMalloc(unsigned int size)
{
    if (size == 0) {
        return nullptr;
    }
    JLIB::IHeapManager* manager = JLIB::GetHeapManager(JLIB::HeapId(0));
    if (manager == nullptr) {
        return nullptr;
    }
    return manager->allocateMemory(size, JLIB::GetHeapDebugOutputMode(JLIB::HeapId(0)), kHeapTag);
}

// Null is accepted, so callers can free without testing first.
void mmsFree(void* block)
{
    if (block == nullptr) {
        return;
    }
    JLIB::IHeapManager* manager = JLIB::GetHeapManager(JLIB::HeapId(0));
    if (manager == nullptr) {
        return;
    }
    manager->freeMemory(block, JLIB::GetHeapDebugOutputMode(JLIB::HeapId(0)));
}

unsigned int mmsMemset(void* block, int byte, unsigned int size)
{
    return jlib_memset(block, byte, size);
}

unsigned int mmsMemcpy(void* dst, const void* src, unsigned int size)
{
    return jlib_memncpy(dst, src, size);
}

unsigned int mmsMemcmp(const void* a, const void* b, unsigned int size)
{
    return jlib_memncmp(a, b, size);
}

unsigned int mmsStrnlen(const char* text, unsigned int bound)
{
    if (text == nullptr) {
        return 0;
    }
    // Never looks at more than bound bytes (a name field has no byte after it).
    const void* nul = std::memchr(text, 0, bound);
    return nul == nullptr ? bound : static_cast<unsigned int>(static_cast<const char*>(nul) - text);
}

// The offset returned counts from the beginning of text, not from start: looking for '/' in "ab/c"
// from 1 gives 2.
unsigned int mmsStrchr(const char* text, int ch, unsigned int start, unsigned int length)
{
    if (text == nullptr || start >= length || length == 0) {
        return 0x80000003u;
    }
    // Same rule as jlib_strnchr (stops at a terminator) but reads only
    // inside [start, length).
    const char wanted = static_cast<char>(ch);
    for (unsigned int i = start; i < length; ++i) {
        // The match is tested before the terminator, so a search for '\0' finds the terminator
        // itself instead of failing.
        if (text[i] == wanted) {
            return i;
        }
        if (text[i] == '\0') {
            break;
        }
    }
    return 0x80000004u;
}

unsigned int mmsStrncmp(const char* a, const char* b, unsigned int bound)
{
    return jlib_strncmp(a, b, bound);
}

unsigned int mmsStrncpy(char* dst, const char* src, unsigned int bound)
{
    return jlib_strncpy(dst, src, bound);
}

// The quotient is cut toward zero, so the result takes the sign of the dividend: 7.5 and 2 give
// 3.75, then 3, then 1.5; -7.5 and 2 give -1.5.
float mmsFmod(float dividend, float divisor)
{
    const float quotient = dividend / divisor;
    // A quotient outside 32 bits cannot be truncated through an int:
    // the exact remainder is the meant result there.
    if (!(quotient > -2147483648.0f && quotient < 2147483648.0f)) {
        return std::fmod(dividend, divisor);
    }
    const int q = static_cast<int>(quotient);
    return dividend - static_cast<float>(q) * divisor;
}

unsigned int mmsFileOpen(T_MMS_FILE** handle, const char* path, unsigned int mode)
{
    if (handle == nullptr) {
        return 0x80000000u;
    }
    unsigned int flags = 0;
    if ((mode & 0x1u) != 0) {
        flags |= FSW_OPEN_READ;
    }
    if ((mode & 0x2u) != 0) {
        flags |= FSW_OPEN_EXISTING;
    }
    // A mode with neither known bit set is refused before anything is allocated.
    if (flags == 0) {
        return 0x80000000u;
    }
    // The wrapper is allocated before the file is opened, so running out of memory cannot leave an
    // open file behind. If the open fails, the wrapper is released again.
    T_MMS_FILE* file = static_cast<T_MMS_FILE*>(mmsMalloc(sizeof(T_MMS_FILE)));
    if (file == nullptr) {
        return 0x80000000u;
    }
    file->handle = FSW_INVALID_HANDLE;
    T_FSW_HANDLE fswHandle = FSW_INVALID_HANDLE;
    if ((fsw_open(&fswHandle, path, flags) & 0x80000000u) != 0) {
        mmsFree(file);
        *handle = nullptr;
        return 0x80000000u;
    }
    file->handle = fswHandle;
    *handle = file;
    return 0;
}

unsigned int mmsFileRead(void* buffer, unsigned int* count, unsigned int size, T_MMS_FILE* handle)
{
    if (handle == nullptr) {
        return 0x80000000u;
    }
    // fsw_read takes the handle by address, so it gets a local copy and the stored handle stays as
    // it was.
    T_FSW_HANDLE fswHandle = handle->handle;
    const uint32_t r = fsw_read(buffer, count, size, &fswHandle);
    return (r & 0x80000000u) != 0 ? 0x80000000u : 0u;
}

unsigned int mmsFileClose(T_MMS_FILE* handle)
{
    if (handle == nullptr) {
        return 0x80000000u;
    }
    T_FSW_HANDLE fswHandle = handle->handle;
    const uint32_t r = fsw_close(&fswHandle);
    // The wrapper is freed even when fsw_close reports a failure, so the handle must not be used
    // or closed again whatever the result.
    mmsFree(handle);
    return (r & 0x80000000u) != 0 ? 0x80000000u : 0u;
}

unsigned int mmsCalcMD5(char* out, const void* data, unsigned int size)
{
    if (out == nullptr) {
        return 0x80000002u;
    }
    jlib_MD5_CTX context;
    uint8_t digest[16];
    jlib_MD5Init(&context);
    jlib_MD5Update(&context, data, size);
    jlib_MD5Final(digest, &context);
    static const char kHex[] = "0123456789abcdef";
    // Each byte becomes two digits, high half first: 0x3A is written as '3' then 'a'. out needs
    // room for 32 characters, and a caller that wants a string must add the terminator.
    for (unsigned int i = 0; i < 16; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0F];
    }
    return 0;
}

unsigned int mmsLinkDirtyMemorySize(unsigned int bits)
{
    // Rounds up after dividing: 8 bits need 1 byte, 9 need 2, 0 needs none. Adding 7 before the
    // division would wrap for counts near the 32-bit limit.
    return bits / 8u + ((bits % 8u) != 0 ? 1u : 0u);
}

}  // namespace MMS
