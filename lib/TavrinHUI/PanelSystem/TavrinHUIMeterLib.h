// Meters on the panel's LED indicators: the meter kind and metering point
// of a channel, and meter-pool levels turned into lit LED patterns.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIMETERLIB_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIMETERLIB_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMeterPool.h"

namespace HUISYSTEM {
class HUIIndicator;
}

namespace TAVRIN {

class TavrinHUIMeterLib {
public:
    // A kind and a point no meter-pool category has: such meters read as
    // no data.
    static constexpr unsigned int kNoMeterKind = 25;
    static constexpr unsigned int kNoMeterPoint = 27;

    static TavrinHUIMeterLib& getInstance();

    TavrinMeterPool::METER_KIND getMeterKind(TavrinChInfo channel) const;
    TavrinMeterPool::METERING_POINT getMeterPoint(TavrinChInfo channel) const;

    // `table` has 256 entries: the LEDs lit for each meter value.
    unsigned int setMeterData(HUISYSTEM::HUIIndicator& indicator, const signed char* table, unsigned char ledCount,
                              unsigned char level, unsigned char held, bool showHold) const;
    unsigned int viewMeter(HUISYSTEM::HUIIndicator& indicator, unsigned int category, unsigned int index,
                           const signed char* table, unsigned char ledCount, bool showHold) const;
    unsigned int viewStereoMeter(HUISYSTEM::HUIIndicator& indicator, const signed char* table, unsigned char ledCount,
                                 unsigned int leftCategory, unsigned int leftIndex, unsigned int rightCategory,
                                 unsigned int rightIndex, bool showHold) const;

    TavrinHUIMeterLib(const TavrinHUIMeterLib&) = delete;
    TavrinHUIMeterLib& operator=(const TavrinHUIMeterLib&) = delete;

private:
    TavrinHUIMeterLib();
    void initMeterIndex();

    TavrinMeterPool::METER_KIND m_KindOfCategory[TavrinChInfo::CHCAT_NUM];
};

}  // namespace TAVRIN

#endif
