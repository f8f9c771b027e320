// Going online against the console peer across a veth pair, in network
// namespaces the program makes itself (it runs itself again as the editor
// end, with the peer and a plain TCP sink at the console end), against a
// baseline in the same run:
// - connecting to EditorState 6 with every synchronised root differing,
//   against the floor of that: the preparation's fixed sleep plus sending
//   the same roots' export bytes over the same veth to the sink and waiting
//   for its acknowledgement; each state timed from when its "EditorState"
//   was published;
// - a fader level set on the editor to its arrival in the console peer's
//   tree (the peer writes each arrival into a FIFO the moment it lands),
//   against a plain TCP round trip of a frame of the same size over the
//   same veth.
// "ratio" is ours over the baseline. Where namespaces are not allowed the
// program says so and ends.
#include "LoopbackBench.h"
#include "OnlineEditor.h"
#include "devctrl/devctrl_IFacade.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

typedef std::chrono::steady_clock Clock;

const uint16_t kSinkPort = 50369;
const char* const kKept = "c2VjcmV0";  // the peer's kept password text
// The device-control thread's sleep in "PrepareToSync" when the editor
// takes the console's banks; the product writes it as a bare wait, so the
// benchmark's floor keeps this copy of it.
const double kPrepareToSyncSleepSeconds = 1.0;
enum : unsigned char { SINK_ACK = 0, SINK_ECHO = 1 };

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

bool writeAll(int fd, const void* data, size_t n)
{
    for (size_t sent = 0; sent < n;) {
        const ssize_t w = send(fd, static_cast<const char*>(data) + sent, n - sent, MSG_NOSIGNAL);
        if (w <= 0) return false;
        sent += static_cast<size_t>(w);
    }
    return true;
}

// The console end's plain receiver: each message is a length, a mode and
// the bytes; it answers with the bytes (echo) or one byte (acknowledgement).
void runSink()
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(kSinkPort);
    inet_pton(AF_INET, onlinepair::kConsole, &sa.sin_addr);
    if (bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 || listen(listener, 4) != 0) {
        std::perror("sink");
        return;
    }
    std::vector<unsigned char> data;
    for (;;) {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0) return;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        uint32_t length = 0;
        unsigned char mode = 0;
        while (loopbench::readExactly(fd, &length, 4) && loopbench::readExactly(fd, &mode, 1)) {
            data.resize(length);
            if (!loopbench::readExactly(fd, data.data(), length)) break;
            const bool ok = mode == SINK_ECHO ? writeAll(fd, data.data(), length) : writeAll(fd, &mode, 1);
            if (!ok) break;
        }
        close(fd);
    }
}

// Outside the namespaces the program runs itself again inside them.
struct Hop {
    Hop()
    {
        if (std::getenv("ZQ_BENCH_SINK") != nullptr) {
            runSink();
            _exit(0);
        }
        if (std::getenv("ZQ_NETNS_DIR") != nullptr) {
            return;
        }
        if (!onlinepair::namespacesAllowed()) {
            std::printf("bench_online: skipped: user and network namespaces are not allowed here, and the link "
                        "needs a network of its own\n");
            std::fflush(stdout);  // _exit would drop a line still in the buffer of a file or pipe
            _exit(0);
        }
        std::ifstream cmdline("/proc/self/cmdline");
        std::string word;
        std::string args;
        bool first = true;
        while (std::getline(cmdline, word, '\0')) {
            if (!first) args += " '" + word + "'";
            first = false;
        }
        char exe[4096] = {};
        (void)readlink("/proc/self/exe", exe, sizeof exe - 1);
        const onlinepair::PeerRun run =
            onlinepair::runInPair(args, std::string("--password ") + kKept + " --arrivals \"$D/arrivals\"",
                                  std::string("ZQ_BENCH_SINK=1 '") + exe + "'");
        std::fputs(run.output.c_str(), stdout);
        std::fflush(stdout);
        _exit(run.editor);
    }
} g_Hop;

struct Online {
    TMS::TMSystem threads;
    onlinepair::Editor editor;
};

Online& online()
{
    static Online* o = new Online();  // lives to the end of the process
    return *o;
}

int connectSink()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(kSinkPort);
    inet_pton(AF_INET, onlinepair::kConsole, &sa.sin_addr);
    for (int tries = 0; tries < 500; ++tries) {
        if (connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0) {
            const int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            return fd;
        }
        usleep(10000);
    }
    close(fd);
    return -1;
}

