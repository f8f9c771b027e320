/*
 * Answers stereo-partner questions by turning the module into a channel, putting the question to a
 * TavrinMMSLinkControl and, for a pair, turning the resulting channel back into a module.
 */
#include "TavrinMMS/TavrinMMSStereoLink.h"

#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace TAVRIN {

namespace {
TavrinChInfo channelOf(const MMSFUNC::TavrinModuleInfo& module)
{
    // Start values that mean no channel, so both are defined even if getChInfo() writes neither.
    int category = TavrinChInfo::CHCAT_NONE;
    int id = -1;
    module.getChInfo(category, id);
    return TavrinChInfo(category, id, false);
}
}  // namespace

bool TavrinMMSStereoLink::isStereoLink(MMSFUNC::FieldCollection& collection,
                                       const MMSFUNC::TavrinModuleInfo& module) const
{
    TavrinMMSLinkControl control;
    return (control.initialize(collection) & 0x80000000u) == 0 && control.isStereoLink(channelOf(module));
}

bool TavrinMMSStereoLink::getStereoLinkPair(MMSFUNC::FieldCollection& collection,
                                            const MMSFUNC::TavrinModuleInfo& module,
                                            MMSFUNC::TavrinModuleInfo& partner) const
{
    TavrinMMSLinkControl control;
    TavrinChInfo pair(TavrinChInfo::CHCAT_NONE, -1, false);
    // The order matters: the pair is asked for only after initialize() succeeded, and partner
    // stays untouched when either result has its top bit set.
    if ((control.initialize(collection) & 0x80000000u) != 0 ||
        (control.getStereoLinkPair(channelOf(module), pair) & 0x80000000u) != 0) {
        return false;
    }
    return partner.setChInfo(pair.getCategory(), pair.getId()) == 0 && partner.isValid();
}

void TavrinMMSStereoLink::install(bool on)
{
    // A function-local static lasts until the program ends, so the registered pointer stays valid
    // after this call.
    static const TavrinMMSStereoLink s_link;
    MMSFUNC::setStereoLink(on ? &s_link : nullptr);
}

}  // namespace TAVRIN
