// A view of the whole panel surface for testing the hardware: every key,
// knob, LED, meter, backlight and motor fader it uses is its own entity,
// bound straight to its element and to a fixed parameter. It has no view
// sections; the strips follow the selected fader bank through its own
// three banks (first and second input, output), and the keys that the
// console GUI handles are posted to the application's "GUISystem" object.
// It also lights every LED and name display of the panel by element name.
#ifndef TAVRINHUI_VIEWLAYER_TAVRINHUITESTVIEW_H
#define TAVRINHUI_VIEWLAYER_TAVRINHUITESTVIEW_H

#include "FaderBank/faderbank_DCAChList.h"
#include "FaderBank/faderbank_IChStripCollection.h"
#include "TavrinCore/TavrinChInfo.h"
#include "UI/HUIEntity/HUIDisplay.h"
#include "UI/HUIEntity/HUIEncoder.h"
#include "UI/HUIEntity/HUIFader.h"
#include "UI/HUIEntity/HUILed.h"
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_HUIView.h"

// This header only holds a pointer to it, so users of the view need no Qt header on its account.
class QObject;

namespace HUISYSTEM {
// The forward declaration alone does not carry ILEDElement: allLedBlinkState names its nested
// LedBlinkType, which needs the full class. One of the entity headers included above must
// therefore keep bringing in that definition.
class ILEDElement;
class IOLEDCtrlElement;
}  // namespace HUISYSTEM

namespace TAVRIN {

class TavrinChStripCollection;

// An entity made with no view: the view's init operations attach it.
template <class Entity>
class TestViewEntity : public Entity {
public:
    // Having a default constructor lets the view declare whole arrays of entities as plain
    // members, with no initialiser to write for each element.
    TestViewEntity() : Entity(nullptr) {}
};

// The entities are members by value, so they are made with the view and destroyed with it, in
// reverse order of declaration after the destructor body has run. Anything that keeps a reference
// to one of them must let go before then.
class TestView : public HUISYSTEM::HUIView, public FaderBank::DCAChList::IFaderBankChangedCallback {
public:
    // Fixes the size of the per-strip arrays, so their indices run from 0 to 31. The count kept at
    // run time is m_StripCount, and the arrays do not shrink with it.
    static constexpr unsigned int kStrips = 32;
    static constexpr unsigned int kStInStrips = 2;
    // Counts the numbered bus keys only, indices 0 to 13. The two FX sends keys are members of
    // their own and are not reached through this range.
    static constexpr unsigned int kSendsBusKeys = 14;
    static constexpr unsigned int kUserKeys = 6;
    static constexpr unsigned int kUserKnobs = 4;

    TestView(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent);
    ~TestView() override;

