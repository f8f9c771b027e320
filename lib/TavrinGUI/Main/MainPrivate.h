// Result bits, layout-row flags and the vertical line that the channel and
// routing pages share; each source of this folder used to keep its own copy.
#ifndef TAVRINGUI_MAIN_MAINPRIVATE_H
#define TAVRINGUI_MAIN_MAINPRIVATE_H

#include <cstdint>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace {

const unsigned int kAllBits = 0xFFFFFFFFu;
const uint32_t CF = TavrinWidgetFactory::ROW_CLICKABLE | TavrinWidgetFactory::ROW_FOCUSABLE;
const UIWidgets::PAImageStateData kLineV = looks::base(2, ":/Common/Background/bg_line_v");

}  // namespace
}  // namespace TAVRIN

#endif
