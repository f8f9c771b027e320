// A 50 MiB folder written into a container at level 6 and read back out of it,
// measured in the same run against zlib: the write against compress2 of the
// same bytes in memory; the read (every file block's contents streamed out of
// the container file) against reading the same file and uncompressing its
// streams. Counters: "ratio" is our time over the baseline's; MB/s for both.
// The extraction of every block into a file is measured alone (it writes
// 50 MiB to disk, which no baseline does).
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 50;
const size_t kFileSize = 1u << 20;
// Goes to the container's blocks and to compress2 alike, so both sides of the write comparison
// must keep sharing it.
const int kLevel = 6;
const unsigned char kMask = 0x5A;
const unsigned char kUuid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Text-like bytes that deflate to roughly a third.
std::string makeContents(unsigned seed)
{
    static const char* const words[] = {"fader ", "scene ", "library ", "channel ", "mute ", "gain ", "eq ",
                                        "dynamics ", "bus ", "matrix ", "0.5 ", "-12.0 ", "\n", "on ", "off "};
    std::string out;
    out.reserve(kFileSize);
    // The same seed gives the same bytes on every run; unsigned arithmetic wraps at 32 bits. Seed
    // 0 starts at 7, and the first step makes 3429651764.
    unsigned state = seed * 2654435761u + 7;
    while (out.size() < kFileSize) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so the word is picked by the upper
        // half: 3429651764 >> 16 is 52332, and 52332 % 15 is 12, the newline.
        out += words[(state >> 16) % (sizeof(words) / sizeof(words[0]))];
        // The low byte runs through all its 256 values in turn, so one word in 256 is followed by
        // an extra, mostly arbitrary byte.
        if ((state & 0xFF) == 0) {
            out += static_cast<char>(state >> 8);
        }
    }
    // The last word may overshoot the size by a few bytes. The cut makes each file exactly
    // kFileSize long, which both read paths check for.
    out.resize(kFileSize);
    return out;
}

// The input in two forms: files on disk for the container and the same bytes in memory for
// compress2. The other paths are built from root, so root must stay declared before them; the
// process id in it keeps parallel runs apart.
struct Fixture {
    std::string root = (fs::temp_directory_path() / ("zq_bench_container_" + std::to_string(::getpid()))).string();
    std::string source = root + "/source";
    std::string target = root + "/target";
    std::string container = root + "/show.zqf";
    std::vector<std::string> names;
    std::vector<std::string> contents;
    std::vector<std::string> compressed;

