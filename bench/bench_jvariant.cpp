// JVariant copy and compare against the same data held in a plain struct
// (numbers) or a std::string (text). Each pair runs in the same program; the
// "ratio" counter of our benchmark is its time over the baseline's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "jlib/JVariant.h"

namespace {

// Compares copying and equality of JVariant with a two-word struct for numbers and with
// std::string for text. The single benchmarks loop over one operation and leave the timing to the
// framework, while those ending in Ratio pass two lambdas to runPair, which times a batch of each
// in turn and reports one total over the other. DoNotOptimize on a source makes the compiler treat
// it as changed, and on a result as used, so the work can't be folded away.
struct PlainValue {
    int32_t type;
    uint32_t bits;
};

const char kText[] = "InputChannel/Fader/Level";
const int kBatch = 64;

// Runs body kBatch times and returns the mean time per run in ns.
template <typename F>
double timePerRun(F&& body)
{
    // Both clock reads stay outside the loop, so a body of a few nanoseconds isn't drowned by the
    // cost of reading the clock: a batch of 640 ns gives 10 ns per run.
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        body();
    }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch;
}

// Reports the mean ratio ours / baseline measured interleaved in one loop,
// so both see the same machine load.
template <typename Ours, typename Base>
void runPair(benchmark::State& state, Ours&& ours, Base&& base)
{
    double oursNs = 0;
    double baseNs = 0;
    for (auto _ : state) {
        // One batch of each per iteration; the order is fixed, ours first.
        oursNs += timePerRun(ours);
        baseNs += timePerRun(base);
    }
    // A ratio of totals, so long batches weigh more than short ones: 10 and 30 ns against 10 and
    // 10 ns give 2. With no baseline time it stays 0.
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
}

void BM_CopyInt_Baseline(benchmark::State& state)
{
    PlainValue src{0, 1234};
    for (auto _ : state) {
        // Without this the compiler could keep 1234 as a known constant and never read the struct.
        benchmark::DoNotOptimize(src);
        PlainValue copy = src;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyInt_Baseline);

void BM_CopyInt_JVariant(benchmark::State& state)
{
    JVariant src(1234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(src);
        JVariant copy(src);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyInt_JVariant);

void BM_CopyInt_Ratio(benchmark::State& state)
{
    JVariant v(1234);
    PlainValue p{0, 1234};
    runPair(
        state,
        [&] {
            JVariant copy(v);
            benchmark::DoNotOptimize(copy);
        },
        [&] {
            // Has the struct read from memory again in each run, as in the single baseline.
            benchmark::DoNotOptimize(p);
            PlainValue copy = p;
            benchmark::DoNotOptimize(copy);
        });
}
BENCHMARK(BM_CopyInt_Ratio);

void BM_CopyString_Baseline(benchmark::State& state)
{
    const std::string src(kText);
    for (auto _ : state) {
        // The copy is built and destroyed within the iteration, so the time covers freeing as well
        // as copying.
        std::string copy(src);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyString_Baseline);

void BM_CopyString_JVariant(benchmark::State& state)
{
    const JVariant src(kText, 1024);
    for (auto _ : state) {
        JVariant copy(src);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyString_JVariant);

void BM_CopyString_Ratio(benchmark::State& state)
{
    // Longer than the small-string buffer so both sides allocate.
    const std::string s = std::string(kText) + "/Extra";
    const JVariant vLong(s.c_str(), 1024);
    runPair(
        state,
        [&] {
            JVariant copy(vLong);
            benchmark::DoNotOptimize(copy);
        },
        [&] {
            std::string copy(s);
            benchmark::DoNotOptimize(copy);
        });
}
BENCHMARK(BM_CopyString_Ratio);

void BM_CompareInt_Ratio(benchmark::State& state)
{
    // Equal on both sides, so the struct comparison can't stop at the type and has to look at the
    // bits too.
    JVariant a(77u);
    JVariant b(77u);
    PlainValue pa{1, 77};
    PlainValue pb{1, 77};
    runPair(
        state,
        [&] {
            // Stops the compiler from working out the comparison once and reusing the answer for
            // the batch.
            benchmark::DoNotOptimize(a);
            bool eq = a == b;
            benchmark::DoNotOptimize(eq);
        },
        [&] {
            benchmark::DoNotOptimize(pa);
            bool eq = pa.type == pb.type && pa.bits == pb.bits;
            benchmark::DoNotOptimize(eq);
        });
}
BENCHMARK(BM_CompareInt_Ratio);

void BM_CompareString_Baseline(benchmark::State& state)
{
    // Two separate strings with the same 24 characters: the lengths match, so the comparison has
    // to go through the whole text.
    const std::string a(kText);
    const std::string b(kText);
    for (auto _ : state) {
        bool eq = a == b;
        benchmark::DoNotOptimize(eq);
    }
}
BENCHMARK(BM_CompareString_Baseline);

void BM_CompareString_JVariant(benchmark::State& state)
{
    const JVariant a(kText, 1024);
    const JVariant b(kText, 1024);
    for (auto _ : state) {
        bool eq = a == b;
        benchmark::DoNotOptimize(eq);
    }
}
BENCHMARK(BM_CompareString_JVariant);

void BM_CompareString_Ratio(benchmark::State& state)
{
    // All four operands hold the same text in objects of their own, so both sides do the full
    // comparison and yield true.
    const JVariant a(kText, 1024);
    const JVariant b(kText, 1024);
    const std::string sa(kText);
    const std::string sb(kText);
    runPair(
        state,
        [&] {
            bool eq = a == b;
            benchmark::DoNotOptimize(eq);
        },
        [&] {
            bool eq = sa == sb;
            benchmark::DoNotOptimize(eq);
        });
}
BENCHMARK(BM_CompareString_Ratio);

}  // namespace