// The synchronised configurations: their index and roots.
template <typename Each>
void forEachSyncedRoot(Each each)
{
    for (unsigned int i = 0; i < TAVRIN::TavrinFacadeCollection::getFacadeNum(); ++i) {
        const TAVRIN::TavrinMMSConfig* config = TAVRIN::getMMSConfig(i);
        if (config == nullptr || config->syncMode == TAVRIN::TavrinMMSConfig::SYNC_NONE || config->portName == nullptr) {
            continue;
        }
        for (unsigned int r = 0; r < config->rootNum; ++r) {
            each(i, config->roots[r].rootName);
        }
    }
}

// Every synchronised root of the editor takes a first value other than the one it has.
void diverge(Online& o, unsigned int salt)
{
    forEachSyncedRoot([&](unsigned int i, const char* root) {
        DeviceControl::IFacade* facade = o.editor.facades.getFacade(i);
        unsigned int nodes[5];
        unsigned int channels[5];
        unsigned int depth = 0;
        if (facade == nullptr ||
            (facade->cnvPrmIndexToFastAddr(nodes, channels, &depth, 5, root, 0) & 0x80000000u) != 0) {
            return;
        }
        JVariant value;
        (void)facade->getPrmFast(&value, nullptr, root, nodes, channels, depth, 0);
        JVariant next;
        if (value.getType() == JVariant::TYPE_STRING) {
            const std::string text = "v" + std::to_string(salt);
            next = JVariant(text.c_str(), static_cast<unsigned int>(text.size() + 1));
        } else {
            JVariant low;
            JVariant high;
            (void)facade->getPrmMinFast(&low, root, nodes, depth);
            (void)facade->getPrmMaxFast(&high, root, nodes, depth);
            next = value != low ? low : high;
        }
        (void)facade->setPrmFast(next, root, nodes, channels, depth, 5, 0, 0, nullptr);
    });
}

std::atomic<double> g_plainExportSeconds{0.0};
std::atomic<double> g_roundTripSeconds{0.0};

void BM_PlainExportOverVeth(benchmark::State& state)
{
    Online& o = online();
    if (!o.editor.ready) {
        state.SkipWithError("the editor's core did not start");
        return;
    }
    const int fd = connectSink();
    if (fd < 0) {
        state.SkipWithError("no sink at the console end");
        return;
    }
    std::vector<unsigned char> bytes;
    unsigned long long total = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        forEachSyncedRoot([&](unsigned int i, const char* root) {
            DeviceControl::IFacade* facade = o.editor.facades.getFacade(i);
            unsigned int size = 0;
            (void)facade->getExportDataSize(&size, root, "", 1, 0);
            bytes.resize(size + 5);
            unsigned int written = 0;
            unsigned char tag = 0;
            (void)facade->exportData(bytes.data() + 5, &written, size, root, "", 1, nullptr, 0, 0, 1, 0, 1, &tag);
            const uint32_t length = written;
            std::memcpy(bytes.data(), &length, 4);
            bytes[4] = SINK_ACK;
            (void)writeAll(fd, bytes.data(), written + 5);
            unsigned char ack = 0;
            (void)loopbench::readExactly(fd, &ack, 1);
            total += written;
        });
    }
    g_plainExportSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(total / state.iterations());
    close(fd);
}
BENCHMARK(BM_PlainExportOverVeth)->UseRealTime()->Iterations(20);

