// A scoped handle on one data object for the length of one piece of GUI
// code. It is itself an IModelData: an empty handle answers every
// operation with a fixed neutral result, so callers need no test for a
// missing parameter.
#ifndef MODELFRAMEWORK_TEMPMODELDATA_H
#define MODELFRAMEWORK_TEMPMODELDATA_H

#include "ModelFramework/IModelData.h"

namespace ModelFramework {

class TempModelData : public IModelData {
public:
    explicit TempModelData(IModelData* data = nullptr);
    ~TempModelData() override;

    // Releases the object held, then holds data (which may be null).
    unsigned int initialize(IModelData* data);
    bool isValid() const { return m_Data != nullptr; }

    unsigned int state() const override;
    bool isUserLevelPermitted(uint8 tag) const override;
    unsigned int valueType(unsigned int* err) const override;
    const char* address(unsigned int* err) const override;
    size_t addressSize(unsigned int* err) const override;
    unsigned int chVector(std::vector<unsigned int>& out) const override;
    unsigned int setValue(const JVariant& value, uint8 tag) override;
    JVariant value(bool clearChanged, uint8* tagOut, unsigned int* err) const override;
    JVariant defaultValue(unsigned int* err) const override;
    JVariant nominalValue(unsigned int* err) const override;
    JVariant minimumValue(unsigned int* err) const override;
    JVariant maximumValue(unsigned int* err) const override;
    unsigned int scalingValue(unsigned int* err) const override;
    JVariant stepValue(unsigned int* err) const override;
    unsigned int kind(unsigned int* err) const override;
    unsigned int registerObserver(IModelDataObserver& observer) override;
    unsigned int unregisterObserver(IModelDataObserver& observer) override;
    unsigned int release() override;

private:
    TempModelData(const TempModelData&) = delete;
    TempModelData& operator=(const TempModelData&) = delete;

    IModelData* m_Data;
};

} // namespace ModelFramework

#endif
