#ifndef FILECACHE_MBDFFIRMWAREBLOCK_H
#define FILECACHE_MBDFFIRMWAREBLOCK_H

#include <string>

#include "FileCache/MBDFFileBlock.h"

namespace FILECACHE {

// Per-file options of a firmware block: what the image is for and its version.
struct FirmwareOptions {
    std::string target;
    std::string version;
};

// "#FIRMWARE" block: a file block whose option also names a target and a
// version text (each scrambled, zero-terminated). A folder is made as a plain
// "#FILE" block.
class MBDFFirmwareBlock : public MBDFFileBlock {
public:
    enum : unsigned int { MAX_TEXT_LENGTH = 0xFFFF };

    using MBDFFileBlock::initialize;
    // options: a FirmwareOptions (required for a file).
    unsigned int initialize(const char* subTag, bool isDir, const char* baseFolder, const char* name, bool loadData,
                            CompressionLevel level, unsigned char scrambleMask, const void* options) override;
    bool isValid() const override;

    std::string target() const;
    std::string version() const;

    static const char* constBlockTag() { return "#FIRMWARE"; }
    static unsigned int useThisBlock();

private:
    // The zero-terminated text at offset in the option, unscrambled; `next`
    // receives the offset after its terminator.
    std::string textAt(unsigned int offset, unsigned int& next) const;
};

} // namespace FILECACHE

#endif
