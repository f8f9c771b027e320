// The fader strips of the panel for one fader bank: the strips of the
// console model, the channel-name displays with their sends-on-fader
// pop-ups, the stereo-link gesture of two SEL keys and the selected
// channel written from a strip.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONCHSTRIP_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONCHSTRIP_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIDisplayViewParts.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/HUIEntity/HUIDisplay.h"

#include <memory>
#include <string>

namespace TAVRIN {

class TavrinHUIViewSectionChStrip : public TavrinHUIViewSectionBase,
                                    public ITavrinHUIChStripSelChEventListener,
                                    public HUISYSTEM::ITavrinHUIDisplayUpdateObserver {
public:
    static const unsigned int kStrips = 32;
    static const unsigned int kNameDisplays = 4;
    static const unsigned int kNoBank = 7;
    static const unsigned int kSelectionLockMs = 150;
    static const unsigned int kLinkHoldMs = 180;
    static const unsigned int kLinkConfirmMs = 300;
    static const unsigned int kMeterMs = 40;
    // The highest sends-on-fader target: 8 mix buses, 6 stereo mixes, 2 FX.
    static const unsigned int kLastSendsTarget = 16;
    enum Slot : unsigned int { SLOT_SELECTED_CH = 5, SLOT_TARGET_NAME = 7, SLOT_BRIGHTNESS_SELECT = 8 };

    // The section of one bank kind (0 Input1 .. 4 Custom) takes the timer
    // ids of that kind, so the five sections never take over each other's.
    explicit TavrinHUIViewSectionChStrip(FaderBank::KindOfFaderBank bankKind);
    ~TavrinHUIViewSectionChStrip() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind, bool forced) override;

    unsigned int update(bool first, bool second) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    // Collection-level notices are the strips' business.
    unsigned int dataChanged(const ModelFramework::IModelDataCollection&, const unsigned int*, size_t,
                             unsigned int) override
    {
        return 0;
    }
    using HUISYSTEM::HUIObject::dataChanged;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    unsigned int selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed) override;
    unsigned int selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo) override;
    unsigned int elementsMoved(HUISYSTEM::TavrinHUIDisplayViewParts* part) override;

    bool isInitializeView() const { return m_Initialized; }
    unsigned int setChStripCollection(TavrinChStripCollection* collection);
    unsigned int setMuteGroupMaster(unsigned int mask);
    // 0 when something changed, 0x80000000 when both equal the stored ones.
    unsigned int setSendsOnFaderMode(bool active, unsigned int bus);

    unsigned int setChannelStrip(const TavrinChInfo& ch, unsigned int strip, unsigned int limit, bool rollOut);
    unsigned int setSelCHMemory(unsigned int strip);
    static bool stereoLinkCapable(int category);
    static bool stereoLinkCapable(const TavrinChInfo& first, const TavrinChInfo& second);
    unsigned int makeSendsOnFaderMessage(std::string& out);
    unsigned int showSendsOnFaderMessage(bool active, FaderBank::KindOfFaderBank kind);
    // The channel a sends-on-fader target shows and its label; category 0
    // for no target.
    static TavrinChInfo sendsTargetChannel(unsigned int bus, std::string* label);

    unsigned int stripCount() const { return m_StripCount; }
    unsigned int bankKind() const { return m_BankKind; }
    unsigned int linkState() const { return m_LinkState; }
    bool selectionLocked() const { return m_SelectionLock; }
    unsigned int selectionLockTimerId() const { return m_LockTimerId; }
    unsigned int linkTimerId() const { return m_LinkTimerId; }
    unsigned int meterTimerId() const { return m_MeterTimerId; }
    unsigned int sendsBus() const { return m_SendsBus; }
    bool sendsActive() const { return m_SendsActive; }
    const TavrinChInfo& selectedDca() const { return m_SelectedDca; }
    const TavrinChInfo& channelOnStrip(unsigned int strip) const { return m_StripChannels[strip % kStrips]; }
    TavrinHUIChStrip& strip(unsigned int index) { return m_Strips[index % kStrips]; }
    HUISYSTEM::HUIDisplay& nameDisplay(unsigned int index) { return m_NameDisplays[index % kNameDisplays]; }
    HUISYSTEM::TavrinHUIDisplayViewParts& popup(unsigned int index) { return *m_Popups[index % kNameDisplays]; }

private:
    void bindNameBrightness(bool bank1);
    void resetLink();
    void toggleStereoLink();
    unsigned int writeStripChannel(const TavrinChInfo& ch, unsigned int strip);

    unsigned char m_StripCount;
    TavrinChStripCollection* m_pCollection;
    unsigned int m_BankKind;
    bool m_SendsActive;
    unsigned int m_SendsBus;
    TavrinChInfo m_SelectedDca;
    TavrinChInfo m_StripChannels[kStrips];
    bool m_Built;
    // Before the strips: a strip's name fields draw on these displays, so
    // the displays must outlive them.
    HUISYSTEM::HUIDisplay m_NameDisplays[kNameDisplays];
    std::unique_ptr<HUISYSTEM::TavrinHUIDisplayViewParts> m_Popups[kNameDisplays];
    TavrinHUIChStrip m_Strips[kStrips];
    TavrinChInfo m_LastPressed;
    unsigned int m_OutputOffset;
    unsigned int m_LinkState;
    TavrinChInfo m_FirstLink;
    TavrinChInfo m_SecondLink;
    unsigned int m_FirstNameDisplay;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    std::unique_ptr<TavrinMMSLinkControl> m_pLinkControl;
    bool m_SelectionLock;
    TavrinChInfo m_LockedChannel;
    unsigned int m_LockTimerId;
    unsigned int m_LinkTimerId;
    unsigned int m_MeterTimerId;
    bool m_Initialized;
};

}  // namespace TAVRIN

#endif
