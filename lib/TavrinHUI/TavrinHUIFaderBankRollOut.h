// Base of the panel banks that roll out the members of the DCA selected
// last (group and custom bank): keeps that DCA, registers with the DCA
// list for rebuilds and finishes the construction that the base leaves to
// the most derived bank.
#ifndef TAVRINHUI_TAVRINHUIFADERBANKROLLOUT_H
#define TAVRINHUI_TAVRINHUIFADERBANKROLLOUT_H

#include "TavrinHUI/TavrinHUIFaderBankLayout.h"

namespace TAVRIN {

class TavrinHUIFaderBankRollOut : public FaderBank::AbstractFaderBank {
public:
    ~TavrinHUIFaderBankRollOut() override;
    unsigned int setSendsOnFaderTargetBus(int) override { return 0; }
    int rollOutDCA() const { return m_rollOutDCA; }

protected:
    explicit TavrinHUIFaderBankRollOut(FaderBank::KindOfFaderBank kind);
    // A bank of another strip table (the editor's), with the same roll-out.
    TavrinHUIFaderBankRollOut(FaderBank::KindOfFaderBank kind, const FaderBankChStripInfo* records,
                              unsigned int recordNum);
    // Registers with the DCA list, builds the strips, exchanges the stereo
    // side of the selected channel; the derived constructor's last step.
    void finishConstruction();
    // The bank's selected channel names the roll-out DCA when it is a DCA
    // or a group; anything else keeps the last one.
    void takeRollOutDCA();
    std::vector<TavrinChInfo> rollOutMembers() const;
    // The custom strip sources of the current model ("ZQ8"'s for an unknown
    // one), array index of "ChStrip" = strip.
    static void bindCustomSources(MMSFUNC::FieldCollectionForZQ& fields, MMSFUNC::MMSAddress& sources);
    static TavrinChInfo customSource(const MMSFUNC::MMSAddress& sources, unsigned int strip);
    // The custom list: strips below sourceNum from their sources (roll-out
    // placeholders take the next member), the rest from the table.
    void buildCustomList(const MMSFUNC::MMSAddress& sources, unsigned int sourceNum);

    int m_rollOutDCA;
};

} // namespace TAVRIN

#endif
