// Where one panel meter is read in the meter pool: the channel's meter kind
// at a metering point, and its index.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIMETERSOURCE_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIMETERSOURCE_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinHUI/PanelSystem/TavrinHUIMeterLib.h"

namespace TAVRIN {

struct TavrinHUIMeterSource {
    // A meter value that means "no level" (and, on a gain-reduction meter,
    // no reduction).
    static const unsigned char kNoData = 126;

    unsigned int category = TavrinMeterPool::kNoCategory;
    unsigned int kind = TavrinHUIMeterLib::kNoMeterKind;
    unsigned int point = TavrinHUIMeterLib::kNoMeterPoint;
    unsigned int index = 255;

    // The second input range is metered after the first.
    static TavrinChInfo meteredChannel(const TavrinChInfo& ch)
    {
        if (ch.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT) {
            return TavrinChInfo(TavrinChInfo::CHCAT_INPUT, ch.getId() + TavrinChInfo::getInputChNum(), false);
        }
        return ch;
    }
    void set(const TavrinChInfo& ch, unsigned int meterPoint)
    {
        const TavrinChInfo metered = meteredChannel(ch);
        index = static_cast<unsigned int>(metered.getId());
        kind = TavrinHUIMeterLib::getInstance().getMeterKind(metered);
        setPoint(meterPoint);
    }
    void setPoint(unsigned int meterPoint)
    {
        point = meterPoint;
        category = TavrinMeterPool::getCategory(kind, point);
    }
    void setNone()
    {
        index = 255;
        kind = TavrinHUIMeterLib::kNoMeterKind;
        setPoint(TavrinHUIMeterLib::kNoMeterPoint);
    }
    // A meter the pool does not hold reads as no data, not as 0.
    unsigned char read() const
    {
        const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
        return index < pool.getDataNum(category) ? pool.getData(category, index) : kNoData;
    }
};

}  // namespace TAVRIN

#endif
