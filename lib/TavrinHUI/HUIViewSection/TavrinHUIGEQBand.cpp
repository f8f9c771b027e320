/*
 * Runs one fader strip while it edits the gain of a single graphic EQ band. The gain lives in a
 * model parameter; its address is built from the band info, and this object, the motor fader and
 * the ON key are all bound to it. A changed parameter comes back through modelValueChanged(),
 * which copies the gain into the shared band info and then tells the listener. Strip, sheet and
 * index numbers and the display have to be set before initialize(), which builds the element names
 * and the name display from them. Later band changes go through setBandInfo(), which rebinds
 * everything.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIGEQBand.h"

#include "TavrinHUI/HUIViewSection/TavrinHUIChNameGEQDisplay.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "jlib/jlib_log.h"

#include <cstdio>
#include <new>
#include <vector>

namespace TAVRIN {

namespace {
// Methods here return 0 for success and this value for failure; results of other calls are tested
// only against 0.
const unsigned int kGeqBandFail = 0x80000000u;
const Expression::ColorFormat kBandLit(0xFFFFFFFFu);
const Expression::ColorFormat kBandDark(0u);
// SEL, CUE, the ON key and the fader all take this address as their input lock, so one parameter
// governs the whole strip.
const char* const kBandLockAddress = "/Volatile/ConsoleLock:0/Lock:0";
// Names no parameter: a placeholder band must not keep editing the gain of
// the band the strip showed before.
const char* const kBandNoGainAddress = "/Mixing/dummy:0";
const unsigned int kBandColumnWidth = 75;

HUISYSTEM::HUIString bandText(const std::string& text) { return HUISYSTEM::HUIString(text.c_str()); }
}  // namespace

// Zero in the sheet and index numbers means not set yet, since their setters accept only values
// from 1 up. Each strip draws its own timer number here.
TavrinHUIGEQBand::TavrinHUIGEQBand()
    : HUIObject(nullptr),
      m_pBand(nullptr),
      m_StripNo(0),
      m_SheetID(0),
      m_IndexInSheet(0),
      m_pDisplay(nullptr),
      m_SelKey(nullptr),
      m_CueKey(nullptr),
      m_Meter(nullptr),
      m_OnKey(nullptr),
      m_ChColorLed(nullptr),
      m_Fader(nullptr),
      m_FaderLocked(false),
      m_TimerNo(TavrinHUIPanelTimerIds::nextBandTimerId()),
      m_TimerRunning(false),
      m_pListener(nullptr),
      m_Initialized(false)
{
    construct();
}

// The default constructor finishes first, so the fader library and link control are in place
// before the arguments are looked at. A null band or parent is only logged; the object still
// exists, and a band can follow through setBandInfo().
TavrinHUIGEQBand::TavrinHUIGEQBand(TavrinGEQBandInfo* band, HUISYSTEM::HUIObject* parent) : TavrinHUIGEQBand()
{
    m_pBand = band;
    if (band == nullptr) {
        std::printf("[E] TavrinHUIGEQBand::initialize() - fail to initialize (no band info)\n");
    }
    if (parent != nullptr) {
        (void)setParent(parent);
    } else {
        std::printf("[E] TavrinHUIGEQBand::initialize() - fail to initialize (invalid parent)\n");
    }
}

void TavrinHUIGEQBand::construct()
{
    (void)m_Fader.setFaderPositionLib(&TavrinHUIFaderPositionLib::getInstance());
    // Without a link control no move is refused.
    m_pLinkControl.reset(new (std::nothrow) TavrinMMSLinkControl());
    // A control that fails to initialise is dropped, so a non-null pointer always means a usable
    // one and faderMoved() needs no further check.
    if (m_pLinkControl && m_pLinkControl->initialize(m_Fields) != 0) {
        m_pLinkControl.reset();
    }
}

// The object's timers go with the object; the link control and the name
// display are owned.
TavrinHUIGEQBand::~TavrinHUIGEQBand() {}

unsigned int TavrinHUIGEQBand::setStripNo(unsigned int stripNo)
{
    m_StripNo = stripNo;
    return 0;
}

unsigned int TavrinHUIGEQBand::setSheetID(unsigned int sheet)
{
    // Sheets run from 1 to 4. A refused number leaves the earlier one in place.
    if (sheet < 1 || sheet > 4) {
        return kGeqBandFail;
    }
    m_SheetID = sheet;
    return 0;
}

unsigned int TavrinHUIGEQBand::setIndexInSheet(unsigned int index)
{
    // Positions run from 1 to 8 and are turned into a zero-based column by setupChNameEntity().
    if (index < 1 || index > 8) {
        return kGeqBandFail;
    }
    m_IndexInSheet = index;
    return 0;
}

unsigned int TavrinHUIGEQBand::setDisplay(HUISYSTEM::HUIDisplay* display)
{
    // Read only when the name display is created, so a display set after that does not reach the
    // existing one.
    m_pDisplay = display;
    return 0;
}

unsigned int TavrinHUIGEQBand::setEventListener(ITavrinHUIGEQBandEventListener* listener)
{
    m_pListener = listener;
    return 0;
}

// Turns one-based channels into zero-based model indexes: Mix channel 3 becomes Mix:2, while
// stereo buses count on from 9, so channel 9 becomes Stereo:0 and 10 becomes Stereo:1. The band
// number goes in unchanged. A null band, or one that is neither Mix nor stereo, gives an empty
// string, which the callers take as nothing to bind.
std::string TavrinHUIGEQBand::gainAddress(const TavrinGEQBandInfo* band)
{
    if (band == nullptr) {
        return std::string();
    }
    std::string text;
    if (band->isMix()) {
        text = "/Mixing/Mix:" + std::to_string(band->getChannel() - 1);
    } else if (band->isStereo()) {
        text = "/Mixing/Stereo:" + std::to_string(band->getChannel() - 9);
    } else {
        return std::string();
    }
    return text + "/GEQ:0/Band:" + std::to_string(band->getBandID()) + "/Gain:0";
}

// Uses the numbers as they stand at the call: sheet 2, index 5 and kind "Sel" give "PNFD8_2/Sel5".
// Changing them later does not rename elements that are already initialised.
std::string TavrinHUIGEQBand::elementName(const char* kind) const
{
    return "PNFD8_" + std::to_string(m_SheetID) + "/" + kind + std::to_string(m_IndexInSheet);
}

// The elements are set up first and the binding comes after them, because updateObserveTarget()
// works on the fader and the ON key. Results of the setup steps are not passed on: a strip without
// a name display still starts, and the other methods check that pointer before using it.
unsigned int TavrinHUIGEQBand::initialize()
{
    if (m_Initialized) {
        std::printf("[E] TavrinHUIGEQBand::initialize() - already initialized\n");
        return kGeqBandFail;
    }
    (void)setupSelEntity();
    (void)setupCueEntity();
    (void)setupMeterEntity();
    (void)setupOnEntity();
    (void)setupChColorEntity();
    (void)setupChNameEntity();
    (void)setupFaderEntity();
    (void)updateObserveTarget();
    m_Initialized = true;
    (void)update(true, false);
    return 0;
}

unsigned int TavrinHUIGEQBand::finalize()
{
    if (m_pNameDisplay) {
        (void)m_pNameDisplay->finalize();
    }
    m_Initialized = false;
    return 0;
}

// In this mode SEL and CUE stay dark and do nothing.
void TavrinHUIGEQBand::setupDarkKey(HUISYSTEM::HUISwitch& key, const char* kind)
{
    (void)key.initialize(elementName(kind).c_str(), 0);
    (void)key.setParent(this);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)key.setKindOfLED(1);
    // The key is given a single state, the dark one, and no listener, so it has nothing else to
    // show and nobody here to tell.
    HUISYSTEM::HUIString lock(kBandLockAddress);
    (void)key.setInputLockFlagAddress(lock, 1);
    (void)key.clearStates();
    (void)key.addState(JVariant(0), HUISYSTEM::LEDStateInfo(kBandDark, true, 0));
    (void)key.setEnabled(true);
}

unsigned int TavrinHUIGEQBand::setupSelEntity()
{
    setupDarkKey(m_SelKey, "Sel");
    return 0;
}

unsigned int TavrinHUIGEQBand::setupCueEntity()
{
    setupDarkKey(m_CueKey, "Cue");
    return 0;
}

// The meter gets a pattern of three dark colours and no parameter, so it has no level to follow.
unsigned int TavrinHUIGEQBand::setupMeterEntity()
{
    (void)m_Meter.initialize(elementName("Meter").c_str(), 0);
    (void)m_Meter.setParent(this);
    (void)m_Meter.setKindOfLED(1);
    (void)m_Meter.setPattern(std::vector<Expression::ColorFormat>(3, kBandDark));
    (void)m_Meter.setEnabled(true);
    return 0;
}

// Lit while the band is boosted or cut, dark while it is flat.
void TavrinHUIGEQBand::addOnStates()
{
    (void)m_OnKey.addState(JVariant(-10), HUISYSTEM::LEDStateInfo(kBandLit, false, 0));
    (void)m_OnKey.addState(JVariant(0), HUISYSTEM::LEDStateInfo(kBandDark, true, 0));
    (void)m_OnKey.addState(JVariant(1500), HUISYSTEM::LEDStateInfo(kBandLit, false, 0));
}

// The listener is removed before it is added, so running the setup again does not rely on the
// switch to filter out a double registration. Without a gain address the key gets no states here,
// and updateObserveTarget() then disables it.
unsigned int TavrinHUIGEQBand::setupOnEntity()
{
    (void)m_OnKey.initialize(elementName("On").c_str(), 0);
    (void)m_OnKey.setParent(this);
    (void)m_OnKey.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)m_OnKey.setEnabled(true);
    (void)m_OnKey.setKindOfLED(1);
    (void)m_OnKey.unsetEventListener(this);
    (void)m_OnKey.setEventListener(this);
    HUISYSTEM::HUIString lock(kBandLockAddress);
    (void)m_OnKey.setInputLockFlagAddress(lock, 1);
    (void)m_OnKey.clearStates();
    const std::string address = gainAddress(m_pBand);
    if (!address.empty()) {
        addOnStates();
        (void)m_OnKey.setParameterName(bandText(address), 0, true);
        (void)m_OnKey.setEnabled(true);
    }
    return 0;
}

unsigned int TavrinHUIGEQBand::setupChColorEntity()
{
    (void)m_ChColorLed.initialize(elementName("CHColor").c_str(), 0);
    (void)m_ChColorLed.setParent(this);
    (void)m_ChColorLed.setKindOfLED(3);
    (void)m_ChColorLed.setColor(kBandDark);
    (void)m_ChColorLed.setEnabled(true);
    (void)m_ChColorLed.disableFadeOut();
    return 0;
}

unsigned int TavrinHUIGEQBand::setupChNameEntity()
{
    // Index 0 has to be stopped here: the column below is unsigned, so 0 - 1 would wrap to a huge
    // number.
    if (m_IndexInSheet == 0) {
        std::printf("[E] TavrinHUIGEQBand::setupChNameEntity() - invalid index in the sheet\n");
        return kGeqBandFail;
    }
    // An existing name display is kept, so a repeated setup neither creates a second one nor
    // invalidates the pointer nameDisplay() gave out.
    if (m_pNameDisplay) {
        return 0;
    }
    m_pNameDisplay.reset(new (std::nothrow) TavrinHUIChNameGEQDisplay());
    if (!m_pNameDisplay) {
        std::printf("[E] TavrinHUIGEQBand::setupChNameEntity() - fail to setup channel name entity (lack of memory)\n");
        return kGeqBandFail;
    }
    // Index 3 gives column 2 and a horizontal offset of 2 * 75 = 150; the last index, 8, gives
    // 525, well within an unsigned short.
    const unsigned int column = m_IndexInSheet - 1;
    (void)m_pNameDisplay->initialize(m_pDisplay, static_cast<unsigned char>(column),
                                     static_cast<unsigned short>(column * kBandColumnWidth), 0);
    if (m_pBand != nullptr) {
        (void)m_pNameDisplay->setBandInfo(*m_pBand);
    }
    (void)m_pNameDisplay->setParent(this);
    return 0;
}

// The second strip argument is cut to one byte after 97 is added, so it stays distinct for strip
// numbers 0 to 158; 159 would give 256 and wrap to 0.
unsigned int TavrinHUIGEQBand::setupFaderEntity()
{
    (void)m_Fader.initialize(elementName("Fader").c_str(), 0);
    (void)m_Fader.setParent(this);
    (void)m_Fader.setEventListener(this);
    (void)m_Fader.setChStripNo(m_StripNo, static_cast<unsigned char>(m_StripNo + 97));
    (void)m_Fader.setInputLockFlagAddress(kBandLockAddress);
    const std::string address = gainAddress(m_pBand);
    if (!address.empty()) {
        (void)m_Fader.setParameterName(bandText(address), 0, true);
        // Has to follow the binding above, because the gain is read through the fader's own slot
        // 0.
        readGainIntoBand();
    }
    (void)m_Fader.setTimeOutCancel(true);
    return 0;
}

// Points slot 0 of this object, of the fader and of the ON key at the same gain, so the three
// cannot show different bands. It has to run after every change of m_pBand. A band without an
// address counts as success, with the ON key disabled.
unsigned int TavrinHUIGEQBand::updateObserveTarget()
{
    const std::string address = gainAddress(m_pBand);
    if (address.empty()) {
        // Nothing of the previous band stays bound: the fader and the key
        // would go on editing and showing its gain.
        (void)setParameterName(kBandNoGainAddress, 0, false);
        (void)m_Fader.setParameterName(kBandNoGainAddress, 0, true);
        (void)m_OnKey.clearStates();
        (void)m_OnKey.setParameterName(kBandNoGainAddress, 0, true);
        (void)m_OnKey.setEnabled(false);
        return 0;
    }
    (void)setParameterName(bandText(address), 0, true);
    (void)m_Fader.setParameterName(bandText(address), 0, true);
    (void)m_OnKey.clearStates();
    // The old states were cleared just above. Otherwise initialize(), which already added them in
    // setupOnEntity(), would leave the key with two sets.
    addOnStates();
    (void)m_OnKey.setParameterName(bandText(address), 0, true);
    (void)m_OnKey.setEnabled(true);
    return 0;
}

// Returns false when the fader's slot has no parameter or the value is not valid. In the second
// case gain has already been written, so callers must test the result before using it.
bool TavrinHUIGEQBand::boundGain(int& gain) const
{
    const ModelFramework::IModelData* data = m_Fader.modelData(0);
    if (data == nullptr) {
        return false;
    }
    // The accessor's flag only tells who wrote last: any value counts.
    const JVariant value = HUISYSTEM::ParameterAccessor::value(data, nullptr);
    gain = value.toInt32();
    return value.isValid();
}

// When no gain can be read the band info keeps its former value. A cut passes through the cast as
// a large number, -10 as 4294967286, and is -10 again once converted back to a 32-bit int.
void TavrinHUIGEQBand::readGainIntoBand()
{
    int gain = 0;
    if (m_pBand != nullptr && boundGain(gain)) {
        (void)m_pBand->setGain(static_cast<unsigned int>(gain));
    }
}

unsigned int TavrinHUIGEQBand::setBandInfo(TavrinGEQBandInfo* band, bool update)
{
    if (band == nullptr) {
        std::printf("[E] TavrinHUIGEQBand::setBandInfo() - invalid band info\n");
        return kGeqBandFail;
    }
    // Compares pointers, not contents: handing in the same object with a changed channel or band
    // number does not rebind anything. A null band was refused above, so a strip is emptied by
    // giving it a placeholder band.
    if (band != m_pBand) {
        (void)m_Fader.setTimeOutCancel(true);
        m_pBand = band;
        (void)updateObserveTarget();
        // Runs after updateObserveTarget(), so the gain comes from the new band's parameter.
        // Channel 0 marks a placeholder, which has no gain to read.
        if (m_pBand->getChannel() != 0) {
            readGainIntoBand();
        }
        if (m_pNameDisplay) {
            (void)m_pNameDisplay->setBandInfo(*m_pBand);
        }
    }
    if (update) {
        (void)this->update(true, false);
    }
    return 0;
}

// Stores the gain in the band info first and then in the bound parameter. For a placeholder, or
// while the fader has no parameter, only the band info changes and the call still returns 0.
unsigned int TavrinHUIGEQBand::setGain(int gain)
{
    if (m_pBand == nullptr) {
        std::printf("[E] TavrinHUIGEQBand::setGain() - no band info\n");
        return kGeqBandFail;
    }
    (void)m_pBand->setGain(static_cast<unsigned int>(gain));
    ModelFramework::IModelData* data = m_Fader.modelData(0);
    if (data != nullptr && m_pBand->getChannel() != 0) {
        (void)HUISYSTEM::ParameterAccessor::setValue(data, JVariant(static_cast<int>(gain)));
    }
    return 0;
}

// Acts only on a change of state, so it can be called repeatedly with the same input. With no band
// left, a strip at gain 0 is locked, while one at gain 300 stays free because its band is already
// in use. A locked strip is released as soon as the budget has room or its gain is no longer 0,
// and the fader is then refreshed.
unsigned int TavrinHUIGEQBand::updateFaderLockStatus(bool noBandLeft)
{
    if (m_pBand == nullptr) {
        return 0;
    }
    const int gain = m_pBand->getGain();
    if (m_FaderLocked && (!noBandLeft || gain != 0)) {
        (void)m_Fader.clearDefaultPosition();
        (void)m_Fader.update(true, false);
        m_FaderLocked = false;
    } else if (!m_FaderLocked && noBandLeft && gain == 0) {
        // Held at the flat position while the bus has no band to spend.
        (void)m_Fader.setDefaultMMSPosition(JVariant(0));
        m_FaderLocked = true;
    }
    return 0;
}

unsigned int TavrinHUIGEQBand::startTimeoutTimer()
{
    // Deleting the earlier timer first makes a repeated call start the full 100 ms again under the
    // same number.
    if (m_TimerRunning) {
        (void)deleteTimer(m_TimerNo, false);
    }
    m_TimerRunning = true;
    if (addTimer(m_TimerNo, kTimeoutMs, true) == 0) {
        (void)getTimer(m_TimerNo).start();
    }
    return 0;
}

unsigned int TavrinHUIGEQBand::stopTimeoutTimer()
{
    if (m_TimerRunning) {
        (void)deleteTimer(m_TimerNo, false);
        m_TimerRunning = false;
    }
    return 0;
}

// An invisible strip returns before anything else, the reading of the gain included. With first
// set, the gain is read back before the elements are refreshed; with second set, the elements are
// left alone.
unsigned int TavrinHUIGEQBand::update(bool first, bool second)
{
    if (!isVisible()) {
        return 0;
    }
    if (first && m_pBand != nullptr && m_pBand->getChannel() != 0) {
        readGainIntoBand();
    }
    if (!second) {
        (void)m_SelKey.update(first, second);
        (void)m_CueKey.update(first, second);
        (void)m_Meter.update(first, second);
        if (m_pNameDisplay) {
            (void)m_pNameDisplay->update(first, second);
        }
        (void)m_Fader.update(first, second);
    }
    return 0;
}

// Only slot 0 is bound by this class, so another number is reported and dropped. A change on slot
// 0 ends a pending timeout, even for a placeholder band.
unsigned int TavrinHUIGEQBand::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (slot != 0) {
        std::printf("[E] TavrinHUIGEQBand::modelValueChanged() - invalid modelNo [%d]\n", static_cast<int>(slot));
        J_DBGBRK();
        return 0;
    }
    (void)stopTimeoutTimer();
    if (m_pBand != nullptr && m_pBand->getChannel() != 0) {
        const int gain = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toInt32();
        (void)m_pBand->setGain(static_cast<unsigned int>(gain));
        // The band info already holds the new gain at this point, so a listener that reads it back
        // does not see the old one.
        if (m_pListener != nullptr) {
            (void)m_pListener->geinChanged();
        }
    }
    return 0;
}

// The sender is recognised by its address, and only the ON key has this object as listener. The
// key does not touch the gain itself; reason 1 passes the band on to the listener.
unsigned int TavrinHUIGEQBand::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    if (&sw != &m_OnKey) {
        std::printf("[E] TavrinHUIGEQBand::entityChanged(SW) - invalid SW\n");
        J_DBGBRK();
        return 0;
    }
    // The cast to int lets the default branch catch and report a reason outside the handled
    // values.
    switch (static_cast<int>(reason)) {
    case 1:
        if (m_pListener != nullptr && m_pBand != nullptr) {
            (void)m_pListener->notifyNominalFunction(m_pBand);
        }
        break;
    case 0:
    case 2:
        break;
    default:
        std::printf("[E] TavrinHUIGEQBand::entityChanged(SW) - invalid reason [%d]\n", static_cast<int>(reason));
        break;
    }
    return 0;
}

// Checks the sender and nothing more: the band info gets its gain from the parameter in
// modelValueChanged(), not from this call.
unsigned int TavrinHUIGEQBand::entityChanged(const HUISYSTEM::HUIFader& fader, FaderReason)
{
    if (&fader != &m_Fader) {
        std::printf("[E] TavrinHUIGEQBand::entityChanged() - invalid Fader\n");
        J_DBGBRK();
    }
    return 0;
}

unsigned int TavrinHUIGEQBand::faderMoved(const HUISYSTEM::HUIFader&, bool& refuse)
{
    // Set first, so that each early return below lets the move through.
    refuse = false;
    if (!m_pLinkControl || m_pBand == nullptr) {
        return 0;
    }
    // The offsets 1 and 9 match those in gainAddress() and have to change together with them: Mix
    // channel 3 is asked about as AUX 2, stereo channel 9 as STEREO 0.
    const int channel = m_pBand->getChannel();
    TavrinChInfo bus;
    if (m_pBand->isMix()) {
        bus = TavrinChInfo(TavrinChInfo::CHCAT_AUX, channel - 1, false);
    } else if (m_pBand->isStereo()) {
        bus = TavrinChInfo(TavrinChInfo::CHCAT_STEREO, channel - 9, false);
    } else {
        return 0;
    }
    unsigned int available = 0;
    if (m_pLinkControl->getAvailableBands(bus, &available) != 0) {
        // A failed query counts as one free band, so a failure does not block the fader.
        available = 1;
    }
    const ModelFramework::IModelData* data = modelData(0);
    // Moving a flat band would take a new band from the budget, so it is refused once none is
    // left. A band whose gain is already nonzero has its place and may still move, back to flat as
    // well. A cut also counts as nonzero in the unsigned comparison.
    if (available == 0 && data != nullptr &&
        HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32() == 0) {
        refuse = true;
    }
    return 0;
}

}  // namespace TAVRIN
