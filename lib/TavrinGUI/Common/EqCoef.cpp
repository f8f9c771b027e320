/*
 * Turns stored EQ and graphic EQ settings into filter coefficients for the drawn curves. In both
 * calculators doParamUpdate first converts the stored integers to frequency, gain and type, and
 * calcCoef then works from that structure alone, so it has to run second. Each filter ends in
 * calEQCoef_cl, which designs one second-order section by the bilinear transform and stores it
 * divided by a0. Settings that call for no filtering there give a section that passes the signal
 * unchanged.
 */
#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/TavrinGUIPrivate.h"

#include <cmath>

namespace TAVRIN {

namespace {

const double kLn2 = 0.6931471805599453;
const double kLn10 = 2.302585092994046;
// Single-precision literals the curves were tuned with.
const float kButterworthQ = 0.707106f;
// Q of one of the two second-order sections that make up a fourth-order Butterworth filter; the
// other has about 1.3066.
const float kFourthOrderQ = 0.541196f;

// Filters available per channel category: HPF, LPF, L, LM, HM, H.
const unsigned char kAvailability[TavrinChInfo::CHCAT_NUM][calc_EQ::kFilters] = {
    {0, 0, 0, 0, 0, 0},  // 0 none
    {0, 0, 0, 0, 0, 0},  // 1 transparent
    {0, 0, 0, 0, 0, 0},  // 2 roll-out
    {1, 0, 1, 1, 1, 1},  // 3 CH
    {1, 0, 1, 0, 0, 1},  // 4 CH
    {0, 0, 1, 0, 0, 1},  // 5 ST IN
    {0, 0, 1, 0, 0, 1},  // 6 FX RTN
    {0, 0, 0, 0, 0, 0},  // 7 DCA
    {0, 0, 1, 1, 1, 1},  // 8 GROUP
    {0, 0, 1, 1, 1, 1},  // 9 AUX
    {0, 0, 1, 1, 1, 1},  // 10 AUX
    {0, 0, 0, 0, 0, 0},  // 11 MONITOR
    {0, 1, 1, 0, 0, 1},  // 12 SUB
    {0, 0, 1, 1, 1, 1},  // 13 STEREO
    {0, 0, 1, 1, 1, 1},  // 14 MATRIX
};

// One unnormalised section; stored divided by a0 as -a2, -a1, b2, b1, b0.
struct Section {
    // The defaults describe a section that changes nothing, so a type or gain that fills in no
    // field gives a flat curve.
    float a0 = 1.0f, a1 = 0.0f, a2 = 0.0f, b0 = 1.0f, b1 = 0.0f, b2 = 0.0f;
};

// The feedback terms are stored negated, so whoever applies the section adds all five products.
// The division runs in double and is rounded once, at the end.
void store(float* coef, const Section& s)
{
    coef[0] = static_cast<float>(-double(s.a2) / s.a0);
    coef[1] = static_cast<float>(-double(s.a1) / s.a0);
    coef[2] = static_cast<float>(double(s.b2) / s.a0);
    coef[3] = static_cast<float>(double(s.b1) / s.a0);
    coef[4] = static_cast<float>(double(s.b0) / s.a0);
}

// Rounds a term to single precision before it enters the section. Leaving a call out would change
// the last digits of the coefficients.
float f(double v)
{
    return static_cast<float>(v);
}

double sq(double v)
{
    return v * v;
}

}  // namespace

// Splits x into n * ln 2 + r with r within about 0.35 of 0, takes e to the r from a short
// continued fraction, and multiplies by 2 to the n.
double Local::exp_local(double x)
{
    const double half = x >= 0.0 ? 0.5 : -0.5;
    // The cast truncates toward zero, so a half with the sign of x rounds to the nearest integer:
    // x = -1 gives -1.44 - 0.5 = -1.94, hence n = -1 and r = -0.307.
    long n = static_cast<long>(x / kLn2 + half);
    const double r = x - static_cast<double>(n) * kLn2;
    const double r2 = r * r;
    double t = r2 / 14.0;
    t = r2 / (10.0 + t);
    t = r2 / (6.0 + t);
    const double c = 2.0 + t;
    // c is at least 2 and r is small, so the divisor cannot reach 0.
    double e = (c + r) / (c - r);
    double factor = 2.0;
    if (n < 0) {
        factor = 0.5;
        n = -n;
    }
    // Squares the factor once per bit of n and multiplies in those whose bit is set: n = 5 uses 2
    // and 16, which makes 32.
    for (unsigned long bits = static_cast<unsigned long>(n); bits != 0; bits >>= 1) {
        if ((bits & 1u) != 0) {
            e *= factor;
        }
        factor *= factor;
    }
    return e;
}

// Ten to the power x: 6 dB arrives as 0.3 and gives about 1.995.
double Local::pow_local(double x)
{
    return exp_local(kLn10 * x);
}

template <typename TQ, typename TGain, typename TFreq, int kMinRate, int kMinFreq>
int EqParamFunc<TQ, TGain, TFreq, kMinRate, kMinFreq>::calEQCoef(float* coef, int sampleRate, TQ q, TGain gain,
                                                                  TFreq frequency, int type, int mode)
{
    // Mode 1 does the calculation. Mode 0 reports success without touching the coefficients, and
    // any other mode gives -1.
    if (mode == 1) {
        return calEQCoef_cl(coef, sampleRate, q, gain, frequency, type);
    }
    return mode == 0 ? 0 : -1;
}

// Designs one section. The result is -1 for a null array, 0 for the peak, the second-order shelves
// and the band pass or notch, and 1 for the rest, flat sections and valid first-order filters
// included, so 1 is no error. Rate, frequency and Q below their minimum are raised to it, not
// refused.
template <typename TQ, typename TGain, typename TFreq, int kMinRate, int kMinFreq>
int EqParamFunc<TQ, TGain, TFreq, kMinRate, kMinFreq>::calEQCoef_cl(float* coef, int sampleRate, double q,
                                                                     double gain, double frequency, int type)
{
    if (coef == nullptr) {
        return -1;
    }
    if (sampleRate < kMinRate) {
        sampleRate = kMinRate;
    }
    if (frequency < kMinFreq) {
        frequency = kMinFreq;
    }
    // Q is a divisor below. A stored Q whose scaling is 0 arrives here as 0 and is raised as well.
    if (q < 0.1) {
        q = 0.1;
    }
    // Bends the frequency so that the digital filter has its corner exactly where it was asked
    // for: 1000 Hz at 48000 gives K of about 0.0655, and a quarter of the sample rate gives 1.
    const double K = f(std::tan(M_PI * frequency / sampleRate));
    const double K2 = K * K;
    const bool boost = gain > 0.0;
    const bool cut = gain < 0.0;
    Section s;
    int result = 1;
    switch (type) {
    case PEAKING:
    case LOW_SHELF_2:
    case HIGH_SHELF_2:
    case LOW_SHELF_1_POLE:
    case HIGH_SHELF_1_POLE:
    case LOW_SHELF_1_ZERO:
    case HIGH_SHELF_1_ZERO: {
        if (!boost && !cut) {
            break;  // 0 dB (or NaN): flat
        }
        // V comes from the size of the gain, so it is above 1 for cuts too. A cut exchanges the
        // numerator and the denominator of the boost, which makes equal boosts and cuts mirror
        // each other.
        const double V = Local::pow_local(std::fabs(gain) / 20.0);
        const double sV = std::sqrt(V);
        if (type == PEAKING) {
            const double plain = K / q;
            const double scaled = V * K / q;
            // At the centre frequency the response is num / den: V for a boost, 1 / V for a cut.
            // The other terms are the same on both sides.
            const double num = boost ? scaled : plain;
            const double den = boost ? plain : scaled;
            s.a0 = f(1.0 + den + K2);
            s.b0 = f(1.0 + num + K2);
            s.b1 = f(2.0 * (K2 - 1.0));
            s.b2 = f(1.0 - num + K2);
            s.a1 = f(2.0 * (K2 - 1.0));
            s.a2 = f(1.0 - den + K2);
            result = 0;
        } else if (type == LOW_SHELF_2) {
            // At 0 Hz the b terms add up to 4 * V * K2 and the a terms to 4 * K2, a gain of V; at
            // half the sample rate both give 4, a gain of 1. The root of V puts an equal share on
            // each of the two equal corners.
            if (boost) {
                s.a0 = f(sq(1.0 + K));
                s.b0 = f(sq(1.0 + sV * K));
                s.b1 = f(2.0 * (V * K2 - 1.0));
                s.b2 = f(sq(1.0 - sV * K));
                s.a1 = f(-2.0 * (1.0 - K2));
                s.a2 = f(sq(1.0 - K));
            } else {
                s.a0 = f(sq(1.0 + sV * K));
                s.b0 = f(sq(1.0 + K));
                s.b1 = f(2.0 * (K2 - 1.0));
                s.b2 = f(sq(1.0 - K));
                s.a1 = f(-2.0 * (1.0 - V * K2));
                s.a2 = f(sq(1.0 - sV * K));
            }
            result = 0;
        } else if (type == HIGH_SHELF_2) {
            // The mirror case of the low shelf: the gain is 1 at 0 Hz and V at half the sample
            // rate, or 1 / V in the cut branch.
            if (boost) {
                s.a0 = f(sq(1.0 + K));
                s.b0 = f(sq(sV + K));
                s.b1 = f(-2.0 * (V - K2));
                s.b2 = f(sq(sV - K));
                s.a1 = f(-2.0 * (1.0 - K2));
                s.a2 = f(sq(1.0 - K));
            } else {
                s.a0 = f(sq(sV + K));
                s.b0 = f(sq(1.0 + K));
                s.b1 = f(2.0 * (K2 - 1.0));
                s.b2 = f(sq(1.0 - K));
                s.a1 = f(-2.0 * (V - K2));
                s.a2 = f(sq(sV - K));
            }
            result = 0;
        } else if (type == LOW_SHELF_1_POLE) {
            // First-order shelves leave a2 and b2 at 0. In the two pole variants a boost keeps the
            // pole at the set frequency and moves the zero with V; a cut does the reverse.
            s.a0 = f(boost ? 1.0 + K : 1.0 + V * K);
            s.b0 = f(boost ? 1.0 + V * K : 1.0 + K);
            s.b1 = f(boost ? V * K - 1.0 : K - 1.0);
            s.a1 = f(boost ? -(1.0 - K) : -(1.0 - V * K));
        } else if (type == HIGH_SHELF_1_POLE) {
            s.a0 = f(boost ? 1.0 + K : V + K);
            s.b0 = f(boost ? V + K : 1.0 + K);
            s.b1 = f(boost ? K - V : K - 1.0);
            s.a1 = f(boost ? -(1.0 - K) : -(V - K));
        } else if (type == LOW_SHELF_1_ZERO) {
            // In the two zero variants the roles change over: a boost keeps the zero at the set
            // frequency and moves the pole, and a cut keeps the pole.
            s.a0 = f(boost ? 1.0 + K / V : 1.0 + K);
            s.b0 = f(boost ? 1.0 + K : 1.0 + K / V);
            s.b1 = f(boost ? K - 1.0 : K / V - 1.0);
            s.a1 = f(boost ? -(1.0 - K / V) : -(1.0 - K));
        } else {
            s.a0 = f(boost ? 1.0 + V * K : 1.0 + K);
            s.b0 = f(boost ? V + V * K : 1.0 / V + K);
            s.b1 = f(boost ? V * K - V : K - 1.0 / V);
            s.a1 = f(boost ? -(1.0 - V * K) : -(1.0 - K));
        }
        break;
    }
    case BANDPASS_NOTCH:
        s.a0 = f(1.0 + K / q + K2);
        // The sign of the gain chooses the shape and its size is ignored: 0 and above give a band
        // pass with gain 1 at the centre, below 0 a notch that is silent there.
        if (gain >= 0.0) {
            s.b0 = f(K / q);
            s.b1 = 0.0f;
            s.b2 = f(-K / q);
        } else {
            s.b0 = f(1.0 + K2);
            s.b1 = f(2.0 * (K2 - 1.0));
            s.b2 = f(1.0 + K2);
        }
        s.a1 = f(2.0 * (K2 - 1.0));
        s.a2 = f(1.0 - K / q + K2);
        result = 0;
        break;
    case LOWPASS_2:
    case HIGHPASS_2:
        // The gain's size plays no part in these types; a negative one leaves the flat defaults.
        if (gain >= 0.0) {
            s.a0 = f(1.0 + K / q + K2);
            s.b0 = type == LOWPASS_2 ? f(K2) : 1.0f;
            s.b1 = type == LOWPASS_2 ? f(2.0 * K2) : -2.0f;
            // The outer terms are equal, which puts a double zero at half the sample rate for the
            // low pass and at 0 Hz for the high pass.
            s.b2 = s.b0;
            s.a1 = f(2.0 * (K2 - 1.0));
            s.a2 = f(1.0 - K / q + K2);
        }
        break;
    case LOWPASS_1:
    case HIGHPASS_1:
        if (gain >= 0.0) {
            s.a0 = f(1.0 + K);
            s.b0 = type == LOWPASS_1 ? f(K) : 1.0f;
            s.b1 = type == LOWPASS_1 ? f(K) : -1.0f;
            s.a1 = f(-(1.0 - K));
        }
        break;
    default:
        break;
    }
    // Runs for unknown types too, so the caller's array is filled whenever it is not null.
    store(coef, s);
    return result;
}

// Ten bands per decade with band 7 at 100 Hz: band 0 is 19.95 Hz, band 17 is 1000 Hz and band 30
// is 19953 Hz. Bands outside 0 to 30 take the nearest end.
template <typename TQ, typename TGain, typename TFreq, int kMinRate, int kMinFreq>
double EqParamFunc<TQ, TGain, TFreq, kMinRate, kMinFreq>::calGEQFreq(int band)
{
    if (band < 0) {
        band = 0;
    } else if (band > 30) {
        band = 30;
    }
    return 100.0 * std::pow(10.0, (band - 7) / 10.0);
}

// The Q grows with the size of the gain, so large moves affect a narrower band. It works in whole
// tenths of a dB without the sign: 12 dB and -12 dB both give 120, which falls in the step up to
// 160 and yields 7.0. Above 18 dB it is 10.
template <typename TQ, typename TGain, typename TFreq, int kMinRate, int kMinFreq>
double EqParamFunc<TQ, TGain, TFreq, kMinRate, kMinFreq>::calGEQQ(TGain gain)
{
    const TGain tenfold = gain < 0 ? gain * TGain(-10) : gain * TGain(10);
    // The test for above 0 also sends NaN to 0, which must not reach the cast to unsigned.
    const unsigned n = tenfold > TGain(0) ? static_cast<unsigned>(tenfold) : 0u;
    struct Step {
        unsigned upTo;
        double q;
    };
    static const Step kSteps[] = {{10, 4.5}, {35, 5.0}, {60, 5.6}, {85, 6.3}, {160, 7.0}, {170, 8.0}, {180, 9.0}};
    for (const Step& step : kSteps) {
        if (n <= step.upTo) {
            return step.q;
        }
    }
    return 10.0;
}

// Draws a graphic EQ band as a peak whose Q follows from the gain and whose frequency follows from
// the band number. The design's own result is dropped, so this returns 0 even for a null array.
template <typename TQ, typename TGain, typename TFreq, int kMinRate, int kMinFreq>
int EqParamFunc<TQ, TGain, TFreq, kMinRate, kMinFreq>::calGEQCoef_cl(float* coef, int sampleRate, TGain gain,
                                                                      int band)
{
    const TQ q = static_cast<TQ>(calGEQQ(gain));
    const TFreq frequency = static_cast<TFreq>(calGEQFreq(band));
    (void)calEQCoef(coef, sampleRate, q, gain, frequency, PEAKING, 1);
    return 0;
}

// The member definitions are in this source, so other sources can link just the parameter set
// named here; another set needs a line of its own.
template struct EqParamFunc<float, float, float, 44100, 16>;

// ---- calc_EQ ----

calc_EQ::calc_EQ(unsigned sampleRate, unsigned bandCount)
    : m_SampleRate(sampleRate), m_BandCount(bandCount > 4 ? 4 : bandCount)
{
}

float calc_EQ::convParamValue(unsigned value, unsigned scaling)
{
    return scaling == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(scaling);
}

// The signed overload keeps negative gains intact: -60 with scaling 10 gives -6. A scaling of 0
// gives 0 instead of a division by zero.
float calc_EQ::convParamValue(int value, unsigned scaling)
{
    return scaling == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(scaling);
}

// Fills one cut filter; its gain field serves as the on flag, 1 or 0. The frequency is written
// before the slope is checked, so a refused slope leaves type, gain and Q as they were.
unsigned calc_EQ::setFilterPrms(T_FILTER_PRM& prm, unsigned on, float frequency, float q, unsigned slope,
                                unsigned typeFor6dB, unsigned typeFor12dB)
{
    prm.frequency = frequency;
    if (slope == 6) {
        prm.type = static_cast<int32_t>(typeFor6dB);
    } else if (slope == 12) {
        prm.type = static_cast<int32_t>(typeFor12dB);
    } else {
        return kFail;
    }
    prm.gain = on == 1 ? 1.0f : 0.0f;
    prm.Q = q;
    return 0;
}

// Null for a category outside the table; doParamUpdate turns that into a failure before it writes
// anything.
const unsigned char* calc_EQ::availability(int category)
{
    if (category < 0 || category >= TavrinChInfo::CHCAT_NUM) {
        return nullptr;
    }
    return kAvailability[category];
}

unsigned calc_EQ::doParamUpdate(T_FILTER_PRMS<kFilters>& prms, TavrinChInfo::ChCategory category,
                                const EqMemoryData& data) const
{
    const unsigned char* available = availability(category);
    if (available == nullptr) {
        return kFail;
    }
    T_FILTER_PRM& hpf = prms.prm[FILTER_HPF];
    const FilterData& hpfData = data.filter[FILTER_HPF];
    if (available[FILTER_HPF] == 0) {
        hpf.gain = 0.0f;
    } else {
        const float frequency = convParamValue(hpfData.frequency, hpfData.frequencyScaling);
        switch (hpfData.slope) {
        case 6:
        case 12:
            (void)setFilterPrms(hpf, hpfData.on, frequency, kButterworthQ, hpfData.slope, 7, 5);
            break;
        case 18:
            // Drawn with the first-order section.
            (void)setFilterPrms(hpf, hpfData.on, frequency, kButterworthQ, 6, 7, 5);
            break;
        case 24:
            // Drawn with one second-order section of the fourth order's Q.
            (void)setFilterPrms(hpf, hpfData.on, frequency, kFourthOrderQ, 12, 7, 5);
            break;
        default:
            hpf.gain = 0.0f;
            break;
        }
    }
    T_FILTER_PRM& lpf = prms.prm[FILTER_LPF];
    const FilterData& lpfData = data.filter[FILTER_LPF];
    if (available[FILTER_LPF] == 0) {
        lpf.gain = 0.0f;
    } else {
        // Slopes other than 6 and 12 leave it flat (gain field stays 0).
        (void)setFilterPrms(lpf, lpfData.on, convParamValue(lpfData.frequency, lpfData.frequencyScaling),
                            kButterworthQ, lpfData.slope, 6, 4);
    }
    prms.on = data.on;
    // The constructor holds the count at 4 or less, which keeps the index within the six filters,
    // two of them being HPF and LPF.
    for (unsigned i = 0; i < m_BandCount; ++i) {
        const unsigned index = FILTER_L + i;
        const FilterData& band = data.filter[index];
        T_FILTER_PRM& prm = prms.prm[index];
        float frequency = convParamValue(band.frequency, band.frequencyScaling);
        // Catches a stored 0 as well as a scaling of 0, which convParamValue turns into 0.
        if (frequency == 0.0f) {
            frequency = 20.0f;
        }
        prm.frequency = frequency;
        if (available[index] == 0) {
            prm.gain = 0.0f;
            continue;
        }
        prm.gain = convParamValue(band.gain, band.gainScaling);
        prm.Q = convParamValue(band.q, band.qScaling);
        int type = static_cast<int>(band.type);
        // The outer bands store a shape code of their own: for the low band 1 becomes type 2, 2
        // becomes type 5 and the rest type 0; the high band uses 3 and 4. The inner bands pass
        // their stored type through.
        if (index == FILTER_L) {
            type = band.type == 1 ? 2 : band.type == 2 ? 5 : 0;
        } else if (index == FILTER_H) {
            type = band.type == 1 ? 3 : band.type == 2 ? 4 : 0;
        }
        // Here the outer band acts as a cut filter, so the band's gain and Q set above are
        // replaced by the on flag and the Butterworth Q. The fixed slope of 12 picks the last
        // argument, which equals the type tested for.
        if (index == FILTER_L && type == 5) {
            (void)setFilterPrms(prm, band.on, frequency, kButterworthQ, 12, 7, 5);
        } else if (index == FILTER_H && type == 4) {
            (void)setFilterPrms(prm, band.on, frequency, kButterworthQ, 12, 6, 4);
        } else {
            prm.type = type;
        }
    }
    return 0;
}

unsigned calc_EQ::calcCoef(T_FILTER_COEFS<kFilters>& coefs, const T_FILTER_PRMS<kFilters>& prms) const
{
    // Covers all the filters, including bands beyond the band count, whose parameters stay as the
    // caller supplied them.
    for (unsigned i = 0; i < kFilters; ++i) {
        (void)calcCoefFor1Band(coefs.coef[i], prms.prm[i]);
    }
    return 0;
}

unsigned calc_EQ::calcCoefFor1Band(EQ_COEF_DBL& coef, const T_FILTER_PRM& prm) const
{
    (void)EqFunc::calEQCoef(coef.coef, static_cast<int>(m_SampleRate), prm.Q, prm.gain, prm.frequency, prm.type, 1);
    return 0;
}

// ---- calc_GEQ ----

calc_GEQ::calc_GEQ(unsigned sampleRate, unsigned bandCount)
    : m_SampleRate(sampleRate), m_BandCount(bandCount >= 32 ? kBands : bandCount)
{
}

// Leaves Q unset, because the coefficient step derives it from the gain. The frequency stored here
// is not read there either: it is worked out again from the band number.
unsigned calc_GEQ::doParamUpdate(T_FILTER_PRMS<kBands>& prms, const EqMemoryData& data) const
{
    prms.on = data.on;
    for (unsigned i = 0; i < m_BandCount; ++i) {
        T_FILTER_PRM& prm = prms.prm[i];
        prm.frequency = static_cast<float>(EqFunc::calGEQFreq(static_cast<int>(i)));
        prm.gain = convParamValue(data.band[i].gain, data.band[i].gainScaling);
        prm.type = 0;
    }
    return 0;
}

unsigned calc_GEQ::calcCoef(T_FILTER_COEFS<kBands>& coefs, const T_FILTER_PRMS<kBands>& prms) const
{
    // Every band, whatever the count: those beyond it keep gain 0 and stay flat.
    for (unsigned i = 0; i < kBands; ++i) {
        (void)calcCoefFor1Band(coefs.coef[i], prms.prm[i], i);
    }
    return 0;
}

// Passes on the gain and the band number only, so changing another field of the parameters does
// not alter the curve.
unsigned calc_GEQ::calcCoefFor1Band(EQ_COEF_DBL& coef, const T_FILTER_PRM& prm, unsigned band) const
{
    (void)EqFunc::calGEQCoef_cl(coef.coef, static_cast<int>(m_SampleRate), prm.gain, static_cast<int>(band));
    return 0;
}

}  // namespace TAVRIN
