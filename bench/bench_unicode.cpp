// UTF-8 <-> UTF-16LE through JLIB::JString against a plain hand-written
// converter over the same text. BM_Ratio reports JString time / hand time
// ("ratio").
#include "jlib/JString.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Times two ways of converting one text in both directions. The text is built once, in both
// encodings, by a function-local static. A Converter owns the string object and the output buffer
// that its four methods share, so the buffer is allocated before the timed loops start. Each row
// of kCases pairs a JString method with its hand-written counterpart, and the benchmark argument
// picks the row. Two benchmarks time one side alone, while BM_Ratio times both sides in one run.
typedef JLIB::JString<JLIB::JUnicode> UString;

// Mixed text: ASCII names, Latin-1, Japanese and a few 4-byte characters.
std::string sampleUtf8()
{
    const std::string piece =
        "Ch 01 Vocal / Kick In / \xC3\xA9t\xC3\xA9 \xE3\x83\x9C\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xAB "
        "\xE5\x85\xA5\xE5\x8A\x9B \xF0\x9F\x8E\xA4 Main L/R \xE2\x86\x92 Matrix 3; ";
    std::string s;
    // Appends whole copies, so no multi-byte sequence is cut at the end. The piece has 78 bytes,
    // so the loop ends after 52 copies with 4056 bytes.
    while (s.size() < 4000) {
        s += piece;
    }
    return s;
}

struct Text {
    std::string utf8;
    std::vector<unsigned char> utf16;
    unsigned int chars = 0;
    Text()
    {
        utf8 = sampleUtf8();
        UString s(static_cast<unsigned int>(utf8.size()), JLIB::JAllocator<JLIB::JUnicode>(0, "bench"));
        s.fromUTF8(reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<unsigned int>(utf8.size()));
        chars = s.size();
        // Four bytes, a surrogate pair, are the most one character takes in UTF-16; the 2 extra
        // bytes leave room for a closing zero unit.
        utf16.resize(chars * 4 + 2);
        unsigned int written = 0;
        s.toUTF16LE(utf16.data(), static_cast<unsigned int>(utf16.size()), &written);
        // Takes one 16-bit unit off the reported length. handUtf16To8 converts every unit it is
        // given, so a closing zero left in here would be encoded as a character.
        utf16.resize(written - 2);
    }
};

const Text& text()
{
    static const Text t;
    return t;
}

// Baseline: a straightforward converter with the same validity rules.
size_t handUtf8To16(const unsigned char* in, size_t n, unsigned char* out)
{
    size_t o = 0;
    size_t i = 0;
    while (i < n) {
        uint32_t c = in[i];
        size_t len = 1;
        if (c >= 0xF0) {
            c &= 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            c &= 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            c &= 0x1F;
            len = 2;
        }
        // A sequence whose last bytes are missing ends the conversion before in[i + k] could read
        // past n; the zero unit is still appended.
        if (i + len > n) {
            break;
        }
        // Each continuation byte adds six bits below those of the lead byte. For E3 83 9C, c goes
        // from 0x3 to 0xC3 to 0x30DC.
        for (size_t k = 1; k < len; ++k) {
            c = (c << 6) | (in[i + k] & 0x3F);
        }
        i += len;
        if (c > 0xFFFF) {
            // For U+1F3A4 the offset 0xF3A4 gives hi 0xD83C and lo 0xDFA4, stored low byte first
            // as 3C D8 A4 DF. The low half can mask c itself because 0x10000 has no bits among the
            // lowest ten.
            const uint32_t hi = 0xD800 + ((c - 0x10000) >> 10);
            const uint32_t lo = 0xDC00 + (c & 0x3FF);
            out[o++] = uint8_t(hi);
            out[o++] = uint8_t(hi >> 8);
            out[o++] = uint8_t(lo);
            out[o++] = uint8_t(lo >> 8);
        } else {
            out[o++] = uint8_t(c);
            out[o++] = uint8_t(c >> 8);
        }
    }
    // The closing zero unit is counted in the result, and out must have room for it; the function
    // has no size to check against.
    out[o++] = 0;
    out[o++] = 0;
    return o;
}

