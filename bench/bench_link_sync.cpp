// Parameter synchronisation between the editor's end and a console's end
// over 127.0.0.1, each on a thread of its own, on the trees of the nineteen
// committed descriptor files, each against a baseline in the same run:
// - a full synchronisation of all nineteen roots, every one of them
//   differing, against exporting the same roots, sending the bytes over a
//   plain socket pair of 127.0.0.1 and importing them;
// - one parameter change from its write on the editor's tree to its arrival
//   in the console's tree, against a round trip of a frame of the same size
//   over a plain socket pair.
// "ratio" is ours over the baseline.
#include "../lib/comctrl/tests/LinkTestSupport.h"
#include "LoopbackBench.h"
#include "MMS/Core/Field.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "VCom/VComSocketAddress.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "comctrl/comctrl_ServerService.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "devctrl/devctrl_ReadwriteFacade.h"
#include "jlib/JVariant.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace ComControl;

namespace {

// Times keeping two parameter trees alike over loopback. Link joins an editor Tree and a console
// Tree through their units, each served by its own thread; a write to a tree fires its Trigger,
// which counts the change and has the unit notified on that thread. The benchmarks change a tree
// through its local facades and wait on counters for the other end to follow. Each plain benchmark
// stores its mean time in a global that the matching link benchmark divides by, so it has to run
// first.
typedef std::chrono::steady_clock Clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The index in this array is the configuration number on both ends and the index into the facades
// of Tree, so the order has to be shared; number 0 is Mixing, which BM_ParameterChangeArrives uses
// directly.
const char* const kRoots[] = {"Mixing",      "Processing",  "FX",          "Setup",        "StaticSetup",
                              "Security",    "Volatile",    "Status",      "Calibration",  "Property",
                              "SceneList",   "SceneStatus", "SceneInfo",   "PresetInfo",   "ProjectInfo",
                              "ConsoleSetup", "Diagnostics", "ConsoleStatus", "Fading"};
const unsigned int kRootCount = sizeof(kRoots) / sizeof(kRoots[0]);
const unsigned int kCapacity = 0x100000;

// A count of happenings another thread may wait on.
class Count {
public:
    void add()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Value;
        // Wakes all waiters because each may be waiting for a different total; the predicate in
        // waitFor sends the others back to sleep.
        m_Changed.notify_all();
    }
    unsigned long long value()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Value;
    }
    void waitFor(unsigned long long total)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        // Tests the total before sleeping, so happenings that came before the call aren't missed.
        // Callers have to read value() before they start what they wait for.
        m_Changed.wait(lock, [&] { return m_Value >= total; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    unsigned long long m_Value = 0;
};

// The tree's change event wakes the end's thread, as it wakes the sync
// thread; it also counts the changes, so that an arrival is seen without
// reading the tree.
class Trigger : public MMS::IEventFlagTrigger {
public:
    unsigned int trigger(unsigned char, unsigned int, MMS::T_TASK_LIST) override
    {
        changes.add();
        // Gathers a burst into one notification: the first change sets pending and posts, and
        // later ones find it set and only count. With no thread attached, as in the plain dump,
        // changes are counted and nothing is posted.
        if (thread != nullptr && !pending.exchange(true)) {
            thread->post([this] {
                // Cleared before the unit is notified, so a change that comes in during the
                // notification posts a new task. Cleared afterwards, such a change could go
                // unannounced.
                pending = false;
                (void)unit->notifyPrmChanged();
            });
        }
        return 0;
    }

    Count changes;
    linktest::LinkThread* thread = nullptr;
    AbstractUnit* unit = nullptr;
    std::atomic<bool> pending{false};
};

// The nineteen roots, a field each, with the link's and a local writer's facade.
class Tree {
public:
    // Builds one field per root from its descriptor, Mixing from mms_Mixing.xml for instance.
    // Lengths handed to the parser include the terminating zero, so that root's name counts 7.
    // Each field gets two facades, and only the link's one is subscribed.
    Tree()
    {
        const std::string folder = std::string(ZQ_SOURCE_DIR) + "/resources/Descriptor";
        for (const char* root : kRoots) {
            MMS::Field* field = new MMS::Field(&trigger, &lock, nullptr, nullptr, nullptr);
            const std::string desc = std::string("mms_") + root;
            const std::string file = desc + ".xml";
            (void)MMS::XmlParser::Parse(field, desc.c_str(), static_cast<unsigned int>(desc.size() + 1), root,
                                        static_cast<unsigned int>(std::strlen(root) + 1), folder.c_str(),
                                        static_cast<unsigned int>(folder.size() + 1), file.c_str(),
                                        static_cast<unsigned int>(file.size() + 1), MMS::BUILD_OPTION_FINISH);
            fields.push_back(field);
            link.emplace_back(new DeviceControl::ReadwriteFacade(field, 0x100));
            (void)link.back()->subscribe(0, 1, false);
            local.emplace_back(new DeviceControl::ReadwriteFacade(field, 0x200));
        }
    }
    // The facades were built on the raw field pointers, so they go first. The tree owns the fields
    // and deletes them here, while the trigger and the lock they were given are still alive as
    // members.
    ~Tree()
    {
        link.clear();
        local.clear();
        for (MMS::Field* field : fields) {
            delete field;
        }
    }
    void registerOn(AbstractUnit& unit)
    {
        for (unsigned int i = 0; i < kRootCount; ++i) {
            // Port names run from R0 to R18. Both ends register through this method, so the same
            // root gets the same number and port name on each.
            const std::string port = "R" + std::to_string(i);
            (void)unit.setMmsPortName(i, port.c_str());
            (void)unit.registMms(i, kRoots[i], link[i].get(), nullptr, 0, 240);
        }
    }
    // Makes every root differ: the first parameter of each takes a value
    // of its own for this salt.
    void diverge(unsigned int salt)
    {
        // Changes only the parameter with index 0 of each root. An odd salt writes its maximum and
        // an even one its minimum, so the benchmarks use 1 on one tree and 2 on the other.
        for (unsigned int i = 0; i < kRootCount; ++i) {
            unsigned int nodes[5];
            unsigned int channels[5];
            unsigned int depth = 0;
            // The top bit of the result marks a failure; a root whose first parameter has no
            // address is left as it is.
            if ((local[i]->cnvPrmIndexToFastAddr(nodes, channels, &depth, 5, kRoots[i], 0) & 0x80000000u) != 0) {
                continue;
            }
            JVariant value;
            (void)local[i]->getPrmFast(&value, nullptr, kRoots[i], nodes, channels, depth, 0);
            JVariant next;
            if (value.getType() == JVariant::TYPE_STRING) {
                // Strings have no limits to pick from, so they take the salt's last digit: 1 gives
                // v1 and 2 gives v2. Salts 1 and 11 would give the same text.
                const std::string text = "v" + std::to_string(salt % 10);
                next = JVariant(text.c_str(), static_cast<unsigned int>(text.size() + 1));
            } else {
                JVariant low;
                JVariant high;
                (void)local[i]->getPrmMinFast(&low, kRoots[i], nodes, depth);
                (void)local[i]->getPrmMaxFast(&high, kRoots[i], nodes, depth);
                next = (salt % 2 == 0) ? low : high;
            }
            (void)local[i]->setPrmFast(next, kRoots[i], nodes, channels, depth, 5, 0, 0, nullptr);
        }
    }

    // Each end's tree has its lock, as each console has.
    DeviceControl::MMSMutex lock;
    Trigger trigger;
    std::vector<MMS::Field*> fields;
    // Registered with the unit, so these have to outlive it.
    std::vector<std::unique_ptr<DeviceControl::ReadwriteFacade>> link;
    // For writes that come from outside the link: diverge and the timed setPrm go through these.
    std::vector<std::unique_ptr<DeviceControl::ReadwriteFacade>> local;
};

// The flag shows when an end is connected; the count of state changes is what associate waits on
// to learn that all its configurations have got there.
class Observer : public IUnitConnectObserver {
public:
    unsigned int connected(int) override
    {
        up = true;
        return 0;
    }
    unsigned int connectFailed(int) override { return 0; }
    unsigned int disconnected(int) override
    {
        up = false;
        return 0;
    }
    unsigned int unitStateChanged(int) override
    {
        changes.add();
        return 0;
    }
    Count changes;
    std::atomic<bool> up{false};
};

// Both ends linked, every root registered on both.
class Link {
public:
    // The console is registered, served by its thread and listening before the editor connects.
    // The constructor then waits until both observers report the connection, so benchmarks start
    // with a link that is up.
    Link()
    {
        loopbench::ensureModule();
        const VCOM::VComSocketAddress loopback(NETC_AF_INET, "127.0.0.1");
        (void)consoleUnit.initialize(0, 0, kRootCount, 0, 0, &consoleObserver, kCapacity);
        console.registerOn(consoleUnit);
        (void)service.initialize(&consoleUnit, 1, consoleThread);
        // The units' callbacks run on their own thread from here on; other code reaches a unit
        // through call or post.
        consoleThread.setRunner([this] { (void)service.runCallback(); });
        consoleThread.setPeriodic(50, [this] { (void)consoleUnit.periodicHandle(50); });
        const unsigned short port = loopbench::freePort();
        (void)consoleThread.call([&] { return service.listen("127.0.0.1", port); });

        (void)editorUnit.initialize(0, 0, kRootCount, 0, 0, loopback, editorThread, &editorObserver, kCapacity);
        editor.registerOn(editorUnit);
        editorThread.setRunner([this] { (void)editorUnit.runCallback(); });
        editorThread.setPeriodic(50, [this] { (void)editorUnit.periodicHandle(50); });
        // Attaching the thread switches the trigger on. The trees were built before this, so
        // loading the descriptors posted nothing.
        editor.trigger.thread = &editorThread;
        editor.trigger.unit = &editorUnit;
        console.trigger.thread = &consoleThread;
        console.trigger.unit = &consoleUnit;
        (void)editorThread.call([&] { return editorUnit.connect(loopback, port); });
        (void)zqtest::waitUntil([&] { return editorObserver.up && consoleObserver.up; });
    }
    // Detaches the triggers first so that no change posts to a thread being stopped. The threads
    // must then be stopped by hand: the units are declared after them and so are destroyed
    // earlier, while the runners still refer to those units. The trees, declared first, go last,
    // after the units that hold their facades.
    ~Link()
    {
        editor.trigger.thread = nullptr;
        console.trigger.thread = nullptr;
        editorThread.stop();
        consoleThread.stop();
    }

    // Asks for each status on the thread that serves the unit and stops at the first configuration
    // that differs. With both set to false only the editor's end is asked.
    bool all(MMSSyncStatus wanted, bool both = true)
    {
        for (unsigned int i = 0; i < kRootCount; ++i) {
            MMSSyncStatus mine = MMSSyncStatus_NotSynchronized;
            MMSSyncStatus theirs = MMSSyncStatus_NotSynchronized;
            (void)editorThread.call([&] { return editorUnit.mmsSyncStatus(i, &mine); });
            if (both) {
                (void)consoleThread.call([&] { return consoleUnit.mmsSyncStatus(i, &theirs); });
            }
            if (mine != wanted || (both && theirs != wanted)) {
                return false;
            }
        }
        return true;
    }
    // Every configuration associated: each end reports each one as it gets there.
    void associate(unsigned int direction)
    {
        // The goals are taken before anything is posted; read later, they could include changes
        // already made, and the wait would never end. With 38 changes seen so far the goal is 57,
        // one more for each of the 19 roots.
        const unsigned long long mine = editorObserver.changes.value() + kRootCount;
        const unsigned long long theirs = consoleObserver.changes.value() + kRootCount;
        // Posted as one task, so all requests are issued on the editor's thread without this one
        // waiting for them; the counters report completion instead.
        editorThread.post([this, direction] {
            for (unsigned int i = 0; i < kRootCount; ++i) {
                (void)editorUnit.synchronizeMms(i, direction);
            }
        });
        editorObserver.changes.waitFor(mine);
        consoleObserver.changes.waitFor(theirs);
    }
    // Releases every configuration from the editor's side and waits until both ends show it, so
    // the next associate starts from nothing synchronised. Before the first association this
    // already holds and the wait has nothing to do.
    void end()
    {
        editorThread.call([&] {
            for (unsigned int i = 0; i < kRootCount; ++i) {
                (void)editorUnit.asynchronizeMms(i);
            }
            return 0;
        });
        (void)zqtest::waitUntil([&] { return all(MMSSyncStatus_NotSynchronized); }, 60000);
    }

    Tree editor;
    Tree console;
    linktest::LinkThread consoleThread;
    linktest::LinkThread editorThread;
    Observer consoleObserver;
    Observer editorObserver;
    ClientUnit consoleUnit;
    ServerService service;
    ServerUnit editorUnit;
};

// ---- A full synchronisation of all roots ----------------------------------------------

std::atomic<double> g_plainDumpSeconds{0.0};

// The same bytes a synchronisation moves: every root exported at the
// console, sent over plain sockets, imported at the editor.
void BM_PlainDumpOfAllRoots(benchmark::State& state)
{
    Tree source;
    Tree target;
    // The source keeps these values for the whole run; only the target is changed back.
    source.diverge(1);
    loopbench::PlainPair pair;
    std::vector<std::vector<unsigned char>> exports(kRootCount);
    // Reused for every root, so each export has to fit its 1048576 bytes.
    std::vector<unsigned char> received(kCapacity);
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // The import of the iteration before made the target equal to the source, so it must
        // differ again before the next one.
        target.diverge(2);
        state.ResumeTiming();
        const auto start = Clock::now();
        // Exports and sends on a second thread while this one reads. On a single thread a large
        // export could fill the socket's buffers and block with nobody reading.
        std::thread sender([&] {
            for (unsigned int i = 0; i < kRootCount; ++i) {
                unsigned int size = 0;
                (void)source.link[i]->getExportDataSize(&size, kRoots[i], "", 1, 0);
                // Four bytes in front hold the length, filled in once exportData has reported how
                // much it wrote. Both ends are in one process, so the native byte order will do.
                exports[i].resize(size + 4);
                unsigned int written = 0;
                unsigned char tag = 0;
                (void)source.link[i]->exportData(exports[i].data() + 4, &written, size, kRoots[i], "", 1, nullptr, 0,
                                                 0, 1, 0, 1, &tag);
                std::memcpy(exports[i].data(), &written, 4);
                (void)send(pair.client, exports[i].data(), written + 4, MSG_NOSIGNAL);
            }
        });
        // Roots arrive in the order of kRoots, so the index alone tells which field a block
        // belongs to.
        for (unsigned int i = 0; i < kRootCount; ++i) {
            unsigned int size = 0;
            (void)loopbench::readExactly(pair.accepted, &size, 4);
            (void)loopbench::readExactly(pair.accepted, received.data(), size);
            (void)target.link[i]->importDataUsingMuchMemoryFast(received.data(), size, nullptr, 0, kRoots[i], nullptr,
                                                                nullptr, 0, 240, 0, 0, nullptr);
        }
        // Inside the timed span, and needed before the next iteration reuses the export buffers.
        sender.join();
        total += seconds(Clock::now() - start);
    }
    g_plainDumpSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlainDumpOfAllRoots)->UseRealTime();

