// The EQ coefficient maths and the response buffer, checked against analog
// prototypes of each filter type evaluated on the bilinear transform's
// warped axis (s = j tan(w/2) / tan(pi f0 / fs)), and a complex evaluation
// of the stored sections.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>

#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/Common/EqGraphData.h"

using namespace TAVRIN;

namespace {

using C = std::complex<double>;
// The sample rate in Hz used throughout; its Nyquist limit of 24 kHz lies above the graph's 20 kHz
// end.
const unsigned kRate = 48000;
// Allowed gap between a stored section and its analog prototype. The two digital evaluators are
// held to a much tighter 1e-4 dB of each other.
const double kDbTolerance = 0.05;

// Amplitude ratio to decibels. A zero of the response gives minus infinity, which the prototype
// comparison skips with its -60 dB limit.
double dB(C h)
{
    return 20.0 * std::log10(std::abs(h));
}

// Squared magnitude of a stored section, straight from H(z).
double sectionDb(const float* c, double frequency, unsigned rate)
{
    // z1 is one sample of delay at this frequency. The five stored values run backwards: c[4],
    // c[3] and c[2] are the feed-forward terms for delays 0, 1 and 2, while c[1] and c[0] are the
    // feedback terms for delays 1 and 2. Feedback is stored with its sign turned, hence the minus
    // signs in the denominator.
    const C z1 = std::polar(1.0, -2.0 * M_PI * frequency / rate);
    const C num = double(c[4]) + double(c[3]) * z1 + double(c[2]) * z1 * z1;
    const C den = 1.0 - double(c[1]) * z1 - double(c[0]) * z1 * z1;
    return dB(num / den);
}

// The analog prototype of each type, normalised to its own frequency.
C prototype(int type, double gain, double q, C s)
{
    // V comes from the size of the gain, so it is at least 1 and describes a boost. A cut is made
    // by inverting the whole response in inv, which is why cut and boost mirror each other. At 0
    // dB V is 1 and both branches are flat.
    const double V = std::pow(10.0, std::fabs(gain) / 20.0);
    // The second-order shelves are two equal first-order factors, each contributing the square
    // root of V, so the shelf itself reaches V.
    const double sV = std::sqrt(V);
    const bool boost = gain > 0.0;
    auto inv = [boost](C h) { return boost ? h : 1.0 / h; };
    const C resonance = s * s + s / q + 1.0;
    switch (type) {
    // At the filter's own frequency s is j, so s * s + 1 vanishes from both parts and V is left:
    // 12 dB set gives 12 dB at the centre.
    case 0: return inv((s * s + V * s / q + 1.0) / resonance);
    // For type 1 the gain is only a switch: zero or more selects the band-pass, below zero the
    // notch.
    case 1: return gain >= 0.0 ? (s / q) / resonance : (s * s + 1.0) / resonance;
    case 2: return inv(((s + sV) / (s + 1.0)) * ((s + sV) / (s + 1.0)));
    case 3: return inv(((1.0 + sV * s) / (1.0 + s)) * ((1.0 + sV * s) / (1.0 + s)));
    // Types 4 to 7 are pass filters, second order and then first order. They ignore the gain,
    // which the coefficient code reads as an on field.
    case 4: return 1.0 / resonance;
    case 5: return s * s / resonance;
    case 6: return 1.0 / (s + 1.0);
    case 7: return s / (s + 1.0);
    // Types 8 and 9 are first-order low and high shelves whose boost has its pole at the set
    // frequency.
    case 8: return inv((s + V) / (s + 1.0));
    case 9: return inv((1.0 + V * s) / (1.0 + s));
    // Types 10 and 11 shelve like 8 and 9, but their boost has its zero at the set frequency. Type
    // 10 goes from V at s = 0 to 1 at high s, and type 11 the other way round.
    case 10: return inv(V * (1.0 + s) / (1.0 + V * s));
    case 11: return inv(V * (1.0 + s) / (V + s));
    default: return 1.0;
    }
}

double referenceDb(int type, double gain, double q, double f0, double frequency, unsigned rate)
{
    // Dividing by K scales the warped axis so that frequency = f0 gives s = j exactly, where the
    // normalised prototypes have their centre or corner.
    const double K = std::tan(M_PI * f0 / rate);
    const C s(0.0, std::tan(M_PI * frequency / rate) / K);
    return dB(prototype(type, gain, q, s));
}

bool isFlat(const float* c)
{
    // Exact comparison is intended: a flat section is written as constants, 1 for the direct term
    // and 0 for the rest, and is not the result of a calculation.
    return c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f && c[3] == 0.0f && c[4] == 1.0f;
}

using Graph81 = T_EQ_GRAPH_DATA<4, double>;

}  // namespace

