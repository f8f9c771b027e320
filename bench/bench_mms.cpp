// The parameter store through its locking field: set and get of one
// parameter by fast and by text address (with the tree locks of the
// device-control thread), and export and import of a root of 100 000
// parameter elements. Baselines in the same run: a set is a std::mutex
// taken around a 16-bit store and the OR of its dirty bit; a get is a
// shared hold of a std::shared_mutex around a 16-bit load; an import is a
// plain loop that range-checks and stores each element and sets its dirty
// bit; an export is a memcpy of the exported bytes. The "ratio" counter is
// the median, over the iterations, of our time over the baseline's, the two
// measured back to back in each iteration: a batch that the scheduler
// interrupts on a loaded machine does not move it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Core/Parameter.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace {

const int kBatch = 64;

template <typename F>
double timePerRun(F&& body, int batch = kBatch)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) body();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / batch;
}

// Our time over the baseline's, one pair of batches at a time.
class PairedRatio {
public:
    void add(double oursNs, double baseNs)
    {
        if (baseNs > 0) m_ratios.push_back(oursNs / baseNs);
    }
    double median()
    {
        if (m_ratios.empty()) return 0;
        const auto middle = m_ratios.begin() + static_cast<std::ptrdiff_t>(m_ratios.size() / 2);
        std::nth_element(m_ratios.begin(), middle, m_ratios.end());
        return *middle;
    }

private:
    std::vector<double> m_ratios;
};

// Two fields behind the tree locks: a small one with a fader-like
// parameter three levels down, and a large one of 1000 channels x 100
// 16-bit parameters.
class Fixture {
public:
    static Fixture& get()
    {
        static Fixture fixture;
        return fixture;
    }

private:
    // The OS layer is up before the lock makes its semaphores.
    struct OsLayer {
        OsLayer() { (void)oswrap_init(); }
    } m_os;
    DeviceControl::MMSMutex m_mutex;

public:
    MMS::Field small;
    MMS::Field large;
    unsigned int levelNodes[3] = {0, 0, 1};
    unsigned int levelChannels[3] = {5, 0, 0};
    const char* levelText = "/Mixing/Input/Fader/Level";
    std::vector<unsigned char> exported;

private:
    Fixture()
        : small(nullptr, &m_mutex, nullptr, nullptr, nullptr), large(nullptr, &m_mutex, nullptr, nullptr, nullptr)
    {
        unsigned int index = 0;
        unsigned int top[] = {0}, input[] = {0}, fader[] = {0, 0};
        small.startBuild();
        small.createRoot("Mixing", "Mixing", 4, 4, 0);
        small.addCollectionFast(&index, "Mixing", top, 0, "Input", 64);
        small.addCollectionFast(&index, "Mixing", input, 1, "Fader", 1);
        small.addPrmFast(&index, "Mixing", fader, 2, "On", 1, MMS::MMS_TYPE_BIT, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, 0, 0, 0);
        JVariant minimum(-32768), maximum(1000);
        small.addPrmFast(&index, "Mixing", fader, 2, "Level", 1, MMS::MMS_TYPE_INT16, &minimum, &maximum, nullptr,
                         nullptr, nullptr, nullptr, 0, 0, 0);
        small.finishBuild(0);
        small.subscribe(0, 2, 1, false);
        small.subscribe(0, 3, 1, false);

        large.startBuild();
        large.createRoot("Big", "Big", 2, 100, 0);
        large.addCollectionFast(&index, "Big", top, 0, "Ch", 1000);
        for (int p = 0; p < 100; ++p) {
            char name[8];
            std::snprintf(name, sizeof(name), "P%d", p);
            large.addPrmFast(&index, "Big", input, 1, name, 1, MMS::MMS_TYPE_UINT16, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, 0, 0, 0);
        }
        large.finishBuild(0);
        large.subscribe(0, 2, 1, false);
        unsigned int size = 0;
        large.getExportDataSizeFast(&size, "Big", nullptr, 0, 1);
        exported.resize(size);
        unsigned int written = 0;
        large.exportDataFast(exported.data(), &written, size, "Big", nullptr, nullptr, 0, 1, 0, 0, 0, 0, nullptr);
    }
};

// ---- Set and get of one parameter ------------------------------------------

volatile short g_plainLevel[64];

// What a set and a get through a plain lock cost: the floor for ours.
struct PlainStore {
    std::mutex setLock;
    std::shared_mutex getLock;
    int16_t values[64] = {};
    uint8_t dirty[8] = {};

