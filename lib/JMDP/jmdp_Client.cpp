#include "JMDP/jmdp_Client.h"
#include "jlib/jlib_result.h"

#include <new>
#include <string.h>

#include "JMDP/jmdp_MeterDatagram.h"
#include "JMDP/jmdp_SocketRegistry.h"

namespace JMDP {

namespace {

const unsigned int kInterfaceScan = 64;
const unsigned int kAddressesPerInterface = 20;
// The socket layer keeps datagrams of up to 2048 bytes; a larger receive
// buffer lets an oversized datagram leave the ring instead of blocking it.
const unsigned int kSocketDatagramMax = 2048;

typedef SocketRegistry<JMDPClient> ClientRegistry;

ClientRegistry& clientRegistry() { return ClientRegistry::instance(); }

}  // namespace

JMDPClient::JMDPClient(const char* groupText, unsigned short port)
    : m_initialized(false), m_accessor(nullptr), m_callback(nullptr), m_interfaceIndex(-1), m_group(netc_addr_any),
      m_port(port), m_socket(-1), m_name(nullptr), m_buffer(nullptr), m_bufferSize(0)
{
    if (groupText != nullptr) {
        (void)vsock_pton(NETC_AF_INET, groupText, &m_group);
    }
    m_buffer = new (std::nothrow) unsigned char[kSocketDatagramMax];
    m_bufferSize = m_buffer != nullptr ? kReceiveBufferSize : 0;
    clientRegistry().ensureSemaphore();
}

JMDPClient::~JMDPClient()
{
    finalize();
    delete[] m_buffer;
}

unsigned int JMDPClient::joinGroup(const netc_addr& local)
{
    bool joined = false;
    for (unsigned int index = 0; index < kInterfaceScan; ++index) {
        netc_ifaddr list[kAddressesPerInterface];
        const int count = vsock_wrappedSocketGetLocalAddr(static_cast<int>(index), 0, list, kAddressesPerInterface);
        if (count < 0) {
            break;
        }
        for (int i = 0; i < count; ++i) {
            if (list[i].family == local.family && memcmp(list[i].addr, local.addr, 4) == 0) {
                m_interfaceIndex = static_cast<int>(index);
                if (vsock_wrappedSocketAddMulticastAddr(m_interfaceIndex, &m_group) < 0) {
                    return kResultFailed;
                }
                joined = true;
                break;
            }
        }
    }
    return joined ? 0 : kResultFailed;
}

unsigned int JMDPClient::initialize(IClientMeterDataAccessor* accessor, IJMDPClientCallback* callback,
                                    const char* localAddressText, const SendProductId& sender, const char* name)
{
    if (localAddressText == nullptr || name == nullptr) {
        return kResultFailed;
    }
    if (m_initialized) {
        finalize();
    }
    m_accessor = accessor;
    m_callback = callback;
    netc_addr local;
    const int id = m_bufferSize == 0 ? VSOCK_E_NORESOURCE : ClientRegistry::openSocket(m_port, localAddressText, local);
    if (id < 0) {
        return kResultFailed;
    }
    m_socket = id;
    if (joinGroup(local) != 0 || clientRegistry().add(m_socket, this) != 0) {
        // No membership: the client would wait for meters that never come.
        if (m_interfaceIndex >= 0) {
            (void)vsock_wrappedSocketDelMulticastAddr(m_interfaceIndex, &m_group);
        }
        m_interfaceIndex = -1;
        (void)vsock_wrappedSocketDeleteSock(m_socket);
        m_socket = -1;
        m_callback = nullptr;
        return kResultFailed;
    }
    m_sender = sender;
    m_name = name;
    m_initialized = true;
    return 0;
}

unsigned int JMDPClient::receive()
{
    if (m_socket < 0 || m_buffer == nullptr) {
        return kResultFailed;
    }
    for (;;) {
        netc_endpoint from = {};
        const int got = vsock_wrappedSocketRecvUdp(m_socket, m_buffer, kSocketDatagramMax, &from, -1);
        if (got == 0 || got == VSOCK_E_NODATA) {
            return 0;
        }
        if (got < 0) {
            return kResultFailed;
        }
        const unsigned int size = static_cast<unsigned int>(got) < m_bufferSize ? static_cast<unsigned int>(got)
                                                                                 : m_bufferSize;
        if (readMeterDatagram(m_buffer, size, m_sender, m_name, m_accessor) != 0) {
            return kResultFailed;
        }
    }
}

unsigned int JMDPClient::finalize()
{
    if (!m_initialized) {
        return kResultFailed;
    }
    m_callback = nullptr;
    (void)vsock_wrappedSocketDelMulticastAddr(m_interfaceIndex, &m_group);
    m_interfaceIndex = -1;
    (void)vsock_wrappedSocketDeleteSock(m_socket);
    if (m_socket >= 0) {
        clientRegistry().remove(m_socket, this);
    }
    m_socket = -1;
    m_initialized = false;
    return 0;
}

unsigned int JMDPClient::onReceived(int status)
{
    if (status < 0 && status != VSOCK_E_NORESOURCE) {
        return kResultFailed;
    }
    IJMDPClientCallback* callback = m_callback;
    if (callback != nullptr) {
        (void)callback->onReceivedMeterPacket(*this);
    }
    return 0;
}

unsigned int JMDPClient::onSent(int) { return 0; }

}  // namespace JMDP