TEST(EqCoef, EveryTypeMatchesItsPrototypeAcrossTheAxis)
{
    struct Case {
        int type;
        double gain, q, f0;
    };
    const Case cases[] = {
        {0, 12.0, 2.0, 1000.0},  {0, -12.0, 2.0, 1000.0}, {0, 6.0, 0.5, 120.0},  {0, -18.0, 8.0, 8000.0},
        {1, 0.0, 1.0, 500.0},    {1, -3.0, 4.0, 2000.0},  {2, 9.0, 1.0, 200.0},  {2, -9.0, 1.0, 200.0},
        {3, 9.0, 1.0, 6000.0},   {3, -9.0, 1.0, 6000.0},  {4, 1.0, 0.707, 3000.0}, {5, 1.0, 0.541, 80.0},
        {6, 0.0, 1.0, 5000.0},   {7, 1.0, 1.0, 100.0},    {8, 10.0, 1.0, 300.0}, {8, -10.0, 1.0, 300.0},
        {9, 10.0, 1.0, 4000.0},  {9, -10.0, 1.0, 4000.0}, {10, 10.0, 1.0, 300.0}, {10, -10.0, 1.0, 300.0},
        {11, 10.0, 1.0, 4000.0}, {11, -10.0, 1.0, 4000.0},
    };
    Graph81 graph;
    ASSERT_EQ(0u, graph.resize(81, kRate));
    // The evaluator uses 2*pi in single precision: 1e-4 dB between the two.
    for (const Case& c : cases) {
        // The casts to float match the precision in which the coefficient code receives its
        // arguments; the reference below gets the same rounded Q and frequency, so that 0.707
        // means the same value on both sides.
        float coef[5] = {};
        (void)EqFunc::calEQCoef(coef, kRate, float(c.q), float(c.gain), float(c.f0), c.type, 1);
        for (double frequency : graph.frequency()) {
            // On this 81-point axis only the last point, 20 kHz, is left out; the one before it is
            // about 18345 Hz.
            if (frequency >= 19000.0) {
                break;  // the bilinear axis bunches up near Nyquist
            }
            const double reference = referenceDb(c.type, c.gain, float(c.q), float(c.f0), frequency, kRate);
            if (reference < -60.0) {
                continue;  // deep notch and stop band: relative error only
            }
            SCOPED_TRACE(testing::Message() << "type " << c.type << " gain " << c.gain << " at " << frequency);
            EXPECT_NEAR(reference, sectionDb(coef, frequency, kRate), kDbTolerance);
            EXPECT_NEAR(sectionDb(coef, frequency, kRate), Graph81::calcFreqResp(frequency, kRate, coef), 1e-4);
        }
    }
}

