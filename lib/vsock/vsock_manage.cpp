// Socket manager: the 64 socket records, their states and roles, the
// manager lock "VSWSINT" and the dispatch of poll events by role.
#include "vsock/vsock_internal.h"

#include "jlib/jlib_log.h"

#include <string.h>

namespace {

// Record storage for the process's manager, indexed by socket id. A record goes from FREE to
// RESERVED to ACTIVE when the caller opens it, or from FREE straight to ACTIVE when it is taken
// for an accepted connection.
vsock_sock g_records[VSOCK_SOCK_MAX];
// 0 means not created yet. Both manageLock and vsock_wrappedSocketGetSocketManage create it on
// demand, so either may come first.
unsigned short g_lockSem = 0;

// Binary semaphore: one permit, available from the start, so the first wait passes at once.
int32_t createSemaphore(unsigned short* id, const char* name)
{
    T_OSF_CSEM cs{};
    cs.isemcnt = 1;
    cs.maxsem = 1;
    cs.name = name;
    return oswrap_AcreSem(id, &cs);
}

// Lock function of g_manage: enter != 0 takes the semaphore, enter == 0 gives it back. Only lock
// number 0 exists.
int32_t manageLock(uint16_t which, uint16_t enter)
{
    if (which != 0) {
        return VSOCK_E_PARAM;
    }
    if (g_lockSem == 0 && createSemaphore(&g_lockSem, "VSWSINT") < 0) {
        // Back to 0, so that the next call tries the creation again instead of waiting on an id
        // that was never made.
        g_lockSem = 0;
        return VSOCK_E_SYSTEM;
    }
    const int rc = enter != 0 ? oswrap_WaiSem(g_lockSem) : oswrap_SigSem(g_lockSem);
    return rc < 0 ? VSOCK_E_SYSTEM : 0;
}

vsock_sock* getElement(int index)
{
    return (index >= 0 && index < VSOCK_SOCK_MAX) ? &g_records[index] : nullptr;
}

// The ops table stays null here and is filled in by vsock_wrappedSocketGetSocketManage, so code
// must fetch the manager through that call before it relies on ops.
vsock_sock_manage g_manage = {0, VSOCK_SOCK_MAX, g_records, manageLock, nullptr};

// Leaves state, descriptor index, configuration and options as they are; only the role and its
// union of per-role data are wiped.
void clearRole(vsock_sock* sock)
{
    sock->role = VSOCK_ROLE_NONE;
    memset(&sock->u, 0, sizeof(sock->u));
}

// Shared search of the two GetFree calls. Ordinary sockets are taken from the bottom and accepted
// ones from the top: with 64 free records the first ordinary id is 0 and the first accepted id is
// 63. The id is -1 on every failure after the null check.
int32_t takeFree(vsock_sock_manage* mng, int* id, bool highest)
{
    if (mng == nullptr || id == nullptr) {
        return VSOCK_E_PARAM;
    }
    *id = -1;
    if (mng->initialised == 0) {
        return VSOCK_E_OBJ;
    }
    const int count = static_cast<int>(mng->count);
    for (int n = 0; n < count; ++n) {
        const int i = highest ? count - 1 - n : n;
        vsock_sock* sock = &mng->records[i];
        if (sock->state == VSOCK_SOCK_FREE) {
            if (highest) {
                // An accepted connection skips RESERVED, because its role is known already.
                // vsock_sock_createAccept insists on exactly this state and role.
                sock->state = VSOCK_SOCK_ACTIVE;
                sock->role = VSOCK_ROLE_TCP_ACCEPTED;
            } else {
                // RESERVED keeps the record from being handed out twice while the caller
                // configures it and makes its descriptor.
                sock->state = VSOCK_SOCK_RESERVED;
            }
            *id = i;
            return 0;
        }
    }
    // Every record is in use; neither end of the table has a reserve of its own.
    return VSOCK_E_NORESOURCE;
}

}  // namespace

// Looks the record up through the ops table, so the table in use decides how an index becomes a
// record. Null when there is no manager, no table or no such function.
vsock_sock* _socketManageGetElement(vsock_sock_manage* mng, int index)
{
    if (mng == nullptr || mng->ops == nullptr || mng->ops->getElement == nullptr) {
        return nullptr;
    }
    return mng->ops->getElement(index);
}

int32_t vsock_wrappedSocketGetSocketManage(vsock_sock_manage** mng)
{
    if (g_lockSem == 0 && createSemaphore(&g_lockSem, "VSWSINT") < 0) {
        g_lockSem = 0;
    }
    if (mng == nullptr) {
        return VSOCK_E_PARAM;
    }
    // The default table is put in on first use and kept; a table set earlier is not replaced.
    if (g_manage.ops == nullptr) {
        g_manage.ops = vsock_sockManageDefaultOps();
    }
    *mng = &g_manage;
    return 0;
}

