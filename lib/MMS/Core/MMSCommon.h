// Common functions of the parameter store: result codes, the MMS heap,
// bounded memory and text helpers, a float remainder, file reading and MD5.
#ifndef MMS_CORE_MMSCOMMON_H
#define MMS_CORE_MMSCOMMON_H

#include <cstddef>
#include <cstdint>
#include <new>

namespace MMS {

// Result codes (bit 31 set = failure; the low codes combine as bits).
constexpr unsigned int MMS_OK = 0x00000000u;
constexpr unsigned int MMS_R_CHANGED = 0x00000100u;   // a value or bit changed / was cleared
constexpr unsigned int MMS_R_ADJUSTED = 0x00000200u;  // clipped, rounded or replaced
constexpr unsigned int MMS_R_FOLLOWUP = 0x00000400u;  // follow-up changes of link plug-ins
constexpr unsigned int MMS_R_PLUGIN = 0x00000800u;    // a link plug-in handled the set
constexpr unsigned int MMS_R_FOUND = 0x00008000u;     // found / already ready
constexpr unsigned int MMS_E_FAIL = 0x80000000u;
constexpr unsigned int MMS_E_INTERNAL = 0x80000001u;
constexpr unsigned int MMS_E_PARAM = 0x80000002u;
constexpr unsigned int MMS_E_NOMEM = 0x80000003u;
constexpr unsigned int MMS_E_STATUS = 0x80000004u;
constexpr unsigned int MMS_E_PARTIAL = 0x80000005u;
constexpr unsigned int MMS_E_NOTEXIST = 0x80000006u;
constexpr unsigned int MMS_E_NOTFOUND = 0x80000007u;
constexpr unsigned int MMS_E_RANGE = 0x80000008u;
constexpr unsigned int MMS_E_EXIST = 0x80000009u;
constexpr unsigned int MMS_E_NOTSUPPORT = 0x8000000Au;

inline bool mmsFailed(unsigned int result) { return (result & 0x80000000u) != 0; }

// Node names: 1 to 23 characters in a 24-byte field.
constexpr unsigned int MMS_NAME_SIZE = 24u;
// Fast addresses have at most this many levels.
constexpr unsigned int MMS_MAX_DEPTH = 5u;

// Opaque file handle of mmsFileOpen (holds the file-system wrapper's handle).
struct T_MMS_FILE {
    void* handle;
};

// The MMS heap: heap 0, allocation tag "MMS Wrap". Size 0 or no heap manager: null.
void* mmsMalloc(unsigned int size);
void mmsFree(void* block);

// Base of the tree's objects that live on the MMS heap: every form answers
// null when memory is out and none throws. Placement forms build a node
// inside a node pool. No data, so a plain record stays a plain record.
struct MmsHeapObject {
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept
    {
        return (size == 0 || size > 0xFFFFFFFFu) ? nullptr : mmsMalloc(static_cast<unsigned int>(size));
    }
    static void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
    static void* operator new(std::size_t size) noexcept { return operator new(size, std::nothrow); }
    static void* operator new[](std::size_t size) noexcept { return operator new(size, std::nothrow); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept { mmsFree(block); }
    static void operator delete[](void* block) noexcept { mmsFree(block); }
    static void operator delete(void* block, const std::nothrow_t&) noexcept { mmsFree(block); }
    static void operator delete[](void* block, const std::nothrow_t&) noexcept { mmsFree(block); }
    static void operator delete(void*, void*) noexcept {}
};

unsigned int mmsMemset(void* block, int byte, unsigned int size);
unsigned int mmsMemcpy(void* dst, const void* src, unsigned int size);
unsigned int mmsMemcmp(const void* a, const void* b, unsigned int size);

// Length of text within bound bytes (the bound when no terminator); null text: 0.
unsigned int mmsStrnlen(const char* text, unsigned int bound);
// Offset of ch in text between start and length: 0x80000003 bad arguments,
// 0x80000004 not found.
unsigned int mmsStrchr(const char* text, int ch, unsigned int start, unsigned int length);
unsigned int mmsStrncmp(const char* a, const char* b, unsigned int bound);
unsigned int mmsStrncpy(char* dst, const char* src, unsigned int bound);

// dividend - trunc(dividend / divisor) * divisor.
float mmsFmod(float dividend, float divisor);

// Mode bit 0: read, bit 1: existing. 0 or 0x80000000.
unsigned int mmsFileOpen(T_MMS_FILE** handle, const char* path, unsigned int mode);
unsigned int mmsFileRead(void* buffer, unsigned int* count, unsigned int size, T_MMS_FILE* handle);
unsigned int mmsFileClose(T_MMS_FILE* handle);

// MD5 of the bytes as 32 lower-case hex digits, no terminator written.
unsigned int mmsCalcMD5(char* out, const void* data, unsigned int size);

// Bytes that hold the given number of bits.
unsigned int mmsLinkDirtyMemorySize(unsigned int bits);

}  // namespace MMS

#endif  // MMS_CORE_MMSCOMMON_H
