#include "TavrinCore/TavrinMeterPool.h"

namespace TAVRIN {

// Generated from the category, conversion and kind tables; read by code and tests.
const TavrinMeterPool::ConstructInfo TavrinMeterPool::m_ConstructInfo[TavrinMeterPool::kConstructInfoNum] = {
    {0, "METERCAT_IN_PRE_DG", METERPOOL::MeterType(1), 40, 6, 1000, false},
    {1, "METERCAT_IN_PRE_HPF", METERPOOL::MeterType(1), 40, 6, 1000, true},
    {2, "METERCAT_IN_EQ_OUT", METERPOOL::MeterType(1), 40, 6, 1000, false},
    {74, "METERCAT_IN_EQ_OUT_M18dB", METERPOOL::MeterType(2), 40, 6, 1000, false},
    {3, "METERCAT_IN_GATE_GR", METERPOOL::MeterType(3), 40, 6, 0, false},
    {4, "METERCAT_IN_GATE_OUT", METERPOOL::MeterType(1), 40, 6, 1000, false},
    {75, "METERCAT_IN_GATE_OUT_M18dB", METERPOOL::MeterType(2), 40, 6, 1000, false},
    {5, "METERCAT_IN_COMP_GR", METERPOOL::MeterType(3), 40, 6, 0, false},
    {6, "METERCAT_IN_COMP_OUT", METERPOOL::MeterType(1), 40, 6, 1000, true},
    {7, "METERCAT_IN_POST_FADER", METERPOOL::MeterType(1), 40, 6, 1000, true},
    {8, "METERCAT_STIN_PRE_DG", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {9, "METERCAT_STIN_PRE_EQ", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {10, "METERCAT_STIN_EQ_OUT", METERPOOL::MeterType(1), 4, 6, 1000, true},
    {14, "METERCAT_STIN_PRE_FADER", METERPOOL::MeterType(1), 4, 6, 1000, true},
    {15, "METERCAT_STIN_POST_FADER", METERPOOL::MeterType(1), 4, 6, 1000, true},
    {16, "METERCAT_FXRTN_PRE_EQ", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {17, "METERCAT_FXRTN_EQ_OUT", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {18, "METERCAT_FXRTN_PRE_FADER", METERPOOL::MeterType(1), 4, 6, 1000, true},
    {19, "METERCAT_FXRTN_POST_FADER", METERPOOL::MeterType(1), 4, 6, 1000, true},
    {20, "METERCAT_GROUP_PRE_EQ", METERPOOL::MeterType(1), 16, 6, 1000, false},
    {21, "METERCAT_GROUP_EQ_OUT", METERPOOL::MeterType(1), 16, 6, 1000, false},
    {22, "METERCAT_GROUP_COMP_GR", METERPOOL::MeterType(3), 16, 6, 0, false},
    {23, "METERCAT_GROUP_COMP_OUT", METERPOOL::MeterType(1), 16, 6, 1000, false},
    {24, "METERCAT_GROUP_PRE_FADER", METERPOOL::MeterType(1), 16, 6, 1000, true},
    {25, "METERCAT_GROUP_POST_FADER", METERPOOL::MeterType(1), 16, 6, 1000, true},
    {26, "METERCAT_MIX_PRE_EQ", METERPOOL::MeterType(1), 8, 6, 1000, true},
    {27, "METERCAT_MIX_EQ_OUT", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {28, "METERCAT_MIX_GEQ_OUT", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {76, "METERCAT_MIX_GEQ_OUT_M18dB", METERPOOL::MeterType(2), 8, 6, 1000, false},
    {29, "METERCAT_MIX_COMP_GR", METERPOOL::MeterType(3), 8, 6, 0, false},
    {30, "METERCAT_MIX_COMP_OUT", METERPOOL::MeterType(1), 8, 6, 1000, true},
    {31, "METERCAT_MIX_POST_FADER", METERPOOL::MeterType(1), 8, 6, 1000, true},
    {32, "METERCAT_STMIX_PRE_EQ", METERPOOL::MeterType(1), 12, 6, 1000, true},
    {33, "METERCAT_STMIX_EQ_OUT", METERPOOL::MeterType(1), 12, 6, 1000, false},
    {77, "METERCAT_STMIX_EQ_OUT_M18dB", METERPOOL::MeterType(2), 12, 6, 1000, false},
    {34, "METERCAT_STMIX_COMP_GR", METERPOOL::MeterType(3), 12, 6, 0, false},
    {35, "METERCAT_STMIX_COMP_OUT", METERPOOL::MeterType(1), 12, 6, 1000, false},
    {36, "METERCAT_STMIX_PRE_FADER", METERPOOL::MeterType(1), 12, 6, 1000, true},
    {37, "METERCAT_STMIX_POST_FADER", METERPOOL::MeterType(1), 12, 6, 1000, true},
    {38, "METERCAT_STEREO_PRE_EQ", METERPOOL::MeterType(1), 2, 6, 1000, true},
    {39, "METERCAT_STEREO_EQ_OUT", METERPOOL::MeterType(1), 2, 6, 1000, false},
    {40, "METERCAT_STEREO_GEQ_OUT", METERPOOL::MeterType(1), 2, 6, 1000, false},
    {78, "METERCAT_STEREO_GEQ_OUT_M18dB", METERPOOL::MeterType(2), 2, 6, 1000, false},
    {41, "METERCAT_STEREO_COMP_GR", METERPOOL::MeterType(3), 2, 6, 0, false},
    {42, "METERCAT_STEREO_COMP_OUT", METERPOOL::MeterType(1), 2, 6, 1000, true},
    {43, "METERCAT_STEREO_POST_FADER", METERPOOL::MeterType(1), 2, 6, 1000, true},
    {44, "METERCAT_SUB_PRE_EQ", METERPOOL::MeterType(1), 1, 6, 1000, true},
    {45, "METERCAT_SUB_EQ_OUT", METERPOOL::MeterType(1), 1, 6, 1000, false},
    {79, "METERCAT_SUB_EQ_OUT_M18dB", METERPOOL::MeterType(2), 1, 6, 1000, false},
    {46, "METERCAT_SUB_COMP_GR", METERPOOL::MeterType(3), 1, 6, 0, false},
    {47, "METERCAT_SUB_COMP_OUT", METERPOOL::MeterType(1), 1, 6, 1000, true},
    {48, "METERCAT_SUB_POST_FADER", METERPOOL::MeterType(1), 1, 6, 1000, true},
    {49, "METERCAT_RACK_METER1", METERPOOL::MeterType(3), 8, 6, 1000, false},
    {50, "METERCAT_RACK_METER2", METERPOOL::MeterType(3), 8, 6, 1000, false},
    {51, "METERCAT_RACK_METER3", METERPOOL::MeterType(3), 8, 6, 1000, false},
    {52, "METERCAT_RACK_METER4", METERPOOL::MeterType(3), 8, 6, 1000, false},
    {53, "METERCAT_RACK_INPUT_L", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {54, "METERCAT_RACK_INPUT_R", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {55, "METERCAT_RACK_OUTPUT_L", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {56, "METERCAT_RACK_OUTPUT_R", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {57, "METERCAT_MONITOR_PRE_FADER", METERPOOL::MeterType(1), 2, 6, 1000, false},
    {58, "METERCAT_OSCILLATOR", METERPOOL::MeterType(1), 1, 6, 0, false},
    {59, "METERCAT_RECIN_POST_PB_LEVEL", METERPOOL::MeterType(1), 2, 6, 1000, false},
    {60, "METERCAT_RECOUT_POST_REC_LEVEL", METERPOOL::MeterType(1), 2, 6, 1000, false},
    {61, "METERCAT_RTA", METERPOOL::MeterType(1), 31, 3, 1000, false},
    {62, "METERCAT_IN_SKAVREL_PRE_DG", METERPOOL::MeterType(1), 40, 1, 1000, false},
    {63, "METERCAT_IN_SKAVREL_PRE_HPF", METERPOOL::MeterType(1), 40, 1, 1000, false},
    {64, "METERCAT_STIN_SKAVREL_PRE_DG", METERPOOL::MeterType(1), 4, 1, 1000, false},
    {65, "METERCAT_STIN_SKAVREL_PRE_EQ", METERPOOL::MeterType(1), 4, 1, 1000, false},
    {66, "METERCAT_MTRX_PRE_EQ", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {67, "METERCAT_MTRX_POST_EQ", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {68, "METERCAT_MTRX_PRE_FADER", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {69, "METERCAT_MTRX_POST_FADER", METERPOOL::MeterType(1), 4, 6, 1000, false},
    {70, "METERCAT_DUGAN_LEVEL", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {71, "METERCAT_DUGAN_GAIN", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {72, "METERCAT_DUGAN_INPUT", METERPOOL::MeterType(1), 8, 6, 1000, false},
    {73, "METERCAT_DUGAN_OUTPUT", METERPOOL::MeterType(1), 8, 6, 1000, false},
};

const unsigned int TavrinMeterPool::m_ConvertInfo[TavrinMeterPool::kPointNum][TavrinMeterPool::kChannelKindNum] = {
    {0, 8, 16, 58, 20, 26, 32, 38, 44, 57, 81},  // point 0
    {62, 64, 81, 81, 81, 81, 81, 81, 81, 81, 81},  // point 1
    {1, 9, 16, 58, 20, 26, 32, 38, 44, 57, 81},  // point 2
    {63, 65, 81, 81, 81, 81, 81, 81, 81, 81, 81},  // point 3
    {1, 9, 16, 58, 20, 26, 32, 38, 44, 57, 66},  // point 4
    {81, 65, 81, 81, 81, 81, 81, 81, 81, 81, 81},  // point 5
    {2, 10, 17, 58, 21, 27, 33, 39, 45, 57, 67},  // point 6
    {2, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 7
    {2, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81},  // point 8
    {2, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 9
    {2, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 10
    {81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81},  // point 11
    {2, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 12
    {2, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 13
    {74, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 14
    {3, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81},  // point 15
    {2, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 16
    {4, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 17
    {4, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 18
    {75, 10, 17, 58, 21, 76, 77, 78, 79, 57, 81},  // point 19
    {5, 81, 81, 81, 22, 29, 34, 41, 46, 81, 81},  // point 20
    {4, 10, 17, 58, 21, 28, 33, 40, 45, 57, 81},  // point 21
    {6, 10, 17, 58, 23, 30, 35, 42, 47, 57, 81},  // point 22
    {6, 14, 17, 58, 24, 30, 36, 42, 47, 57, 68},  // point 23
    {7, 15, 19, 58, 25, 31, 37, 43, 48, 81, 69},  // point 24
    {7, 15, 19, 58, 25, 31, 37, 43, 48, 81, 69},  // point 25
};

const unsigned int TavrinMeterPool::m_KindCategory[TavrinMeterPool::kSingleKindNum] = {49, 50, 51, 52, 53, 54, 55, 56, 59, 60, 70, 71, 72, 73};

TavrinMeterPool& TavrinMeterPool::getInstance()
{
    static TavrinMeterPool pool;
    return pool;
}

TavrinMeterPool::TavrinMeterPool()
{
    for (const ConstructInfo& row : m_ConstructInfo) {
        (void)makePool(row.category, row.name, row.type, row.count, row.fallStep, row.holdMs);
    }
}

unsigned int TavrinMeterPool::getCategory(METER_KIND kind, METERING_POINT point)
{
    if (kind < kChannelKindNum) {
        return point < kPointNum ? m_ConvertInfo[point][kind] : static_cast<unsigned int>(kNoCategory);
    }
    return kind < kChannelKindNum + kSingleKindNum ? m_KindCategory[kind - kChannelKindNum]
                                                   : static_cast<unsigned int>(kNoCategory);
}

bool TavrinMeterPool::isSigmaClipped(METER_KIND kind, unsigned int channel) const
{
    if (kind >= kChannelKindNum) {
        return false;
    }
    bool clipped = false;
    for (unsigned int point = 0; point < kPointNum; ++point) {
        const unsigned int category = m_ConvertInfo[point][kind];
        if (category != kNoCategory) {
            clipped = clipped || getHoldData(category, channel) == kOver;
        }
    }
    return clipped;
}

bool TavrinMeterPool::needToSendHoldData(int row) const
{
    return row >= 0 && row < static_cast<int>(kConstructInfoNum) && m_ConstructInfo[row].sendHold;
}

}  // namespace TAVRIN
