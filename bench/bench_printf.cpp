// jlib_snprintf against the C library's snprintf on the same formats.
// BM_Ratio reports jlib time / libc time for each format in one run ("ratio").
#include "jlib/jlib_printf.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

// One signature for both sides, so either formatter can be called through the same table. The
// character count each library reports stays inside the wrapper, which hands it to DoNotOptimize.
typedef void (*Formatter)(char* buf, unsigned int size);

// One row per format: the label shown in the results and the two wrappers that ZQ_SAMPLE generates
// from the same arguments.
struct Sample {
    const char* name;
    Formatter jlib;
    Formatter libc;
};

// Seven characters when printed, so the width in %-6d adds no padding.
const int kInt = -123456;
// Six hex digits, so %08X has to add two zeros: 00C0FFEE.
const unsigned int kUnsigned = 0xC0FFEEu;
// Fifteen characters: longer than the width in %12s, which pads nothing, while %-23s adds eight
// spaces.
const char* const kText = "jlib_printf.cpp";

// One literal format and argument list per sample, passed to both sides.
#define ZQ_SAMPLE(name, ...)                                                         \
    void name##Jlib(char* buf, unsigned int size)                                    \
    {                                                                                \
        unsigned int written = 0;                                                    \
        jlib_snprintf(buf, size, &written, __VA_ARGS__);                             \
        benchmark::DoNotOptimize(written);                                           \
    }                                                                                \
    void name##Libc(char* buf, unsigned int size)                                    \
    {                                                                                \
        int n = std::snprintf(buf, size, __VA_ARGS__);                               \
        benchmark::DoNotOptimize(n);                                                 \
    }

// No conversions here, so this sample measures copying literal text alone.
ZQ_SAMPLE(plain, "[i] ThreadBase::start - thread started\n")
ZQ_SAMPLE(decimal, "%d %u %s", kInt, kUnsigned, kText)
ZQ_SAMPLE(padded, "%08X|%-6d|%+5d|%12s", kUnsigned, kInt, 42, kText)
ZQ_SAMPLE(loghead, "%-23s\t[%5d]:\t%u %s\n", kText, 107, kUnsigned, kText)

#undef ZQ_SAMPLE

const Sample kSamples[] = {
    {"plain", plainJlib, plainLibc},
    {"decimal", decimalJlib, decimalLibc},
    {"padded", paddedJlib, paddedLibc},
    {"loghead", logheadJlib, logheadLibc},
};
// Taken from the array, so a new row in kSamples is picked up by all three benchmarks.
const int kSampleCount = static_cast<int>(sizeof(kSamples) / sizeof(kSamples[0]));

void BM_Jlib(benchmark::State& state)
{
    const Sample& s = kSamples[state.range(0)];
    char buf[256];
    for (auto _ : state) {
        s.jlib(buf, sizeof(buf));
        // Makes the compiler assume buf is read, so the formatted text counts as used.
        benchmark::ClobberMemory();
    }
    state.SetLabel(s.name);
}

void BM_Libc(benchmark::State& state)
{
    const Sample& s = kSamples[state.range(0)];
    char buf[256];
    for (auto _ : state) {
        s.libc(buf, sizeof(buf));
        benchmark::ClobberMemory();
    }
    state.SetLabel(s.name);
}

// Both formatters in alternating batches; the counter is the time ratio.
void BM_Ratio(benchmark::State& state)
{
    const Sample& s = kSamples[state.range(0)];
    char buf[256];
    // Clock reads are spread over 256 calls per side, so their cost hardly shows in the ratio. One
    // benchmark iteration is therefore 512 calls, and its reported time is not the time of one
    // call.
    const int batch = 256;
    std::chrono::steady_clock::duration jlibTime{}, libcTime{};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            s.jlib(buf, sizeof(buf));
        }
        // Ends the first batch and starts the second, so no time falls between the two.
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            s.libc(buf, sizeof(buf));
        }
        auto t2 = std::chrono::steady_clock::now();
        jlibTime += t1 - t0;
        libcTime += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double j = std::chrono::duration<double>(jlibTime).count();
    const double c = std::chrono::duration<double>(libcTime).count();
    // Both sides made the same number of calls, so the totals divide directly: 2 ms against 4 ms
    // gives 0.5, and below 1 means jlib was faster. A zero libc time reports 0 instead of dividing
    // by it.
    state.counters["ratio"] = (c > 0.0) ? j / c : 0.0;
    state.SetLabel(s.name);
}

// DenseRange includes its upper end, hence the minus one: four samples give the indexes 0 to 3.
BENCHMARK(BM_Jlib)->DenseRange(0, kSampleCount - 1);
BENCHMARK(BM_Libc)->DenseRange(0, kSampleCount - 1);
BENCHMARK(BM_Ratio)->DenseRange(0, kSampleCount - 1);

}  // namespace
