// One channel strip of the hardware panel: SEL, CUE and ON keys, the motor
// fader and the channel-colour LED bound to whatever channel the owning
// section assigns with setChInfo.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHSTRIP_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHSTRIP_H

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIMeterSource.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/HUIEntity/HUIDisplay.h"
#include "UI/HUIEntity/HUIEncoder.h"
#include "UI/HUIEntity/HUIFader.h"
#include "UI/HUIEntity/HUILed.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <memory>
#include <string>

namespace TAVRIN {

class TavrinHUIChNameNormalDisplay;

class ITavrinHUIChStripSelChEventListener {
public:
    virtual unsigned int selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed) = 0;
    virtual unsigned int selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo) = 0;
    virtual ~ITavrinHUIChStripSelChEventListener() {}
};

// Timer ids of strips and GEQ bands share one timer manager: each kind
// takes its ids from a range of its own so no object takes over another's.
class TavrinHUIPanelTimerIds {
public:
    static const unsigned int kStripBase = 0x1000u;
    static const unsigned int kBandBase = 0x2000u;
    // 0x1001, 0x1002, ... wrapping inside the strip range.
    static unsigned int nextStripTimerId();
    // One id per band strip object, 0x2001, 0x2002, ... inside the band
    // range: the view section builds its band strips without a band.
    static unsigned int nextBandTimerId();
};

