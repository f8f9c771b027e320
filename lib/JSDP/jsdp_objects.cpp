#include "JSDP/jsdp_objects.h"

#include <string.h>

#include "JSDP/jsdp_comm.h"

namespace JSDP {

// ---- JsdpTxData ---------------------------------------------------------------

unsigned int JsdpTxData::request()
{
    if (m_state != IDLE) {
        return JSDP_E_FAIL;
    }
    m_state = REQUESTED;
    return 0;
}

unsigned int JsdpTxData::done()
{
    if (m_state != REQUESTED) {
        return JSDP_E_FAIL;
    }
    m_state = DONE;
    return 0;
}

void JsdpTxData::setup(const netc_endpoint& destination, const unsigned char* data, unsigned int size)
{
    m_destination = destination;
    m_data = data;
    m_size = size;
}

// ---- JsdpService --------------------------------------------------------------

JsdpService::JsdpService()
    : m_id(-1), m_role(JSDP_ROLE_RESPONDER), m_extraBits(0), m_status(0), m_flagsOffset(0), m_multicast(false),
      m_destination(), m_nameLength(0), m_extLength(0), m_packetLength(0), m_interval(0), m_timer()
{
}

unsigned int JsdpService::initialize(int id)
{
    if (id < 0) {
        return JSDP_E_FAIL;
    }
    m_id = id;
    return 0;
}

unsigned int JsdpService::setupData(unsigned char role, const _T_JSDP_NETWORK_SETUP_PROPERTY& property)
{
    m_nameLength = property.name != nullptr ? property.nameLength : 0;
    if (m_nameLength > 0) {
        memcpy(m_name, property.name, m_nameLength);
    }
    m_extLength = property.ext != nullptr ? property.extLength : 0;
    if (m_extLength > 0) {
        memcpy(m_ext, property.ext, m_extLength);
    }
    m_role = role;
    m_extraBits = 0;
    m_status = 0;
    m_multicast = !addrIsAny(property.multicastAddress);
    m_destination = m_multicast ? property.multicastAddress : subnetBroadcast(property.address, property.netmask);
    m_interval = announces() ? property.interval : 0;
    memset(&m_timer, 0, sizeof m_timer);
    m_announcement.idle();
    return createData(property.address, property.port, property.macAddress);
}

unsigned int JsdpService::createData(const netc_addr& address, unsigned short port, const unsigned char mac[6])
{
    const unsigned char flags = static_cast<unsigned char>((m_role == JSDP_ROLE_RESPONDER ? kResponseBit : 0) |
                                                           (m_extraBits << 4) | m_status);
    const unsigned int result = buildPacket(m_packet, sizeof m_packet, flags, address, mac, m_name, m_nameLength,
                                            m_ext, m_extLength, m_packetLength);
    if (result != 0) {
        m_flagsOffset = 0;
        return result;
    }
    m_flagsOffset = kFlagsOffset;
    netc_endpoint destination = {};
    destination.port = port;
    destination.addr = m_destination;
    m_announcement.setup(destination, m_packet, m_packetLength);
    return 0;
}

unsigned int JsdpService::setStatus(unsigned char status)
{
    if (m_flagsOffset == 0 || status > 15) {
        return JSDP_E_PARAM;
    }
    m_status = status;
    m_packet[m_flagsOffset] = static_cast<unsigned char>((m_packet[m_flagsOffset] & 0xF0u) | status);
    return 0;
}

unsigned int JsdpService::getStatus() const { return m_flagsOffset == 0 ? JSDP_E_PARAM : m_status; }

unsigned int JsdpService::changeInterval(unsigned int interval)
{
    if (announces()) {
        m_interval = interval;
    }
    return 0;
}

unsigned int JsdpService::checkType(unsigned char role) const
{
    return (m_role == role || m_role == JSDP_ROLE_BOTH) ? JSDP_E_ALREADY : 0;
}

unsigned int JsdpService::getMulticastAddr(netc_addr& group) const
{
    if (isProcessRequest() && m_multicast) {
        group = m_destination;
        return 0;
    }
    group = addrAny();
    return JSDP_E_FAIL;
}

void JsdpService::getShareData(const unsigned char*& data, unsigned int& size) const
{
    data = m_packet;
    size = m_packetLength;
}

bool JsdpService::compareName(const unsigned char* name, unsigned int length) const
{
    return length >= 1 && length == m_nameLength && memcmp(name, m_name, length) == 0;
}

void JsdpService::restartTimer() { (void)oswrap_svcStartOneshotTimerMs(&m_timer, m_interval); }

void JsdpService::runCommActive(JsdpComm& comm, bool& requested)
{
    requested = false;
    if (announces() && comm.requestSend(m_announcement) == 0) {
        restartTimer();
        requested = true;
    }
}

void JsdpService::runInterval(JsdpComm& comm, bool& requested)
{
    requested = false;
    if (!announces() || oswrap_svcCheckOneshotTimerMs(&m_timer) == 0) {
        return;  // still running
    }
    if (comm.requestSend(m_announcement) == 0) {
        restartTimer();
        requested = true;
    }
}

// ---- JsdpNetwork --------------------------------------------------------------

unsigned int JsdpNetwork::initialize(unsigned int capacity)
{
    delete m_services;
    m_services = new (std::nothrow) JsdpList<JsdpService>(capacity);
    m_address = addrAny();
    m_port = 0;
    m_comm = nullptr;
    return (m_services != nullptr && m_services->capacity() == capacity) ? 0 : JSDP_E_FAIL;
}

void JsdpNetwork::set(const netc_addr& address, unsigned short port)
{
    m_address = address;
    m_port = port;
}

bool JsdpNetwork::compare(const netc_addr& address, unsigned short port) const
{
    return addrEqual(m_address, address) && m_port == port;
}

unsigned int JsdpNetwork::searchServiceById(int id, JsdpService*& service) const
{
    service = nullptr;
    for (JsdpList<JsdpService>::iterator it = m_services->begin(); it != m_services->end(); ++it) {
        if (it->getId() == id) {
            service = *it;
            return 0;
        }
    }
    return JSDP_E_PARAM;
}

unsigned int JsdpNetwork::searchServiceByName(const unsigned char* name, unsigned int length, JsdpService*& first,
                                              JsdpService*& second) const
{
    first = nullptr;
    second = nullptr;
    for (JsdpList<JsdpService>::iterator it = m_services->begin(); it != m_services->end(); ++it) {
        if (!it->compareName(name, length)) {
            continue;
        }
        if (first == nullptr) {
            first = *it;
        } else {
            second = *it;
            break;
        }
    }
    return first != nullptr ? 0 : JSDP_E_FAIL;
}

unsigned int JsdpNetwork::runInterval(bool& opened, bool& send, bool& third)
{
    opened = false;
    send = false;
    (void)third;
    if (m_comm == nullptr) {
        return JSDP_E_FAIL;
    }
    bool opened2 = false;
    const unsigned int result = m_comm->doInterval(m_address, m_port, opened, opened2);
    if (opened) {
        for (JsdpList<JsdpService>::iterator it = m_services->begin(); it != m_services->end(); ++it) {
            netc_addr group;
            if (it->getMulticastAddr(group) == 0) {
                (void)m_comm->addMulticast(group);
            }
            bool requested = false;
            it->runCommActive(*m_comm, requested);
            send = send || requested;
        }
    }
    if (m_comm->socketId() >= 0) {
        for (JsdpList<JsdpService>::iterator it = m_services->begin(); it != m_services->end(); ++it) {
            bool requested = false;
            it->runInterval(*m_comm, requested);
            send = send || requested;
        }
    }
    return result;
}

// ---- JsdpLocalHost ------------------------------------------------------------

void JsdpLocalHost::initialize()
{
    memset(&m_record, 0, sizeof m_record);
    memset(&m_timer, 0, sizeof m_timer);
    m_changed = false;
    m_enabled = false;
    m_response.idle();
}

bool JsdpLocalHost::compare(const _JSDP_HOST_INFO& r) const
{
    return m_record.role == r.role && addrEqual(m_record.cpuAddress, r.cpuAddress) &&
           addrEqual(m_record.comAddress, r.comAddress) && addrEqual(m_record.localAddress, r.localAddress) &&
           m_record.nameLength == r.nameLength && memcmp(m_record.name, r.name, r.nameLength) == 0;
}

void JsdpLocalHost::setHost(const _JSDP_HOST_INFO& record)
{
    m_record = record;
    m_enabled = true;
    m_changed = true;
    (void)oswrap_svcStartOneshotTimerMs(&m_timer, kHostTimeoutMs);
}

bool JsdpLocalHost::updateHost(const _JSDP_HOST_INFO& r)
{
    const unsigned int extCompare = r.extLength < JSDP_EXT_MAX ? r.extLength : JSDP_EXT_MAX;
    const bool differs = m_record.role != r.role || m_record.extraBits != r.extraBits || m_record.status != r.status ||
                         !addrEqual(m_record.cpuAddress, r.cpuAddress) ||
                         memcmp(m_record.macAddress, r.macAddress, 6) != 0 || m_record.nameLength != r.nameLength ||
                         memcmp(m_record.name, r.name, r.nameLength) != 0 || m_record.extLength != r.extLength ||
                         memcmp(m_record.ext, r.ext, extCompare) != 0 ||
                         !addrEqual(m_record.localAddress, r.localAddress) ||
                         !addrEqual(m_record.comAddress, r.comAddress);
    if (differs) {
        m_record = r;
        m_changed = true;
    }
    if (!m_enabled) {
        m_enabled = true;
        m_changed = true;
    }
    (void)oswrap_svcStartOneshotTimerMs(&m_timer, kHostTimeoutMs);
    return m_changed;
}

bool JsdpLocalHost::runTimeoutProcess()
{
    if (m_enabled && oswrap_svcCheckOneshotTimerMs(&m_timer) != 0) {
        m_enabled = false;
        m_changed = true;
        return true;
    }
    return false;
}

void JsdpLocalHost::callback(JsdpList<JsdpObserver>& observers, bool& removed)
{
    removed = false;
    if (!m_changed) {
        return;
    }
    for (JsdpList<JsdpObserver>::iterator it = observers.begin(); it != observers.end(); ++it) {
        it->onCallback(m_record, m_enabled ? 1 : 0);
    }
    m_changed = false;
    removed = !m_enabled;
}

void JsdpLocalHost::initialCallback(JSDP_HOST_CALLBACK callback) const
{
    if (m_enabled && callback != nullptr) {
        (void)callback(&m_record, 1);
    }
}

}  // namespace JSDP
