/*
 * Defines the abstract interface of a parameter table whose entries are picked by number.
 * convertAddress turns a text address into that number, address goes back from number to text, and
 * the other per-entry calls take the number. The provider reports changed entries through the
 * callback given to setCallback.
 */
#ifndef MODELFRAMEWORK_ISIMPLEMODELACCESS_H
#define MODELFRAMEWORK_ISIMPLEMODELACCESS_H

#include "ModelFramework/ModelFrameworkTypes.h"
#include "jlib/JVariant.h"

namespace ModelFramework {

class ISimpleModelAccessCallback;

// A flat table of parameters served by some provider; the simple model
// core is built over it.
class ISimpleModelAccess {
public:
    // The callback's destructor is protected, so the provider cannot delete it through this
    // pointer.
    virtual void setCallback(ISimpleModelAccessCallback* callback) = 0;
    virtual const char* modelName() const = 0;
    virtual unsigned int convertAddress(unsigned int& number, const char* text) const = 0;
    virtual unsigned int addressNum() const = 0;
    virtual const char* address(unsigned int number) const = 0;
    virtual unsigned int type(unsigned int number) const = 0;
    // The result goes to out, which leaves the return value free for a code.
    virtual unsigned int minimumValue(unsigned int number, JVariant& out) const = 0;
    virtual unsigned int maximumValue(unsigned int number, JVariant& out) const = 0;
    virtual unsigned int defaultValue(unsigned int number, JVariant& out) const = 0;
    virtual unsigned int nominalValue(unsigned int number, JVariant& out) const = 0;
    virtual unsigned int scaleValue(unsigned int number, unsigned int& out) const = 0;
    virtual unsigned int stepValue(unsigned int number, JVariant& out) const = 0;
    virtual const char* unitString(unsigned int number) const = 0;
    virtual unsigned int kind(unsigned int number, unsigned int& out) const = 0;
    virtual unsigned int setValue(unsigned int number, const JVariant& value, uint8 tag, bool check) = 0;
    virtual unsigned int value(unsigned int number, JVariant& out, uint8* tagOut) const = 0;
    virtual ~ISimpleModelAccess() {}
};

} // namespace ModelFramework

#endif
