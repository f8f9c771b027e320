#include "VCom/VComTcpClientSocket.h"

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
        return kVComInProgress;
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
