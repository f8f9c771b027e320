// Decoding one full meter datagram (header check and 40 blocks handed to an
// accessor that reads every value) against copying the same 1400 bytes
// once. BM_Ratio reports decode time / copy time per datagram.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "JMDP/jmdp_MeterBuffer.h"
#include "JMDP/jmdp_MeterDatagram.h"

namespace {

// Measures what reading a meter datagram costs beside merely moving its bytes. One prebuilt
// datagram, shared by all passes, goes either through readMeterDatagram into a summing accessor or
// through memcpy into a static buffer. Two benchmarks time the passes separately with a byte rate,
// and the third times batches of 64 of each in turn and divides the totals.
const JMDP::SendProductId kSender(192, 168, 0, 128, 0, 0, 0, 0);

const std::vector<unsigned char>& datagram()
{
    // Built by the first caller and kept for the whole run, so later passes pay only for the check
    // of the static.
    static const std::vector<unsigned char> d = [] {
        JMDP::MeterBuffer buffer;
        buffer.initialize(kSender, "ZQ", 1400);
        unsigned char values[26];
        for (unsigned int i = 0; i < sizeof values; ++i) {
            // Gives 0, 4, 8 up to 100, which fits a byte; one block's values add up to 1300.
            values[i] = static_cast<unsigned char>(i * 4);
        }
        // Adds blocks with a rising first id number until addBlock returns non-zero, so the loop
        // body stays empty and the buffer's limit decides how many blocks there are.
        for (unsigned char c = 0; buffer.addBlock(JMDP::METERFORMAT_LEVEL, JMDP::MeterId(c, 0, 0), values, 0,
                                                  sizeof values) == 0;
             ++c) {
        }
        return std::vector<unsigned char>(buffer.buffPointer(), buffer.buffPointer() + buffer.size());
    }();
    return d;
}

struct Sum : JMDP::IClientMeterDataAccessor {
    unsigned int total = 0;
    unsigned int decodeMeterPacket(const JMDP::MeterDataBlockHeader&, const unsigned char* data,
                                   unsigned int size) override
    {
        for (unsigned int i = 0; i < size; ++i) {
            // Touching every byte makes the decode pay for its data; decodePass then hands the
            // total to DoNotOptimize so the loop can't be removed.
            total += data[i];
        }
        return 0;
    }
};

void decodePass()
{
    Sum sum;
    const std::vector<unsigned char>& d = datagram();
    benchmark::DoNotOptimize(JMDP::readMeterDatagram(d.data(), static_cast<unsigned int>(d.size()), kSender, "ZQ", &sum));
    benchmark::DoNotOptimize(sum.total);
}

void copyPass()
{
    static unsigned char target[2048];
    const std::vector<unsigned char>& d = datagram();
    std::memcpy(target, d.data(), d.size());
    benchmark::DoNotOptimize(target);
    // Makes the compiler assume the copied bytes are read, or it could drop the memcpy.
    benchmark::ClobberMemory();
}

void BM_JmdpDecode(benchmark::State& state)
{
    for (auto _ : state) {
        decodePass();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datagram().size()));
}

void BM_DatagramCopy(benchmark::State& state)
{
    for (auto _ : state) {
        copyPass();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datagram().size()));
}

void BM_Ratio(benchmark::State& state)
{
    // Builds the datagram before the first clock read, so its construction isn't charged to the
    // decode side.
    datagram();
    std::chrono::steady_clock::duration decode{}, base{};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 64; ++i) {
            decodePass();
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 64; ++i) {
            copyPass();
        }
        auto t2 = std::chrono::steady_clock::now();
        // The middle clock read ends one batch and starts the other, leaving no untimed gap
        // between them.
        decode += t1 - t0;
        base += t2 - t1;
    }
    const double d = std::chrono::duration<double>(decode).count();
    const double b = std::chrono::duration<double>(base).count();
    state.counters["ratio"] = (b > 0.0) ? d / b : 0.0;
}

BENCHMARK(BM_JmdpDecode);
BENCHMARK(BM_DatagramCopy);
BENCHMARK(BM_Ratio);

}  // namespace
