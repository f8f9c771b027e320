// ModelCore::notify over 10 000 changed parameter elements, delivered to a
// node observer, against a plain loop that reads (and clears) the same
// 10 000 elements from the field one by one. Both run in the same
// benchmark on the same changes; "ratio" is notify's time over the loop's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "MMS/Core/Field.h"
#include "MMS/Core/Parameter.h"
#include "ModelFramework/IModelNodeObserver.h"
#include "ModelFramework/ModelCore.h"

namespace {

// The fixture builds a tree with one 16-bit parameter on 10 000 channels and subscribes to it. In
// each iteration changeAll rewrites every channel and ModelCore::notify passes the changes to
// Counter; then changeAll runs again and a plain loop reads the channels itself. Each side needs
// its own round of changes, because the first side has already used up the earlier one.
const unsigned int kChannels = 10000;
// The same id goes to subscribe, to ModelCore and to the reads of the plain loop, so both sides
// work on one subscriber's changes.
const unsigned int kSubscriber = 0x80000000u;

class Counter : public ModelFramework::IModelNodeObserver {
public:
    // Only the first number is summed, to give each delivery a little work; the call count feeds
    // the "delivered" counter.
    unsigned int dataChanged(const ModelFramework::IModelDataCollection&, const unsigned int* number, size_t,
                             unsigned int) override
    {
        sum += number[0];
        ++calls;
        return 0;
    }
    unsigned long long sum = 0;
    unsigned long long calls = 0;
};

struct Fixture {
    MMS::Field field{nullptr, nullptr, nullptr, nullptr, nullptr};
    unsigned int levelNodes[2] = {0, 0};

    Fixture()
    {
        unsigned int index = 0;
        // Used with length 0 it names the root as parent, and with length 1 the "Ch" collection,
        // which is child 0.
        unsigned int top[] = {0};
        field.startBuild();
        field.createRoot("Mixing", "Mixing", 2, 2, 0);
        field.addCollectionFast(&index, "Mixing", top, 0, "Ch", kChannels);
        JVariant minimum(-32768), maximum(1000);
        field.addPrmFast(&index, "Mixing", top, 1, "Level", 1, MMS::MMS_TYPE_INT16, &minimum, &maximum, nullptr,
                         nullptr, nullptr, nullptr, 0, 0, 0);
        field.finishBuild(0);
        field.subscribe(0, kSubscriber, 1, false);
    }

    void changeAll(int round)
    {
        for (unsigned int c = 0; c < kChannels; ++c) {
            const unsigned int channels[2] = {c, 0};
            // Odd rounds write -1 and even rounds -2, both inside the range of -32768 to 1000, so
            // each round differs from the one before.
            field.setPrmFast(JVariant((round & 1) ? -1 : -2), "Mixing", levelNodes, channels, 2, 0, 1, 0, 0, nullptr);
        }
    }
};

template <typename F>
double timeNs(F&& body)
{
    const auto t0 = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ModelCoreNotify_Ratio(benchmark::State& state)
{
    Fixture f;
    ModelFramework::ModelCore core(f.field, true, "Mixing", kSubscriber);
    Counter counter;
    const unsigned int node[5] = {2, 0, 0, 0, 0};
    core.registerNodeObserver(counter, node, 5);
    double oursNs = 0, baseNs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.changeAll(++round);
        state.ResumeTiming();
        oursNs += timeNs([&] { core.notify(); });

        state.PauseTiming();
        // Rounds advance by two per iteration: notify gets 1, 3, 5 and the loop 2, 4, 6.
        f.changeAll(++round);
        state.ResumeTiming();
        baseNs += timeNs([&] {
            JVariant value;
            for (unsigned int c = 0; c < kChannels; ++c) {
                const unsigned int channels[2] = {c, 0};
                f.field.getPrmFast(&value, nullptr, "Mixing", f.levelNodes, channels, 2, 1, kSubscriber);
                counter.sum += static_cast<unsigned int>(value.toInt32());
            }
        });
    }
    benchmark::DoNotOptimize(counter.sum);
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
    // Changes delivered per notify: kChannels when every change arrived.
    state.counters["delivered"] = state.iterations() > 0 ? static_cast<double>(counter.calls) / state.iterations() : 0;
    // The counter is declared after the core and so is destroyed first; it has to be taken off
    // before that, with the same five numbers it was registered under.
    core.unregisterNodeObserver(counter, node, 5);
}
BENCHMARK(BM_ModelCoreNotify_Ratio)->Unit(benchmark::kMillisecond);

} // namespace
