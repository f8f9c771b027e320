// The console link's wire layer, each against a baseline in the same run:
// encoding and decoding a SetParameter message and a 2048-byte file piece
// against a plain copy of the same bytes, and event frames through the
// link units over 127.0.0.1 against plain blocking sockets carrying the
// same frames. "ratio" is ours over the baseline.
#include "LoopbackBench.h"
#include "comctrl/Core/comctrl_EventMessengerProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "comctrl/comctrl_IUnitConnectObserver.h"
#include "comctrl/comctrl_ServerService.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/JVariant.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

using namespace ComControl;

namespace {

// Measures the link's message codecs and its event transport. The codec benchmarks encode into one
// shared buffer, decode from it again and set that against a memcpy of the encoded length. The
// transport benchmarks push batches of 1000 events over loopback, first with plain sockets and
// then with a ServerUnit on the benchmark's thread and a ClientUnit on another. The plain run
// leaves its time per iteration in a global that the link run divides by, so it has to run first.
typedef std::chrono::steady_clock Clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// ---- Codecs against a copy ------------------------------------------------------------

unsigned char g_buffer[4096];
// Target of the memcpy passes, as large as g_buffer so that any encoded length fits.
unsigned char g_copy[4096];

// Encodes into g_buffer and decodes the same bytes; the returned length tells codecRatio how much
// the copy side must move.
unsigned int setParameterPass()
{
    static const unsigned int nodes[3] = {1, 4, 2};
    static const unsigned int channels[3] = {17, 0, 1};
    // The cast wraps -600 to 4294966696, so the variant is built from an unsigned value, which is
    // also how the result is read back.
    static const JVariant value(static_cast<unsigned int>(-600));
    unsigned int length = 0;
    (void)MmsSynchronizerProtocol::Encode_SetParameter(g_buffer, sizeof(g_buffer), value, 160, "Mixing", "Mixing",
                                                       nullptr, nodes, channels, 3, &length);
    JVariant decoded;
    unsigned int factor = 0;
    const char* syncName = nullptr;
    const char* root = nullptr;
    const char* address = nullptr;
    // Room for five levels, the limit passed to the decoder; the message itself carries three.
    unsigned int gotNodes[5];
    unsigned int gotChannels[5];
    unsigned int depth = 0;
    (void)MmsSynchronizerProtocol::Decode_SetParameter(g_buffer, length, &decoded, &factor, &syncName, &root,
                                                       &address, gotNodes, gotChannels, &depth, 5);
    benchmark::DoNotOptimize(decoded.toUInt32());
    return length;
}

// Same round as setParameterPass with a 2048-byte payload. The payload and its header have to fit
// the 4096 bytes of g_buffer together.
unsigned int filePiecePass()
{
    static const std::vector<unsigned char> piece(2048, 0x5A);
    unsigned int length = 0;
    (void)FileTransfererProtocol::Encode_Send(g_buffer, sizeof(g_buffer), &length, "SceneA", "Scene_01.zqs", 4096,
                                              piece.data(), 2048, false, 240);
    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int offset = 0;
    const unsigned char* data = nullptr;
    unsigned int dataLength = 0;
    bool last = false;
    unsigned int id = 0;
    (void)FileTransfererProtocol::Decode_Send(g_buffer, length, &name, &file, &offset, &data, &dataLength, &last,
                                              &id);
    benchmark::DoNotOptimize(data);
    return length;
}

template <class Pass>
void codecRatio(benchmark::State& state, Pass pass)
{
    // An untimed pass first: it fills g_buffer, yields the length to copy and constructs the
    // pass's static values, so none of that is charged to the first batch.
    const unsigned int length = pass();
    Clock::duration ours{};
    Clock::duration copy{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < 64; ++i) {
            pass();
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < 64; ++i) {
            // Copies what the last pass left in g_buffer, so both sides handle the same bytes.
            std::memcpy(g_copy, g_buffer, length);
            benchmark::DoNotOptimize(g_copy);
            benchmark::ClobberMemory();
        }
        ours += t1 - t0;
        copy += Clock::now() - t1;
    }
    state.counters["ratio"] = seconds(copy) > 0.0 ? seconds(ours) / seconds(copy) : 0.0;
    // Counts a message once per pass: with a length of 100, an iteration adds 6400 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * 64 * length);
}

void BM_SetParameterEncodeDecode(benchmark::State& state) { codecRatio(state, setParameterPass); }
BENCHMARK(BM_SetParameterEncodeDecode);

void BM_FilePieceEncodeDecode(benchmark::State& state) { codecRatio(state, filePiecePass); }
BENCHMARK(BM_FilePieceEncodeDecode);

// ---- Frames over 127.0.0.1 ------------------------------------------------------------

const int kFrames = 1000;
// Seconds per iteration of the plain run, for BM_LinkUnitFrames. It stays 0 when that run is
// filtered out, and the ratio is then reported as 0.
std::atomic<double> g_plainFramesSeconds{0.0};

using loopbench::ensureModule;
using loopbench::freePort;
using loopbench::PlainPair;
using loopbench::readExactly;
using loopbench::Waker;

