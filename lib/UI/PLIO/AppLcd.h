// The LCD backlights (block 0x80) of a sub-CPU: the brightness goes out
// when it changes and again after a link reset.
#ifndef UI_PLIO_APPLCD_H
#define UI_PLIO_APPLCD_H

#include "UI/HUISystem/hui_LcdElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace PLIO {

// A result other than zero makes eventCommunication stop adding values to the frame.
unsigned int PLIOLcdBackLigth_SetBrightness(unsigned char* buffer, unsigned long available, unsigned long* written,
                                            unsigned char brightness);

// Owns the elements it hands out: the destructor deletes them, so callers must not.
class AppLcd : public AbstractApp, public AppLcd_PrivateInterface {
public:
    static const unsigned char kBlock = 0x80;
    // Being the largest unsigned short, it sorts free records behind the registered ones.
    static const unsigned short kFree = 0xFFFF;

    explicit AppLcd(unsigned long count);
    ~AppLcd() override;

    // Returns nullptr when the number is kFree or already registered, when no place is left, or
    // when allocation fails.
    HUISYSTEM::AppLcdElement* getElement(unsigned short lcd);
    // Refuses an LCD that is out of range or was not registered through getElement first.
    bool setLcdBackLight(unsigned long lcd, unsigned char brightness) override;
    unsigned char getLcdBackLight() const { return 0; }

    bool eventReset(bool linkReset) override;
    bool eventUpdateElement() override { return true; }
    bool eventUpdateElementForSupervisor() override { return true; }
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;
    bool eventSend(unsigned char*, unsigned long, unsigned long&) { return true; }
    bool eventRecv(unsigned char const*, unsigned long) { return true; }

private:
    struct LCD {
        unsigned short number;
        unsigned char brightness;
    };
    LCD* find(unsigned long lcd);

    unsigned long m_Count;
    // Set while a frame is owed; eventCommunication clears it.
    bool m_Pending;
    // Sorted by number after each registration, which fixes the order of values in the frame.
    std::vector<LCD> m_Records;
    std::vector<HUISYSTEM::AppLcdElement*> m_Elements;
};

}  // namespace PLIO

#endif
