// Descriptor layer of the socket layer: the 32 descriptor entries, the poll
// array with its wake-up pair, and the BSD calls with their errno mapping.
// Linux forms: MSG_NOSIGNAL on every send stands for SO_NOSIGPIPE, and
// IP_PKTINFO enables the packet information that IP_RECVPKTINFO asks for.
#include "vsock/vsock_internal.h"

#include "jlib/jlib_log.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The index into this table is the descIndex of a socket record; the system's descriptor number
// stays inside this layer.
vsock_wrap_sock g_entries[VSOCK_DESC_MAX];
// Slot i belongs to entry i, and slot VSOCK_DESC_MAX to the reading end of the wake-up pair. Only
// the task's side fills and reads the array.
struct pollfd g_poll[VSOCK_POLL_MAX];
// Made once per process and kept: a restarted task reuses it, and a late
// wake-up write never meets a descriptor number that was handed out again.
int g_wake[2] = {-1, -1};
// The entries are set up once per process, so a restarted task finds the sockets that are still
// open.
bool g_tableReady = false;
// Target for wake-up datagrams, whose content nobody looks at.
uint8_t g_drain[VSOCK_WAKE_DRAIN];

// The task's poll holds a reference to every descriptor it waits on: one
// closed meanwhile keeps its port bound until the poll returns. A close
// therefore waits until the task has left the poll it entered with that
// descriptor; the next poll is built without it.
const unsigned int kLeavePollBoundMs = 5000;
struct PollState {
    std::mutex lock;
    std::condition_variable left;
    bool polling = false;
};
// Never destroyed: a program may end with its socket task still running.
PollState& pollState()
{
    static PollState* const state = new PollState;
    return *state;
}

// ---- errno mapping, one row per call ----
enum Call { kSocket, kFcntl, kSockopt, kClose, kBind, kListen, kAccept, kConnect, kSend, kRecv, kShutdown };

// Meaning of one errno value for one call; the same value may mean different things elsewhere.
struct ErrnoRow {
    Call call;
    int err;
    int32_t code;
};

