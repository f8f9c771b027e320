/*
 * Routes the traffic of one serial port to sub-ports chosen by the address byte of each packet,
 * and lets each sub-port hold one outgoing frame and one waiting read. Requests such as writeBuf
 * and readBuf end in a user trigger, and onCommPortTriggered then does the work on the port's
 * receive thread. Incoming bytes go from onCommPortReceived through process to setRecvBuffer, and
 * an observer takes them by calling readBuf from within its input event. Packets that a sub-port
 * refuses wait in its own queue until offerPending gets them accepted. Locks are released before
 * observers are called, so an observer may call back in.
 */
#include "UI/PLIO/ComPort/UnderPort.h"

#include "jlib/jlib_log.h"

#include <cstring>
#include <new>

namespace PLIO {

UnderPort::UnderPort(IU2SPort_PrivateInterface& port)
    : m_Port(port),
      m_pObserver(nullptr),
      m_pSendData(nullptr),
      m_SendLength(0),
      m_pInput(nullptr),
      m_InputLength(0),
      m_pReadDest(nullptr),
      m_ReadNeed(0),
      m_Forget(false)
{
}

unsigned int UnderPort::setObserver(IUnderPortObserver* observer)
{
    // The observer is stored before the flag. In the opposite order the receive thread could use
    // up the flag while the old observer is still in place, and that observer could then register
    // a buffer that outlives the change.
    m_pObserver.store(observer);
    m_Forget.store(true);
    return 0;
}

void UnderPort::forgetIfAsked()
{
    // The exchange clears the flag as it reads it, so one change of observer drops the old buffer
    // once and does not wipe a read that the new observer registers later.
    if (m_Forget.exchange(false)) {
        m_pInput = nullptr;
        m_InputLength = 0;
        m_pReadDest = nullptr;
        m_ReadNeed = 0;
    }
}

// An offer succeeds in two rounds. With no read waiting, the event only lets the observer name a
// destination through readBuf, and the packet is refused; the read trigger then brings it back.
// With a destination known, the packet is exposed during the event and readBuf copies from it.
bool UnderPort::setRecvBuffer(unsigned char const* packet, unsigned long length)
{
    forgetIfAsked();
    IUnderPortObserver* observer = m_pObserver.load();
    // Without an observer the packet counts as taken, so it is discarded rather than queued.
    if (observer == nullptr) {
        return true;
    }
    if (m_pReadDest == nullptr) {
        (void)observer->event(IUnderPortObserver::EVENT_INPUT);
        return false;
    }
    m_pInput = packet;
    m_InputLength = length;
    (void)observer->event(IUnderPortObserver::EVENT_INPUT);
    // A packet read only in part is refused too. The caller keeps it whole, so the next offer
    // starts again at its first byte.
    const bool taken = m_InputLength == 0;
    // The packet's storage belongs to the caller: never keep a pointer
    // into it once the offer is over.
    m_pInput = nullptr;
    m_InputLength = 0;
    return taken;
}

// Returns 0 when the buffer was filled and 1 while bytes are still owed. Each call replaces the
// destination and length of the read before it. The buffer must stay valid after a 1, because the
// pointer is kept.
unsigned int UnderPort::readBuf(unsigned char* buffer, unsigned long length)
{
    forgetIfAsked();
    m_pReadDest = buffer;
    m_ReadNeed = length;
    if (m_InputLength == 0) {
        (void)m_Port.readRequest();
        return 1;
    }
    // Copies the smaller of the two lengths. With 6 bytes wanted and 4 on offer, 4 are copied, the
    // need drops to 2, the input is used up and the result is 1.
    const unsigned long n = m_ReadNeed < m_InputLength ? m_ReadNeed : m_InputLength;
    std::memcpy(m_pReadDest, m_pInput, n);
    m_pReadDest += n;
    m_ReadNeed -= n;
    m_pInput += n;
    m_InputLength -= n;
    if (m_InputLength == 0) {
        m_pInput = nullptr;
        (void)m_Port.readRequest();
    }
    if (m_ReadNeed == 0) {
        m_pReadDest = nullptr;
        return 0;
    }
    return 1;
}

// Keeps the pointer, not a copy, so the data must stay valid until EVENT_SENT. Only one frame can
// wait: a second call before then, a null pointer or a zero length gives 0x80000000. The result 1
// means that the frame is waiting.
unsigned int UnderPort::writeBuf(unsigned char const* data, unsigned long length)
{
    {
        std::lock_guard<std::mutex> lock(m_SendMutex);
        if (m_pSendData != nullptr || data == nullptr || length == 0) {
            return 0x80000000u;
        }
        m_pSendData = data;
        m_SendLength = length;
    }
    (void)m_Port.writeRequest();
    return 1;
}

// True does not mean that a frame is waiting: an idle sub-port hands out null and length 0, so
// callers must test the length.
bool UnderPort::getSendBuffer(unsigned char const** data, unsigned long* length)
{
    if (data == nullptr || length == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_SendMutex);
    *data = m_pSendData;
    *length = m_SendLength;
    return true;
}

bool UnderPort::sendComplete()
{
    {
        // The slot is emptied and the lock released before the event, so an observer can queue its
        // next frame with writeBuf from inside it. Otherwise writeBuf would find the slot taken or
        // block on the mutex.
        std::lock_guard<std::mutex> lock(m_SendMutex);
        m_pSendData = nullptr;
        m_SendLength = 0;
    }
    if (IUnderPortObserver* observer = m_pObserver.load()) {
        (void)observer->event(IUnderPortObserver::EVENT_SENT);
    }
    return true;
}

bool UnderPort::reset()
{
    {
        std::lock_guard<std::mutex> lock(m_SendMutex);
        m_pSendData = nullptr;
        m_SendLength = 0;
    }
    m_pInput = nullptr;
    m_InputLength = 0;
    m_pReadDest = nullptr;
    m_ReadNeed = 0;
    if (IUnderPortObserver* observer = m_pObserver.load()) {
        (void)observer->event(IUnderPortObserver::EVENT_RESET);
    }
    return true;
}

namespace {

const unsigned int kStartupFrames = 4;
const unsigned char kStartup[kStartupFrames][9] = {
    {0x55, 0x32, 0x53, 0x00, 0x00, 0x02, 0x00, 0x00},
    {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x03, 0xF9},
    {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x02, 0xFA},
    {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x01, 0xFB},
};

// The converter's start-up frames go out once per process, for all
// wrappers: the next one due, and whether its failure has been logged.
struct Startup {
    std::mutex mutex;
    unsigned int next = 0;
    bool reported = false;
};

Startup& startup()
{
    // A local static is built on first use, and the language makes that safe when several threads
    // arrive together.
    static Startup s_startup;
    return s_startup;
}

}  // namespace

CommPortWrapperForUnderPort::CommPortWrapperForUnderPort(COMM::ICommPort& port, ICommPortWrapperObserver& observer)
    : m_Port(port),
      m_Observer(observer),
      m_Receive(),
      m_Dummy(),
      m_Display(false),
      m_pDummyIssuer(nullptr),
      m_PendingCount(0),
      m_WriteRefused(false)
{
    (void)m_Port.setObserver(*this);
}

// The wrapper owns its sub-ports, so pointers handed out by makeSubPort end here.
CommPortWrapperForUnderPort::~CommPortWrapperForUnderPort()
{
    std::lock_guard<std::mutex> lock(m_MapMutex);
    for (auto& entry : m_SubPorts) {
        delete entry.second.port;
    }
    m_SubPorts.clear();
}

void CommPortWrapperForUnderPort::resetStartupForTests()
{
    std::lock_guard<std::mutex> lock(startup().mutex);
    startup().next = 0;
    startup().reported = false;
}

// Resumes at the first frame not yet accepted: if the third fails, next stays at 2 and a later
// call starts there. The lock is held throughout, so two wrappers cannot interleave or repeat
// frames.
bool CommPortWrapperForUnderPort::sendStartupFrames()
{
    Startup& state = startup();
    std::lock_guard<std::mutex> lock(state.mutex);
    while (state.next < kStartupFrames) {
        unsigned int sent = 0;
        // The first row has only 8 bytes of content; its ninth is zero filling from the array type
        // and must not be sent.
        const unsigned int length = state.next == 0 ? 8 : 9;
        const unsigned int result = m_Port.sendRaw(kStartup[state.next], length, sent);
        if (result != 0 || sent != length) {
            // A closed or busy port: the frames still due go out with the
            // next sub-port made.
            if (!state.reported) {
                J_DEVICELOG("[E] CommPortWrapperForUnderPort::makeSubPort - start-up frame %u of %u not sent "
                            "(0x%08X)!\n",
                            state.next + 1, kStartupFrames, result);
                state.reported = true;
            }
            return false;
        }
        ++state.next;
    }
    state.reported = false;
    return true;
}

// Asking again for the same three bytes returns the existing sub-port. A failed start-up frame
// does not stop the sub-port from being made; null comes back only when memory runs out.
IUnderPort* CommPortWrapperForUnderPort::makeSubPort(unsigned char first, unsigned char second, unsigned char third)
{
    const UnderPortId id = {first, second, third};
    std::lock_guard<std::mutex> lock(m_MapMutex);
    auto it = m_SubPorts.find(id.toUInt32());
    if (it != m_SubPorts.end()) {
        return it->second.port;
    }
    (void)sendStartupFrames();
    UnderPort* port = new (std::nothrow) UnderPort(*this);
    if (port == nullptr) {
        return nullptr;
    }
    m_SubPorts[id.toUInt32()].port = port;
    return port;
}

// The refused mark is cleared only after a successful open, so a failed attempt keeps it for the
// next one.
unsigned int CommPortWrapperForUnderPort::open(unsigned int port, unsigned int baudRate)
{
    const unsigned int result = m_Port.open(port, baudRate);
    // A frame refused before the port was closed is offered again.
    if (result == 0 && m_WriteRefused.exchange(false)) {
        (void)m_Port.userTrigger(TRIGGER_WRITE);
    }
    return result;
}

unsigned int CommPortWrapperForUnderPort::close()
{
    return m_Port.close();
}

unsigned int CommPortWrapperForUnderPort::requestUpdatePanel()
{
    (void)m_Port.userTrigger(TRIGGER_UPDATE);
    return 0;
}

bool CommPortWrapperForUnderPort::readRequest()
{
    (void)m_Port.userTrigger(TRIGGER_READ);
    return true;
}

bool CommPortWrapperForUnderPort::writeRequest()
{
    (void)m_Port.userTrigger(TRIGGER_WRITE);
    return true;
}

unsigned int CommPortWrapperForUnderPort::dummyPacketReceiveEvent()
{
    (void)m_Port.userTrigger(TRIGGER_DUMMY);
    return 0;
}

// Null is allowed and turns TRIGGER_DUMMY into a no-op. The pointer is not owned.
unsigned int CommPortWrapperForUnderPort::setDummyPacketIssuer(IDummyPLIOEvent* issuer)
{
    m_pDummyIssuer.store(issuer);
    return 0;
}

unsigned int CommPortWrapperForUnderPort::displayPacketOnOff()
{
    (void)m_Port.userTrigger(TRIGGER_DISPLAY);
    return 0;
}

unsigned int CommPortWrapperForUnderPort::pauseCommPort()
{
    return m_Port.pauseDevice();
}

unsigned int CommPortWrapperForUnderPort::resumeCommPort()
{
    return m_Port.resumeDevice();
}

unsigned int CommPortWrapperForUnderPort::onCommPortSent(unsigned int)
{
    if (m_WriteRefused.exchange(false)) {
        (void)m_Port.userTrigger(TRIGGER_WRITE);
    }
    return 0;
}

// Only sub-ports made with first byte 0 and second byte 3 can receive. Address 0x21 gives the key
// 0x00032100. The returned pointer stays valid without the lock because map entries do not move
// and are erased only in the destructor.
CommPortWrapperForUnderPort::SubPort* CommPortWrapperForUnderPort::find(unsigned char address)
{
    const UnderPortId id = {0, 3, address};
    std::lock_guard<std::mutex> lock(m_MapMutex);
    auto it = m_SubPorts.find(id.toUInt32());
    return it == m_SubPorts.end() ? nullptr : &it->second;
}

size_t CommPortWrapperForUnderPort::pendingPackets() const
{
    return m_PendingCount.load();
}

bool CommPortWrapperForUnderPort::offerPending()
{
    bool all = true;
    std::vector<SubPort*> subPorts;
    {
        // Only the list is gathered under the lock. The offers below run observer code, which
        // would deadlock if it called makeSubPort with the lock held.
        std::lock_guard<std::mutex> lock(m_MapMutex);
        for (auto& entry : m_SubPorts) {
            subPorts.push_back(&entry.second);
        }
    }
    for (SubPort* sub : subPorts) {
        while (!sub->pending.empty()) {
            const std::vector<unsigned char>& packet = sub->pending.front();
            // The packet leaves the queue only after it was accepted, since the sub-port reads
            // straight from its storage. A refusal ends this sub-port's turn, which keeps its
            // packets in order.
            if (!sub->port->setRecvBuffer(packet.data(), packet.size())) {
                all = false;
                break;
            }
            sub->pending.pop_front();
            m_PendingCount.fetch_sub(1);
        }
    }
    return all;
}

void CommPortWrapperForUnderPort::process(unsigned char const* data, unsigned long length)
{
    if (length < 3) {
        return;
    }
    bool refused = false;
    unsigned long at = 0;
    while (at < length) {
        const unsigned long remaining = length - at;
        // The byte after the address counts the data, and three more cover the address, the count
        // itself and one closing byte. A count of 2 makes 5 bytes, of which the sub-port gets 4. A
        // lone last byte is given size 3, so it fails the check below.
        const unsigned long packetSize = remaining >= 2 ? static_cast<unsigned long>(data[at + 1]) + 3 : 3;
        if (remaining < packetSize) {
            J_DEVICELOG(
                "[E] CommPortWrapperForUnderPort::onCommPortReceived - Illegal PLIO Packet Received!(readSize %d "
                "packetSize %d\n",
                static_cast<int>(remaining), static_cast<int>(packetSize));
            break;
        }
        SubPort* sub = find(data[at]);
        if (sub != nullptr) {
            unsigned char const* packet = data + at + 1;
            const unsigned long size = packetSize - 1;
            // A sub-port that holds packets back takes new ones in order
            // behind them; the other sub-ports go on receiving.
            if (!sub->pending.empty() || !sub->port->setRecvBuffer(packet, size)) {
                if (sub->pending.size() < kMaxPendingPackets) {
                    sub->pending.emplace_back(packet, packet + size);
                    m_PendingCount.fetch_add(1);
                } else {
                    J_DEVICELOG("[E] CommPortWrapperForUnderPort::onCommPortReceived - sub-CPU %d does not read, "
                                "packet dropped\n",
                                static_cast<int>(data[at]));
                }
                refused = true;
            }
        }
        at += packetSize;
    }
    // Asks for one more offer after the whole buffer is handled. offerPending does not trigger
    // itself again, so a sub-port that never reads does not keep the thread busy.
    if (refused) {
        (void)m_Port.userTrigger(TRIGGER_READ);
    }
}

unsigned int CommPortWrapperForUnderPort::onCommPortReceived(unsigned int)
{
    (void)offerPending();
    unsigned int received = 0;
    if (m_Port.receive(m_Receive, sizeof(m_Receive), received) != 0) {
        return 0x80000000u;
    }
    process(m_Receive, received);
    return 0;
}

unsigned int CommPortWrapperForUnderPort::onCommPortTriggered(unsigned int, unsigned int trigger)
{
    switch (trigger) {
    case TRIGGER_UPDATE:
        (void)m_Observer.onUpdatePanelRequested();
        break;
    case TRIGGER_WRITE: {
        std::vector<UnderPort*> ports;
        {
            std::lock_guard<std::mutex> lock(m_MapMutex);
            for (auto& entry : m_SubPorts) {
                ports.push_back(entry.second.port);
            }
        }
        // EVENT_SENT follows as soon as the port accepts a frame, without waiting for
        // onCommPortSent. A refused frame stays in its sub-port, where the next write trigger
        // finds it.
        for (UnderPort* port : ports) {
            unsigned char const* data = nullptr;
            unsigned long length = 0;
            if (!port->getSendBuffer(&data, &length) || length == 0) {
                continue;
            }
            unsigned int sent = 0;
            if (m_Port.send(data, static_cast<unsigned int>(length), sent) != 0) {
                // A closed port serves the trigger once it opens; an open
                // one reports when it has written what it holds.
                if (m_Port.isOpened()) {
                    m_WriteRefused.store(true);
                } else {
                    (void)m_Port.userTrigger(TRIGGER_WRITE);
                }
            } else {
                (void)port->sendComplete();
            }
        }
        break;
    }
    case TRIGGER_READ:
        (void)offerPending();
        break;
    case TRIGGER_DUMMY:
        if (IDummyPLIOEvent* issuer = m_pDummyIssuer.load()) {
            unsigned int length = 0;
            (void)issuer->makePLIOPacket(m_Dummy, kDummySize, length);
            // The reported length is capped at the buffer: 300 is handled as 256. If the issuer
            // leaves it at 0, process returns at once.
            process(m_Dummy, length < kDummySize ? length : kDummySize);
        }
        break;
    case TRIGGER_DISPLAY: {
        const bool on = !m_Display.load();
        m_Display.store(on);
        (void)m_Port.displayPacket(on);
        break;
    }
    default:
        break;
    }
    return 0;
}

}  // namespace PLIO
