/*
 * Collects requested meter groups into a ring of datagram buffers and sends the buffers in ring
 * order, one at a time. run() drives it: it takes a reported completion, lets the accessor encode
 * the groups that are due into the buffer at the write index, then sends the buffer at the send
 * index. m_busy holds further sends back until the owner, told through onSent(), calls run() with
 * RUN_SENT. initialize() must succeed before requests or runs are accepted.
 */
#include "JMDP/jmdp_Server.h"
#include "jlib/jlib_result.h"

#include "JMDP/jmdp_SocketRegistry.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace JMDP {

namespace {

// Codes with the top bit set are failures, and run() tests only that bit. kInFlight lacks it, so
// finding the line busy is not an error.
const unsigned int kWriteBusy = 0x80000001u;
const unsigned int kEncodeFailed = 0x80000002u;
const unsigned int kNeverFits = 0x80000008u;
const unsigned int kInFlight = 4;

typedef SocketRegistry<JMDPServer> ServerRegistry;

ServerRegistry& serverRegistry() { return ServerRegistry::instance(); }

unsigned int nowMs()
{
    unsigned int now = 0;
    oswrap_Get1msCount(&now);
    return now;
}

unsigned int nextIndex(unsigned int i) { return (i + 1) % JMDPServer::kBufferNum; }

}  // namespace

unsigned int JMDPServer::MeterInfo::start(const MeterId& meterId, unsigned int intervalMs, unsigned int start,
                                          unsigned int num)
{
    id = meterId;
    interval = intervalMs;
    startPos = start;
    count = num;
    startTime = nowMs();
    lastSentTime = 0;
    active = true;
    return 0;
}

// Resets the entry but leaves it in the table, so run() can stop a meter while it walks the map.
unsigned int JMDPServer::MeterInfo::stop()
{
    *this = MeterInfo();
    return 0;
}

JMDPServer::JMDPServer(const char* groupText, unsigned short port)
    : m_initialized(false), m_accessor(nullptr), m_group(netc_addr_any), m_port(port), m_socket(-1),
      m_meterLifetime(0), m_writeIndex(0), m_sendIndex(0), m_busy(1)
{
    if (groupText != nullptr) {
        (void)vsock_pton(NETC_AF_INET, groupText, &m_group);
    }
    serverRegistry().ensureSemaphore();
}

JMDPServer::~JMDPServer() { finalize(); }

unsigned int JMDPServer::initialize(IServerMeterDataAccessor* accessor, const char* localAddressText,
                                    const SendProductId& id, const char* name, unsigned int meterLifetimeSeconds)
{
    if (localAddressText == nullptr || name == nullptr || meterLifetimeSeconds == 0) {
        return kResultFailed;
    }
    if (m_initialized) {
        finalize();
    }
    m_accessor = accessor;
    netc_addr local;
    const int socket = ServerRegistry::openSocket(m_port, localAddressText, local);
    if (socket < 0) {
        return kResultFailed;
    }
    if (serverRegistry().add(socket, this) != 0) {
        (void)vsock_wrappedSocketDeleteSock(socket);
        return kResultFailed;
    }
    m_socket = socket;
    for (MeterBuffer& buffer : m_buffers) {
        (void)buffer.initialize(id, name, kBufferSize);
    }
    // Capped instead of wrapping: 4294966 s gives 4294966000 ms, while 4294967 s or more gives
    // 0xFFFFFFFF, which the age test in run() can never exceed, so such requests do not expire.
    m_meterLifetime = meterLifetimeSeconds >= 4294967u ? 0xFFFFFFFFu : meterLifetimeSeconds * 1000u;
    m_initialized = true;
    m_busy = 0;
    return 0;
}

unsigned int JMDPServer::startMeter(const MeterId& id, unsigned int interval, unsigned int startPos,
                                    unsigned int count)
{
    if (!m_initialized) {
        return kResultFailed;
    }
    try {
        m_meters[id].start(id, interval, startPos, count);
    } catch (...) {
        return kResultFailed;
    }
    return 0;
}

unsigned int JMDPServer::stopMeter(const MeterId& id)
{
    if (!m_initialized) {
        return kResultFailed;
    }
    std::map<unsigned int, MeterInfo>::iterator it = m_meters.find(id);
    if (it != m_meters.end()) {
        it->second.stop();
    }
    return 0;
}

unsigned int JMDPServer::stopMeter()
{
    if (!m_initialized) {
        return kResultFailed;
    }
    for (auto& entry : m_meters) {
        entry.second.stop();
    }
    return 0;
}

void JMDPServer::finishSend()
{
    m_buffers[m_sendIndex].clearAllBlocks(true);
    m_sendIndex = nextIndex(m_sendIndex);
}

