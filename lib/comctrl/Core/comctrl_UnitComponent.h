// Base of every component on a port of a link unit: its port name and
// port, and the split of the multiplexer's one callback into a reset, a
// send offer and a received message.
#ifndef COMCTRL_CORE_UNITCOMPONENT_H
#define COMCTRL_CORE_UNITCOMPONENT_H

#include "comctrl/Core/comctrl_IPort.h"

namespace ComControl {

class UnitComponent : public IPortObserver {
public:
    UnitComponent();
    ~UnitComponent() override;
    UnitComponent(const UnitComponent&) = delete;
    UnitComponent& operator=(const UnitComponent&) = delete;

    // 0; 0x80000001 no room (the handler answered code 3, or there was
    // neither a payload nor an output area); 0x80000003 other failures.
    unsigned int event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                       const unsigned char* payload, unsigned int payloadLength, unsigned char* flags) override;

    virtual unsigned int eventReset();
    virtual unsigned int eventSend(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                   bool* more);
    // flags: kPortFlagMore asks for a send turn after this frame,
    // kPortFlagHold keeps the frame for a later offer.
    virtual unsigned int eventReceived(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                       const unsigned char* message, unsigned int length, unsigned char* flags);

    unsigned int setPortName(const char* name);
    const char* portname() const { return m_PortName; }
    // Detaches, resets, attaches (none detaches for good) and asks the new
    // port for the receive room this component needs.
    unsigned int setPort(IPort* port);
    unsigned int extendReceiveBufferSize(unsigned int size);
    unsigned int writeRequest();
    bool isSendable() const { return m_pPort != nullptr; }

private:
    IPort* m_pPort;
    char m_PortName[5];
    unsigned int m_ReceiveBufferSize;
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_UNITCOMPONENT_H
