#ifndef MODELFRAMEWORK_ISIMPLEMODELACCESSCALLBACK_H
#define MODELFRAMEWORK_ISIMPLEMODELACCESSCALLBACK_H

namespace ModelFramework {

// The provider of a flat table calls this when an entry's value changed.
class ISimpleModelAccessCallback {
public:
    virtual unsigned int onSimpleModelDataChanged(unsigned int number) = 0;

protected:
    ~ISimpleModelAccessCallback() {}
};

} // namespace ModelFramework

#endif
