// Result bits that the setup pages share.
#ifndef TAVRINGUI_SETUP_SETUPPRIVATE_H
#define TAVRINGUI_SETUP_SETUPPRIVATE_H

#include "TavrinGUI/TavrinGUIPrivate.h"

namespace TAVRIN {
namespace setup {

inline bool failed(unsigned int rc)
{
    return (rc & kFail) != 0;
}

}  // namespace setup
}  // namespace TAVRIN

#endif
