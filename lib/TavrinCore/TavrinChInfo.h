// A channel identity: category, id within the category and the module
// parameter that follows from them, with its packed 32-bit form and the
// channel counts of the console model in use.
#ifndef TAVRINCORE_TAVRINCHINFO_H
#define TAVRINCORE_TAVRINCHINFO_H

#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

class TavrinChInfo {
public:
    enum Category {
        CAT_NONE = 0,
        CAT_INPUT = 3,
        CAT_INPUT_EXT = 4,
        CAT_STIN = 5,
        CAT_FXRTN = 6,
        CAT_DCA = 7,
        CAT_GROUP = 8,
        CAT_MIX = 9,
        CAT_STMIX = 10,
        CAT_MONITOR = 11,
        CAT_MONO = 12,
        CAT_STEREO = 13,
        CAT_MATRIX = 14
    };
    // Module parameter of the channels that always come as a left/right pair.
    enum : int { PARAM_NONE = 0, PARAM_LR_BUNDLE = 1 };

    // Channel counts of one console model.
    struct Counts {
        int input;
        int inputExt;
        int stIn;
        int fx;
        int dca;
    };
    // By product type: none (as ZQ8), ZQ8, ZQ6, ZQ4, ZQ-RACK.
    static const Counts& counts()
    {
        static const Counts table[5] = {
            {32, 8, 4, 4, 8}, {32, 8, 4, 4, 8}, {32, 8, 4, 4, 8}, {32, 0, 4, 4, 8}, {32, 0, 4, 4, 8},
        };
        const int type = TavrinProductInfo::getInstance().productType(0);
        return table[type >= 0 && type <= 4 ? type : 0];
    }

    TavrinChInfo() : m_Category(CAT_NONE), m_Id(-1), m_Param(PARAM_NONE) {}
    TavrinChInfo(int category, int id, bool /*flag*/)
        : m_Category(category), m_Id(id), m_Param(paramOf(category, id))
    {
    }
    // Bits 31..24 the category, 23..12 the id, 11..0 the parameter, each
    // signed in its width.
    explicit TavrinChInfo(unsigned int packed)
        : m_Category(signExtend(packed >> 24, 8)), m_Id(signExtend(packed >> 12, 12)),
          m_Param(signExtend(packed, 12))
    {
    }

    unsigned int toData() const
    {
        return (static_cast<unsigned int>(m_Category) & 0xFFu) << 24 | (static_cast<unsigned int>(m_Id) & 0xFFFu) << 12 |
               (static_cast<unsigned int>(m_Param) & 0xFFFu);
    }
    bool operator==(const TavrinChInfo& o) const
    {
        return m_Category == o.m_Category && m_Id == o.m_Id && m_Param == o.m_Param;
    }
    bool operator!=(const TavrinChInfo& o) const { return !(*this == o); }

    int getCategory() const { return isValid() ? m_Category : -1; }
    int getId() const { return m_Id; }
    bool isValid() const { return m_Category >= CAT_NONE && m_Category <= CAT_MATRIX && m_Id >= -1; }
    bool isLRBundleModule() const { return isValid() && m_Param == PARAM_LR_BUNDLE; }

    static int getInputChNum() { return counts().input; }
    static int getInputExtChNum() { return counts().inputExt; }
    static int getStInChNum() { return counts().stIn; }
    static int getFXChNum() { return counts().fx; }
    static int getDCAChNum() { return counts().dca; }

private:
    static int signExtend(unsigned int bits, unsigned int width)
    {
        const unsigned int mask = (1u << width) - 1;
        bits &= mask;
        return (bits & (1u << (width - 1))) != 0 ? static_cast<int>(bits | ~mask) : static_cast<int>(bits);
    }
    // ST IN, FX RTN, GROUP, stereo mix, monitor and stereo channels are
    // always stereo pairs.
    static int paramOf(int category, int id)
    {
        if (id < 0) {
            return PARAM_NONE;
        }
        switch (category) {
        case CAT_STIN:
        case CAT_FXRTN:
        case CAT_GROUP:
        case CAT_STMIX:
        case CAT_MONITOR:
        case CAT_STEREO:
            return PARAM_LR_BUNDLE;
        default:
            return PARAM_NONE;
        }
    }

    int m_Category;
    int m_Id;
    int m_Param;
};

} // namespace TAVRIN

#endif
