// All attributes of one parameter, gathered by one query.
#ifndef MMS_CORE_PRMATTRIB_H
#define MMS_CORE_PRMATTRIB_H

#include "jlib/JVariant.h"

namespace MMS {

struct T_PRM_ATTRIB {
    unsigned int type;
    JVariant minimum;
    JVariant maximum;
    JVariant def;
    JVariant step;
    JVariant nominal;
    unsigned int unitSize;
    char unit[4];  // up to 3 characters and a terminator
    unsigned int scaling;
    unsigned int kind;

    T_PRM_ATTRIB() : type(0), unitSize(0), unit{0, 0, 0, 0}, scaling(0), kind(0) {}
};

}  // namespace MMS

#endif  // MMS_CORE_PRMATTRIB_H
