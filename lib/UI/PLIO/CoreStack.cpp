/*
 * Shares one port among several applications, each known by a number. Registered applications sit
 * in a fixed table, and those wanting service are chained into a list that doAppEvent works off
 * from the head, offering each a received packet, a transmit buffer or both. Port events drive
 * this: input fills the receive buffer and puts its addressee first, while a completed send frees
 * the transmit buffer for the next in line. One packet at a time is held in each direction. Public
 * calls work under a shared mutex and call one another, so that mutex must allow re-entry by its
 * holder.
 */
#include "UI/PLIO/CoreStack.h"

#include "UI/PLIO/AbstractApp.h"
#include "jlib/jlib_log.h"

#include <new>

namespace PLIO {

namespace {

// Holds the mutex from construction to the end of the enclosing scope, so every return path
// releases it.
class StackLock {
public:
    StackLock() : m_Locker(AbstractApp::sharedMutex()) {}

private:
    HUISYSTEM::PNLMutexLocker m_Locker;
};

}  // namespace

CoreStack::CoreStack(unsigned long capacity, IUnderPort* port, unsigned int* result)
    : m_ProtocolVersion(0),
      m_pEntries(nullptr),
      m_Capacity(0),
      m_pHead(nullptr),
      m_pPending(nullptr),
      m_pPort(nullptr),
      m_ReceivedCount(0),
      m_Receive(),
      m_ReceivingBlock(-1),
      m_Transmit(),
      m_Sending(false),
      m_SubCpuAddr(0),
      m_InReceive(false),
      m_ResumeRead(false),
      m_Serving(false)
{
    if (result != nullptr) {
        *result = 0;
    }
    // With no capacity or no memory the constructor stops before setPort: the port is not
    // attached, and m_Capacity stays 0 so that no loop touches the null table.
    if (capacity == 0) {
        return;
    }
    m_pEntries = new (std::nothrow) Entry[capacity];
    if (m_pEntries == nullptr) {
        if (result != nullptr) {
            *result = 0x80000003u;
        }
        return;
    }
    m_Capacity = capacity;
    for (unsigned long i = 0; i < capacity; ++i) {
        m_pEntries[i] = Entry{nullptr, nullptr, 0};
    }
    (void)setPort(port);
}

CoreStack::~CoreStack()
{
    // Detaching from the port comes first, so that it stops reporting to a stack whose table is
    // about to go.
    if (m_pPort != nullptr) {
        (void)m_pPort->setObserver(nullptr);
    }
    StackLock lock;
    for (unsigned long i = 0; i < m_Capacity; ++i) {
        if (IAppStack* app = m_pEntries[i].app) {
            // The entry is freed before the application is told, so a lookup made from inside that
            // call no longer finds it.
            m_pEntries[i].app = nullptr;
            (void)app->setCoreStack(nullptr);
        }
    }
    delete[] m_pEntries;
}

unsigned int CoreStack::setPort(IUnderPort* port)
{
    // The sub-port's offers take its own lock and then this stack's; it is
    // told of its observer before this stack's lock is taken.
    if (m_pPort != nullptr) {
        (void)m_pPort->setObserver(nullptr);
    }
    if (port != nullptr) {
        (void)port->setObserver(this);
    }
    StackLock lock;
    m_pPort = port;
    // Whatever was queued, half read or in flight belonged to the previous port, so all of it is
    // dropped and the applications start over. A null port just detaches.
    return eventReset();
}

CoreStack::Entry* CoreStack::findEntry(unsigned char number) const
{
    for (unsigned long i = 0; i < m_Capacity; ++i) {
        if (m_pEntries[i].app != nullptr && m_pEntries[i].app->application() == number) {
            return &m_pEntries[i];
        }
    }
    return nullptr;
}

CoreStack::Entry* CoreStack::findEntry(IAppStack const& app) const
{
    for (unsigned long i = 0; i < m_Capacity; ++i) {
        if (m_pEntries[i].app == &app) {
            return &m_pEntries[i];
        }
    }
    return nullptr;
}

// The list has to be walked, because a null next pointer means either unlisted or last in line.
bool CoreStack::isListed(Entry* entry) const
{
    for (Entry* at = m_pHead; at != nullptr; at = at->next) {
        if (at == entry) {
            return true;
        }
    }
    return false;
}

// Working on the address of each link lets the head be removed like any other entry. An entry that
// isn't listed leaves the list unchanged.
void CoreStack::unlink(Entry* entry)
{
    for (Entry** at = &m_pHead; *at != nullptr; at = &(*at)->next) {
        if (*at == entry) {
            *at = entry->next;
            break;
        }
    }
    entry->next = nullptr;
}

unsigned int CoreStack::registerApplication(IAppStack& app)
{
    StackLock lock;
    // Number 0 is refused because packets for block 0 are consumed by the stack itself. Numbers
    // and objects must be unique, so that findEntry has a single answer.
    if (app.application() == 0 || findEntry(app.application()) != nullptr || findEntry(app) != nullptr) {
        return 0x80000000u;
    }
    for (unsigned long i = 0; i < m_Capacity; ++i) {
        if (m_pEntries[i].app == nullptr) {
            // The entry is filled in before the two calls below, so the application can already be
            // found if it calls back from them.
            m_pEntries[i] = Entry{&app, nullptr, 0};
            (void)app.setCoreStack(this);
            (void)app.reset();
            return 0;
        }
    }
    return 0x80000000u;
}

unsigned int CoreStack::unregisterApplication(IAppStack& app)
{
    StackLock lock;
    Entry* entry = findEntry(app);
    if (entry != nullptr) {
        unlink(entry);
        entry->app = nullptr;
        entry->version = 0;
        if (m_pPending == &app) {
            m_pPending = nullptr;
        }
    }
    return 0;
}

// Queues the application for sending. It fails without a port, for an unregistered application, or
// while another one holds exclusive use. A repeated trigger is harmless: the entry stays where it
// is and 0 is returned.
unsigned int CoreStack::sendTrigger(IAppStack const& app)
{
    StackLock lock;
    Entry* entry = findEntry(app);
    if (m_pPort == nullptr || (m_pPending != nullptr && m_pPending != &app) || entry == nullptr) {
        return 0x80000000u;
    }
    if (isListed(entry)) {
        return 0;
    }
    if (m_pHead != nullptr) {
        Entry* tail = m_pHead;
        while (tail->next != nullptr) {
            tail = tail->next;
        }
        tail->next = entry;
        entry->next = nullptr;
        // Entries left on the list while nothing is in flight (after an
        // exclusive application) would otherwise wait for the next packet.
        if (m_Sending || m_Serving) {
            // The entry will be reached anyway, by the running pass or by the eventSent that ends
            // the current transmission.
            return 0;
        }
        return doAppEvent();
    }
    m_pHead = entry;
    entry->next = nullptr;
    // Reading stays on the port's thread: a read resumed here waits for
    // the next send to complete.
    return doAppEvent();
}

// Gives one application exclusive use of the port, or ends it. Asking twice succeeds, as does
// releasing when nobody holds it; a claim or release against another holder fails.
unsigned int CoreStack::setApplicationPending(IAppStack& app, bool on)
{
    StackLock lock;
    Entry* entry = findEntry(app);
    if (entry == nullptr) {
        return 0x80000000u;
    }
    if (on) {
        if (m_pPending == &app) {
            return 0;
        }
        if (m_pPending != nullptr) {
            return 0x80000000u;
        }
        // Triggers already queued by others are discarded. Only the holder stays on the list, and
        // it is served at the next event or trigger.
        while (m_pHead != nullptr) {
            unlink(m_pHead);
        }
        m_pHead = entry;
        entry->next = nullptr;
        m_pPending = &app;
        return 0;
    }
    if (m_pPending == nullptr) {
        return 0;
    }
    if (m_pPending != &app) {
        return 0x80000000u;
    }
    // The others lost their queued triggers and any packets that arrived meanwhile, so they
    // restart from a known state. m_pPending is still set here, so a sendTrigger made from inside
    // one of these resets is refused.
    for (unsigned long i = 0; i < m_Capacity; ++i) {
        if (m_pEntries[i].app != nullptr && m_pEntries[i].app != &app) {
            (void)m_pEntries[i].app->reset();
        }
    }
    m_pPending = nullptr;
    return 0;
}

bool CoreStack::isApplicationPending() const
{
    StackLock lock;
    return m_pPending != nullptr;
}

// Only the registered application number 1 may set versions. Here 1 means the target was found and
// 0 means refused or unknown, unlike the other calls, where 0 is success. The target is reset only
// when its version really changes.
unsigned int CoreStack::setApplicationVersion(unsigned char number, unsigned char version, IAppStack const& caller)
{
    StackLock lock;
    if (findEntry(caller) == nullptr || caller.application() != 1) {
        return 0;
    }
    Entry* entry = findEntry(number);
    if (entry == nullptr) {
        return 0;
    }
    if (entry->version != version) {
        entry->version = version;
        (void)entry->app->reset();
    }
    return 1;
}

// A result of 0 can mean an unknown number or an application whose version has not been set.
unsigned char CoreStack::applicationVersion(unsigned char number) const
{
    StackLock lock;
    Entry* entry = findEntry(number);
    return entry != nullptr ? entry->version : 0;
}

bool CoreStack::isAvailableApplication(unsigned char number) const
{
    StackLock lock;
    return findEntry(number) != nullptr;
}

unsigned char CoreStack::protocolVersion() const
{
    StackLock lock;
    return m_ProtocolVersion;
}

unsigned int CoreStack::setSubCpuAddr(unsigned char address)
{
    StackLock lock;
    // Becomes the first byte of each packet that doAppEvent builds from now on.
    m_SubCpuAddr = address;
    return 0;
}

unsigned char CoreStack::getSubCpuAddr() const
{
    StackLock lock;
    return m_SubCpuAddr;
}

unsigned int CoreStack::event(unsigned int kind)
{
    switch (kind) {
    case EVENT_INPUT: return eventReceived();
    case EVENT_SENT: return eventSent();
    case EVENT_RESET: return eventReset();
    default: return 0x80000000u;
    }
}

unsigned int CoreStack::eventReset()
{
    StackLock lock;
    while (m_pHead != nullptr) {
        unlink(m_pHead);
    }
    for (unsigned long i = 0; i < m_Capacity; ++i) {
        m_pEntries[i].next = nullptr;
        if (m_pEntries[i].app != nullptr) {
            (void)m_pEntries[i].app->reset();
        }
    }
    m_pPending = nullptr;
    m_ReceivedCount = 0;
    m_Sending = false;
    m_ReceivingBlock = -1;
    return 0;
}

unsigned int CoreStack::eventSent()
{
    StackLock lock;
    // Must be cleared before doAppEvent runs, or no application would be offered the transmit
    // buffer. Reading resumes only after that pass.
    m_Sending = false;
    return resumeReading(doAppEvent());
}

// A packet is a length, a block number and that many body bytes: 03 05 A1 A2 A3 hands application
// 5 the three bytes from m_Receive + 2. Packets are read and delivered until the port has no more
// or one stays undelivered.
unsigned int CoreStack::eventReceived()
{
    StackLock lock;
    if (m_pPort == nullptr) {
        return 0x80000000u;
    }
    // The buffer still holds a packet its application hasn't taken; reading now would overwrite
    // it.
    if (m_ReceivingBlock != -1) {
        return 0;
    }
    for (;;) {
        // If the body isn't there yet, m_ReceivedCount stays at 2, and the next call skips the
        // header and asks for the body only.
        if (m_ReceivedCount < 2) {
            const unsigned int r = m_pPort->readBuf(m_Receive, 2);
            if (r != 0) {
                return r == 1 ? 0 : r;
            }
            m_ReceivedCount = 2;
        }
        const unsigned long l = m_Receive[0];
        const unsigned int r = m_pPort->readBuf(m_Receive + 2, l);
        if (r != 0) {
            return r == 1 ? 0 : r;
        }
        m_ReceivedCount = 2 + l;
        const unsigned char block = m_Receive[1];
        if (l == 0) {
            // Not even a command byte: nothing for any application.
            m_ReceivedCount = 0;
            continue;
        }
        if (block == 0) {
            if (l > 0) {
                m_ProtocolVersion = m_Receive[2];
            }
            m_ReceivedCount = 0;
            continue;
        }
        m_ReceivingBlock = block;
        // During exclusive use, packets for other applications are read and thrown away, which
        // keeps the stream moving.
        if (m_pPending != nullptr && m_pPending->application() != block) {
            m_ReceivingBlock = -1;
        }
        Entry* entry = m_ReceivingBlock == -1 ? nullptr : findEntry(block);
        if (entry == nullptr) {
            m_ReceivingBlock = -1;
            m_ReceivedCount = 0;
            continue;
        }
        // The addressee moves to the front because doAppEvent looks only at the head. Unlinking it
        // first keeps it from being in the list twice, which could close the list into a ring.
        if (isListed(entry)) {
            unlink(entry);
        }
        entry->next = m_pHead;
        m_pHead = entry;
        m_InReceive = true;
        const unsigned int served = doAppEvent();
        m_InReceive = false;
        // A non-zero count means the packet was not consumed, so the loop must not read over it.
        if (served != 0 || m_ReceivedCount != 0) {
            return served;
        }
    }
}

unsigned int CoreStack::resumeReading(unsigned int result)
{
    // A packet held for its application was consumed outside a receive:
    // start the next read, or the sub-port's later packets would wait for
    // new bytes on the line.
    if (m_ResumeRead && m_ReceivingBlock == -1 && m_pPort != nullptr) {
        // Cleared before reading, so one consumed packet restarts reading once.
        m_ResumeRead = false;
        (void)eventReceived();
    }
    return result;
}

unsigned int CoreStack::doAppEvent()
{
    if (m_Serving) {
        return 0;  // an application's exchange asked again: served by the running pass
    }
    // The destructor lowers the flag on every way out of this function, early returns included.
    struct Serving {
        bool& flag;
        explicit Serving(bool& f) : flag(f) { flag = true; }
        ~Serving() { flag = false; }
    } serving(m_Serving);
    while (m_pHead != nullptr) {
        Entry* entry = m_pHead;
        IAppStack* app = entry->app;
        const unsigned char number = app->application();
        const bool gotPacket = m_ReceivingBlock == number;
        unsigned char const* received = gotPacket ? m_Receive + 2 : nullptr;
        const unsigned long receivedLength = gotPacket ? m_Receive[0] : 0;
        // While a packet is in flight, an application can still take received data but gets no
        // room to send. The first three bytes are kept for the header.
        unsigned char* send = m_Sending ? nullptr : m_Transmit + 3;
        const unsigned long capacity = m_Sending ? 0 : kMaxBody;
        if (received == nullptr && send == nullptr) {
            return 0;
        }
        unsigned long sendLength = 0;
        unsigned char flags = 0;
        unsigned char const* pendingData = nullptr;
        unsigned long pendingLength = 0;
        // While the port still has a send buffer of its own, the application isn't called;
        // FLAG_STOP keeps its place in the list and its received packet.
        if (m_pPort->getSendBuffer(&pendingData, &pendingLength) && pendingData != nullptr) {
            flags |= FLAG_STOP;
        } else {
            (void)app->event(send, capacity, sendLength, received, receivedLength, flags);
        }
        if (sendLength > kMaxBody) {
            // Calling it again would ask the same for ever: reset it and
            // take it off the list.
            J_DEVICELOG("[E] CoreStack::doAppEvent - application %d asked to send %lu bytes; reset\n",
                        static_cast<int>(number), sendLength);
            unlink(entry);
            if (gotPacket) {
                m_ReceivingBlock = -1;
                m_ReceivedCount = 0;
            }
            (void)app->reset();
            return 0x80000000u;
        }
        // Four bytes from application 5 go out as seven: address, 4, 5, then the body. A length
        // reported without a buffer on offer is ignored.
        if (sendLength != 0 && send != nullptr) {
            m_Transmit[0] = m_SubCpuAddr;
            m_Transmit[1] = static_cast<unsigned char>(sendLength);
            m_Transmit[2] = number;
            if (m_pPort->writeBuf(m_Transmit, sendLength + 3) == 1) {
                m_Sending = true;
            }
        }
        // With FLAG_MORE the entry stays at the head. After a send the next turn finds nothing to
        // offer and returns, and eventSent calls the application again for the next part.
        if ((flags & (FLAG_MORE | FLAG_STOP)) == 0) {
            unlink(entry);
        }
        // Returning before the release below leaves the received packet in place, so the same
        // bytes are offered again on the next pass.
        if (flags & FLAG_STOP) {
            return 0;
        }
        if (gotPacket) {
            m_ReceivingBlock = -1;
            m_ReceivedCount = 0;
            // Inside eventReceived the read loop carries on by itself; elsewhere this flag makes
            // resumeReading start the next read.
            if (!m_InReceive) {
                m_ResumeRead = true;
            }
        } else if (sendLength == 0 && (flags & FLAG_MORE) != 0) {
            // Asking to be called again without sending or reading would
            // never end this loop.
            return 0;
        }
    }
    return 0;
}

}  // namespace PLIO