void BM_SynchroniseAllRoots(benchmark::State& state)
{
    Link link;
    link.console.diverge(1);
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Undoes the last association and gives the editor its differing values back, outside the
        // timing; otherwise later rounds would have no differences to carry.
        link.end();
        link.editor.diverge(2);
        state.ResumeTiming();
        const auto start = Clock::now();
        // The editor takes the console's values: the console sends every root.
        link.associate(SyncDirection_ServerToClient);
        total += seconds(Clock::now() - start);
    }
    const double ours = total / static_cast<double>(state.iterations());
    const double plain = g_plainDumpSeconds.load();
    // Seconds over seconds for all 19 roots: 0.03 against 0.01 gives 3. It is 0 if the plain run
    // hasn't left a time.
    state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
}
// With a fixed count the framework doesn't repeat the benchmark to find one, so the link and its
// 38 fields are set up once per run.
BENCHMARK(BM_SynchroniseAllRoots)->UseRealTime()->Iterations(20);

// ---- One parameter change to its arrival ----------------------------------------------

std::atomic<double> g_roundTripSeconds{0.0};

void BM_PlainFrameRoundTrip(benchmark::State& state)
{
    loopbench::PlainPair pair;
    const unsigned int frameSize = loopbench::setParameterFrameSize();
    // Sends each frame back as soon as it is complete, and ends when the read fails after the
    // shutdown below.
    std::thread echo([&] {
        std::vector<unsigned char> frame(frameSize);
        while (loopbench::readExactly(pair.accepted, frame.data(), frame.size())) {
            (void)send(pair.accepted, frame.data(), frame.size(), MSG_NOSIGNAL);
        }
    });
    std::vector<unsigned char> frame(frameSize, 0x5A);
    const auto start = Clock::now();
    for (auto _ : state) {
        (void)send(pair.client, frame.data(), frame.size(), MSG_NOSIGNAL);
        (void)loopbench::readExactly(pair.client, frame.data(), frame.size());
    }
    g_roundTripSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    // Unblocks the echo thread's read, without which the join would wait forever.
    shutdown(pair.client, SHUT_RDWR);
    echo.join();
}
BENCHMARK(BM_PlainFrameRoundTrip)->UseRealTime();

