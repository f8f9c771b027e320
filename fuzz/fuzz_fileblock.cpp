// File block exporter on arbitrary block data, exported into a scratch
// folder that is removed after each input. Beside memory safety:
//  - nothing is ever written outside the scratch folder's "out" folder;
//  - an export from memory and a streamed export write the same bytes, and
//    reading piece by piece gives them too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDFFileBlock.h"

namespace fs = std::filesystem;

namespace {

// The members are initialized in this order and the later paths are built from root, so root has
// to stay first. The process id keeps fuzzers running side by side apart.
struct Scratch {
    std::string root = "/tmp/zq_fuzz_fileblock_" + std::to_string(::getpid());
    std::string out = root + "/out";
    std::string streamed = root + "/streamed";
    std::string container = root + "/block.bin";
    Scratch() { fs::create_directories(root); }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// Made on first use and removed at normal exit. An abort runs no static destructors, so after a
// failed check the folder stays on disk.
const Scratch& scratch()
{
    static const Scratch folders;
    return folders;
}

void removeTree(const std::string& path)
{
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(path, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // Exported entries may lack owner rights, and a folder without them can be neither listed
        // nor emptied. The rights are added before the increment, which is what steps down into
        // the folder.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path, ignored);
}

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 128 * 1024) {
        return 0;
    }
    const Scratch& s = scratch();
    // Results of the previous input go first, or the comparisons below could read old files.
    removeTree(s.out);
    removeTree(s.streamed);

    FILECACHE::MBDFFileBlock block;
    unsigned int used = 0;
    if (block.initialize(data, static_cast<unsigned int>(size), used) != 0 || !block.isValid()) {
        return 0;
    }
    const std::string name = block.fileName();
    const unsigned int exported = block.exportFile(s.out.c_str());
    // Refusing an export is fine for any name; only success with an unsafe name fails the check.
    if (exported == 0 && !FILECACHE::MBDFFileBlock::isSafeRelativeName(name)) {
        std::abort();
    }

    {
        std::ofstream file(s.container, std::ios::binary | std::ios::trunc);
        // Only the bytes the block itself took up are written, so the file holds this block alone,
        // from offset 0.
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(used));
    }
    FILECACHE::FileAccessor accessor;
    if (accessor.open(s.container.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        return 0;
    }
    FILECACHE::MBDFFileBlock fromFile;
    const unsigned int streamed = fromFile.streamExportFile(s.streamed.c_str(), accessor);
    if (streamed == 0 && !FILECACHE::MBDFFileBlock::isSafeRelativeName(name)) {
        std::abort();
    }
    // Contents are compared only when both ways succeeded, and a folder has no bytes to compare.
    if (exported == 0 && streamed == 0 && !block.isDir() &&
        slurp(s.out + "/" + name) != slurp(s.streamed + "/" + name)) {
        std::abort();
    }

    // Piece by piece, in pieces picked by the data.
    if (!block.isDir() && accessor.seek(FILECACHE::FileAccessor::ORIGIN_START, 0) == 0) {
        FILECACHE::StreamHandle* handle = nullptr;
        if (fromFile.streamOpenFile(&handle, accessor) == 0) {
            std::string pieces;
            char buffer[300];
            // A byte is at most 255, so a piece has 1 to 256 bytes and fits the buffer of 300.
            // Inputs of 40 bytes or less use 8.
            const unsigned int piece = 1 + (size > 40 ? data[40] : 7) % sizeof(buffer);
            unsigned int count = 0;
            unsigned int rc = 0;
            do {
                rc = fromFile.streamReadFile(buffer, &count, piece, accessor, handle);
                // The count is used only after a successful read. Success with a count of 0 ends
                // the loop, as does reaching 64 MiB.
                pieces.append(buffer, rc == 0 ? count : 0);
            } while (rc == 0 && count > 0 && pieces.size() < (64u << 20));
            fromFile.streamCloseFile(handle, accessor);
            if (rc == 0 && exported == 0 && pieces != slurp(s.out + "/" + name)) {
                std::abort();
            }
        }
    }
    accessor.close();

    // Only the two export folders and the block file may exist.
    for (const auto& entry : fs::directory_iterator(s.root)) {
        const std::string leaf = entry.path().filename().string();
        if (leaf != "out" && leaf != "streamed" && leaf != "block.bin") {
            std::abort();
        }
    }
    return 0;
}
