// How the defaults of an insert effect are made (by channel or by effect),
// with the insert effects' own parameter defaults.
#ifndef TAVRINCORE_IINSFXDEFAULTSTRATEGY_H
#define TAVRINCORE_IINSFXDEFAULTSTRATEGY_H

#include "jlib/JVariant.h"

namespace MMSFUNC {
class MMSAddress;
}

namespace TAVRIN {

class IInsFxDefaultStrategy {
public:
    virtual ~IInsFxDefaultStrategy() {}
    virtual unsigned int getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultLibraryName(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;
    virtual unsigned int getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address) = 0;

    // Default of one parameter of an effect type as an insert effect: 0
    // when the type has no such parameter; a denser "Density" for
    // "ReverbStage".
    int getFxValue(const char* type, unsigned int index) const;
    int getMixBalance(const char* type) const;
};

} // namespace TAVRIN

#endif
