/*
 * Fills a container block with a field's export data, either straight from the field or from a
 * cache that already holds it. Both ways clear the block and set its tags before the data, and
 * isValid then asks for the right tag and some data.
 */
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"

#include <new>

#include "FileCache/MBDF.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_FieldCache.h"

namespace MMSFUNC {

namespace {
const unsigned int kBlockFailure = 0x80000001u;
const unsigned int kNoMemory = 0x80000005u;
} // namespace

MBDFMMSFieldBlock::MBDFMMSFieldBlock() {}

MBDFMMSFieldBlock::~MBDFMMSFieldBlock() {}

unsigned int MBDFMMSFieldBlock::initialize(const char* fieldTag, MMS::IField* field, const char* rootName)
{
    clear();
    if (setBlockTag(constBlockTag()) != 0 || setBlockSubTag(fieldTag) != 0) {
        return kBlockFailure;
    }
    if (field == nullptr) {
        return kBlockFailure;
    }
    unsigned int size = 0;
    // The field is asked for the size first, and the export then fills a buffer of that size. A
    // set top bit in the result means failure.
    unsigned int rc = field->getExportDataSize(&size, rootName, nullptr, 0, 1);
    if ((rc & 0x80000000u) != 0 || size == 0) {
        return kBlockFailure;
    }
    unsigned char* buffer = new (std::nothrow) unsigned char[size];
    if (buffer == nullptr) {
        return kNoMemory;
    }
    unsigned int written = 0;
    rc = field->exportData(buffer, &written, size, rootName, nullptr, 0, nullptr, 0, 1, 1, 0, 0, 1, nullptr);
    unsigned int result = 0;
    // The export may use less than the buffer: of 64 bytes with 48 written, only 48 go into the
    // block.
    if ((rc & 0x80000000u) != 0 || written == 0 || written > size || setData(buffer, written) != 0) {
        result = kBlockFailure;
    }
    // Reached on success and failure alike, so the buffer is freed either way.
    delete[] buffer;
    return result;
}

unsigned int MBDFMMSFieldBlock::initialize(const char* fieldTag, const FieldCache& cache)
{
    clear();
    if (setBlockTag(constBlockTag()) != 0 || setBlockSubTag(fieldTag) != 0) {
        return kBlockFailure;
    }
    if (!cache.isCached() || setData(cache.exportData(), cache.exportDataSize()) != 0) {
        return kBlockFailure;
    }
    return 0;
}

bool MBDFMMSFieldBlock::isValid() const
{
    return blockTag() == constBlockTag() && dataSize() != 0;
}

unsigned int MBDFMMSFieldBlock::useThisBlock()
{
    // Static because the container is given its address; the static result beside it makes later
    // calls skip the registration.
    static FILECACHE::MBDFBlockFactory<MBDFMMSFieldBlock> factory;
    static const unsigned int registered = FILECACHE::MBDF::addFactory(constBlockTag(), &factory);
    (void)registered;
    return 0;
}

} // namespace MMSFUNC
