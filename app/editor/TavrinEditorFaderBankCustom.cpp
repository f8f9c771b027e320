#include "TavrinEditorFaderBankCustom.h"

#include "TavrinEditorFaderBankLayout.h"

namespace TAVRIN {

TavrinEditorFaderBankCustom::TavrinEditorFaderBankCustom()
    : TavrinHUIFaderBankRollOut(FaderBank::Custom, TavrinEditorFaderBankLayout::records(FaderBank::Custom),
                                TavrinEditorFaderBankLayout::kModelRows)
{
    bindCustomSources(m_sourceFields, m_stripSource);
    finishConstruction();
}

unsigned int TavrinEditorFaderBankCustom::constractStripChList()
{
    // The strips before the master section come from their sources.
    const unsigned int n = getChStripNum();
    const unsigned int master = TavrinEditorFaderBankLayout::kMasterStrips;
    buildCustomList(m_stripSource, n > master ? n - master : 0);
    (void)setSendsOnFaderTargetBus(static_cast<int>(getSendsOnFaderTargetBus()));
    return 0;
}

} // namespace TAVRIN
