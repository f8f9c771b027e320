// Receives meter datagrams from a multicast group on one interface, checks
// each against the expected sender and hands every block to the accessor.
// receive() runs on the owner's thread; the socket task only signals it.
#ifndef JMDP_CLIENT_H
#define JMDP_CLIENT_H

#include <atomic>

#include "JMDP/jmdp_IClientMeterDataAccessor.h"
#include "JMDP/jmdp_MeterTypes.h"
#include "vsock/vsock.h"

namespace JMDP {

class JMDPClient;

class IJMDPClientCallback {
public:
    virtual unsigned int onReceivedMeterPacket(JMDPClient& client) = 0;
};

class JMDPClient {
public:
    static const unsigned int kReceiveBufferSize = 1400;

    static constexpr const char* kSemaphoreName = "JMDPClient";

    JMDPClient(const char* groupText, unsigned short port);
    virtual ~JMDPClient();

    // 0x80000000 also when the group cannot be joined on the interface that
    // carries the local address: a client that could never receive fails.
    unsigned int initialize(IClientMeterDataAccessor* accessor, IJMDPClientCallback* callback,
                            const char* localAddressText, const SendProductId& sender, const char* name);
    unsigned int receive();
    unsigned int finalize();
    unsigned int onReceived(int status);
    unsigned int onSent(int status);

    bool isInitialized() const { return m_initialized; }
    int interfaceIndex() const { return m_interfaceIndex; }

    JMDPClient(const JMDPClient&) = delete;
    JMDPClient& operator=(const JMDPClient&) = delete;

private:
    unsigned int joinGroup(const netc_addr& local);

    bool m_initialized;
    IClientMeterDataAccessor* m_accessor;
    std::atomic<IJMDPClientCallback*> m_callback;  // cleared while the socket task may read it
    int m_interfaceIndex;
    netc_addr m_group;
    unsigned short m_port;
    int m_socket;
    SendProductId m_sender;
    const char* m_name;
    unsigned char* m_buffer;
    unsigned int m_bufferSize;
};

}  // namespace JMDP

#endif  // JMDP_CLIENT_H
