#include "FileCache/MBDFFirmwareBlock.h"

#include <cstdlib>
#include <cstring>

#include "FileCache/BinaryAccessor.h"
#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"

namespace FILECACHE {

unsigned int MBDFFirmwareBlock::initialize(const char* subTag, bool isDir, const char* baseFolder, const char* name,
                                           bool loadData, CompressionLevel level, unsigned char scrambleMask,
                                           const void* options)
{
    if (isDir) {
        return MBDFFileBlock::initialize(subTag, isDir, baseFolder, name, loadData, level, scrambleMask, options);
    }
    clear();
    if (name == nullptr || options == nullptr || level < LEVEL_STORE || level > LEVEL_MAX) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    const FirmwareOptions& firmware = *static_cast<const FirmwareOptions*>(options);
    const std::string path = makeFullPath(baseFolder, name);
    bool readOnly = false;
    bool hidden = false;
    bool executable = false;
    bool directory = false;
    if (FileAccessor::getAttribute(path.c_str(), &readOnly, &hidden, &executable, &directory) != 0 || directory) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int attribute = (readOnly ? ATTR_READONLY : 0) | (hidden ? ATTR_HIDDEN : 0) |
                                   (executable ? ATTR_EXECUTABLE : 0) | (level > LEVEL_STORE ? ATTR_DEFLATED : 0);
    // Texts are cut at their first zero byte and at 65535 bytes.
    const std::string target = firmware.target.substr(0, std::strlen(firmware.target.c_str())).substr(0, MAX_TEXT_LENGTH);
    const std::string version =
        firmware.version.substr(0, std::strlen(firmware.version.c_str())).substr(0, MAX_TEXT_LENGTH);
    const unsigned int t = static_cast<unsigned int>(target.size());
    const unsigned int v = static_cast<unsigned int>(version.size());

    unsigned char* option = nullptr;
    unsigned int optionSize = 0;
    unsigned int n = 0;
    unsigned int rc =
        buildOption(constBlockTag(), subTag, name, attribute, scrambleMask, t + v + 3, option, optionSize, n);
    if (rc == MBDF_RESULT_OK) {
        unsigned char* text = option + OPTION_FIXED_SIZE + n + 1;
        if (t > 0) {
            std::memcpy(text, target.data(), t);
            BinaryAccessor::scrambleData(text, t, scrambleMask);
        }
        text += t + 1;
        if (v > 0) {
            std::memcpy(text, version.data(), v);
            BinaryAccessor::scrambleData(text, v, scrambleMask);
        }
        if (setOption(option, optionSize) != 0) {
            rc = MBDF_RESULT_INVALID_ARGUMENT;
        }
    }
    std::free(option);
    if (rc != MBDF_RESULT_OK) {
        clear();
        return rc;
    }
    return finishInitialize(baseFolder, name, false, loadData, level, scrambleMask);
}

bool MBDFFirmwareBlock::isValid() const
{
    if (MBDFFileBlock::isValid()) {
        return true;
    }
    return MBDFAbstractBlock::isValid() && blockTag() == constBlockTag() && (attribute() & ATTR_DIRECTORY) == 0 &&
           optionSize() != 0;
}

std::string MBDFFirmwareBlock::textAt(unsigned int offset, unsigned int& next) const
{
    const unsigned int o = optionSize();
    const unsigned char* opt = option();
    next = o;
    if (opt == nullptr || offset >= o) {
        return std::string();
    }
    unsigned int end = offset;
    while (end < o && end - offset < MAX_TEXT_LENGTH && opt[end] != 0) {
        ++end;
    }
    std::string text(reinterpret_cast<const char*>(opt) + offset, end - offset);
    if (!text.empty()) {
        BinaryAccessor::unscrambleData(&text[0], static_cast<unsigned int>(text.size()), scrambleMask());
    }
    next = end + 1;
    return text;
}

std::string MBDFFirmwareBlock::target() const
{
    if (!isValid() || blockTag() != constBlockTag()) {
        return std::string();
    }
    unsigned int next = 0;
    return textAt(OPTION_FIXED_SIZE + storedNameLength() + 1, next);
}

std::string MBDFFirmwareBlock::version() const
{
    if (!isValid() || blockTag() != constBlockTag()) {
        return std::string();
    }
    unsigned int next = 0;
    textAt(OPTION_FIXED_SIZE + storedNameLength() + 1, next);
    return textAt(next, next);
}

unsigned int MBDFFirmwareBlock::useThisBlock()
{
    static MBDFBlockFactory<MBDFFirmwareBlock> factory;
    static const unsigned int registered = MBDF::addFactory(constBlockTag(), &factory);
    (void)registered;
    return MBDF_RESULT_OK;
}

} // namespace FILECACHE
