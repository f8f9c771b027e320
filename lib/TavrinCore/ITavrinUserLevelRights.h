// The current user's rights and the user-level data, as the copy buffer
// needs them. The user-level facade provides them; until one is installed
// (TavrinCopyBuffer::setUserLevelRights) every right is held and there is
// no user-level data.
#ifndef TAVRINCORE_ITAVRINUSERLEVELRIGHTS_H
#define TAVRINCORE_ITAVRINUSERLEVELRIGHTS_H

#include "TavrinCore/TavrinChInfo.h"

namespace MMSFUNC {
class IUserLevel;
}

namespace TAVRIN {

class ITavrinUserLevelRights {
public:
    virtual ~ITavrinUserLevelRights() {}
    // A right on a channel (ChannelUserLevel: 3 FX and GEQ, 4 processing,
    // 9 with send, 10 every right of the channel's kind).
    virtual bool isPermitted(const TavrinChInfo& channel, unsigned int channelUserLevel) = 0;
    // A general right (GeneralUserLevel) for a category of it.
    virtual bool isPermitted(unsigned int generalUserLevel, unsigned int category) = 0;
    virtual MMSFUNC::IUserLevel* userLevel() = 0;
};

} // namespace TAVRIN

#endif
