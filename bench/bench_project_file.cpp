// Saving and loading the project of a full show (current state, both scene
// banks with 100 scenes each, both library banks) through the project file,
// against packing the same folders with zlib alone (read, compress2 at level
// 6, one output file; and back) in the same run. "ratio" is our time over
// the baseline's.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_ProjectFile.h"

namespace fs = std::filesystem;

namespace {

// Sizes in bytes through the shift by 10: 48 KiB is 49152, 6 KiB is 6144 and 256 KiB is 262144.
const size_t kSceneSize = 48u << 10;
const size_t kPresetSize = 6u << 10;
const size_t kBackupSize = 256u << 10;

// Set by Show's constructor and read by dataFolder, which is a plain function and has no object to
// take the root from.
std::string g_Root;

// Maps a folder id to a path below g_Root. Id 0 is the root itself, id 4 is the scene list, and
// ids from 8 up give an empty string.
std::string dataFolder(unsigned int id, bool)
{
    // The position in this table is the id, so the order matters and the bound of 8 below must
    // match the number of entries.
    static const char* const kSub[] = {"", "/Current", "/CurrentList", "/CurrentUnloadable",
                                       "/SceneList", "/Library", "/UserAccount", "/System"};
    return id < 8 ? g_Root + kSub[id] : std::string();
}

// Parameter-dump-like bytes: runs of small values with some noise.
std::string makeContents(size_t size, unsigned seed)
{
    std::string out(size, '\0');
    // The state depends only on the seed, so each run builds the same bytes while files with
    // different seeds get different noise.
    unsigned state = seed * 2654435761u + 11;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Noise is written when the top four bits are zero, about one byte in 16. Otherwise the
        // value rises by one every 16 bytes and wraps after 1024: byte 40 gives 2, byte 1040 gives
        // 1.
        out[i] = (state >> 28) == 0 ? static_cast<char>(state >> 8) : static_cast<char>((i / 16) & 0x3F);
    }
    return out;
}

// Owns the folder tree on disk: the constructor writes it and the destructor removes it. The order
// of paths is also the record order of the zlib file, so it must not change between packing and
// unpacking.
struct Show {
    std::vector<std::string> paths;
    std::string storage;
    std::string zlibFile;

    Show()
    {
        // The process id keeps the folders of simultaneous runs apart.
        g_Root = (fs::temp_directory_path() / ("zq_bench_project_" + std::to_string(::getpid()))).string();
        storage = g_Root + "/Storage";
        zlibFile = storage + "/show.z";
        fs::create_directories(storage);
        unsigned seed = 1;
        // Creates the folder, records the path and writes the contents. The seed advances per
        // file, so no two files share their noise pattern.
        const auto add = [&](const std::string& folder, const std::string& name, size_t size) {
            fs::create_directories(folder);
            paths.push_back(folder + "/" + name);
            std::ofstream out(paths.back(), std::ios::binary);
            const std::string bytes = makeContents(size, seed++);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        };
        add(g_Root + "/Current", "CurrentBackupFile.bup", kBackupSize);
        add(g_Root + "/CurrentList", "CurrentListBackupFile.bup", kBackupSize / 8);
        // Each bank gets 100 scenes and 50 presets, which with the two backup files makes 302
        // files of 10488 KiB in total.
        for (const char* bank : {"A", "B"}) {
            for (int i = 0; i < 100; ++i) {
                char name[16];
                std::snprintf(name, sizeof(name), "%s%02d.zqs", bank, i);
                add(g_Root + "/SceneList/Bank" + bank, name, kSceneSize);
            }
            for (int i = 0; i < 50; ++i) {
                add(g_Root + "/Library/Bank" + bank, "Preset" + std::to_string(i) + ".zqp", kPresetSize);
            }
        }
        MMSFUNC::FieldFactory::setDefaultFolderFunction([](const char*) { return std::string(ZQ_RESOURCES_DIR) +
                                                                                 "/Descriptor"; });
        // Installed after g_Root is set, because dataFolder builds its paths from it.
        MMSFUNC::setUserDataFolderFunction(dataFolder);
    }
    ~Show()
    {
        std::error_code ignored;
        // The error_code overload is used so that a failed removal does not throw out of the
        // destructor.
        fs::remove_all(g_Root, ignored);
    }
    // Sums the listed source files only; the packed outputs in the storage folder are not counted.
    size_t bytes() const
    {
        size_t total = 0;
        for (const std::string& p : paths) {
            total += fs::file_size(p);
        }
        return total;
    }
};

