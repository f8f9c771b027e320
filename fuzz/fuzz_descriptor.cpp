// Descriptor loader on arbitrary bytes. Checks, beside memory safety:
//  - the result is 0 or one of the loader's own codes;
//  - the file form and the memory form agree on the same bytes (result and
//    the built root's export data);
//  - loading the same bytes twice builds the same root.
// The first byte picks the build option and whether the file form runs too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "MMS/Core/Field.h"
#include "MMS/Core/ISharedMemory.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

const char* const kRoot = "Fuzz";

// Tree memory with a cap, so that descriptors asking for gigabytes fail
// their allocation instead of exhausting the fuzzer.
class CappedMemory : public MMS::ISharedMemory {
public:
    void* allocate(unsigned int size) override { return size <= (4u << 20) ? std::malloc(size) : nullptr; }
    void release(void* block) override { std::free(block); }
};

CappedMemory& capped()
{
    static CappedMemory memory;
    return memory;
}

struct FieldDeleter {
    void operator()(MMS::Field* field) const { delete field; }
};
using FieldPtr = std::unique_ptr<MMS::Field, FieldDeleter>;

// The file form reads a file in /tmp that lives only for one comparison.
struct ScratchFolder {
    std::string path = "/tmp";
    std::string file = "zq_fuzz_descriptor_" + std::to_string(::getpid()) + ".xml";
};

const ScratchFolder& scratch()
{
    static const ScratchFolder folder;
    return folder;
}

bool knownResult(unsigned int result)
{
    switch (result) {
    case MMS::MMSP_OK:
    case MMS::MMSP_E_PARAM:
    case MMS::MMSP_E_PARSE:
    case MMS::MMSP_E_FIELD:
    case MMS::MMSP_E_INVALID:
    case MMS::MMSP_E_NOMEM:
        return true;
    default:
        return false;
    }
}

std::vector<unsigned char> exportRoot(MMS::IField* field)
{
    unsigned int size = 0;
    if ((field->getExportDataSizeFast(&size, kRoot, nullptr, 0, 1) & 0x80000000u) != 0 || size == 0 ||
        size > (1u << 24)) {
        return {};
    }
    std::vector<unsigned char> buffer(size);
    unsigned int written = 0;
    unsigned char setTag = 0;
    if ((field->exportDataFast(buffer.data(), &written, size, kRoot, nullptr, nullptr, 0, 1, 0, 0, 0, 0, &setTag) &
         0x80000000u) != 0) {
        return {};
    }
    buffer.resize(written);
    return buffer;
}

// Loads into a new field; the caller runs the build phase for option 0.
unsigned int load(FieldPtr& field, MMS::BUILD_OPTION option, const char* text, unsigned int size, bool fromFile)
{
    field.reset(new (std::nothrow) MMS::Field(nullptr, nullptr, &capped(), &capped(), &capped()));
    if (!field) {
        std::abort();
    }
    if (option == MMS::BUILD_OPTION_NONE) {
        (void)field->startBuild();
    }
    unsigned int result = 0;
    if (fromFile) {
        const ScratchFolder& folder = scratch();
        result = MMS::XmlParser::Parse(field.get(), "fuzz", 5, kRoot, 5, folder.path.c_str(),
                                       static_cast<unsigned int>(folder.path.size() + 1), folder.file.c_str(),
                                       static_cast<unsigned int>(folder.file.size() + 1), option);
    } else {
        result = MMS::XmlParser::Parse(field.get(), "fuzz", 5, kRoot, 5, text, size, option);
    }
    if (option == MMS::BUILD_OPTION_NONE) {
        (void)field->finishBuild(1);
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    if (size < 2 || size > 64 * 1024) {
        return 0;
    }
    const MMS::BUILD_OPTION option = static_cast<MMS::BUILD_OPTION>(data[0] & 3u);
    const bool withFile = (data[0] & 4u) != 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const unsigned int length = static_cast<unsigned int>(size - 1);

    FieldPtr first;
    const unsigned int result = load(first, option, text, length, false);
    if (!knownResult(result)) {
        std::abort();
    }
    const std::vector<unsigned char> built = exportRoot(first.get());

    FieldPtr second;
    if (load(second, option, text, length, false) != result || exportRoot(second.get()) != built) {
        std::abort();
    }

    // The file form sees zero bytes where the memory form stops; compare on texts without them.
    if (withFile && std::memchr(text, 0, length) == nullptr) {
        const ScratchFolder& folder = scratch();
        {
            std::ofstream out(folder.path + "/" + folder.file, std::ios::binary | std::ios::trunc);
            out.write(text, length);
        }
        FieldPtr fromFile;
        const unsigned int fileResult = load(fromFile, option, nullptr, 0, true);
        ::unlink((folder.path + "/" + folder.file).c_str());
        if (fileResult != result || exportRoot(fromFile.get()) != built) {
            std::abort();
        }
    }
    return 0;
}
