// The process-wide meter store of the console's categories, and the
// translation from a kind of meter and a metering point to a category.
#ifndef TAVRINCORE_TAVRINMETERPOOL_H
#define TAVRINCORE_TAVRINMETERPOOL_H

#include "METERPOOL/MeterPool.h"

namespace TAVRIN {

class TavrinMeterPool : public METERPOOL::MeterPool {
public:
    // 0 input channel ... 10 matrix; 11 to 24 one category each.
    typedef unsigned int METER_KIND;
    // 0 to 25: a position in a channel's signal path.
    typedef unsigned int METERING_POINT;

    enum : unsigned int {
        kConstructInfoNum = 77,
        kChannelKindNum = 11,
        kSingleKindNum = 14,
        kPointNum = 26,
        kNoCategory = 81,
        kOver = 127  // a meter byte that marks an over
    };

    struct ConstructInfo {
        unsigned int category;
        const char* name;
        METERPOOL::MeterType type;
        unsigned int count;
        unsigned int fallStep;
        unsigned int holdMs;  // 0: no hold values
        bool sendHold;
    };
    static const ConstructInfo m_ConstructInfo[kConstructInfoNum];
    static const unsigned int m_ConvertInfo[kPointNum][kChannelKindNum];
    static const unsigned int m_KindCategory[kSingleKindNum];

    static TavrinMeterPool& getInstance();
    ~TavrinMeterPool() override {}

    // kNoCategory for a pair without a meter.
    static unsigned int getCategory(METER_KIND kind, METERING_POINT point);
    bool isSigmaClipped(METER_KIND kind, unsigned int channel) const;
    bool needToSendHoldData(int row) const;

private:
    TavrinMeterPool();
};

}  // namespace TAVRIN

#endif
