// A facade that reads: every operation goes to the field with the client's
// subscriber id filled in; writes are refused with 0x8000000A. Value and
// limit reads are offered to the unit's link framework first when there is
// one.
#ifndef DEVCTRL_READONLYFACADE_H
#define DEVCTRL_READONLYFACADE_H

#include "MMS/Core/MMSCommon.h"
#include "devctrl/devctrl_IFacade.h"

namespace ParameterProc {
class ILinkFramework;
}

namespace DeviceControl {

class ReadonlyFacade : public IFacade, public MMS::MmsHeapObject {
public:
    enum : unsigned int { UNIT_NAME_SIZE = 24 };

    ReadonlyFacade();
    ReadonlyFacade(MMS::IField* field, unsigned int subscriberId);
    ReadonlyFacade(MMS::IField* field, unsigned int subscriberId, ParameterProc::ILinkFramework* framework);
    // The unit name is kept only when it is not null and shorter than 24.
    ReadonlyFacade(MMS::IField* field, unsigned int subscriberId, ParameterProc::ILinkFramework* framework,
                   const char* unitName, unsigned int unitNameLength);
    // Unsubscribes when subscribed.
    ~ReadonlyFacade() override;

    MMS::IField* field() const { return m_Field; }
    unsigned int subscriberId() const { return m_SubscriberId; }
    bool isSubscribed() const { return m_Subscribed; }
    const char* unitName() const { return m_UnitName; }

    unsigned int getStatus(unsigned char* status) override;
    unsigned int getRootStatus(const char* root, unsigned char* status) override;
    unsigned int subscribe(unsigned int mode, unsigned int areas, bool raiseAll) override;
    unsigned int unsubscribe() override;
    unsigned int attachOrderedNotify(const char* root, void* table) override;
    unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length) override;
    unsigned int cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar) override;
    unsigned int cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) override;
    unsigned int cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) override;
    unsigned int exchangeSettingDirtyArea() override;
    unsigned int exchangeGettingDirtyArea() override;
    unsigned int createAlternateField(MMS::IField** out) override;
    unsigned int destroyAlternateField(MMS::IField* field) override;
    unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    unsigned int setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn) override;
    unsigned int checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption) override;
    unsigned int checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption) override;
    unsigned int isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) override;
    unsigned int isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) override;
    unsigned int isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) override;
    unsigned int isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) override;
    unsigned int getRootNum(unsigned int* count) override;
    unsigned int getRootIdentifier(char* name, unsigned int index) override;
    unsigned int getDescName(char* name, const char* root) override;
    unsigned int getDepth(unsigned int* depth, const char* root) override;
    unsigned int getPrmNum(unsigned int* count, const char* root) override;
    unsigned int getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getTransactionDirty(unsigned char* dirty, const char* root) override;
    unsigned int getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray) override;
    unsigned int getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray) override;
    unsigned int getPrmAttribFast(MMS::T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmAttrib(MMS::T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length) override;
    unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned char clearImport, unsigned char* setTag) override;
    unsigned int exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned char clearImport, unsigned char* setTag) override;
    unsigned int getDumpSizeFast(unsigned int* size) override;
    unsigned int getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder) override;
    unsigned int getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) override;
    unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) override;
    unsigned int getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear) override;
    unsigned int getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear) override;
    unsigned int getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear) override;
    unsigned int getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear) override;
    unsigned int getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) override;
    unsigned int getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) override;
    unsigned int getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear) override;
    unsigned int getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear) override;
    unsigned int getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child) override;
    unsigned int getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmUnit(char* unit, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length) override;

    ReadonlyFacade(const ReadonlyFacade&) = delete;
    ReadonlyFacade& operator=(const ReadonlyFacade&) = delete;

protected:
    static const unsigned int kNoField = 0x80000004u;
    static const unsigned int kReadOnly = 0x8000000Au;

    // The root's descriptor name, or false when it cannot be read.
    bool descName(char (&name)[UNIT_NAME_SIZE], const char* root) const;
    // A text address as a fast one (at most five levels), or false.
    bool toFast(unsigned int (&nodes)[5], unsigned int* depth, const char* root, const char* address,
                unsigned int length) const;
    // The limit read offered to the framework first (max: the maximum).
    unsigned int limitFast(bool max, JVariant* value, const char* root, const unsigned int* nodeIndex,
                           unsigned int depth);
    unsigned int limitText(bool max, JVariant* value, const char* root, const char* address, unsigned int length);

    MMS::IField* m_Field;
    unsigned int m_SubscriberId;
    bool m_Subscribed;
    ParameterProc::ILinkFramework* m_Framework;
    char m_UnitName[UNIT_NAME_SIZE];
};

}  // namespace DeviceControl

#endif  // DEVCTRL_READONLYFACADE_H
