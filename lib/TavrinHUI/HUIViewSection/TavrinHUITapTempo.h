// The panel's one tap tempo: presses of the keys registered with it give a
// beat interval (the average of the last four taps), which the main key
// writes to the console, and every registered key flashes in its beat.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUITAPTEMPO_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUITAPTEMPO_H

#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_EntityListeners.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <map>

namespace TAVRIN {

struct huiIntervalInfo_t {
    unsigned int interval;   // ms; 0 never beats
    unsigned int lastPress;  // time stamp of the key's last press
    unsigned int beatTick;   // LED timer tick of the last beat
    bool lit;
    unsigned int litSince;
    bool main;
};

class TavrinHUITapTempo : public HUISYSTEM::HUIObject, public HUISYSTEM::IHUISwitchEventListener {
public:
    static const unsigned int kIntervalSlot = 0;
    static const unsigned int kBlinkSlot = 1;
    static const unsigned int kTimerId = TavrinHUIViewSectionTimerIds::kTapTempoLed;
    static const unsigned int kTimerPeriodMs = 10;
    static const unsigned int kDefaultIntervalMs = 500;
    static const unsigned int kFlashMs = 90;
    static const unsigned int kHistory = 4;

    TavrinHUITapTempo();
    ~TavrinHUITapTempo() override;

    unsigned int initialize();
    unsigned int registTapTempo(HUISYSTEM::HUISwitch* key, bool main);
    unsigned int unregistTapTempo(HUISYSTEM::HUISwitch* key);
    unsigned int refresh();

    unsigned int entityChanged(const HUISYSTEM::HUISwitch& key, SwitchReason reason) override;
    unsigned int onTimer(unsigned int timerId, unsigned int tick) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int tapTempoLedCtrl(HUISYSTEM::HUISwitch* key, huiIntervalInfo_t& info, unsigned int tick);

    bool isRegistered(const HUISYSTEM::HUISwitch* key) const;
    const huiIntervalInfo_t* intervalInfo(const HUISYSTEM::HUISwitch* key) const;
    HUISYSTEM::HUISwitch* mainKey() const { return m_pMainKey; }
    bool blink() const { return m_Blink; }
    unsigned int historyCount() const { return m_HistoryCount; }

private:
    unsigned int intervalParameter(unsigned int fallback) const;
    static unsigned int limit(const JVariant& value, unsigned int fallback);

    std::map<HUISYSTEM::HUISwitch*, huiIntervalInfo_t*> m_Keys;
    HUISYSTEM::HUISwitch* m_pMainKey;
    huiIntervalInfo_t* m_pMainInfo;
    unsigned int m_History[kHistory];
    unsigned int m_WritePos;
    unsigned int m_HistoryCount;
    bool m_Blink;
};

}  // namespace TAVRIN

#endif
