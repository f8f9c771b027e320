// Result bits and layout flags that the scene and library pages share; each
// source of this folder used to keep its own copy.
#ifndef TAVRINGUI_SCENE_SCENEPRIVATE_H
#define TAVRINGUI_SCENE_SCENEPRIVATE_H

#include <cstdint>

#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace {

const unsigned int kOpenFailed = 0x80000006u;

inline bool failed(unsigned int rc)
{
    return (rc & kFail) != 0;
}

}  // namespace
}  // namespace TAVRIN

#endif