// Built on the first call and shared by both benchmarks, which call it before their loops so that
// creating the files is not timed. The tree is removed at program exit.
Show& show()
{
    static Show s;
    return s;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes one record per file: raw size, packed size, then the compressed bytes. No names are
// stored.
bool zlibPack(const Show& s)
{
    std::ofstream out(s.zlibFile, std::ios::binary | std::ios::trunc);
    std::string packed;
    for (const std::string& p : s.paths) {
        const std::string bytes = readAll(p);
        // Worst-case size for this input; compress2 replaces it with the real length, which is
        // what gets written.
        uLongf length = compressBound(static_cast<uLong>(bytes.size()));
        packed.resize(length);
        if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                      static_cast<uLong>(bytes.size()), 6) != Z_OK) {
            return false;
        }
        const unsigned int sizes[2] = {static_cast<unsigned int>(bytes.size()), static_cast<unsigned int>(length)};
        out.write(reinterpret_cast<const char*>(sizes), sizeof(sizes));
        out.write(packed.data(), static_cast<std::streamsize>(length));
    }
    return static_cast<bool>(out);
}

// Walks the records in step with s.paths and writes each file back to its original place, so the
// sources hold the same bytes afterwards.
bool zlibUnpack(const Show& s)
{
    const std::string all = readAll(s.zlibFile);
    size_t at = 0;
    std::string bytes;
    for (const std::string& p : s.paths) {
        unsigned int sizes[2];
        // Stops when the remaining bytes cannot hold the two sizes of the next record.
        if (at + sizeof(sizes) > all.size()) {
            return false;
        }
        std::memcpy(sizes, all.data() + at, sizeof(sizes));
        at += sizeof(sizes);
        bytes.resize(sizes[0]);
        // Goes in as the room in the buffer and comes back as the number of bytes unpacked.
        uLongf length = sizes[0];
        if (uncompress(reinterpret_cast<Bytef*>(&bytes[0]), &length, reinterpret_cast<const Bytef*>(all.data() + at),
                       sizes[1]) != Z_OK) {
            return false;
        }
        at += sizes[1];
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(length));
    }
    return true;
}

double seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes total seconds and reports the mean per iteration: 2 s over 5 iterations gives 400 ms. The
// byte rate rests on the whole loop, which runs both sides, so it is not the speed of either one.
void report(benchmark::State& state, double ours, double base, size_t bytes)
{
    state.counters["ours_ms"] = benchmark::Counter(1000.0 * ours / state.iterations());
    state.counters["zlib_ms"] = benchmark::Counter(1000.0 * base / state.iterations());
    state.counters["ratio"] = benchmark::Counter(ours / base);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ProjectSave_vs_zlib(benchmark::State& state)
{
    Show& s = show();
    MMSFUNC::FieldCollectionForZQ collection;
    double ours = 0;
    double base = 0;
    for (auto _ : state) {
        // A new object for every iteration, set up before the clock starts so that only pack is
        // measured.
        MMSFUNC::ProjectFile file;
        (void)file.initialize(collection, s.storage.c_str());
        auto start = std::chrono::steady_clock::now();
        if (file.pack("Show.zqf", "bench", "bench", nullptr, nullptr, 0, 0) != 0) {
            state.SkipWithError("pack failed");
            return;
        }
        ours += seconds(start);
        // The clock restarts, so the two sides are timed separately within the same iteration.
        start = std::chrono::steady_clock::now();
        if (!zlibPack(s)) {
            state.SkipWithError("zlib failed");
            return;
        }
        base += seconds(start);
    }
    report(state, ours, base, s.bytes());
}
BENCHMARK(BM_ProjectSave_vs_zlib)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProjectLoad_vs_zlib(benchmark::State& state)
{
    Show& s = show();
    MMSFUNC::FieldCollectionForZQ collection;
    {
        // Prepares both packed files untimed, so loading does not depend on the save benchmark
        // having run. The scope ends this object before the loop begins.
        MMSFUNC::ProjectFile file;
        (void)file.initialize(collection, s.storage.c_str());
        if (file.pack("Show.zqf", "bench", "bench", nullptr, nullptr, 0, 0) != 0 || !zlibPack(s)) {
            state.SkipWithError("preparing failed");
            return;
        }
    }
    double ours = 0;
    double base = 0;
    for (auto _ : state) {
        MMSFUNC::ProjectFile file;
        (void)file.initialize(collection, s.storage.c_str());
        auto start = std::chrono::steady_clock::now();
        if (file.unpack("Show.zqf", nullptr, nullptr, nullptr, 0) != 0) {
            state.SkipWithError("unpack failed");
            return;
        }
        ours += seconds(start);
        // The baseline reads its own packed file but writes over the same source files listed in
        // paths.
        start = std::chrono::steady_clock::now();
        if (!zlibUnpack(s)) {
            state.SkipWithError("zlib failed");
            return;
        }
        base += seconds(start);
    }
    report(state, ours, base, s.bytes());
}
// A fixed count of five, so the averages in report divide by 5.
BENCHMARK(BM_ProjectLoad_vs_zlib)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace


