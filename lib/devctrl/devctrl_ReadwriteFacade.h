// A facade that also writes: the write operations go to the field with the
// client's subscriber id; setPrmFast and setPrm are offered to the unit's
// link framework first.
#ifndef DEVCTRL_READWRITEFACADE_H
#define DEVCTRL_READWRITEFACADE_H

#include "devctrl/devctrl_ReadonlyFacade.h"

namespace DeviceControl {

// Adds behaviour but no state: field, framework, unit name and subscriber id all live in the base.
// The read-only base refuses writes, with 0x8000000A for setPrmFast and setDefaultPrms in the
// tests, so client code can hold either kind through the same interface and the choice of type
// decides whether it may write. The field isn't owned; it must outlive the facade.
class ReadwriteFacade : public ReadonlyFacade {
public:
    ReadwriteFacade();
    // The subscriber id also decides whose change marks a write raises: with markOwn 0, the facade
    // tests find marks for the other subscriber and none for the writer.
    ReadwriteFacade(MMS::IField* field, unsigned int subscriberId);
    ReadwriteFacade(MMS::IField* field, unsigned int subscriberId, ParameterProc::ILinkFramework* framework);
    ReadwriteFacade(MMS::IField* field, unsigned int subscriberId, ParameterProc::ILinkFramework* framework,
                    const char* unitName, unsigned int unitNameLength);
    ~ReadwriteFacade() override;

    // Methods ending in Fast that take an address want node indexes and a depth; their
    // counterparts want text and its length. The tests count the terminator in that length, so
    // "Channel/Level" has 14.
    unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    // The buffer isn't const, so callers shouldn't rely on its content after the call.
    unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    unsigned int setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker) override;
    // Test the result by its top bit, as the tests do, rather than against 0: the field's code is
    // passed on whatever it is.
    unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    // Gives the same result as setPrmFast for an address that converts, including a write taken by
    // the framework.
    unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    // Not offered to the framework: on a linked unit, an array write reaches the field where a
    // single write might not.
    unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker) override;
    unsigned int setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn) override;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_READWRITEFACADE_H
