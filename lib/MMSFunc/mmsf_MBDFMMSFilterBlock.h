// Container block "#MMS FILTER": the image of a recall filter of one field,
// the field's tag as sub-tag. Never carries an option.
#ifndef MMSFUNC_MMSF_MBDFMMSFILTERBLOCK_H
#define MMSFUNC_MMSF_MBDFMMSFILTERBLOCK_H

#include <string>

#include "FileCache/MBDFAbstractBlock.h"

namespace MMSFUNC {

class AbstractFilter;

class MBDFMMSFilterBlock : public FILECACHE::MBDFAbstractBlock {
public:
    MBDFMMSFilterBlock();
    ~MBDFMMSFilterBlock() override;

    using FILECACHE::MBDFAbstractBlock::initialize;
    // The filter's image; 0x80000001 when any step fails (also for a filter
    // without an image).
    unsigned int initialize(const char* fieldTag, const AbstractFilter& filter);

    bool isValid() const override;
    unsigned int blockTagLength() const override { return 12; }

    std::string fieldTag() const { return blockSubTag(); }

    static const char* constBlockTag() { return "#MMS FILTER"; }
    static unsigned int useThisBlock();
};

} // namespace MMSFUNC

#endif
