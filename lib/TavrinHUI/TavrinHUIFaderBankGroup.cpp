/*
 * Splits the group bank into front strips, filled from the members of the roll-out DCA, and the
 * remaining strips, which come from the base layout. A rebuild takes the DCA first and then runs
 * the base class's rebuild.
 */
#include "TavrinHUI/TavrinHUIFaderBankGroup.h"

namespace TAVRIN {

TavrinHUIFaderBankGroup::TavrinHUIFaderBankGroup() : TavrinHUIFaderBankRollOut(FaderBank::Group)
{
    // Called here because virtual calls made in a base constructor would not yet reach this
    // class's overrides.
    finishConstruction();
}

bool TavrinHUIFaderBankGroup::isRollOutStrip(unsigned int strip) const
{
    // With 33 strips and 8 DCAs this is strip < 24. The subtraction is unsigned, so the bank needs
    // at least one strip more than there are DCAs.
    return strip < getChStripNum() - TavrinChInfo::getDCAChNum(false) - 1;
}

bool TavrinHUIFaderBankGroup::isRollOut(unsigned int strip)
{
    return isRollOutStrip(strip);
}

TavrinChInfo TavrinHUIFaderBankGroup::getChStripInfo(unsigned int strip) const
{
    if (!isRollOutStrip(strip)) {
        return FaderBank::AbstractFaderBank::getChStripInfo(strip);
    }
    const std::vector<TavrinChInfo> members = rollOutMembers();
    // Front strips beyond the last member stay empty.
    return strip < members.size() ? members[strip] : TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
}

unsigned int TavrinHUIFaderBankGroup::constractStripChList()
{
    takeRollOutDCA();
    return FaderBank::AbstractFaderBank::constractStripChList();
}

} // namespace TAVRIN
