// The keys that choose the sends-on-fader target (AUX 1 to 8, the six
// stereo AUX pairs, FX1 and FX2) and the TAP key. A press writes the
// target bus, the key of the current target ends the mode; around the
// target the cue and the selected channel follow as the preferences ask,
// and the tap interval is copied into every effect's tempo.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONSENDSONFADER_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONSENDSONFADER_H

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/HUIEntity/HUISwitch.h"

#include <memory>
#include <string>
#include <vector>

namespace FXAPI {
class FxModelAccess;
}

namespace TAVRIN {

class TavrinHUIViewSectionSendsOnFader : public TavrinHUIViewSectionBase {
public:
    static const unsigned int kAuxKeys = 14;
    static const unsigned int kTargetKeys = 16;
    static const unsigned int kTapKey = 16;
    static const unsigned int kKeys = 17;
    static const unsigned int kLastBus = 16;
    static const unsigned int kLastCueBus = 14;
    static const unsigned char kKeyCode = 150;
    static const unsigned char kSelectionCode = 96;
    static const unsigned int kTargetSlot = 7;
    static const unsigned int kSelectedChSlot = 8;
    static const unsigned int kTapSlot = 9;
    static const unsigned int kFirstCueSlot = 10;
    static const unsigned int kFirstStMixCueSlot = 18;
    static const unsigned int kAutoSelectCueSlot = 30;
    static const unsigned int kSelCueLinkSlot = 31;

    TavrinHUIViewSectionSendsOnFader();
    ~TavrinHUIViewSectionSendsOnFader() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    using TavrinHUIViewSectionBase::entityChanged;
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind, bool forced) override;
    unsigned int setTapTempoObject(TavrinHUITapTempo* tapTempo) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;

    // The section follows the target parameter itself.
    unsigned int setSendsOnFaderMode(bool on, unsigned int target);
    unsigned int eventRefresh();

    // The channel of a target bus (invalid for 0 and the FX targets), and
    // the bus of a channel (0 for channels that are no target).
    static TavrinChInfo getSelChSetting(unsigned int bus);
    static unsigned int busOfChannel(const TavrinChInfo& ch);
    // The element of target key `index` (0 AUX 1 .. 15 FX2) on the board.
    static std::string keyElement(const std::string& board, unsigned int index);
    unsigned int getAuxLinkBus(unsigned int bus) const;

    const std::string& board() const { return m_Board; }
    unsigned int targetBus() const { return m_TargetBus; }
    unsigned int cueMask() const { return m_CueMask; }
    const TavrinChInfo& selectedChannel() const { return m_SelectedCh; }
    HUISYSTEM::HUISwitch& key(unsigned int index) { return *m_Keys[index % kKeys]; }
    size_t fxAccessors() const { return m_Fx.size(); }

private:
    void setupTargetKey(unsigned int index);
    void setupTapKey();
    unsigned int bindFlag(unsigned int slot, const char* address);
    unsigned int setupFxAccessor();
    void deleteFxAccessors();
    unsigned int setFxInterval(const char* name, FXAPI::FxModelAccess& accessor, const JVariant& value);
    unsigned int setCueStatus(unsigned int bus, bool on);
    unsigned int setFromTargetBusToCue(unsigned int bus, bool exclusive);
    unsigned int setFromTargetBusToSelch(unsigned int bus);
    unsigned int changeTargetBus(const TavrinChInfo& ch);
    static unsigned int cueSlot(unsigned int bus);
    static unsigned int mirrorBus(unsigned int value);
    bool onPanelBoard() const { return m_Board == "PNCOM"; }

    std::unique_ptr<HUISYSTEM::HUISwitch> m_Keys[kKeys];
    TavrinHUITapTempo* m_pTapTempo;
    FaderBank::KindOfFaderBank m_BankKind;
    TavrinChInfo m_SelectedCh;
    unsigned int m_TargetBus;
    std::vector<FXAPI::FxModelAccess*> m_Fx;
    unsigned int m_CueMask;
    bool m_AutoSelectCue;
    bool m_SelCueLink;
    std::string m_Board;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    std::unique_ptr<TavrinMMSLinkControl> m_pLinkControl;
};

}  // namespace TAVRIN

#endif
