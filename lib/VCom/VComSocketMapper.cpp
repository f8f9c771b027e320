/*
 * Routes socket-layer events to the socket objects registered in a fixed table of slots. An object
 * enters through addSocket(), is looked up by its current socket id at each event, and leaves
 * through deleteSocket(). One semaphore covers the table and the list of orphaned connections, and
 * it stays held while an object's handler runs.
 */
#include "VCom/VComSocketMapper.h"

#include "VCom/VComAbstractSocket.h"
#include "VCom/VComSupport.h"

namespace VCOM {

VComSocketMapper::VComSocketMapper() : m_Sem(0), m_SemCreated(false)
{
    for (VComAbstractSocket*& slot : m_Slots) {
        slot = nullptr;
    }
    if (static_cast<int>(VComACreSem(&m_Sem, "SEM_SMAP")) >= 0) {
        m_SemCreated = true;
    } else {
        VComDebugOutput("VComSocketMapper::VComACreSem - failed.\n");
    }
}

VComSocketMapper::~VComSocketMapper()
{
    for (VComAbstractSocket*& slot : m_Slots) {
        slot = nullptr;
    }
}

VComSocketMapper& getSocketMapper()
{
    // Built on first use, so it is ready for sockets constructed during static initialization too.
    static VComSocketMapper mapper;
    return mapper;
}

unsigned int VComSocketMapper::enterCriticalSection() const
{
    if (!m_SemCreated) {
        return 0x80000000u;
    }
    return VComWaiSem(m_Sem);
}

unsigned int VComSocketMapper::leaveCriticalSection() const
{
    if (!m_SemCreated) {
        return 0x80000000u;
    }
    return VComSigSem(m_Sem);
}

// Takes the lowest free slot. Valid results are 0 to 63, so the failure value is the only one that
// is negative as an int.
unsigned int VComSocketMapper::addSocket(VComAbstractSocket& socket)
{
    enterCriticalSection();
    unsigned int result = 0x80000000u;
    for (int i = 0; i < kSlots; ++i) {
        if (m_Slots[i] == nullptr) {
            m_Slots[i] = &socket;
            result = static_cast<unsigned int>(i);
            break;
        }
    }
    leaveCriticalSection();
    return result;
}

// Takes no lock itself: deleteSocket() and runCallback() call it while holding the semaphore, and
// a second wait would block. It asks each registered object for its id, so an object must leave
// the table before it is destroyed.
int VComSocketMapper::SocketIdToHandle(int socketId) const
{
    for (int i = 0; i < kSlots; ++i) {
        if (m_Slots[i] != nullptr && m_Slots[i]->getSocketId() == socketId) {
            return i;
        }
    }
    return -1;
}

unsigned int VComSocketMapper::deleteSocket(int socketId)
{
    enterCriticalSection();
    const int handle = SocketIdToHandle(socketId);
    if (handle >= 0) {
        m_Slots[handle] = nullptr;
    }
    leaveCriticalSection();
    return handle >= 0 ? 0 : 0x80000000u;
}

unsigned int VComSocketMapper::runCallback(int socketId, const netc_sock_cb_prm& prm)
{
    enterCriticalSection();
    const int handle = SocketIdToHandle(socketId);
    if (handle < 0) {
        // A value of 0 or more is the id of a new connection, kept for takeOrphans(). A negative
        // one is a failed accept with nothing to close.
        if (prm.event == NETC_SOCK_CB_ACCEPT && prm.value >= 0) {
            m_Orphans.push_back(prm.value);
        }
        leaveCriticalSection();
        return 0x80000000u;
    }
    VComAbstractSocket* socket = m_Slots[handle];
    // The handlers run under the lock, so deleteSocket() from another task waits until the handler
    // is done. For the same reason a handler must not add or delete sockets here.
    switch (prm.event) {
    case NETC_SOCK_CB_ACCEPT: socket->onAccepted(prm.value, prm.value); break;
    case NETC_SOCK_CB_CONNECT: socket->onConnected(prm.value); break;
    case NETC_SOCK_CB_SEND_TCP:
    case NETC_SOCK_CB_SEND_UDP: socket->onSent(prm.value); break;
    case NETC_SOCK_CB_RECV_TCP:
    case NETC_SOCK_CB_RECV_UDP: socket->onReceived(prm.value); break;
    default: break;
    }
    leaveCriticalSection();
    return 0;
}

std::vector<int> VComSocketMapper::takeOrphans()
{
    std::vector<int> orphans;
    enterCriticalSection();
    // The swap empties the list under the lock, so each connection is handed out once and can be
    // closed after the lock is released.
    orphans.swap(m_Orphans);
    leaveCriticalSection();
    return orphans;
}

}  // namespace VCOM
