#ifndef FILECACHE_FIRMWAREARCHIVEFILE_H
#define FILECACHE_FIRMWAREARCHIVEFILE_H

#include "FileCache/AbstractArchiveFile.h"
#include "FileCache/MBDFFirmwareBlock.h"

namespace FILECACHE {

// Archive whose items are "#FIRMWARE" blocks; item options are FirmwareOptions.
class FirmwareArchiveFile : public AbstractArchiveFile {
public:
    class FirmwareBlockBridge : public IBlockBridge {
    public:
        MBDFFileBlock* createBlock() override;
        unsigned int destroyBlock(MBDFFileBlock* block) override;
        unsigned int addBlock(MBDF& container, const MBDFFileBlock& block) override;
        MBDFFileBlock* blockPtr(MBDF& container, MBDF::iterator position) override;
        const MBDFFileBlock* blockPtr(const MBDF& container, MBDF::const_iterator position) override;
        void* createOptions(const MBDFFileBlock& block) override;
        void* copyOptions(const void* options) override;
        unsigned int destroyOptions(void* options) override;
    };

    FirmwareArchiveFile();
    ~FirmwareArchiveFile() override;
};

} // namespace FILECACHE

#endif
