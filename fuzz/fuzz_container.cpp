// Container reader on arbitrary bytes. Beside memory safety:
//  - a file read with all data writes back and reads again to the same bytes;
//  - a file read without data can cache every block, and then agrees with
//    the read that took all data at once.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "FileCache/MBDFFirmwareBlock.h"

namespace {

struct Scratch {
    std::string in = "/tmp/zq_fuzz_container_" + std::to_string(::getpid()) + ".in";
    std::string out = "/tmp/zq_fuzz_container_" + std::to_string(::getpid()) + ".out";
    std::string again = "/tmp/zq_fuzz_container_" + std::to_string(::getpid()) + ".again";
    ~Scratch()
    {
        ::unlink(in.c_str());
        ::unlink(out.c_str());
        ::unlink(again.c_str());
    }
};

const Scratch& scratch()
{
    static const Scratch files;
    return files;
}

std::string slurp(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Touches what a block reports about itself.
void inspect(FILECACHE::MBDF& container)
{
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        if (FILECACHE::MBDFFirmwareBlock* fw = container.blockPtr<FILECACHE::MBDFFirmwareBlock>(it)) {
            (void)fw->target();
            (void)fw->version();
        }
        if (FILECACHE::MBDFFileBlock* file = container.blockPtr<FILECACHE::MBDFFileBlock>(it)) {
            (void)file->fileName();
            (void)file->attribute();
            (void)file->scrambleMask();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024) {
        return 0;
    }
    FILECACHE::MBDFFileBlock::useThisBlock();
    FILECACHE::MBDFFirmwareBlock::useThisBlock();
    const Scratch& files = scratch();
    {
        std::ofstream file(files.in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)FILECACHE::MBDF::checkValidity(files.in.c_str());

    FILECACHE::MBDF whole;
    const unsigned int rcWhole = whole.readFile(files.in.c_str(), true, nullptr, nullptr, (size & 1) != 0);
    inspect(whole);
    (void)whole.size();

    FILECACHE::MBDF lazy;
    const unsigned int rcLazy = lazy.readFile(files.in.c_str(), false, nullptr, nullptr, (size & 1) != 0);
    inspect(lazy);
    if (rcLazy == 0) {
        bool cached = true;
        for (FILECACHE::MBDF::iterator it = lazy.begin(); it != lazy.end(); ++it) {
            cached = lazy.cacheBlock(it, nullptr) == 0 && cached;
        }
        // Everything that fits the read limit caches; then both reads agree.
        if (cached && rcWhole == 0 && (lazy.blockNum() != whole.blockNum() || lazy.size() != whole.size())) {
            std::abort();
        }
    }
    if (rcWhole != 0) {
        return 0;
    }
    if (whole.writeFile(files.out.c_str(), nullptr, nullptr) != 0) {
        return 0;
    }
    FILECACHE::MBDF reread;
    if (reread.readFile(files.out.c_str(), true, nullptr, nullptr, false) != 0 ||
        reread.writeFile(files.again.c_str(), nullptr, nullptr) != 0 || slurp(files.out) != slurp(files.again)) {
        std::abort();
    }
    return 0;
}
