// MD5 over 1 MiB against a plain XOR pass over the same MiB (the cost of
// touching every byte once). BM_Ratio reports MD5 time / XOR time ("ratio").
#include "jlib/jlib_md5.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// One fixed buffer goes through MD5 and through an XOR fold, first in a benchmark each and then
// back to back in one loop that divides the summed times. The buffer is built by the first call to
// data(), so each benchmark calls it before its loop to keep the fill out of the timing.
const uint32_t kSize = 1u << 20;

const std::vector<uint8_t>& data()
{
    static const std::vector<uint8_t> d = [] {
        std::vector<uint8_t> v(kSize);
        uint32_t x = 0x12345678u;
        for (auto& b : v) {
            x = x * 1103515245u + 12345u;
            // The top byte is taken because the low bits of such a generator repeat after short
            // periods.
            b = uint8_t(x >> 24);
        }
        return v;
    }();
    return d;
}

void md5Pass()
{
    jlib_MD5_CTX ctx;
    uint8_t digest[16];
    jlib_MD5Init(&ctx);
    jlib_MD5Update(&ctx, data().data(), kSize);
    jlib_MD5Final(digest, &ctx);
    benchmark::DoNotOptimize(digest);
}

void xorPass()
{
    const uint8_t* p = data().data();
    uint64_t acc = 0;
    // The size must be a multiple of 8, or the last read would pass the end; 1 MiB gives 131072
    // whole words.
    for (uint32_t i = 0; i < kSize; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        acc ^= w;
    }
    // Without this the compiler could drop the loop, as nothing else uses the result.
    benchmark::DoNotOptimize(acc);
}

void BM_MD5(benchmark::State& state)
{
    data();
    for (auto _ : state) {
        md5Pass();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

void BM_XorPass(benchmark::State& state)
{
    data();
    for (auto _ : state) {
        xorPass();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

void BM_Ratio(benchmark::State& state)
{
    data();
    std::chrono::steady_clock::duration md5{}, base{};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        md5Pass();
        auto t1 = std::chrono::steady_clock::now();
        xorPass();
        auto t2 = std::chrono::steady_clock::now();
        md5 += t1 - t0;
        base += t2 - t1;
    }
    const double m = std::chrono::duration<double>(md5).count();
    const double b = std::chrono::duration<double>(base).count();
    state.counters["ratio"] = (b > 0.0) ? m / b : 0.0;
}

BENCHMARK(BM_MD5);
BENCHMARK(BM_XorPass);
BENCHMARK(BM_Ratio);

}  // namespace
