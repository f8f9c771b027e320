// The process-wide poster of panel events; thins out fast encoder, fader
// and touch-sense streams per element.
#ifndef UI_GUIWIDGET_HUIEVENTSENDERCORE_H
#define UI_GUIWIDGET_HUIEVENTSENDERCORE_H

#include <map>

#include "UI/GUIWidget/HUIPendingEventInfo.h"

class QObject;
class QEvent;

namespace UIWidgets {

class HUIEventSenderCore {
public:
    enum ButtonEventType { Press = 0, Hold = 1, Repeat = 2, Release = 3 };

    static HUIEventSenderCore& getInstance();

    unsigned initialize(QObject* receiver, unsigned interval);
    unsigned initialize(unsigned interval);

    unsigned sendButtonEvent(const PanelId& id, int type);
    unsigned sendEncoderEvent(const PanelId& id, int delta, unsigned speed, bool pressed, bool force);
    unsigned sendPotentiometerEvent(const PanelId& id, unsigned position, unsigned resolution, bool force);
    unsigned sendTouchSenseEvent(const PanelId& id, bool touched, bool force);
    // Sends whatever is held, forced.
    unsigned checkPendingEvent();

    // Forgets the receiver and every record (tests start from a clean core).
    void reset();

private:
    HUIEventSenderCore() {}
    HUIPendingEventInfo& record(const PanelId& id);
    unsigned post(QEvent* event);

    QObject* m_Receiver = nullptr;
    std::map<PanelId, HUIPendingEventInfo> m_Pending;
    unsigned m_Interval = 0;
};

} // namespace UIWidgets

#endif
