// Thread and message system: message round trip between two threads and user
// event wake-up, each beside a plain std::condition_variable ping-pong
// ("ratio": ours over the ping-pong).
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const unsigned int kBatch = 100;  // round trips per benchmark iteration

// Has to run before any Player or EventSink is initialised. The static's initialiser runs once, so
// further calls cost next to nothing.
void ensureThreadSystem()
{
    static TMS::TMSystem* system = [] {
        (void)dbgSetDbgMode(0);
        return new TMS::TMSystem();  // lives for the whole program
    }();
    (void)system;
}

// 2,000,000 ns over 100 operations gives 20,000; zero operations give 0 instead of a division by
// zero.
double nsPerOp(std::chrono::steady_clock::duration d, uint64_t ops)
{
    return ops == 0 ? 0.0 : std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(ops);
}

// Written by the baselines and read by the TMS benchmarks further down; 0 means no baseline yet,
// and then no ratio is reported.
std::atomic<double> g_cvRoundTripNs{0.0};
std::atomic<double> g_cvWakeNs{0.0};

// ---- Baselines: two std::threads and a condition variable ---------------------------

class CvPingPong {
public:
    CvPingPong() : m_worker([this] { run(); }) {}
    ~CvPingPong()
    {
        {
            // Set under the mutex so that the worker cannot test its condition, miss the change
            // and then sleep through the notification.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_cv.notify_all();
        // The worker uses the members, so it must have ended before they are destroyed.
        m_worker.join();
    }
    // One request to the worker and its answer back, both through the cv.
    void roundTrip()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_request = true;
        m_cv.notify_all();
        // Waiting releases the mutex, which is what lets the worker see the request. Both
        // directions share one condition variable, so each side waits on its own flag and ignores
        // wake-ups meant for the other.
        m_cv.wait(lock, [this] { return m_answer; });
        // Cleared while still locked, or the next trip would take this answer for its own.
        m_answer = false;
    }

private:
    // Holds the mutex except inside the wait, so the caller continues only once the worker is back
    // waiting. Quitting is tested first and drops a request still pending.
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_cv.wait(lock, [this] { return m_request || m_quit; });
            if (m_quit) {
                return;
            }
            m_request = false;
            m_answer = true;
            m_cv.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_request = false;
    bool m_answer = false;
    bool m_quit = false;
    // Declared last because members are initialised in this order: the thread starts at once and
    // uses the mutex, the condition variable and the flags.
    std::thread m_worker;
};

void BM_Baseline_CvRoundTrip(benchmark::State& state)
{
    CvPingPong pingPong;
    uint64_t ops = 0;
    // The worker thread already exists here, so its creation is not timed.
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (unsigned int i = 0; i < kBatch; ++i) {
            pingPong.roundTrip();
        }
        ops += kBatch;
    }
    const double ns = nsPerOp(std::chrono::steady_clock::now() - begun, ops);
    g_cvRoundTripNs.store(ns);
    state.SetItemsProcessed(static_cast<int64_t>(ops));
    state.counters["ns_per_roundtrip"] = ns;
}
BENCHMARK(BM_Baseline_CvRoundTrip)->UseRealTime();

// ---- Message round trip between two TMS threads ------------------------------------------

const char* const kLeft = "CommandName";

// One class plays both sides: with a peer it drives the exchange, without one it answers. The
// benchmark thread only sends the first message of a batch and waits for done; the trips in
// between run in the two message handlers.
class Player : public TMS::AbstractThread {
public:
    Player() : TMS::AbstractThread(5) {}
    ~Player() override
    {
        // An early return from the benchmark leaves the release to this destructor. It happens
        // here, while the members used by the handler still exist.
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        if (peer == nullptr) {  // the answering side
            TMS::AbstractMessage reply;
            // The answer repeats the message id and goes to the sender named in the message, so
            // this side needs no pointer back.
            reply.initialize(TMS::MESSAGE_TYPE_USER, message.messageId());
            (void)reply.sendWithWaiting(message.fromWhere());
            return 0;
        }
        // The driving side: one message in is one round trip done (or the go).
        if (remaining.load() == 0) {
            std::lock_guard<std::mutex> lock(doneMutex);
            done = true;
            doneCv.notify_all();
            return 0;
        }
        // With 100 remaining, the go message lowers the count to 99 and sends request 1. The 99th
        // answer lowers it to 0 and sends request 100, whose answer finds 0 and reports done: 100
        // full trips.
        remaining.fetch_sub(1);
        TMS::AbstractMessage request;
        request.initialize(TMS::MESSAGE_TYPE_USER, 1);
        request.addData(kLeft, "Ping");
        (void)request.sendWithWaiting(*peer);
        return 0;
    }

    TMS::AbstractThread* peer = nullptr;
    // Atomic because the benchmark thread sets it and the driving thread counts it down.
    std::atomic<unsigned int> remaining{0};
    std::mutex doneMutex;
    std::condition_variable doneCv;
    // Guarded by doneMutex.
    bool done = false;
};

