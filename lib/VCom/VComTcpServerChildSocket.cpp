/*
 * Turns a connection the server has already accepted into an open child with a mapper slot, an
 * owner and a peer address, and records a connected event that a later runCallbackChild delivers
 * under the session id.
 */
#include "VCom/VComTcpServerChildSocket.h"

#include "VCom/VComSocketMapper.h"

namespace VCOM {

unsigned int VComTcpServerChildSocket::startChild(unsigned int userId, IVComWakeupFunction& wakeup, int socketId,
                                                  const VComSocketAddress& address, unsigned short port)
{
    setWakeup(&wakeup);
    if (m_State != kStateClosed) {
        return kVComWrongState;
    }
    m_SocketId = socketId;
    const unsigned int handle = getSocketMapper().addSocket(*this);
    if (static_cast<int>(handle) < 0) {
        // The server takes a child with a negative id as free, so a refused start gives the seat
        // back; closing the connection stays with the caller.
        m_SocketId = -1;
        return kVComNoResource;
    }
    m_UserId = userId;
    m_Handle = static_cast<int>(handle);
    m_SocketType = kTypeServerChild;
    m_State = kStateOpen;
    enterCriticalSection();
    m_Destination = address;
    m_DestinationPort = port;
    m_CallbackParam.set(VComSocketCallbackParam::kConnected);
    (void)notify();
    leaveCriticalSection();
    return 0;
}

unsigned int VComTcpServerChildSocket::runCallbackChild(IVComCallback& callback, signed char sessionId)
{
    return deliver(callback, sessionId);
}

}  // namespace VCOM
