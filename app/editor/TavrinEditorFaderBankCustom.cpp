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
    const unsigned int sources = n > master ? n - master : 0;
    buildCustomList(m_stripSource, sources);
    // A source that names no channel shows an empty strip: an invalid
    // identity would make a live strip whose bindings resolve to nothing.
    for (unsigned int i = 0; i < sources && i < m_stripChList.size(); ++i) {
        if (!m_stripChList[i].isValid()) {
            m_stripChList[i] = TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
        }
    }
    (void)setSendsOnFaderTargetBus(static_cast<int>(getSendsOnFaderTargetBus()));
    return 0;
}

} // namespace TAVRIN