    void set(int16_t value, unsigned int index)
    {
        std::lock_guard<std::mutex> hold(setLock);
        values[index] = value;
        dirty[index / 8] |= static_cast<uint8_t>(1u << (index % 8));
        benchmark::ClobberMemory();
    }
    int16_t get(unsigned int index)
    {
        std::shared_lock<std::shared_mutex> hold(getLock);
        benchmark::ClobberMemory();
        return values[index];
    }
};

PlainStore g_plain;

void BM_SetPlainWrite_Baseline(benchmark::State& state)
{
    short value = 0;
    for (auto _ : state) {
        g_plainLevel[5] = ++value;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SetPlainWrite_Baseline);

void BM_SetPrmFast(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    int value = 0;
    for (auto _ : state) {
        unsigned int result = f.small.setPrmFast(JVariant(++value & 0x1FF), "Mixing", f.levelNodes, f.levelChannels, 3,
                                                 0, 0, 0, 1, nullptr);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SetPrmFast);

void BM_SetPrmText(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    const unsigned int length = static_cast<unsigned int>(std::strlen(f.levelText)) + 1;
    int value = 0;
    for (auto _ : state) {
        unsigned int result = f.small.setPrm(JVariant(++value & 0x1FF), "Mixing", f.levelText, length,
                                             f.levelChannels, 3, 0, 0, 0, 1, nullptr);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SetPrmText);

void BM_GetPrmFast(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    JVariant value;
    for (auto _ : state) {
        unsigned int result = f.small.getPrmFast(&value, nullptr, "Mixing", f.levelNodes, f.levelChannels, 3, 1, 2);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GetPrmFast);

void BM_GetPrmText(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    const unsigned int length = static_cast<unsigned int>(std::strlen(f.levelText)) + 1;
    JVariant value;
    for (auto _ : state) {
        unsigned int result =
            f.small.getPrm(&value, nullptr, "Mixing", f.levelText, length, f.levelChannels, 3, 1, 2);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GetPrmText);

void BM_SetPrmFast_Ratio(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    PairedRatio ratio;
    int value = 0;
    int16_t plain = 0;
    for (auto _ : state) {
        const double oursNs = timePerRun([&] {
            benchmark::DoNotOptimize(f.small.setPrmFast(JVariant(++value & 0x1FF), "Mixing", f.levelNodes,
                                                        f.levelChannels, 3, 0, 0, 0, 1, nullptr));
        });
        const double baseNs = timePerRun([&] { g_plain.set(++plain, 5); });
        ratio.add(oursNs, baseNs);
    }
    state.counters["ratio"] = ratio.median();
}
BENCHMARK(BM_SetPrmFast_Ratio);

void BM_GetPrmFast_Ratio(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    PairedRatio ratio;
    JVariant value;
    for (auto _ : state) {
        const double oursNs = timePerRun([&] {
            benchmark::DoNotOptimize(
                f.small.getPrmFast(&value, nullptr, "Mixing", f.levelNodes, f.levelChannels, 3, 1, 2));
        });
        const double baseNs = timePerRun([&] { benchmark::DoNotOptimize(g_plain.get(5)); });
        ratio.add(oursNs, baseNs);
    }
    state.counters["ratio"] = ratio.median();
}
BENCHMARK(BM_GetPrmFast_Ratio);

void BM_GetPrmText_Ratio(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    const unsigned int length = static_cast<unsigned int>(std::strlen(f.levelText)) + 1;
    PairedRatio ratio;
    JVariant value;
    for (auto _ : state) {
        const double oursNs = timePerRun([&] {
            benchmark::DoNotOptimize(
                f.small.getPrm(&value, nullptr, "Mixing", f.levelText, length, f.levelChannels, 3, 1, 2));
        });
        const double baseNs = timePerRun([&] { benchmark::DoNotOptimize(g_plain.get(5)); });
        ratio.add(oursNs, baseNs);
    }
    state.counters["ratio"] = ratio.median();
    // After its first get the one address comes from the thread's memory of
    // addresses: this is the remembered case, not a parse of the names.
    state.SetLabel("one address, remembered");
}
BENCHMARK(BM_GetPrmText_Ratio);

// ---- Export and import of 100 000 parameter elements ------------------------

// Imports are written by a task other than the subscriber, so that they mark
// its dirty bits as well as the root's own change memory.
const unsigned int kWriter = 2;

void BM_Memcpy_Baseline(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    std::vector<unsigned char> copy(f.exported.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), f.exported.data(), f.exported.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.exported.size()));
}
BENCHMARK(BM_Memcpy_Baseline);

void BM_Export100k(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    std::vector<unsigned char> out(f.exported.size());
    unsigned int written = 0;
    for (auto _ : state) {
        unsigned int result = f.large.exportDataFast(out.data(), &written, static_cast<unsigned int>(out.size()), "Big",
                                                     nullptr, nullptr, 0, 1, 1, 0, 2, 0, nullptr);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
}
BENCHMARK(BM_Export100k);

void BM_Import100k(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    std::vector<unsigned char> data = f.exported;
    // Every element differs from the stored one on every other round.
    const unsigned int valueStart = static_cast<unsigned int>(data.size()) - 200000u;
    unsigned char fill = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(data.data(), f.exported.data(), valueStart);
        std::memset(data.data() + valueStart, ++fill, 200000u);
        state.ResumeTiming();
        unsigned int result = f.large.importDataFast(data.data(), static_cast<unsigned int>(data.size()), nullptr, 0,
                                                     "Big", nullptr, nullptr, 0, 0, 0, 0, kWriter, nullptr);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Import100k);

void BM_Export100k_Ratio(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    std::vector<unsigned char> out(f.exported.size());
    std::vector<unsigned char> copy(f.exported.size());
    unsigned int written = 0;
    PairedRatio ratio;
    for (auto _ : state) {
        const double oursNs = timePerRun(
            [&] {
                benchmark::DoNotOptimize(f.large.exportDataFast(out.data(), &written,
                                                                static_cast<unsigned int>(out.size()), "Big", nullptr,
                                                                nullptr, 0, 1, 0, 0, 0, 0, nullptr));
            },
            4);
        const double baseNs = timePerRun(
            [&] {
                std::memcpy(copy.data(), f.exported.data(), f.exported.size());
                benchmark::ClobberMemory();
            },
            4);
        ratio.add(oursNs, baseNs);
    }
    state.counters["ratio"] = ratio.median();
}
BENCHMARK(BM_Export100k_Ratio);

// A plain import of the same elements: each 16-bit value range-checked,
// stored when it differs, and its dirty bit set.
unsigned int plainImport(const unsigned char* data, unsigned int count, uint16_t* values, uint8_t* dirty,
                         uint16_t maximum)
{
    unsigned int changed = 0;
    for (unsigned int i = 0; i < count; ++i) {
        uint16_t v;
        std::memcpy(&v, data + 2u * i, 2);
        if (v > maximum) {
            return 0x80000008u;
        }
        if (values[i] != v) {
            values[i] = v;
            dirty[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
            changed = 0x100;
        }
    }
    return changed;
}

// Read at run time, so that the loop really compares.
volatile uint16_t g_plainMaximum = 0xFFFF;

void BM_Import100k_Ratio(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    std::vector<unsigned char> data = f.exported;
    const unsigned int kElements = 100000u;
    const unsigned int valueStart = static_cast<unsigned int>(data.size()) - 2u * kElements;
    std::vector<uint16_t> plainValues(kElements);
    std::vector<uint8_t> plainDirty(kElements / 8 + 1);
    PairedRatio ratio;
    unsigned char fill = 0;
    for (auto _ : state) {
        // Every element differs from the stored one in both stores.
        ++fill;
        std::memcpy(data.data(), f.exported.data(), valueStart);
        std::memset(data.data() + valueStart, fill, 2u * kElements);
        const double oursNs = timePerRun(
            [&] {
                benchmark::DoNotOptimize(f.large.importDataFast(data.data(), static_cast<unsigned int>(data.size()),
                                                                nullptr, 0, "Big", nullptr, nullptr, 0, 0, 0, 0, kWriter,
                                                                nullptr));
            },
            1);
        const double baseNs = timePerRun(
            [&] {
                benchmark::DoNotOptimize(
                    plainImport(data.data() + valueStart, kElements, plainValues.data(), plainDirty.data(), g_plainMaximum));
                benchmark::ClobberMemory();
            },
            1);
        ratio.add(oursNs, baseNs);
    }
    state.counters["ratio"] = ratio.median();
}
BENCHMARK(BM_Import100k_Ratio);

}  // namespace
