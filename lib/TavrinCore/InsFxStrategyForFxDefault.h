// Defaults of an insert effect by effect: the type in use stays, its parameters return to their defaults.
#ifndef TAVRINCORE_INSFXSTRATEGYFORFXDEFAULT_H
#define TAVRINCORE_INSFXSTRATEGYFORFXDEFAULT_H

#include "TavrinCore/IFxDefaultStrategy.h"
#include "TavrinCore/IInsFxDefaultStrategy.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace TAVRIN {

class InsFxStrategyForFxDefault : public IInsFxDefaultStrategy {
public:
    TAVRIN_FX_DEFAULT_STRATEGY_OVERRIDES
    // "InsFX/Param/PluginName" of the FX field for one insert unit.
    MMSFUNC::MMSAddress getNameAddress(unsigned int unit) const;
};

} // namespace TAVRIN

#endif
