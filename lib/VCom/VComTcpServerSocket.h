// TCP server: a listening socket and a fixed table of children, one per
// accepted connection; child i is session i + 1. A connection accepted while
// every child is busy is closed, unless a busy child's peer has already
// ended: then it waits, and no further accept is armed, until that end has
// been delivered and the child is free for it.
#ifndef VCOM_VCOMTCPSERVERSOCKET_H
#define VCOM_VCOMTCPSERVERSOCKET_H

#include "VCom/VComTcpServerChildSocket.h"

#include <vector>

namespace VCOM {

class VComTcpServerSocket : public VComAbstractTcpSocket {
public:
    explicit VComTcpServerSocket(unsigned int capacityOfConnection);
    ~VComTcpServerSocket() override;

    // Open children stay open across stop and start, but wake only the
    // server's current owner: none after stop returns.
    unsigned int start(unsigned int userId, IVComWakeupFunction& wakeup) override;
    unsigned int stop() override;
    unsigned int listen(const VComSocketAddress& local, unsigned short port);
    unsigned int numOfConnection() const override;
    unsigned int capacityOfConnection() const override { return m_CapacityOfConnection; }
    IVCom* getSession(signed char sessionId) override;
    unsigned int disconnect() override;
    unsigned int disconnect(signed char sessionId);
    unsigned int getChildDestination(signed char sessionId, VComSocketAddress& address, unsigned short& port) const;
    unsigned int SessionIdToChildId(signed char sessionId) const;
    signed char ChildIdToSessionId(unsigned int childId) const { return static_cast<signed char>(childId + 1); }
    unsigned int runCallback(IVComCallback& callback) override;
    unsigned int onAccepted(int result, int socketId) override;

private:
    unsigned int accept();
    // Places the waiting accepted connection in a free child or closes it;
    // false while it keeps waiting for a child whose peer has ended.
    bool placeAccepted(IVComCallback& callback);
    bool aBusyChildHasEnded() const;
    void closeWaiting();
    // The socket layer keeps a listener while connections it accepted are
    // open: one stopped meanwhile is let go once its last connection ends.
    void closeListener();
    void closeEndedListeners();
    // Runs the callbacks of every open connection; kVComFail when one failed.
    unsigned int runChildCallbacks(IVComCallback& callback);
    static void closeAccepted(int socketId);
    void setChildOwners(unsigned int userId, IVComWakeupFunction* wakeup);
    // The child of an open session, or null.
    VComTcpServerChildSocket* openChild(signed char sessionId) const;

    VComTcpServerChildSocket* m_pChildren;
    unsigned int m_CapacityOfConnection;
    netc_endpoint m_AcceptEndpoint;
    // The accepted connection not yet placed (-1: none) and its peer.
    int m_WaitingSocketId;
    netc_endpoint m_WaitingEndpoint;
    std::vector<int> m_EndedListeners;
};

}  // namespace VCOM

#endif  // VCOM_VCOMTCPSERVERSOCKET_H
