// Defaults of an effect rack by effect: the type in use stays, its parameters return to their defaults.
#ifndef TAVRINCORE_FXSTRATEGYFORFXDEFAULT_H
#define TAVRINCORE_FXSTRATEGYFORFXDEFAULT_H

#include "TavrinCore/IFxDefaultStrategy.h"

namespace TAVRIN {

class FxStrategyForFxDefault : public IFxDefaultStrategy {
public:
    TAVRIN_FX_DEFAULT_STRATEGY_OVERRIDES
};

} // namespace TAVRIN

#endif