void BM_Tms_MessageRoundTrip(benchmark::State& state)
{
    ensureThreadSystem();
    Player ping;
    Player pong;
    const TMS::DataMap& none = TMS::AbstractMessage::getNullDataMap();
    if (ping.initialize("BenchPing", 0, 1, 20000, 20000, 100, 0, none) != 0 ||
        pong.initialize("BenchPong", 0, 1, 20000, 20000, 100, 0, none) != 0 || ping.start(none) != 0 ||
        pong.start(none) != 0) {
        state.SkipWithError("threads could not be started");
        return;
    }
    // Must be set before the first go message, or ping would take the answering side.
    ping.peer = &pong;
    uint64_t ops = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> lock(ping.doneMutex);
            // Cleared before the go message, since a true left from the previous batch would end
            // the wait below at once.
            ping.done = false;
        }
        // Also needed before the go message: with 0 remaining, ping would report done without a
        // single trip.
        ping.remaining.store(kBatch);
        TMS::AbstractMessage go;
        go.initialize(TMS::MESSAGE_TYPE_USER, 0);
        (void)go.sendWithWaiting(ping);
        std::unique_lock<std::mutex> lock(ping.doneMutex);
        // If the batch finished before the lock was taken, done is already true and this returns
        // without sleeping.
        ping.doneCv.wait(lock, [&] { return ping.done; });
        ops += kBatch;
    }
    const double ns = nsPerOp(std::chrono::steady_clock::now() - begun, ops);
    state.SetItemsProcessed(static_cast<int64_t>(ops));
    state.counters["ns_per_roundtrip"] = ns;
    if (g_cvRoundTripNs.load() > 0.0) {
        // 6000 ns against a baseline of 3000 ns gives 2.
        state.counters["ratio"] = ns / g_cvRoundTripNs.load();
    }
    ping.peer = nullptr;
    (void)ping.release();
    (void)pong.release();
}
BENCHMARK(BM_Tms_MessageRoundTrip)->UseRealTime();

// ---- Wake-up latency: signal a sleeping thread, it answers through an atomic ---------------

class CvWaker {
public:
    CvWaker() : m_worker([this] { run(); }) {}
    ~CvWaker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_cv.notify_all();
        m_worker.join();
    }
    // The flag does not count: two calls before the worker runs are served as one. The caller
    // therefore waits for served to rise before waking again.
    void wake()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pending = true;
        }
        // Notified after unlocking, so the woken worker need not wait for this thread to give up
        // the mutex.
        m_cv.notify_one();
    }
    std::atomic<uint64_t> served{0};

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_cv.wait(lock, [this] { return m_pending || m_quit; });
            if (m_quit) {
                return;
            }
            m_pending = false;
            served.fetch_add(1, std::memory_order_release);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_pending = false;
    bool m_quit = false;
    std::thread m_worker;
};

// Spins instead of blocking, so that the benchmark thread's own wake-up stays out of the measured
// time; yielding lets the other thread run if they share a core. The acquire load pairs with the
// release increment of the counter.
void spinUntil(const std::atomic<uint64_t>& counter, uint64_t value)
{
    while (counter.load(std::memory_order_acquire) < value) {
        std::this_thread::yield();
    }
}

void BM_Baseline_CvWakeup(benchmark::State& state)
{
    CvWaker waker;
    uint64_t ops = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        waker.wake();
        // The expected total rises with each wake: the first waits for 1, the second for 2. Only
        // one wake is ever outstanding.
        spinUntil(waker.served, ++ops);
    }
    const double ns = nsPerOp(std::chrono::steady_clock::now() - begun, ops);
    g_cvWakeNs.store(ns);
    state.counters["ns_per_wakeup"] = ns;
}
BENCHMARK(BM_Baseline_CvWakeup)->UseRealTime();

class EventSink : public TMS::AbstractThread {
public:
    EventSink() : TMS::AbstractThread(1) {}
    ~EventSink() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    int onReceiveEvent(unsigned int) override
    {
        // The increment is the whole answer, as in CvWaker, which keeps the two measurements
        // comparable.
        served.fetch_add(1, std::memory_order_release);
        return 0;
    }
    std::atomic<uint64_t> served{0};
};

void BM_Tms_UserEventWakeup(benchmark::State& state)
{
    ensureThreadSystem();
    EventSink sink;
    const TMS::DataMap& none = TMS::AbstractMessage::getNullDataMap();
    if (sink.initialize("BenchEvents", 0, 1, 20000, 20000, 100, 0, none) != 0 || sink.start(none) != 0) {
        state.SkipWithError("thread could not be started");
        return;
    }
    uint64_t ops = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        (void)sink.sendEvent(0);
        // Waits for each event to be handled before sending the next, so that every event is timed
        // by itself.
        spinUntil(sink.served, ++ops);
    }
    const double ns = nsPerOp(std::chrono::steady_clock::now() - begun, ops);
    state.counters["ns_per_wakeup"] = ns;
    if (g_cvWakeNs.load() > 0.0) {
        state.counters["ratio"] = ns / g_cvWakeNs.load();
    }
    (void)sink.release();
}
// Registered after its baseline, so that g_cvWakeNs is filled when both are run.
BENCHMARK(BM_Tms_UserEventWakeup)->UseRealTime();

}  // namespace
