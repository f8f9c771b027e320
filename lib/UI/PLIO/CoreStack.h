// The packet layer of one panel sub-CPU: reads the packets its sub-port
// offers, hands each to the application of its block, and writes what the
// applications send, one packet in flight at a time.
#ifndef UI_PLIO_CORESTACK_H
#define UI_PLIO_CORESTACK_H

#include "UI/PLIO/ComPort/UnderPort.h"

namespace PLIO {

// Declared early because the two types name each other: an application is handed its stack, and
// the stack's entries point at applications.
class CoreStack;

class IAppStack {
public:
    virtual unsigned int setCoreStack(CoreStack* stack) = 0;
    virtual unsigned char application() const = 0;
    virtual unsigned int reset() = 0;
    // The application answers through the references: sendLength and flags can be written by it,
    // while sendCapacity comes by value and the received bytes are const.
    virtual unsigned int event(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                               unsigned char const* received, unsigned long receivedLength, unsigned char& flags) = 0;
    // Virtual so that deleting an application through an IAppStack pointer runs the destructor of
    // the derived class.
    virtual ~IAppStack() {}
};

class CoreStack : public IUnderPortObserver {
public:
    // Separate bits, so one flags byte can carry both at once, as 0x03.
    enum { FLAG_MORE = 0x01, FLAG_STOP = 0x02 };
    // Sizes both packet buffers: 2 + 255 = 257 bytes for m_Receive and 3 + 255 = 258 for
    // m_Transmit. It is also the largest number one byte can state.
    static const unsigned long kMaxBody = 255;

    CoreStack(unsigned long capacity, IUnderPort* port, unsigned int* result);
    ~CoreStack() override;
    // Copying is barred because the members are raw pointers: a member-wise copy would leave two
    // stacks sharing one entry list.
    CoreStack(const CoreStack&) = delete;
    CoreStack& operator=(const CoreStack&) = delete;

    unsigned int setPort(IUnderPort* port);
    unsigned int registerApplication(IAppStack& app);
    unsigned int unregisterApplication(IAppStack& app);
    unsigned int sendTrigger(IAppStack const& app);
    unsigned int setApplicationPending(IAppStack& app, bool on);
    bool isApplicationPending() const;
    unsigned int setApplicationVersion(unsigned char number, unsigned char version, IAppStack const& caller);
    unsigned char applicationVersion(unsigned char number) const;
    bool isAvailableApplication(unsigned char number) const;
    unsigned char protocolVersion() const;
    unsigned int setSubCpuAddr(unsigned char address);
    unsigned char getSubCpuAddr() const;

    unsigned int event(unsigned int kind) override;
    unsigned int eventReceived();
    unsigned int eventSent();
    unsigned int eventReset();

private:
    struct Entry {
        IAppStack* app;
        Entry* next;
        unsigned char version;
    };

    unsigned int doAppEvent();
    unsigned int resumeReading(unsigned int result);
    Entry* findEntry(unsigned char number) const;
    Entry* findEntry(IAppStack const& app) const;
    bool isListed(Entry* entry) const;
    void unlink(Entry* entry);

    unsigned char m_ProtocolVersion;
    Entry* m_pEntries;
    unsigned long m_Capacity;
    Entry* m_pHead;
    IAppStack* m_pPending;
    IUnderPort* m_pPort;
    unsigned long m_ReceivedCount;
    unsigned char m_Receive[2 + kMaxBody];
    int m_ReceivingBlock;
    unsigned char m_Transmit[3 + kMaxBody];
    bool m_Sending;
    unsigned char m_SubCpuAddr;
    bool m_InReceive;
    bool m_ResumeRead;
    bool m_Serving;
};

}  // namespace PLIO

#endif
