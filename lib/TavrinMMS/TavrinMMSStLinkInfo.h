// Which input channels, mix buses and matrix buses are stereo-linked and in
// which direction, for nodes of every linked root; guarded by its own lock.
#ifndef TAVRINMMS_TAVRINMMSSTLINKINFO_H
#define TAVRINMMS_TAVRINMMSSTLINKINFO_H

#include "TavrinMMS/MMSLinkMutex.h"
#include "TavrinMMS/TavrinMMSLinkTypes.h"

namespace TAVRIN {

class TavrinMMSStLinkInfo {
public:
    static constexpr unsigned int kInputs = 40;
    static constexpr unsigned int kMixes = 8;
    static constexpr unsigned int kMatrices = 4;

    TavrinMMSStLinkInfo();
    virtual ~TavrinMMSStLinkInfo();

    unsigned int setType(STLINK_CHANNEL_CATEGORY category, unsigned int index, STLINK_TYPE type);
    STLINK_TYPE getType(STLINK_CHANNEL_CATEGORY category, unsigned int index);
    bool isLink(STLINK_CHANNEL_CATEGORY category, unsigned int index);
    unsigned int getPairId(STLINK_CHANNEL_CATEGORY category, unsigned int index);

private:
    // The recorded entry of a kept kind, or null.
    STLINK_TYPE* entry(STLINK_CHANNEL_CATEGORY category, unsigned int index);

    MMSLinkMutex m_mutex;
    STLINK_TYPE m_input[kInputs];
    STLINK_TYPE m_mix[kMixes];
    STLINK_TYPE m_matrix[kMatrices];
};

}  // namespace TAVRIN

#endif
