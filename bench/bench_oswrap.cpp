// The OS wrapper's calls on the hot paths of the tree locks and the thread
// system: a semaphore wait and signal, and the caller's task id. Baselines
// in the same run: a std::mutex lock and unlock, and a thread-local read.
// The "ratio" counter is our time over the baseline's, measured interleaved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>

#include "oswrap/oswrap.h"

namespace {

const int kBatch = 256;

template <typename F>
double timePerRun(F&& body)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) body();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch;
}

struct OsLayer {
    OsLayer()
    {
        (void)oswrap_init();
        T_OSF_CSEM record;
        record.exinf = nullptr;
        record.sematr = 0;
        record.isemcnt = 0;
        record.maxsem = 1;
        record.name = "BenchSem";
        (void)oswrap_AcreSem(&semaphore, &record);
    }
    unsigned short semaphore = 0;
};

OsLayer& os()
{
    static OsLayer layer;
    return layer;
}

std::mutex g_plainMutex;
thread_local unsigned short t_plainId = 7;

void BM_SemaphoreWaitSignal_Ratio(benchmark::State& state)
{
    const unsigned short id = os().semaphore;
    double oursNs = 0, baseNs = 0;
    for (auto _ : state) {
        oursNs += timePerRun([&] {
            benchmark::DoNotOptimize(oswrap_WaiSem(id));
            benchmark::DoNotOptimize(oswrap_SigSem(id));
        });
        baseNs += timePerRun([&] {
            g_plainMutex.lock();
            benchmark::ClobberMemory();
            g_plainMutex.unlock();
        });
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
}
BENCHMARK(BM_SemaphoreWaitSignal_Ratio);

void BM_GetTskId_Ratio(benchmark::State& state)
{
    (void)os();
    double oursNs = 0, baseNs = 0;
    unsigned short id = 0;
    for (auto _ : state) {
        oursNs += timePerRun([&] {
            benchmark::DoNotOptimize(oswrap_GetTskId(&id));
            benchmark::DoNotOptimize(id);
        });
        baseNs += timePerRun([&] {
            id = t_plainId;
            benchmark::DoNotOptimize(id);
            benchmark::ClobberMemory();
        });
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
}
BENCHMARK(BM_GetTskId_Ratio);

}  // namespace
