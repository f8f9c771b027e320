// Virtual directory refresh of a 1000-file folder against a plain
// readdir + stat walk of the same folder that keeps the names (the least
// any listing must do). BM_VDirRefresh reports its time / baseline time as
// the counter "ratio".
#include "FileCache/VDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fills a temporary folder with one-byte files and times two ways of listing it. The folder is a
// function-local static, created on first use and shared by both benchmarks. BM_VDirRefresh
// measures its own baseline just before its timed loop, so its ratio does not depend on the other
// benchmark having run. The file count doubles as the expected item count and the
// items-per-iteration figure.
const int kFiles = 1000;

// Made once per run, removed at exit.
struct Folder {
    std::string path;
    Folder()
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zq_bench_vdir_XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::abort();
        }
        path = pattern;
        for (int i = 0; i < kFiles; ++i) {
            char name[64];
            // The name carries its own leading slash because it is appended directly to path.
            std::snprintf(name, sizeof(name), "/scene_%04d.zqs", i);
            FILE* f = std::fopen((path + name).c_str(), "w");
            if (f == nullptr) {
                std::abort();
            }
            std::fputs("x", f);
            std::fclose(f);
        }
    }
    ~Folder()
    {
        std::string cmd = "rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "cannot remove %s\n", path.c_str());
        }
    }
};

const std::string& folder()
{
    static Folder f;
    return f.path;
}

size_t baselineWalk(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
        return 0;
    }
    while (dirent* entry = readdir(d)) {
        // Skips the entries "." and "..", which would otherwise raise the count above the files
        // made.
        if (entry->d_name[0] == '.' && (entry->d_name[1] == '\0' || (entry->d_name[1] == '.' && entry->d_name[2] == '\0'))) {
            continue;
        }
        struct stat st;
        std::string full = dir + "/" + entry->d_name;
        // An entry that can no longer be examined is left out of the count.
        if (stat(full.c_str(), &st) == 0) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(d);
    return names.size();
}

double secondsPerBaselineWalk()
{
    // Averages 20 walks to even out the variation between single ones.
    const int rounds = 20;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        benchmark::DoNotOptimize(baselineWalk(folder()));
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

void BM_ReaddirStatBaseline(benchmark::State& state)
{
    const std::string& dir = folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(baselineWalk(dir));
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ReaddirStatBaseline)->Unit(benchmark::kMicrosecond);

void BM_VDirRefresh(benchmark::State& state)
{
    FILECACHE::VDir dir(false);
    // Goes on only if all 1000 files are listed, since a refresh of fewer items would make the
    // ratio meaningless.
    if (dir.setBasePath(folder().c_str(), kFiles) != 0 || dir.itemNum() != static_cast<uint32_t>(kFiles)) {
        state.SkipWithError("setBasePath failed");
        return;
    }
    const double baseline = secondsPerBaselineWalk();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dir.refresh());
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(state.iterations() * kFiles);
    if (state.iterations() > 0 && baseline > 0) {
        // Both sides are seconds per listing: 100 refreshes in 0.2 s are 2 ms each, which against
        // a 1 ms walk gives 2.
        state.counters["ratio"] = spent.count() / static_cast<double>(state.iterations()) / baseline;
    }
}
BENCHMARK(BM_VDirRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
