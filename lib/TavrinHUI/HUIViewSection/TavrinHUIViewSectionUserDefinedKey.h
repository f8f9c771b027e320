// The user-defined keys A to F and the foot switch. Their presses, holds,
// repeats and releases go to the console GUI as panel events, where the
// key manager runs the assigned functions; the keys' LEDs follow the LED
// states the GUI publishes. Of its own the section hands keys assigned
// "TAP TEMPO" to the tap tempo and writes the foot switch's state.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONUSERDEFINEDKEY_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONUSERDEFINEDKEY_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/HUIEntity/HUISwitch.h"

#include <map>
#include <string>

namespace TAVRIN {

class TavrinHUIViewSectionUserDefinedKey : public TavrinHUIViewSectionBase, public HUISYSTEM::IHUISwitchTimerObserver {
public:
    struct SW_INFO {
        HUISYSTEM::HUISwitch* key;  // owned
        unsigned int kind;          // panel event kind: 11 keys, 15 foot switch
        unsigned int index;         // panel event index
        unsigned int count;         // 100 ms ticks since the press
    };

    static const unsigned int kKeys = 6;
    static const unsigned int kFootSwitch = 7;
    static const unsigned int kKeyKind = 11;
    static const unsigned int kFootSwitchKind = 15;
    static const unsigned int kTimerMs = 100;
    static const unsigned int kHoldCount = 20;
    static const unsigned int kFirstRepeatCount = 6;
    static const unsigned int kBankSelectSlot = 0;
    static const unsigned int kLedStates = 12;

    TavrinHUIViewSectionUserDefinedKey();
    ~TavrinHUIViewSectionUserDefinedKey() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    using TavrinHUIViewSectionBase::entityChanged;
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int setTapTempoObject(TavrinHUITapTempo* tapTempo) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int update(bool redraw, bool treeWide) override;
    unsigned int onTimerOfSwitch(HUISYSTEM::HUISwitch* sw) override;

    unsigned int setUserDefinedBankObserver();
    unsigned int setAllUDKLEDStateAddress(unsigned char bank);
    unsigned int setFootSwitchOnOff(bool on);

    // "PNCOM/UDefKeyA" .. for keys 1 to 6.
    static std::string createUDKElementName(const std::string& board, unsigned int sw);
    static std::string functionAddress(unsigned int sw);
    static std::string ledStateAddress(unsigned char bank, unsigned int sw);

    SW_INFO* switchInfo(unsigned int sw) const;
    unsigned int switchInfo(const HUISYSTEM::HUISwitch& key, SW_INFO*& out) const;
    const std::string& board() const { return m_Board; }

private:
    void createSwitchInfoMap();
    void clearSwitchInfoMap();
    void unregistAllTapTempo();
    void initializeUserDefinedKeys();
    void initializeUDKSWEntity(HUISYSTEM::HUISwitch& key, const std::string& element, unsigned int sw);
    unsigned int initizlieFootSW();
    void setUserDefinedKeyLEDState(HUISYSTEM::HUISwitch& key);
    void setUDKLEDStateAddress(unsigned char bank, HUISYSTEM::HUISwitch& key, unsigned int sw);
    unsigned int sendSwitchEvent(unsigned int kind, unsigned int index, int type);
    unsigned int setTapTempo(HUISYSTEM::HUISwitch* key, const char* function);
    void applyFunction(unsigned int sw);

    std::map<unsigned int, SW_INFO*> m_Switches;
    UIWidgets::HUIEventSender m_Sender;
    TavrinHUITapTempo* m_pTapTempo;
    unsigned char m_LedBank;
    std::string m_Board;
};

}  // namespace TAVRIN

#endif
