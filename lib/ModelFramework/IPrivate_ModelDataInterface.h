#ifndef MODELFRAMEWORK_IPRIVATE_MODELDATAINTERFACE_H
#define MODELFRAMEWORK_IPRIVATE_MODELDATAINTERFACE_H

#include <cstddef>

#include "ModelFramework/ModelFrameworkTypes.h"
#include "jlib/JVariant.h"

namespace ModelFramework {

class IModelData;

// The door through which a data object reaches the model that made it;
// every operation takes the object's numeric address.
class IPrivate_ModelDataInterface {
public:
    virtual unsigned int valueType(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual unsigned int setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag) = 0;
    virtual JVariant value(const unsigned int* number, size_t words, bool clearChanged, uint8* tagOut,
                           unsigned int* err) const = 0;
    virtual JVariant defaultValue(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual JVariant nominalValue(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual JVariant minimumValue(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual JVariant maximumValue(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual unsigned int scalingValue(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual JVariant stepValue(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    virtual unsigned int kind(const unsigned int* number, size_t words, unsigned int* err) const = 0;
    // Whether a parameter's kind stays as first read for as long as the
    // object is attached, so that the object may keep it.
    virtual bool fixedKinds() const { return false; }
    // The object is going away: the model forgets it.
    virtual unsigned int release(const unsigned int* number, size_t words, IModelData* data) = 0;
    virtual ~IPrivate_ModelDataInterface() {}
};

} // namespace ModelFramework

#endif
