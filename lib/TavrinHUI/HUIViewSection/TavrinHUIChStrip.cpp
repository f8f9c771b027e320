/*
 * Ties the keys, fader, encoder, LEDs, meter and name display of one panel strip to a mixer
 * channel. The set...Info methods that take an element initialise a control when it is given and
 * only rebind it when it is null; setChInfo uses the second form to move the strip to another
 * channel. Parameter changes return through modelValueChanged, modelChanged and dataChanged, and
 * user actions through entityChanged, while m_ChInfo and m_SendsTarget decide what the addresses
 * mean. The ON key works from cached status bits that index two tables. setChStripNo has to run
 * before initialize, because the strip number picks the colour calibration set. A level link
 * suspended by a held SEL key is restored by each path that ends the hold.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"

#include "TavrinHUI/HUIViewSection/TavrinHUIChNameNormalDisplay.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace TAVRIN {

namespace {

const unsigned int kStripFail = 0x80000000u;
const Expression::ColorFormat kStripLit(0xFFFFFFFFu);
const Expression::ColorFormat kStripDark(0u);
const char* const kSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";

// Meter value to lit segments; values with the no-level bit (128 and up)
// light nothing.
struct StripMeterTable {
    signed char segments[256];
    StripMeterTable()
    {
        for (unsigned int v = 0; v < 256; ++v) {
            // The tests run from the top down: 130 gives 0, 125 gives 3, 110 gives 2, 90 gives 1
            // and 50 gives 0.
            segments[v] = static_cast<signed char>(v >= 128 ? 0 : v >= 123 ? 3 : v >= 106 ? 2 : v >= 86 ? 1 : 0);
        }
    }
};

// Built once, on the first call, and shared by all strips.
const StripMeterTable& stripMeterTable()
{
    static const StripMeterTable table;
    return table;
}

const unsigned char kStripMeterSegments = 3;

// The position matters: entry i fills m_Colors[i] and owns three calibration slots. The last entry
// has no slots and serves labels without a colour.
const char* const kStripColorNames[TavrinHUIChStrip::kColorEntries] = {
    "Blue", "Orange", "Yellow", "Purple", "SkyBlue", "Pink", "Red", "Green", ""};

HUISYSTEM::HUIString stripText(const std::string& text) { return HUISYSTEM::HUIString(text.c_str()); }

}  // namespace

// Ids run from 1 to 0xFFF under the strip base and then start again at 1, since 0xFFF % 0xFFF + 1
// is 1. The counter part is therefore never 0, and ids repeat after 4095 strips.
unsigned int TavrinHUIPanelTimerIds::nextStripTimerId()
{
    static unsigned int counter = 0;
    counter = counter % 0xFFFu + 1u;
    return kStripBase | counter;
}

// Has its own counter, so bands do not use up strip ids.
unsigned int TavrinHUIPanelTimerIds::nextBandTimerId()
{
    static unsigned int counter = 0;
    counter = counter % 0xFFFu + 1u;
    return kBandBase | counter;
}

// Takes a timer id for the DCA debounce and starts without a valid channel, with the ON status at
// 2 (off) and the LED following the model.
TavrinHUIChStrip::TavrinHUIChStrip()
    : HUIObject(nullptr),
      m_SelKey(nullptr),
      m_CueKey(nullptr),
      m_OnKey(nullptr),
      m_ColorLed(nullptr),
      m_Fader(nullptr),
      m_Encoder(nullptr),
      m_LevelIndicator(nullptr),
      m_MeterIndicator(nullptr),
      m_StereoMeter(false),
      m_EncoderBound(false),
      m_ChInfo(-1, -1, false),
      m_RollOut(false),
      m_StripNo(0),
      m_FaderCode(0),
      m_pSelListener(nullptr),
      m_TimerId(TavrinHUIPanelTimerIds::nextStripTimerId()),
      m_SendsTarget(0),
      m_FirstSlotAfterCalibration(0),
      m_CalibrationReloadPending(true),
      m_FadeOutDisabled(false),
      m_OnSwitchStatus(2),
      m_OnKeyPressed(false),
      m_AutoSelInput(false),
      m_AutoSelOutput(false),
      m_AutoSelCue(false),
      m_DcaOnCache(0),
      m_DcaAssignCache(0),
      m_ParentDcaMuted(false),
      m_DcaRecomputes(0),
      m_DcaNodes{},
      m_DcaObserved(false),
      m_LevelLinkWithStereo(false),
      m_LevelLinkHeld(false),
      m_OnLedStatus(0),
      m_MuteMasterMask(0),
      m_MuteMembership(0),
      m_OnLedFollowsModel(true),
      m_StereoRelationBound(false),
      m_GuiHook(false)
{
    std::memset(m_Colors, 0, sizeof m_Colors);
    (void)m_Fader.setFaderPositionLib(&TavrinHUIFaderPositionLib::getInstance());
    // Without a link control the SEL key simply shows no partners.
    m_pLinkControl.reset(new (std::nothrow) TavrinMMSLinkControl());
    // A control that cannot be initialised is dropped, so later code needs to test just the
    // pointer.
    if (m_pLinkControl && m_pLinkControl->initialize(m_Fields) != 0) {
        m_pLinkControl.reset();
    }
}

// Inputs, mixes and matrices have a stereo relation; other kinds and negative ids give an empty
// string. Extension inputs are numbered after the normal ones under the same node.
std::string TavrinHUIChStrip::stereoRelationAddress(const TavrinChInfo& ch)
{
    const int c = ch.getCategory();
    int id = ch.getId();
    const char* node = nullptr;
    if (c == TavrinChInfo::CHCAT_INPUT || c == TavrinChInfo::CHCAT_INPUT_EXT) {
        node = "InputChannel";
        if (c == TavrinChInfo::CHCAT_INPUT_EXT) {
            id += TavrinChInfo::getInputChNum();
        }
    } else if (c == TavrinChInfo::CHCAT_AUX) {
        node = "Mix";
    } else if (c == TavrinChInfo::CHCAT_MATRIX) {
        node = "Matrix";
    }
    if (node == nullptr || id < 0) {
        return std::string();
    }
    return "/Mixing/" + std::string(node) + ":" + std::to_string(id) + "/Signal:0/Relation:0";
}

// Finds the other half of a stereo pair. An L/R module qualifies by itself, while a separate
// channel needs a bound relation slot and a link reported by the link control. partner is
// meaningful only when the result is true.
bool TavrinHUIChStrip::partnerOf(const TavrinChInfo& ch, TavrinChInfo& partner) const
{
    if (!m_pLinkControl) {
        return false;
    }
    if (!ch.isLRBundleModule() && !(m_StereoRelationBound && m_pLinkControl->isStereoLink(ch))) {
        return false;
    }
    return m_pLinkControl->getStereoLinkPair(ch, partner) == 0 && partner.getCategory() > 0;
}

TavrinHUIChStrip::~TavrinHUIChStrip()
{
    (void)clearLevelLinkInfo();
    observeDcaAssignments(false);
}

namespace {
const char* const kLevelUnlinkAddress = "/Volatile/Mono:0/LevelUnlink:0";
const char* const kConsoleLockAddress = "/Volatile/ConsoleLock:0/Lock:0";
const char* const kMonitorOnAddress = "/Setup/Monitor:0/Out:0/On:0";
// Names no parameter: binds a slot to nothing.
const char* const kNoParameterAddress = "/Mixing/dummy:0";
// Parameter slots of the strip object itself. They must not coincide with 0, 1, 3, 4, 5 and 10 or
// with the calibration range, because modelValueChanged tells parameters apart by slot.
const unsigned int kLevelLinkSlot = 9;
const unsigned int kStereoRelationSlot = 8;
// Not one of the slots the strip's tables name: the console lock, which
// ends a held level link.
const unsigned int kConsoleLockSlot = 6;
}  // namespace

// Fails when the parameter cannot be read, instead of writing to invalid data.
unsigned int TavrinHUIChStrip::writeLevelUnlink(bool unlinked)
{
    ModelFramework::TempModelData data;
    (void)modelData(data, stripText(kLevelUnlinkAddress));
    if (!data.isValid()) {
        return kStripFail;
    }
    return HUISYSTEM::ParameterAccessor::setValue(&data, JVariant(static_cast<unsigned char>(unlinked ? 1 : 0)));
}

// The link is never left suspended: every way out of a held SEL ends here.
unsigned int TavrinHUIChStrip::clearLevelLinkInfo()
{
    // Without a fader code or a held link there is nothing to undo, which lets the exit paths call
    // this freely, even twice.
    if (m_FaderCode == 0 || !m_LevelLinkHeld) {
        return 0;
    }
    m_LevelLinkHeld = false;
    TavrinHUISubLevelLink& link = TavrinHUISubLevelLink::getInstance();
    (void)link.removeList(m_FaderCode);
    // The list of holding strips is shared. If two strips hold the link and one lets go,
    // isUnlinked still reports true and the parameter stays; the write that restores the link
    // comes with the last one.
    return link.isUnlinked() ? 0u : writeLevelUnlink(false);
}

unsigned int TavrinHUIChStrip::hide()
{
    (void)clearLevelLinkInfo();
    return HUIObject::hide();
}

namespace {
const char* const kDcaAssignNodes[3] = {"/Mixing/InputChannel/DCAGroup/Assign", "/Mixing/StInChannel/DCAGroup/Assign",
                                        "/Mixing/FxRtnChannel/DCAGroup/Assign"};
}  // namespace

// Registers or withdraws the three assignment nodes. The comparison with m_DcaObserved keeps the
// two paired, and withdrawal uses the numbers stored at registration.
void TavrinHUIChStrip::observeDcaAssignments(bool on)
{
    ModelFramework::IModelDataCollection* models = localModelDataCollection();
    if (models == nullptr || on == m_DcaObserved) {
        return;
    }
    for (unsigned int i = 0; i < 3; ++i) {
        if (on) {
            (void)models->stringToNumber(m_DcaNodes[i], 16, kDcaAssignNodes[i], std::strlen(kDcaAssignNodes[i]));
            (void)models->registerNodeObserver(*this, m_DcaNodes[i], 16);
        } else {
            (void)models->unregisterNodeObserver(*this, m_DcaNodes[i], 16);
        }
    }
    m_DcaObserved = on;
}

// Changes of DCA assignments are collected by a timer instead of being handled one by one. When
// none has come for kDcaDebounceMs, onTimer recomputes once. Other nodes go to the base class.
unsigned int TavrinHUIChStrip::dataChanged(const ModelFramework::IModelDataCollection& collection,
                                           const unsigned int* address, size_t count, unsigned int kind)
{
    if (address != nullptr && m_DcaObserved) {
        for (const unsigned int* node : m_DcaNodes) {
            if (collection.isEqualNode(node, address)) {
                // Restarted by every change of a burst.
                if (addTimer(m_TimerId, kDcaDebounceMs, true) == 0) {
                    (void)getTimer(m_TimerId).start();
                }
                return 0;
            }
        }
    }
    return HUIObject::dataChanged(collection, address, count, kind);
}

// Ends a burst of assignment changes: the mask is read again and the ON LED follows, since the
// channel may now have a muted DCA or have lost one.
unsigned int TavrinHUIChStrip::onTimer(unsigned int timerId, unsigned int)
{
    if (timerId == m_TimerId) {
        ++m_DcaRecomputes;
        updateDCAAssignCache();
        updateOnLED();
    }
    return 0;
}

// Reads which DCAs the channel belongs to, one bit per DCA. Kinds other than 3 to 6 keep an empty
// mask and so do not count as muted by a DCA.
void TavrinHUIChStrip::updateDCAAssignCache()
{
    m_DcaAssignCache = 0;
    const int c = m_ChInfo.getCategory();
    if (c >= 3 && c <= 6) {
        const char* node = c == 5 ? "StInChannel" : c == 6 ? "FxRtnChannel" : "InputChannel";
        unsigned int id = static_cast<unsigned int>(m_ChInfo.getId());
        if (c == TavrinChInfo::CHCAT_INPUT_EXT) {
            id += TavrinChInfo::getInputChNum();
        }
        for (unsigned int i = 0; i < kDcas; ++i) {
            ModelFramework::TempModelData data;
            (void)modelData(data, stripText("/Mixing/" + std::string(node) + ":" + std::to_string(id) +
                                            "/DCAGroup:" + std::to_string(i) + "/Assign:0"));
            if (data.isValid() && HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32() != 0) {
                m_DcaAssignCache |= 1u << i;
            }
        }
    }
    // True if at least one assigned DCA is off. Assigned 0101 with on 0001 leaves 0100, so the
    // channel is muted; with on 0101 nothing is left.
    m_ParentDcaMuted = (m_DcaAssignCache & ~m_DcaOnCache) != 0;
}

// Takes the DCA states from the ON key's own slots; a slot without data counts as off. The mute
// result is recomputed here as in updateDCAAssignCache, so either function may run last.
void TavrinHUIChStrip::updateDCAOnCache()
{
    m_DcaOnCache = 0;
    for (unsigned int i = 0; i < kDcas; ++i) {
        const ModelFramework::IModelData* data = m_OnKey.modelData(kFirstDcaOnSlot + i);
        if (data != nullptr && HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32() != 0) {
            m_DcaOnCache |= 1u << i;
        }
    }
    m_ParentDcaMuted = (m_DcaAssignCache & ~m_DcaOnCache) != 0;
}

namespace {
// ON key slots besides the On (0) and the DCA Ons (4 to 11).
const unsigned int kMuteSafeSlot = 2;
const unsigned int kMuteTempOffSlot = 3;
// Four slots, 12 to 15, one per mute group.
const unsigned int kFirstMuteGroupSlot = 12;
const unsigned int kMuteGroups = 4;
// Together they form the index of the two tables below: an on channel muted by a group is 1 + 2 =
// 3.
const unsigned int kOnBit = 1u, kGroupMutedBit = 2u, kSafeBit = 4u, kTempOffBit = 8u;
// Indexed by the ON status bits: switch status (1 on, 2 off) normal and in
// sends-on-fader mode; LED (0 dark, 1 lit, 2 blinking) normal, with a
// muted parent DCA and in sends-on-fader mode.
const unsigned char kOnSwitchTable[16][2] = {{2, 2}, {1, 1}, {2, 2}, {2, 1}, {2, 2}, {1, 1}, {2, 2}, {1, 1},
                                             {2, 2}, {1, 1}, {1, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 2}, {1, 1}};
// Status 3, on but muted by a group, blinks in normal mode and is steadily lit in sends mode.
// Adding the safe bit gives 7, which is steadily lit unless a parent DCA is muted.
const unsigned char kOnLedTable[16][3] = {{0, 0, 0}, {1, 2, 1}, {0, 0, 0}, {2, 2, 1}, {0, 0, 0}, {1, 2, 1},
                                          {0, 0, 0}, {1, 2, 1}, {0, 0, 0}, {1, 2, 1}, {1, 0, 0}, {1, 2, 1},
                                          {0, 0, 0}, {1, 2, 1}, {0, 0, 0}, {1, 2, 1}};
}  // namespace

// The mask keeps the index within the 16 rows.
unsigned int TavrinHUIChStrip::onSwitchStatusFor(unsigned int status, bool sendsOnFader)
{
    return kOnSwitchTable[status & 15u][sendsOnFader ? 1 : 0];
}

// Sends mode is tested first, so there the muted DCA has no influence on the LED.
unsigned int TavrinHUIChStrip::determineOnLEDLightStatus() const
{
    const unsigned int column = m_SendsTarget != 0 ? 2 : m_ParentDcaMuted ? 1 : 0;
    return kOnLedTable[m_OnLedStatus & 15u][column];
}

// Does nothing while setONDisable holds the LED.
void TavrinHUIChStrip::updateOnLED()
{
    if (!m_OnLedFollowsModel) {
        return;
    }
    const unsigned int look = determineOnLEDLightStatus();
    // Blinking needs the LED switched on first. For a steady look the blink is stopped before the
    // level is set.
    if (look == 2) {
        (void)m_OnKey.forceLEDOnOff(true);
        (void)m_OnKey.forceLEDBlink(true, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(3), false);
    } else {
        (void)m_OnKey.forceLEDBlink(false, HUISYSTEM::ILEDElement::BLINK_NONE, false);
        (void)m_OnKey.forceLEDOnOff(look == 1);
    }
}

// Takes the LED away from the model and shows a fixed state. modelChanged ignores the ON key as
// well until setOnInfo hands the LED back.
unsigned int TavrinHUIChStrip::setONDisable(bool lit)
{
    m_OnLedFollowsModel = false;
    (void)m_OnKey.forceLEDBlink(false, HUISYSTEM::ILEDElement::BLINK_NONE, false);
    (void)m_OnKey.forceLEDOnOff(lit);
    return 0;
}

void TavrinHUIChStrip::setOnLedBit(unsigned int bit, bool on)
{
    m_OnLedStatus = on ? (m_OnLedStatus | bit) : (m_OnLedStatus & ~bit);
}

// Returns false and leaves on unchanged if the slot has no data, so callers can keep the bit they
// had.
bool TavrinHUIChStrip::slotOn(unsigned int slot, bool& on) const
{
    const ModelFramework::IModelData* data = m_OnKey.modelData(slot);
    if (data == nullptr) {
        return false;
    }
    on = HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32() != 0;
    return true;
}

// Membership and master mask use the same bits: 0 for inputs, 1 for FX returns and 2 to 5 for the
// mute groups. A member of group 1 has bit 3, so a master mask of 8 mutes it.
void TavrinHUIChStrip::updateMuteGroupStatus()
{
    setOnLedBit(kGroupMutedBit, (m_MuteMembership & m_MuteMasterMask) != 0);
    m_OnSwitchStatus = onSwitchStatusFor(m_OnLedStatus, m_SendsTarget != 0);
    updateOnLED();
}

unsigned int TavrinHUIChStrip::setMuteGroupMaster(unsigned int mask)
{
    m_MuteMasterMask = mask;
    updateMuteGroupStatus();
    return 0;
}

// Takes model changes of the ON key and sorts them by slot into mute groups, DCA states and the
// channel's own bits. The first two return early; a change of the channel's own bits also has to
// respect a key that is being held.
unsigned int TavrinHUIChStrip::modelChanged(HUISYSTEM::HUISwitch* key, unsigned int slot,
                                            const ModelFramework::IModelData& data)
{
    if (key != &m_OnKey) {
        return 0;
    }
    if (!m_OnLedFollowsModel) {
        return 0;
    }
    const bool v = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32() != 0;
    if (slot >= kFirstMuteGroupSlot && slot < kFirstMuteGroupSlot + kMuteGroups) {
        // Slot 12 gives bit 2 and slot 15 gives bit 5; bits 0 and 1 belong to the channel kind.
        const unsigned int bit = 1u << (slot - kFirstMuteGroupSlot + 2);
        m_MuteMembership = v ? (m_MuteMembership | bit) : (m_MuteMembership & ~bit);
        updateMuteGroupStatus();
        return 0;
    }
    // On a DCA strip the On parameter sits in that DCA's slot, so a change there is the strip's
    // own On and not a parent's.
    const bool ownDca = onSlot() != 0 && slot == onSlot();
    if (slot >= kFirstDcaOnSlot && slot < kFirstDcaOnSlot + kDcas && !ownDca) {
        updateDCAOnCache();
        updateOnLED();
        return 0;
    }
    if (slot == 0 || ownDca) {
        setOnLedBit(kOnBit, v);
    } else if (slot == kMuteSafeSlot) {
        setOnLedBit(kSafeBit, v);
    } else if (slot == kMuteTempOffSlot) {
        setOnLedBit(kTempOffBit, v);
    }
    const unsigned int table = onSwitchStatusFor(m_OnLedStatus, m_SendsTarget != 0);
    // While the key is held the status does not simply follow the table. If the channel goes off
    // after this press turned it on, or on while the status is still off, the new state is taken
    // and the press is cancelled, so the coming release switches nothing. The plain confirmation
    // of the press leaves status 3 in place.
    if (m_OnKeyPressed && table == 2 && m_OnSwitchStatus == 3) {
        m_OnSwitchStatus = 2;
        m_OnKeyPressed = false;
    } else if (m_OnKeyPressed && table == 1 && m_OnSwitchStatus == 2) {
        m_OnSwitchStatus = 1;
        m_OnKeyPressed = false;
    } else if (!m_OnKeyPressed) {
        m_OnSwitchStatus = table;
    }
    updateOnLED();
    return 0;
}

unsigned int TavrinHUIChStrip::finalize()
{
    (void)clearLevelLinkInfo();
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->finalize();
    }
    return 0;
}

unsigned int TavrinHUIChStrip::setChNameInfo(HUISYSTEM::HUIDisplay* display, unsigned int unused,
                                             unsigned char entityBase, unsigned short x, unsigned short y,
                                             const TavrinChInfo& ch)
{
    // The name display is created on first use and kept. If the allocation fails the strip works
    // without it, which is why its other uses test the pointer.
    if (!m_pNameDisplay) {
        m_pNameDisplay.reset(new (std::nothrow) TavrinHUIChNameNormalDisplay());
        if (!m_pNameDisplay) {
            return 0;
        }
        (void)m_pNameDisplay->setParent(this);
    }
    (void)m_pNameDisplay->initialize(display, unused, entityBase, x, y, ch);
    return 0;
}

unsigned int TavrinHUIChStrip::updateChName(const TavrinChInfo& ch, bool rollOut)
{
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->setChInfo(ch, rollOut, isFading());
    }
    return 0;
}

unsigned int TavrinHUIChStrip::updateRollOutLine(bool on)
{
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->viewRollOutDrawing(on);
    }
    return 0;
}

// Gives the node and index of a channel, or an empty string for a kind without a node or a
// negative id. The table is indexed by category, so its order must follow the category numbers.
// Extension inputs share InputChannel and are numbered after the normal inputs.
std::string TavrinHUIChStrip::channelPart(const TavrinChInfo& ch)
{
    static const char* const kinds[TavrinChInfo::CHCAT_NUM] = {
        nullptr, nullptr, nullptr, "InputChannel", "InputChannel", "StInChannel", "FxRtnChannel", "DCA",
        "Group", "Mix", "StMix", "Monitor", "Mono", "Stereo", "Matrix"};
    const int category = ch.getCategory();
    if (category < 0 || category >= TavrinChInfo::CHCAT_NUM || kinds[category] == nullptr || ch.getId() < 0) {
        return std::string();
    }
    unsigned int id = static_cast<unsigned int>(ch.getId());
    if (category == TavrinChInfo::CHCAT_INPUT_EXT) {
        id += TavrinChInfo::getInputChNum();
    }
    return std::string(kinds[category]) + ":" + std::to_string(id);
}

// Turns an element number into the tail of a mixing address. A sends target changes only elements
// 3 (On) and 5 (Level); others ignore it, and unknown elements give an empty string.
std::string TavrinHUIChStrip::elementSuffix(unsigned int element, unsigned int sendsTarget, bool fxReturn)
{
    const bool faderElement = element == 3 || element == 5;
    if (faderElement && sendsTarget != 0) {
        const char* tail = element == 3 ? "/On:0" : "/Level:0";
        char text[30];
        if (sendsTarget <= 8) {
            std::snprintf(text, sizeof text, "/ToMix:%u", sendsTarget - 1);
        } else if (sendsTarget <= 14) {
            // Targets 1 to 8 become ToMix 0 to 7. Targets 9 to 14 become the even StMix indices 0
            // to 10, so 10 gives 2 * 10 - 18 = 2. Targets from 15 on count ToFX from 0.
            std::snprintf(text, sizeof text, "/ToStMix:%u", 2 * sendsTarget - 18);
        } else if (element == 5 && fxReturn) {
            // An FX return has no level to an FX bus, so the caller is left with an address that
            // names no element.
            return std::string();
        } else {
            std::snprintf(text, sizeof text, "/ToFX:%u", sendsTarget - 15);
        }
        return std::string(text) + tail;
    }
    switch (element) {
    case 1: return "/On:0";
    case 2: return "/PostFader:0";
    case 3: return "/Fader:0/On:0";
    case 4: return "/Label:0/Color:0";
    case 5: return "/Fader:0/Level:0";
    default: return std::string();
    }
}

// Kinds whose fader keeps its own level in sends mode. Category 0, a strip without a channel, is
// among them.
bool TavrinHUIChStrip::isBusKind(int c) { return c == 0 || c == 7 || c == 9 || c == 10 || c == 12 || c == 13 || c == 14; }

bool TavrinHUIChStrip::isSendSource(int c) { return (c >= 3 && c <= 6) || c == 8; }

// The mode reaches the name display before setChInfo runs, because the display builds its
// addresses from it there. An unchanged target causes no rebinding.
unsigned int TavrinHUIChStrip::setSendsOnFaderMode(unsigned int target)
{
    const bool changed = target != m_SendsTarget;
    m_SendsTarget = target;
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->setSendsOnFaderMode(target != 0, target);
    }
    if (changed) {
        (void)setChInfo(m_ChInfo, m_RollOut, false);
    }
    return 0;
}

unsigned int TavrinHUIChStrip::setBankSelect(FaderBank::KindOfFaderBank kind)
{
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->setFaderBankSelect(kind);
    }
    return 0;
}

bool TavrinHUIChStrip::isSendLevel() const
{
    return m_SendsTarget >= 1 && m_SendsTarget <= 16 && isSendSource(m_ChInfo.getCategory());
}

// Reads slot 10, which setChInfo binds to the fade switch of the shown channel. Without data there
// the answer is false.
bool TavrinHUIChStrip::isFadingOn() const
{
    const ModelFramework::IModelData* data = modelData(10);
    bool ok = false;
    return data != nullptr && HUISYSTEM::ParameterAccessor::value(data, &ok).toUInt32() != 0;
}

// Picks the parameter the motor fader follows: the monitor level, nothing, the fading level, or
// the mixing or send level. Bus kinds are given target 0 and so keep their own fader in sends
// mode.
std::string TavrinHUIChStrip::faderAddress(const TavrinChInfo& ch) const
{
    if (ch.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        return "/Setup/Monitor:0/Level:0/Level:0";
    }
    const std::string part = channelPart(ch);
    if (part.empty()) {
        // Names no parameter: a strip without channel drives nothing, and
        // its motor parks instead of following the previous channel.
        return kNoParameterAddress;
    }
    if (isFading()) {
        return "/ConsoleStatus/Fading:0/" + part + "/Level:0";
    }
    const unsigned int target = isBusKind(ch.getCategory()) ? 0u : m_SendsTarget;
    return "/Mixing/" + part + elementSuffix(5, target, ch.getCategory() == TavrinChInfo::CHCAT_FX_RTN);
}

// Takes over the present level as the channel's mixing level. The fader's own value is preferred
// and the fading level is the fallback; if neither can be read, nothing is written.
unsigned int TavrinHUIChStrip::fadingOff()
{
    const std::string part = channelPart(m_ChInfo);
    if (part.empty() || m_ChInfo.getCategory() < 3) {
        return 0;
    }
    JVariant value;
    // A set top bit in the result means the fader has no value to give.
    if (m_Fader.getCurrentValue(value) & 0x80000000u) {
        ModelFramework::TempModelData fading;
        (void)modelData(fading, stripText("/ConsoleStatus/Fading:0/" + part + "/Level:0"));
        if (!fading.isValid()) {
            return 0;
        }
        value = HUISYSTEM::ParameterAccessor::value(&fading, nullptr);
    }
    ModelFramework::TempModelData level;
    (void)modelData(level, stripText("/Mixing/" + part + "/Fader:0/Level:0"));
    if (level.isValid()) {
        (void)HUISYSTEM::ParameterAccessor::setValue(&level, value);
    }
    return 0;
}

// Values from 256 up would lie outside the table and light nothing.
unsigned int TavrinHUIChStrip::meterSegments(unsigned int value)
{
    return value < 256 ? static_cast<unsigned int>(stripMeterTable().segments[value]) : 0u;
}

std::string TavrinHUIChStrip::mixingAddress(const TavrinChInfo& ch, unsigned int element)
{
    return "/Mixing/" + channelPart(ch) + elementSuffix(element);
}

// Binds the strip's parameters that do not depend on the channel: meter points, automatic
// selection, console lock and colour calibration.
unsigned int TavrinHUIChStrip::initialize()
{
    (void)setParameterName("/Setup/Meter:0/Input:0/Point:0", 0, true);
    (void)setParameterName("/Setup/Meter:0/Output:0/Point:0", 1, true);
    (void)setParameterName("/ConsoleSetup/Preference:0/AutoSelect:0/Input:0", 3, true);
    (void)setParameterName("/ConsoleSetup/Preference:0/AutoSelect:0/Output:0", 4, true);
    (void)setParameterName("/ConsoleSetup/Preference:0/AutoSelect:0/Cue:0", 5, true);
    readAutoSelect();
    (void)setParameterName(kConsoleLockAddress, kConsoleLockSlot, false);
    for (unsigned int i = 0; i < kColorEntries; ++i) {
        std::snprintf(m_Colors[i].name, sizeof m_Colors[i].name, "%s", kStripColorNames[i]);
    }
    // Strip 32 (the master strip's neighbour in the sections) takes set 0.
    const unsigned int set = m_StripNo == 32 ? 0u : m_StripNo + 1u;
    // Colour i takes slots 3 * i to 3 * i + 2 after the first, so i = 2 uses offsets 6 to 8.
    // loadCHColorCalibrationData uses the same formula, and the two must stay in step. The last
    // entry has no calibration.
    for (unsigned int i = 0; i + 1 < kColorEntries; ++i) {
        const char* name = kStripColorNames[i];
        // The calibration nodes name these two colours differently. m_Colors keeps the label's
        // names, because getColor compares with the label text.
        if (std::strcmp(name, "SkyBlue") == 0) {
            name = "Cyan";
        } else if (std::strcmp(name, "Pink") == 0) {
            name = "Magenta";
        }
        const std::string base =
            "/Calibration/CHColorCalib:0/CHStrip:" + std::to_string(set) + "/" + name + ":0/";
        (void)setParameterName(stripText(base + "RLight:0"), kFirstCalibrationSlot + 3 * i, true);
        (void)setParameterName(stripText(base + "GLight:0"), kFirstCalibrationSlot + 3 * i + 1, true);
        (void)setParameterName(stripText(base + "BLight:0"), kFirstCalibrationSlot + 3 * i + 2, true);
    }
    // The end stays 0 until the slots are bound, so changes reported during the loop fall outside
    // the range tested in modelValueChanged.
    m_FirstSlotAfterCalibration = kCalibrationEnd;
    (void)m_ColorLed.update(true, false);
    m_CalibrationReloadPending = false;
    observeDcaAssignments(true);
    return 0;
}

unsigned int TavrinHUIChStrip::setEventListerner(ITavrinHUIChStripSelChEventListener* listener)
{
    m_pSelListener = listener;
    return 0;
}

// Type 1 gives fader codes from 97 up, for example 101 for strip 4; type 2 has the fixed code 149.
// Other types store just the number and keep code 0, for which clearLevelLinkInfo does nothing.
unsigned int TavrinHUIChStrip::setChStripNo(unsigned int type, unsigned int number)
{
    m_StripNo = number;
    if (type == 1 || type == 2) {
        m_FaderCode = type == 1 ? static_cast<unsigned char>(97 + number) : static_cast<unsigned char>(149);
        (void)m_Fader.setChStripNo(number, m_FaderCode);
    }
    return 0;
}

// Moves the strip to a channel and binds its controls again. The results are combined with OR, so
// one failing part shows in the return value while the rest are still bound. force skips the
// shortcut for a channel that is already shown.
unsigned int TavrinHUIChStrip::setChInfo(const TavrinChInfo& ch, bool rollOut, bool force)
{
    const int category = ch.getCategory();
    const bool sameBus = category == 0 || category == 7 || category == 8 || category == 9 || category == 10 ||
                         category == 12 || category == 14;
    // For these kinds a repeated call refreshes SEL and ON only, so the fader, meter and colour
    // bindings are not disturbed. For other kinds the full binding is repeated.
    if (!force && ch == m_ChInfo && sameBus) {
        (void)setSELInfo(ch, nullptr);
        (void)setOnInfo(ch, nullptr);
        if (category == 0) {
            (void)updateRollOutLine(rollOut);
        }
        return 0;
    }
    // The stored channel is replaced first: every binding below tests the
    // channel it binds, not the one the strip showed before.
    const TavrinChInfo previous = m_ChInfo;
    m_ChInfo = ch;
    m_RollOut = rollOut;
    // The fade switch goes into slot 10 before the fader and name display are set, since
    // isFadingOn reads that slot.
    const std::string part = channelPart(ch);
    (void)setParameterName(stripText("/ConsoleStatus/Fading:0/" + (part.empty() ? std::string("InvalidParam:0") : part + "/On:0")),
                           10, false);
    m_StereoMeter = ch.isLRBundleModule() && category != 0;
    unsigned int result = setSELInfo(ch, nullptr);
    // The CUE address depends on the channel alone, unlike the fader and ON addresses, which also
    // change with the sends target.
    if (!(ch == previous)) {
        result |= setCueInfo(ch, nullptr);
    }
    result |= setMeterInfo(ch, nullptr);
    result |= setOnInfo(ch, nullptr);
    result |= setChColorInfo(ch, nullptr);
    result |= setFaderInfo(ch, nullptr);
    // The encoder and its indicator join in only after setEncoderInfo has been given an element.
    if (m_EncoderBound) {
        result |= setEncoderInfo(ch, nullptr);
        result |= setLevelIndicatorInfo(ch, nullptr);
    }
    (void)updateChName(ch, rollOut);
    return result;
}

// Finds what the right half of a stereo meter shows. For the monitor it is monitor 1; otherwise it
// is the linked partner of the metered channel. Without a valid partner the right side gets no
// source.
void TavrinHUIChStrip::evaluateRightMeter(const TavrinChInfo& ch)
{
    const TavrinChInfo metered = TavrinHUIMeterSource::meteredChannel(ch);
    TavrinChInfo partner;
    bool linked = m_pLinkControl && m_pLinkControl->isStereoLink(metered);
    if (linked && ch.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        partner = TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 1, false);
    } else if (linked) {
        linked = m_pLinkControl->getStereoLinkPair(metered, partner) == 0 && partner.getCategory() > 0;
    }
    if (linked) {
        m_Meter2.set(partner, TavrinHUIMeterLib::getInstance().getMeterPoint(partner));
    } else {
        m_Meter2.setNone();
    }
}

unsigned int TavrinHUIChStrip::setMeterInfo(const TavrinChInfo& ch, const char* element)
{
    const TavrinChInfo metered = TavrinHUIMeterSource::meteredChannel(ch);
    m_Meter1.set(metered, TavrinHUIMeterLib::getInstance().getMeterPoint(metered));
    if (m_StereoMeter) {
        evaluateRightMeter(ch);
    }
    const std::vector<Expression::ColorFormat> dark(kStripMeterSegments, kStripDark);
    if (element != nullptr) {
        (void)m_MeterIndicator.setPattern(dark);
        (void)m_MeterIndicator.initialize(element, 0);
        (void)m_MeterIndicator.setParent(this);
        (void)m_MeterIndicator.setPattern(dark);
        (void)m_MeterIndicator.setEnabled(true);
        (void)m_MeterIndicator.setKindOfLED(1);
    } else if (metered.getCategory() <= 0) {
        // No channel (or none valid): the meter goes dark.
        (void)m_MeterIndicator.setPattern(dark);
    }
    return 0;
}

// One call serves the strip's meter and the gain-reduction marks of the name display. A hidden
// strip or one without a channel is skipped.
unsigned int TavrinHUIChStrip::viewMeter()
{
    if (!isVisible() || m_ChInfo.getCategory() <= 0) {
        return 0;
    }
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    const signed char* table = stripMeterTable().segments;
    if (m_StereoMeter) {
        (void)meters.viewStereoMeter(m_MeterIndicator, table, kStripMeterSegments, m_Meter1.category, m_Meter1.index,
                                     m_Meter2.category, m_Meter2.index, false);
    } else {
        (void)meters.viewMeter(m_MeterIndicator, m_Meter1.category, m_Meter1.index, table, kStripMeterSegments,
                               false);
    }
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->viewMeter();
    }
    return 0;
}

void TavrinHUIChStrip::bindKey(HUISYSTEM::HUISwitch& key, const char* element, HUISYSTEM::HUISwitch::ButtonType type)
{
    (void)key.initialize(element, 0);
    (void)key.setParent(this);
    (void)key.setButtonType(type);
    (void)key.setEnabled(true);
    (void)key.setKindOfLED(1);
    // Bound again with an element, the key must not tell the strip twice.
    (void)key.unsetEventListener(this);
    (void)key.setEventListener(this);
}

void TavrinHUIChStrip::onOffStates(HUISYSTEM::HUISwitch& key)
{
    (void)key.clearStates();
    (void)key.addState(JVariant(0), kStripDark, true);
    (void)key.addState(JVariant(1), kStripLit, true);
}

// Prepares the SEL key, whose parameter holds the selected channel in packed form. The key's
// states are therefore keyed by channel data: its own channel lights it, a partner may do so too,
// and value 0 has a look of its own.
unsigned int TavrinHUIChStrip::setSELInfo(const TavrinChInfo& ch, const char* element)
{
    if (element != nullptr) {
        bindKey(m_SelKey, element, HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    }
    // modelValueChanged calls this method with the same channel when the relation slot changes.
    // The comparison keeps that call from rebinding the slot that has just reported.
    if (!(ch == m_StereoRelationCh)) {
        m_StereoRelationCh = ch;
        const std::string relation = stereoRelationAddress(ch);
        if (relation.empty()) {
            if (m_StereoRelationBound) {
                (void)setParameterName(kNoParameterAddress, kStereoRelationSlot, false);
            }
            m_StereoRelationBound = false;
        } else {
            m_StereoRelationBound = setParameterName(stripText(relation), kStereoRelationSlot, false) == 0;
        }
    }
    // A hooked key shows the state the GUI provides and returns here, before the selection states
    // and the level link are set up.
    if (m_GuiHook) {
        (void)setupGUIEventSwitch(&m_SelKey, m_GuiHookAddress, 0);
        (void)m_SelKey.setEnabled(true);
        return m_SelKey.update(true, false);
    }
    (void)m_SelKey.clearStates();
    const int shown = ch.getCategory();
    const HUISYSTEM::LEDStateInfo dark(kStripDark, true, 0);
    const HUISYSTEM::LEDStateInfo lit(kStripLit, true, 0);
    const HUISYSTEM::LEDStateInfo blinking(kStripLit, true, 3);
    if (shown == TavrinChInfo::CHCAT_MONITOR) {
        (void)m_SelKey.addState(JVariant(0u), dark);
    } else {
        const bool sends = m_SendsTarget != 0;
        (void)m_SelKey.addState(JVariant(0u), sends && !isBusKind(shown) ? lit : dark);
        if (shown > 0) {
            (void)m_SelKey.addState(JVariant(ch.toData()), sends ? blinking : lit);
            // The other half of an L/R module lights like the channel; a
            // stereo-linked partner blinks.
            TavrinChInfo partner(0, 0, false);
            if (partnerOf(ch, partner)) {
                (void)m_SelKey.addState(JVariant(partner.toData()),
                                        sends || !ch.isLRBundleModule() ? blinking : lit);
            }
        }
    }
    // Every other selected channel: dark (an unmatched value would take the
    // look of value 0, which is lit on a send source in sends-on-fader mode).
    (void)m_SelKey.addState(JVariant(0xFFFFFFFFu), HUISYSTEM::LEDStateInfo(kStripDark, false, 0));
    const int category = ch.getCategory();
    // These two kinds carry the mono-to-stereo level link. Its value is read at once, so the first
    // press already knows it; moving to another kind ends a held link.
    if (category == TavrinChInfo::CHCAT_SUB || category == TavrinChInfo::CHCAT_STEREO) {
        (void)setParameterName("/Mixing/Mono:0/Fader:0/LevelLinkWithSt:0", kLevelLinkSlot, false);
        const ModelFramework::IModelData* data = modelData(kLevelLinkSlot);
        if (data != nullptr) {
            m_LevelLinkWithStereo = HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32() != 0;
        }
    } else {
        (void)clearLevelLinkInfo();
        (void)setParameterName(kNoParameterAddress, kLevelLinkSlot, false);
        m_LevelLinkWithStereo = false;
    }
    // Bound last, when the states it chooses from are complete.
    return m_SelKey.setParameterName(kSelectedChAddress, 0, true);
}

// entityChanged sends presses to the GUI from now on, but the key's states and parameter change
// with the next setSELInfo.
unsigned int TavrinHUIChStrip::setupSelSWEventHook(bool on, const UIWidgets::PanelId& id,
                                                   const HUISYSTEM::HUIString& address)
{
    m_GuiHook = on;
    m_GuiHookPanelId = id;
    m_GuiHookAddress = address;
    return 0;
}

// Value 0 is dark and 1 lit, while 2 to 11 select blink kinds 1 to 10, so value 7 plays kind 6. A
// null key gives the failure code.
unsigned int TavrinHUIChStrip::setupGUIEventSwitch(HUISYSTEM::HUISwitch* key, const HUISYSTEM::HUIString& address,
                                                   unsigned int slot)
{
    if (key == nullptr) {
        return kStripFail;
    }
    (void)key->setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)key->clearStates();
    (void)key->addState(JVariant(0u), HUISYSTEM::LEDStateInfo(kStripDark, true, 0));
    (void)key->addState(JVariant(1u), HUISYSTEM::LEDStateInfo(kStripLit, true, 0));
    // The switch plays kinds 1 to 5 as a steady blink and 6 to 10 as one
    // cycle per press.
    for (unsigned int v = 2; v <= 11; ++v) {
        (void)key->addState(JVariant(v), HUISYSTEM::LEDStateInfo(kStripLit, true, static_cast<unsigned char>(v - 1)));
    }
    return key->setParameterName(address, slot, true);
}

unsigned int TavrinHUIChStrip::setCueInfo(const TavrinChInfo& ch, const char* element)
{
    if (element != nullptr) {
        // The toggle type differs from SEL and ON, which are listener keys whose presses
        // entityChanged turns into actions.
        bindKey(m_CueKey, element, HUISYSTEM::HUISwitch::BUTTON_TOGGLE);
    }
    onOffStates(m_CueKey);
    const std::string part = channelPart(ch);
    if (part.empty()) {
        return 0;
    }
    return m_CueKey.setParameterName(stripText("/Volatile/Cue:0/" + part + "/On:0"), 0, true);
}

// Gives the ON key its parameters and rebuilds the status bits from them. The DCA slots do not
// depend on the channel and are bound once, with the element; the others are replaced on each
// call.
unsigned int TavrinHUIChStrip::setOnInfo(const TavrinChInfo& ch, const char* element)
{
    if (element != nullptr) {
        bindKey(m_OnKey, element, HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
        for (unsigned int i = 0; i < kDcas; ++i) {
            (void)m_OnKey.setParameterName(stripText("/Mixing/DCA:" + std::to_string(i) + "/Fader:0/On:0"),
                                           kFirstDcaOnSlot + i, false);
        }
        (void)m_OnKey.registerModelChangedObserver(this);
        HUISYSTEM::HUIString lock(kConsoleLockAddress);
        (void)m_OnKey.setInputLockFlagAddress(lock, 0);
    }
    // Ends a setONDisable. Clearing the pressed flag below also means that a key held across the
    // channel change does nothing on release.
    m_OnLedFollowsModel = true;
    onOffStates(m_OnKey);
    m_OnKeyPressed = false;
    m_OnLedStatus = 0;
    m_OnSwitchStatus = 2;
    const int category = ch.getCategory();
    const std::string part = channelPart(ch);
    // Slots of kinds without mute safe, mute groups or an On name no
    // parameter, so nothing of the previous channel stays bound.
    const char* const none = kNoParameterAddress;
    // Input and FX return kinds have mute safe, temporary off and mute groups.
    const bool muteKind = category >= 3 && category <= 6;
    (void)m_OnKey.setParameterName(stripText(muteKind ? "/Setup/MuteSafe:0/" + part + "/On:0" : none), kMuteSafeSlot,
                                   false);
    (void)m_OnKey.setParameterName(
        stripText(muteKind ? "/Volatile/MuteTemporaryOff:0/" + part + "/On:0" : none), kMuteTempOffSlot, false);
    for (unsigned int g = 0; g < kMuteGroups; ++g) {
        (void)m_OnKey.setParameterName(
            stripText(muteKind ? "/Mixing/" + part + "/MuteGroup:" + std::to_string(g) + "/Assign:0" : none),
            kFirstMuteGroupSlot + g, false);
    }
    unsigned int result = 0;
    if (category == TavrinChInfo::CHCAT_MONITOR) {
        // The monitor's On is its output's, under the setup.
        result = m_OnKey.setParameterName(kMonitorOnAddress, 0, true);
    } else if (part.empty() || category == TavrinChInfo::CHCAT_DCA) {
        // A DCA's On is already bound in its DCA slot; one parameter in two
        // slots of a key would be released twice.
        (void)m_OnKey.setParameterName(none, 0, true);
    } else {
        // In sends-on-fader mode a send source's key switches the send.
        const unsigned int target = isSendSource(category) ? m_SendsTarget : 0u;
        result = m_OnKey.setParameterName(stripText("/Mixing/" + part + elementSuffix(3, target)), 0, true);
    }
    // The fresh bindings are read directly, so the status is right without waiting for the next
    // change.
    bool on = false;
    if (slotOn(onSlot(), on)) {
        setOnLedBit(kOnBit, on);
    }
    if (slotOn(kMuteSafeSlot, on)) {
        setOnLedBit(kSafeBit, on);
    }
    if (slotOn(kMuteTempOffSlot, on)) {
        setOnLedBit(kTempOffBit, on);
    }
    // Bit 0 puts inputs and bit 1 puts FX returns under their own masters; groups 0 to 3 follow in
    // bits 2 to 5.
    m_MuteMembership = (category >= 3 && category <= 5) ? 1u : category == 6 ? 2u : 0u;
    for (unsigned int g = 0; g < kMuteGroups; ++g) {
        if (slotOn(kFirstMuteGroupSlot + g, on) && on) {
            m_MuteMembership |= 1u << (g + 2);
        }
    }
    updateDCAOnCache();
    updateDCAAssignCache();
    // Comes last, because it derives the switch status and the LED from the bits and the DCA
    // result gathered above.
    updateMuteGroupStatus();
    return result;
}

// Binds the fader and turns on guard mode during a fade. With the guard on, entityChanged can take
// a held guard plus SEL as the signal to end the fade. The monitor is not guarded.
unsigned int TavrinHUIChStrip::setFaderInfo(const TavrinChInfo& ch, const char* element)
{
    if (element != nullptr) {
        (void)m_Fader.initialize(element, 0);
        (void)m_Fader.setParent(this);
        (void)m_Fader.setEventListener(this);
        (void)m_Fader.setInputLockFlagAddress(kConsoleLockAddress);
    }
    (void)m_Fader.clearDefaultPosition();
    const unsigned int result = m_Fader.setParameterName(stripText(faderAddress(ch)), 0, true);
    const bool fading = ch.getCategory() != TavrinChInfo::CHCAT_MONITOR && isFading();
    (void)m_Fader.setFaderGuardMode(fading);
    (void)m_Fader.setTimeOutCancel(true);
    (void)m_Fader.update(true, false);
    return result;
}

std::string TavrinHUIChStrip::encoderAddress(const TavrinChInfo& ch) const
{
    const std::string part = channelPart(ch);
    if (part.empty()) {
        // Names no parameter: a strip without channel must not keep editing
        // the previous one.
        return kNoParameterAddress;
    }
    if (isFading()) {
        return "/ConsoleStatus/Fading:0/" + part + "/Level:0";
    }
    return "/Mixing/" + part + elementSuffix(5, m_SendsTarget, ch.getCategory() == TavrinChInfo::CHCAT_FX_RTN);
}

unsigned int TavrinHUIChStrip::setEncoderInfo(const TavrinChInfo& ch, const char* element)
{
    if (element != nullptr) {
        (void)m_Encoder.initialize(element, 0);
        (void)m_Encoder.setParent(this);
        (void)m_Encoder.setEventListener(this);
        (void)m_Encoder.setInputLockFlagAddress(kConsoleLockAddress);
        // From now on channel and fade changes also refresh the encoder and its level indicator.
        m_EncoderBound = true;
    }
    (void)m_Encoder.setParameterName(stripText(encoderAddress(ch)), 0, true);
    (void)m_Encoder.update(true, false);
    return 0;
}

// Uses the encoder's address, so the LEDs show the value the encoder edits.
unsigned int TavrinHUIChStrip::setLevelIndicatorInfo(const TavrinChInfo& ch, const char* element)
{
    if (element != nullptr) {
        (void)m_LevelIndicator.initialize(element, 0);
        (void)m_LevelIndicator.setParent(this);
        (void)m_LevelIndicator.setEnabled(true);
        (void)m_LevelIndicator.setKindOfLED(1);
    }
    (void)m_LevelIndicator.setParameterName(stripText(encoderAddress(ch)), 0, true);
    (void)m_LevelIndicator.update(true, false);
    return 0;
}

unsigned int TavrinHUIChStrip::setChColorInfo(const TavrinChInfo& ch, const char* element)
{
    const std::string address = mixingAddress(ch, 4);
    // An empty strip and the monitor have no label colour, so the LED is blanked.
    if (ch.getCategory() == 0 || ch.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        (void)m_ColorLed.setColor(Expression::ColorFormat(0u));
    }
    if (element != nullptr) {
        (void)m_ColorLed.initialize(element, 0);
        (void)m_ColorLed.setParent(this);
        (void)m_ColorLed.setParameterName(stripText(address), 0, true);
        (void)m_ColorLed.setEnabled(true);
        (void)m_ColorLed.setKindOfLED(3);
        (void)m_ColorLed.setEventListener(this);
        return 0;
    }
    (void)m_ColorLed.setParameterName(stripText(address), 0, true);
    // Tried again on later calls until it succeeds once.
    if (!m_FadeOutDisabled && m_ColorLed.disableFadeOut() == 0) {
        m_FadeOutDisabled = true;
    }
    return 0;
}

// Refreshes the keys and re-reads the ON bits. A hidden strip returns at once, so a pending
// calibration reload waits until it is visible.
unsigned int TavrinHUIChStrip::update(bool first, bool second)
{
    if (!isVisible()) {
        return 0;
    }
    if (!second) {
        (void)m_SelKey.update(first, second);
    }
    if (first) {
        readAutoSelect();
    }
    // Calibration changes only set this flag, so a series of them costs a single reload.
    if (m_CalibrationReloadPending) {
        loadCHColorCalibrationData();
        (void)m_ColorLed.update(true, false);
        m_CalibrationReloadPending = false;
    }
    (void)m_OnKey.update(first, false);
    bool on = false;
    if (slotOn(kMuteSafeSlot, on)) {
        setOnLedBit(kSafeBit, on);
    }
    if (slotOn(kMuteTempOffSlot, on)) {
        setOnLedBit(kTempOffBit, on);
    }
    // With On data the status is taken anew and a press in progress is forgotten. Without it the
    // complete status is cleared, including the safe and temporary-off bits just read.
    if (slotOn(onSlot(), on)) {
        setOnLedBit(kOnBit, on);
        m_OnSwitchStatus = onSwitchStatusFor(m_OnLedStatus, m_SendsTarget != 0);
        m_OnKeyPressed = false;
    } else {
        m_OnLedStatus = 0;
    }
    if (first) {
        updateDCAOnCache();
        updateDCAAssignCache();
    }
    updateOnLED();
    return 0;
}

// Dispatches the strip's own parameters by slot number. The first value is read as a switch, which
// suits the flag slots; the others use the slot alone or read their values elsewhere.
unsigned int TavrinHUIChStrip::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const bool on = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32() != 0;
    if (slot == 0 || slot == 1) {
        // The metering point changed: same meters, other place.
        const TavrinChInfo metered = TavrinHUIMeterSource::meteredChannel(m_ChInfo);
        m_Meter1.setPoint(TavrinHUIMeterLib::getInstance().getMeterPoint(metered));
        if (m_StereoMeter) {
            evaluateRightMeter(m_ChInfo);
        }
    } else if (slot == 3) {
        m_AutoSelInput = on;
    } else if (slot == 4) {
        m_AutoSelOutput = on;
    } else if (slot == 5) {
        m_AutoSelCue = on;
    } else if (slot == kStereoRelationSlot) {
        // Linked or unlinked: the partner's SEL state comes or goes.
        (void)setSELInfo(m_ChInfo, nullptr);
    } else if (slot == kLevelLinkSlot) {
        // A held SEL suspended the link under the old setting, so a change of the setting releases
        // it first.
        if (on != m_LevelLinkWithStereo) {
            (void)clearLevelLinkInfo();
        }
        m_LevelLinkWithStereo = on;
    } else if (slot == kConsoleLockSlot) {
        if (on) {
            (void)clearLevelLinkInfo();
        }
    } else if (slot == 10) {
        // A fade started or ended: the fader moves between the mixing level
        // and the guarded fading level.
        (void)setFaderInfo(m_ChInfo, nullptr);
        (void)updateChName(m_ChInfo, m_RollOut);
        if (m_EncoderBound) {
            (void)setEncoderInfo(m_ChInfo, nullptr);
            (void)setLevelIndicatorInfo(m_ChInfo, nullptr);
        }
    } else if (slot >= kFirstCalibrationSlot && slot < m_FirstSlotAfterCalibration) {
        m_CalibrationReloadPending = true;
    }
    return 0;
}

// Slots 3, 4 and 5 match the order of the flags. A slot without data leaves its flag as it was.
void TavrinHUIChStrip::readAutoSelect()
{
    bool* const flags[3] = {&m_AutoSelInput, &m_AutoSelOutput, &m_AutoSelCue};
    for (unsigned int i = 0; i < 3; ++i) {
        const ModelFramework::IModelData* data = modelData(3 + i);
        if (data != nullptr) {
            *flags[i] = HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32() != 0;
        }
    }
}

// Copies the red, green and blue levels from the slots initialize bound. A missing value keeps the
// earlier level, and the last entry is set to zero as the dark colour.
void TavrinHUIChStrip::loadCHColorCalibrationData()
{
    for (unsigned int i = 0; i + 1 < kColorEntries; ++i) {
        unsigned short* const levels[3] = {&m_Colors[i].red, &m_Colors[i].green, &m_Colors[i].blue};
        for (unsigned int c = 0; c < 3; ++c) {
            const ModelFramework::IModelData* data = modelData(kFirstCalibrationSlot + 3 * i + c);
            if (data != nullptr) {
                *levels[c] =
                    static_cast<unsigned short>(HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32());
            }
        }
    }
    m_Colors[kColorEntries - 1].red = m_Colors[kColorEntries - 1].green = m_Colors[kColorEntries - 1].blue = 0;
}

// Translates the label's colour name into calibrated LED levels. A missing or empty text takes the
// last, dark entry, while a name not in the table leaves colour unchanged; the result is 0 in each
// case. The comparison is case-sensitive.
unsigned int TavrinHUIChStrip::getColor(HUISYSTEM::IHUILedColorInfoEventListener::led_color_t& colour,
                                        const ModelFramework::IModelData& data, bool reload)
{
    if (reload) {
        loadCHColorCalibrationData();
    }
    const JVariant value = HUISYSTEM::ParameterAccessor::value(&data, nullptr);
    const char* text = value.toString();
    const ColorEntry* entry = nullptr;
    if (text == nullptr || *text == '\0') {
        entry = &m_Colors[kColorEntries - 1];
    } else {
        for (const ColorEntry& candidate : m_Colors) {
            if (std::strcmp(candidate.name, text) == 0) {
                entry = &candidate;
                break;
            }
        }
    }
    if (entry != nullptr) {
        colour.levels[0] = entry->red;
        colour.levels[1] = entry->green;
        colour.levels[2] = entry->blue;
    }
    return 0;
}

// Writes through the key's own binding, so the same call switches a channel, a send or a DCA,
// whichever setOnInfo bound.
unsigned int TavrinHUIChStrip::writeOn(bool on)
{
    ModelFramework::IModelData* data = m_OnKey.modelData(onSlot());
    if (data == nullptr) {
        return kStripFail;
    }
    return HUISYSTEM::ParameterAccessor::setValue(data, JVariant(static_cast<unsigned char>(on ? 1 : 0)));
}

// DCA strips use the slot that already holds their On: DCA 2 has slot 4 + 2 = 6. Other channels
// use slot 0.
unsigned int TavrinHUIChStrip::onSlot() const
{
    const int id = m_ChInfo.getId();
    if (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_DCA && id >= 0 && id < static_cast<int>(kDcas)) {
        return kFirstDcaOnSlot + static_cast<unsigned int>(id);
    }
    return 0;
}

// Unlike the display's isOutPutCh this includes DCA (7), which follows the automatic selection for
// outputs.
bool TavrinHUIChStrip::isOutputKind(int category)
{
    return category == 7 || category == 9 || category == 10 || category == 12 || category == 13 || category == 14;
}

bool TavrinHUIChStrip::isInputKindForSelection(int category) { return category >= 3 && category <= 8 && category != 7; }

// Passes the channel to the listener if the preference for its side, input or output, is set. The
// argument has no effect.
void TavrinHUIChStrip::selectIfAutomatic(bool)
{
    const int category = m_ChInfo.getCategory();
    if ((m_AutoSelOutput && isOutputKind(category)) || (m_AutoSelInput && isInputKindForSelection(category))) {
        if (m_pSelListener != nullptr) {
            (void)m_pSelListener->selChMemoryChange(&m_ChInfo, m_StripNo);
        }
    }
}

bool TavrinHUIChStrip::onKeyIgnored(int category) const
{
    // While an off DCA holds the channel the key does nothing; an FX return
    // has no send to an FX bus.
    return category <= 0 || channelPart(m_ChInfo).empty() || (m_SendsTarget == 0 && m_ParentDcaMuted) ||
           (category == TavrinChInfo::CHCAT_FX_RTN && (m_SendsTarget == 15 || m_SendsTarget == 16));
}

// Fails for kinds without a temporary mute release. A slot without data returns 0, which the
// caller takes as success.
unsigned int TavrinHUIChStrip::setMuteTemporaryOff(bool on)
{
    const int category = m_ChInfo.getCategory();
    if (category < 3 || category > 6) {
        return kStripFail;
    }
    ModelFramework::IModelData* data = m_OnKey.modelData(kMuteTempOffSlot);
    if (data == nullptr) {
        return 0;
    }
    return HUISYSTEM::ParameterAccessor::setValue(data, JVariant(static_cast<unsigned char>(on ? 1 : 0)));
}

unsigned int TavrinHUIChStrip::onStateChangeEvent(int, bool on)
{
    // Held by an active mute master and not safe: the key releases the
    // mute for a while instead of switching the channel.
    const bool master = m_SendsTarget == 0 && (m_MuteMembership & m_MuteMasterMask) != 0 &&
                        (m_OnLedStatus & (kGroupMutedBit | kSafeBit)) != (kGroupMutedBit | kSafeBit);
    // A nonzero result from either write leaves the status bits untouched.
    const unsigned int result = master ? setMuteTemporaryOff(on) : writeOn(on);
    if (result != 0) {
        // The LED keeps showing what the console holds.
        return result;
    }
    // The bit is set here without waiting for the model's report, so the LED update after the key
    // action already shows the new state.
    setOnLedBit(master ? kTempOffBit : kOnBit, on);
    // Status 2 means the channel was off. The press handler moves to 3 only after this returns, so
    // the selection goes with switching on.
    if (m_OnSwitchStatus == 2) {
        selectIfAutomatic(true);
    }
    return 0;
}

// An off channel is switched on by the press, an on channel is switched off by the release. From
// 2, the press writes on and sets 3; from 1, it only records the press. Status 3 keeps the release
// of the same press from switching the channel off again.
unsigned int TavrinHUIChStrip::onOnSwitchPressed(int category)
{
    if (onKeyIgnored(category) || m_OnKeyPressed) {
        return 0;
    }
    if (m_OnSwitchStatus == 2 && onStateChangeEvent(category, true) == 0) {
        m_OnSwitchStatus = 3;
    }
    m_OnKeyPressed = true;
    updateOnLED();
    return 0;
}

// Needs a recorded press, so a release after a cancelled press has no effect. Status 1 writes off
// and takes the new status from the table; status 3 just settles to the table's value.
unsigned int TavrinHUIChStrip::onOnSwitchReleased(int category)
{
    if (onKeyIgnored(category) || !m_OnKeyPressed) {
        return 0;
    }
    if (m_OnSwitchStatus == 1) {
        if (onStateChangeEvent(category, false) == 0) {
            m_OnSwitchStatus = onSwitchStatusFor(m_OnLedStatus, m_SendsTarget != 0);
        }
    } else if (m_OnSwitchStatus == 3) {
        m_OnSwitchStatus = onSwitchStatusFor(m_OnLedStatus, m_SendsTarget != 0);
    }
    m_OnKeyPressed = false;
    updateOnLED();
    return 0;
}

// Sorts key events by the key that sent them. SEL drives the GUI hook or the level link and
// selection, ON goes to its press and release handlers, and CUE can trigger the automatic
// selection.
unsigned int TavrinHUIChStrip::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    const int category = m_ChInfo.getCategory();
    if (&sw == &m_SelKey && m_GuiHook) {
        // A hooked key only tells the GUI.
        if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_PRESSED) {
            (void)m_GuiHookSender.sendButtonEvent(m_GuiHookPanelId, UIWidgets::HUIEventSenderCore::Press, false);
        } else if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_RELEASED) {
            (void)m_GuiHookSender.sendButtonEvent(m_GuiHookPanelId, UIWidgets::HUIEventSenderCore::Release, false);
        }
    } else if (&sw == &m_SelKey) {
        // Holding SEL suspends the stereo level link. The strip counts as a holder only if the
        // shared list accepts it, so that clearLevelLinkInfo removes just what was added.
        if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_PRESSED && m_LevelLinkWithStereo &&
            !m_LevelLinkHeld && TavrinHUISubLevelLink::getInstance().addList(m_FaderCode) == 0) {
            m_LevelLinkHeld = true;
            (void)writeLevelUnlink(true);
        }
        if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_PRESSED && category > 0 &&
            category != TavrinChInfo::CHCAT_MONITOR) {
            // Pressed again on a selected L/R module: the strip turns to the
            // other half and reports that one.
            const ModelFramework::IModelData* data = m_SelKey.modelData(0);
            TavrinChInfo partner(0, 0, false);
            // setChInfo replaces m_ChInfo, so the report below names the other half and not the
            // channel that was pressed.
            if (data != nullptr && m_ChInfo.isLRBundleModule() &&
                TavrinChInfo(HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32()) == m_ChInfo &&
                partnerOf(m_ChInfo, partner)) {
                (void)setChInfo(partner, m_RollOut, false);
            }
            // The owning section selects; the strip only reports the press.
            if (m_pSelListener != nullptr) {
                (void)m_pSelListener->selSWStateChanged(m_ChInfo, m_StripNo, true);
            }
        } else if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_RELEASED) {
            // The release is reported before the level link is restored.
            if (category > 0 && category != TavrinChInfo::CHCAT_MONITOR && m_pSelListener != nullptr) {
                (void)m_pSelListener->selSWStateChanged(m_ChInfo, m_StripNo, false);
            }
            (void)clearLevelLinkInfo();
        }
    } else if (&sw == &m_OnKey) {
        if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_PRESSED) {
            (void)onOnSwitchPressed(category);
        } else if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_RELEASED) {
            (void)onOnSwitchReleased(category);
        }
    } else if (&sw == &m_CueKey) {
        if (reason == HUISYSTEM::IHUISwitchEventListener::SWITCH_STATE_CHANGED && m_AutoSelCue && !m_CueKey.isOnState() &&
            category != 0 && category != TavrinChInfo::CHCAT_MONITOR && m_pSelListener != nullptr) {
            (void)m_pSelListener->selChMemoryChange(&m_ChInfo, m_StripNo);
        }
    }
    return 0;
}

unsigned int TavrinHUIChStrip::entityChanged(const HUISYSTEM::HUIFader& fader, FaderReason reason)
{
    if (&fader != &m_Fader) {
        return 0;
    }
    // During a fade, holding the guarded fader together with SEL takes the level over into the
    // mix.
    if (reason == HUISYSTEM::IHUIFaderEventListener::FADER_GUARD_HELD && m_SelKey.isPressed() && isFading()) {
        (void)fadingOff();
    } else if (reason == HUISYSTEM::IHUIFaderEventListener::FADER_MOVED) {
        selectIfAutomatic(false);
    }
    return 0;
}

unsigned int TavrinHUIChStrip::entityChanged(const HUISYSTEM::HUIEncoder& encoder, EncoderReason reason)
{
    if (&encoder == &m_Encoder && reason == HUISYSTEM::IHUIEncoderEventListener::ENCODER_TURNED) {
        selectIfAutomatic(false);
    }
    return 0;
}

unsigned int TavrinHUIChStrip::faderMoved(const HUISYSTEM::HUIFader&, bool& refuse)
{
    // The strip accepts fader moves; the output has to be written so the caller does not read a
    // stale value.
    refuse = false;
    return 0;
}

}  // namespace TAVRIN
