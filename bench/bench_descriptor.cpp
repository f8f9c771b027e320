// Loading a descriptor of 10 000 parameters from memory (root built, build
// finished with defaults written) against Expat parsing the same text with
// no callbacks, in the same 256-byte pieces. BM_Ratio reports load / parse
// ("ratio").
#include <benchmark/benchmark.h>

#include <expat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

// Builds one XML text in memory and times two consumers of it: load() turns it into a fresh
// MMS::Field tree through MMS::XmlParser, and expatOnly() pushes the same bytes through a bare
// Expat parser. Both abort on an error, so a failed run never yields a time. Each benchmark calls
// quiet() before its loop, which sets the debug mode and generates the text ahead of the
// measurement.
const unsigned int kCollections = 100;
const unsigned int kParametersPerCollection = 100;
// Has to equal the name attribute that descriptor() writes out literally in the function element.
const char* const kRoot = "Bench";

// descriptor() picks entries by p % 5 and treats index 3, the float, as the one that takes
// fractional limits. Reordering or extending the table means changing both of those expressions.
const char* const kTypes[] = {"int16_t", "uint8_t", "int32_t", "float", "uint16_t"};

// 100 collections of 100 parameters, every one with range, default, step and unit.
const std::string& descriptor()
{
    static const std::string text = [] {
        // With the constants above this declares 101 collections, 10000 parameters and a
        // stringsize of 40000. The numbers are derived, so changing a constant keeps the header in
        // step with the body.
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<function name=\"Bench\" version=\"01.00.00\" ";
        out += "collections=\"" + std::to_string(kCollections + 1) + "\" parameters=\"" +
               std::to_string(kCollections * kParametersPerCollection) + "\" datasize=\"0\" stringsize=\"" +
               std::to_string(kCollections * kParametersPerCollection * 4) + "\">\n<collections>\n";
        for (unsigned int c = 0; c < kCollections; ++c) {
            out += "<collection name=\"Channel" + std::to_string(c) + "\" arraysize=\"2\">\n";
            for (unsigned int p = 0; p < kParametersPerCollection; ++p) {
                const char* type = kTypes[p % 5];
                const bool real = (p % 5 == 3);
                // Array sizes cycle 1, 2, 3, 4 while types cycle through five, so the 20
                // combinations of type and size each occur once in every 20 parameters, five times
                // per collection.
                out += "  <parameter name=\"Prm" + std::to_string(p) + "\" type=\"" + type + "\" arraysize=\"" +
                       std::to_string(1 + p % 4) + "\">";
                // The integer branch keeps to 0..100 because the same text serves every integer
                // type in the table, down to uint8_t.
                out += real ? "<minimum>-1.0</minimum><maximum>1.0</maximum><default>0.5</default><step>0.1</step>"
                            : "<minimum>0</minimum><maximum>100</maximum><default>10</default><step>1</step>";
                out += "<unit>dB</unit></parameter>\n";
            }
            out += "</collection>\n";
        }
        out += "</collections>\n</function>\n";
        return out;
    }();
    return text;
}

struct FieldDeleter {
    void operator()(MMS::Field* field) const { delete field; }
};
using FieldPtr = std::unique_ptr<MMS::Field, FieldDeleter>;

// The nothrow form returns null when memory runs out, which is what makes the check below
// meaningful; callers can rely on a non-null pointer.
FieldPtr newField()
{
    FieldPtr field(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
    if (!field) {
        std::abort();
    }
    return field;
}

void load(MMS::IField* field)
{
    const std::string& text = descriptor();
    // The three lengths count the terminating zero: 10 for "mms_Bench", 6 for "Bench", and size()
    // + 1 for the text.
    const unsigned int result = MMS::XmlParser::Parse(field, "mms_Bench", 10, kRoot, 6, text.c_str(),
                                                      static_cast<unsigned int>(text.size() + 1),
                                                      MMS::BUILD_OPTION_FINISH);
    if (result != 0) {
        std::abort();
    }
}

void expatOnly()
{
    const std::string& text = descriptor();
    // An Expat parser that has been given its final piece cannot take another document, so each
    // call creates and frees its own; that cost is part of the measured time.
    XML_Parser parser = XML_ParserCreate(nullptr);
    const char* data = text.data();
    std::size_t remaining = text.size();
    while (true) {
        const std::size_t piece = remaining < MMS::XmlParser::kChunkSize ? remaining : MMS::XmlParser::kChunkSize;
        // The final flag goes with the last real piece, never with an extra empty one. For 600
        // bytes the pieces are 256, 256 and 88; for exactly 512 bytes the second piece of 256 is
        // already the last.
        const bool last = remaining <= MMS::XmlParser::kChunkSize;
        if (XML_Parse(parser, data, static_cast<int>(piece), last ? 1 : 0) == XML_STATUS_ERROR) {
            std::abort();
        }
        if (last) {
            break;
        }
        data += piece;
        remaining -= piece;
    }
    XML_ParserFree(parser);
}

void quiet()
{
    // The comma expression runs dbgSetDbgMode(0) once, when the static is initialized on the first
    // call.
    static const bool once = (dbgSetDbgMode(0), true);
    (void)once;
    descriptor();
}

void BM_LoadDescriptor(benchmark::State& state)
{
    quiet();
    for (auto _ : state) {
        state.PauseTiming();
        FieldPtr field = newField();
        state.ResumeTiming();
        load(field.get());
        state.PauseTiming();
        // The tree is destroyed while timing is paused; left to the end of the scope, its deletion
        // would be counted as loading.
        field.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(descriptor().size()));
    state.counters["parameters"] = kCollections * kParametersPerCollection;
}

void BM_ExpatNoCallbacks(benchmark::State& state)
{
    quiet();
    for (auto _ : state) {
        expatOnly();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(descriptor().size()));
}

void BM_Ratio(benchmark::State& state)
{
    quiet();
    std::chrono::steady_clock::duration loading{}, parsing{};
    for (auto _ : state) {
        // Construction happens before t0 and destruction after t2, at the end of the loop body, so
        // neither enters the ratio. The two sides alternate within each iteration, so a slow drift
        // in machine speed affects both.
        FieldPtr field = newField();
        const auto t0 = std::chrono::steady_clock::now();
        load(field.get());
        const auto t1 = std::chrono::steady_clock::now();
        expatOnly();
        const auto t2 = std::chrono::steady_clock::now();
        loading += t1 - t0;
        parsing += t2 - t1;
    }
    const double l = std::chrono::duration<double>(loading).count();
    const double p = std::chrono::duration<double>(parsing).count();
    state.counters["ratio"] = (p > 0.0) ? l / p : 0.0;
}

BENCHMARK(BM_LoadDescriptor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpatNoCallbacks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace
