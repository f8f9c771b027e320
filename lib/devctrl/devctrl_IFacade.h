// One client's door to one parameter field. Each operation takes the
// arguments of the field's operation of the same name less what the facade
// fills in itself: the client's subscriber id and the trailing format flag
// of the text-address answers.
#ifndef DEVCTRL_IFACADE_H
#define DEVCTRL_IFACADE_H

#include "MMS/Core/PrmAttrib.h"
#include "jlib/JVariant.h"

namespace MMS {
class IField;
class ISetChecker;
}  // namespace MMS

namespace DeviceControl {

class IFacade {
public:
    virtual unsigned int getStatus(unsigned char* status) = 0;
    virtual unsigned int getRootStatus(const char* root, unsigned char* status) = 0;
    virtual unsigned int subscribe(unsigned int mode, unsigned int areas, bool raiseAll) = 0;
    virtual unsigned int unsubscribe() = 0;
    virtual unsigned int attachOrderedNotify(const char* root, void* table) = 0;
    virtual unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar) = 0;
    virtual unsigned int cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) = 0;
    virtual unsigned int cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) = 0;
    virtual unsigned int exchangeSettingDirtyArea() = 0;
    virtual unsigned int exchangeGettingDirtyArea() = 0;
    virtual unsigned int createAlternateField(MMS::IField** out) = 0;
    virtual unsigned int destroyAlternateField(MMS::IField* field) = 0;
    virtual unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn) = 0;
    virtual unsigned int checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption) = 0;
    virtual unsigned int checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption) = 0;
    virtual unsigned int isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) = 0;
    virtual unsigned int isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) = 0;
    virtual unsigned int isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int getRootNum(unsigned int* count) = 0;
    virtual unsigned int getRootIdentifier(char* name, unsigned int index) = 0;
    virtual unsigned int getDescName(char* name, const char* root) = 0;
    virtual unsigned int getDepth(unsigned int* depth, const char* root) = 0;
    virtual unsigned int getPrmNum(unsigned int* count, const char* root) = 0;
    virtual unsigned int getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getTransactionDirty(unsigned char* dirty, const char* root) = 0;
    virtual unsigned int getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray) = 0;
    virtual unsigned int getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray) = 0;
    virtual unsigned int getPrmAttribFast(MMS::T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmAttrib(MMS::T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned char clearImport, unsigned char* setTag) = 0;
    virtual unsigned int exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned char clearImport, unsigned char* setTag) = 0;
    virtual unsigned int getDumpSizeFast(unsigned int* size) = 0;
    virtual unsigned int getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder) = 0;
    virtual unsigned int getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) = 0;
    virtual unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear) = 0;
    virtual unsigned int getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear) = 0;
    virtual unsigned int getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear) = 0;
    virtual unsigned int getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear) = 0;
    virtual unsigned int getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear) = 0;
    virtual unsigned int getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child) = 0;
    virtual unsigned int getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmUnit(char* unit, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length) = 0;
    virtual ~IFacade() {}
};

}  // namespace DeviceControl

#endif  // DEVCTRL_IFACADE_H