void BM_ConnectToSynchronised(benchmark::State& state)
{
    Online& o = online();
    if (!o.editor.ready || !onlinepair::Editor::peerReady()) {
        state.SkipWithError("the editor's core or the peer did not start");
        return;
    }
    onlinepair::Editor::toSync("SetInterface", {{"Interface", "va"}});
    // 0: the editor takes the console's roots; 1: the console takes the editor's.
    const bool takesConsoles = state.range(0) == 0;
    const char* direction = takesConsoles ? "ServerToClient" : "ClientToServer";
    double total = 0.0;
    double entered[7] = {};
    unsigned int salt = 0;
    for (auto _ : state) {
        diverge(o, ++salt);
        (void)onlinepair::bridge()->takeStates();
        const auto start = Clock::now();
        onlinepair::Editor::toSync("Connect", {{"TargetIP", onlinepair::kConsole},
                                               {"Direction", direction},
                                               {"Password", kKept}});
        // The states with the moments the bridge was told of them; the poll
        // only collects them.
        std::vector<onlinepair::Bridge::Arrival> seen;
        const auto enteredBy = [&](unsigned int s) {
            return std::find_if(seen.begin(), seen.end(),
                                [s](const onlinepair::Bridge::Arrival& a) { return a.state >= s; });
        };
        const bool online = zqtest::waitUntil(
            [&] {
                const std::vector<onlinepair::Bridge::Arrival> fresh = onlinepair::bridge()->takeStates();
                seen.insert(seen.end(), fresh.begin(), fresh.end());
                return enteredBy(TAVRIN::EDITORSTAT_SYNCHRONIZED) != seen.end();
            },
            120000, 1);
        if (online) {
            // A state the bridge was not shown (the next one was published
            // before it looked) had been entered when the next one arrived.
            for (unsigned int s = TAVRIN::EDITORSTAT_SYNC_TEMPORARILY; s <= TAVRIN::EDITORSTAT_SYNCHRONIZED; ++s) {
                entered[s] += seconds(enteredBy(s)->at - start);
            }
        }
        const double ours = online ? seconds(enteredBy(TAVRIN::EDITORSTAT_SYNCHRONIZED)->at - start) : 0.0;
        state.SetIterationTime(ours);
        total += ours;
        onlinepair::Editor::toSync("Disconnect");
        const bool offline =
            zqtest::waitUntil([&] { return o.editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }, 20000, 1);
        if (!online || !offline) {
            state.SkipWithError("the link did not reach EditorState 6 and back");
            return;
        }
    }
    const double ours = total / static_cast<double>(state.iterations());
    // What the link cannot go below: the sleep of the preparation (when
    // the editor takes the console's banks) and the bytes of the roots.
    const double floor = (takesConsoles ? kPrepareToSyncSleepSeconds : 0.0) + g_plainExportSeconds.load();
    state.counters["ms"] = ours * 1000.0;
    // Milliseconds from "Connect" to entering each state.
    for (unsigned int s = TAVRIN::EDITORSTAT_SYNC_TEMPORARILY; s <= TAVRIN::EDITORSTAT_SYNCHRONIZED; ++s) {
        state.counters["ms_to_" + std::to_string(s)] = entered[s] * 1000.0 / static_cast<double>(state.iterations());
    }
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
}
BENCHMARK(BM_ConnectToSynchronised)->UseManualTime()->Iterations(5)->Arg(0);

void BM_PlainFrameRoundTripOverVeth(benchmark::State& state)
{
    const int fd = connectSink();
    if (fd < 0) {
        state.SkipWithError("no sink at the console end");
        return;
    }
    const unsigned int frameSize = loopbench::setParameterFrameSize();
    std::vector<unsigned char> frame(frameSize + 5, 0x5A);
    const uint32_t length = frameSize;
    std::memcpy(frame.data(), &length, 4);
    frame[4] = SINK_ECHO;
    const auto start = Clock::now();
    for (auto _ : state) {
        (void)writeAll(fd, frame.data(), frame.size());
        (void)loopbench::readExactly(fd, frame.data() + 5, frameSize);
    }
    g_roundTripSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    state.counters["us"] = g_roundTripSeconds.load() * 1e6;
    close(fd);
}
BENCHMARK(BM_PlainFrameRoundTripOverVeth)->UseRealTime();

void BM_FaderArrivesAtConsole(benchmark::State& state)
{
    Online& o = online();
    if (!o.editor.ready || !o.editor.online(kKept)) {
        state.SkipWithError("the editor did not go online");
        return;
    }
    const std::string fifo = onlinepair::pairFile("arrivals");
    struct stat info;
    if (!zqtest::waitUntil([&] { return stat(fifo.c_str(), &info) == 0; }, 10000)) {
        state.SkipWithError("the peer watches no fader");
        return;
    }
    const int fd = open(fifo.c_str(), O_RDONLY);
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress level(&fields, 0, nullptr, "InputChannel/Fader/Level");
    (void)level.setCh(0, 3);
    int32_t value = 0;
    bool arrived = fd >= 0;
    std::vector<double> each;
    each.reserve(static_cast<size_t>(state.max_iterations));
    const auto start = Clock::now();
    for (auto _ : state) {
        const auto set = Clock::now();
        value = value == -600 ? -601 : -600;
        (void)level.setValue(JVariant(value));
        int32_t seen = 0;
        arrived = arrived && read(fd, &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen) && seen == value;
        each.push_back(seconds(Clock::now() - set));
    }
    const double ours = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    if (fd >= 0) close(fd);
    onlinepair::Editor::toSync("Disconnect");
    (void)zqtest::waitUntil([&] { return o.editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }, 20000);
    if (!arrived) {
        state.SkipWithError("a level did not arrive in the console's tree");
        return;
    }
    const double plain = g_roundTripSeconds.load();
    state.counters["us"] = ours * 1e6;
    // The mean hides how it is made: most sets take about the median, a
    // few wait out a millisecond of the tree's lock.
    std::sort(each.begin(), each.end());
    state.counters["median_us"] = each[each.size() / 2] * 1e6;
    state.counters["sets_over_1ms"] =
        static_cast<double>(each.end() - std::lower_bound(each.begin(), each.end(), 1e-3));
    state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
}
BENCHMARK(BM_FaderArrivesAtConsole)->UseRealTime()->Iterations(2000);

}  // namespace
