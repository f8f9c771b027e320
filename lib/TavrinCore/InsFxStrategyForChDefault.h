// Defaults of an insert effect by channel: the factory effect type of the unit with its defaults.
#ifndef TAVRINCORE_INSFXSTRATEGYFORCHDEFAULT_H
#define TAVRINCORE_INSFXSTRATEGYFORCHDEFAULT_H

#include "TavrinCore/IFxDefaultStrategy.h"
#include "TavrinCore/IInsFxDefaultStrategy.h"

namespace TAVRIN {

class InsFxStrategyForChDefault : public IInsFxDefaultStrategy {
public:
    TAVRIN_FX_DEFAULT_STRATEGY_OVERRIDES
};

} // namespace TAVRIN

#endif