TEST(EqCoef, ResultsFloorsAndFlatCases)
{
    float coef[5];
    EXPECT_EQ(-1, EqFunc::calEQCoef_cl(nullptr, kRate, 1.0, 3.0, 1000.0, 0));
    for (int type : {0, 2, 3, 8, 9, 10, 11}) {
        // Filling with a pattern that is not flat shows that the call wrote all five values
        // itself.
        std::memset(coef, 0x55, sizeof coef);
        // The result 1 reports a flat section, 0 a computed filter and -1 a refused call.
        EXPECT_EQ(1, EqFunc::calEQCoef_cl(coef, kRate, 1.0, 0.0, 1000.0, type)) << type;
        EXPECT_TRUE(isFlat(coef)) << type;  // 0 dB is flat
    }
    // Type 1 is the exception at 0 dB: its gain only selects the band-pass, so a real filter is
    // computed.
    EXPECT_EQ(0, EqFunc::calEQCoef_cl(coef, kRate, 1.0, 0.0, 1000.0, 1));
    EXPECT_EQ(1, EqFunc::calEQCoef_cl(coef, kRate, 1.0, -1.0, 1000.0, 5));
    EXPECT_TRUE(isFlat(coef));  // a pass filter with a negative on field
    // Type 12 is one past the last known type and is answered with a flat section, not with an
    // error.
    EXPECT_EQ(1, EqFunc::calEQCoef_cl(coef, kRate, 1.0, 6.0, 1000.0, 12));
    EXPECT_TRUE(isFlat(coef));
    // Modes other than 1 write nothing.
    std::memset(coef, 0, sizeof coef);
    EXPECT_EQ(0, EqFunc::calEQCoef(coef, kRate, 1.0f, 6.0f, 1000.0f, 0, 0));
    EXPECT_EQ(-1, EqFunc::calEQCoef(coef, kRate, 1.0f, 6.0f, 1000.0f, 0, 2));
    // The buffer was cleared beforehand, and even a flat section would have put 1 into coef[4], so
    // a 0 here shows that neither mode wrote it.
    EXPECT_EQ(0.0f, coef[4]);
    // 10 Hz is computed as 16 Hz, Q 0.05 as 0.1, 32 kHz as 44.1 kHz.
    float floored[5], raw[5];
    EqFunc::calEQCoef_cl(floored, kRate, 2.0, 6.0, 10.0, 0);
    EqFunc::calEQCoef_cl(raw, kRate, 2.0, 6.0, 16.0, 0);
    // Bytes are compared, not responses: a value under the floor must be replaced before the
    // calculation starts, which makes the two results identical bit for bit.
    EXPECT_EQ(0, std::memcmp(floored, raw, sizeof raw));
    EqFunc::calEQCoef_cl(floored, kRate, 0.05, 6.0, 1000.0, 0);
    EqFunc::calEQCoef_cl(raw, kRate, 0.1, 6.0, 1000.0, 0);
    EXPECT_EQ(0, std::memcmp(floored, raw, sizeof raw));
    EqFunc::calEQCoef_cl(floored, 32000, 2.0, 6.0, 1000.0, 0);
    EqFunc::calEQCoef_cl(raw, 44100, 2.0, 6.0, 1000.0, 0);
    EXPECT_EQ(0, std::memcmp(floored, raw, sizeof raw));
}

TEST(EqCoef, CutUndoesBoostForEveryGainType)
{
    // These are the types whose gain is a real level. Type 1 and the pass filters 4 to 7 use it as
    // a switch and have no matching cut.
    for (int type : {0, 2, 3, 8, 9, 10, 11}) {
        float boost[5], cut[5];
        EqFunc::calEQCoef_cl(boost, kRate, 1.5, 9.0, 700.0, type);
        EqFunc::calEQCoef_cl(cut, kRate, 1.5, -9.0, 700.0, type);
        // A cut in series with its boost must cancel, so the two responses in dB add up to 0 at,
        // below and above the 700 Hz centre.
        for (double frequency : {30.0, 700.0, 5000.0, 15000.0}) {
            EXPECT_NEAR(0.0, sectionDb(boost, frequency, kRate) + sectionDb(cut, frequency, kRate), 1e-3) << type;
        }
    }
}

TEST(EqCoef, LocalExpAndPow)
{
    for (double x : {-20.0, -1.3, -0.5, 0.0, 0.25, 1.0, 3.7, 12.0}) {
        // The tolerance is relative to the result, because exp runs from about 2e-9 at -20 to
        // about 160000 at 12.
        EXPECT_NEAR(std::exp(x), Local::exp_local(x), std::exp(x) * 1e-9) << x;
    }
    // pow_local has a fixed base of 10: it takes the exponent alone.
    EXPECT_NEAR(std::pow(10.0, 0.6), Local::pow_local(0.6), 1e-9);
}

