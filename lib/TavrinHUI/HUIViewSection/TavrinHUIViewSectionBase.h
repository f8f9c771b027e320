// What most panel sections answer alike: every address bound inside them
// is used literally, faders are never held back, and the calls a section
// has nothing to do with answer 0. A section overrides what it acts on.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONBASE_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONBASE_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"

namespace TAVRIN {

class TavrinHUIViewSectionBase : public IHUIViewSection {
public:
    unsigned int finalize() override { return 0; }
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const override { return true; }
    unsigned int entityChanged(const HUISYSTEM::HUISwitch&, SwitchReason) override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUIFader&, FaderReason) override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder&, EncoderReason) override { return 0; }
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank, bool) override { return 0; }
    unsigned int setTapTempoObject(TavrinHUITapTempo*) override { return 0; }
    unsigned int setPowerSave(bool) override { return 0; }
    unsigned int faderMoved(const HUISYSTEM::HUIFader&, bool& cancel) override
    {
        cancel = false;
        return 0;
    }

protected:
    // Writes a channel as the console's selected channel with the code of
    // the strip that chose it; the write's result, 0x80000000 when the
    // section binds nothing or the tree has no such parameter.
    unsigned int writeSelectedChannel(const TavrinChInfo& ch, unsigned char stripCode);
};

// The board that carries the common keys of a console model: "PLCOM" on
// the ZQ-RACK, "PNCOM" on every other model.
const char* tavrinHUICommonBoardName();

}  // namespace TAVRIN

#endif
