// Value expressions per call against a plain loop over the same values:
// toText against snprintf of the raw value, toDegree against a plain linear
// map. BM_Ratio reports expression time / baseline time in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "Expression/ChannelGainExpression.h"
#include "Expression/FrequencyExpression.h"
#include "Expression/LevelExpression.h"
#include "Expression/PanExpression.h"

namespace {

using namespace Expression;

// Runs each row of kSamples through its expression object and through a minimal replacement:
// snprintf for text, a linear map for degrees. Inputs prepares 64 values spread over the row's
// range, once as plain integers for the baseline and once as JVariant for the expression. The
// benchmark argument is the row index, and the row's name becomes the label. BM_Ratio alternates
// batches of both sides.
const int kValues = 64;

// The expression pointer does not own its object; it refers to one of the constants below, which
// live as long as the program.
struct Sample {
    const char* name;
    const IExpression* expression;
    bool degree;  // toDegree, else toText
    int minimum;
    int maximum;
    unsigned scaling;
};

const LevelExpression kLevel;
const PanExpression kPan;
const FrequencyExpression kFrequency(0, 121);
const ChannelGainExpression kGain;

// Row order defines the benchmark argument, so inserting a row shifts the numbers of those after
// it. A new row needs no other change, since the registrations take their range from kSampleCount.
const Sample kSamples[] = {
    {"level toText", &kLevel, false, -32768, 1000, 100},
    {"pan toText", &kPan, false, -63, 63, 1},
    {"frequency toText", &kFrequency, false, 200, 200000, 10},
    {"level toDegree", &kLevel, true, -32768, 1000, 100},
    {"gain toDegree", &kGain, true, -9600, 2400, 100},
};
const int kSampleCount = static_cast<int>(sizeof kSamples / sizeof kSamples[0]);

struct Inputs {
    explicit Inputs(const Sample& s)
    {
        a.minimum = s.minimum;
        a.maximum = s.maximum;
        a.step = 1;
        a.scaling = s.scaling;
        for (int i = 0; i < kValues; ++i) {
            // Spreads the values evenly with both ends included: for -63..63 the range is 126, so
            // i = 0, 1 and 63 give -63, -61 and 63. The widening to long long keeps the product
            // from overflowing for wide ranges, and kValues must be at least 2 because of the
            // divisor.
            raw[i] = s.minimum + static_cast<int>((static_cast<long long>(s.maximum) - s.minimum) * i / (kValues - 1));
            values[i] = raw[i];
        }
    }
    PrmAttribute a;
    int raw[kValues];
    JVariant values[kValues];
};

void runExpression(const Sample& s, Inputs& in)
{
    char buffer[32];
    for (int i = 0; i < kValues; ++i) {
        unsigned out = 0;
        if (s.degree) {
            s.expression->toDegree(out, in.values[i], in.a);
        } else {
            s.expression->toText(buffer, out, sizeof buffer, in.values[i], in.a, TEXT_LONG);
        }
        // Without these two the compiler could discard work whose result is never read.
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(buffer);
    }
}

void runBaseline(const Sample& s, Inputs& in)
{
    char buffer[32];
    for (int i = 0; i < kValues; ++i) {
        if (s.degree) {
            // Maps the minimum to 30 and the maximum to 330; the extra 0.5 turns truncation into
            // rounding. For the gain row a raw 0 gives 9600 * 300 / 12000 + 30.5 = 270.5, stored
            // as 270.
            unsigned out = static_cast<unsigned>((double(in.raw[i]) - s.minimum) * 300.0 /
                                                     (double(s.maximum) - s.minimum) + 30.5);
            benchmark::DoNotOptimize(out);
        } else {
            // Prints the unscaled integer, so the baseline does no scaling, no decimal point and
            // no unit.
            int n = std::snprintf(buffer, sizeof buffer, "%d", in.raw[i]);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

void BM_Expression(benchmark::State& state)
{
    const Sample& s = kSamples[state.range(0)];
    Inputs in(s);
    for (auto _ : state) {
        runExpression(s, in);
    }
    // One iteration converts kValues values, so the reported rate is per single conversion.
    state.SetItemsProcessed(state.iterations() * kValues);
    state.SetLabel(s.name);
}

void BM_Baseline(benchmark::State& state)
{
    const Sample& s = kSamples[state.range(0)];
    Inputs in(s);
    for (auto _ : state) {
        runBaseline(s, in);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
    state.SetLabel(s.name);
}

// Both in alternating batches; the counter is the time ratio.
void BM_Ratio(benchmark::State& state)
{
    const Sample& s = kSamples[state.range(0)];
    Inputs in(s);
    std::chrono::steady_clock::duration expressionTime{}, baselineTime{};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // Sixteen passes over 64 values make 1024 conversions per side between two clock readings,
        // so the cost of reading the clock weighs little.
        for (int i = 0; i < 16; ++i) {
            runExpression(s, in);
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 16; ++i) {
            runBaseline(s, in);
        }
        auto t2 = std::chrono::steady_clock::now();
        expressionTime += t1 - t0;
        baselineTime += t2 - t1;
    }
    const double e = std::chrono::duration<double>(expressionTime).count();
    const double b = std::chrono::duration<double>(baselineTime).count();
    state.counters["ratio"] = b > 0.0 ? e / b : 0.0;
    state.SetLabel(s.name);
}

// DenseRange includes its upper end, hence the minus one: five rows give arguments 0 to 4.
BENCHMARK(BM_Expression)->DenseRange(0, kSampleCount - 1);
BENCHMARK(BM_Baseline)->DenseRange(0, kSampleCount - 1);
BENCHMARK(BM_Ratio)->DenseRange(0, kSampleCount - 1);

}  // namespace
