// Equaliser parameters to biquad coefficients, for drawing response curves
// only (no audio runs through them). calc_EQ turns one channel's parametric
// EQ into six filters (HPF, LPF, bands L, LM, HM, H), calc_GEQ the 31 bands
// of a graphic EQ; EqParamFunc holds the formulas both share. Plain code
// without Qt, so the curves can be checked on their own.
#ifndef TAVRINGUI_COMMON_EQCOEF_H
#define TAVRINGUI_COMMON_EQCOEF_H

#include <cstdint>

#include "TavrinCore/TavrinChInfo.h"

namespace TAVRIN {

// One filter: for the pass filters (types 4 to 7) the gain field carries the
// on flag, 1.0 on and 0.0 off.
struct T_FILTER_PRM {
    float frequency;
    float gain;
    float Q;
    int32_t type;
};

template <unsigned N>
struct T_FILTER_PRMS {
    T_FILTER_PRM prm[N];
    uint32_t on;  // the EQ's own on switch
};

// One section normalised to a0 = 1, stored as -a2, -a1, b2, b1, b0.
struct EQ_COEF_DBL {
    float coef[5];
};

template <unsigned N>
struct T_FILTER_COEFS {
    EQ_COEF_DBL coef[N];
};

namespace Local {
// e^x and 10^x without the maths library, as the console computes them.
double exp_local(double x);
double pow_local(double x);
}  // namespace Local

// The coefficient formulas with floors on the sample rate and the frequency.
template <typename TQ, typename TGain, typename TFreq, int kMinRate, int kMinFreq>
struct EqParamFunc {
    enum FilterType : int {
        PEAKING = 0,
        BANDPASS_NOTCH = 1,
        LOW_SHELF_2 = 2,
        HIGH_SHELF_2 = 3,
        LOWPASS_2 = 4,
        HIGHPASS_2 = 5,
        LOWPASS_1 = 6,
        HIGHPASS_1 = 7,
        LOW_SHELF_1_POLE = 8,
        HIGH_SHELF_1_POLE = 9,
        LOW_SHELF_1_ZERO = 10,
        HIGH_SHELF_1_ZERO = 11
    };
    // Mode 1 computes; mode 0 writes nothing and answers 0; any other mode
    // writes nothing and answers -1.
    static int calEQCoef(float* coef, int sampleRate, TQ q, TGain gain, TFreq frequency, int type, int mode);
    // -1 for a null target; else writes all five floats and answers 0 when a
    // type 0 to 3 was computed, 1 otherwise (flat or pass filter).
    static int calEQCoef_cl(float* coef, int sampleRate, double q, double gain, double frequency, int type);
    static double calGEQFreq(int band);
    static double calGEQQ(TGain gain);
    static int calGEQCoef_cl(float* coef, int sampleRate, TGain gain, int band);
};

using EqFunc = EqParamFunc<float, float, float, 44100, 16>;

class calc_EQ {
public:
    static constexpr unsigned kFilters = 6;
    enum Filter : unsigned { FILTER_HPF = 0, FILTER_LPF, FILTER_L, FILTER_LM, FILTER_HM, FILTER_H };

    struct FilterData {
        uint32_t type;  // bands: 0 bell, 1 shelf, 2 the band's pass filter
        uint32_t on;
        uint32_t slope;  // HPF and LPF: dB per octave
        uint32_t frequency;
        int32_t gain;
        uint32_t q;
        uint32_t frequencyScaling;
        uint32_t gainScaling;
        uint32_t qScaling;
    };
    struct EqMemoryData {
        uint32_t on;
        FilterData filter[kFilters];
    };

    calc_EQ(unsigned sampleRate, unsigned bandCount);

    unsigned sampleRate() const { return m_SampleRate; }
    unsigned bandCount() const { return m_BandCount; }

    // 0x80000000 (nothing written) for a category outside 0..14.
    unsigned doParamUpdate(T_FILTER_PRMS<kFilters>& prms, TavrinChInfo::ChCategory category,
                           const EqMemoryData& data) const;
    unsigned calcCoef(T_FILTER_COEFS<kFilters>& coefs, const T_FILTER_PRMS<kFilters>& prms) const;
    unsigned calcCoefFor1Band(EQ_COEF_DBL& coef, const T_FILTER_PRM& prm) const;

    static float convParamValue(unsigned value, unsigned scaling);
    static float convParamValue(int value, unsigned scaling);
    // 0x80000000 (type, gain and Q untouched) for a slope other than 6 or 12.
    static unsigned setFilterPrms(T_FILTER_PRM& prm, unsigned on, float frequency, float q, unsigned slope,
                                  unsigned typeFor6dB, unsigned typeFor12dB);
    // Which of the six filters a channel category has; null outside 0..14.
    static const unsigned char* availability(int category);

private:
    unsigned m_SampleRate;
    unsigned m_BandCount;
};

class calc_GEQ {
public:
    static constexpr unsigned kBands = 31;

    struct BandData {
        uint32_t reserved[3];
        int32_t gain;
        uint32_t gainScaling;
    };
    struct EqMemoryData {
        uint32_t on;
        BandData band[kBands];
    };

    calc_GEQ(unsigned sampleRate, unsigned bandCount);

    unsigned sampleRate() const { return m_SampleRate; }
    unsigned bandCount() const { return m_BandCount; }

    unsigned doParamUpdate(T_FILTER_PRMS<kBands>& prms, const EqMemoryData& data) const;
    unsigned calcCoef(T_FILTER_COEFS<kBands>& coefs, const T_FILTER_PRMS<kBands>& prms) const;
    unsigned calcCoefFor1Band(EQ_COEF_DBL& coef, const T_FILTER_PRM& prm, unsigned band) const;

    static float convParamValue(int value, unsigned scaling) { return calc_EQ::convParamValue(value, scaling); }

private:
    unsigned m_SampleRate;
    unsigned m_BandCount;
};

}  // namespace TAVRIN

#endif
