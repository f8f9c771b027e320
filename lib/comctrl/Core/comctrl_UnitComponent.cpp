/*
 * Sorts the port's single callback into eventReceived when there is a payload and eventSend when
 * there is only an output area, then folds the handler's result into the few codes the port is
 * given. The handlers here do nothing and succeed, so a component overrides those it needs. The
 * port pointer and the wanted receive size are kept together, so that the size can be set before
 * or after a port is attached.
 */
#include "comctrl/Core/comctrl_UnitComponent.h"

#include <cstring>

namespace ComControl {

UnitComponent::UnitComponent() : m_pPort(nullptr), m_PortName(), m_ReceiveBufferSize(0) {}

UnitComponent::~UnitComponent() {}

unsigned int UnitComponent::event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                  const unsigned char* payload, unsigned int payloadLength, unsigned char* flags)
{
    if (flags == nullptr) {
        return 0x80000003u;
    }
    *flags = 0;
    unsigned int result = 0;
    if (payload != nullptr) {
        result = eventReceived(output, capacity, outputLength, payload, payloadLength, flags);
    } else if (output != nullptr) {
        bool more = false;
        result = eventSend(output, capacity, outputLength, &more);
        if (more) {
            *flags |= kPortFlagMore;
        }
    } else {
        return 0x80000001u;
    }
    if ((result & 0x80000000u) == 0) {
        return 0;
    }
    // The low 16 bits decide: 0x80000003 from a handler becomes 0x80000001, while its 0x80000001
    // becomes 0x80000003.
    return (result & 0xFFFFu) == 3 ? 0x80000001u : 0x80000003u;
}

unsigned int UnitComponent::eventReset() { return 0; }

unsigned int UnitComponent::eventSend(unsigned char*, unsigned int, unsigned int*, bool*) { return 0; }

unsigned int UnitComponent::eventReceived(unsigned char*, unsigned int, unsigned int*, const unsigned char*,
                                          unsigned int, unsigned char*)
{
    return 0;
}

unsigned int UnitComponent::setPortName(const char* name)
{
    std::memset(m_PortName, 0, sizeof(m_PortName));
    if (name == nullptr) {
        return 0x80000001u;
    }
    // Four of the five bytes at most are copied, so the zeroed fifth ends the name: "ABCDE" is
    // kept as "ABCD".
    std::strncpy(m_PortName, name, 4);
    return 0;
}

unsigned int UnitComponent::setPort(IPort* port)
{
    // With the port cleared first, an eventReset override finds isSendable false and cannot
    // request a write on either port.
    m_pPort = nullptr;
    (void)eventReset();
    m_pPort = port;
    if (m_pPort != nullptr) {
        (void)m_pPort->expandBufferSize(m_ReceiveBufferSize);
    }
    return 0;
}

unsigned int UnitComponent::extendReceiveBufferSize(unsigned int size)
{
    m_ReceiveBufferSize = size;
    if (m_pPort != nullptr && (m_pPort->expandBufferSize(size) & 0x80000000u) != 0) {
        return 0x80000002u;
    }
    return 0;
}

unsigned int UnitComponent::writeRequest()
{
    if (m_pPort == nullptr) {
        return 0x80000000u;
    }
    (void)m_pPort->writeRequest(m_PortName);
    return 0;
}

}  // namespace ComControl
