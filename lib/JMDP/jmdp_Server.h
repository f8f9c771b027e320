// The sending side of meter datagrams: a table of requested meter groups,
// collected into a ring of ten datagram buffers at each group's interval and
// sent to the group one at a time. run(), startMeter() and stopMeter() run
// on the owner's thread; the socket task only reports send completions.
#ifndef JMDP_SERVER_H
#define JMDP_SERVER_H

#include <map>

#include "JMDP/jmdp_IMeterBuffer.h"
#include "JMDP/jmdp_MeterBuffer.h"
#include "JMDP/jmdp_MeterTypes.h"
#include "vsock/vsock.h"

namespace JMDP {

class JMDPServer {
public:
    static const unsigned int kBufferNum = 10;
    static const unsigned int kBufferSize = 1400;
    enum { RUN_SENT = 1, RUN_COLLECT = 2 };

    struct MeterInfo {
        MeterId id;
        unsigned int startPos = 0;
        unsigned int count = 0;
        unsigned int startTime = 0;
        unsigned int lastSentTime = 0;
        unsigned int interval = 0;
        bool active = false;

        unsigned int start(const MeterId& meterId, unsigned int intervalMs, unsigned int start, unsigned int num);
        unsigned int stop();
    };

    static constexpr const char* kSemaphoreName = "JMDPServer";

    JMDPServer(const char* groupText, unsigned short port);
    virtual ~JMDPServer();

    unsigned int initialize(class IServerMeterDataAccessor* accessor, const char* localAddressText,
                            const SendProductId& id, const char* name, unsigned int meterLifetimeSeconds);
    unsigned int startMeter(const MeterId& id, unsigned int interval, unsigned int startPos, unsigned int count);
    unsigned int stopMeter(const MeterId& id);
    unsigned int stopMeter();
    unsigned int run(unsigned int flags);
    unsigned int addMeter(MeterInfo& meter, unsigned int now);
    unsigned int incWritePointer();
    unsigned int sendMeter(unsigned int now);
    unsigned int onSent(int status);
    unsigned int onReceived(int status);
    unsigned int finalize();

    unsigned int meterLifetime() const { return m_meterLifetime; }
    unsigned int busy() const { return m_busy; }
    unsigned int writeIndex() const { return m_writeIndex; }
    unsigned int sendIndex() const { return m_sendIndex; }
    const MeterBuffer& buffer(unsigned int i) const { return m_buffers[i % kBufferNum]; }
    const std::map<unsigned int, MeterInfo>& meters() const { return m_meters; }

    JMDPServer(const JMDPServer&) = delete;
    JMDPServer& operator=(const JMDPServer&) = delete;

private:
    void finishSend();

    bool m_initialized;
    IServerMeterDataAccessor* m_accessor;
    netc_addr m_group;
    unsigned short m_port;
    int m_socket;
    unsigned int m_meterLifetime;
    std::map<unsigned int, MeterInfo> m_meters;
    MeterBuffer m_buffers[kBufferNum];
    unsigned int m_writeIndex;
    unsigned int m_sendIndex;
    unsigned int m_busy;
};

// Supplies the data of requested meter groups; implemented by the owner.
class IServerMeterDataAccessor {
public:
    virtual unsigned int encodeMeterPacket(IMeterBuffer& buffer, const JMDPServer::MeterInfo& meter,
                                           unsigned int startPos, unsigned int count) = 0;
    // Socket task: a pending send completed; the owner then calls run(1).
    virtual void onSentMeterPacket(bool failed) = 0;
    virtual ~IServerMeterDataAccessor() {}
};

}  // namespace JMDP

#endif  // JMDP_SERVER_H
