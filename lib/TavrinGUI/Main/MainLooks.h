// Records and faces that the channel and routing pages share: the makers of
// their layout tables' records, the recall-safe button's three looks and
// the jump arrow beside it.
#ifndef TAVRINGUI_MAIN_MAINLOOKS_H
#define TAVRINGUI_MAIN_MAINLOOKS_H

#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PAWidgetData.h"

class QPoint;

namespace UIWidgets {
class PAWidget;
}

namespace TAVRIN {
namespace looks {

enum : unsigned int { ALIGN_LEFT = 0x81, ALIGN_RIGHT = 0x82, ALIGN_CENTRE = 0x84 };
typedef UIWidgets::PAStyleAndImageStateData State;

// A paint state; image type 3 (nine parts) unless given, the handled image
// being the named one with "_handled" appended by the caller.
State state(unsigned int value, unsigned int font, const char* colour, unsigned int imageType, const char* background,
            const char* handled, const char* icon = nullptr, const char* iconHandled = nullptr);
// The common off and on faces of a toggle: grey text on ":/Common/Button/bt_off",
// dark text on ":/Common/Button/bt_on", font 13.
State offState();
State onState();
UIWidgets::PAButtonData button(unsigned int type, bool useModel, const char* title, const State& s0);
UIWidgets::PAButtonData button(unsigned int type, bool useModel, const char* title, const State& s0,
                               const State& s1);
UIWidgets::PAImageStateData base(unsigned int imageType, const char* background);
UIWidgets::PALabelData label(bool useModel, unsigned int font, const char* colour, unsigned int alignment,
                             const char* title, unsigned int imageType = 0, const char* background = nullptr);
TavrinWidgetFactory::SliderData slider(unsigned int orientation, const char* bar, const char* background, int knobWidth,
                                       int knobHeight, const char* knob, const char* knobHandled,
                                       unsigned int drawMode, unsigned int focusType, bool nominal);

// The toggle "Recall Safe" and the push button of the jump to its settings.
const UIWidgets::PAButtonData& recallSafeButton();
const UIWidgets::PAButtonData& jumpButton();
// The recall-safe group of the member and output pages, in a 201 x 44 base:
// the frame, the button bound to "#SEL_RECALL_SAFE" and the jump.
const TavrinWidgetFactory::WidgetData* recallSafeRows();

// The recall-safe button's face from its SafeOn (slot 0) and Target
// (slot 1): off, on, or on with a target. dimOff draws the off look's text
// grey instead of white. False when the widget is no button.
bool paintRecallSafeButton(UIWidgets::PAWidget& widget, bool dimOff);
// An image at a point of a button: `pressed` while it is pressed, else
// `image`. False when the widget is no button.
bool paintJumpArrow(UIWidgets::PAWidget& widget, const QPoint& at, const char* image, const char* pressed);

}  // namespace looks
}  // namespace TAVRIN

#endif
