// The two sides of a port of the multiplexer: the multiplexer as a
// component sees it, and a component as the multiplexer sees it.
#ifndef COMCTRL_CORE_IPORT_H
#define COMCTRL_CORE_IPORT_H

namespace ComControl {

// Bits of the flags byte of one event call.
const unsigned char kPortFlagMore = 0x01;  // another message is ready / send after this frame
const unsigned char kPortFlagHold = 0x02;  // the received frame cannot be taken now

class IPort {
public:
    virtual unsigned int expandBufferSize(unsigned int capacity) = 0;
    virtual unsigned int writeRequest(const char* portName) = 0;
    virtual ~IPort() {}
};

class IPortObserver {
public:
    // With a payload: one received frame, answer into output. Without:
    // a send offer, one message into output.
    virtual unsigned int event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                               const unsigned char* payload, unsigned int payloadLength, unsigned char* flags) = 0;
    virtual ~IPortObserver() {}
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_IPORT_H
