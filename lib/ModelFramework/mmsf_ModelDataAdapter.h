// One parameter address seen as a model data object: value, attributes,
// value type, address text and channels, and writes through the address
// (which checks the user level). It never notifies.
//
// It lives with the model framework, the lowest library that knows both
// the address and the data-object interface.
#ifndef MODELFRAMEWORK_MMSF_MODELDATAADAPTER_H
#define MODELFRAMEWORK_MMSF_MODELDATAADAPTER_H

#include <string>

#include "ModelFramework/IModelData.h"

namespace MMSFUNC {

class MMSAddress;

class ModelDataAdapter : public ModelFramework::IModelData {
public:
    ModelDataAdapter() : m_Address(nullptr) {}
    // The address is referred to and must outlive the adapter.
    explicit ModelDataAdapter(MMSAddress& address) : m_Address(&address) {}
    ~ModelDataAdapter() override {}

    unsigned int setMMSAddress(MMSAddress& address)
    {
        m_Address = &address;
        return 0;
    }

    unsigned int state() const override;
    bool isUserLevelPermitted(unsigned char origin) const override;
    unsigned int valueType(unsigned int* code) const override;
    const char* address(unsigned int* code) const override;
    size_t addressSize(unsigned int* code) const override;
    unsigned int chVector(std::vector<unsigned int>& out) const override;
    unsigned int setValue(const JVariant& value, unsigned char origin) override;
    // The byte pointer receives whether the element carries a change mark.
    JVariant value(bool clearMark, unsigned char* changed, unsigned int* code) const override;
    JVariant defaultValue(unsigned int* code) const override;
    JVariant nominalValue(unsigned int* code) const override;
    JVariant minimumValue(unsigned int* code) const override;
    JVariant maximumValue(unsigned int* code) const override;
    unsigned int scalingValue(unsigned int* code) const override;
    JVariant stepValue(unsigned int* code) const override;
    unsigned int kind(unsigned int* code) const override;
    unsigned int registerObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    unsigned int unregisterObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    unsigned int release() override { return 0; }

private:
    ModelDataAdapter(const ModelDataAdapter&) = delete;
    ModelDataAdapter& operator=(const ModelDataAdapter&) = delete;

    bool ready() const { return state() == ModelFramework::STATE_PARAMETER; }
    template <typename Read>
    JVariant readAttribute(unsigned int* code, Read read) const;

    MMSAddress* m_Address;
    mutable std::string m_Text;
};

} // namespace MMSFUNC

#endif
