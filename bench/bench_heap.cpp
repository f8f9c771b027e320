// JNew / JDelete on heap 0 against malloc / free of the same size. The
// "ratio" counter is our time over the baseline's, measured interleaved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "jlib/JHeap.h"

namespace {

// Times taking and giving back a byte block of 16, 256 or 4096 bytes, through JNew and JDelete and
// through calloc and free. Two benchmarks report each side by itself; the third alternates batches
// of both in every iteration and divides the summed times, so machine load falls on both alike.
// DoNotOptimize on the pointer keeps the compiler from dropping an allocation nobody uses.
const int kBatch = 64;

template <typename F>
double timePerRun(F&& body)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        body();
    }
    const auto t1 = std::chrono::steady_clock::now();
    // The cost of the clock reads is spread over the batch: 6400 ns for 64 runs gives 100 ns per
    // run.
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch;
}

void BM_Malloc_Baseline(benchmark::State& state)
{
    const unsigned int n = static_cast<unsigned int>(state.range(0));
    for (auto _ : state) {
        // calloc: JNew zero-fills byte blocks too.
        void* p = std::calloc(n, 1);
        benchmark::DoNotOptimize(p);
        std::free(p);
    }
}
BENCHMARK(BM_Malloc_Baseline)->Arg(16)->Arg(256)->Arg(4096);

void BM_JNew(benchmark::State& state)
{
    const unsigned int n = static_cast<unsigned int>(state.range(0));
    for (auto _ : state) {
        unsigned char* p = JLIB::JNew<unsigned char>(JLIB::HeapId(0), "bench", n);
        benchmark::DoNotOptimize(p);
        JLIB::JDelete(p);
    }
}
BENCHMARK(BM_JNew)->Arg(16)->Arg(256)->Arg(4096);

void BM_JNew_Ratio(benchmark::State& state)
{
    const unsigned int n = static_cast<unsigned int>(state.range(0));
    double oursNs = 0;
    double baseNs = 0;
    for (auto _ : state) {
        oursNs += timePerRun([&] {
            unsigned char* p = JLIB::JNew<unsigned char>(JLIB::HeapId(0), "bench", n);
            benchmark::DoNotOptimize(p);
            JLIB::JDelete(p);
        });
        baseNs += timePerRun([&] {
            void* p = std::calloc(n, 1);
            benchmark::DoNotOptimize(p);
            std::free(p);
        });
    }
    // Divides totals, so 300 ns against 200 ns gives 1.5; a zero baseline gives 0 instead of a
    // division by zero.
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
}
BENCHMARK(BM_JNew_Ratio)->Arg(16)->Arg(256)->Arg(4096);

}  // namespace