// EAGAIN shows why the call is part of the key: PENDING for accept, send and receive, but
// NORESOURCE for connect and OBJ for fcntl. Callers rely on PENDING to mean that the operation
// goes on once the poll reports the socket.
const ErrnoRow kErrnoMap[] = {
    {kSocket, EINVAL, VSOCK_E_PARAM}, {kSocket, EPROTONOSUPPORT, VSOCK_E_PARAM},
    {kSocket, EAFNOSUPPORT, VSOCK_E_PARAM}, {kSocket, EACCES, VSOCK_E_OBJ},
    {kSocket, ENOMEM, VSOCK_E_NORESOURCE}, {kSocket, ENFILE, VSOCK_E_NORESOURCE},
    {kSocket, EMFILE, VSOCK_E_NORESOURCE}, {kSocket, ENOBUFS, VSOCK_E_NORESOURCE},

    {kFcntl, EPERM, VSOCK_E_PARAM}, {kFcntl, EBADF, VSOCK_E_PARAM}, {kFcntl, EFAULT, VSOCK_E_PARAM},
    {kFcntl, EINVAL, VSOCK_E_PARAM}, {kFcntl, EINTR, VSOCK_E_OBJ}, {kFcntl, EDEADLK, VSOCK_E_OBJ},
    {kFcntl, EACCES, VSOCK_E_OBJ}, {kFcntl, EAGAIN, VSOCK_E_OBJ}, {kFcntl, EMFILE, VSOCK_E_NORESOURCE},
    {kFcntl, ENOLCK, VSOCK_E_NORESOURCE},

    {kSockopt, EBADF, VSOCK_E_PARAM}, {kSockopt, EFAULT, VSOCK_E_PARAM}, {kSockopt, EINVAL, VSOCK_E_PARAM},
    {kSockopt, ENOTSOCK, VSOCK_E_PARAM}, {kSockopt, ENOPROTOOPT, VSOCK_E_PARAM},

    {kClose, EBADF, VSOCK_E_PARAM}, {kClose, EINTR, VSOCK_E_OBJ}, {kClose, EIO, VSOCK_E_OBJ},

    {kBind, ENOENT, VSOCK_E_PARAM}, {kBind, EBADF, VSOCK_E_PARAM}, {kBind, EFAULT, VSOCK_E_PARAM},
    {kBind, ENOTDIR, VSOCK_E_PARAM}, {kBind, ENOTSOCK, VSOCK_E_PARAM}, {kBind, EADDRNOTAVAIL, VSOCK_E_PARAM},
    {kBind, ENAMETOOLONG, VSOCK_E_PARAM}, {kBind, EACCES, VSOCK_E_OBJ}, {kBind, EINVAL, VSOCK_E_OBJ},
    {kBind, EROFS, VSOCK_E_OBJ}, {kBind, EADDRINUSE, VSOCK_E_OBJ}, {kBind, ELOOP, VSOCK_E_OBJ},
    {kBind, ENOMEM, VSOCK_E_NORESOURCE},

    {kListen, EBADF, VSOCK_E_PARAM}, {kListen, ENOTSOCK, VSOCK_E_PARAM}, {kListen, EADDRINUSE, VSOCK_E_OBJ},
    {kListen, EOPNOTSUPP, VSOCK_E_OBJ},

    {kAccept, EBADF, VSOCK_E_PARAM}, {kAccept, EFAULT, VSOCK_E_PARAM}, {kAccept, ENOTSOCK, VSOCK_E_PARAM},
    {kAccept, EPERM, VSOCK_E_OBJ}, {kAccept, EINTR, VSOCK_E_OBJ}, {kAccept, EINVAL, VSOCK_E_OBJ},
    {kAccept, ECONNABORTED, VSOCK_E_OBJ}, {kAccept, EPROTO, VSOCK_E_OBJ}, {kAccept, EOPNOTSUPP, VSOCK_E_OBJ},
    {kAccept, ENOMEM, VSOCK_E_NORESOURCE}, {kAccept, ENFILE, VSOCK_E_NORESOURCE},
    {kAccept, EMFILE, VSOCK_E_NORESOURCE}, {kAccept, ENOBUFS, VSOCK_E_NORESOURCE},
    {kAccept, EAGAIN, VSOCK_E_PENDING},

    {kConnect, EBADF, VSOCK_E_PARAM}, {kConnect, EFAULT, VSOCK_E_PARAM}, {kConnect, ENOTSOCK, VSOCK_E_PARAM},
    {kConnect, EAFNOSUPPORT, VSOCK_E_PARAM}, {kConnect, ENETUNREACH, VSOCK_E_PARAM},
    {kConnect, EPERM, VSOCK_E_OBJ}, {kConnect, EACCES, VSOCK_E_OBJ}, {kConnect, EALREADY, VSOCK_E_OBJ},
    {kConnect, EADDRINUSE, VSOCK_E_OBJ}, {kConnect, EISCONN, VSOCK_E_OBJ},
    {kConnect, ECONNREFUSED, VSOCK_E_OBJ}, {kConnect, EAGAIN, VSOCK_E_NORESOURCE},
    {kConnect, EINPROGRESS, VSOCK_E_PENDING}, {kConnect, ETIMEDOUT, VSOCK_E_TIMEOUT},

    {kSend, EBADF, VSOCK_E_PARAM}, {kSend, EINVAL, VSOCK_E_PARAM}, {kSend, ENOTSOCK, VSOCK_E_PARAM},
    {kSend, EMSGSIZE, VSOCK_E_PARAM}, {kSend, EOPNOTSUPP, VSOCK_E_PARAM}, {kSend, EINTR, VSOCK_E_OBJ},
    {kSend, EACCES, VSOCK_E_OBJ}, {kSend, EFAULT, VSOCK_E_OBJ}, {kSend, EPIPE, VSOCK_E_OBJ},
    {kSend, ECONNRESET, VSOCK_E_OBJ}, {kSend, EISCONN, VSOCK_E_OBJ}, {kSend, ENOTCONN, VSOCK_E_OBJ},
    {kSend, ENOMEM, VSOCK_E_NORESOURCE}, {kSend, ENOBUFS, VSOCK_E_NORESOURCE}, {kSend, EAGAIN, VSOCK_E_PENDING},

    {kRecv, EBADF, VSOCK_E_PARAM}, {kRecv, EINVAL, VSOCK_E_PARAM}, {kRecv, ENOTSOCK, VSOCK_E_PARAM},
    {kRecv, EINTR, VSOCK_E_OBJ}, {kRecv, EFAULT, VSOCK_E_OBJ}, {kRecv, ENOTCONN, VSOCK_E_OBJ},
    {kRecv, ECONNREFUSED, VSOCK_E_OBJ}, {kRecv, ENOMEM, VSOCK_E_NORESOURCE}, {kRecv, EAGAIN, VSOCK_E_PENDING},

    {kShutdown, EBADF, VSOCK_E_PARAM}, {kShutdown, ENOTSOCK, VSOCK_E_PARAM}, {kShutdown, ENOTCONN, VSOCK_E_OBJ},
};

// The first row that fits both call and errno wins, and a pair without a row becomes
// VSOCK_E_SYSTEM, as ENOMEM from listen does.
int32_t mapErrno(Call call, int err)
{
    // POSIX allows the two names to have different values; the table lists only EAGAIN.
    if (err == EWOULDBLOCK) {
        err = EAGAIN;
    }
    for (const ErrnoRow& row : kErrnoMap) {
        if (row.call == call && row.err == err) {
            return row.code;
        }
    }
    return VSOCK_E_SYSTEM;
}

bool validIndex(int index) { return index >= 0 && index < VSOCK_DESC_MAX; }

// Reads the flags first and adds to them, because F_SETFL replaces the whole set.
int32_t setNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        return mapErrno(kFcntl, errno);
    }
    return 0;
}

// Switches on an option that takes an int; the value is fixed at 1.
int32_t setIntOption(int fd, int level, int name)
{
    const int one = 1;
    if (setsockopt(fd, level, name, &one, sizeof(one)) < 0) {
        return mapErrno(kSockopt, errno);
    }
    return 0;
}

// Only finds an entry and does not mark it. The callers set inUse after everything else has
// worked, so their error paths have no entry to give back. Nothing else may take an entry in
// between.
int takeFreeEntry()
{
    for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
        if (g_entries[i].inUse == 0) {
            return i;
        }
    }
    return -1;
}

