/*
 * Answers questions about user rights by passing them to a TavrinUserLevelFacade created for the
 * single call, so the shared instance holds no state.
 */
#include "TavrinCore/TavrinFacadeUserLevelRights.h"

#include "MMSFunc/mmsf_ExclusiveUserLevel.h"
#include "TavrinCore/TavrinUserLevel.h"

namespace TAVRIN {

TavrinFacadeUserLevelRights& TavrinFacadeUserLevelRights::getInstance()
{
    static TavrinFacadeUserLevelRights rights;
    return rights;
}

bool TavrinFacadeUserLevelRights::isPermitted(const TavrinChInfo& channel, unsigned int channelUserLevel)
{
    // A level outside the enumeration is refused by the facade itself.
    return TavrinUserLevelFacade().isPermitted(channel, static_cast<ChannelUserLevel>(channelUserLevel));
}

bool TavrinFacadeUserLevelRights::isPermitted(unsigned int generalUserLevel, unsigned int category)
{
    return TavrinUserLevelFacade().isPermitted(generalUserLevel, category);
}

MMSFUNC::IUserLevel* TavrinFacadeUserLevelRights::userLevel()
{
    // The facade is a temporary that is gone on return, so the pointer handed out must not depend
    // on its lifetime.
    return TavrinUserLevelFacade().userLevel();
}

} // namespace TAVRIN
