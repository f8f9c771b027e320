// Result codes, value-type masks, data-object states and notification
// reasons shared by every model of the framework.
#ifndef MODELFRAMEWORK_MODELFRAMEWORKTYPES_H
#define MODELFRAMEWORK_MODELFRAMEWORKTYPES_H

#include <cstddef>
#include <cstdint>

namespace ModelFramework {

typedef unsigned char uint8;

inline bool isOK(unsigned int code) { return code < 0x80000000u; }
inline bool isERR(unsigned int code) { return (code & 0x80000000u) != 0; }

constexpr unsigned int ERR_INVALIDARG = 0x80000002u;
constexpr unsigned int ERR_NOTPARAMETER = 0x80000004u;
constexpr unsigned int ERR_SHORTOFBUFF = 0x80000005u;
constexpr unsigned int ERR_NOMEMORY = 0x8000000Au;
constexpr unsigned int ERR_NULLPOINTER = 0x8000000Bu;
constexpr unsigned int ERR_NOMODEL = 0x8000000Cu;
constexpr unsigned int ERR_OUTOFRANGE = 0x8000000Du;
constexpr unsigned int ERR_FILEOPEN = 0x800000FFu;

// Stores an error code where the caller asked for one.
inline void setErr(unsigned int* err, unsigned int code)
{
    if (err != nullptr) {
        *err = code;
    }
}

constexpr unsigned int VALUETYPE_INT8 = 1;
constexpr unsigned int VALUETYPE_INT16 = 2;
constexpr unsigned int VALUETYPE_INT32 = 4;
constexpr unsigned int VALUETYPE_UINT8 = 8;
constexpr unsigned int VALUETYPE_UINT16 = 16;
constexpr unsigned int VALUETYPE_UINT32 = 32;
constexpr unsigned int VALUETYPE_STRING = 64;
constexpr unsigned int VALUETYPE_FLOAT = 128;
constexpr unsigned int VALUETYPE_TYPE0 = 256;
constexpr unsigned int VALUETYPE_INTEGER = 0x3F;

constexpr unsigned int STATE_PARAMETER = 3;
constexpr unsigned int STATE_NODE = 0x13;
constexpr unsigned int STATE_INVALID = 0xFFFFFFFFu;

constexpr unsigned int NOTIFY_VALUE_CHANGED = 1;
constexpr unsigned int NOTIFY_MODEL_CHANGED = 16;

// One row per tree type code; the table is the whole conversion.
struct ValueTypeRow {
    unsigned int treeType;
    unsigned int mask;
};
extern const ValueTypeRow kValueTypeTable[9];

// The mask of a tree type code; 0 and *known false for a code not in the
// table.
unsigned int valueTypeMask(unsigned int treeType, bool* known = nullptr);

} // namespace ModelFramework

#endif
