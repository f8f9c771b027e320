// The touch panel (block 72) of a sub-CPU: touch events become touch
// points posted to the GUI.
#ifndef UI_PLIO_APPTOUCHPANEL_H
#define UI_PLIO_APPTOUCHPANEL_H

#include "UI/HUISystem/hui_AppPrivateInterfaces.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <memory>
#include <vector>

namespace UIWidgets {
class HUITouchPanelEventSender;
}

namespace PLIO {

// Returns 0 on success, 0x80000000 for a null pointer and 0x80000001 when fewer than nine bytes
// are left. The outputs are untouched on failure.
unsigned int PLIOTouchPanel_GetTouchEvent(const unsigned char* source, unsigned long length, unsigned long* used,
                                          unsigned char* upperBits, unsigned char* touchId, unsigned char* kind,
                                          unsigned short* x, unsigned short* y, unsigned char* pressure,
                                          int* timeStamp);
unsigned int PLIOTouchPanel_SetNumOfDetectTouch(unsigned char* buffer, unsigned long available,
                                                unsigned long* written, unsigned char value);
unsigned int PLIOTouchPanel_SetCoordinateTouchPanel(unsigned char* buffer, unsigned long available,
                                                    unsigned long* written, unsigned char value, unsigned short x,
                                                    unsigned short y);
unsigned int PLIOTouchPanel_SetTouchSensitivity(unsigned char* buffer, unsigned long available,
                                                unsigned long* written, unsigned char value);

class AppTouchPanel : public AbstractApp, public AppTouchPanel_PrivateInterface {
public:
    static const unsigned char kBlock = 72;
    static const unsigned char NoAssign = 255;
    // Matches the four-bit id field of a report, so every id that can be decoded can also be
    // claimed.
    static const unsigned char kTouchIds = 16;

    explicit AppTouchPanel(unsigned long count);
    // Must be defined where HUITouchPanelEventSender is a complete type, because destroying
    // m_pSender deletes one.
    ~AppTouchPanel() override;

    HUISYSTEM::AppTouchPanelElement* getElement(unsigned char touchId);
    unsigned int setNumOfTouchDetectFilter(unsigned long, unsigned char) { return 0; }
    unsigned int setTouchPanelCordinate(unsigned long, unsigned short, unsigned short) { return 0; }
    unsigned int setTouchSensitivity(unsigned long, unsigned char) { return 0; }
    unsigned char getNumOfTouchDetectFilter(unsigned long) const { return 0; }
    unsigned char getTouchSensitivity(unsigned long) const { return 0; }
    unsigned int getTouchPanelCordinate(unsigned long, unsigned long*, unsigned long*) const { return 0; }

    // A reset leaves the records alone: claimed ids, elements and changed marks all survive it.
    bool eventReset(bool) override { return true; }
    bool eventUpdateElement() override;
    // Does not touch the changed marks, so they wait for the next eventUpdateElement.
    bool eventUpdateElementForSupervisor() override { return true; }
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

private:
    // The latest report of one touch id. The constructor fills this struct by position, so
    // reordering or adding fields means changing that initializer as well.
    struct TouchEvent {
        // Owned by the record and deleted in the panel's destructor; null while the record is
        // free.
        HUISYSTEM::AppTouchPanelElement* element;
        unsigned short upperBits;
        // Holds 0 to 15 once claimed and NoAssign before that; it is also the key the records are
        // sorted by.
        unsigned short touchId;
        unsigned short x;
        unsigned short y;
        unsigned char pressure;
        // Stored signed, but cast back to unsigned for both the sender and the element, so stamps
        // from 0x80000000 up pass through unchanged.
        int timeStamp;
        unsigned char kind;
        bool changed;
    };
    TouchEvent* find(unsigned char touchId);
    bool eventRecv(unsigned char const* received, unsigned long length);
    bool initializeSender();

    // Its size is fixed at construction and limits how many ids can be claimed.
    std::vector<TouchEvent> m_Records;
    std::unique_ptr<UIWidgets::HUITouchPanelEventSender> m_pSender;
    // Once true it stays true, which keeps initialize from running again after it has succeeded.
    bool m_SenderReady;
};

}  // namespace PLIO

#endif
