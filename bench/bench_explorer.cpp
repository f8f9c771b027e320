// A refresh of the explorer's watch list of 1000 parameters (every row
// re-reads its address, value, limits, default, state and type), against
// reading the same 1000 values through plain held model items. "ratio" is
// the refresh's time over the reads'.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSExplorer/ExplorerModelData.h"
#include "MMSExplorer/MonitoringParameterList.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/TempModelData.h"

namespace {

// Builds a field tree with one parameter per row, watches every row through a
// MonitoringParameterList, and also holds a TempModelData for each of the same parameters. Each
// iteration times one list refresh and then one pass of plain reads. The reported figure is the
// ratio of the two totals. The subscriber number here is given both to the field and to the
// ModelCore on top of it.
const unsigned kSubscriber = 0x80000000u;
// Must not exceed the arraysize of 1000 in the descriptor, as the rows use channels 0 to kRows -
// 1.
const int kRows = 1000;

const char* kDescriptor =
    "<function name=\"Mixing\" version=\"01.00.00\" collections=\"4\" parameters=\"4\" datasize=\"0\" "
    "stringsize=\"16\">\n<collections>\n"
    " <collection name=\"InputChannel\" arraysize=\"1000\">\n"
    "  <parameter name=\"Level\" type=\"int16_t\"><minimum>-32768</minimum><maximum>1000</maximum></parameter>\n"
    " </collection>\n</collections>\n</function>\n";

template <typename F>
double timeNs(F&& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// address(7) gives "/Mixing/InputChannel:7/Level:0", the full path including the root.
std::string address(int channel) { return "/Mixing/InputChannel:" + std::to_string(channel) + "/Level:0"; }

void BM_ExplorerWatchListRefresh_Ratio(benchmark::State& state)
{
    // QApplication keeps references to argc and argv, so they are static like the application
    // itself. The library may also call this function more than once, and only one application
    // object may exist.
    static int argc = 1;
    static char name[] = "bench_explorer";
    static char* argv[] = {name, nullptr};
    // Has to be set before the application is constructed, because Qt picks its platform plugin
    // there; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);

    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    // Bit 31 of a result marks failure. The subscription is attempted only if the parse succeeded.
    if ((MMS::XmlParser::Parse(&field, "mms_Bench", 10, "Mixing", 7, kDescriptor,
                               static_cast<unsigned int>(std::strlen(kDescriptor) + 1), MMS::BUILD_OPTION_FINISH) &
         0x80000000u) != 0 ||
        (field.subscribe(0, kSubscriber, 1, false) & 0x80000000u) != 0) {
        state.SkipWithError("cannot build the tree");
        return;
    }
    // The objects from here on build on field and are declared after it, so they are destroyed
    // before it.
    ModelFramework::ModelCore core(field, true, nullptr, kSubscriber);
    UI::ExplorerModelDataCollection collection(&core);
    UI::MonitoringParameterList list(nullptr, nullptr);
    (void)list.addModelCollection(collection);
    std::vector<std::unique_ptr<ModelFramework::TempModelData>> plain;
    for (int i = 0; i < kRows; ++i) {
        // The list takes the root "Mixing" separately from the rest of the path, unlike
        // getModelData below, which gets the full address with its terminating zero counted.
        const std::string text = "InputChannel:" + std::to_string(i) + "/Level:0";
        if (UI::failed(list.addMonitorItem(QStringLiteral("Mixing"), QString::fromStdString(text)))) {
            state.SkipWithError("cannot watch a parameter");
            return;
        }
        ModelFramework::IModelData* item = nullptr;
        const std::string full = address(i);
        (void)core.getModelData(item, full.c_str(), full.size() + 1);
        // The wrappers are created before the loop and held to the end, so the timed reads contain
        // no address lookup.
        plain.emplace_back(new ModelFramework::TempModelData(item));
    }
    double refreshNs = 0.0;
    double readNs = 0.0;
    // One pass can add up to 1000 * 32768 = 32768000 in magnitude, which would overflow 32 bits
    // after about 65 iterations.
    long long sum = 0;
    for (auto _ : state) {
        refreshNs += timeNs([&] { list.refresh(); });
        readNs += timeNs([&] {
            for (const auto& item : plain) {
                sum += item->value(false, nullptr, nullptr).toInt32();
            }
        });
    }
    // Using the sum keeps the compiler from dropping the baseline reads.
    benchmark::DoNotOptimize(sum);
    state.counters["ratio"] = refreshNs / readNs;
}
BENCHMARK(BM_ExplorerWatchListRefresh_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
