// Defaults of an effect rack by channel: the factory effect type of the unit with its defaults.
#ifndef TAVRINCORE_FXSTRATEGYFORCHDEFAULT_H
#define TAVRINCORE_FXSTRATEGYFORCHDEFAULT_H

#include "TavrinCore/IFxDefaultStrategy.h"

namespace TAVRIN {

class FxStrategyForChDefault : public IFxDefaultStrategy {
public:
    TAVRIN_FX_DEFAULT_STRATEGY_OVERRIDES
};

} // namespace TAVRIN

#endif