    // The address comes in by non-const reference, so it can be rewritten in place for the
    // requester, while the view itself stays unchanged because the method is const.
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject& requester, HUISYSTEM::HUIString& address) const override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int eventOpen(const HUISYSTEM::HUIOptions& options) override;
    unsigned int eventRefresh() override;
    unsigned int eventOpened() override;
    unsigned int eventClose() override;
    unsigned int eventClosed() override;
    unsigned int eventNotification(const HUISYSTEM::HUIOptions& informations) override;
    // The entity's type picks the overload, so switches, faders and encoders arrive apart, each
    // with a reason type of its own. A new kind of entity needs a further overload.
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw,
                               HUISYSTEM::IHUISwitchEventListener::SwitchReason reason) override;
    unsigned int entityChanged(const HUISYSTEM::HUIFader& fader,
                               HUISYSTEM::IHUIFaderEventListener::FaderReason reason) override;
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder& encoder,
                               HUISYSTEM::IHUIEncoderEventListener::EncoderReason reason) override;
    // Hand movements are never refused: the fader writes its level.
    unsigned int faderMoved(const HUISYSTEM::HUIFader& fader, bool& cancel) override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind) override;

    unsigned int setChannelStrip(TavrinChInfo ch, unsigned int index, unsigned int last);

    // Panel light tests, by element name; nothing of the view calls them.
    HUISYSTEM::ILEDElement* findLed(const HUISYSTEM::HUIString& name) const;
    unsigned int indivLedColor(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour);
    unsigned int allLedSpecColor(const Expression::ColorFormat& colour);
    unsigned int allLedBlinkState(HUISYSTEM::ILEDElement::LedBlinkType type);
    unsigned int allLEDOnOff(bool on);
    // Although const, this hands out a pointer through which the element can be changed, so a
    // caller holding a const view can still drive the display.
    HUISYSTEM::IOLEDCtrlElement* findOLED(HUISYSTEM::HUIString name) const;
    unsigned int displayChName(bool on);

    // What the panel tests look at.
    FaderBank::KindOfFaderBank currentBank() const { return m_CurrentBank; }
    // Loops over strips from outside should stop at this count, not at kStrips, which is only the
    // array size.
    unsigned int stripCount() const { return m_StripCount; }
    QObject* guiSystem() const { return m_pGUISystem; }
    TavrinChStripCollection* stripCollection() const { return m_pCollection; }
    // The number goes straight into the array without a range check, so the caller must keep it
    // below kStrips. The same holds for the other strip accessors that follow.
    const HUISYSTEM::HUISwitch& stripSelect(unsigned int strip) const { return m_ChSel[strip]; }
    const HUISYSTEM::HUISwitch& stripCue(unsigned int strip) const { return m_ChCue[strip]; }
    const HUISYSTEM::HUISwitch& stripOn(unsigned int strip) const { return m_ChOn[strip]; }
    const HUISYSTEM::HUIIndicator& stripMeter(unsigned int strip) const { return m_ChMeter[strip]; }
    const HUISYSTEM::HUILed& stripColour(unsigned int strip) const { return m_ChColor[strip]; }
    const HUISYSTEM::HUIFader& stripFader(unsigned int strip) const { return m_ChFader[strip]; }
    // For the stereo inputs the only valid indices are 0 and 1, again unchecked here.
    const HUISYSTEM::HUISwitch& stInCue(unsigned int i) const { return m_StInCue[i]; }
    const HUISYSTEM::HUISwitch& stInOn(unsigned int i) const { return m_StInOn[i]; }
    const HUISYSTEM::HUIIndicator& stInMeter(unsigned int i) const { return m_StInMeter[i]; }
    // Returns the encoder m_StInLevelKnob and not the indicator m_StInLevel, in spite of the
    // closer name.
    const HUISYSTEM::HUIEncoder& stInLevel(unsigned int i) const { return m_StInLevelKnob[i]; }
    const HUISYSTEM::HUISwitch& masterSelect() const { return m_MasterSel; }
    const HUISYSTEM::HUISwitch& masterCue() const { return m_MasterCue; }
    const HUISYSTEM::HUIIndicator& masterMeter() const { return m_MasterMeter; }
    const HUISYSTEM::HUISwitch& fx2Edit() const { return m_FX2Edit; }
    const HUISYSTEM::HUISwitch& tapKey() const { return m_Tap; }
    const HUISYSTEM::HUILcdCtrl& mainLcd() const { return m_MainLCD; }

