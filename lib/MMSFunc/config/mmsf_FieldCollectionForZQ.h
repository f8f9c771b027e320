// The console family's eighteen fields (Fading is not one of them), borrowed
// once from the instance broker and shared by every instance: the
// device-control thread fills the table when it starts and empties it when
// it ends; any client makes its own cheap instance.
#ifndef MMSFUNC_CONFIG_MMSF_FIELDCOLLECTIONFORZQ_H
#define MMSFUNC_CONFIG_MMSF_FIELDCOLLECTIONFORZQ_H

#include "MMSFunc/mmsf_FieldCollection.h"

namespace MMSFUNC {

class FieldCollectionForZQ : public FieldCollection {
public:
    enum : unsigned int {
        FIELD_MIXING = 0,
        FIELD_PROCESSING = 1,
        FIELD_FX = 2,
        FIELD_SETUP = 3,
        FIELD_STATICSETUP = 4,
        FIELD_SECURITY = 5,
        FIELD_VOLATILE = 6,
        FIELD_STATUS = 7,
        FIELD_CALIBRATION = 8,
        FIELD_PROPERTY = 9,
        FIELD_SCENELIST = 10,
        FIELD_SCENESTATUS = 11,
        FIELD_SCENEINFO = 12,
        FIELD_PRESETINFO = 13,
        FIELD_PROJECTINFO = 14,
        FIELD_CONSOLESETUP = 15,
        FIELD_DIAGNOSTICS = 16,
        FIELD_CONSOLESTATUS = 17,
        FIELD_NUM = 18
    };

    FieldCollectionForZQ();
    ~FieldCollectionForZQ() override;

    // Borrows every field of the table from the broker; 0x80000000 without
    // a broker. A field the broker cannot lend leaves its slot null.
    static unsigned int initialize();
    // Hands every borrowed field back; a slot keeps what the broker leaves.
    static unsigned int finalize();
    // Counts the fillings and emptyings of the table: what was worked out
    // for the fields of one tree holds while it stays the same.
    static unsigned int generation();

    MMS::IField* field(unsigned int index) const override;
    const FieldInfo* fieldInfo(unsigned int index) const override;
    unsigned int fieldNum() const override;
    unsigned int releaseAll() override;

    static const FieldInfo m_FieldInfo[FIELD_NUM];

private:
    static void beginMutex();
    static void endMutex();

    static MMS::IField* m_FieldCacheTable[FIELD_NUM];
    static unsigned short m_SemaphoreId;
};

} // namespace MMSFUNC

#endif
