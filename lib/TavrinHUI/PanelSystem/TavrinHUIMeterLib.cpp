/*
 * Finds the meter kind and metering point of a channel and draws meter levels as LED patterns.
 * Kinds come from a table built once in the constructor, while the point is read from the setup
 * fields on each call. The two view methods fetch a level and a held level from the meter pool and
 * hand them to setMeterData, which translates both through the caller's table and sets the
 * indicator's pattern.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIMeterLib.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "UI/HUIEntity/HUILed.h"

#include <algorithm>
#include <vector>

namespace TAVRIN {

namespace {

const unsigned int kMeterSetupField = 3;
const char* const kMeterSetupRoot = "Setup";

}  // namespace

TavrinHUIMeterLib& TavrinHUIMeterLib::getInstance()
{
    static TavrinHUIMeterLib library;
    return library;
}

TavrinHUIMeterLib::TavrinHUIMeterLib() : m_KindOfCategory()
{
    initMeterIndex();
}

void TavrinHUIMeterLib::initMeterIndex()
{
    // Has to come before the rows are applied: 0 is the kind of input channels, so a category
    // without a row would otherwise pass for an input.
    std::fill(std::begin(m_KindOfCategory), std::end(m_KindOfCategory), kNoMeterKind);
    static const struct {
        TavrinChInfo::ChCategory category;
        TavrinMeterPool::METER_KIND kind;
    } kKinds[] = {
        {TavrinChInfo::CHCAT_INPUT, 0},  {TavrinChInfo::CHCAT_INPUT_EXT, 0}, {TavrinChInfo::CHCAT_ST_IN, 1},
        {TavrinChInfo::CHCAT_FX_RTN, 2}, {TavrinChInfo::CHCAT_DCA, 4},       {TavrinChInfo::CHCAT_GROUP, 4},
        {TavrinChInfo::CHCAT_AUX, 5},    {TavrinChInfo::CHCAT_AUX_EXT, 6},   {TavrinChInfo::CHCAT_MONITOR, 9},
        {TavrinChInfo::CHCAT_SUB, 8},    {TavrinChInfo::CHCAT_STEREO, 7},    {TavrinChInfo::CHCAT_MATRIX, 10},
    };
    for (const auto& row : kKinds) {
        m_KindOfCategory[row.category] = row.kind;
    }
}

TavrinMeterPool::METER_KIND TavrinHUIMeterLib::getMeterKind(TavrinChInfo channel) const
{
    const int category = channel.getCategory();
    // Guards the array index; a category outside the table gets the same answer as one without a
    // kind.
    if (category < 0 || category >= TavrinChInfo::CHCAT_NUM) {
        return kNoMeterKind;
    }
    return m_KindOfCategory[category];
}

TavrinMeterPool::METERING_POINT TavrinHUIMeterLib::getMeterPoint(TavrinChInfo channel) const
{
    // Monitor channels have a fixed point and skip the setup fields.
    if (channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        return 23;
    }
    const bool input = channel.IsInputChannel();
    // Resolved at each read: the tree's fields may be rebuilt meanwhile.
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    (void)address.setAddress(&fields, kMeterSetupField, kMeterSetupRoot,
                             input ? "Meter/Input/Point" : "Meter/Output/Point");
    // Stays 0 when the address is invalid or the read fails, which selects point 2 for inputs and
    // 4 for the others.
    unsigned int value = 0;
    JVariant read;
    if (address.isValid() && address.getValue(read) == 0) {
        bool ok = false;
        value = read.toUInt32(&ok);
        if (!ok) {
            // A negative number becomes a large unsigned one, for example -1 turns into
            // 4294967295, and ends in the default case below.
            value = static_cast<unsigned int>(read.toInt32(&ok));
        }
    }
    switch (value) {
    case 0:
        return input ? 2 : 4;
    case 1:
        return 23;
    case 2:
        return 25;
    default:
        return kNoMeterPoint;
    }
}

unsigned int TavrinHUIMeterLib::setMeterData(HUISYSTEM::HUIIndicator& indicator, const signed char* table,
                                             unsigned char ledCount, unsigned char level, unsigned char held,
                                             bool showHold) const
{
    // Starts with the zero format for each LED, so a null table blanks the indicator.
    std::vector<Expression::ColorFormat> pattern(ledCount, Expression::ColorFormat(0u));
    if (table != nullptr) {
        // Clamps the table entry to 0..ledCount to keep the loop inside the pattern. The level is
        // an unsigned char, so it cannot index past the table's 256 entries.
        const int lit = std::min<int>(std::max<int>(table[level], 0), ledCount);
        for (int i = 0; i < lit; ++i) {
            pattern[i] = Expression::ColorFormat(0xFFFFFFFFu);
        }
        // The table gives a count and the pattern needs an index, hence the minus 1. With 12 LEDs,
        // a level entry of 5 lights indices 0 to 4 and a held entry of 8 adds index 7. A held
        // entry of 0, or one above ledCount, marks nothing.
        const int hold = table[held] - 1;
        if (showHold && hold >= 0 && hold < ledCount) {
            pattern[hold] = Expression::ColorFormat(0xFFFFFFFFu);
        }
    }
    (void)indicator.setPattern(pattern);
    return 0;
}

unsigned int TavrinHUIMeterLib::viewMeter(HUISYSTEM::HUIIndicator& indicator, unsigned int category,
                                          unsigned int index, const signed char* table, unsigned char ledCount,
                                          bool showHold) const
{
    const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    return setMeterData(indicator, table, ledCount, pool.getData(category, index), pool.getHoldData(category, index),
                        showHold);
}

unsigned int TavrinHUIMeterLib::viewStereoMeter(HUISYSTEM::HUIIndicator& indicator, const signed char* table,
                                                unsigned char ledCount, unsigned int leftCategory,
                                                unsigned int leftIndex, unsigned int rightCategory,
                                                unsigned int rightIndex, bool showHold) const
{
    const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    // One indicator shows the louder side: levels 40 and 90 give 90. The held value is chosen
    // separately, so it may come from the other side.
    const unsigned char level = std::max(pool.getData(leftCategory, leftIndex), pool.getData(rightCategory, rightIndex));
    const unsigned char held =
        std::max(pool.getHoldData(leftCategory, leftIndex), pool.getHoldData(rightCategory, rightIndex));
    return setMeterData(indicator, table, ledCount, level, held, showHold);
}

}  // namespace TAVRIN