// The frame every event of the run travels as.
std::vector<unsigned char> eventFrame()
{
    // Sized for the largest event behind an 8-byte header, because the true length is known only
    // after encoding.
    std::vector<unsigned char> frame(8 + EventMessengerProtocol::getMaxBufferSize());
    unsigned int length = 0;
    EventMessengerProtocol::Encode_Event(frame.data() + 8, static_cast<unsigned int>(frame.size() - 8), &length,
                                         "Level", "CH:17 VALUE:-600", 0);
    std::memcpy(frame.data(), "EEVT", 4);
    // The header is four tag bytes and then the payload length in four bytes; the plain reader
    // takes the length from offset 4 in the same way.
    Utility::fromUint(frame.data() + 4, 4, length);
    // Cuts the unused tail, or each send would carry bytes the reader would take for the next
    // header.
    frame.resize(8 + length);
    return frame;
}

void BM_PlainSocketFrames(benchmark::State& state)
{
    PlainPair pair;
    const int client = pair.client;
    const int accepted = pair.accepted;
    std::atomic<int> frames{0};
    // Plays the receiving end: header, then as many payload bytes as it announces, then one count.
    // It ends when a read fails or a length exceeds the 65536-byte buffer.
    std::thread reader([&] {
        std::vector<unsigned char> payload(1 << 16);
        unsigned char header[8];
        while (readExactly(accepted, header, 8)) {
            const unsigned int n = Utility::toUint(header + 4, 4);
            if (n > payload.size() || !readExactly(accepted, payload.data(), n)) {
                break;
            }
            ++frames;
        }
    });
    const std::vector<unsigned char> frame = eventFrame();
    int target = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            send(client, frame.data(), frame.size(), MSG_NOSIGNAL);
        }
        // The counter is never reset, so the goal grows with it: the third iteration waits for
        // 3000 frames. Waiting for the reader puts delivery, not just sending, into the time.
        target += kFrames;
        while (frames.load() < target) {
            std::this_thread::yield();
        }
    }
    g_plainFramesSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    // Ends the reader's blocking read, without which the join would never return.
    shutdown(client, SHUT_RDWR);
    reader.join();
}
BENCHMARK(BM_PlainSocketFrames)->UseRealTime();

// Serves as executor and connection observer for one end. Its fields are atomic because the
// benchmark's thread polls the console's counter while the console's thread runs that unit's
// callbacks.
class Counter : public IEventExecutor, public IUnitConnectObserver {
public:
    unsigned int execute(unsigned int, const char*, const char*) override
    {
        ++events;
        return 0;
    }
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
    unsigned int unitStateChanged(int) override { return 0; }
    std::atomic<int> events{0};
    std::atomic<bool> up{false};
};

void BM_LinkUnitFrames(benchmark::State& state)
{
    ensureModule();
    const VCOM::VComSocketAddress loopback(NETC_AF_INET, "127.0.0.1");
    // The console's end on a thread of its own.
    Counter console;
    Waker consoleWaker;
    ClientUnit consoleUnit;
    consoleUnit.initialize(0, 1, 0, 0, 0, &console, 0x100000);
    consoleUnit.setEventPortName(0, "EVT");
    consoleUnit.registEventExecutor(0, "Event", &console, 240);
    std::atomic<bool> quit{false};
    std::atomic<bool> listening{false};
    const unsigned short port = freePort();
    // The service lives entirely on this thread: it is set up, run and disconnected here, while
    // the benchmark's thread watches only the flags and the counter.
    std::thread consoleThread([&] {
        ServerService service;
        service.initialize(&consoleUnit, 1, consoleWaker);
        listening = service.listen("127.0.0.1", port) == 0;
        while (!quit) {
            consoleWaker.wait();
            service.runCallback();
        }
        service.disconnect();
    });
    // Connecting has to wait until the port is open.
    while (!listening) {
        std::this_thread::yield();
    }
    // The editor's end on the benchmark's thread.
    Counter editor;
    Waker editorWaker;
    {
        // Declared after the waker and the observer it is given, and in a scope of its own, so it
        // is destroyed before them and before the console's thread is told to stop.
        ServerUnit unit;
        unit.initialize(0, 1, 0, 0, 0, loopback, editorWaker, &editor, 0x100000);
        unit.setEventPortName(0, "EVT");
        unit.registEventExecutor(0, "Event", &editor, 240);
        unit.connect(loopback, port);
        // Both ends must report the connection before timing starts. The editor's unit advances
        // only when this thread calls runCallback, so the wait has to keep calling it.
        while (!editor.up || !console.up) {
            editorWaker.wait();
            unit.runCallback();
        }
        int target = 0;
        const auto start = Clock::now();
        for (auto _ : state) {
            for (int i = 0; i < kFrames; ++i) {
                // A non-zero result means the event wasn't taken. Running the callbacks and trying
                // the same event again keeps the batch at exactly 1000, which the wait below
                // relies on.
                while (unit.sendEvent(0, 0, "Level", "CH:17 VALUE:-600") != 0) {
                    editorWaker.wait();
                    unit.runCallback();
                }
            }
            target += kFrames;
            // Keeps serving the editor's unit while the console catches up, since events already
            // taken may still need this thread to go out.
            while (console.events.load() < target) {
                editorWaker.wait();
                unit.runCallback();
            }
        }
        const double ours = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
        const double plain = g_plainFramesSeconds.load();
        state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
        unit.disconnect();
        // Gives the disconnect up to 100 rounds to be reported, then goes on regardless, so a
        // silent peer can't hold up the run here.
        for (int i = 0; i < 100 && editor.up; ++i) {
            editorWaker.wait();
            unit.runCallback();
        }
    }
    quit = true;
    consoleThread.join();
}
BENCHMARK(BM_LinkUnitFrames)->UseRealTime();

}  // namespace
