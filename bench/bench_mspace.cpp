// Memory-space allocation against malloc / free on the same workload: a
// working set of 256 blocks of random small sizes, one replaced per step.
// The "ratio" counter is our time over the baseline's, measured interleaved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "jlib/jlib_mspace.h"

namespace {

// A fixed list of 4096 sizes is replayed through a table of 256 slots, with the allocator passed
// in as a pair of callables, so that malloc and the memory space run the same steps. Each pass
// releases all its blocks before it returns, which lets one space serve every iteration.
const int kSlots = 256;
const int kSteps = 4096;

std::vector<uint32_t> makeSizes()
{
    std::vector<uint32_t> sizes(kSteps);
    uint32_t x = 12345;
    for (auto& s : sizes) {
        x = x * 1103515245u + 12345u;
        // The remainder is 0 to 1999, so sizes run from 8 to 2007 bytes.
        s = 8 + (x >> 8) % 2000;
    }
    return sizes;
}

const std::vector<uint32_t>& sizes()
{
    static const std::vector<uint32_t> s = makeSizes();
    return s;
}

template <typename Alloc, typename Free>
void workload(Alloc alloc, Free release)
{
    // All slots start null and the first release of a slot gets that null, so the release callable
    // must accept it, as free does.
    void* slots[kSlots] = {};
    const std::vector<uint32_t>& sz = sizes();
    for (int i = 0; i < kSteps; ++i) {
        // The slot depends on size and step: size 100 at step 3 gives 703 % 256 = 191.
        void*& slot = slots[(sz[i] * 7u + static_cast<uint32_t>(i)) % kSlots];
        release(slot);
        slot = alloc(sz[i]);
        benchmark::DoNotOptimize(slot);
    }
    for (void* p : slots) {
        release(p);
    }
}

void runMalloc()
{
    workload([](size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
}

void runMspace(mspace ms)
{
    workload([ms](size_t n) { return mspace_malloc(ms, n); }, [ms](void* p) { mspace_free(ms, p); });
}

void BM_Malloc_Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        runMalloc();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_Malloc_Baseline);

void BM_Mspace(benchmark::State& state)
{
    mspace ms = create_mspace(20000, 0);
    for (auto _ : state) {
        runMspace(ms);
    }
    destroy_mspace(ms);
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_Mspace);

void BM_Mspace_Ratio(benchmark::State& state)
{
    mspace ms = create_mspace(20000, 0);
    double oursNs = 0;
    double baseNs = 0;
    for (auto _ : state) {
        // The middle time stamp ends one pass and starts the other, so both sides see much the
        // same machine load.
        auto t0 = std::chrono::steady_clock::now();
        runMspace(ms);
        auto t1 = std::chrono::steady_clock::now();
        runMalloc();
        auto t2 = std::chrono::steady_clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        baseNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    destroy_mspace(ms);
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
}
BENCHMARK(BM_Mspace_Ratio);

}  // namespace
