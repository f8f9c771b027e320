#include "VCom/VComTcpClientSocket.h"

#include <string.h>

namespace VCOM {

VComTcpClientSocket::VComTcpClientSocket() : m_RemoteEndpoint() {}

VComTcpClientSocket::~VComTcpClientSocket()
{
    // Unregistered while this class's handlers still exist.
    (void)runDisconnect(true);
}

unsigned int VComTcpClientSocket::connect(const VComSocketAddress& local, const VComSocketAddress& remote,
                                          unsigned short port)
{
    if (m_State == kStateOpen) {
        return kVComAlreadyConnected;
    }
    if (m_State == kStateConnecting) {
        // Only the attempt being made is in progress: taking one to another
        // address for it would report a connection that is never made.
        return isRemote(remote, port) ? kVComInProgress : kVComWrongState;
    }
    if (m_State != kStateClosed) {
        return kVComWrongState;
    }
    const unsigned int opened = openSocket(NETC_SOCK_TCP_CLIENT, local, 0);
    if (opened != 0) {
        return opened;
    }
    m_SocketType = kTypeTcpClient;
    m_RemoteEndpoint.port = port;
    (void)remote.get(m_RemoteEndpoint.addr);
    const int32_t rc = vsock_wrappedSocketConnect(m_SocketId, &m_RemoteEndpoint, -1);
    if (rc == 0) {
        m_State = kStateConnecting;
        (void)onConnected(0);
        return 0;
    }
    if (rc == VSOCK_E_PENDING) {
        m_State = kStateConnecting;
        return kVComInProgress;
    }
    // Released at once, so that connecting again does not leave it open.
    (void)runDisconnect(true);
    return errorOccurred(Connect, rc);
}

unsigned int VComTcpClientSocket::disconnect()
{
    if (m_State != kStateConnecting) {
        return VComAbstractTcpSocket::disconnect();
    }
    // An attempt given up is closed now, not at the owner's next pass: until
    // then it could still connect, and a connect in between would find it
    // under way. Nothing of it is delivered; the owner is woken as by a stop.
    const unsigned int closed = runDisconnect(true);
    (void)onDisconnected(0);
    return closed;
}

bool VComTcpClientSocket::isRemote(const VComSocketAddress& remote, unsigned short port) const
{
    netc_addr address{};
    (void)remote.get(address);
    return port == m_RemoteEndpoint.port && address.family == m_RemoteEndpoint.addr.family &&
           memcmp(address.addr, m_RemoteEndpoint.addr.addr, sizeof(address.addr)) == 0;
}

unsigned int VComTcpClientSocket::onConnected(int result)
{
    enterCriticalSection();
    if (result == VSOCK_E_TIMEOUT) {
        m_CallbackParam.set(VComSocketCallbackParam::kConnectionFailed);
        m_CallbackParam.m_ConnectionError = ConnectionError_Timeout;
    } else if (result < 0) {
        m_CallbackParam.set(VComSocketCallbackParam::kConnectionFailed);
        m_CallbackParam.m_ConnectionError = ConnectionError_Failed;
    } else {
        m_Destination.set(m_RemoteEndpoint.addr);
        m_DestinationPort = m_RemoteEndpoint.port;
        m_CallbackParam.set(VComSocketCallbackParam::kConnected);
    }
    (void)notify();
    leaveCriticalSection();
    return 0;
}

}  // namespace VCOM
