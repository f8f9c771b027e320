// One area of the hardware panel as the base view layer drives it. The
// layer attaches a section with setParent, initialises it once, routes bank
// changes, the tap tempo object and power save to it, and finalises it
// before deleting it (channel-strip sections are never finalised).
#ifndef TAVRINHUI_HUIVIEWSECTION_IHUIVIEWSECTION_H
#define TAVRINHUI_HUIVIEWSECTION_IHUIVIEWSECTION_H

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "UI/HUISystem/hui_EntityListeners.h"
#include "UI/HUISystem/hui_HUIObject.h"

namespace TAVRIN {

class TavrinHUITapTempo;

// Timer ids of the panel's view objects. All panel objects share the panel
// system's one timer manager, and adding a timer under an id that is
// already there hands that timer to the new owner, so the sections the
// layer shows in turn must never share an id.
//
//   owner                           ids
//   channel-strip section, kind k   0x10000 + 0x10 k  selection lock
//   (k = 0 Input1 .. 4 Custom)      0x10001 + 0x10 k  stereo-link gesture
//                                   0x10100 + k       meter refresh
//   fader bank section              0x30000           key combination
//   effect section                  0x40000 hold-off, 0x40100 meters
//   view layer                      0x50000           bank follow, 30 ms
//   master section                  0x50100           meter refresh
//   meter section                   0x60000           meter refresh
//   stereo input section            0x90000 hold-off, 0x90100 meters
//   user-defined key section        0xA0000 + switch  (1 to 7, 7 the foot switch)
//   tap tempo                       0x6000            beat LEDs
//   single strips / GEQ bands       0x1000.. / 0x2000.. (TavrinHUIPanelTimerIds)
struct TavrinHUIViewSectionTimerIds {
    static const unsigned int kStripLockBase = 0x10000u;
    static const unsigned int kStripLinkBase = 0x10001u;
    static const unsigned int kStripKindStep = 0x10u;
    static const unsigned int kStripMeterBase = 0x10100u;
    static const unsigned int kFaderBankCombination = 0x30000u;
    static const unsigned int kFxHoldOff = 0x40000u;
    static const unsigned int kFxMeter = 0x40100u;
    static const unsigned int kLayer = 0x50000u;
    static const unsigned int kMasterMeter = 0x50100u;
    static const unsigned int kMeter = 0x60000u;
    static const unsigned int kStinHoldOff = 0x90000u;
    static const unsigned int kStinMeter = 0x90100u;
    static const unsigned int kUserKeyBase = 0xA0000u;
    static const unsigned int kUserKeyCount = 8;
    static const unsigned int kFootSwitchKey = 7;
    static const unsigned int kTapTempoLed = 0x6000u;
    static const unsigned int kBankKinds = 5;

    static constexpr unsigned int stripLock(FaderBank::KindOfFaderBank kind)
    {
        return kStripLockBase + kStripKindStep * static_cast<unsigned int>(kind);
    }
    static constexpr unsigned int stripLink(FaderBank::KindOfFaderBank kind)
    {
        return kStripLinkBase + kStripKindStep * static_cast<unsigned int>(kind);
    }
    static constexpr unsigned int stripMeter(FaderBank::KindOfFaderBank kind)
    {
        return kStripMeterBase + static_cast<unsigned int>(kind);
    }
    static constexpr unsigned int userKey(unsigned int sw) { return kUserKeyBase + sw; }
};

class IHUIViewSection : public HUISYSTEM::HUIObject,
                        public HUISYSTEM::IHUISwitchEventListener,
                        public HUISYSTEM::IHUIFaderEventListener,
                        public HUISYSTEM::IHUIEncoderEventListener {
public:
    // Built without a parent: the layer attaches it, which hands it the
    // layer's model-data and expression collections.
    IHUIViewSection() : HUISYSTEM::HUIObject(nullptr) {}
    ~IHUIViewSection() override {}

    // Every section resolves the addresses bound inside it literally.
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject& requester,
                                  HUISYSTEM::HUIString& address) const override = 0;

    virtual unsigned int initialize() = 0;
    virtual unsigned int finalize() = 0;
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override = 0;
    unsigned int entityChanged(const HUISYSTEM::HUIFader& fader, FaderReason reason) override = 0;
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder& encoder, EncoderReason reason) override = 0;
    // forced is false only on the first call to a freshly initialised
    // channel-strip section.
    virtual unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind, bool forced) = 0;
    // The panel's one tap tempo object; sections that keep it do not own it.
    virtual unsigned int setTapTempoObject(TavrinHUITapTempo* tapTempo) = 0;
    virtual unsigned int setPowerSave(bool on) = 0;
    // Every section leaves cancel false, so every fader write goes through.
    unsigned int faderMoved(const HUISYSTEM::HUIFader& fader, bool& cancel) override = 0;

private:
    IHUIViewSection(const IHUIViewSection&) = delete;
    IHUIViewSection& operator=(const IHUIViewSection&) = delete;
};

}  // namespace TAVRIN

#endif
