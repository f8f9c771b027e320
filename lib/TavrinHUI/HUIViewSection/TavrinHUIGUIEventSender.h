// The panel thread's handle on the GUI toolkit's panel-event sender: panel
// events for the GUI go to the application's "GUISystem" object.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIGUIEVENTSENDER_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIGUIEVENTSENDER_H

#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"

namespace TAVRIN {

// What a service factory's createEventSender() hands out.
class TavrinHUIGUIEventSender : public ITavrinHUIEventSender {
public:
    static const char* const kReceiverName;

    // Without an application object or a "GUISystem" child the sender is
    // prepared without a receiver, and sends nothing.
    unsigned int initialize(unsigned int intervalMs) override;
    unsigned int checkPendingEvent() override;
};

}  // namespace TAVRIN

#endif
