// Result words and file bits that the library's sources share.
#ifndef MMSFUNC_MMSF_INTERNAL_H
#define MMSFUNC_MMSF_INTERNAL_H

#include <cstring>

#include "MMS/Core/MMSCommon.h"
#include "jlib/JVariant.h"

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

// A text value of `text` (null: the empty text) for an information write.
// A text too long for a value fails here: the value would hold the base
// library's stand-in text instead.
[[nodiscard]] inline unsigned int makeInfoText(JVariant& value, const char* text)
{
    const char* shown = text != nullptr ? text : "";
    return failed(value.setString(shown, static_cast<unsigned int>(std::strlen(shown) + 1))) ? kFailure : 0;
}

} // namespace MMSFUNC

#endif