TEST(EqCoef, GeqFrequencyAndQTables)
{
    // The bands follow 100 * 10^((n - 7) / 10), ten to a decade: band 0 is 19.95 Hz, band 17 is
    // 1000 Hz and band 30 is 19953 Hz. Indexes outside 0 to 30 are held at the nearer end.
    EXPECT_NEAR(19.95, EqFunc::calGEQFreq(0), 0.01);
    EXPECT_DOUBLE_EQ(100.0, EqFunc::calGEQFreq(7));
    EXPECT_NEAR(1000.0, EqFunc::calGEQFreq(17), 1e-9);
    EXPECT_NEAR(19953.0, EqFunc::calGEQFreq(30), 1.0);
    EXPECT_EQ(EqFunc::calGEQFreq(0), EqFunc::calGEQFreq(-3));
    EXPECT_EQ(EqFunc::calGEQFreq(30), EqFunc::calGEQFreq(40));
    // Q grows in steps with the size of the gain, whatever its sign. The limits belong to the
    // lower step: exactly 1 dB still gives 4.5 and 1.1 dB gives 5.0, as 16 dB gives 7.0 and 16.1
    // dB gives 8.0.
    const struct {
        float gain;
        double q;
    } qs[] = {{0.0f, 4.5}, {1.0f, 4.5}, {-1.0f, 4.5}, {1.1f, 5.0}, {-1.1f, 5.0}, {3.6f, 5.6}, {8.5f, 6.3},
              {16.0f, 7.0}, {-16.0f, 7.0}, {16.1f, 8.0}, {-16.1f, 8.0}, {17.5f, 9.0}, {18.1f, 10.0}, {-18.1f, 10.0}};
    for (const auto& c : qs) {
        EXPECT_EQ(c.q, EqFunc::calGEQQ(c.gain)) << c.gain;
    }
    // A band's section is a peaking filter at the band's own frequency.
    float coef[5];
    EXPECT_EQ(0, EqFunc::calGEQCoef_cl(coef, kRate, 6.0f, 17));
    EXPECT_NEAR(6.0, sectionDb(coef, 1000.0, kRate), 1e-3);
}

namespace {

// Builds raw console data with every filter usable. Values are integers with a separate divisor: a
// gain of 60 with scaling 10 is 6 dB, and a Q of 20 with scaling 10 is 2.0.
calc_EQ::EqMemoryData bellData(int gainTenths)
{
    calc_EQ::EqMemoryData data;
    std::memset(&data, 0, sizeof data);
    data.on = 1;
    for (unsigned i = calc_EQ::FILTER_L; i <= calc_EQ::FILTER_H; ++i) {
        calc_EQ::FilterData& f = data.filter[i];
        // The bands start at index 2, so L, LM, HM and H land on 1, 2, 3 and 4 kHz.
        f.frequency = 1000 * (i - 1);
        f.frequencyScaling = 1;
        f.gain = gainTenths;
        f.gainScaling = 10;
        f.q = 20;
        f.qScaling = 10;
    }
    for (unsigned i = calc_EQ::FILTER_HPF; i <= calc_EQ::FILTER_LPF; ++i) {
        data.filter[i].on = 1;
        // With the scaling of 10 the high-pass filter is at 80 Hz and the low-pass filter at 12
        // kHz.
        data.filter[i].frequency = i == 0 ? 800 : 120000;
        data.filter[i].frequencyScaling = 10;
        data.filter[i].slope = 12;
    }
    return data;
}

T_FILTER_PRMS<6> update(const calc_EQ& eq, int category, const calc_EQ::EqMemoryData& data, unsigned* result = nullptr)
{
    T_FILTER_PRMS<6> prms;
    // Cleared first, so that a filter the update does not draw, or an update it refuses, shows as
    // zeros.
    std::memset(&prms, 0, sizeof prms);
    // The cast lets the tests pass numbers that are no channel category, such as -1 and 15.
    const unsigned r = eq.doParamUpdate(prms, static_cast<TavrinChInfo::ChCategory>(category), data);
    if (result != nullptr) {
        *result = r;
    }
    return prms;
}

}  // namespace

