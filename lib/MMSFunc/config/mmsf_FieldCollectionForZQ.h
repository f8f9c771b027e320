// The console family's eighteen parameter fields by index. Every instance
// shares one table of field pointers, which the device-control thread
// fills from the instance broker when it starts (initialize) and hands
// back when it ends (finalize).
#ifndef MMSFUNC_CONFIG_MMSF_FIELDCOLLECTIONFORZQ_H
#define MMSFUNC_CONFIG_MMSF_FIELDCOLLECTIONFORZQ_H

#include "MMSFunc/mmsf_FieldCollection.h"

namespace MMSFUNC {

class FieldCollectionForZQ : public FieldCollection {
public:
    enum : unsigned int { FIELD_NUM = 18 };

    FieldCollectionForZQ() {}
    ~FieldCollectionForZQ() override {}

    static unsigned int initialize();
    static unsigned int finalize();

    MMS::IField* field(unsigned int index) const override;
    const FieldInfo* fieldInfo(unsigned int index) const override;
    unsigned int fieldNum() const override { return FIELD_NUM; }
    unsigned int releaseAll() override { return 0; }

    static const FieldInfo m_FieldInfo[FIELD_NUM];

private:
    static MMS::IField* m_FieldCacheTable[FIELD_NUM];
    static unsigned short m_SemaphoreId;
};

} // namespace MMSFUNC

#endif
