#include "TavrinHUI/TavrinHUIFaderBankRollOut.h"

namespace TAVRIN {

TavrinHUIFaderBankRollOut::TavrinHUIFaderBankRollOut(FaderBank::KindOfFaderBank kind)
    : FaderBank::AbstractFaderBank(kind, TavrinHUIFaderBankLayout::records(kind), TavrinHUIFaderBankLayout::kModelRows,
                                   true),
      m_rollOutDCA(-1)
{
}

TavrinHUIFaderBankRollOut::~TavrinHUIFaderBankRollOut()
{
    (void)FaderBank::DCAChList::getInstance().unregisterDataChangeCallBack(this);
}

void TavrinHUIFaderBankRollOut::finishConstruction()
{
    (void)FaderBank::DCAChList::getInstance().registerDataChangeCallBack(this);
    (void)constractStripChList();
    (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
}

void TavrinHUIFaderBankRollOut::takeRollOutDCA()
{
    const TavrinChInfo selected = getCurrentSelectedChOnFaderBank();
    if (selected.getCategory() == TavrinChInfo::CHCAT_DCA || selected.getCategory() == TavrinChInfo::CHCAT_GROUP) {
        m_rollOutDCA = selected.getId();
    }
}

std::vector<TavrinChInfo> TavrinHUIFaderBankRollOut::rollOutMembers() const
{
    // -1 taken as unsigned is beyond every DCA: no members.
    return FaderBank::DCAChList::getInstance().getDCAStripChList(static_cast<unsigned int>(m_rollOutDCA));
}

} // namespace TAVRIN