size_t handUtf16To8(const unsigned char* in, size_t n, unsigned char* out)
{
    size_t o = 0;
    for (size_t i = 0; i + 1 < n; i += 2) {
        uint32_t c = uint32_t(in[i]) | (uint32_t(in[i + 1]) << 8);
        // The test on i + 3 keeps the read of the second unit inside the input.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < n) {
            const uint32_t lo = uint32_t(in[i + 2]) | (uint32_t(in[i + 3]) << 8);
            // Undoes the split: 0xD83C and 0xDFA4 give 0x3C << 10 | 0x3A4 = 0xF3A4, and adding
            // 0x10000 restores U+1F3A4.
            c = 0x10000 + (((c & 0x3FF) << 10) | (lo & 0x3FF));
            i += 2;
        }
        if (c < 0x80) {
            out[o++] = uint8_t(c);
        } else if (c < 0x800) {
            out[o++] = uint8_t(0xC0 | (c >> 6));
            out[o++] = uint8_t(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out[o++] = uint8_t(0xE0 | (c >> 12));
            out[o++] = uint8_t(0x80 | ((c >> 6) & 0x3F));
            out[o++] = uint8_t(0x80 | (c & 0x3F));
        } else {
            out[o++] = uint8_t(0xF0 | (c >> 18));
            out[o++] = uint8_t(0x80 | ((c >> 12) & 0x3F));
            out[o++] = uint8_t(0x80 | ((c >> 6) & 0x3F));
            out[o++] = uint8_t(0x80 | (c & 0x3F));
        }
    }
    out[o++] = 0;
    return o;
}

struct Converter {
    UString str;
    std::vector<unsigned char> out;
    // An ASCII byte doubles in size as UTF-16, the largest growth in either direction for this
    // text, so twice the UTF-8 size plus 16 also covers the terminator. Calling text() here builds
    // the sample before any timing starts.
    Converter() : str(text().chars + 16, JLIB::JAllocator<JLIB::JUnicode>(0, "bench")), out(text().utf8.size() * 2 + 16) {}

    void jstring8to16()
    {
        const Text& t = text();
        str.fromUTF8(reinterpret_cast<const unsigned char*>(t.utf8.data()), static_cast<unsigned int>(t.utf8.size()));
        unsigned int written = 0;
        str.toUTF16LE(out.data(), static_cast<unsigned int>(out.size()), &written);
        benchmark::DoNotOptimize(written);
    }
    void hand8to16()
    {
        const Text& t = text();
        size_t n = handUtf8To16(reinterpret_cast<const unsigned char*>(t.utf8.data()), t.utf8.size(), out.data());
        benchmark::DoNotOptimize(n);
    }
    void jstring16to8()
    {
        const Text& t = text();
        str.fromUTF16LE(t.utf16.data(), static_cast<unsigned int>(t.utf16.size()));
        unsigned int written = 0;
        str.toUTF8(out.data(), static_cast<unsigned int>(out.size()), &written);
        benchmark::DoNotOptimize(written);
    }
    void hand16to8()
    {
        const Text& t = text();
        size_t n = handUtf16To8(t.utf16.data(), t.utf16.size(), out.data());
        benchmark::DoNotOptimize(n);
    }
};

typedef void (Converter::*Step)();

// The row number is the benchmark argument, so a new row also needs a larger upper bound in the
// DenseRange calls below.
const struct {
    const char* name;
    Step ours;
    Step baseline;
} kCases[] = {
    {"utf8->utf16le", &Converter::jstring8to16, &Converter::hand8to16},
    {"utf16le->utf8", &Converter::jstring16to8, &Converter::hand16to8},
};

void BM_JString(benchmark::State& state)
{
    const auto& c = kCases[state.range(0)];
    Converter conv;
    for (auto _ : state) {
        (conv.*c.ours)();
        // Makes the compiler treat the bytes written to the output buffer as used, so the stores
        // cannot be dropped.
        benchmark::ClobberMemory();
    }
    // Both directions count the UTF-8 size, so their byte rates refer to the same amount of text.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text().utf8.size()));
    state.SetLabel(c.name);
}

void BM_HandLoop(benchmark::State& state)
{
    const auto& c = kCases[state.range(0)];
    Converter conv;
    for (auto _ : state) {
        (conv.*c.baseline)();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text().utf8.size()));
    state.SetLabel(c.name);
}

// Both converters in alternating batches; the counter is the time ratio.
void BM_Ratio(benchmark::State& state)
{
    const auto& c = kCases[state.range(0)];
    Converter conv;
    // One clock reading spans 16 conversions, which keeps the cost of reading the clock small
    // beside the work.
    const int batch = 16;
    std::chrono::steady_clock::duration ours{}, base{};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            (conv.*c.ours)();
        }
        // Ends the first batch and starts the second, so no time between them goes uncounted.
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            (conv.*c.baseline)();
        }
        auto t2 = std::chrono::steady_clock::now();
        ours += t1 - t0;
        base += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double o = std::chrono::duration<double>(ours).count();
    const double b = std::chrono::duration<double>(base).count();
    // Above 1 means JString took longer; 0 stands for a baseline with no measured time.
    state.counters["ratio"] = (b > 0.0) ? o / b : 0.0;
    state.SetLabel(c.name);
}

BENCHMARK(BM_JString)->DenseRange(0, 1);
BENCHMARK(BM_HandLoop)->DenseRange(0, 1);
BENCHMARK(BM_Ratio)->DenseRange(0, 1);

}  // namespace
