// The fader-bank keys: a key held for 30 ms, or a pair pressed together,
// selects the bank the strips show; the LEDs show the bank in use.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONFADERBANK_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONFADERBANK_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "UI/HUIEntity/HUISwitch.h"

namespace TAVRIN {

// Presses count only after initialize, which marks the keys in use and creates the timer that
// evaluates them.
class TavrinHUIViewSectionFaderBank : public TavrinHUIViewSectionBase {
public:
    // A value is both the index into m_Keys and m_Used and the bit number in m_PressMask, so KEY_C
    // is bit 0x04.
    enum Key : unsigned int { KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_COUNT };
    static const unsigned int kCombinationMs = 30;

    TavrinHUIViewSectionFaderBank();
    ~TavrinHUIViewSectionFaderBank() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int update(bool, bool) override { return 0; }
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    unsigned int setFaderBankMode(unsigned int bank);
    unsigned int pressMask() const { return m_PressMask; }
    unsigned int groupCombination() const { return m_GroupCombination; }
    unsigned int customCombination() const { return m_CustomCombination; }
    bool keyUsed(Key key) const { return m_Used[key]; }
    HUISYSTEM::HUISwitch& key(Key which) { return m_Keys[which]; }

private:
    // lit is indexed by bank and arrives as a plain pointer, so the caller must supply five
    // entries.
    void setUpKey(Key key, const char* element, const bool lit[5]);

    HUISYSTEM::HUISwitch m_Keys[KEY_COUNT];
    bool m_Used[KEY_COUNT];
    // Bits of the keys pressed since the last release; also cleared when the timer finds no
    // matching bank.
    unsigned int m_PressMask;
    unsigned int m_TimerId;
    // Mask that selects bank 3, compared for equality: 3 by default, 8 on the PLCOM board.
    unsigned int m_GroupCombination;
    unsigned int m_CustomCombination;
};

}  // namespace TAVRIN

#endif