class TavrinHUIChStrip : public HUISYSTEM::HUIObject,
                         public HUISYSTEM::IHUISwitchEventListener,
                         public HUISYSTEM::IHUIFaderEventListener,
                         public HUISYSTEM::IHUIEncoderEventListener,
                         public HUISYSTEM::IHUILedColorInfoEventListener,
                         public HUISYSTEM::IHUISwitchModelValueChangedObserver {
public:
    static const unsigned int kColorEntries = 9;
    static const unsigned int kFirstCalibrationSlot = 11;
    static const unsigned int kCalibrationEnd = 38;
    static const unsigned int kDcas = 8;
    static const unsigned int kFirstDcaOnSlot = 4;
    static const unsigned int kDcaDebounceMs = 100;

    TavrinHUIChStrip();
    ~TavrinHUIChStrip() override;

    unsigned int initialize();
    unsigned int finalize();
    unsigned int setEventListerner(ITavrinHUIChStripSelChEventListener* listener);
    unsigned int setChStripNo(unsigned int type, unsigned int number);
    unsigned int setChInfo(const TavrinChInfo& ch, bool rollOut, bool force);

    unsigned int setSELInfo(const TavrinChInfo& ch, const char* element);
    unsigned int setCueInfo(const TavrinChInfo& ch, const char* element);
    unsigned int setOnInfo(const TavrinChInfo& ch, const char* element);
    unsigned int setFaderInfo(const TavrinChInfo& ch, const char* element);
    unsigned int setChColorInfo(const TavrinChInfo& ch, const char* element);
    // The three-segment meter; an L/R module shows the larger of its sides.
    unsigned int setMeterInfo(const TavrinChInfo& ch, const char* element);
    // The section's meter pass: the meter LEDs and the name display's
    // gain-reduction marks.
    unsigned int viewMeter();
    // The level encoder and its LED ring of FX and stereo-input strips.
    unsigned int setEncoderInfo(const TavrinChInfo& ch, const char* element);
    unsigned int setLevelIndicatorInfo(const TavrinChInfo& ch, const char* element);
    unsigned int setChNameInfo(HUISYSTEM::HUIDisplay* display, unsigned int unused, unsigned char entityBase,
                               unsigned short x, unsigned short y, const TavrinChInfo& ch);
    unsigned int updateChName(const TavrinChInfo& ch, bool rollOut);
    unsigned int updateRollOutLine(bool on);
    TavrinHUIChNameNormalDisplay* nameDisplay() const { return m_pNameDisplay.get(); }

    unsigned int update(bool first, bool second) override;
    unsigned int hide() override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    // DCA assignment changes: handled once, 100 ms after the last of a burst.
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    unsigned int modelChanged(HUISYSTEM::HUISwitch* key, unsigned int slot,
                              const ModelFramework::IModelData& data) override;
    using HUISYSTEM::HUIObject::dataChanged;

    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int entityChanged(const HUISYSTEM::HUIFader& fader, FaderReason reason) override;
    unsigned int faderMoved(const HUISYSTEM::HUIFader& fader, bool& refuse) override;
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder& encoder, EncoderReason reason) override;
    unsigned int getColor(HUISYSTEM::IHUILedColorInfoEventListener::led_color_t& colour, const ModelFramework::IModelData& data,
                          bool reload) override;

    // The channel part of an address ("InputChannel:5"), empty for kinds
    // without parameters.
    static std::string channelPart(const TavrinChInfo& ch);
    // Address tail of one element of the strip; with a sends-on-fader
    // target (1 to 8 mix, 9 to 14 stereo mix, 15 and up FX) the fader's On
    // and Level become the send's; an FX return has no FX send.
    static std::string elementSuffix(unsigned int element, unsigned int sendsTarget = 0, bool fxReturn = false);
    static bool isBusKind(int category);
    static bool isSendSource(int category);

    // Bit k: mute master k is on (0 inputs and stereo inputs, 1 FX returns,
    // 2 to 5 mute groups 0 to 3), as the owning section reads them.
    unsigned int setMuteGroupMaster(unsigned int mask);
    unsigned int muteMasterMask() const { return m_MuteMasterMask; }
    unsigned int muteMembership() const { return m_MuteMembership; }
    // Bit 0 on, bit 1 held by a mute master, bit 2 mute safe, bit 3 mute
    // temporarily off.
    unsigned int onLedStatus() const { return m_OnLedStatus; }
    static unsigned int onSwitchStatusFor(unsigned int status, bool sendsOnFader);
    // 0 dark, 1 lit, 2 blinking.
    unsigned int determineOnLEDLightStatus() const;
    // Freezes the ON LED until the next setOnInfo.
    unsigned int setONDisable(bool lit);

    // Hooks the SEL key to the GUI: its presses become button events for
    // id and its LED shows the value of address (0 dark, 1 lit, 2 to 11 lit
    // with blink kinds 1 to 10). Takes effect at the key's next binding.
    unsigned int setupSelSWEventHook(bool on, const UIWidgets::PanelId& id, const HUISYSTEM::HUIString& address);
    unsigned int setupGUIEventSwitch(HUISYSTEM::HUISwitch* key, const HUISYSTEM::HUIString& address, unsigned int slot);
    bool guiHook() const { return m_GuiHook; }

    unsigned int setSendsOnFaderMode(unsigned int target);
    unsigned int setBankSelect(FaderBank::KindOfFaderBank kind);
    unsigned int sendsTarget() const { return m_SendsTarget; }
    bool isSendLevel() const;
    bool isFadingOn() const;
    bool isFading() const { return !isSendLevel() && isFadingOn(); }
    unsigned int fadingOff();
    // The level the fader shows for a channel in the strip's mode.
    std::string faderAddress(const TavrinChInfo& ch) const;
    // The level the encoder and the level indicator show: the send's in
    // sends-on-fader mode whatever the channel kind, no monitor case.
    std::string encoderAddress(const TavrinChInfo& ch) const;
    // Lit segments of the three-segment meter; values with the no-level
    // bit (128 and above) light nothing.
    static unsigned int meterSegments(unsigned int value);

    const TavrinChInfo& chInfo() const { return m_ChInfo; }
    unsigned int stripNo() const { return m_StripNo; }
    unsigned char faderCode() const { return m_FaderCode; }
    unsigned int timerId() const { return m_TimerId; }
    unsigned int onSwitchStatus() const { return m_OnSwitchStatus; }
    bool autoSelInput() const { return m_AutoSelInput; }
    bool parentDcaMuted() const { return m_ParentDcaMuted; }
    bool levelLinkHeld() const { return m_LevelLinkHeld; }
    unsigned int dcaAssignCache() const { return m_DcaAssignCache; }
    unsigned int dcaRecomputes() const { return m_DcaRecomputes; }
    bool autoSelOutput() const { return m_AutoSelOutput; }
    HUISYSTEM::HUISwitch& selKey() { return m_SelKey; }
    HUISYSTEM::HUISwitch& cueKey() { return m_CueKey; }
    HUISYSTEM::HUISwitch& onKey() { return m_OnKey; }
    HUISYSTEM::HUIFader& fader() { return m_Fader; }
    HUISYSTEM::HUILed& colorLed() { return m_ColorLed; }
    HUISYSTEM::HUIEncoder& encoder() { return m_Encoder; }
    HUISYSTEM::HUIIndicator& levelIndicator() { return m_LevelIndicator; }
    HUISYSTEM::HUIIndicator& meterIndicator() { return m_MeterIndicator; }
    bool stereoMeter() const { return m_StereoMeter; }
    const TavrinHUIMeterSource& meter1() const { return m_Meter1; }
    const TavrinHUIMeterSource& meter2() const { return m_Meter2; }
    bool encoderBound() const { return m_EncoderBound; }

    // What the panel sections ask of a strip they blank or rebind.
    // Parks the fader at a position of its own scale.
    unsigned int setDefaultFaderPosi(unsigned int position);
    // One look for the key whatever its parameter says: lit or dark.
    unsigned int setSELDisable(bool lit);
    unsigned int setCUEDisable(bool lit);
    // Reads the auto-select preferences again.
    unsigned int updateAutoSelInfo();