    Fixture()
    {
        fs::create_directories(source);
        for (int i = 0; i < kFiles; ++i) {
            names.push_back("file" + std::to_string(i) + ".dat");
            contents.push_back(makeContents(static_cast<unsigned>(i)));
            std::ofstream out(source + "/" + names.back(), std::ios::binary);
            out.write(contents.back().data(), static_cast<std::streamsize>(contents.back().size()));
        }
        // One slot for each file, as compressAll writes by index.
        compressed.resize(kFiles);
    }
    ~Fixture()
    {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// Built at the first call and kept until the program ends. The benchmarks call it before their
// loops, so making the 50 files is not timed.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

double secondsOf(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Starts from an empty container at each call, so the caller's timing covers setting up the blocks
// as well as writing the file.
bool writeContainer(Fixture& f)
{
    FILECACHE::MBDFFileBlock::useThisBlock();
    FILECACHE::MBDF container;
    if (container.initialize("ProjectFile", "ZQ", 1, kUuid, 16) != 0) {
        return false;
    }
    for (const std::string& name : f.names) {
        FILECACHE::MBDFFileBlock block;
        if (block.initialize(nullptr, false, f.source.c_str(), name.c_str(), false, kLevel, kMask, nullptr) != 0 ||
            container.addBlock(block) != 0) {
            return false;
        }
    }
    return container.writeFile(f.container.c_str(), nullptr, nullptr) == 0;
}

// Where each block's zlib stream lies in the container file.
struct Stream {
    unsigned long long offset;
    unsigned int size;
};

bool locateStreams(Fixture& f, std::vector<Stream>& streams)
{
    FILECACHE::MBDF container;
    if (container.readFile(f.container.c_str(), false, nullptr, nullptr, false) != 0) {
        return false;
    }
    streams.clear();
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        // The stream begins behind the block's fixed header and its option bytes, counted from the
        // start of the file.
        const FILECACHE::MBDFAbstractBlock& block = container.block(it);
        streams.push_back({container.offset64(it) + FILECACHE::MBDFAbstractBlock::FIXED_HEADER_SIZE +
                               block.optionSize(true),
                           block.dataSize()});
    }
    // A missing block would give the zlib side less to do than expected, so the setup fails
    // instead.
    return streams.size() == static_cast<size_t>(kFiles);
}

// Reads the container's block list and calls use(block, accessor at the
// block) for every block, until one answers false.
template <typename Use>
bool forEachBlock(Fixture& f, Use use)
{
    // The block list is read anew at each call and so counts towards the container's time, while
    // the baseline gets its stream positions from locateStreams before the timing starts.
    FILECACHE::MBDF container;
    if (container.readFile(f.container.c_str(), false, nullptr, nullptr, false) != 0) {
        return false;
    }
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        FILECACHE::MBDFFileBlock* block = container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        FILECACHE::FileAccessor accessor;
        // The order matters: use runs only with a block of the right type and an accessor that was
        // filled successfully.
        if (block == nullptr || container.blockAccessor(&accessor, it) != 0 || !use(*block, accessor)) {
            return false;
        }
    }
    return true;
}

// Every block's contents through the container's piece-by-piece reader.
bool readContainer(Fixture& f, std::string& scratch)
{
    scratch.resize(kFileSize);
    return forEachBlock(f, [&](FILECACHE::MBDFFileBlock& block, FILECACHE::FileAccessor& accessor) {
        FILECACHE::StreamHandle* handle = nullptr;
        if (block.streamOpenFile(&handle, accessor) != 0) {
            return false;
        }
        size_t total = 0;
        unsigned int count = 0;
        // A count of 0 marks the end, so even a file that fits into one piece takes a second call.
        // Each piece overwrites the one before; only the length is added up.
        do {
            if (block.streamReadFile(&scratch[0], &count, static_cast<unsigned int>(scratch.size()), accessor,
                                     handle) != 0) {
                return false;
            }
            total += count;
        } while (count != 0);
        // Closing comes first in the condition, so the stream is closed even if the total turns
        // out wrong.
        return block.streamCloseFile(handle, accessor) == 0 && total == kFileSize;
    });
}

// The same file read whole and its streams uncompressed in memory.
bool uncompressContainer(Fixture& f, const std::vector<Stream>& streams, std::string& file, std::string& scratch)
{
    // Opened at its end, so that tellg gives the file's size; the read then has to go back to 0.
    std::ifstream in(f.container, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    file.resize(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(&file[0], static_cast<std::streamsize>(file.size()))) {
        return false;
    }
    scratch.resize(kFileSize);
    for (const Stream& s : streams) {
        // uncompress takes the room in the buffer through length and returns the real size in it,
        // so it is set again for each stream.
        uLongf length = static_cast<uLongf>(scratch.size());
        // The range is checked before zlib gets the pointer; the sum is 64 bits wide, as offset
        // is.
        if (s.offset + s.size > file.size() ||
            uncompress(reinterpret_cast<Bytef*>(&scratch[0]), &length,
                       reinterpret_cast<const Bytef*>(file.data() + s.offset), static_cast<uLong>(s.size)) != Z_OK ||
            length != kFileSize) {
            return false;
        }
    }
    return true;
}

bool exportContainer(Fixture& f)
{
    return forEachBlock(f, [&](FILECACHE::MBDFFileBlock& block, FILECACHE::FileAccessor& accessor) {
        return block.streamExportFile(f.target.c_str(), accessor) == 0;
    });
}

bool compressAll(Fixture& f)
{
    for (int i = 0; i < kFiles; ++i) {
        // compressBound is the worst case, so compress2 cannot run out of room; length then holds
        // the real size and the string is cut to it.
        uLongf length = compressBound(static_cast<uLong>(f.contents[i].size()));
        f.compressed[i].resize(length);
        if (compress2(reinterpret_cast<Bytef*>(&f.compressed[i][0]), &length,
                      reinterpret_cast<const Bytef*>(f.contents[i].data()), static_cast<uLong>(f.contents[i].size()),
                      kLevel) != Z_OK) {
            return false;
        }
        f.compressed[i].resize(length);
    }
    return true;
}

// Both times are sums over all iterations. With 3 iterations, 6 s for ours and 5 s for the
// baseline, the counters show 25 and 30 MB/s and a ratio of 1.2; above 1 the container is slower.
void report(benchmark::State& state, double ours, double base)
{
    const double mb = static_cast<double>(kFiles * kFileSize) / (1024.0 * 1024.0);
    state.counters["ours_MBps"] = benchmark::Counter(mb * state.iterations() / ours);
    state.counters["zlib_MBps"] = benchmark::Counter(mb * state.iterations() / base);
    state.counters["ratio"] = benchmark::Counter(ours / base);
    // The library divides these bytes by its own time for the loop, which covers both sides; the
    // speed of each side is in the counters above.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * kFileSize);
}

void BM_ContainerWrite_vs_compress2(benchmark::State& state)
{
    Fixture& f = fixture();
    double ours = 0;
    double base = 0;
    for (auto _ : state) {
        // The two sides take turns within an iteration, so a change in the machine's load tends to
        // touch both.
        auto start = std::chrono::steady_clock::now();
        if (!writeContainer(f)) {
            state.SkipWithError("container write failed");
            return;
        }
        ours += secondsOf(start);
        start = std::chrono::steady_clock::now();
        if (!compressAll(f)) {
            state.SkipWithError("compress2 failed");
            return;
        }
        base += secondsOf(start);
    }
    report(state, ours, base);
}
BENCHMARK(BM_ContainerWrite_vs_compress2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ContainerRead_vs_uncompress(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<Stream> streams;
    // Writes its own container, so it runs without the write benchmark before it. The positions
    // hold for the whole loop because nothing rewrites the file.
    if (!writeContainer(f) || !locateStreams(f, streams)) {
        state.SkipWithError("setup failed");
        return;
    }
    std::string scratch, file;
    double ours = 0;
    double base = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!readContainer(f, scratch)) {
            state.SkipWithError("container read failed");
            return;
        }
        ours += secondsOf(start);
        start = std::chrono::steady_clock::now();
        if (!uncompressContainer(f, streams, file, scratch)) {
            state.SkipWithError("uncompress failed");
            return;
        }
        base += secondsOf(start);
    }
    report(state, ours, base);
}
BENCHMARK(BM_ContainerRead_vs_uncompress)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ContainerExport(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!writeContainer(f)) {
        state.SkipWithError("setup failed");
        return;
    }
    // No clock of its own here: with no baseline in the loop, the library's time is the export's.
    for (auto _ : state) {
        if (!exportContainer(f)) {
            state.SkipWithError("container export failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * kFileSize);
}
BENCHMARK(BM_ContainerExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
