// Result words and file bits that the library's sources share.
#ifndef MMSFUNC_MMSF_INTERNAL_H
#define MMSFUNC_MMSF_INTERNAL_H

#include "MMS/Core/MMSCommon.h"

namespace MMSFUNC {

constexpr unsigned int kFailure = MMS::MMS_E_FAIL;
constexpr unsigned int kBadArgument = 0x80000001u;
constexpr unsigned int kNotReady = 0x80000001u;
constexpr unsigned int kRefused = 0x80000001u;
constexpr unsigned int kErrorContents = 0x80000003u;
constexpr unsigned int kErrorAccess = 0x80000004u;
constexpr unsigned int kInvalidContainer = 0x80000005u;
constexpr unsigned int kProtected = 0x80000007u;
constexpr unsigned int kNoInfoField = 0x80000008u;
constexpr unsigned int kWrongFile = 0x80000009u;
constexpr unsigned int kNoItem = 0x8000000Au;
constexpr unsigned int kUnreadable = 0x8000000Bu;

// Hidden bit of the file-system wrapper's attributes.
constexpr unsigned int kHiddenAttribute = 0x08u;

inline bool failed(unsigned int rc)
{
    return MMS::mmsFailed(rc);
}

} // namespace MMSFUNC

#endif
