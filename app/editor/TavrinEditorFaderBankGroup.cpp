/*
 * Splits the group bank's strips in two: those at the front show members of the rolled-out DCA,
 * worked out at every query, and the rest come from the stored table.
 */
#include "TavrinEditorFaderBankGroup.h"

#include "TavrinEditorFaderBankLayout.h"

namespace TAVRIN {

TavrinEditorFaderBankGroup::TavrinEditorFaderBankGroup()
    : TavrinHUIFaderBankRollOut(FaderBank::Group, TavrinEditorFaderBankLayout::records(FaderBank::Group),
                                TavrinEditorFaderBankLayout::kModelRows)
{
    finishConstruction();
}

TavrinChInfo TavrinEditorFaderBankGroup::getChStripInfo(unsigned int strip) const
{
    const unsigned int fixed = TavrinChInfo::getDCAChNum(false) + TavrinEditorFaderBankLayout::kMasterStrips;
    // With eight DCAs the ZQ8 row has 24 + 8 + 8 = 40 strips, so 40 - 16 = 24 are for roll-out,
    // strips 0 to 23. Those beyond the last member stay empty.
    const unsigned int rollOut = getChStripNum() > fixed ? getChStripNum() - fixed : 0;
    if (strip >= rollOut) {
        return FaderBank::AbstractFaderBank::getChStripInfo(strip);
    }
    const std::vector<TavrinChInfo> members = rollOutMembers();
    return strip < members.size() ? members[strip] : TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
}

unsigned int TavrinEditorFaderBankGroup::constractStripChList()
{
    takeRollOutDCA();
    (void)FaderBank::AbstractFaderBank::constractStripChList();
    (void)setSendsOnFaderTargetBus(static_cast<int>(getSendsOnFaderTargetBus()));
    return 0;
}

} // namespace TAVRIN
