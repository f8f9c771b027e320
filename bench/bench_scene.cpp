// A scene of the whole Mixing field stored into a ".zqs" file and recalled
// from it (read, focus and recall-safe filters, pair repair), against
// exporting the same field and importing the bytes back directly, measured
// in the same run. Counters: "ratio" is our time over the baseline's; the
// others say where one scene iteration's time goes (milliseconds each): the
// two items made, set up and ended, the store, the read, the recall, each
// with the part spent inside the file layer's calls ("_fs_ms"), the whole
// time inside those calls and, of it, the flush of the finished temporary
// file and its rename over the old one; "fs_calls" counts the file layer's
// calls, "ratio_without_flush" leaves out the flush and the rename,
// "ratio_without_files" all the time inside the file layer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "MMSFunc/tests/ConsoleFields.h"
#include "fsw/fsw.h"

namespace {

namespace fs = std::filesystem;

std::string descriptorFolder(const char*)
{
    return std::string(ZQ_SOURCE_DIR) + "/resources/Descriptor";
}

bool registerFields()
{
    return consolefields::build(descriptorFolder);
}

// The family's fields with Mixing as the only scene field.
class MixingOnly : public MMSFUNC::FieldCollection {
public:
    MixingOnly()
    {
        for (unsigned int i = 0; i < MMSFUNC::FieldCollectionForZQ::FIELD_NUM; ++i) {
            m_Rows[i] = MMSFUNC::FieldCollectionForZQ::m_FieldInfo[i];
            m_Rows[i].sceneData = i == 0 ? 1 : 0;
        }
    }
    MMS::IField* field(unsigned int index) const override { return m_Real.field(index); }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
    {
        return index < MMSFUNC::FieldCollectionForZQ::FIELD_NUM ? &m_Rows[index] : &m_NullInfo;
    }
    unsigned int fieldNum() const override { return m_Real.fieldNum(); }
    unsigned int releaseAll() override { return 0; }

private:
    MMSFUNC::FieldCollectionForZQ m_Real;
    MMSFUNC::FieldInfo m_Rows[MMSFUNC::FieldCollectionForZQ::FIELD_NUM];
};

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times every call of the file layer while installed. The flush of a written
// file (its own open, fsync and close, outside the layer) is the gap between
// the layer's last call and the rename that follows: in a store nothing else
// runs there.
class FileLayerClock {
public:
    FileLayerClock()
    {
        s_Total = s_Flush = s_Rename = 0;
        s_Calls = 0;
        s_LastEnd = Clock::time_point();
        T_FSW_CALLBACK table = {};
        table.hookPreOpen = &preOpen;
        table.hookPostOpen = &postOpen;
        table.hookPreClose = table.hookPreRead = table.hookPreWrite = table.hookPreSeek = table.hookPreTell = &preFile;
        table.hookPostClose = table.hookPostRead = table.hookPostWrite = table.hookPostSeek = table.hookPostTell =
            &postFile;
        table.hookPreGetSize = table.hookPreGetAttribute = table.hookPreRemoveFile = &prePath;
        table.hookPostGetSize = table.hookPostGetAttribute = table.hookPostRemoveFile = &postPath;
        table.hookPreRename = &preRename;
        table.hookPostRename = &postRename;
        (void)fsw_setCallback(&table);
    }
    ~FileLayerClock()
    {
        const T_FSW_CALLBACK none = {};
        (void)fsw_setCallback(&none);
    }
    static double total() { return s_Total + s_Flush; }
    static double flush() { return s_Flush; }
    static double rename() { return s_Rename; }
    static double calls() { return static_cast<double>(s_Calls); }

private:
    static void begin(int* callPost)
    {
        *callPost = 1;
        s_Start = Clock::now();
    }
    static int end()
    {
        s_LastEnd = Clock::now();
        s_Total += std::chrono::duration<double>(s_LastEnd - s_Start).count();
        ++s_Calls;
        return 0;
    }
    static int preOpen(int* callPost, const char*, unsigned int)
    {
        begin(callPost);
        return 0;
    }
    static int postOpen(const char*, T_FSW_HANDLE*) { return end(); }
    static int preFile(int* callPost, T_FSW_HANDLE*)
    {
        begin(callPost);
        return 0;
    }
    static int postFile(T_FSW_HANDLE*) { return end(); }
    static int prePath(int* callPost, const char*)
    {
        begin(callPost);
        return 0;
    }
    static int postPath(const char*) { return end(); }
    static int preRename(int* callPost, const char*, const char*)
    {
        begin(callPost);
        if (s_LastEnd != Clock::time_point()) {
            s_Flush += std::chrono::duration<double>(s_Start - s_LastEnd).count();
        }
        return 0;
    }
    static int postRename(const char*, const char*)
    {
        const Clock::time_point start = s_Start;
        (void)end();
        s_Rename += std::chrono::duration<double>(s_LastEnd - start).count();
        return 0;
    }