// The timed path runs from a write on the editor's tree through its trigger, a posted
// notifyPrmChanged and the wire to the console's tree, whose own trigger ends the wait. One change
// is under way at a time, so the mean is a latency.
void BM_ParameterChangeArrives(benchmark::State& state)
{
    Link link;
    // The roots are associated before timing starts, so the loop measures single changes and not
    // the first transfer.
    link.associate(SyncDirection_ClientToServer);
    const char* address = "InputChannel/DirectOut/Level";
    const unsigned int channels[3] = {17, 0, 0};
    int value = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        // Runs 0, -600, -601, -600 and so on, so every write is a real change; repeating a value
        // might fire no event and leave the wait hanging.
        value = value == -600 ? -601 : -600;
        // Taken before the write, since the change can reach the console before setPrm has
        // returned here.
        const unsigned long long seen = link.console.trigger.changes.value();
        (void)link.editor.local[0]->setPrm(JVariant(value), "Mixing", address, 29, channels, 3, 5, 0, 0, nullptr);
        // Written into the console's tree: its change event fired.
        link.console.trigger.changes.waitFor(seen + 1);
    }
    const double ours = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    const double plain = g_roundTripSeconds.load();
    state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
}
BENCHMARK(BM_ParameterChangeArrives)->UseRealTime();

}  // namespace
