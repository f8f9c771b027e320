#ifndef FILECACHE_ARCHIVEFILE_H
#define FILECACHE_ARCHIVEFILE_H

#include "FileCache/AbstractArchiveFile.h"

namespace FILECACHE {

// Archive whose items are "#FILE" blocks without options.
class ArchiveFile : public AbstractArchiveFile {
public:
    class FileBlockBridge : public IBlockBridge {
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

    ArchiveFile();
    ~ArchiveFile() override;
};

} // namespace FILECACHE

#endif
