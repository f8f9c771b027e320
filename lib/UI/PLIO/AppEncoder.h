// The rotary encoders (block 66) of a sub-CPU: clicks are summed per
// encoder with a turning speed from the timing of the reports, and each
// encoder's multiplication mode is sent.
#ifndef UI_PLIO_APPENCODER_H
#define UI_PLIO_APPENCODER_H

#include "UI/HUISystem/hui_AppPrivateInterfaces.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace PLIO {

unsigned int PLIOEncoder_GetClickNum(const unsigned char* source, unsigned long length, unsigned long* used,
                                     unsigned char* encoder, signed char* clicks);
unsigned int PLIOEncoder_SetMultiplicationMode(unsigned char* buffer, unsigned long available,
                                               unsigned long* written, unsigned char encoder, unsigned char mode);

class IAppEncoderDiagnosticsObserver {
public:
    virtual bool onEncoderTicks(unsigned long long context, unsigned char encoder, int clicks) = 0;

protected:
    ~IAppEncoderDiagnosticsObserver() {}
};

class AppEncoder : public AbstractApp, public AppEncoder_PrivateInterface, public HUISYSTEM::IPanelTimerHandler {
public:
    static const unsigned char kBlock = 66;
    static const unsigned char NoAssign = 255;
    static const unsigned int kSpeedPeriodMs = 8192;

    explicit AppEncoder(unsigned char count);
    ~AppEncoder() override;

    HUISYSTEM::AppEncoderElement* getElement(unsigned char encoder, int round, unsigned char type);
    bool setObserver(IAppEncoderDiagnosticsObserver* observer, unsigned long long context);

    bool eventReset(bool linkReset) override;
    bool eventUpdateElement() override;
    bool eventUpdateElementForSupervisor() override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

    unsigned int lastticks(unsigned char encoder, unsigned int* error) const override;
    unsigned int lastspeed(unsigned char encoder, unsigned int* error) const override;
    bool timerEvent(HUISYSTEM::PanelTimerObject& timer, unsigned int now) override;

    // For tests: the raw speed estimates of an encoder.
    float speed(unsigned char encoder) const;
    float previousSpeed(unsigned char encoder) const;

private:
    struct Encoder {
        unsigned char number;
        HUISYSTEM::AppEncoderElement* element;
        int ticks;
        float speed;
        float previousSpeed;
        unsigned int lastTime;
        unsigned int previousTime;
        bool modePending;
        unsigned char mode;
    };
    Encoder* find(unsigned char encoder);
    const Encoder* find(unsigned char encoder) const;
    bool eventSend(unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    bool eventRecv(unsigned char const* received, unsigned long length);

    void startSpeedTimer() const;

    mutable HUISYSTEM::PanelTimerObject* m_pSpeedTimer;
    bool m_ModesPending;
    IAppEncoderDiagnosticsObserver* m_pObserver;
    unsigned long long m_Context;
    // Ticks are taken by const queries of the element.
    mutable std::vector<Encoder> m_Records;
};

}  // namespace PLIO

#endif
