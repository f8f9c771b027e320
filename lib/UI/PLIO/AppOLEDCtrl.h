// The module settings of a sub-CPU's OLED displays (block 0x90): contrast,
// module sleep and controller mode, sent when they change.
#ifndef UI_PLIO_APPOLEDCTRL_H
#define UI_PLIO_APPOLEDCTRL_H

#include "UI/HUISystem/hui_OLEDElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace PLIO {

unsigned int PLIOOLEDCtrl_SetContrast(unsigned char* buffer, unsigned long room, unsigned long* written,
                                      unsigned char contrast);
unsigned int PLIOOLEDCtrl_SetModuleSleep(unsigned char* buffer, unsigned long room, unsigned long* written,
                                         unsigned char sleep);
unsigned int PLIOOLEDCtrl_SetControlerMode(unsigned char* buffer, unsigned long room, unsigned long* written,
                                           unsigned char mode, unsigned char parameter);

class AppOLEDCtrl : public AbstractApp, public AppOLEDCtrl_PrivateInterface {
public:
    static const unsigned char kBlock = 0x90;
    static const unsigned long long kUnassigned = 0xFFFF;

    explicit AppOLEDCtrl(unsigned long displays);
    ~AppOLEDCtrl() override;

    HUISYSTEM::AppOLEDCtrlElement* getElement(unsigned short display);
    unsigned int setOLEDLibrary(HUISYSTEM::IOLEDCtrl* library);

    bool setOLEDContrast(unsigned long display, unsigned char contrast) override;
    bool setOLEDModuleSleep(unsigned long display, unsigned char sleep) override;
    bool setOLEDCtrlMode(unsigned long display, unsigned char mode, unsigned char parameter) override;
    unsigned char getOLEDContrast() const override { return 0; }
    unsigned char getOLEDSleep() const override { return 0; }

    bool eventReset(bool) override { return true; }
    bool eventUpdateElement() override { return true; }
    bool eventUpdateElementForSupervisor() override { return true; }
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;
    bool eventSend(unsigned char*, unsigned long, unsigned long&) { return true; }
    bool eventRecv(unsigned char const*, unsigned long) { return true; }

private:
    struct OLEDCtrl {
        unsigned long long number;
        unsigned char contrast;
        unsigned char sleep;
        unsigned char mode;
        unsigned char parameter;
    };
    enum { PENDING_CONTRAST = 1, PENDING_SLEEP = 2, PENDING_MODE = 4 };
    OLEDCtrl* find(unsigned long display);
    // Applies a change to a display's record; `apply` says whether it
    // changed anything to send.
    template <typename Change>
    bool change(unsigned long display, unsigned char bit, Change apply);

    unsigned char m_Pending;
    unsigned long long m_Count;
    std::vector<OLEDCtrl> m_Records;
    std::vector<HUISYSTEM::AppOLEDCtrlElement*> m_Elements;
};

}  // namespace PLIO

#endif
