/*
 * Turns the user defined keys and the foot switch into button events for the GUI: press, hold,
 * repeat and release. m_Switches maps a switch number, counted from 1, to its SW_INFO, and the
 * same number is the model slot of the switch's function, so a function change leads straight to
 * its key. initialize() fills the map and binds the slots; presses then arrive in entityChanged()
 * and timer ticks in onTimerOfSwitch(), which share the tick count. A switch whose function is
 * "TAP TEMPO" is also registered with the tap tempo object, and finalize() must undo that before
 * the keys are deleted.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"
#include "UI/GUIWidget/PanelId.h"
#include "jlib/jlib_log.h"

#include <cstring>
#include <new>

namespace TAVRIN {

namespace {

const char* const kUdkFootSwitchElement = "MAINCOM/FOOT_SW";
const char* const kUdkFootSwitchFunction = "/ConsoleSetup/FootSwitch:0/Bank:0/Port:0/Function:0";
const char* const kUdkFootSwitchState = "/Status/FootSwitch:0/On:0";
const char* const kUdkBankSelect = "/ConsoleSetup/UserDefinedKeys:0/BankSelect";
const char* const kUdkLockAddress = "/Volatile/ConsoleLock:0/Lock:0";
const char* const kUdkTapTempo = "TAP TEMPO";

// Button event types of the GUI's panel events.
const int kUdkPress = 0;
// Hold and repeat are produced by onTimerOfSwitch(), press and release by entityChanged().
const int kUdkHold = 1;
const int kUdkRepeat = 2;
const int kUdkRelease = 3;

}  // namespace

TavrinHUIViewSectionUserDefinedKey::TavrinHUIViewSectionUserDefinedKey()
    : m_pTapTempo(nullptr), m_LedBank(0), m_Board("PNCOM")
{
}

TavrinHUIViewSectionUserDefinedKey::~TavrinHUIViewSectionUserDefinedKey()
{
    // Does not touch the tap tempo object: finalize() has to run first, as only it takes the keys
    // out of there.
    clearSwitchInfoMap();
}

std::string TavrinHUIViewSectionUserDefinedKey::createUDKElementName(const std::string& board, unsigned int sw)
{
    // `sw` counts from 1: switch 1 gives "UDefKeyA", switch 3 "UDefKeyC".
    return board + "/UDefKey" + static_cast<char>('A' + (sw - 1));
}

// Model addresses count keys from 0, so switch 1 is Key:0.
std::string TavrinHUIViewSectionUserDefinedKey::functionAddress(unsigned int sw)
{
    return "/ConsoleSetup/UserDefinedKeys:0/Bank:0/Key:" + std::to_string(sw - 1) + "/Function:0";
}

std::string TavrinHUIViewSectionUserDefinedKey::ledStateAddress(unsigned char bank, unsigned int sw)
{
    // to_string() turns the unsigned char into digits; appending it directly would add a raw
    // character. Bank 1 and switch 3 end in "Bank:1/UserDefinedKey:2".
    return "/ConsoleStatus/PanelLEDState:0/Bank:" + std::to_string(bank) + "/UserDefinedKey:" + std::to_string(sw - 1);
}

unsigned int TavrinHUIViewSectionUserDefinedKey::initialize()
{
    // The map comes first: both setup steps look up their switches in it and skip those they do
    // not find.
    createSwitchInfoMap();
    initializeUserDefinedKeys();
    (void)initizlieFootSW();
    return 0;
}

// Expects an empty map, since an existing entry would be overwritten without being deleted;
// finalize() leaves it empty. A failed allocation leaves a null entry or a null key, which is why
// the other methods test both.
void TavrinHUIViewSectionUserDefinedKey::createSwitchInfoMap()
{
    for (unsigned int sw = 1; sw <= kFootSwitch; ++sw) {
        SW_INFO* info = new (std::nothrow) SW_INFO;
        m_Switches[sw] = info;
        if (info == nullptr) {
            continue;
        }
        info->key = new (std::nothrow) HUISYSTEM::HUISwitch(nullptr);
        info->kind = kKeyKind;
        info->index = 0;
        info->count = 0;
        if (sw <= kKeys) {
            info->index = sw - 1;
        } else {
            // The foot switch keeps index 0, the same as the first key; its own kind is what tells
            // the two apart in the event.
            info->kind = kFootSwitchKind;
        }
    }
}

void TavrinHUIViewSectionUserDefinedKey::initializeUserDefinedKeys()
{
    // The board name has to be settled before the loop builds the element names from it.
    m_Board = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) == 4 ? "PLCOM" : "PNCOM";
    for (unsigned int sw = 1; sw <= kKeys; ++sw) {
        SW_INFO* info = switchInfo(sw);
        if (info == nullptr || info->key == nullptr) {
            continue;
        }
        initializeUDKSWEntity(*info->key, createUDKElementName(m_Board, sw), sw);
        (void)setParameterName(HUISYSTEM::HUIString(functionAddress(sw)), sw, true);
    }
}

// Prepares one panel key. The timer is registered with press and release as its two reasons, and
// its ticks are what onTimerOfSwitch() counts while the key is held. The id from userKey() is made
// from the switch number, so the timers of different switches can be told apart.
void TavrinHUIViewSectionUserDefinedKey::initializeUDKSWEntity(HUISYSTEM::HUISwitch& key, const std::string& element,
                                                               unsigned int sw)
{
    (void)key.initialize(element.c_str(), 0);
    (void)key.setParent(this);
    (void)key.setEventListener(this);
    (void)key.registTimerEventObserver(this, kTimerMs, TavrinHUIViewSectionTimerIds::userKey(sw), false,
                                       SWITCH_PRESSED, SWITCH_RELEASED);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    setUserDefinedKeyLEDState(key);
    setUDKLEDStateAddress(m_LedBank, key, sw);
    (void)key.setEnabled(true);
    (void)key.setKindOfLED(1);
    HUISYSTEM::HUIString lock(kUdkLockAddress);
    (void)key.setInputLockFlagAddress(lock, 0);
}

void TavrinHUIViewSectionUserDefinedKey::setUserDefinedKeyLEDState(HUISYSTEM::HUISwitch& key)
{
    (void)key.addState(JVariant(0u), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0u), true, 0));
    for (unsigned int value = 1; value < kLedStates; ++value) {
        // Values 0 and 1 both have blink 0 and differ only in colour; from 2 on the blink number
        // is one less than the value, so 2 gives 1 and 3 gives 2.
        const int blink = value == 1 ? 0 : static_cast<int>(value) - 1;
        (void)key.addState(JVariant(value), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0xFFFFFFFFu), true, blink));
    }
}

// The LED parameter sits in the key's own slot 0, so binding it again for another bank replaces
// the previous address. The section's slots, which hold the functions, are not affected.
void TavrinHUIViewSectionUserDefinedKey::setUDKLEDStateAddress(unsigned char bank, HUISYSTEM::HUISwitch& key,
                                                               unsigned int sw)
{
    (void)key.setParameterName(HUISYSTEM::HUIString(ledStateAddress(bank, sw)), 0, true);
}

// Sets up the foot switch like a key but without LED states or a LED address. Its function is
// bound to slot kFootSwitch, so modelValueChanged() treats it as one more switch. Returns
// 0x80000000 if the switch could not be created; initialize() carries on regardless.
unsigned int TavrinHUIViewSectionUserDefinedKey::initizlieFootSW()
{
    SW_INFO* info = switchInfo(kFootSwitch);
    if (info == nullptr || info->key == nullptr) {
        return 0x80000000u;
    }
    HUISYSTEM::HUISwitch& key = *info->key;
    (void)key.initialize(kUdkFootSwitchElement, 0);
    (void)key.setParent(this);
    (void)key.setEventListener(this);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)key.registTimerEventObserver(this, kTimerMs, TavrinHUIViewSectionTimerIds::userKey(kFootSwitch), false,
                                       SWITCH_PRESSED, SWITCH_RELEASED);
    (void)key.setEnabled(true);
    HUISYSTEM::HUIString lock(kUdkLockAddress);
    (void)key.setInputLockFlagAddress(lock, 0);
    (void)setParameterName(HUISYSTEM::HUIString(kUdkFootSwitchFunction), kFootSwitch, true);
    return 0;
}

unsigned int TavrinHUIViewSectionUserDefinedKey::finalize()
{
    // This order matters: the tap tempo object was given plain pointers to the keys, and
    // clearSwitchInfoMap() deletes them.
    unregistAllTapTempo();
    clearSwitchInfoMap();
    return 0;
}

void TavrinHUIViewSectionUserDefinedKey::unregistAllTapTempo()
{
    if (m_pTapTempo == nullptr) {
        return;
    }
    for (auto& entry : m_Switches) {
        if (entry.second != nullptr && entry.second->key != nullptr) {
            (void)m_pTapTempo->unregistTapTempo(entry.second->key);
        }
    }
}

// Owns the cleanup of both allocations: the key goes first because its only pointer is inside the
// SW_INFO. Emptying the map makes a second call, from the destructor after finalize(), do nothing.
void TavrinHUIViewSectionUserDefinedKey::clearSwitchInfoMap()
{
    for (auto& entry : m_Switches) {
        if (entry.second != nullptr) {
            delete entry.second->key;
            delete entry.second;
        }
    }
    m_Switches.clear();
}

TavrinHUIViewSectionUserDefinedKey::SW_INFO* TavrinHUIViewSectionUserDefinedKey::switchInfo(unsigned int sw) const
{
    auto found = m_Switches.find(sw);
    return found != m_Switches.end() ? found->second : nullptr;
}

// Finds the entry by the address of the key object, since the callbacks deliver only the switch.
// If none matches, `out` is null and the result is 0x80000000.
unsigned int TavrinHUIViewSectionUserDefinedKey::switchInfo(const HUISYSTEM::HUISwitch& key, SW_INFO*& out) const
{
    out = nullptr;
    for (const auto& entry : m_Switches) {
        if (entry.second != nullptr && entry.second->key == &key) {
            out = entry.second;
            return 0;
        }
    }
    return 0x80000000u;
}

unsigned int TavrinHUIViewSectionUserDefinedKey::sendSwitchEvent(unsigned int kind, unsigned int index, int type)
{
    // Kind and index together identify the switch to the receiver; the remaining parts of the id
    // stay 0.
    const UIWidgets::PanelId id(0, 0, kind, 0, index);
    return m_Sender.sendButtonEvent(id, type, false);
}

unsigned int TavrinHUIViewSectionUserDefinedKey::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    int type = 0;
    if (reason == SWITCH_PRESSED) {
        type = kUdkPress;
    } else if (reason == SWITCH_RELEASED) {
        type = kUdkRelease;
    } else {
        // Other reasons send nothing; hold and repeat come from the timer alone.
        return 0;
    }
    SW_INFO* info = nullptr;
    if (switchInfo(sw, info) != 0 || info == nullptr) {
        return 0;
    }
    (void)sendSwitchEvent(info->kind, info->index, type);
    // The count starts over with each release, so the next press has to be held for the full time
    // again before a hold is sent.
    if (type == kUdkRelease) {
        info->count = 0;
    }
    // The foot switch also shows its state in the model, 1 while pressed and 0 after release.
    if (info->kind == kFootSwitchKind) {
        (void)setFootSwitchOnOff(reason == SWITCH_PRESSED);
    }
    return 0;
}

// Counts the ticks of a held switch. The hold event goes out once, at exactly kHoldCount ticks;
// past kFirstRepeatCount each even count sends a repeat, which means one every two timer periods.
// Ticks in between only count.
unsigned int TavrinHUIViewSectionUserDefinedKey::onTimerOfSwitch(HUISYSTEM::HUISwitch* sw)
{
    SW_INFO* info = nullptr;
    if (sw == nullptr || switchInfo(*sw, info) != 0 || info == nullptr) {
        return 0;
    }
    ++info->count;
    int type = -1;
    if (info->count == kHoldCount) {
        type = kUdkHold;
    } else if (info->count > kFirstRepeatCount && info->count % 2 == 0) {
        type = kUdkRepeat;
    }
    if (type >= 0) {
        (void)sendSwitchEvent(info->kind, info->index, type);
    }
    return 0;
}

unsigned int TavrinHUIViewSectionUserDefinedKey::setFootSwitchOnOff(bool on)
{
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    if (models == nullptr) {
        J_DEVICELOG(
            "[E] TavrinHUIViewSectionUserDefinedKey::setFootSwitchOnOff() - no valid model collection data !!!\n");
        return 0x80000000u;
    }
    ModelFramework::IModelData* data = nullptr;
    // The length passed includes the terminating zero, hence the + 1.
    if (models->getModelData(data, kUdkFootSwitchState, std::strlen(kUdkFootSwitchState) + 1) != 0 ||
        data == nullptr) {
        return 0x80000000u;
    }
    // The data object obtained above has to be released after use, whether or not the write
    // succeeded. Only the top bit of the result is handed on, so the caller sees 0 or 0x80000000.
    const unsigned int written = data->setValue(JVariant(on ? 1 : 0), 0);
    (void)data->release();
    return written & 0x80000000u;
}

// Brings a key's registration in line with its function. Any other function, or none, unregisters
// the key, so one that is reassigned away from "TAP TEMPO" stops acting as a tap key. Without a
// tap tempo object nothing happens.
unsigned int TavrinHUIViewSectionUserDefinedKey::setTapTempo(HUISYSTEM::HUISwitch* key, const char* function)
{
    if (m_pTapTempo == nullptr || key == nullptr) {
        return 0;
    }
    if (function != nullptr && std::strcmp(function, kUdkTapTempo) == 0) {
        return m_pTapTempo->registTapTempo(key, false);
    }
    return m_pTapTempo->unregistTapTempo(key);
}

// Reads the function from the model instead of waiting for a change; update() uses it to bring the
// registrations up to date.
void TavrinHUIViewSectionUserDefinedKey::applyFunction(unsigned int sw)
{
    SW_INFO* info = switchInfo(sw);
    const ModelFramework::IModelData* data = modelData(sw);
    if (info == nullptr || info->key == nullptr || data == nullptr) {
        return;
    }
    const JVariant value = data->value(false, nullptr, nullptr);
    (void)setTapTempo(info->key, value.toString());
}

unsigned int TavrinHUIViewSectionUserDefinedKey::modelValueChanged(unsigned int slot,
                                                                   const ModelFramework::IModelData& data)
{
    // Only slots 1 to kFootSwitch hold functions; a change in another slot must not be taken for a
    // switch number.
    if (slot < 1 || slot > kFootSwitch) {
        return 0;
    }
    SW_INFO* info = switchInfo(slot);
    if (info == nullptr || info->key == nullptr) {
        return 0;
    }
    const JVariant value = data.value(false, nullptr, nullptr);
    return setTapTempo(info->key, value.toString());
}

unsigned int TavrinHUIViewSectionUserDefinedKey::update(bool redraw, bool)
{
    // Only a redraw applies the functions again.
    if (!redraw) {
        return 0;
    }
    applyFunction(kFootSwitch);
    for (unsigned int sw = 1; sw <= kKeys; ++sw) {
        applyFunction(sw);
    }
    return 0;
}

// Separate from initialize(), which does not bind the bank selection.
unsigned int TavrinHUIViewSectionUserDefinedKey::setUserDefinedBankObserver()
{
    return setParameterName(HUISYSTEM::HUIString(kUdkBankSelect), kBankSelectSlot, true);
}

// Points the LEDs of the panel keys at another bank. The foot switch is left out because it has no
// LED address.
unsigned int TavrinHUIViewSectionUserDefinedKey::setAllUDKLEDStateAddress(unsigned char bank)
{
    for (unsigned int sw = 1; sw <= kKeys; ++sw) {
        SW_INFO* info = switchInfo(sw);
        if (info != nullptr && info->key != nullptr) {
            setUDKLEDStateAddress(bank, *info->key, sw);
        }
    }
    return 0;
}

// Only stores the pointer and registers nothing: keys already set to "TAP TEMPO" follow with the
// next update(true) or function change. The object must stay valid until finalize() has
// unregistered the keys.
unsigned int TavrinHUIViewSectionUserDefinedKey::setTapTempoObject(TavrinHUITapTempo* tapTempo)
{
    m_pTapTempo = tapTempo;
    return 0;
}

}  // namespace TAVRIN
