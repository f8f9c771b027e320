// Public socket API: argument and module checks, then the socket core on
// the process manager under its lock. Every record is read and changed
// under that lock, creation and option changes included.
#include "vsock/vsock_internal.h"

namespace {

// Asked before the manager is fetched or locked; the manager lock does not cover the module state.
bool running() { return vsock_moduleState() == VSOCK_MODULE_RUNNING; }

// The process manager whose lock and records the calls below work on. The result code of the
// lookup is dropped, and the pointer stays null if the lookup does not set it.
vsock_sock_manage* manager()
{
    vsock_sock_manage* mng = nullptr;
    (void)vsock_wrappedSocketGetSocketManage(&mng);
    return mng;
}

// The manager lock is not re-entrant: an owner's callback that calls a
// locking operation finds it taken by its own thread. The lock then
// refuses instead of hanging, and the operation answers VSOCK_E_SYSTEM
// without touching any record.
class ManagerLock {
public:
    // Takes the lock for the life of the object; a result of 0 means it was taken. m_mng is
    // declared before m_held and so is set first.
    explicit ManagerLock(vsock_sock_manage* mng) : m_mng(mng), m_held(vsock_sockManageLock(mng, 0, 1) == 0) {}
    ~ManagerLock()
    {
        // Only a lock taken by this object is released. Without the test, a refused call made from
        // inside a callback would release the lock its own thread still holds further up.
        if (m_held) {
            (void)vsock_sockManageLock(m_mng, 0, 0);
        }
    }
    // Must be asked before any record is touched, since construction succeeds even when the lock
    // was refused.
    bool held() const { return m_held; }
    // A copy would release the same lock a second time.
    ManagerLock(const ManagerLock&) = delete;
    ManagerLock& operator=(const ManagerLock&) = delete;

private:
    vsock_sock_manage* m_mng;
    bool m_held;
};

// running, then open; the caller holds the lock.
int32_t openCheckLocked(vsock_sock_manage* mng, int id)
{
    return vsock_sockManageSocketIsActive(mng, id);
}

// The checks of the functions that only check.
int32_t checkOnly(int id)
{
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    vsock_sock_manage* mng = manager();
    ManagerLock lock(mng);
    // The result is worked out before lock goes out of scope, so the check is still made under the
    // lock.
    return lock.held() ? openCheckLocked(mng, id) : VSOCK_E_SYSTEM;
}

// Common frame of the operations on one open socket: module running, lock taken, socket open, then
// op with the manager. The lock is held until op has returned, so op must not call a function of
// this API that locks.
template <typename Op>
int32_t lockedOnOpen(int id, Op op)
{
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    vsock_sock_manage* mng = manager();
    ManagerLock lock(mng);
    if (!lock.held()) {
        return VSOCK_E_SYSTEM;
    }
    const int32_t check = openCheckLocked(mng, id);
    // Failure codes have bit 31 set and are negative as int32_t, so "< 0" catches them all; op
    // runs only for an open socket.
    return check < 0 ? check : op(mng);
}

// The flag and the pointer are both required, so a socket created or changed through this API has
// a callback to report its pending results to.
bool validOption(const netc_sock_opt* opt)
{
    return opt != nullptr && (opt->flags & NETC_SOCK_OPT_CALLBACK) != 0 && opt->callback != nullptr;
}

int32_t runningOnly() { return running() ? 0 : VSOCK_E_OBJ; }

}  // namespace

int32_t vsock_wrappedSocketCreateSock(const netc_sock_cre_prm* prm, const netc_sock_opt* opt)
{
    // Arguments are judged before the module state, so a bad one gives VSOCK_E_PARAM even when the
    // module is stopped. The local address needs a real family: netc_addr_any, with family 0, is
    // refused.
    if (prm == nullptr || prm->kind > NETC_SOCK_TCP_CLIENT ||
        (prm->local.family != NETC_AF_INET && prm->local.family != NETC_AF_INET6) || !validOption(opt)) {
        return VSOCK_E_PARAM;
    }
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    vsock_sock_manage* mng = manager();
    ManagerLock lock(mng);
    if (!lock.held()) {
        return VSOCK_E_SYSTEM;
    }
    int id = -1;
    int32_t rc = vsock_sockManageGetFree(mng, &id);
    if (rc < 0) {
        return rc;
    }
    rc = vsock_sock_core_create(mng, id, prm, opt, nullptr);
    // Ids are not negative, so one return value can carry either the new id or a failure code.
    return rc < 0 ? rc : id;
}

int32_t vsock_wrappedSocketDeleteSock(int socketId)
{
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    // The close slot checks the id under the lock and reports the pending
    // operations on this thread before it returns.
    return vsock_socketManageSocketClose(manager(), socketId, nullptr);
}

int32_t vsock_wrappedSocketSetSockOption(int socketId, const netc_sock_opt* opt)
{
    if (!validOption(opt)) {
        return VSOCK_E_PARAM;
    }
    // Changed under the lock, so an event handler cannot meet a half-changed option while it calls
    // the owner.
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) { return vsock_sock_setOption(mng, socketId, opt); });
}

