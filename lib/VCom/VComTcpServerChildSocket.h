// One accepted connection of a TCP server; its events reach the owner
// through the server's runCallback.
#ifndef VCOM_VCOMTCPSERVERCHILDSOCKET_H
#define VCOM_VCOMTCPSERVERCHILDSOCKET_H

#include "VCom/VComAbstractTcpSocket.h"

namespace VCOM {

class VComTcpServerChildSocket : public VComAbstractTcpSocket {
public:
    VComTcpServerChildSocket() {}
    ~VComTcpServerChildSocket() override { (void)runDisconnect(true); }

    unsigned int startChild(unsigned int userId, IVComWakeupFunction& wakeup, int socketId,
                            const VComSocketAddress& address, unsigned short port);
    unsigned int runCallbackChild(IVComCallback& callback, signed char sessionId);
    // The server named to the wake-up function for the child's events.
    void setServer(IVCom& server) { m_pWakeupObject = &server; }
    // The server's owner, or none while the server is stopped.
    void setOwner(unsigned int userId, IVComWakeupFunction* wakeup)
    {
        m_UserId = userId;
        setWakeup(wakeup);
    }
};

}  // namespace VCOM

#endif  // VCOM_VCOMTCPSERVERCHILDSOCKET_H
