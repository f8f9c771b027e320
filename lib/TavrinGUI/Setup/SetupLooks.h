// Button looks that several setup pages share.
#ifndef TAVRINGUI_SETUP_SETUPLOOKS_H
#define TAVRINGUI_SETUP_SETUPLOOKS_H

#include "UI/GUIWidget/PAWidgetData.h"
#include "jlib/JVariant.h"

namespace TAVRIN {
namespace setup {

// One half of a pair of buttons bound to one parameter (tabs, radio
// buttons): grey text on "<stem>_off", dark text on "<stem>_on", each with
// its "_handled" image, font 13. The off state's value is `off` (-1 matches
// any value the on state does not).
UIWidgets::PAButtonData pairFace(unsigned int type, const char* title, const char* stem, const JVariant& off,
                                 unsigned int on);

}  // namespace setup
}  // namespace TAVRIN

#endif
