#include "comctrl/Core/comctrl_ESP.h"

#include "VCom/IVCom.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "dbgc/dbgc_stdapi.h"

#include <cstring>
#include <new>

namespace ComControl {

namespace {

// A frame's port name: 4 bytes up to the first NUL, NUL-padded.
void frameName(const unsigned char* header, char name[4])
{
    bool ended = false;
    for (unsigned int i = 0; i < 4; ++i) {
        ended = ended || header[i] == 0;
        name[i] = ended ? '\0' : static_cast<char>(header[i]);
    }
}

void paddedName(const char* text, char name[4])
{
    std::memset(name, 0, 4);
    for (unsigned int i = 0; i < 4 && text[i] != '\0'; ++i) {
        name[i] = text[i];
    }
}

}  // namespace

ESP::ESP(unsigned int portCount, unsigned int payloadCapacity)
    : m_pSocket(nullptr),
      m_pPorts(nullptr),
      m_PortCount(0),
      m_Capacity(0),
      m_pRingStorage(nullptr),
      m_Ring(),
      m_pWork(nullptr),
      m_pReceive(nullptr),
      m_Received(0),
      m_Expected(kFrameHeaderSize),
      m_Held(false)
{
    if (portCount > 0) {
        m_pPorts = new (std::nothrow) Port[portCount];
        if (m_pPorts != nullptr) {
            m_PortCount = portCount;
            for (unsigned int i = 0; i < portCount; ++i) {
                std::memset(m_pPorts[i].name, 0, sizeof(m_pPorts[i].name));
                m_pPorts[i].component = nullptr;
                m_pPorts[i].open = false;
                m_pPorts[i].starved = false;
            }
        }
    }
    (void)expandBufferSize(payloadCapacity);
}

ESP::~ESP()
{
    delete[] m_pPorts;
    delete[] m_pRingStorage;
    delete[] m_pWork;
    delete[] m_pReceive;
}

bool ESP::ready() const
{
    return m_pSocket != nullptr && m_pRingStorage != nullptr && m_pWork != nullptr && m_pReceive != nullptr;
}

unsigned int ESP::registerVPortObserver(unsigned int index, const char* name, IPortObserver* component)
{
    if (index >= m_PortCount || name == nullptr) {
        return 0x80000002u;
    }
    std::memset(m_pPorts[index].name, 0, sizeof(m_pPorts[index].name));
    std::strncpy(m_pPorts[index].name, name, 4);
    m_pPorts[index].component = component;
    return 0;
}

unsigned int ESP::setCorePort(VCOM::IVCom* socket)
{
    m_pSocket = socket;
    if (m_pRingStorage != nullptr) {
        (void)jlib_ringBufClear(&m_Ring);
    }
    resetReceive();
    for (unsigned int i = 0; i < m_PortCount; ++i) {
        m_pPorts[i].open = false;
        m_pPorts[i].starved = false;
    }
    return 0;
}

unsigned int ESP::openPort(unsigned int index)
{
    if (index >= m_PortCount) {
        return 0x80000002u;
    }
    m_pPorts[index].open = true;
    return 0;
}

unsigned int ESP::closePort(unsigned int index)
{
    if (index >= m_PortCount) {
        return 0x80000002u;
    }
    m_pPorts[index].open = false;
    return 0;
}

bool ESP::isPortOpened(unsigned int index) const { return index < m_PortCount && m_pPorts[index].open; }

unsigned int ESP::getPortName(unsigned int index, char* buffer, unsigned int size) const
{
    if (index >= m_PortCount || buffer == nullptr || size == 0) {
        return 0x80000002u;
    }
    const unsigned int n = size - 1 < 4 ? size - 1 : 4;
    std::memcpy(buffer, m_pPorts[index].name, n);
    buffer[n] = '\0';
    return 0;
}

int ESP::findPort(const char* name) const
{
    char wanted[4];
    paddedName(name, wanted);
    for (unsigned int i = 0; i < m_PortCount; ++i) {
        if (std::memcmp(m_pPorts[i].name, wanted, 4) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

unsigned char* ESP::outputArea(unsigned int& capacity) const
{
    const unsigned int blank = jlib_ringBufGetBlankSize(&m_Ring);
    if ((blank & 0x80000000u) != 0 || blank <= kFrameHeaderSize) {
        capacity = 0;
        return nullptr;
    }
    capacity = blank - kFrameHeaderSize;
    return m_pWork;
}

void ESP::resetReceive()
{
    m_Received = 0;
    m_Expected = kFrameHeaderSize;
    m_Held = false;
}

void ESP::endLink()
{
    if (m_pSocket != nullptr) {
        (void)m_pSocket->disconnect();
    }
}

unsigned int ESP::onReceived()
{
    if (m_pReceive == nullptr || m_pSocket == nullptr) {
        return kInternal;
    }
    if (m_Held) {
        return 1;
    }
    return receiveFrames();
}

unsigned int ESP::receiveFrames()
{
    for (;;) {
        unsigned int got = 0;
        if (m_Received < kFrameHeaderSize) {
            (void)m_pSocket->receive(m_pReceive + m_Received, kFrameHeaderSize - m_Received, got);
            m_Received += got;
            if (m_Received < kFrameHeaderSize) {
                return 0;
            }
            const unsigned int length = Utility::toUint(m_pReceive + 4, 4);
            if (length > m_Capacity) {
                // Ended before any byte of the payload is read.
                endLink();
                resetReceive();
                return 0x80000000u;
            }
            m_Expected = kFrameHeaderSize + length;
        }
        if (m_Received < m_Expected) {
            got = 0;
            (void)m_pSocket->receive(m_pReceive + m_Received, m_Expected - m_Received, got);
            m_Received += got;
            if (m_Received < m_Expected) {
                return 0;
            }
        }
        const unsigned int result = settle(deliver(), "ESP::onReceived recvEvent Internal error\n");
        if (result != 0) {
            return result;
        }
    }
}

unsigned int ESP::settle(unsigned int delivered, const char* internalError)
{
    if (delivered == kHeld) {
        return 1;
    }
    if (delivered == kInternal) {
        (void)dbgPrintf("%s", internalError);
    }
    if (delivered == kLinkError || delivered == kInternal) {
        endLink();
        return 0x80000000u;
    }
    return 0;
}

unsigned int ESP::offer(const char* name, const unsigned char* payload, unsigned int payloadLength,
                        unsigned char& flags, unsigned int& length, unsigned char*& area)
{
    const int index = findPort(name);
    if (index < 0) {
        return kNoPort;
    }
    Port& port = m_pPorts[index];
    if (!port.open) {
        return kLinkError;
    }
    if (port.component == nullptr) {
        return kInternal;
    }
    unsigned int capacity = 0;
    area = outputArea(capacity);
    length = 0;
    flags = 0;
    const unsigned int result = port.component->event(area, capacity, &length, payload, payloadLength, &flags);
    if (result == 0x80000001u) {
        return kHeld;
    }
    if ((result & 0x80000000u) != 0 || (length > 0 && (area == nullptr || length > capacity))) {
        return kLinkError;
    }
    return 0;
}

unsigned int ESP::deliver()
{
    char name[5] = {0, 0, 0, 0, 0};
    frameName(m_pReceive, name);
    if (!ready()) {
        return kInternal;
    }
    unsigned char flags = 0;
    unsigned int length = 0;
    unsigned char* area = nullptr;
    const unsigned int result =
        offer(name, m_pReceive + kFrameHeaderSize, m_Expected - kFrameHeaderSize, flags, length, area);
    if (result == kNoPort) {
        resetReceive();
        return 0;
    }
    if (result == kHeld || (result == 0 && (flags & kPortFlagHold) != 0)) {
        m_Held = true;
        return kHeld;
    }
    if (result != 0) {
        return result;
    }
    if (length > 0) {
        const unsigned int written = queueFrame(name, area, length);
        if ((written & 0x80000000u) != 0) {
            return written == kHeld ? kLinkError : written;
        }
    }
    resetReceive();
    if ((flags & kPortFlagMore) != 0) {
        return writeRequest(name);
    }
    return 0;
}

unsigned int ESP::onSent()
{
    if (!ready()) {
        return kInternal;
    }
    unsigned int result = flush();
    if (result == kLinkError) {
        endLink();
        return 0x80000000u;
    }
    if (m_Held && m_Received >= kFrameHeaderSize && m_Received == m_Expected) {
        m_Held = false;
        const unsigned int delivered = settle(deliver(), "ESP::onSent recvEvent Internal error\n");
        if (delivered != 0) {
            return delivered;
        }
        result = receiveFrames();
        if (result == 0x80000000u || result == 1) {
            return result;
        }
    }
    // A component that found no room is otherwise never asked again: a
    // queued event would wait for good.
    const unsigned int offered = offerStarvedPorts();
    return offered == 0x80000000u ? offered : result;
}

unsigned int ESP::offerStarvedPorts()
{
    for (unsigned int i = 0; i < m_PortCount; ++i) {
        const unsigned int blank = jlib_ringBufGetBlankSize(&m_Ring);
        if ((blank & 0x80000000u) != 0 || blank <= kFrameHeaderSize) {
            return 0;
        }
        if (!m_pPorts[i].starved || !m_pPorts[i].open) {
            continue;
        }
        m_pPorts[i].starved = false;
        if (writeRequest(m_pPorts[i].name) == 0x80000000u) {
            return 0x80000000u;
        }
    }
    return 0;
}

unsigned int ESP::writeRequest(const char* portName)
{
    if (portName == nullptr) {
        return 0x80000002u;
    }
    unsigned int result = 0;
    bool more = false;
    do {
        more = false;
        result = sendPass(portName, more);
    } while ((result & 0x80000000u) == 0 && more);
    const int index = findPort(portName);
    if (index >= 0) {
        m_pPorts[index].starved = result == kHeld;
    }
    if (result == kHeld) {
        return 2;
    }
    if (result == kLinkError) {
        endLink();
        return 0x80000000u;
    }
    if (result == kInternal) {
        (void)dbgPrintf("ESP::writeRequest sendEvent Internal error\n");
        endLink();
        return 0x80000000u;
    }
    return result;
}

unsigned int ESP::sendPass(const char* name, bool& more)
{
    if (m_pSocket == nullptr || m_pRingStorage == nullptr || m_pWork == nullptr) {
        return kInternal;
    }
    unsigned char flags = 0;
    unsigned int length = 0;
    unsigned char* area = nullptr;
    const unsigned int result = offer(name, nullptr, 0, flags, length, area);
    if (result == kNoPort) {
        return 0;
    }
    if (result != 0) {
        return result;
    }
    more = (flags & kPortFlagMore) != 0;
    if (length == 0) {
        return 0;
    }
    char padded[4];
    paddedName(name, padded);
    return queueFrame(padded, area, length);
}

unsigned int ESP::queueFrame(const char* name, const unsigned char* payload, unsigned int length)
{
    const unsigned int blank = jlib_ringBufGetBlankSize(&m_Ring);
    if ((blank & 0x80000000u) != 0 || static_cast<unsigned long long>(length) + kFrameHeaderSize > blank) {
        return kHeld;
    }
    unsigned char header[kFrameHeaderSize];
    std::memcpy(header, name, 4);
    (void)Utility::fromUint(header + 4, 4, length);
    (void)jlib_ringBufSetData(kFrameHeaderSize, header, nullptr, &m_Ring);
    (void)jlib_ringBufSetData(length, payload, nullptr, &m_Ring);
    return flush();
}

unsigned int ESP::flush()
{
    const unsigned int held = jlib_ringBufGetDataSize(&m_Ring);
    if ((held & 0x80000000u) != 0) {
        return kLinkError;
    }
    if (held == 0) {
        return 0;
    }
    unsigned int chunk = m_pSocket->getRemainSendBuff();
    if (chunk > held) {
        chunk = held;
    }
    if (chunk > kChunkSize) {
        chunk = kChunkSize;
    }
    if (chunk > 0) {
        unsigned int taken = 0;
        (void)jlib_ringBufGetData(chunk, m_Staging, &taken, &m_Ring);
        unsigned int sent = 0;
        (void)m_pSocket->send(m_Staging, taken, sent);
        if (sent < taken) {
            return kLinkError;
        }
    }
    return jlib_ringBufGetDataSize(&m_Ring) > 0 ? 4 : 0;
}

unsigned int ESP::expandBufferSize(unsigned int capacity)
{
    if (capacity == 0 || capacity <= m_Capacity) {
        return 0;
    }
    if (capacity > kMaxCapacity) {
        return 0x80000001u;
    }
    const unsigned int areaSize = capacity + kFrameHeaderSize;
    unsigned char* ringStorage = new (std::nothrow) unsigned char[areaSize];
    unsigned char* work = new (std::nothrow) unsigned char[areaSize];
    unsigned char* receive = new (std::nothrow) unsigned char[areaSize];
    jlib_RingBuf ring;
    if (ringStorage == nullptr || work == nullptr || receive == nullptr ||
        jlib_ringBufInit(1, capacity, ringStorage, &ring) != 0) {
        delete[] ringStorage;
        delete[] work;
        delete[] receive;
        return 0x80000001u;
    }
    if (m_pRingStorage != nullptr) {
        // The queued frames move over in order, through the new work area.
        unsigned int taken = 0;
        const unsigned int held = jlib_ringBufGetDataSize(&m_Ring);
        if ((held & 0x80000000u) == 0 && held > 0) {
            (void)jlib_ringBufGetData(held, work, &taken, &m_Ring);
            (void)jlib_ringBufSetData(taken, work, nullptr, &ring);
        }
    }
    if (m_pReceive != nullptr && m_Received > 0) {
        std::memcpy(receive, m_pReceive, m_Received);
    }
    delete[] m_pRingStorage;
    delete[] m_pWork;
    delete[] m_pReceive;
    m_pRingStorage = ringStorage;
    m_Ring = ring;
    m_pWork = work;
    m_pReceive = receive;
    m_Capacity = capacity;
    return 0;
}

}  // namespace ComControl