// The owner fields stay as they were, which is why the task compares the record's descIndex before
// it trusts them.
void freeEntry(int index)
{
    g_entries[index].inUse = 0;
    g_entries[index].descriptor = -1;
}

// Common guard of the descriptor-level calls: an index out of range and an entry not in use both
// give -1.
int entryFd(int index) { return validIndex(index) && g_entries[index].inUse != 0 ? g_entries[index].descriptor : -1; }

// On an error the descriptor stays open; vsock_wrapCreateSock closes it.
int32_t openUdp(int fd, const netc_sock_cre_prm* prm)
{
    int32_t rc = 0;
    // Port 0 skips the bind, and the system picks a port when the socket first sends.
    if (prm->port != 0) {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(prm->port);
        // Bound to every interface, whatever prm->local says. The local address is kept in the
        // entry and used as the source address in vsock_wrapSendUdp.
        sa.sin_addr.s_addr = htonl(INADDR_ANY);
        if (bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) < 0) {
            return mapErrno(kBind, errno);
        }
    }
    // Without SO_BROADCAST the system refuses datagrams to a broadcast address.
    if ((rc = setIntOption(fd, SOL_SOCKET, SO_BROADCAST)) != 0) {
        return rc;
    }
    return setIntOption(fd, IPPROTO_IP, IP_PKTINFO);
}

int32_t openListener(int fd, const netc_sock_cre_prm* prm)
{
    // Has to be set before the bind. It lets a listener come back on its port while old
    // connections are still in TIME_WAIT.
    int32_t rc = setIntOption(fd, SOL_SOCKET, SO_REUSEADDR);
    if (rc != 0) {
        return rc;
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(prm->port);
    // Copied byte for byte: netc addresses are in network order, while the port is in host order
    // and needs htons.
    memcpy(&sa.sin_addr, prm->local.addr, 4);
    if (bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) < 0) {
        return mapErrno(kBind, errno);
    }
    // A backlog of 0 or 1 becomes 1, so there is always room for a waiting connection.
    if (listen(fd, prm->backlog > 1 ? static_cast<int>(prm->backlog) : 1) < 0) {
        return mapErrno(kListen, errno);
    }
    return 0;
}

}  // namespace

// ---- Endpoints and socket addresses ----

extern "C" int32_t vsock_endpointToSockaddr(const netc_endpoint* ep, sockaddr_storage* sa, socklen_t* len)
{
    // Clears the whole storage, so padding and fields not set below, such as the IPv6 flow
    // information, are zero.
    memset(sa, 0, sizeof(*sa));
    if (ep->addr.family == NETC_AF_INET) {
        sockaddr_in* in = reinterpret_cast<sockaddr_in*>(sa);
        in->sin_family = AF_INET;
        in->sin_port = htons(ep->port);
        memcpy(&in->sin_addr, ep->addr.addr, 4);
        *len = sizeof(sockaddr_in);
        return 0;
    }
    if (ep->addr.family == NETC_AF_INET6) {
        sockaddr_in6* in6 = reinterpret_cast<sockaddr_in6*>(sa);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(ep->port);
        memcpy(&in6->sin6_addr, ep->addr.addr, 16);
        // The scope id is kept in network order in a netc address and in host order in the
        // system's. On a little-endian machine interface 2 is stored as 0x02000000 and comes out
        // as 2.
        in6->sin6_scope_id = ntohl(ep->addr.scope_id);
        *len = sizeof(sockaddr_in6);
        return 0;
    }
    // Unknown family: the address is all zero and the length is not written.
    return VSOCK_E_PARAM;
}

// Counterpart of vsock_endpointToSockaddr: the port and scope id change byte order, the address
// bytes do not. With an unknown family the endpoint is left zeroed and PARAM is returned.
extern "C" int32_t vsock_sockaddrToEndpoint(const sockaddr* sa, netc_endpoint* ep)
{
    memset(ep, 0, sizeof(*ep));
    if (sa->sa_family == AF_INET) {
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(sa);
        ep->addr.family = NETC_AF_INET;
        ep->port = ntohs(in->sin_port);
        memcpy(ep->addr.addr, &in->sin_addr, 4);
        return 0;
    }
    if (sa->sa_family == AF_INET6) {
        const sockaddr_in6* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
        ep->addr.family = NETC_AF_INET6;
        ep->port = ntohs(in6->sin6_port);
        memcpy(ep->addr.addr, &in6->sin6_addr, 16);
        ep->addr.scope_id = htonl(in6->sin6_scope_id);
        return 0;
    }
    return VSOCK_E_PARAM;
}

// ---- Table, poll array and wake-up ----

