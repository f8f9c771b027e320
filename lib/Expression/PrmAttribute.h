// The limits of one parameter, passed into every expression call.
#ifndef EXPRESSION_PRMATTRIBUTE_H
#define EXPRESSION_PRMATTRIBUTE_H

#include "jlib/JVariant.h"

namespace Expression {

class PrmAttribute {
public:
    static const unsigned kUnitSize = 25;

    PrmAttribute();
    ~PrmAttribute();

    JVariant minimum;
    JVariant maximum;
    JVariant nominal;
    JVariant defaultValue;
    JVariant step;
    unsigned unitLength;   // bytes of unit in use; 0 = no unit
    char unit[kUnitSize];  // not terminated
    unsigned scaling;      // raw units per displayed unit, a power of ten
};

}  // namespace Expression

#endif  // EXPRESSION_PRMATTRIBUTE_H
