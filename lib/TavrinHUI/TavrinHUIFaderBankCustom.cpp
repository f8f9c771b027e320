/*
 * Fills the custom bank from per-strip sources, which the constructor binds before it calls
 * finishConstruction.
 */
#include "TavrinHUI/TavrinHUIFaderBankCustom.h"

namespace TAVRIN {

TavrinHUIFaderBankCustom::TavrinHUIFaderBankCustom() : TavrinHUIFaderBankRollOut(FaderBank::Custom)
{
    bindCustomSources(m_sourceFields, m_stripSource);
    finishConstruction();
}

bool TavrinHUIFaderBankCustom::isRollOut(unsigned int strip)
{
    // Asks the strip's source, not the built list, where a member may stand in the placeholder's
    // position.
    return customSource(m_stripSource, strip).getCategory() == TavrinChInfo::CHCAT_ROLL_OUT;
}

unsigned int TavrinHUIFaderBankCustom::constractStripChList()
{
    // Every strip but the last comes from its source.
    const unsigned int n = getChStripNum();
    // The check for 0 keeps the unsigned subtraction from wrapping.
    buildCustomList(m_stripSource, n > 0 ? n - 1 : 0);
    return 0;
}

} // namespace TAVRIN