int32_t vsock_wrap_startup(void)
{
    if (!g_tableReady) {
        for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
            g_entries[i].inUse = 0;
            g_entries[i].descriptor = -1;
            g_entries[i].owner = nullptr;
            g_entries[i].ownerId = -1;
            g_entries[i].local = netc_addr_any;
        }
        g_tableReady = true;
    }
    // The poll array is cleared on each start, unlike the table: results of the previous task must
    // not reach the new one.
    for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
        g_poll[i].fd = -1;
        g_poll[i].events = 0;
        g_poll[i].revents = 0;
    }
    // First start in this process; later starts reuse the pair.
    if (g_wake[0] < 0) {
        int pair[2];
        // Datagrams keep each wake-up a message of its own, and SOCK_CLOEXEC keeps the pair out of
        // programs this process starts.
        if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, pair) < 0) {
            J_DEVICELOG("[E] vsock_wrap_startup - cannot create the wake-up pair (errno %d)\n", errno);
            return VSOCK_E_SYSTEM;
        }
        // Non-blocking both ways: a waker that holds the manager lock must
        // never wait on a full pair; one queued datagram is enough.
        if (setNonBlocking(pair[0]) != 0 || setNonBlocking(pair[1]) != 0) {
            close(pair[0]);
            close(pair[1]);
            return VSOCK_E_SYSTEM;
        }
        // Published only when both ends are ready, so a failed start leaves -1 and the next one
        // tries again.
        g_wake[0] = pair[0];
        g_wake[1] = pair[1];
    } else {
        // Throws away wake-ups meant for the previous task, which would end the first poll for
        // nothing. The reading end does not block, so the loop stops when the pair is empty.
        while (recv(g_wake[0], g_drain, sizeof(g_drain), 0) > 0) {
        }
    }
    // vsock_socketApiWrapperResetWaitEvent leaves this slot alone, so setting it once per start is
    // enough.
    g_poll[VSOCK_DESC_MAX].fd = g_wake[0];
    g_poll[VSOCK_DESC_MAX].events = POLLIN;
    g_poll[VSOCK_DESC_MAX].revents = 0;
    return 0;
}

// Nothing is released: the table, open sockets and the wake-up pair outlive the task for a later
// start.
int32_t vsock_wrap_cleanup(void) { return 0; }

// Links an entry to its manager and socket id, so that a poll event can be led back to the record.
// Whether the entry is in use is not checked.
int32_t vsock_wrapSetOwnerSocketInfo(int index, vsock_sock_manage* mng, int32_t id)
{
    if (!validIndex(index) || mng == nullptr || id == -1) {
        return VSOCK_E_PARAM;
    }
    g_entries[index].owner = mng;
    g_entries[index].ownerId = id;
    return 0;
}

// Also answers for an entry that has been closed, with its last owner, so the caller has to check
// the record against the index.
int32_t vsock_wrapGetOwnerSocketInfo(int index, vsock_sock_manage** mng, int32_t* id)
{
    if (!validIndex(index) || mng == nullptr || id == nullptr) {
        return VSOCK_E_PARAM;
    }
    *mng = g_entries[index].owner;
    *id = g_entries[index].ownerId;
    return 0;
}

int vsock_wrapGetDescriptor(int index) { return entryFd(index); }

int32_t vsock_socketApiWrapperResetWaitEvent(uint32_t* flag)
{
    if (flag == nullptr) {
        return VSOCK_E_PARAM;
    }
    // Covers the socket slots only; the wake-up slot behind them must stay armed.
    for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
        g_poll[i].fd = -1;
        g_poll[i].events = 0;
        g_poll[i].revents = 0;
    }
    *flag = 1;
    return 0;
}

int32_t vsock_socketApiWrapperAddWaitEvent(int index, const uint8_t* rd, const uint8_t* wr, const uint8_t* ex)
{
    if (!validIndex(index) || rd == nullptr || wr == nullptr || ex == nullptr) {
        return VSOCK_E_PARAM;
    }
    const int fd = entryFd(index);
    // The entry was closed meanwhile; its slot keeps -1 and the poll passes over it.
    if (fd < 0) {
        return 0;
    }
    // Adds to what the slot already asks for, so several calls for one entry in the same cycle
    // combine.
    short events = g_poll[index].events;
    if (*rd != 0) events |= POLLIN;
    if (*wr != 0) events |= POLLOUT;
    if (*ex != 0) events |= POLLPRI;
    g_poll[index].events = events;
    // poll skips negative descriptors, so a socket with no wanted event costs nothing
    g_poll[index].fd = (events != 0) ? fd : -fd - 1;
    return 0;
}

