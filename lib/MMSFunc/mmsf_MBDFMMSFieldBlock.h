// Container block "#MMS FIELD": the export data of one root of a field, the
// field's tag as sub-tag.
#ifndef MMSFUNC_MMSF_MBDFMMSFIELDBLOCK_H
#define MMSFUNC_MMSF_MBDFMMSFIELDBLOCK_H

#include <string>

#include "FileCache/MBDFAbstractBlock.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCache;

class MBDFMMSFieldBlock : public FILECACHE::MBDFAbstractBlock {
public:
    MBDFMMSFieldBlock();
    ~MBDFMMSFieldBlock() override;

    using FILECACHE::MBDFAbstractBlock::initialize;
    // The whole root (null: the field's first root) exported from the field.
    // 0x80000001 tag, size or export failure; 0x80000005 no buffer.
    unsigned int initialize(const char* fieldTag, MMS::IField* field, const char* rootName);
    // The cache's export data; 0x80000001 when any step fails (also for an
    // empty cache).
    unsigned int initialize(const char* fieldTag, const FieldCache& cache);

    bool isValid() const override;
    unsigned int blockTagLength() const override { return 12; }

    std::string fieldTag() const { return blockSubTag(); }

    static const char* constBlockTag() { return "#MMS FIELD"; }
    // Registers the block's factory with the container once per process.
    static unsigned int useThisBlock();
};

} // namespace MMSFUNC

#endif
