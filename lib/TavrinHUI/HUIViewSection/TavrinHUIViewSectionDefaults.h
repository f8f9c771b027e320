// What most sections answer for the contract operations they have no use
// for: no faders or encoders of their own, every fader write let through,
// addresses taken literally, bank changes, the tap tempo and power save
// ignored, no keys either. A section overrides only what it acts on.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONDEFAULTS_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONDEFAULTS_H

#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"

namespace TAVRIN {

class TavrinHUIViewSectionDefaults : public IHUIViewSection {
public:
    unsigned int entityChanged(const HUISYSTEM::HUISwitch&, SwitchReason) override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUIFader&, FaderReason) override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder&, EncoderReason) override { return 0; }
    unsigned int faderMoved(const HUISYSTEM::HUIFader&, bool& cancel) override
    {
        cancel = false;
        return 0;
    }
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank, bool) override { return 0; }
    unsigned int setTapTempoObject(TavrinHUITapTempo*) override { return 0; }
    unsigned int setPowerSave(bool) override { return 0; }
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const override { return true; }
};

}  // namespace TAVRIN

#endif
