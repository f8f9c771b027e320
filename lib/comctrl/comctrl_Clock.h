// The millisecond count the units stamp their traffic with.
#ifndef COMCTRL_COMCTRL_CLOCK_H
#define COMCTRL_COMCTRL_CLOCK_H

#include "oswrap/oswrap.h"

namespace ComControl {

inline unsigned int nowMs()
{
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

}  // namespace ComControl

#endif  // COMCTRL_COMCTRL_CLOCK_H
