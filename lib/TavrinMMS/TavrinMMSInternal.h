// Short access to the link constants for the plug-in sources.
#ifndef TAVRINMMS_TAVRINMMSINTERNAL_H
#define TAVRINMMS_TAVRINMMSINTERNAL_H

#include "TavrinMMS/TavrinMMSLinkConstants.h"

namespace TAVRIN {

inline const JVariant& K(unsigned int index)
{
    return TavrinMMSLinkConstants::get(index);
}

}  // namespace TAVRIN

#endif
