// Fuzzes the scene file reader: a ".zqs" container read into a scene item
// of the console's real fields, then recalled and written again.
//
// Input byte 0 selects the mode:
//   even: the rest is the whole file;
//   odd:  the rest is a list of (offset high, offset low, byte) patches
//         applied to a valid scene file with focus filter blocks, so that
//         the search starts inside well-formed blocks.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "MMSFunc/tests/ConsoleFields.h"

namespace {

namespace fs = std::filesystem;

std::string descriptorFolder(const char*)
{
    return std::string(ZQ_SOURCE_DIR) + "/resources/Descriptor";
}

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Harness {
public:
    Harness()
    {
        (void)consolefields::build(descriptorFolder);
        m_Folder = (fs::temp_directory_path() / ("zq_fuzz_scene_" + std::to_string(::getpid()))).string();
        fs::create_directories(m_Folder);
        MMSFUNC::SceneItem item;
        if (item.initialize(m_Collection, m_Folder.c_str()) == 0 &&
            item.store("base.zqs", "A00", "Base", "c", "o", 0, 0, nullptr, nullptr) == 0 &&
            item.setInfoPrm("Focus/ZQ/Target", nullptr, 0, JVariant(0x80000013u), 0) == 0 &&
            item.flushToFile(0) == 0) {
            m_Base = readBytes(m_Folder + "/base.zqs");
        }
    }
    ~Harness()
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size == 0) {
            return;
        }
        std::vector<unsigned char> file;
        if ((data[0] & 1) == 0 || m_Base.empty()) {
            file.assign(data + 1, data + size);
        } else {
            file = m_Base;
            for (size_t i = 1; i + 2 < size; i += 3) {
                const size_t offset = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % file.size();
                file[offset] = data[i + 2];
            }
        }
        {
            std::ofstream out(m_Folder + "/in.zqs", std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
        MMSFUNC::SceneItem item;
        if (item.initialize(m_Collection, m_Folder.c_str()) != 0 || item.importFromFile("A01", "in.zqs", true) != 0) {
            return;
        }
        (void)item.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr);
        MMSFUNC::FieldCache cache;
        (void)item.exportSceneData(0, cache);
        (void)item.flushToFile(0);
    }

private:
    MMSFUNC::FieldCollectionForZQ m_Collection;
    std::string m_Folder;
    std::vector<unsigned char> m_Base;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.run(data, size);
    return 0;
}
