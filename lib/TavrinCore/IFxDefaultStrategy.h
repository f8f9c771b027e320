// How the defaults of an effect rack are made: by channel (the factory
// effect type with its defaults) or by effect (the type in use stays, its
// parameters return to their defaults).
#ifndef TAVRINCORE_IFXDEFAULTSTRATEGY_H
#define TAVRINCORE_IFXDEFAULTSTRATEGY_H

#include "jlib/JVariant.h"

namespace MMSFUNC {
class MMSAddress;
}

namespace TAVRIN {

class IFxDefaultStrategy {
public:
    virtual ~IFxDefaultStrategy() {}
    virtual unsigned int getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultLibraryName(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
};

} // namespace TAVRIN

#endif