unsigned int JMDPServer::run(unsigned int flags)
{
    if (!m_initialized) {
        return kResultFailed;
    }
    const unsigned int now = nowMs();
    if ((flags & RUN_SENT) != 0) {
        m_busy = 0;
        // A completion reported with nothing in flight frees the line but must not step past a
        // buffer that was not sent.
        if (m_buffers[m_sendIndex].status() == MeterBuffer::BUFFSTATUS_SENDING) {
            finishSend();
        }
    }
    if ((flags & RUN_COLLECT) != 0) {
        for (auto& entry : m_meters) {
            MeterInfo& meter = entry.second;
            if (!meter.active) {
                continue;
            }
            // Unsigned differences stay right when the millisecond count wraps: from 0xFFFFFFF0 to
            // 0x10 is 32 ms. Expiry is tested first, so an expired request is not encoded once
            // more.
            if (now - meter.startTime > m_meterLifetime) {
                meter.stop();
            } else if (now - meter.lastSentTime >= meter.interval) {
                // After a failure lastSentTime stays as it was, so the group is tried again at the
                // next collection.
                if ((addMeter(meter, now) & 0x80000000u) == 0) {
                    meter.lastSentTime = now;
                }
            }
        }
        // A partly filled datagram goes out without waiting for more blocks. An empty buffer is
        // kept as the write buffer, because sendMeter() stops at an empty one and does not step
        // past it.
        if (m_buffers[m_writeIndex].blockNum() > 0) {
            incWritePointer();
        }
    }
    (void)sendMeter(now);
    return 0;
}

unsigned int JMDPServer::addMeter(MeterInfo& meter, unsigned int now)
{
    if (meter.count == 0) {
        return kResultFailed;
    }
    if (m_buffers[m_writeIndex].status() == MeterBuffer::BUFFSTATUS_SENDING) {
        return kWriteBusy;
    }
    if (m_accessor == nullptr ||
        (m_accessor->encodeMeterPacket(m_buffers[m_writeIndex], meter, meter.startPos, meter.count) & 0x80000000u)) {
        return kEncodeFailed;
    }
    if (!m_buffers[m_writeIndex].isAddBlockFailed()) {
        return 0;
    }
    if (m_buffers[m_writeIndex].blockNum() == 0) {
        J_DBGBRK();  // larger than an empty datagram: can never be sent
        return kNeverFits;
    }
    (void)sendMeter(now);
    // The group did not fit behind the blocks already there. They stay as they are for sending,
    // and the group is encoded again into the next buffer.
    incWritePointer();
    if (m_buffers[m_writeIndex].status() == MeterBuffer::BUFFSTATUS_SENDING) {
        return kWriteBusy;
    }
    unsigned int result = 0;
    if (m_buffers[m_writeIndex].blockNum() > 0) {
        m_buffers[m_writeIndex].clearAllBlocks(false);  // a datagram that was never sent
        J_DBGBRK();
        result = kNeverFits;
    }
    if (m_accessor->encodeMeterPacket(m_buffers[m_writeIndex], meter, meter.startPos, meter.count) & 0x80000000u) {
        return kEncodeFailed;
    }
    return result;
}

unsigned int JMDPServer::incWritePointer()
{
    m_writeIndex = nextIndex(m_writeIndex);
    m_buffers[m_writeIndex].clearAllBlocks(false);
    return 0;
}

unsigned int JMDPServer::sendMeter(unsigned int now)
{
    if (m_busy != 0) {
        return kInFlight;
    }
    MeterBuffer& buffer = m_buffers[m_sendIndex];
    if (buffer.blockNum() == 0) {
        return 0;
    }
    buffer.setStatus(MeterBuffer::BUFFSTATUS_SENDING);
    m_busy = 1;
    buffer.setCurrentTime(now);
    netc_endpoint destination = {};
    destination.port = m_port;
    destination.addr = m_group;
    const int sent = vsock_wrappedSocketSendUdp(m_socket, buffer.buffPointer(), buffer.size(), &destination, -1);
    if (sent >= 0) {
        m_busy = 0;
        finishSend();
        return 0;
    }
    // The buffer stays marked SENDING and m_busy stays set until run() gets RUN_SENT.
    if (sent == VSOCK_E_PENDING) {
        return 0;
    }
    m_busy = 0;
    buffer.clearAllBlocks(true);
    return kResultFailed;
}

// Runs on the socket task with the registry semaphore held. It leaves the ring alone, and the
// accessor must not call initialize() or finalize() from the callback, as both take that
// semaphore.
unsigned int JMDPServer::onSent(int status)
{
    if (m_accessor != nullptr) {
        m_accessor->onSentMeterPacket(false);
    }
    return status < 0 ? kResultFailed : 0;
}

unsigned int JMDPServer::onReceived(int) { return 0; }

unsigned int JMDPServer::finalize()
{
    if (!m_initialized) {
        return kResultFailed;
    }
    (void)vsock_wrappedSocketDeleteSock(m_socket);
    if (m_socket >= 0) {
        serverRegistry().remove(m_socket, this);
    }
    // Holds sendMeter() back until the next initialize(). The requests in m_meters are kept, with
    // their start times.
    m_busy = 1;
    m_writeIndex = 0;
    m_sendIndex = 0;
    m_socket = -1;
    m_initialized = false;
    return 0;
}

}  // namespace JMDP
