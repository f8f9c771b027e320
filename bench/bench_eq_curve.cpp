// One full parametric EQ curve (raw values to parameters, six coefficient
// sets, both response buffers at 600 points, the filter sum added in) against
// a plain loop evaluating the same six biquads at the same frequencies with
// std::complex. BM_Ratio reports curve time / baseline time in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/Common/EqGraphData.h"

namespace {

using namespace TAVRIN;

// Compares the full chain from raw EQ settings to a summed response curve with a direct evaluation
// of the same filters. The Fixture constructor fills the settings, sizes the buffers and computes
// one set of coefficients. curve() repeats the whole chain with local parameters and coefficients
// on each call, while plain() only evaluates the stored set, on the frequency axis owned by bands.
const unsigned kRate = 48000;
const unsigned kPoints = 600;

struct Fixture {
    Fixture() : eq(kRate, 4)
    {
        // Fields not assigned below stay zero. Clearing by memset is valid only as long as the
        // structure remains plain data.
        std::memset(&data, 0, sizeof data);
        data.on = 1;
        const unsigned freqs[] = {800, 150000, 120, 900, 3500, 9000};
        const int gains[] = {0, 0, 45, -60, 30, 90};
        for (unsigned i = 0; i < calc_EQ::kFilters; ++i) {
            calc_EQ::FilterData& f = data.filter[i];
            f.on = 1;
            f.slope = 12;
            f.frequency = freqs[i];
            // The first two frequencies carry a scaling of 10, the other four a scaling of 1. Read
            // as value times scaling, 800 and 150000 are 80 and 15000, both below half of kRate.
            f.frequencyScaling = i < 2 ? 10 : 1;
            f.gain = gains[i];
            f.gainScaling = 10;
            f.q = 15;
            f.qScaling = 10;
        }
        // Sizing here gives plain() an axis of kPoints entries to read and keeps the allocation of
        // baseline out of the timed loops.
        filters.resize(kPoints, kRate);
        bands.resize(kPoints, kRate);
        baseline.assign(kPoints, 0.0);
        // The baseline's sections are those the curve computes.
        T_FILTER_PRMS<6> prms;
        std::memset(&prms, 0, sizeof prms);
        eq.doParamUpdate(prms, TavrinChInfo::CHCAT_INPUT, data);
        eq.calcCoef(coefs, prms);
    }

    void curve()
    {
        T_FILTER_PRMS<6> prms;
        std::memset(&prms, 0, sizeof prms);
        T_FILTER_COEFS<6> c;
        eq.doParamUpdate(prms, TavrinChInfo::CHCAT_INPUT, data);
        eq.calcCoef(c, prms);
        // Sections 0 and 1 go to filters and sections 2 to 5 to bands; the counts must match the
        // template arguments of the two members. Adding the sum of filters afterwards makes
        // bands.sum() cover all six.
        filters.setCoef(prms.prm, c.coef, 2, kRate);
        bands.setCoef(&prms.prm[2], &c.coef[2], 4, kRate);
        bands.add(filters.sum());
        benchmark::DoNotOptimize(bands.sum().data());
    }

    void plain()
    {
        const std::vector<double>& axis = bands.frequency();
        for (unsigned j = 0; j < kPoints; ++j) {
            // This is one sample of delay at the axis frequency: at 12000 and a rate of 48000 the
            // angle is -pi/2 and z1 is -i.
            const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * axis[j] / kRate);
            double total = 0.0;
            for (const EQ_COEF_DBL& s : coefs.coef) {
                // Coefficients 4, 3 and 2 are the numerator for delays 0, 1 and 2. Coefficients 1
                // and 0 are the feedback for delays 1 and 2, stored with the sign that makes them
                // subtract from 1.
                const std::complex<double> h = (double(s.coef[4]) + double(s.coef[3]) * z1 + double(s.coef[2]) * z1 * z1) /
                                               (1.0 - double(s.coef[1]) * z1 - double(s.coef[0]) * z1 * z1);
                // Adding decibels equals multiplying magnitudes: two sections of gain 2 give 6.02
                // + 6.02 = 12.04 dB, the same as one of gain 4.
                total += 20.0 * std::log10(std::abs(h));
            }
            baseline[j] = total;
        }
        benchmark::DoNotOptimize(baseline.data());
    }

    calc_EQ eq;
    calc_EQ::EqMemoryData data;
    // Written once by the constructor and read by plain(); curve() uses a local set instead.
    T_FILTER_COEFS<6> coefs;
    T_EQ_GRAPH_DATA<2, double> filters;
    T_EQ_GRAPH_DATA<4, double> bands;
    std::vector<double> baseline;
};

void BM_EqCurve(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        f.curve();
    }
}

void BM_Baseline(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        f.plain();
    }
}

void BM_Ratio(benchmark::State& state)
{
    Fixture f;
    std::chrono::steady_clock::duration curveTime{}, baselineTime{};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // Both sides run the same number of calls per span, so the count cancels out in the ratio.
        for (int i = 0; i < 4; ++i) {
            f.curve();
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 4; ++i) {
            f.plain();
        }
        auto t2 = std::chrono::steady_clock::now();
        curveTime += t1 - t0;
        baselineTime += t2 - t1;
    }
    const double c = std::chrono::duration<double>(curveTime).count();
    const double b = std::chrono::duration<double>(baselineTime).count();
    state.counters["ratio"] = b > 0.0 ? c / b : 0.0;
}

BENCHMARK(BM_EqCurve);
BENCHMARK(BM_Baseline);
BENCHMARK(BM_Ratio);

}  // namespace
