// A serial port: raw and framed byte transfer, one observer told on the
// port's own receive thread when bytes arrived, all queued bytes were
// written or a user trigger was asked for.
#ifndef UI_PLIO_COMPORT_ICOMMPORT_H
#define UI_PLIO_COMPORT_ICOMMPORT_H

namespace COMM {

class ICommPortObserver {
public:
    virtual ~ICommPortObserver() {}
    virtual unsigned int onCommPortSent(unsigned int port) = 0;
    virtual unsigned int onCommPortReceived(unsigned int port) = 0;
    virtual unsigned int onCommPortTriggered(unsigned int port, unsigned int trigger) = 0;
};

// Traces the data a port sends and receives.
class ICommPortPacketChecker {
public:
    virtual ~ICommPortPacketChecker() {}
    virtual unsigned int initDisplayPacket() = 0;
    virtual unsigned int displayPacket(unsigned char const* data, unsigned int length, bool display,
                                       bool withFrameHeader, char* label) = 0;
};

class ICommPort {
public:
    virtual ~ICommPort() {}
    virtual unsigned int setObserver(ICommPortObserver& observer) = 0;
    virtual unsigned int open(unsigned int port, unsigned int baudRate) = 0;
    virtual unsigned int close() = 0;
    virtual bool isOpened() const = 0;
    virtual unsigned int send(unsigned char const* data, unsigned int length, unsigned int& sent) = 0;
    virtual unsigned int sendRaw(unsigned char const* data, unsigned int length, unsigned int& sent) = 0;
    virtual unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int& received) = 0;
    virtual unsigned int receiveRaw(unsigned char* buffer, unsigned int size, unsigned int& received) = 0;
    virtual unsigned int userTrigger(unsigned int trigger) = 0;
    virtual unsigned int displayPacket(bool on) = 0;
    virtual unsigned int setPacketChecker(ICommPortPacketChecker* checker) = 0;
    virtual unsigned int pauseDevice() = 0;
    virtual unsigned int resumeDevice() = 0;
};

// A port for a port identity (0 the panel, 1 the recorder), handed back in
// every observer call; null when it cannot be made. The caller owns it.
ICommPort* makeCommPort(unsigned int portId);

// The serial device that `open` of a port identity uses. Linux names its
// USB serial devices by the order they appear, so the path is a setting.
void setCommPortDevice(unsigned int portId, const char* path);
const char* defaultCommPortDevice(unsigned int portId);

// A port over a descriptor that is already open (a pseudo-terminal, one
// end of a socket pair); `open` takes it instead of the device and `close`
// closes it. The port owns the descriptor.
ICommPort* makeCommPortOnDescriptor(unsigned int portId, int fd);

// Two connected ports in this process, for tests: what one sends, the
// other receives. false when the pair cannot be made.
bool makeCommPortPair(unsigned int idA, unsigned int idB, ICommPort*& a, ICommPort*& b);

}  // namespace COMM

#endif