vsock_sock* vsock_sockManageGetElementDefault(int index) { return getElement(index); }

// Runs its body once per manager. A later call, as on a module restart, finds the flag set and
// leaves records that are in use untouched.
int32_t vsock_sockManageInitialize(vsock_sock_manage* mng)
{
    if (mng == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (mng->initialised == 0) {
        // The process's own records are static storage that nothing writes
        // before this: their roles and buffers are zero already. Clearing
        // them would touch every page of the buffers on the program's start.
        const bool zeroed = mng == &g_manage;
        for (uint32_t i = 0; i < mng->count; ++i) {
            vsock_sock* sock = &mng->records[i];
            sock->state = VSOCK_SOCK_FREE;
            // -1 means no descriptor. The zero of static storage will not do, since 0 is a valid
            // descriptor entry and would make every free record claim it.
            sock->descIndex = -1;
            if (!zeroed) {
                clearRole(sock);
            }
        }
        mng->initialised = 1;
    }
    return 0;
}

// A manager without a lock function counts as locked at once: the result is 0, and its callers go
// on unserialised.
int32_t vsock_sockManageLock(vsock_sock_manage* mng, uint16_t which, uint16_t enter)
{
    if (mng == nullptr || mng->lock == nullptr) {
        return 0;
    }
    return mng->lock(which, enter);
}

vsock_sock* vsock_sockManageGetSocket(vsock_sock_manage* mng, int id)
{
    // The sign is tested before the cast, since a negative id would otherwise turn into a large
    // unsigned number.
    if (mng == nullptr || id < 0 || static_cast<uint32_t>(id) >= mng->count) {
        return nullptr;
    }
    return &mng->records[id];
}

// Reverse lookup from descriptor entry to socket id, by a linear search; -1 when no record holds
// the entry.
int32_t vsock_sockManageToSelfId(vsock_sock_manage* mng, int descIndex)
{
    // A negative index must not reach the search: unused records carry -1 and the first of them
    // would match.
    if (mng == nullptr || descIndex < 0) {
        return -1;
    }
    for (uint32_t i = 0; i < mng->count; ++i) {
        if (mng->records[i].descIndex == descIndex) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t vsock_sockManageGetFree(vsock_sock_manage* mng, int* id) { return takeFree(mng, id, false); }

int32_t vsock_sockManageGetFreeAccept(vsock_sock_manage* mng, int* id) { return takeFree(mng, id, true); }

// Tells three failures apart: OBJ for a manager that is missing or not initialised, PARAM for an
// id out of range, NOTEXIST for a record that is not ACTIVE.
int32_t _isActive(vsock_sock_manage* mng, int id)
{
    if (mng == nullptr || mng->initialised == 0) {
        return VSOCK_E_OBJ;
    }
    if (id < 0 || static_cast<uint32_t>(id) >= mng->count) {
        return VSOCK_E_PARAM;
    }
    return mng->records[id].state == VSOCK_SOCK_ACTIVE ? 0 : VSOCK_E_NOTEXIST;
}

int32_t _sock_isActive(const vsock_sock* sock)
{
    return sock->state == VSOCK_SOCK_ACTIVE ? 0 : VSOCK_E_NOTEXIST;
}

int32_t _sock_isFree(const vsock_sock* sock) { return sock->state == VSOCK_SOCK_FREE ? 0 : VSOCK_E_OBJ; }

// RESERVED passes too, because a record taken by vsock_sockManageGetFree is in that state until
// its descriptor exists.
int32_t _sock_isFreeForCreate(const vsock_sock* sock)
{
    return (sock->state == VSOCK_SOCK_FREE || sock->state == VSOCK_SOCK_RESERVED) ? 0 : VSOCK_E_OBJ;
}

int32_t vsock_sockManageSocketIsActive(vsock_sock_manage* mng, int id)
{
    const vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    return sock == nullptr ? VSOCK_E_PARAM : _sock_isActive(sock);
}

int32_t vsock_sock_isFree(vsock_sock_manage* mng, int id)
{
    const vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    return sock == nullptr ? VSOCK_E_PARAM : _sock_isFree(sock);
}

// Second step of opening a socket: the record must have been taken already, and vsock_sock_create
// follows with the descriptor. Parameters and options are copied into the record, so the caller
// may drop its own.
int32_t vsock_sock_setConfig(vsock_sock* sock, const netc_sock_cre_prm* prm, const netc_sock_opt* opt)
{
    if (sock == nullptr || prm == nullptr || opt == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (sock->state == VSOCK_SOCK_FREE) {
        return VSOCK_E_OBJ;
    }
    sock->cre = *prm;
    sock->opt = *opt;
    switch (prm->kind) {
    case NETC_SOCK_UDP: sock->role = VSOCK_ROLE_UDP; break;
    case NETC_SOCK_TCP_SERVER: sock->role = VSOCK_ROLE_TCP_LISTEN; break;
    case NETC_SOCK_TCP_CLIENT: sock->role = VSOCK_ROLE_TCP_CLIENT; break;
    // An unknown kind leaves the role unchanged and still returns 0.
    default: break;
    }
    return 0;
}

// Replaces the whole option block, flags and callback included, and only on an ACTIVE socket. A
// caller that wants to change one field has to pass the others along.
int32_t vsock_sock_setOption(vsock_sock_manage* mng, int id, const netc_sock_opt* opt)
{
    vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    if (sock == nullptr || opt == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (_sock_isActive(sock) != 0) {
        return VSOCK_E_NOTEXIST;
    }
    sock->opt = *opt;
    return 0;
}

// Completes a record taken by vsock_sockManageGetFreeAccept once the connection has its descriptor
// entry.
int32_t vsock_sock_createAccept(vsock_sock_manage* mng, int id, const netc_endpoint* peer, int descIndex,
                                int listenerId)
{
    vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    vsock_sock* listener = vsock_sockManageGetSocket(mng, listenerId);
    if (sock == nullptr || listener == nullptr || peer == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (sock->state != VSOCK_SOCK_ACTIVE || sock->role != VSOCK_ROLE_TCP_ACCEPTED) {
        return VSOCK_E_OBJ;
    }
    // The union may still hold data of the record's previous use, perhaps under another role, so
    // it is cleared before the TCP part is filled.
    memset(&sock->u, 0, sizeof(sock->u));
    sock->cre.kind = NETC_SOCK_TCP_CLIENT;
    // For an accepted socket, port and address in cre are those of the peer.
    sock->cre.port = peer->port;
    sock->cre.local = peer->addr;
    sock->cre.backlog = 0;
    sock->descIndex = descIndex;
    // The connection starts with the listener's options, so its events go to the same callback
    // until vsock_sock_setOption changes them.
    sock->opt = listener->opt;
    sock->u.tcp.listener = listener;
    return 0;
}

// Last step of opening: ties the descriptor entry to the record and makes it ACTIVE, from which
// point vsock_socketGetWaitEvent reports its wishes to the poll.
int32_t vsock_sock_create(vsock_sock_manage* mng, int id, int descIndex)
{
    vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    if (sock == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (sock->state == VSOCK_SOCK_FREE) {
        return VSOCK_E_OBJ;
    }
    sock->descIndex = descIndex;
    sock->state = VSOCK_SOCK_ACTIVE;
    return 0;
}

netc_sock_callback vsock_sock_getCallback(vsock_sock_manage* mng, int id)
{
    const vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    // The callback field counts only when its flag is set, so a pointer without the flag is
    // ignored.
    if (sock == nullptr || sock->state == VSOCK_SOCK_FREE || (sock->opt.flags & NETC_SOCK_OPT_CALLBACK) == 0) {
        return nullptr;
    }
    return sock->opt.callback;
}

// A DONE block still asks for writability, so that one more writable event reaches the role's
// handler after the last bytes went out.
static bool sending(const vsock_send_block& send)
{
    return send.state == VSOCK_OP_RUNNING || send.state == VSOCK_OP_DONE;
}

// Translates the record's pending operations into poll wishes. A socket with nothing pending
// yields three zeros, and the task then leaves it out of the poll.
int32_t vsock_socketGetWaitEvent(const vsock_sock* sock, uint8_t* rd, uint8_t* wr, uint8_t* ex)
{
    if (sock == nullptr || rd == nullptr || wr == nullptr || ex == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (_sock_isActive(sock) != 0) {
        return VSOCK_E_NOTEXIST;
    }
    *rd = *wr = *ex = 0;
    switch (sock->role) {
    case VSOCK_ROLE_UDP:
        *rd = sock->u.udp.rx.state == VSOCK_RXCOND_READY;
        *wr = sending(sock->u.udp.send);
        break;
    case VSOCK_ROLE_TCP_CLIENT: {
        // A non-blocking connect reports its end as writability, so a connecting client waits for
        // that even with nothing to send.
        const bool connecting = sock->u.tcp.connectState == VSOCK_CONNECT_CONNECTING;
        *rd = sock->u.tcp.recv.state == VSOCK_OP_RUNNING;
        *wr = connecting || sending(sock->u.tcp.send);
        *ex = connecting;
        break;
    }
    case VSOCK_ROLE_TCP_LISTEN:
        *rd = sock->u.listen.accept.state == VSOCK_ACCEPT_WAITING;
        break;
    case VSOCK_ROLE_TCP_ACCEPTED:
        *rd = sock->u.tcp.recv.state == VSOCK_OP_RUNNING;
        *wr = sending(sock->u.tcp.send);
        break;
    default:
        break;
    }
    return 0;
}

// The caller holds the manager lock and has checked the manager and the id; the record is indexed
// here without a test.
int32_t vsock_socketManageSocketProcessLocked(vsock_sock_manage* mng, int id, const uint8_t* rd,
                                              const uint8_t* wr, const uint8_t* ex)
{
    vsock_sock* sock = &mng->records[id];
    const vsock_sock_manage_ops* ops = mng->ops;
    if (_sock_isActive(sock) != 0 || ops == nullptr) {
        return VSOCK_E_OBJ;
    }
    // Slots stand for readable, writable and exception, in the order of the bytes array below. A
    // null slot means the role does not handle that event.
    vsock_event_fn handlers[3] = {nullptr, nullptr, nullptr};
    switch (sock->role) {
    case VSOCK_ROLE_UDP:
        handlers[0] = ops->onUdpReadable;
        handlers[1] = ops->onUdpWritable;
        break;
    case VSOCK_ROLE_TCP_CLIENT:
        handlers[0] = ops->onClientReadable;
        handlers[1] = ops->onClientWritable;
        handlers[2] = ops->onClientException;
        break;
    case VSOCK_ROLE_TCP_LISTEN:
        handlers[0] = ops->onListenReadable;
        break;
    case VSOCK_ROLE_TCP_ACCEPTED:
        handlers[0] = ops->onAcceptedReadable;
        handlers[1] = ops->onAcceptedWritable;
        break;
    default:
        break;
    }
    const uint8_t* bytes[3] = {rd, wr, ex};
    for (int i = 0; i < 3; ++i) {
        // The state is tested again before each handler, because the one before may have closed
        // the socket. With rd and wr both 1, a readable handler that closes the record keeps the
        // writable one from running.
        if (*bytes[i] != 0 && handlers[i] != nullptr && _sock_isActive(sock) == 0) {
            (void)handlers[i](mng, id, sock, *bytes[i]);
        }
    }
    return 0;
}

// Checked entry for callers that do not hold the manager lock; the socket task takes the lock
// itself and calls the Locked form.
int32_t vsock_socketManageSocketProcess(vsock_sock_manage* mng, int id, const uint8_t* rd, const uint8_t* wr,
                                        const uint8_t* ex)
{
    if (mng == nullptr || rd == nullptr || wr == nullptr || ex == nullptr || id < 0 ||
        static_cast<uint32_t>(id) >= mng->count) {
        return VSOCK_E_PARAM;
    }
    if (vsock_sockManageLock(mng, 0, 1) != 0) {
        return VSOCK_E_SYSTEM;
    }
    const int32_t rc = vsock_socketManageSocketProcessLocked(mng, id, rd, wr, ex);
    (void)vsock_sockManageLock(mng, 0, 0);
    // Written only after the lock is released, since a log channel may itself send through this
    // layer and need the lock.
    vsock_writeHeldLog();
    return rc;
}

int32_t vsock_socketManageSocketClose(vsock_sock_manage* mng, int id, void* reserved)
{
    if (mng == nullptr || mng->ops == nullptr || mng->ops->close == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (vsock_sockManageLock(mng, 0, 1) != 0) {
        return VSOCK_E_SYSTEM;  // taken by this thread: a close from an owner's callback
    }
    // The close function runs with the manager lock held, so it must not call anything that takes
    // the lock again.
    const int32_t rc = mng->ops->close(mng, id, reserved);
    (void)vsock_sockManageLock(mng, 0, 0);
    return rc;
}

int32_t vsock_sockManageReset(vsock_sock_manage* mng)
{
    if (mng == nullptr) {
        return VSOCK_E_PARAM;
    }
    // Walks from the top down, so accepted connections, which are taken from the upper end, tend
    // to go before the listeners they point to.
    for (int i = static_cast<int>(mng->count) - 1; i >= 0; --i) {
        vsock_sock* sock = &mng->records[i];
        // The state goes first: from here on the active checks refuse the record while its
        // descriptor is being closed.
        sock->state = VSOCK_SOCK_FREE;
        if (sock->descIndex >= 0) {
            (void)vsock_wrapDeleteSock(sock->descIndex);
        }
        // Clears the link to the entry, which may soon belong to another socket. The manager's
        // initialised flag stays set, so the records are ready for use again at once.
        sock->descIndex = -1;
        clearRole(sock);
    }
    return 0;
}
