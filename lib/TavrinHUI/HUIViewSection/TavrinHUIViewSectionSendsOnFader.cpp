/*
 * Turns key presses into a target bus number in the model and mirrors the model values that decide
 * what follows. initialize() picks the board, sets up its keys and binds the slots; later changes
 * arrive in modelValueChanged(), which updates the mirrors and may write back. Writes of the
 * target carry a code, 150 from a key and 96 from a channel selection, so the receiving side knows
 * whether the cue still has to follow. Buses 1 to 8 are single AUX, 9 to 14 stereo pairs, 15 and
 * 16 the effects, and 0 means off. finalize() ends the tap registration and frees the effect
 * accessors.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSendsOnFader.h"

#include "FxAPI/fxapi_FxModelAccess.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"
#include "TavrinHUI/TavrinHUIReportOnce.h"

#include <cstdio>
#include <new>

namespace TAVRIN {

namespace {

const char* const kSofTargetAddress = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";
const char* const kSofSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kSofTapAddress = "/ConsoleSetup/Tap:0/Interval:0";
const char* const kSofAutoSelectCueAddress = "/ConsoleSetup/Preference:0/AutoSelect:0/Cue:0";
const char* const kSofSelCueLinkAddress = "/ConsoleSetup/Preference:0/AutoSelect:0/SelCueLink:0";
const char* const kSofLockAddress = "/Volatile/ConsoleLock:0/Lock:0";
// Both buffer sizes leave room for the longest text: "PNCOM/Aux19/20" has 14 characters,
// "/Volatile/Cue:0/StMix:11/On:0" has 29.
const unsigned int kSofNameBuffer = 30;
const unsigned int kSofCueBuffer = 64;
const unsigned int kSofSendFx = 2;
const unsigned int kSofInsertFx = 6;
const unsigned int kSofMixBuses = 8;

// `writer` receives the code that came with the write; a caller that only wants the value passes
// null, as bindFlag() does.
JVariant sofValue(const ModelFramework::IModelData& data, unsigned char* writer)
{
    return data.value(false, writer, nullptr);
}

}  // namespace

TavrinHUIViewSectionSendsOnFader::TavrinHUIViewSectionSendsOnFader()
    : m_pTapTempo(nullptr),
      m_BankKind(FaderBank::Input1),
      m_SelectedCh(-1, -1, false),
      m_TargetBus(0),
      m_CueMask(0),
      m_AutoSelectCue(false),
      m_SelCueLink(false),
      m_Board("PNCOM")
{
    // All 17 keys are created whatever the board, so the setup methods, key() and the comparison
    // in entityChanged() can use m_Keys without a null check.
    for (auto& made : m_Keys) {
        made.reset(new HUISYSTEM::HUISwitch(nullptr));
    }
    m_pLinkControl.reset(new (std::nothrow) TavrinMMSLinkControl());
    // A link control that fails to initialize is dropped; getAuxLinkBus() then reports no partner
    // for every bus.
    if (m_pLinkControl && m_pLinkControl->initialize(m_Fields) != 0) {
        m_pLinkControl.reset();
    }
}

TavrinHUIViewSectionSendsOnFader::~TavrinHUIViewSectionSendsOnFader()
{
    // finalize() may already have freed the accessors; the list is empty then and this does
    // nothing. The link control was initialized with m_Fields, so it goes while m_Fields still
    // exists.
    deleteFxAccessors();
    m_pLinkControl.reset();
}

std::string TavrinHUIViewSectionSendsOnFader::keyElement(const std::string& board, unsigned int index)
{
    char name[kSofNameBuffer];
    const unsigned int bus = index + 1;
    if (bus <= kSofMixBuses) {
        std::snprintf(name, sizeof name, "%s/%s%d", board.c_str(), "Aux", static_cast<int>(bus));
    } else if (bus <= kLastCueBus) {
        // Stereo pairs count on from AUX 8: bus 9 gives "Aux9/10", bus 14 gives "Aux19/20". Above
        // that, buses 15 and 16 give "FX1" and "FX2".
        std::snprintf(name, sizeof name, "%s/%s%d/%d", board.c_str(), "Aux", static_cast<int>(2 * bus - 9),
                      static_cast<int>(2 * bus - 8));
    } else {
        std::snprintf(name, sizeof name, "%s/FX%d", board.c_str(), static_cast<int>(bus - kLastCueBus));
    }
    return name;
}

TavrinChInfo TavrinHUIViewSectionSendsOnFader::getSelChSetting(unsigned int bus)
{
    if (bus >= 1 && bus <= kSofMixBuses) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(bus - 1), false);
    }
    // A pair is represented by its first channel, so the ids are even: bus 9 gives id 0, bus 10 id
    // 2, bus 14 id 10.
    if (bus > kSofMixBuses && bus <= kLastCueBus) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, static_cast<int>(2 * bus - 18), false);
    }
    return TavrinChInfo(-1, -1, false);
}

// Inverse of getSelChSetting(), but it accepts either half of a stereo pair: extended ids 0 and 1
// both give bus 9, ids 10 and 11 both give bus 14.
unsigned int TavrinHUIViewSectionSendsOnFader::busOfChannel(const TavrinChInfo& ch)
{
    const int id = ch.getId();
    if (ch.getCategory() == TavrinChInfo::CHCAT_AUX && id >= 0 && id < static_cast<int>(kSofMixBuses)) {
        return static_cast<unsigned int>(id) + 1;
    }
    if (ch.getCategory() == TavrinChInfo::CHCAT_AUX_EXT && id >= 0 && id < 12) {
        return static_cast<unsigned int>(id) / 2 + 9;
    }
    return 0;
}

// Slot of the cue parameter that stands for a bus: bus 1 gives 10 and bus 8 gives 17; a pair uses
// its first half, so bus 9 gives 18 and bus 14 gives 28. Valid for buses 1 to 14 only;
// setCueStatus() filters out the rest.
unsigned int TavrinHUIViewSectionSendsOnFader::cueSlot(unsigned int bus)
{
    return bus <= kSofMixBuses ? bus + 9 : 2 * bus;
}

// A bus above 16 names no target: it counts as the mode being off.
unsigned int TavrinHUIViewSectionSendsOnFader::mirrorBus(unsigned int value)
{
    return value <= kLastBus ? value : 0u;
}

unsigned int TavrinHUIViewSectionSendsOnFader::initialize()
{
    // The board name comes first because onPanelBoard() and the element names depend on it. On
    // "PLCOM" only the TAP key, the tap interval and the effect accessors are set up; the target
    // stays 0 there.
    m_Board = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) == 4 ? "PLCOM" : "PNCOM";
    if (onPanelBoard()) {
        for (unsigned int index = 0; index < kTargetKeys; ++index) {
            setupTargetKey(index);
        }
    }
    setupTapKey();
    if (onPanelBoard()) {
        // The mirrors are seeded from the values read at binding time, so the first key press
        // already sees the current target and preferences. m_CueMask is not seeded here; its bits
        // come from modelValueChanged().
        m_AutoSelectCue = bindFlag(kAutoSelectCueSlot, kSofAutoSelectCueAddress) != 0;
        m_SelCueLink = bindFlag(kSelCueLinkSlot, kSofSelCueLinkAddress) != 0;
        m_TargetBus = mirrorBus(bindFlag(kTargetSlot, kSofTargetAddress));
        m_SelectedCh = TavrinChInfo(bindFlag(kSelectedChSlot, kSofSelectedChAddress));
    }
    (void)setParameterName(HUISYSTEM::HUIString(kSofTapAddress), kTapSlot, true);
    (void)setupFxAccessor();
    if (onPanelBoard()) {
        char address[kSofCueBuffer];
        // The cue slots lie without a gap, 10 to 17 for the single buses and 18 to 29 for both
        // halves of the pairs; the bit positions in m_CueMask rely on this.
        for (unsigned int i = 0; i < kSofMixBuses; ++i) {
            std::snprintf(address, sizeof address, "/Volatile/Cue:0/Mix:%d/On:0", static_cast<int>(i));
            (void)setParameterName(HUISYSTEM::HUIString(address), kFirstCueSlot + i, true);
        }
        for (unsigned int i = 0; i < 12; ++i) {
            std::snprintf(address, sizeof address, "/Volatile/Cue:0/StMix:%d/On:0", static_cast<int>(i));
            (void)setParameterName(HUISYSTEM::HUIString(address), kFirstStMixCueSlot + i, true);
        }
    }
    return 0;
}

// Binds first and reads second, as modelData() looks up what the slot is bound to. It returns the
// whole number, not just 0 or 1, so it also serves the target bus and the packed selected channel;
// without data it returns 0.
unsigned int TavrinHUIViewSectionSendsOnFader::bindFlag(unsigned int slot, const char* address)
{
    (void)setParameterName(HUISYSTEM::HUIString(address), slot, true);
    const ModelFramework::IModelData* data = modelData(slot);
    return data != nullptr ? sofValue(*data, nullptr).toUInt32() : 0u;
}

// All target keys share one parameter and differ in the value that lights them: key index 4 has
// its lit state at 5, and 0 is the unlit state. The parameter sits in the key's own slot 0, where
// entityChanged() fetches it for writing.
void TavrinHUIViewSectionSendsOnFader::setupTargetKey(unsigned int index)
{
    HUISYSTEM::HUISwitch& key = *m_Keys[index];
    const std::string element = keyElement(m_Board, index);
    (void)key.initialize(element.c_str(), 0);
    (void)key.setParent(this);
    (void)key.setParameterName(HUISYSTEM::HUIString(kSofTargetAddress), 0, false);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)key.setEventListener(this);
    (void)key.addState(JVariant(0u), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0u), true, 0));
    (void)key.addState(JVariant(index + 1), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0xFFFFFFFFu), true, 2));
    (void)key.setEnabled(true);
    (void)key.setKindOfLED(1);
    HUISYSTEM::HUIString lock(kSofLockAddress);
    (void)key.setInputLockFlagAddress(lock, 0);
}

void TavrinHUIViewSectionSendsOnFader::setupTapKey()
{
    HUISYSTEM::HUISwitch& key = *m_Keys[kTapKey];
    const std::string element = m_Board + "/Tap";
    (void)key.initialize(element.c_str(), 0);
    (void)key.setParent(this);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_TOGGLE);
    (void)key.addState(JVariant(0u), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0u), true, 0));
    (void)key.setEnabled(true);
    (void)key.setKindOfLED(1);
    HUISYSTEM::HUIString lock(kSofLockAddress);
    (void)key.setInputLockFlagAddress(lock, 0);
    // Registration happens only here, so setTapTempoObject() has to be called before initialize()
    // for the TAP key to take effect.
    if (m_pTapTempo != nullptr) {
        (void)m_pTapTempo->registTapTempo(&key, true);
    }
}

// Builds up to eight accessors, two send effects and then six insert effects, each numbered from 0
// within its group. Old ones are deleted first, so a repeated call does not add duplicates.
unsigned int TavrinHUIViewSectionSendsOnFader::setupFxAccessor()
{
    deleteFxAccessors();
    const struct {
        bool insert;
        unsigned int count;
    } groups[] = {{false, kSofSendFx}, {true, kSofInsertFx}};
    for (const auto& group : groups) {
        for (unsigned int n = 0; n < group.count; ++n) {
            FXAPI::FxModelAccess* accessor = new (std::nothrow) FXAPI::FxModelAccess();
            if (accessor == nullptr) {
                // Leaves only the inner loop: the next group is still tried.
                break;
            }
            (void)accessor->initialize(modelDataCollection());
            (void)accessor->changeFxId(group.insert, n);
            m_Fx.push_back(accessor);
        }
    }
    return 0;
}

// m_Fx owns its raw pointers. Clearing the list after the deletes is what allows finalize() and
// the destructor both to call this.
void TavrinHUIViewSectionSendsOnFader::deleteFxAccessors()
{
    for (FXAPI::FxModelAccess* accessor : m_Fx) {
        delete accessor;
    }
    m_Fx.clear();
}

unsigned int TavrinHUIViewSectionSendsOnFader::finalize()
{
    // The tap tempo object was given a plain pointer to the key, so it must let go before the key
    // is destroyed with the section.
    if (m_pTapTempo != nullptr) {
        (void)m_pTapTempo->unregistTapTempo(m_Keys[kTapKey].get());
    }
    deleteFxAccessors();
    return 0;
}

unsigned int TavrinHUIViewSectionSendsOnFader::setFxInterval(const char* name, FXAPI::FxModelAccess& accessor,
                                                             const JVariant& value)
{
    unsigned int number = 0;
    // The top bit marks a failed conversion: an effect that does not know the parameter name is
    // passed over and counts as success.
    if (accessor.convertAddress(number, name) & 0x80000000u) {
        return 0;
    }
    return accessor.setValue(number, value, 0, true);
}

// Finds the bus that is stereo-linked with a single AUX bus, or 0 if there is none. Partner ids
// count from 0: for bus 3 (id 2) linked with id 3 the result is 4. Buses 9 to 14 are pairs already
// and give 0.
unsigned int TavrinHUIViewSectionSendsOnFader::getAuxLinkBus(unsigned int bus) const
{
    if (bus < 1 || bus > kSofMixBuses || !m_pLinkControl) {
        return 0;
    }
    const TavrinChInfo ch = getSelChSetting(bus);
    if (!m_pLinkControl->isStereoLink(ch)) {
        return 0;
    }
    TavrinChInfo partner(-1, -1, false);
    if (m_pLinkControl->getStereoLinkPair(ch, partner) != 0 || partner.getId() < 0) {
        return 0;
    }
    return static_cast<unsigned int>(partner.getId()) + 1;
}

unsigned int TavrinHUIViewSectionSendsOnFader::setCueStatus(unsigned int bus, bool on)
{
    // Bus 0 and the FX targets have no channel and hence no cue; the request is ignored.
    if (getSelChSetting(bus).getCategory() < 0) {
        return 0;
    }
    ModelFramework::IModelData* data = modelData(cueSlot(bus));
    if (data == nullptr) {
        return 0;
    }
    return data->setValue(JVariant(on ? 1 : 0), 0);
}

// Turns on the cue of `bus` and, if exclusive, turns off the others except that of its linked
// partner. With 3 and 4 linked, bus 3 goes on, 4 stays as it is and the remaining twelve go off.
// Bus 0 with exclusive clears all 14; an FX target leaves the cues alone.
unsigned int TavrinHUIViewSectionSendsOnFader::setFromTargetBusToCue(unsigned int bus, bool exclusive)
{
    if (bus > kLastCueBus) {
        return 0;
    }
    if (bus != 0) {
        (void)setCueStatus(bus, true);
    }
    if (exclusive) {
        const unsigned int partner = getAuxLinkBus(bus);
        for (unsigned int other = 1; other <= kLastCueBus; ++other) {
            if (other != bus && other != partner) {
                (void)setCueStatus(other, false);
            }
        }
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSendsOnFader::setFromTargetBusToSelch(unsigned int bus)
{
    // The comparison needs the previous target, so this has to run before m_TargetBus takes the
    // new bus.
    if (bus == m_TargetBus || bus < 1 || bus > kLastCueBus) {
        return 0;
    }
    ModelFramework::IModelData* data = modelData(kSelectedChSlot);
    if (data == nullptr) {
        return 0;
    }
    return data->setValue(JVariant(getSelChSetting(bus).toData()), kKeyCode);
}

// The opposite direction: a newly selected channel moves the target, but only while the mode is
// on. Channels that are no target leave it where it is. The code 96 tells modelValueChanged() that
// no key press has handled the cue yet.
unsigned int TavrinHUIViewSectionSendsOnFader::changeTargetBus(const TavrinChInfo& ch)
{
    if (m_TargetBus == 0) {
        return 0;
    }
    const unsigned int bus = busOfChannel(ch);
    ModelFramework::IModelData* data = modelData(kTargetSlot);
    if (bus == 0 || data == nullptr) {
        return 0;
    }
    return data->setValue(JVariant(bus), kSelectionCode);
}

unsigned int TavrinHUIViewSectionSendsOnFader::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    if (reason != SWITCH_PRESSED) {
        return 0;
    }
    unsigned int bus = 0;
    for (unsigned int index = 0; index < kTargetKeys; ++index) {
        if (&sw == m_Keys[index].get()) {
            bus = index + 1;
        }
    }
    if (bus == 0) {
        return 0;
    }
    // Pressing the key of the current target gives 0: with target 3, key index 2 yields bus 3 and
    // so ends the mode.
    if (bus == m_TargetBus) {
        bus = 0;
    }
    // Cue and selected channel follow a new target only if some cue is already on, so choosing a
    // target never starts cueing by itself. Ending the mode with the link preference set clears
    // the cues without that condition.
    if (bus != 0 && m_CueMask != 0) {
        if (m_SelCueLink) {
            (void)setFromTargetBusToCue(bus, true);
        }
        if (m_AutoSelectCue) {
            (void)setFromTargetBusToSelch(bus);
        }
    }
    if (bus == 0 && m_SelCueLink) {
        (void)setFromTargetBusToCue(0, true);
    }
    ModelFramework::IModelData* target = sw.modelData(0);
    if (target != nullptr && tavrinHUIWriteFailed(target->setValue(JVariant(bus), kKeyCode),
                                                  "TavrinHUIViewSectionSendsOnFader::entityChanged()")) {
        // The tree kept its target bus: so does the mirror.
        return 0;
    }
    m_TargetBus = bus;
    return 0;
}

unsigned int TavrinHUIViewSectionSendsOnFader::modelValueChanged(unsigned int slot,
                                                                 const ModelFramework::IModelData& data)
{
    unsigned char writer = 0;
    const JVariant value = sofValue(data, &writer);
    switch (slot) {
    case kTargetSlot: {
        const unsigned int bus = mirrorBus(value.toUInt32());
        // A key press (150) has already moved the cue in entityChanged(); only a selection (96) or
        // a write with code 0 needs it done here.
        if ((writer == kSelectionCode || writer == 0) && m_CueMask != 0 && m_SelCueLink) {
            (void)setFromTargetBusToCue(bus, true);
        }
        m_TargetBus = bus;
        break;
    }
    case kSelectedChSlot: {
        const TavrinChInfo ch(value.toUInt32());
        // The selection steers the target only in the Output and Custom banks. Writes with code
        // 17, 96 or 240 and up just update the mirror, as does a repeat of the same channel;
        // m_SelectedCh is therefore replaced after the test.
        if (m_TargetBus != 0 && (m_BankKind == FaderBank::Output || m_BankKind == FaderBank::Custom) &&
            writer != 17 && writer != kSelectionCode && writer < 240 && ch != m_SelectedCh) {
            (void)changeTargetBus(ch);
        }
        m_SelectedCh = ch;
        break;
    }
    case kTapSlot:
        for (FXAPI::FxModelAccess* accessor : m_Fx) {
            (void)setFxInterval("Tempo", *accessor, value);
        }
        break;
    case kAutoSelectCueSlot:
        m_AutoSelectCue = value.toUInt32() != 0;
        break;
    case kSelCueLinkSlot:
        m_SelCueLink = value.toUInt32() != 0;
        break;
    default:
        if (slot >= kFirstCueSlot && slot < kAutoSelectCueSlot) {
            // Slot 10 is bit 0, slot 18 bit 8 (0x100) and slot 29 bit 19. A value other than 1
            // clears the bit.
            const unsigned int bit = 1u << (slot - kFirstCueSlot);
            m_CueMask = value.toUInt32() == 1 ? (m_CueMask | bit) : (m_CueMask & ~bit);
        }
        break;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSendsOnFader::setSendsOnFaderMode(bool, unsigned int)
{
    return 0;
}

unsigned int TavrinHUIViewSectionSendsOnFader::eventRefresh()
{
    for (FXAPI::FxModelAccess* accessor : m_Fx) {
        (void)accessor->refreshFxType();
    }
    return 0;
}

unsigned int TavrinHUIViewSectionSendsOnFader::faderBankChanged(FaderBank::KindOfFaderBank kind, bool)
{
    m_BankKind = kind;
    return 0;
}

// Only stores the pointer, which this class does not own; the object must still exist when
// finalize() uses it.
unsigned int TavrinHUIViewSectionSendsOnFader::setTapTempoObject(TavrinHUITapTempo* tapTempo)
{
    m_pTapTempo = tapTempo;
    return 0;
}

}  // namespace TAVRIN
