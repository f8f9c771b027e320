/*
 * Shows the stereo or cue level on two LED columns and clears the active cue from a key. Changes
 * to the cue, metering point and peak-hold parameters update a kind and a point per side, which
 * are combined into a meter category. The refresh timer does no such work: it passes the stored
 * categories and a shared raw-to-LED table to the meter library. Whatever changes a kind or point
 * must therefore recompute the categories, or the display keeps reading the old source. One
 * product type gets the cue key alone.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMeter.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIMeterLib.h"
#include "TavrinHUI/TavrinHUIReportOnce.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"

#include <vector>

namespace TAVRIN {

namespace {

const char* const kMeterCueAddress = "/Volatile/Cue:0/ActiveCategory:0";
const char* const kMeterPointAddress = "/Setup/Meter:0/Output:0/Point:0";
const char* const kMeterPeakHoldAddress = "/Setup/Meter:0/PeakHold:0/On:0";
const char* const kMeterLockAddress = "/Volatile/ConsoleLock:0/Lock:0";

// The lowest raw value of each lit LED count 1 to 12.
const unsigned int kMeterLedSteps[TavrinHUIViewSectionMeter::kLeds] = {66,  76,  86,  96,  101, 106,
                                                                       111, 114, 117, 120, 123, 127};

// Works out the LED count for every possible raw byte once, so a refresh needs just a lookup.
// Counts run from 0 to 12 and fit a signed char.
struct MeterConversionTable {
    MeterConversionTable()
    {
        for (unsigned int raw = 0; raw < 256; ++raw) {
            entries[raw] = static_cast<signed char>(TavrinHUIViewSectionMeter::ledsForRaw(raw));
        }
    }
    signed char entries[256];
};

}  // namespace

// Starts both sides on the stereo kind at a default point and derives the categories at once, so
// they are defined before any setting has been read.
TavrinHUIViewSectionMeter::TavrinHUIViewSectionMeter()
    : m_Left(nullptr), m_Right(nullptr), m_CueClear(nullptr), m_Board("PNCOM"), m_PeakHold(true)
{
    for (unsigned int side = 0; side < 2; ++side) {
        m_Kind[side] = kStereoKind;
        m_Point[side] = 24;
        m_Category[side] = TavrinMeterPool::getCategory(m_Kind[side], m_Point[side]);
    }
}

TavrinHUIViewSectionMeter::~TavrinHUIViewSectionMeter() {}

// Counts the thresholds that the value reaches: 65 lights none, 100 passes 66, 76, 86 and 96 and
// lights 4, and 127 lights all 12.
unsigned int TavrinHUIViewSectionMeter::ledsForRaw(unsigned int raw)
{
    if (raw >= 128) {
        return 0;
    }
    unsigned int lit = 0;
    // The count is tested first, so a value of 127 stops at 12 without reading past the end of the
    // thresholds. The thresholds must stay in ascending order for the loop to stop at the right
    // LED.
    while (lit < kLeds && raw >= kMeterLedSteps[lit]) {
        ++lit;
    }
    return lit;
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// pointer and both sides share it.
const signed char* TavrinHUIViewSectionMeter::conversionTable()
{
    static const MeterConversionTable table;
    return table.entries;
}

unsigned int TavrinHUIViewSectionMeter::initialize()
{
    // The board prefix must be settled before the setup calls, since they build element names from
    // it. On "PLCOM" the indicators, the refresh timer and the section's parameter bindings are
    // not set up.
    m_Board = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) == 4 ? "PLCOM" : "PNCOM";
    setupCueClear();
    if (m_Board == "PNCOM") {
        setupMeters();
    }
    return 0;
}

void TavrinHUIViewSectionMeter::setupCueClear()
{
    const std::string element = m_Board + "/CueClear";
    (void)m_CueClear.initialize(element.c_str(), 0);
    (void)m_CueClear.setParent(this);
    (void)m_CueClear.setParameterName(HUISYSTEM::HUIString(kMeterCueAddress), 0, true);
    (void)m_CueClear.setEventListener(this);
    (void)m_CueClear.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
    (void)m_CueClear.addState(JVariant(0), Expression::ColorFormat(0u), true);
    for (int category = 1; category <= 9; ++category) {
        (void)m_CueClear.addState(JVariant(category), Expression::ColorFormat(0xFFFFFFFFu), true);
    }
    (void)m_CueClear.setEnabled(true);
    (void)m_CueClear.setKindOfLED(1);
    HUISYSTEM::HUIString lock(kMeterLockAddress);
    (void)m_CueClear.setInputLockFlagAddress(lock, 0);
}

void TavrinHUIViewSectionMeter::setupMeters()
{
    const std::vector<Expression::ColorFormat> dark(kLeds, Expression::ColorFormat(0u));
    HUISYSTEM::HUIIndicator* sides[2] = {&m_Left, &m_Right};
    const char* const names[2] = {"/MeterStereoL", "/MeterStereoR"};
    for (unsigned int side = 0; side < 2; ++side) {
        const std::string element = m_Board + names[side];
        (void)sides[side]->initialize(element.c_str(), 0);
        (void)sides[side]->setParent(this);
        (void)sides[side]->setPattern(dark);
        (void)sides[side]->setEnabled(true);
        (void)sides[side]->setKindOfLED(1);
    }
    (void)addTimer(TavrinHUIViewSectionTimerIds::kMeter, kRefreshMs, false);
    (void)getTimer(TavrinHUIViewSectionTimerIds::kMeter).start();
    (void)setParameterName(HUISYSTEM::HUIString(kMeterCueAddress), kCueSlot, true);
    (void)setParameterName(HUISYSTEM::HUIString(kMeterPointAddress), kPointSlot, true);
    (void)setParameterName(HUISYSTEM::HUIString(kMeterPeakHoldAddress), kPeakHoldSlot, true);
    // The settings as they stand, not the construction defaults, until the
    // first bank change reads them again.
    readSettings();
}

unsigned int TavrinHUIViewSectionMeter::finalize()
{
    return 0;
}

unsigned int TavrinHUIViewSectionMeter::readUnsigned(const ModelFramework::IModelData& data)
{
    return HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32();
}

// The two sides are channels 0 and 1 of the stereo category, and their points are looked up
// separately, so they may differ.
void TavrinHUIViewSectionMeter::readPoints()
{
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    for (unsigned int side = 0; side < 2; ++side) {
        m_Point[side] = meters.getMeterPoint(TavrinChInfo(TavrinChInfo::CHCAT_STEREO, static_cast<int>(side), false));
    }
}

void TavrinHUIViewSectionMeter::readKinds(const ModelFramework::IModelData& data)
{
    // Any nonzero cue category switches both sides to the cue meter together; which category it is
    // makes no difference here.
    const unsigned int kind = readUnsigned(data) != 0 ? kCueKind : kStereoKind;
    m_Kind[0] = kind;
    m_Kind[1] = kind;
}

void TavrinHUIViewSectionMeter::recomputeCategories()
{
    for (unsigned int side = 0; side < 2; ++side) {
        // The cue meter has a fixed point, so the stored output points are bypassed but kept for
        // when the cue ends.
        const unsigned int point = m_Kind[side] == kCueKind ? kCuePoint : m_Point[side];
        m_Category[side] = TavrinMeterPool::getCategory(m_Kind[side], point);
    }
}

unsigned int TavrinHUIViewSectionMeter::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    switch (slot) {
    case kCueSlot:
        readKinds(data);
        recomputeCategories();
        break;
    case kPointSlot:
        // The point is stored even during a cue, although the categories need no update then. When
        // the cue ends, the cue case recomputes them and picks up a point that changed meanwhile.
        readPoints();
        if (m_Kind[0] != kCueKind) {
            recomputeCategories();
        }
        break;
    case kPeakHoldSlot:
        m_PeakHold = readUnsigned(data) != 0;
        break;
    default:
        break;
    }
    return 0;
}

// An unforced bank change does not touch the meter, as its source does not depend on the bank; a
// forced one rereads the settings.
unsigned int TavrinHUIViewSectionMeter::faderBankChanged(FaderBank::KindOfFaderBank, bool forced)
{
    if (forced) {
        readSettings();
    }
    return 0;
}

void TavrinHUIViewSectionMeter::readSettings()
{
    // A parameter without model data keeps its previous value. Points and kinds are both read
    // before the categories are recomputed, since the categories depend on the two together.
    if (modelData(kPointSlot) != nullptr) {
        readPoints();
    }
    if (const ModelFramework::IModelData* cue = modelData(kCueSlot)) {
        readKinds(*cue);
    }
    recomputeCategories();
    if (const ModelFramework::IModelData* hold = modelData(kPeakHoldSlot)) {
        m_PeakHold = readUnsigned(*hold) != 0;
    }
}

// The timer id is not checked, so a second timer on this section would also redraw the meters
// unless a check were added.
unsigned int TavrinHUIViewSectionMeter::onTimer(unsigned int, unsigned int)
{
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    (void)meters.viewMeter(m_Left, m_Category[0], 0, conversionTable(), kLeds, m_PeakHold);
    (void)meters.viewMeter(m_Right, m_Category[1], 1, conversionTable(), kLeds, m_PeakHold);
    return 0;
}

unsigned int TavrinHUIViewSectionMeter::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    // Acts on the press alone, so releasing the key does not write again.
    if (&sw != &m_CueClear || reason != SWITCH_PRESSED) {
        return 0;
    }
    ModelFramework::IModelData* cue = m_CueClear.modelData(0);
    // The key's own binding is used for the write. It has the same address as the section's cue
    // slot, so the key and the meters follow one parameter. Without model data the press does
    // nothing.
    if (cue != nullptr) {
        (void)tavrinHUIWriteFailed(cue->setValue(JVariant(0), 0), "TavrinHUIViewSectionMeter::entityChanged()");
    }
    return 0;
}

}  // namespace TAVRIN
