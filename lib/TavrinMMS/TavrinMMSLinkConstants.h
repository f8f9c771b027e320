// The parameter values that mean linked, on, off, pan hard left and the
// like, built once and compared with value equality.
#ifndef TAVRINMMS_TAVRINMMSLINKCONSTANTS_H
#define TAVRINMMS_TAVRINMMSLINKCONSTANTS_H

#include "jlib/JVariant.h"

namespace TAVRIN {

enum LINK_MMSVAL {
    LINK_RELATION_FIRST = 0,
    LINK_RELATION_SECOND = 1,
    LINK_RELATION_NONE = 2,
    LINK_PAN_CENTER = 3,
    LINK_PAN_LEFT = 4,
    LINK_PAN_RIGHT = 5,
    LINK_BALANCE_CENTER = 6,
    LINK_ON = 7,
    LINK_OFF = 8,
    LINK_GEQ_FLAT = 9,
    LINK_ONEKNOB_INTENSITY = 10,
    LINK_ONEKNOB_VOCAL = 11,
    LINK_ONEKNOB_LOUDNESS = 12,
    LINK_EQ_LOW_TYPE = 13,
    LINK_EQ_HIGH_TYPE = 14,
    LINK_MMSVAL_COUNT = 15
};

class TavrinMMSLinkConstants {
public:
    // Any index outside the table gives one shared empty value.
    static const JVariant& get(unsigned int index);
};

}  // namespace TAVRIN

#endif