    static Clock::time_point s_Start;
    static Clock::time_point s_LastEnd;
    static double s_Total;
    static double s_Flush;
    static double s_Rename;
    static unsigned long s_Calls;
};

Clock::time_point FileLayerClock::s_Start;
Clock::time_point FileLayerClock::s_LastEnd;
double FileLayerClock::s_Total = 0;
double FileLayerClock::s_Flush = 0;
double FileLayerClock::s_Rename = 0;
unsigned long FileLayerClock::s_Calls = 0;

void BM_SceneStoreRecall_vs_ExportImport(benchmark::State& state)
{
    if (!registerFields()) {
        state.SkipWithError("the console's fields could not be built");
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("zq_bench_scene_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    MixingOnly collection;
    MMS::IField* mixing = collection.field(0);
    unsigned int size = 0;
    (void)mixing->getExportDataSize(&size, nullptr, nullptr, 0, 1);
    std::vector<unsigned char> bytes(size);
    double ours = 0;
    double base = 0;
    // Where the scene's time goes: making, setting up and ending both items,
    // the store, the read and the recall.
    // Each with the time spent inside the file layer's calls.
    struct Phase {
        double time = 0;
        double files = 0;
    };
    Phase make;
    Phase store;
    Phase read;
    Phase recall;
    const FileLayerClock files;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            auto step = start;
            double filesBefore = FileLayerClock::total();
            auto lap = [&step, &filesBefore](Phase& into) {
                const auto now = Clock::now();
                into.time += std::chrono::duration<double>(now - step).count();
                step = now;
                into.files += FileLayerClock::total() - filesBefore;
                filesBefore = FileLayerClock::total();
            };
            bool ok = false;
            {
                MMSFUNC::SceneItem writer;
                MMSFUNC::SceneItem reader;
                ok = writer.initialize(collection, folder.c_str()) == 0;
                lap(make);
                ok = ok && writer.store("bench.zqs", "A00", "Bench", "", "", 0, 0, nullptr, nullptr) == 0;
                lap(store);
                ok = ok && reader.initialize(collection, folder.c_str()) == 0;
                lap(make);
                ok = ok && reader.importFromFile("A00", "bench.zqs", false) == 0;
                lap(read);
                ok = ok && reader.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr) == 0;
                lap(recall);
            }
            // The items' end belongs to making them.
            lap(make);
            if (!ok) {
                state.SkipWithError("scene store or recall failed");
                break;
            }
        }
        ours += seconds(start);

        start = Clock::now();
        unsigned int written = 0;
        (void)mixing->exportData(bytes.data(), &written, size, nullptr, nullptr, 0, nullptr, 0, 1, 0, 0, 0, 0,
                                 nullptr);
        (void)mixing->importData(bytes.data(), written, nullptr, 0, nullptr, nullptr, 0, nullptr, 0, 0, 0, 0, 0,
                                 nullptr);
        base += seconds(start);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (base > 0) {
        state.counters["ratio"] = benchmark::Counter(ours / base);
        state.counters["scene_ms"] = benchmark::Counter(1000.0 * ours / state.iterations());
        state.counters["export_import_ms"] = benchmark::Counter(1000.0 * base / state.iterations());
        const double perIteration = 1000.0 / static_cast<double>(state.iterations());
        const struct {
            const char* name;
            const Phase& phase;
        } phases[] = {{"make", make}, {"store", store}, {"read", read}, {"recall", recall}};
        for (const auto& row : phases) {
            state.counters[std::string(row.name) + "_ms"] = benchmark::Counter(row.phase.time * perIteration);
            state.counters[std::string(row.name) + "_fs_ms"] = benchmark::Counter(row.phase.files * perIteration);
        }
        state.counters["fs_ms"] = benchmark::Counter(FileLayerClock::total() * perIteration);
        state.counters["flush_ms"] = benchmark::Counter(FileLayerClock::flush() * perIteration);
        state.counters["rename_ms"] = benchmark::Counter(FileLayerClock::rename() * perIteration);
        state.counters["fs_calls"] = benchmark::Counter(FileLayerClock::calls() / state.iterations());
        state.counters["ratio_without_flush"] =
            benchmark::Counter((ours - FileLayerClock::flush() - FileLayerClock::rename()) / base);
        state.counters["ratio_without_files"] = benchmark::Counter((ours - FileLayerClock::total()) / base);
    }
}
BENCHMARK(BM_SceneStoreRecall_vs_ExportImport)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
