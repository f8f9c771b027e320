// The panel object's handle on the process-wide event sender.
#ifndef UI_GUIWIDGET_HUIEVENTSENDER_H
#define UI_GUIWIDGET_HUIEVENTSENDER_H

#include "UI/GUIWidget/HUIEventSenderCore.h"

namespace UIWidgets {

// Holds no state of its own: each call goes to the one core, so two handles sending for the same
// panel id share its interval and held values.
class HUIEventSender {
public:
    virtual ~HUIEventSender() {}
    // The type is the core's ButtonEventType number, 0 to 3. The unnamed flag is ignored, since
    // button events are posted without thinning.
    unsigned sendButtonEvent(const PanelId& id, int type, bool)
    {
        return HUIEventSenderCore::getInstance().sendButtonEvent(id, type);
    }
    unsigned sendEncoderEvent(const PanelId& id, int delta, unsigned speed, bool pressed, bool force)
    {
        return HUIEventSenderCore::getInstance().sendEncoderEvent(id, delta, speed, pressed, force);
    }
    unsigned sendPotentiometerEvent(const PanelId& id, unsigned position, unsigned resolution, bool force)
    {
        return HUIEventSenderCore::getInstance().sendPotentiometerEvent(id, position, resolution, force);
    }
    unsigned sendTouchSenseEvent(const PanelId& id, bool touched, bool force)
    {
        return HUIEventSenderCore::getInstance().sendTouchSenseEvent(id, touched, force);
    }
};

} // namespace UIWidgets

#endif
