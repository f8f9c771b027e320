#include "VCom/VComTcpServerSocket.h"

#include "VCom/VComSocketMapper.h"
#include "VCom/VComSupport.h"
#include "jlib/JHeap.h"

#include <sys/socket.h>

namespace VCOM {

namespace {
// The least room of the listener's queue: bursts of peers beyond the capacity.
const unsigned int kListenQueue = SOMAXCONN;
}  // namespace

VComTcpServerSocket::VComTcpServerSocket(unsigned int capacityOfConnection)
    : m_pChildren(JLIB::JNew<VComTcpServerChildSocket>(0, "VComTcpServerSocket::m_pChildren", capacityOfConnection)),
      m_CapacityOfConnection(capacityOfConnection),
      m_AcceptEndpoint(),
      m_WaitingSocketId(-1),
      m_WaitingEndpoint()
{
    if (m_pChildren != nullptr) {
        for (unsigned int i = 0; i < m_CapacityOfConnection; ++i) {
            m_pChildren[i].setServer(*this);
        }
    }
}

VComTcpServerSocket::~VComTcpServerSocket()
{
    closeWaiting();
    // Children first: the listener cannot close while connections live.
    if (m_pChildren != nullptr) {
        JLIB::JDelete(m_pChildren);
        m_pChildren = nullptr;
    }
    closeListener();
    // An ended listener's armed accept takes at most one more connection,
    // for nobody; the second round closes it and that listener.
    closeEndedListeners();
    closeEndedListeners();
    (void)runDisconnect(true);
}

unsigned int VComTcpServerSocket::start(unsigned int userId, IVComWakeupFunction& wakeup)
{
    (void)VComAbstractTcpSocket::start(userId, wakeup);
    setChildOwners(userId, &wakeup);
    return 0;
}

unsigned int VComTcpServerSocket::stop()
{
    closeWaiting();
    closeListener();
    (void)VComAbstractTcpSocket::stop();
    setChildOwners(0, nullptr);
    return 0;
}

void VComTcpServerSocket::setChildOwners(unsigned int userId, IVComWakeupFunction* wakeup)
{
    if (m_pChildren != nullptr) {
        for (unsigned int i = 0; i < m_CapacityOfConnection; ++i) {
            m_pChildren[i].setOwner(userId, wakeup);
        }
    }
}

unsigned int VComTcpServerSocket::listen(const VComSocketAddress& local, unsigned short port)
{
    if (m_State != kStateClosed) {
        return kVComWrongState;
    }
    // Peers that connect together wait in the system's queue for their
    // accept, not for their connection request to be sent again: one
    // connection is taken per armed accept, and a peer beyond the capacity
    // must be taken too to be closed at once.
    const unsigned int backlog = m_CapacityOfConnection > kListenQueue ? m_CapacityOfConnection : kListenQueue;
    const unsigned int opened = openSocket(NETC_SOCK_TCP_SERVER, local, port, backlog);
    if (opened != 0) {
        return opened;
    }
    m_SocketType = kTypeServerOrUdp;
    m_State = kStateOpen;
    return accept();
}

unsigned int VComTcpServerSocket::accept()
{
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    const int32_t rc = vsock_wrappedSocketAccept(m_SocketId, &m_AcceptEndpoint, -1);
    if (rc == VSOCK_E_PENDING) {
        m_State = kStateWaiting;
        return kVComInProgress;
    }
    if (rc >= 0) {
        (void)onAccepted(0, rc);
        return 0;
    }
    return errorOccurred(Accept, rc);
}

unsigned int VComTcpServerSocket::onAccepted(int result, int socketId)
{
    // A failed accept is recorded too (with its negative code), so that the
    // owner's next pass arms the next accept instead of leaving the server
    // deaf for good.
    enterCriticalSection();
    m_CallbackParam.set(VComSocketCallbackParam::kAccepted);
    m_CallbackParam.m_AcceptedEndpoint = m_AcceptEndpoint;
    m_CallbackParam.m_AcceptedSocketId = result < 0 ? result : socketId;
    (void)notify();
    leaveCriticalSection();
    return 0;
}

unsigned int VComTcpServerSocket::numOfConnection() const
{
    unsigned int n = 0;
    if (m_pChildren != nullptr) {
        for (unsigned int i = 0; i < m_CapacityOfConnection; ++i) {
            n += m_pChildren[i].getSocketId() >= 0 ? 1 : 0;
        }
    }
    return n;
}

unsigned int VComTcpServerSocket::SessionIdToChildId(signed char sessionId) const
{
    if (m_pChildren == nullptr || sessionId <= 0 || static_cast<unsigned int>(sessionId - 1) >= m_CapacityOfConnection) {
        return 0xFFFFFFFFu;
    }
    return static_cast<unsigned int>(sessionId - 1);
}

VComTcpServerChildSocket* VComTcpServerSocket::openChild(signed char sessionId) const
{
    const unsigned int child = SessionIdToChildId(sessionId);
    if (child == 0xFFFFFFFFu || m_pChildren[child].getSocketId() < 0) {
        return nullptr;
    }
    return &m_pChildren[child];
}

IVCom* VComTcpServerSocket::getSession(signed char sessionId)
{
    if (sessionId == 0) {
        return this;
    }
    return openChild(sessionId);
}

unsigned int VComTcpServerSocket::disconnect()
{
    if (m_pChildren == nullptr) {
        return kVComNoBuffer;
    }
    for (unsigned int i = 0; i < m_CapacityOfConnection; ++i) {
        if (m_pChildren[i].getSocketId() >= 0) {
            (void)m_pChildren[i].disconnect();
        }
    }
    closeWaiting();
    closeEndedListeners();
    return onDisconnected(0);
}

unsigned int VComTcpServerSocket::disconnect(signed char sessionId)
{
    if (m_pChildren == nullptr) {
        return kVComNoBuffer;
    }
    if (sessionId == 0) {
        return disconnect();
    }
    VComTcpServerChildSocket* child = openChild(sessionId);
    return child == nullptr ? kVComInvalid : child->disconnect();
}

unsigned int VComTcpServerSocket::getChildDestination(signed char sessionId, VComSocketAddress& address,
                                                      unsigned short& port) const
{
    address.initialize();
    port = 0;
    if (m_pChildren == nullptr) {
        return kVComNoBuffer;
    }
    const VComTcpServerChildSocket* child = openChild(sessionId);
    if (child == nullptr || child->getDestination(address, port) != 0) {
        return kVComInvalid;
    }
    return 0;
}

void VComTcpServerSocket::closeAccepted(int socketId)
{
    (void)vsock_wrappedSocketShutdown(socketId, 2);
    (void)vsock_wrappedSocketDeleteSock(socketId);
}

void VComTcpServerSocket::closeListener()
{
    const int id = m_SocketId;
    if (id < 0) {
        return;
    }
    // Still in the mapper: a connection the socket task accepts meanwhile is
    // reported to this object, whose closeWaiting closes it; then the
    // listener closes, its accept being spent.
    (void)vsock_wrappedSocketShutdown(id, 2);
    int32_t rc = vsock_wrappedSocketDeleteSock(id);
    if (rc == VSOCK_E_OBJ) {
        closeWaiting();
        rc = vsock_wrappedSocketDeleteSock(id);
    }
    (void)getSocketMapper().deleteSocket(id);
    if (rc == VSOCK_E_OBJ) {
        // Open children hold it: it goes after the last of them.
        m_EndedListeners.push_back(id);
    }
    (void)reset();
}

void VComTcpServerSocket::closeEndedListeners()
{
    if (m_EndedListeners.empty()) {
        return;
    }
    for (int orphan : getSocketMapper().takeOrphans()) {
        closeAccepted(orphan);
    }
    std::vector<int> kept;
    for (int id : m_EndedListeners) {
        if (vsock_wrappedSocketDeleteSock(id) == VSOCK_E_OBJ) {
            kept.push_back(id);
        }
    }
    m_EndedListeners.swap(kept);
}

void VComTcpServerSocket::closeWaiting()
{
    if (m_WaitingSocketId >= 0) {
        closeAccepted(m_WaitingSocketId);
        m_WaitingSocketId = -1;
    }
    // A connection the socket task accepted after the owner's last pass is
    // still only in the reported events: it counts as live, and the listener
    // would refuse to close (and keep its descriptor) while it stays open.
    int pending = -1;
    enterCriticalSection();
    if (m_CallbackParam.checkFlag(VComSocketCallbackParam::kAccepted)) {
        pending = m_CallbackParam.m_AcceptedSocketId;
        m_CallbackParam.m_Flag &= ~VComSocketCallbackParam::kAccepted;
        m_CallbackParam.m_AcceptedSocketId = -1;
    }
    leaveCriticalSection();
    if (pending >= 0) {
        closeAccepted(pending);
    }
}

bool VComTcpServerSocket::aBusyChildHasEnded() const
{
    for (unsigned int i = 0; i < m_CapacityOfConnection; ++i) {
        const int socketId = m_pChildren[i].getSocketId();
        if (socketId >= 0 && vsock_wrappedSocketPeerEnded(socketId) == 1) {
            return true;
        }
    }
    return false;
}

bool VComTcpServerSocket::placeAccepted(IVComCallback& callback)
{
    const int socketId = m_WaitingSocketId;
    if (socketId < 0) {
        return true;
    }
    VComTcpServerChildSocket* free = nullptr;
    unsigned int index = 0;
    if (numOfConnection() < m_CapacityOfConnection) {
        for (index = 0; index < m_CapacityOfConnection; ++index) {
            if (m_pChildren[index].getSocketId() < 0) {
                free = &m_pChildren[index];
                break;
            }
        }
    }
    // A peer that closed and at once connected again: its old connection's
    // end may still be on its way to this owner (a receive not armed again
    // yet, or bytes before the end), so the new one waits for that seat.
    if (free == nullptr && aBusyChildHasEnded()) {
        return false;
    }
    m_WaitingSocketId = -1;
    if (free == nullptr) {
        closeAccepted(socketId);
        VComDebugOutput("[%d][%d]OnRejected - [%d]\n", m_UserId, 0, m_CapacityOfConnection);
        return true;
    }
    const VComSocketAddress peer(m_WaitingEndpoint.addr);
    const signed char session = ChildIdToSessionId(index);
    if (m_pWakeupFunction == nullptr ||
        free->startChild(m_UserId, *m_pWakeupFunction, socketId, peer, m_WaitingEndpoint.port) != 0) {
        // A child that cannot start must not leave its connection open.
        closeAccepted(socketId);
        VComDebugOutput("[%d][%d]OnRejected - [%d]\n", m_UserId, 0, m_CapacityOfConnection);
        return true;
    }
    char text[51] = "";
    _E_NETC_AF family = NETC_AF_NONE;
    (void)peer.get(family, text, sizeof(text));
    VComDebugOutput("[%d][%d]OnAccepted - [%d]\tIP = %s\tPort = %d\n", m_UserId, 0, session, text,
                    m_WaitingEndpoint.port);
    (void)callback.onAccepted(m_UserId, 0, session);
    return true;
}

unsigned int VComTcpServerSocket::runCallback(IVComCallback& callback)
{
    if (m_pChildren == nullptr) {
        return kVComNoBuffer;
    }
    if (m_Handle < 0) {
        return kVComWrongState;
    }
    VComSocketCallbackParam copy = takeEvents();
    // Connections that ended are let go before a new one is placed: a peer
    // that closes and at once connects again finds its seat free, however
    // late this pass runs.
    unsigned int result = runChildCallbacks(callback);
    if (!m_EndedListeners.empty()) {
        closeEndedListeners();
    }
    bool placing = m_WaitingSocketId >= 0;
    if (copy.checkFlag(VComSocketCallbackParam::kAccepted)) {
        m_State = kStateOpen;
        // A failed accept (negative id) only arms the next one.
        m_WaitingSocketId = copy.m_AcceptedSocketId;
        m_WaitingEndpoint = copy.m_AcceptedEndpoint;
        placing = true;
    }
    const bool closing = copy.checkFlag(VComSocketCallbackParam::kDisconnected);
    if (placing && !closing && placeAccepted(callback)) {
        (void)accept();
        result |= runChildCallbacks(callback);
    }
    if (closing) {
        // Closed here, not by the base: a connection accepted since
        // disconnect() is not served, and must not keep the listener open.
        closeWaiting();
        closeListener();
    }
    if (static_cast<int>(runCallbackSub(callback, 0, copy)) < 0) {
        result = kVComFail;
    }
    return result;
}

unsigned int VComTcpServerSocket::runChildCallbacks(IVComCallback& callback)
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_CapacityOfConnection; ++i) {
        if (m_pChildren[i].getSocketId() >= 0 &&
            static_cast<int>(m_pChildren[i].runCallbackChild(callback, ChildIdToSessionId(i))) < 0) {
            result = kVComFail;
        }
    }
    return result;
}

}  // namespace VCOM
