// Defaults of an effect rack by effect: the type in use stays, its parameters return to their defaults.
#ifndef TAVRINCORE_FXSTRATEGYFORFXDEFAULT_H
#define TAVRINCORE_FXSTRATEGYFORFXDEFAULT_H

#include "TavrinCore/IFxDefaultStrategy.h"

namespace TAVRIN {

class FxStrategyForFxDefault : public IFxDefaultStrategy {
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
