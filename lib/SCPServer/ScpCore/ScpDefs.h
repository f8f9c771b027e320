// Shared definitions of the SCP layer: formats, result codes, the one SCP
// heap and the silent debug sinks.
#ifndef SCP_SCPDEFS_H
#define SCP_SCPDEFS_H

#include "jlib/JHeap.h"
#include "jlib/JString.h"

#include <cstdint>

namespace SCP {

typedef JLIB::JString<JLIB::JUnicode> ScpString;

enum ScpFormat { SCP_FORMAT_RAW = 0, SCP_FORMAT_JSON = 1, SCP_FORMAT_NONE = 2 };
enum ScpEncoding { SCP_ENCODING_ASCII = 0, SCP_ENCODING_UTF8 = 1 };
enum ScpValueType { SCP_VALUETYPE_RAW = 0, SCP_VALUETYPE_NORMALIZED = 1 };

// Error ids: 0x80000000 plus the number; the peer reads the name.
enum ScpErrorId : uint32_t {
    SCP_ERROR_INTERNAL = 0x80000000u,
    SCP_ERROR_UNKNOWN_COMMAND = 0x80000001u,
    SCP_ERROR_UNSUPPORTED_COMMAND = 0x80000002u,
    SCP_ERROR_WRONG_FORMAT = 0x80000003u,
    SCP_ERROR_INVALID_ARGUMENT = 0x80000004u,
    SCP_ERROR_UNKNOWN_ADDRESS = 0x80000005u,
    SCP_ERROR_UNKNOWN_EVENTID = 0x80000006u,
    SCP_ERROR_TOO_LONG_COMMAND = 0x80000007u,
    SCP_ERROR_ACCESS_DENIED = 0x80000008u,
    SCP_ERROR_READ_ONLY = 0x80000009u,
    SCP_ERROR_NO_PERMISSION = 0x8000000Au,
    SCP_ERROR_OVERLOAD = 0x8000000Bu,
    SCP_ERROR_OVERFLOW = 0x8000000Cu,
    SCP_ERROR_CLIPPED = 0x8000000Du,
};

inline bool scpIsError(uint32_t result) { return (result & 0x80000000u) != 0; }
// The weightier of two results of one command: an error before a success,
// of two errors the lower number, of two successes the greater; current
// when they weigh the same.
uint32_t scpOverrideError(uint32_t current, uint32_t candidate);
// The text written for an error id ("InternalError" for unknown numbers).
const char* scpErrorName(uint32_t errorId);

// The value of a hexadecimal digit, or -1 for any other character.
inline int scpHexDigit(unsigned int c)
{
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

JLIB::HeapId getScpHeapId();
void setScpHeapId(JLIB::HeapId heap);

// Allocator of every SCP string.
inline JLIB::JAllocator<JLIB::JUnicode> scpStringAllocator()
{
    return JLIB::JAllocator<JLIB::JUnicode>(getScpHeapId(), "UnicodeString");
}

// The id of the calling task.
uint32_t ScpGetTaskId(unsigned short* id);

// Trace sinks: they write nothing.
unsigned int ScpDebugOutput(const char* format, ...);
unsigned int ScpWDebugOutput(const wchar_t* format, ...);

}  // namespace SCP

#endif  // SCP_SCPDEFS_H
