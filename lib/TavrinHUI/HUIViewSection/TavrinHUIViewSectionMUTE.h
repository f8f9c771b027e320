// The two mute-master keys of the panel: each toggles its master by itself
// and lights while the master is on.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMUTE_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMUTE_H

#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"
#include "UI/HUIEntity/HUISwitch.h"

namespace TAVRIN {

// The board that carries the common keys of a console model: "PLCOM" on
// the ZQ-RACK, "PNCOM" on every other model.
const char* tavrinHUICommonBoardName();

class TavrinHUIViewSectionMUTE : public IHUIViewSection {
public:
    TavrinHUIViewSectionMUTE();
    ~TavrinHUIViewSectionMUTE() override;

    unsigned int initialize() override;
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

    HUISYSTEM::HUISwitch& inputKey() { return m_InputKey; }
    HUISYSTEM::HUISwitch& fxKey() { return m_FxKey; }

private:
    void setUpKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address);

    HUISYSTEM::HUISwitch m_InputKey;
    HUISYSTEM::HUISwitch m_FxKey;
};

}  // namespace TAVRIN

#endif