private:
    // A copy would share the raw pointers to the GUI object and the strip collections with the
    // first view, and would duplicate entities meant for the same panel elements, so copying is
    // ruled out at compile time.
    TestView(const TestView&) = delete;
    TestView& operator=(const TestView&) = delete;

    unsigned int initChStrip();
    unsigned int initAroundLCD();
    unsigned int initUserDefineKeys();
    unsigned int initMute();
    unsigned int initFx();
    unsigned int initCueClear();
    unsigned int initFaderBank();
    unsigned int initSendsOnFader();

    void bindKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address,
                 HUISYSTEM::HUISwitch::ButtonType type, bool listened);
    // Unlike bindKey this takes no button type, so a caller that needs a particular one has to use
    // bindKey.
    void bindOnOffKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address, bool listened);
    // Takes the channel itself in place of a parameter address, and offers no choice of listening
    // either.
    void bindSelectKey(HUISYSTEM::HUISwitch& key, const char* element, const TavrinChInfo& ch);
    void bindIndicator(HUISYSTEM::HUIIndicator& indicator, const char* element, const char* address,
                       const std::vector<Expression::ColorFormat>& pattern);
    void bindLed(HUISYSTEM::HUILed& led, const char* element, const char* address, uint32_t colour);
    void bindEncoder(HUISYSTEM::HUIEncoder& encoder, const char* element, const char* address, bool listened);
    // The address is a std::string here, where the other binders take a character pointer, so one
    // put together at run time, for instance with a strip number in it, can be passed directly.
    void bindMeter(HUISYSTEM::HUIIndicator& meter, const char* element, const std::string& address);
    void writeKeyValue(const HUISYSTEM::HUISwitch& key, const JVariant& value);
    // Calls that leave out the last argument post with route 0, so a new route should get another
    // number to keep those calls as they are.
    void postButton(unsigned int category, unsigned int index, bool press, int route = 0);
    bool dispatchPress(const HUISYSTEM::HUISwitch& sw);
    unsigned int selectedChannelOfStrip(unsigned int strip) const;

    // 1 to 6
    QObject* m_pGUISystem;
    TavrinChStripCollection* m_pCollection;
    // The three banks are held through the interface, whereas m_pCollection is of the concrete
    // type. Code that works on a bank can thus depend on the interface alone.
    FaderBank::IChStripCollection* m_pInput1;
    FaderBank::IChStripCollection* m_pInput2;
    FaderBank::IChStripCollection* m_pOutput;
    // The enum also has the kinds Group and Custom, for which no bank pointer is held above, so
    // code that maps this value to a bank has to allow for them.
    FaderBank::KindOfFaderBank m_CurrentBank;
    // 7 to 12: stereo inputs
    TestViewEntity<HUISYSTEM::HUISwitch> m_StInSel[kStInStrips];
    TestViewEntity<HUISYSTEM::HUISwitch> m_StInCue[kStInStrips];
    TestViewEntity<HUISYSTEM::HUIIndicator> m_StInMeter[kStInStrips];
    TestViewEntity<HUISYSTEM::HUISwitch> m_StInOn[kStInStrips];
    TestViewEntity<HUISYSTEM::HUIEncoder> m_StInLevelKnob[kStInStrips];
    // An entity separate from the knob above: one takes the turning, the other is an indicator,
    // and each needs its own binding.
    TestViewEntity<HUISYSTEM::HUIIndicator> m_StInLevel[kStInStrips];
    // 13 to 29
    TestViewEntity<HUISYSTEM::HUISwitch> m_MuteInput;
    TestViewEntity<HUISYSTEM::HUISwitch> m_MuteFX;
    TestViewEntity<HUISYSTEM::HUISwitch> m_FX1Edit;
    TestViewEntity<HUISYSTEM::HUISwitch> m_FX1Cue;
    TestViewEntity<HUISYSTEM::HUISwitch> m_FX1On;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_FX1Meter;
    TestViewEntity<HUISYSTEM::HUIEncoder> m_FX1LevelKnob;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_FX1Level;
    TestViewEntity<HUISYSTEM::HUISwitch> m_FX2Edit;
    TestViewEntity<HUISYSTEM::HUISwitch> m_FX2Cue;
    TestViewEntity<HUISYSTEM::HUISwitch> m_FX2On;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_FX2Meter;
    TestViewEntity<HUISYSTEM::HUIEncoder> m_FX2LevelKnob;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_FX2Level;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_StereoMeterL;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_StereoMeterR;
    TestViewEntity<HUISYSTEM::HUISwitch> m_CueClear;
    // 30 to 36
    TestViewEntity<HUISYSTEM::HUISwitch> m_BankInput1;
    TestViewEntity<HUISYSTEM::HUISwitch> m_BankInput2;
    TestViewEntity<HUISYSTEM::HUISwitch> m_BankOutput;
    TestViewEntity<HUISYSTEM::HUISwitch> m_SendsBus[kSendsBusKeys];
    TestViewEntity<HUISYSTEM::HUISwitch> m_SendsFX1;
    TestViewEntity<HUISYSTEM::HUISwitch> m_SendsFX2;
    TestViewEntity<HUISYSTEM::HUISwitch> m_Tap;
    // 37 to 42: master strip
    TestViewEntity<HUISYSTEM::HUISwitch> m_MasterSel;
    TestViewEntity<HUISYSTEM::HUISwitch> m_MasterCue;
    TestViewEntity<HUISYSTEM::HUIIndicator> m_MasterMeter;
    TestViewEntity<HUISYSTEM::HUISwitch> m_MasterOn;
    TestViewEntity<HUISYSTEM::HUILed> m_MasterCHColor;
    TestViewEntity<HUISYSTEM::HUILed> m_MasterLabel;
    // 43 to 58: around the main LCD, user-defined keys and knobs
    TestViewEntity<HUISYSTEM::HUISwitch> m_Home;
    TestViewEntity<HUISYSTEM::HUISwitch> m_Menu;
    TestViewEntity<HUISYSTEM::HUISwitch> m_Library;
    TestViewEntity<HUISYSTEM::HUISwitch> m_Shift;
    TestViewEntity<HUISYSTEM::HUIEncoder> m_Razuv;
    TestViewEntity<HUISYSTEM::HUIEncoder> m_UserKnob[kUserKnobs];
    TestViewEntity<HUISYSTEM::HUILcdCtrl> m_MainLCD;
    TestViewEntity<HUISYSTEM::HUISwitch> m_UserKey[kUserKeys];
    // 59 to 64: channel strips
    TestViewEntity<HUISYSTEM::HUISwitch> m_ChSel[kStrips];
    TestViewEntity<HUISYSTEM::HUISwitch> m_ChCue[kStrips];
    TestViewEntity<HUISYSTEM::HUIIndicator> m_ChMeter[kStrips];
    TestViewEntity<HUISYSTEM::HUISwitch> m_ChOn[kStrips];
    TestViewEntity<HUISYSTEM::HUILed> m_ChColor[kStrips];
    TestViewEntity<HUISYSTEM::HUIFader> m_ChFader[kStrips];

    // Members are initialised in order of declaration, so this and the fields below get their
    // values only after all the entities have been constructed.
    unsigned int m_StripCount;
    unsigned int m_BoardOffset;
    bool m_MeterNoted;
    bool m_CallbackRegistered;
};

}  // namespace TAVRIN

#endif
