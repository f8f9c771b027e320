// Defaults of an insert effect by effect: the type in use stays, its parameters return to their defaults.
#ifndef TAVRINCORE_INSFXSTRATEGYFORFXDEFAULT_H
#define TAVRINCORE_INSFXSTRATEGYFORFXDEFAULT_H

#include "TavrinCore/IInsFxDefaultStrategy.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace TAVRIN {

class InsFxStrategyForFxDefault : public IInsFxDefaultStrategy {
public:
    unsigned int getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    unsigned int getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    unsigned int getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    unsigned int getDefaultLibraryName(JVariant& value, const MMSFUNC::MMSAddress& address) override
    {
        return getDefaultPluginName(value, address);
    }
    unsigned int getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address) override;
    // "InsFX/Param/PluginName" of the FX field for one insert unit.
    MMSFUNC::MMSAddress getNameAddress(unsigned int unit) const;
};

} // namespace TAVRIN

#endif
