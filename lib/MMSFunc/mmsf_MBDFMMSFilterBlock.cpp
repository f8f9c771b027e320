/*
 * Puts a recall filter's image into a container block under the field's tag. The block is cleared
 * first, so a failed call does not leave earlier content behind.
 */
#include "MMSFunc/mmsf_MBDFMMSFilterBlock.h"

#include "FileCache/MBDF.h"
#include "MMSFunc/mmsf_AbstractFilter.h"

namespace MMSFUNC {

MBDFMMSFilterBlock::MBDFMMSFilterBlock() {}

MBDFMMSFilterBlock::~MBDFMMSFilterBlock() {}

unsigned int MBDFMMSFilterBlock::initialize(const char* fieldTag, const AbstractFilter& filter)
{
    clear();
    if (setBlockTag(constBlockTag()) != 0 || setBlockSubTag(fieldTag) != 0) {
        return 0x80000001u;
    }
    // A missing or empty image is refused before setData sees it.
    if (filter.filter() == nullptr || filter.filterSize() == 0 ||
        setData(filter.filter(), filter.filterSize()) != 0) {
        return 0x80000001u;
    }
    return 0;
}

bool MBDFMMSFilterBlock::isValid() const
{
    return blockTag() == constBlockTag() && dataSize() != 0;
}

unsigned int MBDFMMSFilterBlock::useThisBlock()
{
    // The factory must outlive this call, since the container receives its address.
    static FILECACHE::MBDFBlockFactory<MBDFMMSFilterBlock> factory;
    static const unsigned int registered = FILECACHE::MBDF::addFactory(constBlockTag(), &factory);
    (void)registered;
    return 0;
}

} // namespace MMSFUNC
