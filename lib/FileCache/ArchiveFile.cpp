#include "FileCache/ArchiveFile.h"

namespace FILECACHE {

MBDFFileBlock* ArchiveFile::FileBlockBridge::createBlock()
{
    return new (std::nothrow) MBDFFileBlock();
}

unsigned int ArchiveFile::FileBlockBridge::destroyBlock(MBDFFileBlock* block)
{
    delete block;
    return MBDF_RESULT_OK;
}

unsigned int ArchiveFile::FileBlockBridge::addBlock(MBDF& container, const MBDFFileBlock& block)
{
    return container.addBlock<MBDFFileBlock>(block);
}

MBDFFileBlock* ArchiveFile::FileBlockBridge::blockPtr(MBDF& container, MBDF::iterator position)
{
    return container.blockPtr<MBDFFileBlock>(position);
}

const MBDFFileBlock* ArchiveFile::FileBlockBridge::blockPtr(const MBDF& container, MBDF::const_iterator position)
{
    return container.blockPtr<MBDFFileBlock>(position);
}

void* ArchiveFile::FileBlockBridge::createOptions(const MBDFFileBlock&)
{
    return nullptr;
}

void* ArchiveFile::FileBlockBridge::copyOptions(const void*)
{
    return nullptr;
}

unsigned int ArchiveFile::FileBlockBridge::destroyOptions(void*)
{
    return MBDF_RESULT_OK;
}

ArchiveFile::ArchiveFile()
{
    MBDFTopBlock::useThisBlock();
    MBDFEndBlock::useThisBlock();
    MBDFFileBlock::useThisBlock();
    setBridge(new (std::nothrow) FileBlockBridge());
}

ArchiveFile::~ArchiveFile()
{
    delete releaseBridge();
}

} // namespace FILECACHE
