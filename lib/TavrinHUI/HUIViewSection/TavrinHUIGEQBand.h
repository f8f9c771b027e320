// One fader strip in GEQ-on-fader mode: its motor fader and ON key edit the
// gain of one band of a bus's graphic EQ, within the bus's band budget.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIGEQBAND_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIGEQBAND_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/HUIEntity/HUIDisplay.h"
#include "UI/HUIEntity/HUIFader.h"
#include "UI/HUIEntity/HUILed.h"
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <memory>
#include <string>

namespace TAVRIN {

// Held below by a unique_ptr to this incomplete type. The destructor therefore has to be defined
// in the source file, where the full class is included; defaulting it here would not compile for
// users of this header alone.
class TavrinHUIChNameGEQDisplay;

class ITavrinHUIGEQBandEventListener {
public:
    // The ON key was pressed: the listener makes the band flat.
    virtual unsigned int notifyNominalFunction(const TavrinGEQBandInfo* band) = 0;
    // Names no band, so a listener serving several strips has to look through their band infos. It
    // is sent for any change of the bound parameter, not just for moves of this fader.
    virtual unsigned int geinChanged() = 0;
    virtual ~ITavrinHUIGEQBandEventListener() {}
};

// Registers itself as listener of its own fader and ON key, which are members and so keep pointing
// at this object. The unique_ptr members also rule out copying.
class TavrinHUIGEQBand : public HUISYSTEM::HUIObject,
                         public HUISYSTEM::IHUISwitchEventListener,
                         public HUISYSTEM::IHUIFaderEventListener {
public:
    static const unsigned int kTimeoutMs = 100;

    TavrinHUIGEQBand();
    TavrinHUIGEQBand(TavrinGEQBandInfo* band, HUISYSTEM::HUIObject* parent);
    ~TavrinHUIGEQBand() override;

    unsigned int setStripNo(unsigned int stripNo);
    unsigned int setSheetID(unsigned int sheet);
    unsigned int setIndexInSheet(unsigned int index);
    unsigned int setDisplay(HUISYSTEM::HUIDisplay* display);
    unsigned int setEventListener(ITavrinHUIGEQBandEventListener* listener);
    // Null until a band is given; the caller gets the shared object, not a copy.
    TavrinGEQBandInfo* getGEQBandInfo() const { return m_pBand; }

    unsigned int initialize();
    unsigned int finalize();
    unsigned int setBandInfo(TavrinGEQBandInfo* band, bool update);
    unsigned int setGain(int gain);
    // `noBandLeft`: the bus has spent its band budget.
    unsigned int updateFaderLockStatus(bool noBandLeft);
    unsigned int startTimeoutTimer();
    unsigned int stopTimeoutTimer();

    unsigned int update(bool first, bool second) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    // Expiry has no effect here and leaves m_TimerRunning as it is.
    unsigned int onTimer(unsigned int, unsigned int) override { return 0; }
    using HUISYSTEM::HUIObject::dataChanged;

    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int entityChanged(const HUISYSTEM::HUIFader& fader, FaderReason reason) override;
    unsigned int faderMoved(const HUISYSTEM::HUIFader& fader, bool& refuse) override;

    // "/Mixing/Mix:2/GEQ:0/Band:30/Gain:0"; empty for a placeholder band.
    static std::string gainAddress(const TavrinGEQBandInfo* band);
    // "PNFD8_<sheet>/<kind><index>".
    std::string elementName(const char* kind) const;

    unsigned int stripNo() const { return m_StripNo; }
    unsigned int sheetID() const { return m_SheetID; }
    unsigned int indexInSheet() const { return m_IndexInSheet; }
    unsigned int timerNo() const { return m_TimerNo; }
    // Means that a timer was started and not yet removed. It stays true after the time has run
    // out, until stopTimeoutTimer() is called or slot 0 changes.
    bool isTimerRunning() const { return m_TimerRunning; }
    bool isFaderLocked() const { return m_FaderLocked; }
    bool isInitialized() const { return m_Initialized; }
    // Null until initialize() has created the display. The strip keeps ownership, so the pointer
    // must not be deleted or kept beyond the strip.
    TavrinHUIChNameGEQDisplay* nameDisplay() const { return m_pNameDisplay.get(); }
    HUISYSTEM::HUISwitch& selKey() { return m_SelKey; }
    HUISYSTEM::HUISwitch& cueKey() { return m_CueKey; }
    HUISYSTEM::HUISwitch& onKey() { return m_OnKey; }
    HUISYSTEM::HUIIndicator& meter() { return m_Meter; }
    HUISYSTEM::HUILed& colorLed() { return m_ChColorLed; }
    HUISYSTEM::HUIFader& fader() { return m_Fader; }

private:
    // Called from the default constructor alone; the other constructor delegates to that one, so
    // it runs once for each object.
    void construct();
    void setupDarkKey(HUISYSTEM::HUISwitch& key, const char* kind);
    unsigned int setupSelEntity();
    unsigned int setupCueEntity();
    unsigned int setupMeterEntity();
    unsigned int setupOnEntity();
    unsigned int setupChColorEntity();
    unsigned int setupChNameEntity();
    unsigned int setupFaderEntity();
    unsigned int updateObserveTarget();
    void addOnStates();
    bool boundGain(int& gain) const;
    void readGainIntoBand();

    // Borrowed: the destructor does not free it, and gains are written straight into it. It has to
    // stay alive until setBandInfo() replaces it or the strip is gone.
    TavrinGEQBandInfo* m_pBand;
    unsigned int m_StripNo;
    unsigned int m_SheetID;
    unsigned int m_IndexInSheet;
    HUISYSTEM::HUIDisplay* m_pDisplay;
    HUISYSTEM::HUISwitch m_SelKey;
    HUISYSTEM::HUISwitch m_CueKey;
    HUISYSTEM::HUIIndicator m_Meter;
    HUISYSTEM::HUISwitch m_OnKey;
    std::unique_ptr<TavrinHUIChNameGEQDisplay> m_pNameDisplay;
    HUISYSTEM::HUILed m_ChColorLed;
    HUISYSTEM::HUIFader m_Fader;
    // Records whether the fader currently has a default position set. Only updateFaderLockStatus()
    // changes it, together with the fader, so the two stay in step.
    bool m_FaderLocked;
    unsigned int m_TimerNo;
    bool m_TimerRunning;
    // Optional and not owned; it is checked for null before each call.
    ITavrinHUIGEQBandEventListener* m_pListener;
    // Declared before m_pLinkControl, which is initialised with it. Members are destroyed in
    // reverse order, so the control goes first and never outlives these fields; keep the two in
    // this order.
    MMSFUNC::FieldCollectionForZQ m_Fields;
    std::unique_ptr<TavrinMMSLinkControl> m_pLinkControl;
    // Makes a second initialize() fail until finalize() has cleared it.
    bool m_Initialized;
};

}  // namespace TAVRIN

#endif
