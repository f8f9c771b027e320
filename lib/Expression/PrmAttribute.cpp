/*
 * Starts the limits, step, unit and scaling at zero until the owner fills them in.
 */
#include "Expression/PrmAttribute.h"

namespace Expression {

PrmAttribute::PrmAttribute()
    : minimum(0), maximum(0), nominal(0), defaultValue(0), step(0), unitLength(0), unit{}, scaling(0)
{
}

PrmAttribute::~PrmAttribute() {}

}  // namespace Expression
