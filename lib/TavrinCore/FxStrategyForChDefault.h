// Defaults of an effect rack by channel: the factory effect type of the unit with its defaults.
#ifndef TAVRINCORE_FXSTRATEGYFORCHDEFAULT_H
#define TAVRINCORE_FXSTRATEGYFORCHDEFAULT_H

#include "TavrinCore/IFxDefaultStrategy.h"

namespace TAVRIN {

class FxStrategyForChDefault : public IFxDefaultStrategy {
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
