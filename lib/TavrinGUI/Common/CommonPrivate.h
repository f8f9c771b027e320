// Constants several sources of this folder use, for the sources only: sources
// compiled together in one batch must not define them twice.
#ifndef TAVRINGUI_COMMON_COMMONPRIVATE_H
#define TAVRINGUI_COMMON_COMMONPRIVATE_H

#include "UI/GUIWidget/PAWidgetData.h"

namespace TAVRIN {

// Sample rate of the drawn EQ and GEQ curves.
const unsigned kRate = 48000;
// Panel categories of the SHIFT key and of the knobs.
const unsigned kShiftElement = 7;
const unsigned int kEncoder = 8;
// Channel categories.
const int kCategoryCount = 15;
// Address of the selected channel.
const char* const kSelectedChannel = "/ConsoleSetup/Common:0/SelectedCH:0";
// Icon of a user-defined knob's tip.
const char* const kIcon = ":/UDKnobTip/icon";
// Record of a widget that draws nothing of its own.
const UIWidgets::PAImageStateData kPlain{JVariant(0u), 0, nullptr};

}  // namespace TAVRIN

#endif
