// Ini parser on arbitrary bytes. Checks, beside memory safety:
//  - splitting the input into two chunks at any point gives the same result
//    and table as one chunk;
//  - whatever was parsed is written and read back to the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "FileCache/IniFile.h"

namespace {

typedef std::vector<std::tuple<std::string, std::string, std::string>> Entries;

Entries entries(const FILECACHE::IniFile& ini)
{
    Entries out;
    for (auto it = ini.begin(); it != ini.end(); ++it) {
        out.emplace_back(it->first.section, it->first.key, it->second);
    }
    return out;
}

uint32_t decodeInChunks(FILECACHE::IniFile& ini, const char* text, size_t size, size_t split)
{
    FILECACHE::IniFile::DecodeStatus status = FILECACHE::IniFile::STATUS_LINE_START;
    std::string section, key, value;
    uint32_t rc = ini.decode(text, static_cast<uint32_t>(split), status, section, key, value, false);
    if ((rc & 0x80000000u) != 0) {
        return rc;
    }
    return ini.decode(text + split, static_cast<uint32_t>(size - split), status, section, key, value, true);
}

struct ScratchFile {
    std::string path = "/tmp/zq_fuzz_ini_" + std::to_string(::getpid()) + ".ini";
    ~ScratchFile() { ::unlink(path.c_str()); }
};

const std::string& scratchFile()
{
    static const ScratchFile file;
    return file.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64 * 1024) {
        return 0;
    }
    // First byte picks the split point; the rest is the file.
    const size_t n = size - 1;
    char* text = static_cast<char*>(std::malloc(n == 0 ? 1 : n));
    if (text == nullptr) {
        return 0;
    }
    std::memcpy(text, data + 1, n);
    const size_t split = n == 0 ? 0 : data[0] % (n + 1);

    FILECACHE::IniFile whole;
    FILECACHE::IniFile split2;
    const uint32_t rcWhole = decodeInChunks(whole, text, n, n);
    const uint32_t rcSplit = decodeInChunks(split2, text, n, split);
    std::free(text);
    if (rcWhole != rcSplit || entries(whole) != entries(split2)) {
        std::abort();
    }

    // Sections of unclosed headers keep their blanks, which a written header
    // loses; such tables cannot come back the same.
    for (auto it = whole.begin(); it != whole.end(); ++it) {
        const std::string& s = it->first.section;
        if (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t') {
            return 0;
        }
    }
    FILECACHE::IniFile out;
    if (out.initialize("", FILECACHE::VDirTreeItem::TYPE_FILE, scratchFile().c_str()) != 0) {
        return 0;
    }
    for (auto it = whole.begin(); it != whole.end(); ++it) {
        // Through the C-string interface a value ends at its first zero byte;
        // an empty value is never stored by the reader.
        if (it->second.c_str()[0] != '\0') {
            out.addItem(it->first.section.c_str(), it->first.key.c_str(), it->second.c_str());
        }
    }
    if (out.writeAll((data[0] & 1) != 0) != 0) {
        return 0;
    }
    FILECACHE::IniFile back;
    back.initialize("", FILECACHE::VDirTreeItem::TYPE_FILE, scratchFile().c_str());
    if (back.readAll() != 0 || entries(back) != entries(out)) {
        std::abort();
    }
    return 0;
}