private:
    struct ColorEntry {
        char name[10];
        unsigned short red, green, blue;
    };

    static std::string mixingAddress(const TavrinChInfo& ch, unsigned int element);
    void bindKey(HUISYSTEM::HUISwitch& key, const char* element, HUISYSTEM::HUISwitch::ButtonType type);
    static void onOffStates(HUISYSTEM::HUISwitch& key);
    void loadCHColorCalibrationData();
    void evaluateRightMeter(const TavrinChInfo& ch);
    void readAutoSelect();
    unsigned int onOnSwitchPressed(int category);
    unsigned int onOnSwitchReleased(int category);
    unsigned int writeOn(bool on);
    void selectIfAutomatic(bool input);
    void updateDCAAssignCache();
    void updateDCAOnCache();
    void updateOnLED();
    void updateMuteGroupStatus();
    void setOnLedBit(unsigned int bit, bool on);
    bool slotOn(unsigned int slot, bool& on) const;
    unsigned int onStateChangeEvent(int category, bool on);
    bool onKeyIgnored(int category) const;
    unsigned int onSlot() const;
    unsigned int setMuteTemporaryOff(bool on);
    void observeDcaAssignments(bool on);
    unsigned int clearLevelLinkInfo();
    unsigned int writeLevelUnlink(bool unlinked);
    static bool isOutputKind(int category);
    static std::string stereoRelationAddress(const TavrinChInfo& ch);
    bool partnerOf(const TavrinChInfo& ch, TavrinChInfo& partner) const;
    static bool isInputKindForSelection(int category);

    HUISYSTEM::HUISwitch m_SelKey;
    HUISYSTEM::HUISwitch m_CueKey;
    HUISYSTEM::HUISwitch m_OnKey;
    HUISYSTEM::HUILed m_ColorLed;
    HUISYSTEM::HUIFader m_Fader;
    HUISYSTEM::HUIEncoder m_Encoder;
    HUISYSTEM::HUIIndicator m_LevelIndicator;
    HUISYSTEM::HUIIndicator m_MeterIndicator;
    bool m_StereoMeter;
    TavrinHUIMeterSource m_Meter1;
    TavrinHUIMeterSource m_Meter2;
    bool m_EncoderBound;
    std::unique_ptr<TavrinHUIChNameNormalDisplay> m_pNameDisplay;
    TavrinChInfo m_ChInfo;
    bool m_RollOut;
    unsigned int m_StripNo;
    unsigned char m_FaderCode;
    ITavrinHUIChStripSelChEventListener* m_pSelListener;
    unsigned int m_TimerId;
    unsigned int m_SendsTarget;
    ColorEntry m_Colors[kColorEntries];
    unsigned int m_FirstSlotAfterCalibration;
    bool m_CalibrationReloadPending;
    bool m_FadeOutDisabled;
    unsigned int m_OnSwitchStatus;  // 1 on, 2 off, 3 switched on by the press being handled
    bool m_OnKeyPressed;
    bool m_AutoSelInput;
    bool m_AutoSelOutput;
    bool m_AutoSelCue;
    unsigned int m_DcaOnCache;
    unsigned int m_DcaAssignCache;
    bool m_ParentDcaMuted;
    unsigned int m_DcaRecomputes;
    unsigned int m_DcaNodes[3][16];
    bool m_DcaObserved;
    bool m_LevelLinkWithStereo;
    bool m_LevelLinkHeld;
    unsigned int m_OnLedStatus;
    unsigned int m_MuteMasterMask;
    unsigned int m_MuteMembership;
    bool m_OnLedFollowsModel;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    std::unique_ptr<TavrinMMSLinkControl> m_pLinkControl;
    bool m_StereoRelationBound;
    TavrinChInfo m_StereoRelationCh{-1, -1, false};
    bool m_GuiHook;
    UIWidgets::PanelId m_GuiHookPanelId;
    UIWidgets::HUIEventSender m_GuiHookSender;
    HUISYSTEM::HUIString m_GuiHookAddress;
};

}  // namespace TAVRIN

#endif
