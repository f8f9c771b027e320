// Result bits and layout flags that the scene and library pages share; each
// source of this folder used to keep its own copy.
#ifndef TAVRINGUI_SCENE_SCENEPRIVATE_H
#define TAVRINGUI_SCENE_SCENEPRIVATE_H

#include <cstdint>

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace {

const unsigned int kFail = 0x80000000u;
const unsigned int kOpenFailed = 0x80000006u;
const uint32_t C = TavrinWidgetFactory::ROW_CLICKABLE;

inline bool failed(unsigned int rc)
{
    return (rc & kFail) != 0;
}

}  // namespace
}  // namespace TAVRIN

#endif
