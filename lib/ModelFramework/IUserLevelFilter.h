#ifndef MODELFRAMEWORK_IUSERLEVELFILTER_H
#define MODELFRAMEWORK_IUSERLEVELFILTER_H

#include "ModelFramework/ModelFrameworkTypes.h"

namespace ModelFramework {

// The current user's parameter filter as the framework asks it: true when
// the user may change the parameter.
class IUserLevelFilter {
public:
    virtual bool isPermitted(const char* root, const unsigned int* nodes, const unsigned int* channels,
                             unsigned int depth, uint8 tag) const = 0;

protected:
    ~IUserLevelFilter() {}
};

} // namespace ModelFramework

#endif
