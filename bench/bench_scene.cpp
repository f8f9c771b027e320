// A scene of the whole Mixing field stored into a ".zqs" file and recalled
// from it (read, focus and recall-safe filters, pair repair), against
// exporting the same field and importing the bytes back directly, measured
// in the same run. Counters: "ratio" is our time over the baseline's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "MMSFunc/tests/ConsoleFields.h"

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

double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            MMSFUNC::SceneItem writer;
            MMSFUNC::SceneItem reader;
            if (writer.initialize(collection, folder.c_str()) != 0 ||
                writer.store("bench.zqs", "A00", "Bench", "", "", 0, 0, nullptr, nullptr) != 0 ||
                reader.initialize(collection, folder.c_str()) != 0 ||
                reader.importFromFile("A00", "bench.zqs", false) != 0 ||
                reader.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr) != 0) {
                state.SkipWithError("scene store or recall failed");
                break;
            }
        }
        ours += seconds(start);

        start = std::chrono::steady_clock::now();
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
    }
}
BENCHMARK(BM_SceneStoreRecall_vs_ExportImport)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
