#include "FileCache/FirmwareArchiveFile.h"

namespace FILECACHE {

MBDFFileBlock* FirmwareArchiveFile::FirmwareBlockBridge::createBlock()
{
    return new (std::nothrow) MBDFFirmwareBlock();
}

unsigned int FirmwareArchiveFile::FirmwareBlockBridge::destroyBlock(MBDFFileBlock* block)
{
    delete block;
    return MBDF_RESULT_OK;
}

unsigned int FirmwareArchiveFile::FirmwareBlockBridge::addBlock(MBDF& container, const MBDFFileBlock& block)
{
    const MBDFFirmwareBlock* firmware = dynamic_cast<const MBDFFirmwareBlock*>(&block);
    if (firmware == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    return container.addBlock<MBDFFirmwareBlock>(*firmware);
}

MBDFFileBlock* FirmwareArchiveFile::FirmwareBlockBridge::blockPtr(MBDF& container, MBDF::iterator position)
{
    return container.blockPtr<MBDFFirmwareBlock>(position);
}

const MBDFFileBlock* FirmwareArchiveFile::FirmwareBlockBridge::blockPtr(const MBDF& container,
                                                                        MBDF::const_iterator position)
{
    return container.blockPtr<MBDFFirmwareBlock>(position);
}

void* FirmwareArchiveFile::FirmwareBlockBridge::createOptions(const MBDFFileBlock& block)
{
    const MBDFFirmwareBlock* firmware = dynamic_cast<const MBDFFirmwareBlock*>(&block);
    FirmwareOptions* options = new (std::nothrow) FirmwareOptions();
    if (options != nullptr && firmware != nullptr) {
        options->target = firmware->target();
        options->version = firmware->version();
    }
    return options;
}

void* FirmwareArchiveFile::FirmwareBlockBridge::copyOptions(const void* options)
{
    if (options == nullptr) {
        return nullptr;
    }
    return new (std::nothrow) FirmwareOptions(*static_cast<const FirmwareOptions*>(options));
}

unsigned int FirmwareArchiveFile::FirmwareBlockBridge::destroyOptions(void* options)
{
    delete static_cast<FirmwareOptions*>(options);
    return MBDF_RESULT_OK;
}

FirmwareArchiveFile::FirmwareArchiveFile()
{
    MBDFTopBlock::useThisBlock();
    MBDFEndBlock::useThisBlock();
    MBDFFirmwareBlock::useThisBlock();
    setBridge(new (std::nothrow) FirmwareBlockBridge());
}

FirmwareArchiveFile::~FirmwareArchiveFile()
{
    delete releaseBridge();
}

} // namespace FILECACHE
