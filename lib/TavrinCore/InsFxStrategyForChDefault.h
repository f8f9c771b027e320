// Defaults of an insert effect by channel: the factory effect type of the unit with its defaults.
#ifndef TAVRINCORE_INSFXSTRATEGYFORCHDEFAULT_H
#define TAVRINCORE_INSFXSTRATEGYFORCHDEFAULT_H

#include "TavrinCore/IInsFxDefaultStrategy.h"

namespace TAVRIN {

class InsFxStrategyForChDefault : public IInsFxDefaultStrategy {
public:
    unsigned int getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    unsigned int getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    unsigned int getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    unsigned int getDefaultLibraryName(JVariant& value, const MMSFUNC::MMSAddress& address) override
    {
        return getDefaultPluginName(value, address);
    }
    unsigned int getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address) override;
};

} // namespace TAVRIN

#endif