int32_t vsock_wrappedSocketGetSockOption(int socketId, netc_sock_opt* opt)
{
    if (opt == nullptr) {
        return VSOCK_E_PARAM;
    }
    return checkOnly(socketId);
}

int32_t vsock_wrappedSocketGetSockStatus(int socketId, void* status)
{
    (void)status;
    return checkOnly(socketId);
}

int32_t vsock_wrappedSocketShutdown(int socketId, int how)
{
    (void)how;
    return checkOnly(socketId);
}

int32_t vsock_wrappedSocketAbort(int socketId) { return checkOnly(socketId); }

int32_t vsock_wrappedSocketRecvUdpWithBuf(int socketId, void* a, void* b, void* c)
{
    (void)a;
    (void)b;
    (void)c;
    return checkOnly(socketId);
}

int32_t vsock_wrappedSocketAccept(int socketId, netc_endpoint* peer, int32_t timeoutMs)
{
    // peer serves twice: as the place for the peer's address and as the context that identifies
    // the caller. A repeated call must pass the same pointer to see its time-out, and the memory
    // must stay valid while the accept is pending.
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) {
        return vsock_sock_core_accept(mng, socketId, peer, timeoutMs, peer);
    });
}

int32_t vsock_wrappedSocketConnect(int socketId, const netc_endpoint* remote, int32_t timeoutMs)
{
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) {
        return vsock_sock_core_connect(mng, socketId, remote, timeoutMs, remote);
    });
}

int32_t vsock_wrappedSocketSendTcp(int socketId, const void* data, uint32_t length, int32_t timeoutMs)
{
    // data is also the context, so a repeated call with another pointer only gets VSOCK_E_PENDING.
    // The bytes are not copied; the caller keeps them unchanged until the send is reported.
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) {
        return vsock_sock_core_sendTcp(mng, socketId, data, length, timeoutMs, data);
    });
}

int32_t vsock_wrappedSocketRecvTcp(int socketId, void* buffer, uint32_t length, int32_t timeoutMs)
{
    // The socket task writes straight into buffer later, so it must stay valid until the receive
    // is reported, times out or the socket is deleted.
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) {
        return vsock_sock_core_recvTcp(mng, socketId, buffer, length, timeoutMs, buffer);
    });
}

int32_t vsock_wrappedSocketPeerEnded(int socketId)
{
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) { return vsock_sock_core_peerEnded(mng, socketId); });
}

int32_t vsock_wrappedSocketSendUdp(int socketId, const void* data, uint32_t length, const netc_endpoint* dest,
                                   int32_t timeoutMs)
{
    if (data == nullptr || dest == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    vsock_sock_manage* mng = manager();
    ManagerLock lock(mng);
    // lockedOnOpen is not needed here: the core function makes the open check itself, under this
    // lock.
    return lock.held() ? vsock_wrappedSocketSocketSendUdp(mng, socketId, data, length, dest, timeoutMs) : VSOCK_E_SYSTEM;
}

int32_t vsock_wrappedSocketRecvUdp(int socketId, void* buffer, uint32_t size, netc_endpoint* sender,
                                   int32_t timeoutMs)
{
    (void)timeoutMs;
    // Never waits: it takes the oldest datagram already stored in the ring, or answers
    // VSOCK_E_NODATA. That is why the time-out is not used.
    return lockedOnOpen(socketId, [&](vsock_sock_manage* mng) {
        return vsock_socketManageGetUdpRxPacket(mng, socketId, buffer, size, sender);
    });
}

int32_t vsock_wrappedSocketGetLocalAddr(int ifNumber, uint32_t family, netc_ifaddr* out, uint32_t capacity)
{
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    // Works without the manager, so no lock is taken.
    return vsock_wrapGetLocalAddr(ifNumber, family, out, capacity);
}

int32_t vsock_wrappedSocketAddMulticastAddr(int ifNumber, const netc_addr* group)
{
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    vsock_sock_manage* mng = manager();
    ManagerLock lock(mng);
    // The walk over all records needs the lock for its whole length, so that no socket is opened
    // or closed halfway through.
    return lock.held() ? vsock_sockMng_addMulticast(mng, ifNumber, group) : VSOCK_E_SYSTEM;
}

int32_t vsock_wrappedSocketDelMulticastAddr(int ifNumber, const netc_addr* group)
{
    if (!running()) {
        return VSOCK_E_OBJ;
    }
    vsock_sock_manage* mng = manager();
    ManagerLock lock(mng);
    return lock.held() ? vsock_sockMng_delMulticast(mng, ifNumber, group) : VSOCK_E_SYSTEM;
}

int32_t vsock_wrappedSocketSetLocalAddr(void*) { return runningOnly(); }
int32_t vsock_wrappedSocketGetDnsServAddr(void*) { return runningOnly(); }
int32_t vsock_wrappedSocketSetDnsServAddr(void*) { return runningOnly(); }
int32_t vsock_wrappedSocketGetDefaultGwAddr(void*) { return runningOnly(); }
int32_t vsock_wrappedSocketSetDefaultGwAddr(void*) { return runningOnly(); }
int32_t vsock_wrappedSocketRslvHostAddr(void*) { return runningOnly(); }
