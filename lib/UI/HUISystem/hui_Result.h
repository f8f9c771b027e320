// Result codes of the panel framework: the top bit marks a failure.
#ifndef UI_HUISYSTEM_HUI_RESULT_H
#define UI_HUISYSTEM_HUI_RESULT_H

namespace HUISYSTEM {

const unsigned int RES_NONE = 0;
// These two lack the top bit, so isFailure lets them pass as non-failures; ERR_IGNORED ends in the
// same 8 but does count as a failure.
const unsigned int RES_IGNORED = 8;
const unsigned int RES_PENDING = 10;
const unsigned int ERR_GENERAL = 0x80000000u;
const unsigned int ERR_OUT_OF_RANGE = 0x80000001u;
const unsigned int ERR_FATAL = 0x80000002u;
const unsigned int ERR_UNEXPECTED = 0x80000003u;
const unsigned int ERR_NOT_SUPPORTED = 0x80000004u;
const unsigned int ERR_MEMORY_SHORTAGE = 0x80000005u;
const unsigned int ERR_CORRUPTED_DATA = 0x80000006u;
const unsigned int ERR_NOT_FOUND = 0x80000007u;
const unsigned int ERR_IGNORED = 0x80000008u;
const unsigned int ERR_UNINITIALIZED = 0x80000009u;
const unsigned int ERR_NULLPOINTER = 0x8000000Bu;

inline bool isFailure(unsigned int result)
{
    // Only the top bit is tested: 0x80000007 gives true, while 10 gives false although it is not
    // RES_NONE.
    return (result & 0x80000000u) != 0;
}

}  // namespace HUISYSTEM

#endif
