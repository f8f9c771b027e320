/*
 * Turns key presses into a fader bank number. entityChanged collects pressed keys as bits in
 * m_PressMask and starts a timer; when it expires, onTimer looks the mask up and setFaderBankMode
 * writes the bank to the model. The key LEDs are bound to that same parameter, so they follow the
 * write without a direct call. initialize must run first, since it chooses the keys and the two
 * combination masks for the product type.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFaderBank.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"

#include "TavrinCore/TavrinProductInfo.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

const char* const kFaderBankSelected = "/ConsoleSetup/FaderBank:0/SelectedBank:0";

// Which banks (0 Input1 .. 4 Custom) light a key.
const bool kBankLitPncomInput1[5] = {true, false, false, true, false};
// On the PNCOM board two lit keys mark a combined bank: Input1 and Input2 light for bank 3, Input2
// and Output for bank 4. These are the same pairs that select those banks.
const bool kBankLitPncomInput2[5] = {false, true, false, true, true};
const bool kBankLitOutputPncom[5] = {false, false, true, false, true};
const bool kBankLitPlcomInput[5] = {true, false, false, false, false};
const bool kBankLitPlcomOutput[5] = {false, false, true, false, false};
const bool kBankLitPlcomGroup[5] = {false, false, false, true, false};
const bool kBankLitPlcomCustom[5] = {false, false, false, false, true};

}  // namespace

// The default masks are key pairs: 3 is KEY_A with KEY_B (1 + 2), 6 is KEY_B with KEY_C (2 + 4).
TavrinHUIViewSectionFaderBank::TavrinHUIViewSectionFaderBank()
    : m_Keys{HUISYSTEM::HUISwitch(nullptr), HUISYSTEM::HUISwitch(nullptr), HUISYSTEM::HUISwitch(nullptr),
             HUISYSTEM::HUISwitch(nullptr), HUISYSTEM::HUISwitch(nullptr)},
      m_Used{false, false, false, false, false},
      m_PressMask(0),
      m_TimerId(TavrinHUIViewSectionTimerIds::kFaderBankCombination),
      m_GroupCombination(3),
      m_CustomCombination(6)
{
}

TavrinHUIViewSectionFaderBank::~TavrinHUIViewSectionFaderBank() {}

void TavrinHUIViewSectionFaderBank::setUpKey(Key which, const char* element, const bool lit[5])
{
    HUISYSTEM::HUISwitch& key = m_Keys[which];
    (void)key.initialize(element, 0);
    (void)key.setParent(this);
    (void)key.setEventListener(this);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    // One LED state per bank value, so the bound parameter picks the colour by itself.
    for (unsigned int bank = 0; bank < 5; ++bank) {
        (void)key.addState(JVariant(bank), HUISYSTEM::LEDStateInfo(
                                               Expression::ColorFormat(lit[bank] ? 0xFFFFFFFFu : 0u), true, 0));
    }
    (void)key.setParameterName(kFaderBankSelected, 0, true);
    (void)key.setEnabled(true);
    (void)key.setKindOfLED(1);
    HUISYSTEM::HUIString lock("/Volatile/ConsoleLock:0/Lock:0");
    (void)key.setInputLockFlagAddress(lock, 1);
    // From here on entityChanged accepts this key; keys never set up are skipped there.
    m_Used[which] = true;
}

unsigned int TavrinHUIViewSectionFaderBank::initialize()
{
    const bool rack = static_cast<int>(TavrinProductInfo::getInstance().productType()) == 4;
    const char* board = rack ? "PLCOM" : "PNCOM";
    char name[30];
    (void)std::snprintf(name, sizeof(name), "%s/Output", board);
    if (rack) {
        // This board has own keys for banks 3 and 4, so the masks become the single bits of KEY_D
        // (8) and KEY_E (16). KEY_B stays unused.
        m_GroupCombination = 8;
        m_CustomCombination = 16;
        setUpKey(KEY_A, "PLCOM/Input", kBankLitPlcomInput);
        setUpKey(KEY_C, name, kBankLitPlcomOutput);
        setUpKey(KEY_D, "PLCOM/Group", kBankLitPlcomGroup);
        setUpKey(KEY_E, "PLCOM/Custom", kBankLitPlcomCustom);
    } else {
        setUpKey(KEY_A, "PNCOM/Input1", kBankLitPncomInput1);
        setUpKey(KEY_B, "PNCOM/Input2", kBankLitPncomInput2);
        setUpKey(KEY_C, name, kBankLitOutputPncom);
    }
    (void)addTimer(m_TimerId, kCombinationMs, true);
    return 0;
}

unsigned int TavrinHUIViewSectionFaderBank::finalize()
{
    (void)deleteTimer(m_TimerId, false);
    return 0;
}

unsigned int TavrinHUIViewSectionFaderBank::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    for (unsigned int k = 0; k < KEY_COUNT; ++k) {
        if (&m_Keys[k] != &sw || !m_Used[k]) {
            continue;
        }
        if (reason == SWITCH_PRESSED) {
            m_PressMask |= 1u << k;
            (void)getTimer(m_TimerId).start();
        } else if (reason == SWITCH_RELEASED) {
            // Releasing one key clears the whole mask, so a tap shorter than the timer selects
            // nothing.
            m_PressMask = 0;
        }
        break;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionFaderBank::onTimer(unsigned int timerId, unsigned int)
{
    if (timerId != m_TimerId) {
        return 0;
    }
    int bank = -1;
    // The mask must match exactly. It is kept after a match: with KEY_A still held after bank 0
    // was chosen, pressing KEY_B makes 3 and selects bank 3.
    if (m_PressMask == 0x01u) {
        bank = 0;
    } else if (m_PressMask == 0x02u) {
        bank = 1;
    } else if (m_PressMask == 0x04u) {
        bank = 2;
    } else if (m_PressMask == m_GroupCombination) {
        bank = 3;
    } else if (m_PressMask == m_CustomCombination) {
        bank = 4;
    }
    if (bank < 0) {
        // Keys that form no known mask, such as KEY_A with KEY_C (5), are forgotten and count
        // again only when pressed anew.
        m_PressMask = 0;
        return 0;
    }
    return setFaderBankMode(static_cast<unsigned int>(bank));
}

unsigned int TavrinHUIViewSectionFaderBank::setFaderBankMode(unsigned int bank)
{
    // KEY_A is set up on both boards, so its slot 0 always leads to the selected-bank parameter
    // once initialize has bound it.
    ModelFramework::IModelData* data = m_Keys[KEY_A].modelData(0);
    if (data == nullptr) {
        return 0x80000000u;
    }
    return data->setValue(JVariant(bank), 0);
}

}  // namespace TAVRIN
