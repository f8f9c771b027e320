// What a facade offers to the link framework of its unit before it goes to
// the field. An answer that is neither negative nor 4 means the framework
// took the call; 4 (or a failure) sends the call on to the field.
#ifndef DEVCTRL_ILINKFRAMEWORK_H
#define DEVCTRL_ILINKFRAMEWORK_H

#include "jlib/JVariant.h"

namespace MMS {
class ISetChecker;
}

namespace ParameterProc {

class ILinkFramework {
public:
    enum : unsigned int { NOT_TAKEN = 4 };

    virtual ~ILinkFramework() {}
    virtual unsigned int setPrmFast(const JVariant& value, const char* unit, const char* field, const char* root,
                                    const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                                    unsigned char setTag, unsigned char markOwn, unsigned short checkOption,
                                    unsigned int subscriberId, const MMS::ISetChecker* checker) = 0;
    virtual unsigned int getPrmFast(JVariant* value, unsigned char* changed, const char* unit, const char* field,
                                    const char* root, const unsigned int* addr, const unsigned int* ch,
                                    unsigned int depth, unsigned char flag, unsigned int subscriberId) = 0;
    virtual unsigned int getPrmMinFast(JVariant* value, const char* unit, const char* field, const char* root,
                                       const unsigned int* addr, unsigned int depth) = 0;
    virtual unsigned int getPrmMaxFast(JVariant* value, const char* unit, const char* field, const char* root,
                                       const unsigned int* addr, unsigned int depth) = 0;

    // True when an answer means the framework took the call.
    static bool isTaken(unsigned int rc) { return (rc & 0x80000000u) == 0 && rc != NOT_TAKEN; }
};

}  // namespace ParameterProc

#endif  // DEVCTRL_ILINKFRAMEWORK_H
