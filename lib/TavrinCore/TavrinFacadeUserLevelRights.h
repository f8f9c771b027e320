// The copy buffer's rights questions and user-level data, answered by the
// user-level facade over the current user's account.
#ifndef TAVRINCORE_TAVRINFACADEUSERLEVELRIGHTS_H
#define TAVRINCORE_TAVRINFACADEUSERLEVELRIGHTS_H

#include "TavrinCore/ITavrinUserLevelRights.h"

namespace TAVRIN {

class TavrinFacadeUserLevelRights : public ITavrinUserLevelRights {
public:
    // The one source of the process.
    static TavrinFacadeUserLevelRights& getInstance();

    bool isPermitted(const TavrinChInfo& channel, unsigned int channelUserLevel) override;
    bool isPermitted(unsigned int generalUserLevel, unsigned int category) override;
    MMSFUNC::IUserLevel* userLevel() override;
};

} // namespace TAVRIN

#endif