// Turns the last poll's result for one entry into three 0 or 1 bytes. An entry that was closed, or
// was not part of that poll, gives zeros and a return of 0.
int32_t vsock_socketApiWrapperGetEvent(int index, uint8_t* rd, uint8_t* wr, uint8_t* ex)
{
    if (!validIndex(index) || rd == nullptr || wr == nullptr || ex == nullptr) {
        return VSOCK_E_PARAM;
    }
    *rd = *wr = *ex = 0;
    const struct pollfd& p = g_poll[index];
    if (entryFd(index) < 0 || p.fd < 0) {
        return 0;
    }
    short got = p.revents;
    // An error or hang-up alone would otherwise be reported again on every
    // poll without an event: hand it to the wanted operations, whose system
    // call then reports the error or the close.
    if ((got & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        // With POLLIN and POLLOUT wanted and only POLLERR returned, rd and wr both become 1 while
        // ex stays 0, since POLLPRI was not asked for.
        got |= p.events;
    }
    *rd = (got & POLLIN) ? 1 : 0;
    *wr = (got & POLLOUT) ? 1 : 0;
    *ex = (got & POLLPRI) ? 1 : 0;
    return 0;
}

// Called while the manager lock is held, right after the array is built, so that no close can slip
// in between the array and the mark.
void vsock_socketApiWrapperBeginWait(void)
{
    PollState& state = pollState();
    std::lock_guard<std::mutex> hold(state.lock);
    state.polling = true;
}

// Returns 0 when at least one slot has an event, which includes the wake-up slot alone; the
// dispatch then finds no socket event and does nothing.
int32_t vsock_socketApiWrapperWaitEvent(int32_t timeoutMs)
{
    const int n = poll(g_poll, VSOCK_POLL_MAX, timeoutMs);
    PollState& state = pollState();
    {
        std::lock_guard<std::mutex> hold(state.lock);
        // Cleared before the result is looked at, so that a failed poll releases waiting closes as
        // well.
        state.polling = false;
    }
    state.left.notify_all();
    if (n < 0) {
        return VSOCK_E_SYSTEM;
    }
    if (n == 0) {
        return VSOCK_E_TIMEOUT;
    }
    // Takes one datagram per round. If more are queued, the next poll returns at once and takes
    // the next one.
    if ((g_poll[VSOCK_DESC_MAX].revents & POLLIN) != 0) {
        (void)recv(g_wake[0], g_drain, sizeof(g_drain), 0);
    }
    return 0;
}

// Ends the task's current poll, or the next one if it is not polling now, because the datagram
// stays queued until it is read.
int32_t vsock_socketApiWrapperSetEvent(const void* unused)
{
    (void)unused;
    // Before the first start there is no pair and no poll to end.
    if (g_wake[1] >= 0) {
        // EAGAIN: the pair is full, so a wake-up is already waiting.
        (void)send(g_wake[1], "VSOCK", 4, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return 0;
}

// ---- Descriptor-level calls ----

int32_t vsock_wrapCreateSock(int* index, const netc_sock_cre_prm* prm, const netc_sock_opt* opt)
{
    (void)opt;
    if (index == nullptr || prm == nullptr) {
        return VSOCK_E_PARAM;
    }
    *index = -1;
    // Looked up before the socket is made, so a full table costs no system call.
    const int entry = takeFreeEntry();
    if (entry < 0) {
        return VSOCK_E_NORESOURCE;
    }
    int type = 0;
    switch (prm->kind) {
    case NETC_SOCK_UDP:
    case NETC_SOCK_TCP_SERVER:
        // UDP sockets and listeners must be given an IPv4 local address; for a client the field is
        // not looked at here.
        if (prm->local.family != NETC_AF_INET) {
            return VSOCK_E_PARAM;
        }
        type = (prm->kind == NETC_SOCK_UDP) ? SOCK_DGRAM : SOCK_STREAM;
        break;
    case NETC_SOCK_TCP_CLIENT:
        type = SOCK_STREAM;
        break;
    default:
        return VSOCK_E_PARAM;
    }
    const int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return mapErrno(kSocket, errno);
    }
    // Every socket is non-blocking, because the task must not get stuck in a call while it holds
    // the manager lock.
    int32_t rc = setNonBlocking(fd);
    if (rc == 0) {
        if (prm->kind == NETC_SOCK_UDP) {
            rc = openUdp(fd, prm);
        } else if (prm->kind == NETC_SOCK_TCP_SERVER) {
            rc = openListener(fd, prm);
        } else {
            // Small writes go out at once instead of waiting to be joined with later ones.
            rc = setIntOption(fd, IPPROTO_TCP, TCP_NODELAY);
        }
    }
    // One exit for all setup errors: the descriptor is closed and the entry was never marked, so
    // nothing remains.
    if (rc != 0) {
        close(fd);
        return rc;
    }
    // From here on entryFd answers for the entry. The owner is set separately through
    // vsock_wrapSetOwnerSocketInfo.
    g_entries[entry].inUse = 1;
    g_entries[entry].descriptor = fd;
    g_entries[entry].local = prm->local;
    *index = entry;
    return 0;
}

// The task marks a new poll only under the manager lock. A closer that holds that lock therefore
// knows, once the mark is gone, that no new poll with its descriptor can begin before it is done.
void vsock_wrapLeavePoll(void)
{
    PollState& state = pollState();
    std::unique_lock<std::mutex> hold(state.lock);
    // The mark is read under its lock; when the task is not polling, a close costs neither a
    // wake-up nor a wait.
    if (!state.polling) {
        return;
    }
    (void)vsock_socketApiWrapperSetEvent(nullptr);
    // Bounded: a task that never answers must not hold every close. No log
    // line here: the manager lock is held, and a log channel may send
    // through this layer.
    (void)state.left.wait_for(hold, std::chrono::milliseconds(kLeavePollBoundMs), [&] { return !state.polling; });
}

// NOTEXIST for a valid index whose entry is not in use, so a second close can be told from a bad
// index.
int32_t vsock_wrapDeleteSock(int index)
{
    const int fd = entryFd(index);
    if (fd < 0) {
        return validIndex(index) ? VSOCK_E_NOTEXIST : VSOCK_E_PARAM;
    }
    // Has to come before close, or the running poll would keep the socket, and with it the port,
    // alive.
    vsock_wrapLeavePoll();
    const int rc = close(fd);
    // Saved at once, before any later call can change errno.
    const int err = errno;
    // Freed even when close reports an error: Linux has released the descriptor number by then,
    // and a second close could hit someone else's.
    freeEntry(index);
    return rc < 0 ? mapErrno(kClose, err) : 0;
}

// The new index is -1 on every failure where the caller gave a place for it. PENDING means that no
// connection is waiting, which is normal for a non-blocking listener.
int32_t vsock_wrapAccept(int index, netc_endpoint* peer, int* newIndex)
{
    if (newIndex != nullptr) {
        *newIndex = -1;
    }
    const int fd = entryFd(index);
    if (fd < 0 || peer == nullptr || newIndex == nullptr) {
        return VSOCK_E_PARAM;
    }
    uint8_t storage[128];
    socklen_t len = sizeof(storage);
    // On Linux the new socket does not inherit O_NONBLOCK from the listener, so it is set
    // separately below.
    const int conn = accept4(fd, reinterpret_cast<sockaddr*>(storage), &len, SOCK_CLOEXEC);
    if (conn < 0) {
        return mapErrno(kAccept, errno);
    }
    // Searched only after the accept. With a full table the connection is taken from the queue and
    // closed, so the peer sees it end and the listener does not stay readable because of it.
    const int entry = takeFreeEntry();
    int32_t rc = (entry < 0) ? VSOCK_E_NORESOURCE : setNonBlocking(conn);
    if (rc == 0) {
        rc = setIntOption(conn, IPPROTO_TCP, TCP_NODELAY);
    }
    if (rc != 0) {
        close(conn);
        return rc;
    }
    (void)vsock_sockaddrToEndpoint(reinterpret_cast<sockaddr*>(storage), peer);
    g_entries[entry].inUse = 1;
    g_entries[entry].descriptor = conn;
    // No particular local address is recorded for an accepted connection.
    g_entries[entry].local = netc_addr_any;
    *newIndex = entry;
    return 0;
}

// Usually returns PENDING, since EINPROGRESS is the normal answer of a non-blocking connect. The
// result is fetched with vsock_wrapGetConnectResult once the socket becomes writable.
int32_t vsock_wrapConnect(int index, const netc_endpoint* remote)
{
    const int fd = entryFd(index);
    if (fd < 0 || remote == nullptr) {
        return VSOCK_E_PARAM;
    }
    sockaddr_storage sa;
    socklen_t len = 0;
    const int32_t rc = vsock_endpointToSockaddr(remote, &sa, &len);
    if (rc != 0) {
        return rc;
    }
    if (connect(fd, reinterpret_cast<sockaddr*>(&sa), len) < 0) {
        return errno == EINTR ? VSOCK_E_SYSTEM : mapErrno(kConnect, errno);
    }
    return 0;
}

// Outcome of a connect that was pending: 0 when it is established, otherwise the same codes as a
// connect that fails at once.
int32_t vsock_wrapGetConnectResult(int index)
{
    const int fd = entryFd(index);
    if (fd < 0) {
        return VSOCK_E_PARAM;
    }
    int value = 0;
    socklen_t len = sizeof(value);
    // Reading SO_ERROR also clears it, so a second call would report success for a failed connect;
    // the caller has to keep the first answer.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &value, &len) < 0) {
        return mapErrno(kSockopt, errno);
    }
    if (value == 0) {
        return 0;
    }
    return value == EINTR ? VSOCK_E_SYSTEM : mapErrno(kConnect, value);
}

// May take fewer bytes than asked: with length 1000 and room for 600, count is 600 and the result
// 0, and the caller sends the rest later. A full send buffer gives PENDING with count 0.
int32_t vsock_wrapSendTcp(int index, const void* data, uint32_t length, uint32_t* count)
{
    if (count != nullptr) {
        *count = 0;
    }
    const int fd = entryFd(index);
    if (fd < 0 || count == nullptr || (data == nullptr && length != 0)) {
        return VSOCK_E_PARAM;
    }
    // With MSG_NOSIGNAL a connection the peer has closed gives EPIPE, mapped to VSOCK_E_OBJ,
    // instead of a signal that would end the process.
    const ssize_t n = send(fd, data, length, MSG_NOSIGNAL);
    if (n < 0) {
        return mapErrno(kSend, errno);
    }
    *count = static_cast<uint32_t>(n);
    return 0;
}

// A result of 0 with count 0, for a size above 0, means that the peer has finished sending. No
// data yet is PENDING instead.
int32_t vsock_wrapRecvTcp(int index, void* buffer, uint32_t size, uint32_t* count)
{
    if (count != nullptr) {
        *count = 0;
    }
    const int fd = entryFd(index);
    if (fd < 0 || count == nullptr || buffer == nullptr) {
        return VSOCK_E_PARAM;
    }
    const ssize_t n = recv(fd, buffer, size, 0);
    if (n < 0) {
        return mapErrno(kRecv, errno);
    }
    *count = static_cast<uint32_t>(n);
    return 0;
}

// Returns 1 when the peer has ended or the connection has failed, 0 when not, and a VSOCK code on
// an error. It reads no data.
int32_t vsock_wrapPeerEnded(int index)
{
    const int fd = entryFd(index);
    if (fd < 0) {
        return VSOCK_E_PARAM;
    }
    // POLLRDHUP: the peer's end is seen even behind bytes not yet read.
    struct pollfd p = {fd, POLLRDHUP, 0};
    // A timeout of 0 makes this a plain query, so it can be asked without waiting.
    if (poll(&p, 1, 0) < 0) {
        return VSOCK_E_SYSTEM;
    }
    return (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 ? 1 : 0;
}

// Unlike the TCP call this returns the number of bytes sent, not 0, and count may be null.
int32_t vsock_wrapSendUdp(int index, const void* data, uint32_t length, const netc_endpoint* dest, uint32_t* count)
{
    if (count != nullptr) {
        *count = 0;
    }
    const int fd = entryFd(index);
    if (fd < 0 || dest == nullptr || (data == nullptr && length != 0)) {
        return VSOCK_E_PARAM;
    }
    sockaddr_storage sa;
    socklen_t len = 0;
    const int32_t rc = vsock_endpointToSockaddr(dest, &sa, &len);
    if (rc != 0) {
        return rc;
    }
    iovec iov;
    iov.iov_base = const_cast<void*>(data);
    iov.iov_len = length;
    // Room for one control message; cmsghdr alignment is needed because the buffer is accessed
    // through that type.
    alignas(cmsghdr) uint8_t control[CMSG_SPACE(sizeof(in_pktinfo))];
    memset(control, 0, sizeof(control));
    msghdr msg{};
    msg.msg_name = &sa;
    msg.msg_namelen = len;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    // The length must be set before CMSG_FIRSTHDR, which returns null when the buffer is too short
    // for a header.
    msg.msg_controllen = sizeof(control);
    cmsghdr* cm = CMSG_FIRSTHDR(&msg);
    cm->cmsg_level = IPPROTO_IP;
    cm->cmsg_type = IP_PKTINFO;
    cm->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    // Interface 0 names none and leaves the choice to routing.
    info.ipi_ifindex = 0;
    memcpy(&info.ipi_spec_dst, g_entries[index].local.addr, 4);
    // Copied rather than written through a pointer, since CMSG_DATA promises no alignment for the
    // structure.
    memcpy(CMSG_DATA(cm), &info, sizeof(info));
    const ssize_t n = sendmsg(fd, &msg, MSG_NOSIGNAL);
    if (n < 0) {
        return mapErrno(kSend, errno);
    }
    if (count != nullptr) {
        *count = static_cast<uint32_t>(n);
    }
    return static_cast<int32_t>(n);
}

// Takes one datagram per call. The sender is zeroed on a receive error, so no address of an
// earlier datagram is left in it.
int32_t vsock_wrapRecvUdp(int index, void* buffer, uint32_t size, netc_endpoint* sender, uint32_t* count)
{
    if (count != nullptr) {
        *count = 0;
    }
    const int fd = entryFd(index);
    if (fd < 0 || buffer == nullptr || sender == nullptr || count == nullptr) {
        return VSOCK_E_PARAM;
    }
    sockaddr_storage sa{};
    socklen_t len = sizeof(sa);
    // MSG_TRUNC gives the datagram's real length, so a cut one is told apart.
    const ssize_t n = recvfrom(fd, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&sa), &len);
    if (n < 0) {
        memset(sender, 0, sizeof(*sender));
        return mapErrno(kRecv, errno);
    }
    (void)vsock_sockaddrToEndpoint(reinterpret_cast<sockaddr*>(&sa), sender);
    *count = static_cast<uint32_t>(n);
    // With size 512 and a datagram of 700 bytes, the buffer holds the first 512, count is 700 and
    // the result is BUFSIZE. The rest is lost, as the datagram has left the queue.
    return static_cast<uint32_t>(n) > size ? VSOCK_E_BUFSIZE : 0;
}

// how 1 ends sending only, 2 ends both directions; ending only the receiving side is not offered.
int32_t vsock_wrap_shutdown(int index, int how)
{
    const int fd = entryFd(index);
    if (fd < 0) {
        return VSOCK_E_PARAM;
    }
    int sysHow = 0;
    if (how == 1) {
        sysHow = SHUT_WR;
    } else if (how == 2) {
        sysHow = SHUT_RDWR;
    } else {
        return VSOCK_E_PARAM;
    }
    return shutdown(fd, sysHow) < 0 ? mapErrno(kShutdown, errno) : 0;
}

// Shared body of joining and leaving; the option alone decides which of the two is done.
static int32_t membership(int index, const netc_addr* local, const netc_addr* group, int option)
{
    const int fd = entryFd(index);
    if (fd < 0 || local == nullptr || group == nullptr) {
        return VSOCK_E_PARAM;
    }
    // Only IPv4 groups are handled. Any other family returns 0 without a system call, so the
    // caller sees no error.
    if (local->family != NETC_AF_INET || group->family != NETC_AF_INET) {
        return 0;
    }
    ip_mreq mreq{};
    memcpy(&mreq.imr_multiaddr, group->addr, 4);
    // Leaving names the interface that was joined: with 0.0.0.0 the kernel
    // picks one by route, which may be another one or none at all.
    memcpy(&mreq.imr_interface, local->addr, 4);
    if (setsockopt(fd, IPPROTO_IP, option, &mreq, sizeof(mreq)) < 0) {
        return mapErrno(kSockopt, errno);
    }
    return 0;
}

int32_t vsock_wrapAddMulticast(int index, const netc_addr* local, const netc_addr* group)
{
    return membership(index, local, group, IP_ADD_MEMBERSHIP);
}

int32_t vsock_wrapDelMulticast(int index, const netc_addr* local, const netc_addr* group)
{
    return membership(index, local, group, IP_DROP_MEMBERSHIP);
}

// Fills out with the addresses of one interface and returns how many were written, or a VSOCK
// code. Number 0 is the loopback interface; 1 and up count the other interfaces that are up, in
// the order in which the system lists them.
int32_t vsock_wrapGetLocalAddr(int ifNumber, uint32_t family, netc_ifaddr* out, uint32_t capacity)
{
    if (ifNumber < 0 || (family != NETC_AF_NONE && family != NETC_AF_INET && family != NETC_AF_INET6) ||
        out == nullptr || capacity == 0) {
        return VSOCK_E_PARAM;
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) < 0) {
        return VSOCK_E_FAIL;
    }
    std::string name;
    if (ifNumber == 0) {
        for (ifaddrs* e = list; e != nullptr; e = e->ifa_next) {
            // The first loopback interface that is up is the one taken.
            if ((e->ifa_flags & IFF_UP) && (e->ifa_flags & IFF_LOOPBACK)) {
                name = e->ifa_name;
                break;
            }
        }
    } else {
        // getifaddrs gives one element per address, so a name can come up several times. With lo,
        // eth0, eth0, wlan0 the list becomes eth0, wlan0: number 1 is eth0 and number 2 wlan0.
        std::vector<std::string> names;
        for (ifaddrs* e = list; e != nullptr; e = e->ifa_next) {
            // Interfaces that are down are not counted, so a number can mean another interface
            // after one goes up or down.
            if (!(e->ifa_flags & IFF_UP) || (e->ifa_flags & IFF_LOOPBACK)) {
                continue;
            }
            bool seen = false;
            for (const std::string& n : names) {
                seen = seen || n == e->ifa_name;
            }
            if (!seen) {
                names.push_back(e->ifa_name);
            }
        }
        // A number beyond the list leaves the name empty, which ends in NOTEXIST below.
        if (static_cast<size_t>(ifNumber) <= names.size()) {
            name = names[static_cast<size_t>(ifNumber) - 1];
        }
    }
    if (name.empty()) {
        // The list belongs to this function and has to be freed on each way out after getifaddrs
        // succeeded.
        freeifaddrs(list);
        return VSOCK_E_NOTEXIST;
    }
    uint32_t written = 0;
    // Two passes put all IPv4 addresses before the IPv6 ones, whatever the system's order, so a
    // small capacity is used up by IPv4 first.
    const int passes[2] = {AF_INET, AF_INET6};
    for (int pass : passes) {
        // Skips the family the caller did not ask for; NETC_AF_NONE runs both passes.
        if ((pass == AF_INET && family == NETC_AF_INET6) || (pass == AF_INET6 && family == NETC_AF_INET)) {
            continue;
        }
        // Stops when out is full; further addresses are dropped without an error.
        for (ifaddrs* e = list; e != nullptr && written < capacity; e = e->ifa_next) {
            // Elements without an address do occur, so the null test has to come before the family
            // is read.
            if (!(e->ifa_flags & IFF_UP) || name != e->ifa_name || e->ifa_addr == nullptr ||
                e->ifa_addr->sa_family != pass) {
                continue;
            }
            netc_ifaddr& r = out[written++];
            memset(&r, 0, sizeof(r));
            if (pass == AF_INET) {
                r.family = NETC_AF_INET;
                memcpy(r.addr, &reinterpret_cast<sockaddr_in*>(e->ifa_addr)->sin_addr, 4);
                if (e->ifa_netmask != nullptr) {
                    // For IPv4 the mask field holds the four mask bytes in network order; for IPv6
                    // it holds a prefix length instead.
                    memcpy(&r.mask, &reinterpret_cast<sockaddr_in*>(e->ifa_netmask)->sin_addr, 4);
                }
            } else {
                const sockaddr_in6* in6 = reinterpret_cast<sockaddr_in6*>(e->ifa_addr);
                r.family = NETC_AF_INET6;
                memcpy(r.addr, &in6->sin6_addr, 16);
                // Tests for fe80::/10, the link-local range: FE 80 to FE BF pass, FE C0 does not.
                // Only these addresses need a scope to be unambiguous; for others it stays 0.
                if (r.addr[0] == 0xFE && (r.addr[1] & 0xC0) == 0x80) {
                    r.scope_id = in6->sin6_scope_id;
                }
                if (e->ifa_netmask != nullptr) {
                    const uint8_t* m = reinterpret_cast<const uint8_t*>(
                        &reinterpret_cast<sockaddr_in6*>(e->ifa_netmask)->sin6_addr);
                    uint32_t bits = 0;
                    // Counts the leading one bits of each byte up to the first zero byte. Eight
                    // bytes of FF followed by zeros give 64; a last byte of FC adds 6.
                    for (int i = 0; i < 16 && m[i] != 0; ++i) {
                        for (uint8_t b = m[i]; (b & 0x80) != 0; b = static_cast<uint8_t>(b << 1)) {
                            ++bits;
                        }
                    }
                    r.mask = bits;
                }
            }
        }
    }
    freeifaddrs(list);
    // Can be 0 when the interface exists but has no address of the wanted family.
    return static_cast<int32_t>(written);
}
