// A cold start of the device-control thread up to "MMSState" 1 with the
// program's nineteen descriptors and a full set of backups, stopped again
// after each start, against Expat reading and parsing the same nineteen
// descriptor files with no callbacks. BM_Ratio reports start / parse.
#include <benchmark/benchmark.h>

#include <expat.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TMS/SystemThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinSystemInfo.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

// Measures how long a Control thread under a System parent takes until its "MMSState" reads 1, and
// sets that against plain Expat parsing of the descriptor files. All work happens in a temporary
// folder that workFolder() creates once and main() removes at the end. prepare() has to run before
// any measurement, since it points the product info at that folder and performs one unmeasured
// start. After that, startAndStop() builds and tears down a complete pair of threads on each call.
const std::string kSource = ZQ_RESOURCES_DIR;

class System : public TMS::SystemThread {
public:
    // Only a reference to the child is kept, so the child must outlive this object.
    explicit System(TMS::AbstractThread& child) : TMS::SystemThread(1), m_Child(child) {}
    ~System() override { release(); }
    int onInitialize(const TMS::DataMap& dataMap) override
    {
        (void)TAVRIN::registSystemInfo(*this);
        (void)addThread(m_Child);
        // The base class runs last, when the system info is registered and the child has already
        // been added.
        return TMS::SystemThread::onInitialize(dataMap);
    }

private:
    TMS::AbstractThread& m_Child;
};

class Control : public TAVRIN::TavrinDeviceControlThread {
public:
    ~Control() override
    {
        // The id 0xFFFF is taken to mean that there is no task, and release() is skipped then.
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
};

// A resources folder linking the program's descriptors, and a user folder.
const std::string& workFolder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/bench-devctrl-XXXXXX";
        // mkdtemp replaces the X characters inside pattern itself, so pattern holds the real
        // folder name once the call succeeds.
        const std::string made = mkdtemp(pattern) != nullptr ? pattern : "";
        // Descriptors are only linked, while the presets are copied, so anything written to the
        // presets stays in the temporary folder.
        const std::string command = "mkdir -p '" + made + "/Resources' '" + made + "/User' '" + made +
                                    "/Storage' && ln -s '" + kSource + "/Descriptor' '" + made +
                                    "/Resources/Descriptor' && cp -r '" + kSource + "/FactoryPreset' '" + made +
                                    "/Resources/'";
        // The empty check comes first so that the command is not run after a failed mkdtemp, when
        // its paths would start at the file system root.
        if (made.empty() || std::system(command.c_str()) != 0) {
            std::abort();
        }
        // The stream is closed when the lambda returns, so the settings are on disk before any
        // caller gets the folder name.
        std::ofstream ini(made + "/Resources/SystemSetting.ini");
        ini << "[ProductInfo]\nApplicationType = EDITOR\n[Setting]\nSystemDataPath = .\nStoragePath = " << made
            << "/Storage\nUserDataPath = " << made << "/User\n";
        return made;
    }();
    return folder;
}

void removeWork()
{
    // Deleting the tree removes the Descriptor link but not the folder it points to. If no
    // benchmark ran, workFolder() creates the folder here and it is removed at once.
    const std::string command = "rm -rf '" + workFolder() + "'";
    (void)std::system(command.c_str());
}

unsigned int mmsState(TMS::AbstractThread& thread)
{
    JVariant value;
    (void)thread.getSysParam(value, "MMSState", 0);
    return value.toUInt32();
}

// One start to "MMSState" 1 and its stop; returns the time to the start.
std::chrono::steady_clock::duration startAndStop()
{
    // Declared before system on purpose: locals are destroyed in reverse order, so the System
    // destructor calls release() while its child still exists.
    Control control;
    System system(control);
    if (control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10, TMS::AbstractMessage::getNullDataMap()) !=
        0) {
        std::abort();
    }
    // The child's own initialize() is already done here; the span covers the system's initialize()
    // and start() and the wait for the state.
    const auto t0 = std::chrono::steady_clock::now();
    if (system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) != 0 ||
        system.start(TMS::AbstractMessage::getNullDataMap()) != 0) {
        std::abort();
    }
    while (mmsState(control) != 1) {
        // Bit 31 of the startup result marks a failure. Without this test a failed start would
        // leave the loop waiting for a state that never comes.
        if (control.startupResult() & 0x80000000u) {
            std::abort();
        }
        std::this_thread::yield();
    }
    // Taken before release(), so the stop is not part of the returned time.
    const auto t1 = std::chrono::steady_clock::now();
    (void)system.release();
    return t1 - t0;
}

void parseDescriptors()
{
    // Reads the first root of each configuration. The files are opened and read anew on every
    // call, so file access counts towards the baseline as well.
    for (unsigned int i = 0; i < TAVRIN::getMMSConfigNum(); ++i) {
        std::ifstream in(kSource + "/Descriptor/" + TAVRIN::getMMSConfig(i)->roots[0].fileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string data = text.str();
        XML_Parser parser = XML_ParserCreate(nullptr);
        if (XML_Parse(parser, data.data(), static_cast<int>(data.size()), 1) == XML_STATUS_ERROR) {
            std::abort();
        }
        XML_ParserFree(parser);
    }
}

void prepare()
{
    static const bool once = [] {
        (void)dbgSetDbgMode(0);
        // The folder is set before initialize() is called on the product info, and both come
        // before the first start.
        TAVRIN::TavrinProductInfo::setResourcesFolder(workFolder() + "/Resources");
        (void)TAVRIN::TavrinProductInfo::getInstance().initialize();
        (void)startAndStop();  // first run: presets copied, backups written
        return true;
    }();
    (void)once;
}

void BM_DeviceControlColdStart(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(startAndStop()).count());
    }
}

void BM_ExpatDescriptorFiles(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        parseDescriptors();
    }
}

void BM_Ratio(benchmark::State& state)
{
    prepare();
    std::chrono::steady_clock::duration starting{}, parsing{};
    for (auto _ : state) {
        starting += startAndStop();
        const auto t0 = std::chrono::steady_clock::now();
        parseDescriptors();
        parsing += std::chrono::steady_clock::now() - t0;
    }
    const double s = std::chrono::duration<double>(starting).count();
    const double p = std::chrono::duration<double>(parsing).count();
    state.counters["ratio"] = p > 0.0 ? s / p : 0.0;
}

// Manual time makes the library use the value from SetIterationTime, which leaves out building the
// threads and stopping them.
BENCHMARK(BM_DeviceControlColdStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpatDescriptorFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The first local in main, so it exists before any benchmark creates a thread and is destroyed
    // after the application object.
    TMS::TMSystem threads;
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    removeWork();
    return 0;
}
