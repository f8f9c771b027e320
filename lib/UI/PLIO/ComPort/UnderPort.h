// Sub-port routing: the panel's sub-CPUs share one serial port; each gets a
// sub-port keyed by its address, and every exchange with the port runs on
// the port's receive thread, asked for with user triggers.
#ifndef UI_PLIO_COMPORT_UNDERPORT_H
#define UI_PLIO_COMPORT_UNDERPORT_H

#include "UI/PLIO/ComPort/ICommPort.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace PLIO {

class IU2SPort_PrivateInterface {
public:
    virtual bool readRequest() = 0;
    virtual bool writeRequest() = 0;
    virtual ~IU2SPort_PrivateInterface() {}
};

class ICommPortWrapperObserver {
public:
    virtual ~ICommPortWrapperObserver() {}
    virtual unsigned int onUpdatePanelRequested() = 0;
};

class IDummyPLIOEvent {
public:
    virtual ~IDummyPLIOEvent() {}
    virtual unsigned int makePLIOPacket(unsigned char* buffer, unsigned int size, unsigned int& length) = 0;
};

class IUnderPortObserver {
public:
    enum { EVENT_INPUT = 1, EVENT_SENT = 2, EVENT_RESET = 3 };
    virtual unsigned int event(unsigned int kind) = 0;
    virtual ~IUnderPortObserver() {}
};

class IUnderPort {
public:
    virtual unsigned int setObserver(IUnderPortObserver* observer) = 0;
    virtual unsigned int readBuf(unsigned char* buffer, unsigned long length) = 0;
    virtual unsigned int writeBuf(unsigned char const* data, unsigned long length) = 0;
    virtual bool getSendBuffer(unsigned char const** data, unsigned long* length) = 0;
    virtual ~IUnderPort() {}
};

class UnderPort : public IUnderPort {
public:
    explicit UnderPort(IU2SPort_PrivateInterface& port);

    unsigned int setObserver(IUnderPortObserver* observer) override;
    unsigned int readBuf(unsigned char* buffer, unsigned long length) override;
    unsigned int writeBuf(unsigned char const* data, unsigned long length) override;
    bool getSendBuffer(unsigned char const** data, unsigned long* length) override;

    // Offers one packet without its address byte; false when it must be
    // offered again.
    bool setRecvBuffer(unsigned char const* packet, unsigned long length);
    bool sendComplete();
    bool reset();

private:
    IU2SPort_PrivateInterface& m_Port;
    std::atomic<IUnderPortObserver*> m_pObserver;
    // Set on the panel thread and read on the receive thread.
    std::mutex m_SendMutex;
    unsigned char const* m_pSendData;
    unsigned long m_SendLength;
    unsigned char const* m_pInput;
    unsigned long m_InputLength;
    unsigned char* m_pReadDest;
    unsigned long m_ReadNeed;
    // Input and waiting read are used on the port's thread only; a new
    // observer set from another thread has them forgotten there.
    std::atomic<bool> m_Forget;
    void forgetIfAsked();
};

class CommPortWrapperForUnderPort : public IU2SPort_PrivateInterface, public COMM::ICommPortObserver {
public:
    enum { TRIGGER_UPDATE = 0, TRIGGER_WRITE = 1, TRIGGER_READ = 2, TRIGGER_DUMMY = 3, TRIGGER_DISPLAY = 4 };
    static const unsigned int kReceiveSize = 4096;
    static const unsigned int kDummySize = 256;
    // Packets one refusing sub-port may hold back before new ones are
    // dropped (and logged).
    static const size_t kMaxPendingPackets = 1024;

    struct UnderPortId {
        unsigned char first;
        unsigned char second;
        unsigned char third;
        unsigned int toUInt32() const
        {
            return static_cast<unsigned int>(first) << 24 | static_cast<unsigned int>(second) << 16 |
                   static_cast<unsigned int>(third) << 8;
        }
    };

    CommPortWrapperForUnderPort(COMM::ICommPort& port, ICommPortWrapperObserver& observer);
    ~CommPortWrapperForUnderPort() override;
    CommPortWrapperForUnderPort(const CommPortWrapperForUnderPort&) = delete;
    CommPortWrapperForUnderPort& operator=(const CommPortWrapperForUnderPort&) = delete;

    IUnderPort* makeSubPort(unsigned char first, unsigned char second, unsigned char third);
    unsigned int open(unsigned int port, unsigned int baudRate);
    unsigned int close();
    unsigned int requestUpdatePanel();
    bool readRequest() override;
    bool writeRequest() override;
    unsigned int dummyPacketReceiveEvent();
    unsigned int setDummyPacketIssuer(IDummyPLIOEvent* issuer);
    unsigned int displayPacketOnOff();
    unsigned int pauseCommPort();
    unsigned int resumeCommPort();

    unsigned int onCommPortSent(unsigned int port) override;
    unsigned int onCommPortReceived(unsigned int port) override;
    unsigned int onCommPortTriggered(unsigned int port, unsigned int trigger) override;

    // Packets that no sub-port could take yet, over all sub-ports.
    size_t pendingPackets() const;
    // The start-up frames go to the converter once per process; tests that
    // stand for a fresh process clear the mark.
    static void resetStartupForTests();

private:
    struct SubPort {
        UnderPort* port;
        std::deque<std::vector<unsigned char>> pending;
    };

    // Sends the converter's start-up frames still due; false (logged once)
    // when the port did not take one.
    bool sendStartupFrames();
    // Offers held-back packets; false when some sub-port still refuses.
    bool offerPending();
    void process(unsigned char const* data, unsigned long length);
    SubPort* find(unsigned char address);

    COMM::ICommPort& m_Port;
    ICommPortWrapperObserver& m_Observer;
    unsigned char m_Receive[kReceiveSize];
    unsigned char m_Dummy[kDummySize];
    mutable std::mutex m_MapMutex;
    std::map<unsigned int, SubPort> m_SubPorts;
    std::atomic<bool> m_Display;
    std::atomic<IDummyPLIOEvent*> m_pDummyIssuer;
    std::atomic<size_t> m_PendingCount;
    // A sub-port's frame the port refused: sent again once the port has
    // written what it holds, not in a loop of triggers while it waits.
    std::atomic<bool> m_WriteRefused;
};

}  // namespace PLIO

#endif
