// The port multiplexer: one TCP connection carries frames of a 4-byte
// port name, a big-endian 32-bit payload length and the payload; each
// port belongs to one component. Not locked: every call comes from the
// thread that runs the link unit.
#ifndef COMCTRL_CORE_ESP_H
#define COMCTRL_CORE_ESP_H

#include "comctrl/Core/comctrl_IPort.h"
#include "jlib/jlib_ringbuf.h"

namespace VCOM {
class IVCom;
}

namespace ComControl {

class ESP : public IPort {
public:
    static constexpr unsigned int kFrameHeaderSize = 8;
    static constexpr unsigned int kMaxCapacity = 16777216u;
    static constexpr unsigned int kChunkSize = 15000;  // the socket's send queue

    ESP(unsigned int portCount, unsigned int payloadCapacity);
    ~ESP() override;
    ESP(const ESP&) = delete;
    ESP& operator=(const ESP&) = delete;

    unsigned int registerVPortObserver(unsigned int index, const char* name, IPortObserver* component);
    // Attaches the link's socket (none detaches): drops the queued frames,
    // resets the reception and closes every port.
    unsigned int setCorePort(VCOM::IVCom* socket);
    unsigned int openPort(unsigned int index);
    unsigned int closePort(unsigned int index);
    bool isPortOpened(unsigned int index) const;
    unsigned int getPortName(unsigned int index, char* buffer, unsigned int size) const;
    unsigned int portCount() const { return m_PortCount; }
    unsigned int payloadCapacity() const { return m_Capacity; }

    // The socket has data: 0 waiting for more, 1 a frame is held,
    // 0x80000000 the link was ended, 0x80000003 not set up.
    unsigned int onReceived();
    // The socket has sent: the next chunk, then a held frame again, then a
    // send turn for every port whose write request found no room.
    unsigned int onSent();

    unsigned int expandBufferSize(unsigned int capacity) override;
    // 0 or 4 (bytes still queued) when served, 2 when nothing more could
    // be queued now, 0x80000000 when the link was ended.
    unsigned int writeRequest(const char* portName) override;

private:
    struct Port {
        char name[5];
        IPortObserver* component;
        bool open;
        bool starved;  // its last write request stopped for want of room
    };

    static constexpr unsigned int kHeld = 0x80000006u;
    static constexpr unsigned int kLinkError = 0x80000008u;
    static constexpr unsigned int kInternal = 0x80000003u;
    static constexpr unsigned int kNoPort = 1;

    bool ready() const;
    int findPort(const char* name) const;
    // The room a component may fill: none when 8 or fewer bytes are free.
    unsigned char* outputArea(unsigned int& capacity) const;
    unsigned int receiveFrames();
    // One event for the component of a port: a received payload, or a send
    // turn without one. kNoPort, kHeld (no room), kLinkError, kInternal or 0.
    unsigned int offer(const char* name, const unsigned char* payload, unsigned int payloadLength,
                       unsigned char& flags, unsigned int& length, unsigned char*& area);
    unsigned int deliver();
    // What a delivery means for reception: 1 a frame is held, 0x80000000
    // the link was ended, 0 go on.
    unsigned int settle(unsigned int delivered, const char* internalError);
    unsigned int sendPass(const char* name, bool& more);
    unsigned int queueFrame(const char* name, const unsigned char* payload, unsigned int length);
    unsigned int flush();
    void resetReceive();
    void endLink();
    unsigned int offerStarvedPorts();

    VCOM::IVCom* m_pSocket;
    Port* m_pPorts;
    unsigned int m_PortCount;
    unsigned int m_Capacity;
    unsigned char* m_pRingStorage;
    jlib_RingBuf m_Ring;
    unsigned char* m_pWork;
    unsigned char* m_pReceive;
    unsigned int m_Received;  // bytes of the current frame in m_pReceive
    unsigned int m_Expected;  // header end, then frame end
    bool m_Held;
    unsigned char m_Staging[kChunkSize];
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_ESP_H
