#ifndef MODELFRAMEWORK_IMODELDATA_H
#define MODELFRAMEWORK_IMODELDATA_H

#include <vector>

#include "ModelFramework/ModelFrameworkTypes.h"
#include "jlib/JVariant.h"

namespace ModelFramework {

class IModelDataObserver;

// One parameter (or collection node) of a model. Every err argument may be
// null; when given it receives 0 or the failure code.
class IModelData {
public:
    virtual unsigned int state() const = 0;
    virtual bool isUserLevelPermitted(uint8 tag) const = 0;
    virtual unsigned int valueType(unsigned int* err) const = 0;
    virtual const char* address(unsigned int* err) const = 0;
    virtual size_t addressSize(unsigned int* err) const = 0;
    virtual unsigned int chVector(std::vector<unsigned int>& out) const = 0;
    virtual unsigned int setValue(const JVariant& value, uint8 tag) = 0;
    virtual JVariant value(bool clearChanged, uint8* tagOut, unsigned int* err) const = 0;
    virtual JVariant defaultValue(unsigned int* err) const = 0;
    virtual JVariant nominalValue(unsigned int* err) const = 0;
    virtual JVariant minimumValue(unsigned int* err) const = 0;
    virtual JVariant maximumValue(unsigned int* err) const = 0;
    virtual unsigned int scalingValue(unsigned int* err) const = 0;
    virtual JVariant stepValue(unsigned int* err) const = 0;
    virtual unsigned int kind(unsigned int* err) const = 0;
    virtual unsigned int registerObserver(IModelDataObserver& observer) = 0;
    virtual unsigned int unregisterObserver(IModelDataObserver& observer) = 0;
    // The caller stops using the object; it may delete itself.
    virtual unsigned int release() = 0;
    virtual ~IModelData() {}
};

} // namespace ModelFramework

#endif