TEST(CalcEQ, CategoriesDecideWhichFiltersDraw)
{
    // Nine bands are asked for and four are given, the most this class holds.
    const calc_EQ eq(48000, 9);
    EXPECT_EQ(4u, eq.bandCount());
    const calc_EQ::EqMemoryData data = bellData(60);
    // HPF, LPF, L, LM, HM, H; a non-zero gain field means drawn.
    const struct {
        int category;
        // Indexed as the filters are: category 4, for example, draws the high-pass filter and only
        // the outer bands L and H.
        bool drawn[6];
    } rows[] = {
        {0, {0, 0, 0, 0, 0, 0}},  {3, {1, 0, 1, 1, 1, 1}},  {4, {1, 0, 1, 0, 0, 1}},  {5, {0, 0, 1, 0, 0, 1}},
        {6, {0, 0, 1, 0, 0, 1}},  {7, {0, 0, 0, 0, 0, 0}},  {8, {0, 0, 1, 1, 1, 1}},  {9, {0, 0, 1, 1, 1, 1}},
        {11, {0, 0, 0, 0, 0, 0}}, {12, {0, 1, 1, 0, 0, 1}}, {13, {0, 0, 1, 1, 1, 1}}, {14, {0, 0, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        const T_FILTER_PRMS<6> prms = update(eq, row.category, data);
        for (unsigned i = 0; i < 6; ++i) {
            EXPECT_EQ(row.drawn[i], prms.prm[i].gain != 0.0f) << "category " << row.category << " filter " << i;
        }
        // The on flag is carried over even for categories that draw nothing, such as 0 and 7.
        EXPECT_EQ(1u, prms.on);
    }
    unsigned result = 0;
    T_FILTER_PRMS<6> untouched = update(eq, 15, data, &result);
    // A refused category leaves the parameters alone: the frequency is still the 0 from the
    // clearing in update.
    EXPECT_EQ(0x80000000u, result);
    EXPECT_EQ(0.0f, untouched.prm[2].frequency);
    (void)update(eq, -1, data, &result);
    EXPECT_EQ(0x80000000u, result);
}

TEST(CalcEQ, SlopesBandTypesAndScaling)
{
    const calc_EQ eq(48000, 4);
    calc_EQ::EqMemoryData data = bellData(60);
    const struct {
        // The slope picks the filter: 6 and 18 give the first-order type 7, 12 and 24 the
        // second-order type 5. A slope that is not in the list, such as 9, draws nothing.
        unsigned slope;
        int type;
        float q;
        bool drawn;
    } hpf[] = {{6, 7, 0.0f, true}, {12, 5, 0.707106f, true}, {18, 7, 0.707106f, true}, {24, 5, 0.541196f, true},
               {9, 0, 0.0f, false}};
    for (const auto& h : hpf) {
        data.filter[0].slope = h.slope;
        const T_FILTER_PRMS<6> prms = update(eq, 3, data);
        // A drawn pass filter carries a gain of exactly 1, its on mark and not a level.
        EXPECT_EQ(h.drawn, prms.prm[0].gain == 1.0f) << h.slope;
        if (h.drawn) {
            EXPECT_EQ(h.type, prms.prm[0].type) << h.slope;
            EXPECT_FLOAT_EQ(80.0f, prms.prm[0].frequency);
        }
        if (h.slope == 24) {
            // For the 24 slope the Q is compared by its bits, so even a difference in the last
            // place fails. memcpy reads them without breaking the aliasing rules.
            uint32_t bits = 0;
            std::memcpy(&bits, &prms.prm[0].Q, sizeof bits);
            EXPECT_EQ(0x3F0A8BD2u, bits);
        }
    }
    for (unsigned slope : {18u, 24u}) {
        // The low-pass filter does not draw the slopes 18 and 24, although the high-pass filter
        // does. Category 12 is used because it is the one in the table above that draws the
        // low-pass filter.
        data.filter[1].slope = slope;
        EXPECT_EQ(0.0f, update(eq, 12, data).prm[1].gain) << slope;
    }
    data.filter[1].slope = 6;
    EXPECT_EQ(6, update(eq, 12, data).prm[1].type);
    data.filter[1].on = 0;
    EXPECT_EQ(0.0f, update(eq, 12, data).prm[1].gain);

    // Band types: L shelf/HPF, H shelf/LPF, LM and HM unchanged.
    data.filter[2].type = 1;
    data.filter[5].type = 1;
    data.filter[3].type = 1;
    T_FILTER_PRMS<6> prms = update(eq, 3, data);
    // The same band type 1 becomes the low shelf, type 2, on L and the high shelf, type 3, on H,
    // while on LM it stays 1.
    EXPECT_EQ(2, prms.prm[2].type);
    EXPECT_EQ(3, prms.prm[5].type);
    EXPECT_EQ(1, prms.prm[3].type);
    EXPECT_FLOAT_EQ(6.0f, prms.prm[2].gain);
    EXPECT_FLOAT_EQ(2.0f, prms.prm[2].Q);
    data.filter[2].type = 2;
    data.filter[2].on = 1;
    data.filter[5].type = 2;
    data.filter[5].on = 0;
    prms = update(eq, 3, data);
    EXPECT_EQ(5, prms.prm[2].type);
    // As a pass filter the band drops its 6 dB and takes its gain from the on field: 1 for L,
    // which is on, and 0 for H, which is off. Its own Q of 2.0 gives way to the fixed 0.707106.
    EXPECT_EQ(1.0f, prms.prm[2].gain);
    EXPECT_FLOAT_EQ(0.707106f, prms.prm[2].Q);
    EXPECT_EQ(4, prms.prm[5].type);
    EXPECT_EQ(0.0f, prms.prm[5].gain);

    // A raw frequency of 0, or a scaling of 0, places the band at 20 Hz.
    data.filter[3].frequency = 0;
    data.filter[4].frequencyScaling = 0;
    data.filter[4].gainScaling = 0;
    prms = update(eq, 3, data);
    EXPECT_EQ(20.0f, prms.prm[3].frequency);
    EXPECT_EQ(20.0f, prms.prm[4].frequency);
    EXPECT_EQ(0.0f, prms.prm[4].gain);
    // A scaling of 0 gives 0 and is never divided by; the next line shows that the sign of a raw
    // value survives the unsigned divisor.
    EXPECT_EQ(0.0f, calc_EQ::convParamValue(5u, 0u));
    EXPECT_EQ(-0.5f, calc_EQ::convParamValue(-5, 10u));

    T_FILTER_PRM prm = {};
    // The slope of 9 is refused, yet the frequency has been stored by then; the gain stays 0,
    // which keeps the filter from being drawn.
    EXPECT_EQ(0x80000000u, calc_EQ::setFilterPrms(prm, 1, 100.0f, 0.7f, 9, 7, 5));
    EXPECT_EQ(100.0f, prm.frequency);
    EXPECT_EQ(0.0f, prm.gain);
}

TEST(CalcGEQ, BandsFromTheirIndexAndCountLimit)
{
    // The count is cut to 31, and a smaller one is kept as given.
    EXPECT_EQ(31u, calc_GEQ(48000, 40).bandCount());
    EXPECT_EQ(12u, calc_GEQ(48000, 12).bandCount());
    const calc_GEQ geq(48000, 31);
    calc_GEQ::EqMemoryData data;
    std::memset(&data, 0, sizeof data);
    data.on = 1;
    for (unsigned b = 0; b < 31; ++b) {
        data.band[b].gain = b == 17 ? 60 : 0;
        data.band[b].gainScaling = 10;
    }
    T_FILTER_PRMS<31> prms;
    std::memset(&prms, 0, sizeof prms);
    EXPECT_EQ(0u, geq.doParamUpdate(prms, data));
    EXPECT_EQ(1u, prms.on);
    // The band data holds no frequency: 1000 Hz follows from the index 17 alone.
    EXPECT_FLOAT_EQ(1000.0f, prms.prm[17].frequency);
    EXPECT_FLOAT_EQ(6.0f, prms.prm[17].gain);
    T_FILTER_COEFS<31> coefs;
    EXPECT_EQ(0u, geq.calcCoef(coefs, prms));
    // Band 0 has no gain, so its coefficients are the flat section.
    EXPECT_TRUE(isFlat(coefs.coef[0].coef));
    EXPECT_NEAR(6.0, sectionDb(coefs.coef[17].coef, 1000.0, kRate), 1e-3);
}

TEST(EqGraphData, AxisIndexAndAdd)
{
    T_EQ_GRAPH_DATA<4, double> graph;
    EXPECT_EQ(0u, graph.size());
    EXPECT_EQ(20.0, graph.lowestFrequency());
    // An axis needs both its ends, so fewer than two points are refused and the size stays what it
    // was.
    EXPECT_EQ(0x80000000u, graph.resize(1, kRate));
    EXPECT_EQ(0x80000000u, graph.resize(0, kRate));
    EXPECT_EQ(0u, graph.size());
    ASSERT_EQ(0u, graph.resize(2, kRate));
    EXPECT_EQ(20.0, graph.frequency()[0]);
    EXPECT_EQ(20000.0, graph.frequency()[1]);
    ASSERT_EQ(0u, graph.resize(81, kRate));
    // The points are spaced by a constant ratio of 1000^(1/80), about 1.09, so point 1 is 21.80 Hz
    // and point 40 the geometric middle, 632.5 Hz.
    EXPECT_NEAR(21.80, graph.frequency()[1], 0.01);
    EXPECT_NEAR(632.5, graph.frequency()[40], 0.1);
    EXPECT_NEAR(18345.5, graph.frequency()[79], 0.1);
    EXPECT_EQ(20000.0, graph.frequency()[80]);
    // The look-up gives the first point at or above the frequency: 19000 Hz lies between point 79
    // at 18345.5 Hz and point 80, so the answer is 80. Below the axis it gives 0; above it, or for
    // a NaN, the error value.
    EXPECT_EQ(80u, graph.getIndexFromHz(19000.0f));
    EXPECT_EQ(80u, graph.getIndexFromHz(20000.0f));
    EXPECT_EQ(0u, graph.getIndexFromHz(10.0f));
    EXPECT_EQ(0x80000000u, graph.getIndexFromHz(20001.0f));
    EXPECT_EQ(0x80000000u, graph.getIndexFromHz(std::nanf("")));
    // A failed look-up never becomes a point count.
    EXPECT_EQ(80u, graph.drawCount(19000.0f));
    // The look-up fails for 30 kHz, and the count becomes all 81 points; used as a count, the
    // error value 0x80000000 would run far past the buffer.
    EXPECT_EQ(81u, graph.drawCount(30000.0f));

    // A curve of the wrong length is refused as a whole, so the sum is still zero at every point
    // checked before the next add.
    EXPECT_EQ(0x80000000u, graph.add(std::vector<double>(80, 1.0)));
    EXPECT_EQ(0.0, graph.sum()[3]);
    EXPECT_EQ(0u, graph.add(std::vector<double>(81, 1.5)));
    EXPECT_EQ(1.5, graph.sum()[3]);
    EXPECT_EQ(0.0, Graph81::calcFreqResp(1000.0, kRate, nullptr));
    const float identity[5] = {0, 0, 0, 0, 1};
    EXPECT_EQ(0.0, Graph81::calcFreqResp(1000.0, kRate, identity));
}

TEST(EqGraphData, SetCoefPeaksZeroGainAndCountClamp)
{
    T_EQ_GRAPH_DATA<2, double> graph;
    ASSERT_EQ(0u, graph.resize(81, kRate));
    // The fields are frequency, gain, Q and type. There are three filters for a graph that holds
    // two, which the last call makes use of.
    T_FILTER_PRM prms[3] = {{1000.0f, 6.0f, 2.0f, 0}, {25000.0f, 6.0f, 2.0f, 0}, {100.0f, 0.0f, 1.0f, 0}};
    T_FILTER_COEFS<3> coefs;
    EqFunc::calEQCoef(coefs.coef[0].coef, kRate, 2.0f, 6.0f, 1000.0f, 0, 1);
    // Gain 0 draws zeros whatever the coefficients say.
    EqFunc::calEQCoef(coefs.coef[1].coef, kRate, 2.0f, 6.0f, 20000.0f, 0, 1);
    prms[1].gain = 0.0f;
    EXPECT_EQ(0u, graph.setCoef(prms, coefs.coef, 2, kRate));
    const unsigned peak = graph.getIndexFromHz(1000.0f);
    // The axis has no point at 1000 Hz: its neighbours are about 974 and 1062 Hz, and the look-up
    // gives the upper one, point 46. It is set to exactly 6.0 so that the drawn peak shows the set
    // gain.
    EXPECT_EQ(6.0, graph.band(0)[peak]);  // forced onto the set gain
    EXPECT_LT(graph.band(0)[peak - 1], 6.0);
    for (double v : graph.band(1)) {
        EXPECT_EQ(0.0, v);
    }
    // Band 1 is all zeros, so the sum has to equal band 0.
    EXPECT_EQ(graph.band(0)[10], graph.sum()[10]);
    // A peak above 20 kHz forces no point.
    prms[1].gain = 6.0f;
    // Passing the second filter with a count of 1 makes it the first of the call, so its curve is
    // found in band 0.
    EXPECT_EQ(0u, graph.setCoef(&prms[1], &coefs.coef[1], 1, kRate));
    EXPECT_NEAR(sectionDb(coefs.coef[1].coef, 20000.0, kRate), graph.band(0)[80], 1e-6);
    // More filters than the buffer holds: only its own are computed.
    EXPECT_EQ(0u, graph.setCoef(prms, coefs.coef, 3, kRate));
}
