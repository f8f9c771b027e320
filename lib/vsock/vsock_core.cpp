// Socket core: the per-operation state machines. The caller side runs on
// the caller's thread and the event handlers on the socket task, both under
// the manager lock; owners are called back with that lock held.
#include "vsock/vsock_internal.h"

#include "jlib/jlib_log.h"

#include <string.h>

#include <vector>

namespace {

// Accept failures seen by this thread under the manager lock, not logged yet.
thread_local std::vector<int32_t> t_heldAcceptFailures;

// Called after a caller has armed an operation, so that the socket task takes notice of the new
// state.
void wake() { (void)vsock_socketApiWrapperSetEvent(nullptr); }

// Clears only the flag. _sock_setTimerMs starts a timer only while the flag is 0, so a finished
// operation must pass here or the next one would inherit its old deadline.
void stopTimer(uint32_t* running) { *running = 0; }

// Must be asked before callOwner, which calls the pointer without a test of its own.
bool hasCallback(const vsock_sock* sock)
{
    return (sock->opt.flags & NETC_SOCK_OPT_CALLBACK) != 0 && sock->opt.callback != nullptr;
}

void callOwner(const vsock_sock* sock, int id, uint32_t event, int32_t value)
{
    // The event lives on this stack frame, so the owner must copy what it needs before it returns.
    const netc_sock_cb_prm prm = {event, value};
    (void)sock->opt.callback(id, &prm);
}

// Record lookup shared by the caller-side functions.
int32_t activeSock(vsock_sock_manage* mng, int id, vsock_sock** out)
{
    vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    if (sock == nullptr) {
        return VSOCK_E_PARAM;
    }
    // _sock_isActive answers 0 for an active record, the reverse of what its name suggests.
    if (_sock_isActive(sock) != 0) {
        return VSOCK_E_NOTEXIST;
    }
    *out = sock;
    return 0;
}

// Both kinds use u.tcp, so sending, receiving and closing share the same code for them.
bool isTcpConnection(const vsock_sock* sock)
{
    return sock->role == VSOCK_ROLE_TCP_CLIENT || sock->role == VSOCK_ROLE_TCP_ACCEPTED;
}

bool isTcpClient(const vsock_sock* sock) { return sock->role == VSOCK_ROLE_TCP_CLIENT; }

// Asks for kind and role together: the kind is what the creator requested, while the role selects
// which part of u is in use.
bool isListener(const vsock_sock* sock)
{
    return sock->cre.kind == NETC_SOCK_TCP_SERVER && sock->role == VSOCK_ROLE_TCP_LISTEN;
}

bool isUdp(const vsock_sock* sock) { return sock->cre.kind == NETC_SOCK_UDP && sock->role == VSOCK_ROLE_UDP; }

// The checks every operation on an open socket makes: a record (else
// VSOCK_E_PARAM), active and with a descriptor (else VSOCK_E_NOTEXIST), of
// the wanted kind (else VSOCK_E_OBJ).
int32_t operableSock(vsock_sock_manage* mng, int id, bool (*wanted)(const vsock_sock*), vsock_sock** out)
{
    // out is filled before the descriptor and kind are checked, so callers must go by the returned
    // code and not by the pointer.
    const int32_t check = activeSock(mng, id, out);
    if (check < 0) {
        return check;
    }
    if ((*out)->descIndex < 0) {
        return VSOCK_E_NOTEXIST;
    }
    return wanted(*out) ? 0 : VSOCK_E_OBJ;
}

// ---- Send block (TCP, UDP and, for its timer, connect) ----

void reportSend(vsock_sock* sock, int id, vsock_send_block* send, uint32_t event, int32_t value)
{
    // The state is RESULT while the owner is called and goes to IDLE only afterwards. With a
    // callback the value travels in the event alone; without one it is kept in count until
    // busySend hands it out.
    send->state = VSOCK_OP_RESULT;
    stopTimer(&send->timerRunning);
    if (hasCallback(sock)) {
        callOwner(sock, id, event, value);
        send->state = VSOCK_OP_IDLE;
    } else {
        send->count = value;
    }
}

// Pick-up, context and time-out handling of a busy send block; returns
// true with *rc set when the call is answered here.
bool busySend(vsock_send_block* send, int32_t timeoutMs, const void* context, int32_t* rc)
{
    // An idle block answers nothing here, and the caller goes on to start a new send.
    if (send->state == VSOCK_OP_IDLE) {
        return false;
    }
    // The block belongs to the caller whose context started it. Another one is told
    // VSOCK_E_PENDING, and nothing of its request is queued.
    if (send->context != context) {
        *rc = VSOCK_E_PENDING;
        return true;
    }
    // A stored result is handed out once; the block is idle afterwards and the next call starts a
    // new send.
    if (send->state >= VSOCK_OP_RESULT) {
        *rc = send->count;
        send->state = VSOCK_OP_IDLE;
        stopTimer(&send->timerRunning);
        return true;
    }
    // The handlers in this file do not look at the timer, so a time-out shows when the caller
    // repeats the call. Bytes already handed to the system stay sent.
    if (_sock_chkTimerMs(timeoutMs, &send->timer, &send->timerRunning) == VSOCK_E_TIMEOUT) {
        send->state = VSOCK_OP_IDLE;
        stopTimer(&send->timerRunning);
        *rc = VSOCK_E_TIMEOUT;
        return true;
    }
    *rc = VSOCK_E_PENDING;
    return true;
}

// One step per writable event. A send of 1000 bytes of which 600 are taken stays RUNNING with
// count 600, and the next event offers the 400 from data + 600. Once all are taken the state is
// DONE, and the event after that reports the total.
int32_t tcpSendStep(vsock_sock* sock, int id)
{
    vsock_send_block* send = &sock->u.tcp.send;
    if (send->state == VSOCK_OP_RUNNING) {
        uint32_t n = 0;
        const int32_t rc = vsock_wrapSendTcp(sock->descIndex, send->data + send->count,
                                             send->length - static_cast<uint32_t>(send->count), &n);
        // The system can take nothing now; the block stays RUNNING and the next writable event
        // tries again.
        if (rc == VSOCK_E_PENDING) {
            return 0;
        }
        if (rc < 0) {
            reportSend(sock, id, send, NETC_SOCK_CB_SEND_TCP, rc);
            return rc;
        }
        send->count += static_cast<int32_t>(n);
        send->state = static_cast<uint32_t>(send->count) < send->length ? VSOCK_OP_RUNNING : VSOCK_OP_DONE;
    } else if (send->state == VSOCK_OP_DONE) {
        reportSend(sock, id, send, NETC_SOCK_CB_SEND_TCP, send->count);
    }
    return 0;
}

// ---- Receive block (TCP) ----

int32_t tcpRecvStep(vsock_sock* sock, int id)
{
    vsock_recv_block* recv = &sock->u.tcp.recv;
    // A readable event without an armed receive reads nothing, so the bytes stay with the system
    // until the owner asks for them.
    if (recv->state != VSOCK_OP_RUNNING) {
        return VSOCK_E_SYSTEM;
    }
    uint32_t n = 0;
    const int32_t rc = vsock_wrapRecvTcp(sock->descIndex, recv->data, recv->length, &n);
    if (rc == VSOCK_E_PENDING) {
        return 0;
    }
    // One value carries both outcomes: a negative failure code or the number of bytes. A single
    // successful read ends the operation, even when it brings fewer bytes than requested.
    const int32_t value = rc < 0 ? rc : static_cast<int32_t>(n);
    recv->state = VSOCK_OP_DONE;
    stopTimer(&recv->timerRunning);
    if (hasCallback(sock)) {
        // The state is still DONE during the call and becomes IDLE after it, so the owner has to
        // ask for each further receive. Without a callback, vsock_sock_core_recvTcp picks the
        // stored result up.
        callOwner(sock, id, NETC_SOCK_CB_RECV_TCP, value);
        recv->state = VSOCK_OP_IDLE;
    } else {
        recv->result = value;
    }
    return 0;
}

// ---- Connect ----

void reportConnect(vsock_sock* sock, int id, int32_t result)
{
    // Result and state are stored before the owner is told, so the record is already consistent
    // during the callback.
    sock->u.tcp.connectResult = result;
    sock->u.tcp.connectState = result < 0 ? VSOCK_CONNECT_FAILED : VSOCK_CONNECT_CONNECTED;
    // Connect borrows the timer of the send block. Left running, it would give the first send the
    // deadline of the connect.
    stopTimer(&sock->u.tcp.send.timerRunning);
    if (hasCallback(sock)) {
        callOwner(sock, id, NETC_SOCK_CB_CONNECT, result);
        // The event has delivered the failure, so the socket is ready for another connect. Without
        // a callback it stays FAILED until vsock_sock_core_connect has returned the result.
        if (result < 0) {
            sock->u.tcp.connectState = VSOCK_CONNECT_IDLE;
        }
    }
}

// ---- Accept ----

// Sets up an accepted connection's record and names it as the entry's owner.
int32_t takeAccepted(vsock_sock_manage* mng, int listenerId, vsock_sock* listener)
{
    // The caller has already counted the connection in liveConnections. When no record is free,
    // the descriptor is deleted and the count taken back, otherwise the listener could never be
    // closed.
    vsock_accept_block* acc = &listener->u.listen.accept;
    int newId = -1;
    const int32_t rc = vsock_sockManageGetFreeAccept(mng, &newId);
    if (rc < 0) {
        (void)vsock_wrapDeleteSock(acc->acceptedIndex);
        acc->acceptedIndex = -1;
        --acc->liveConnections;
        return rc;
    }
    (void)vsock_sock_createAccept(mng, newId, &acc->peer, acc->acceptedIndex, listenerId);
    (void)vsock_wrapSetOwnerSocketInfo(acc->acceptedIndex, mng, newId);
    // Written through the pointer given to the accept call, which may be null when the caller does
    // not want the address.
    if (acc->endpointOut != nullptr) {
        *acc->endpointOut = acc->peer;
    }
    // The new record owns the descriptor from here on; -1 marks that the listener no longer holds
    // one.
    acc->acceptedIndex = -1;
    return newId;
}

// ---- Event handlers ----

int32_t onUdpReadable(vsock_sock_manage*, int id, vsock_sock* sock, uint8_t)
{
    vsock_rx_udp_condition* rx = &sock->u.udp.rx;
    netc_endpoint sender;
    uint32_t n = 0;
    int32_t value = vsock_wrapRecvUdp(sock->descIndex, rx->buffer, sizeof(rx->buffer), &sender, &n);
    if (value == VSOCK_E_PENDING) {
        return 0;
    }
    if (value >= 0) {
        // An empty datagram is dropped: it is neither stored nor reported.
        if (n == 0) {
            return 0;
        }
        // When the ring has no room the new datagram is lost and the owner gets
        // VSOCK_E_NORESOURCE; those stored before it are kept.
        value = vsock_rxUdpConditionSetRxPacket(rx, rx->buffer, n, &sender) == 0 ? static_cast<int32_t>(n)
                                                                                  : VSOCK_E_NORESOURCE;
    }
    // A datagram longer than the buffer arrives here as VSOCK_E_BUFSIZE: it
    // was dropped, not stored cut.
    rx->state = VSOCK_RXCOND_UNTOLD;
    // The event carries only the size or the failure. The datagram itself waits in the ring for
    // vsock_socketManageGetUdpRxPacket, because the owner cannot fetch it from inside the
    // callback.
    if (hasCallback(sock)) {
        callOwner(sock, id, NETC_SOCK_CB_RECV_UDP, value);
        rx->state = VSOCK_RXCOND_READY;
    } else {
        rx->lastResult = value;
    }
    return 0;
}

// Makes the first attempt to send, since queueUdp only arms the block. One event sends the
// datagram and sets DONE; the next one reports the size.
int32_t onUdpWritable(vsock_sock_manage*, int id, vsock_sock* sock, uint8_t)
{
    vsock_send_block* send = &sock->u.udp.send;
    if (send->state == VSOCK_OP_RUNNING) {
        uint32_t n = 0;
        const int32_t rc = vsock_wrapSendUdp(sock->descIndex, send->data + send->count,
                                             send->length - static_cast<uint32_t>(send->count), &sock->u.udp.dest,
                                             &n);
        if (rc == VSOCK_E_PENDING) {
            return 0;
        }
        if (rc < 0) {
            reportSend(sock, id, send, NETC_SOCK_CB_SEND_UDP, rc);
            return rc;
        }
        send->count += static_cast<int32_t>(n);
        // DONE at once, without comparing count with length as TCP does: a datagram goes out in
        // one piece.
        send->state = VSOCK_OP_DONE;
    } else if (send->state == VSOCK_OP_DONE) {
        reportSend(sock, id, send, NETC_SOCK_CB_SEND_UDP, send->count);
    }
    return 0;
}

int32_t onListenReadable(vsock_sock_manage* mng, int id, vsock_sock* sock, uint8_t)
{
    vsock_accept_block* acc = &sock->u.listen.accept;
    // Without an armed accept the connection is left in the system's backlog.
    if (acc->state != VSOCK_ACCEPT_WAITING) {
        return 0;
    }
    int newIndex = -1;
    const int32_t rc = vsock_wrapAccept(sock->descIndex, &acc->peer, &newIndex);
    if (rc < 0) {
        // The accept stays armed for the next connection; the task goes on,
        // and logs the failure once the lock is released.
        if (rc != VSOCK_E_PENDING) {
            t_heldAcceptFailures.push_back(rc);
        }
        return rc;
    }
    acc->acceptedIndex = newIndex;
    acc->state = VSOCK_ACCEPT_ACCEPTED;
    // Counted before takeAccepted, because its failure path takes the count back. While the count
    // is not 0, closeSlot refuses to close the listener.
    ++acc->liveConnections;
    const int32_t result = takeAccepted(mng, id, sock);
    // The value is the new socket's id or, when no record was free, the negative code.
    if (hasCallback(sock)) {
        callOwner(sock, id, NETC_SOCK_CB_ACCEPT, result);
    }
    // One accept request yields one connection; the owner must ask again for the next.
    acc->state = VSOCK_ACCEPT_IDLE;
    stopTimer(&acc->timerRunning);
    return 0;
}

int32_t onTcpReadable(vsock_sock_manage*, int id, vsock_sock* sock, uint8_t) { return tcpRecvStep(sock, id); }

int32_t onAcceptedWritable(vsock_sock_manage*, int id, vsock_sock* sock, uint8_t) { return tcpSendStep(sock, id); }

int32_t onClientWritable(vsock_sock_manage*, int id, vsock_sock* sock, uint8_t)
{
    // While a connect is pending, the writable event means that it has ended, well or badly; the
    // system is asked which. Data is sent only from a later event on.
    if (sock->u.tcp.connectState == VSOCK_CONNECT_CONNECTING) {
        reportConnect(sock, id, vsock_wrapGetConnectResult(sock->descIndex));
        return 0;
    }
    if (sock->u.tcp.connectState == VSOCK_CONNECT_CONNECTED) {
        return tcpSendStep(sock, id);
    }
    return VSOCK_E_SYSTEM;
}

int32_t onClientException(vsock_sock_manage*, int id, vsock_sock* sock, uint8_t)
{
    if (sock->u.tcp.connectState == VSOCK_CONNECT_CONNECTING) {
        const int32_t rc = vsock_wrapGetConnectResult(sock->descIndex);
        // Only a failure is reported here. A result that is not negative is left to
        // onClientWritable, so success is told once.
        if (rc < 0) {
            reportConnect(sock, id, rc);
        }
    }
    return 0;
}

// Pending TCP send and receive of a connection being closed.
void closeTcpOperations(vsock_sock* sock, int id)
{
    vsock_send_block* send = &sock->u.tcp.send;
    vsock_recv_block* recv = &sock->u.tcp.recv;
    // Covers a send that is RUNNING or DONE but not yet reported. A RESULT still waiting to be
    // picked up lies above this range and is dropped without an event.
    if (send->state >= 1 && send->state <= VSOCK_OP_DONE) {
        // Set to IDLE before the owner is called, so the operation already counts as ended when
        // the event arrives.
        send->state = VSOCK_OP_IDLE;
        if (hasCallback(sock)) {
            callOwner(sock, id, NETC_SOCK_CB_SEND_TCP, VSOCK_E_NOTEXIST);
        }
    }
    send->state = VSOCK_OP_IDLE;
    if (recv->state >= 1 && recv->state <= VSOCK_OP_RUNNING) {
        recv->state = VSOCK_OP_IDLE;
        if (hasCallback(sock)) {
            callOwner(sock, id, NETC_SOCK_CB_RECV_TCP, VSOCK_E_NOTEXIST);
        }
    }
    recv->state = VSOCK_OP_IDLE;
}

// Closes the descriptor first, then tells the owner VSOCK_E_NOTEXIST for each operation still
// open, and clears the record last. The callbacks need the role, option and u of the record, so
// they must come before the clearing.
int32_t closeSlot(vsock_sock_manage* mng, int id, void*)
{
    vsock_sock* sock = nullptr;
    const int32_t check = activeSock(mng, id, &sock);
    if (check < 0) {
        return check;
    }
    int32_t rc = 0;
    switch (sock->role) {
    case VSOCK_ROLE_TCP_LISTEN:
        // Accepted records point to their listener. Refusing here keeps that pointer valid until
        // the last of them is closed.
        if (sock->u.listen.accept.liveConnections != 0) {
            return VSOCK_E_OBJ;
        }
        // Any other reference to the descriptor would keep the listener,
        // and its port, alive: listening ends here, whoever still holds it.
        (void)vsock_wrap_shutdown(sock->descIndex, 2);
        rc = _sock_core_close(sock);
        break;
    case VSOCK_ROLE_TCP_ACCEPTED:
        rc = _sock_core_close(sock);
        // close() releases the descriptor even when it reports an error.
        if (sock->u.tcp.listener != nullptr && sock->u.tcp.listener->u.listen.accept.liveConnections > 0) {
            --sock->u.tcp.listener->u.listen.accept.liveConnections;
        }
        closeTcpOperations(sock, id);
        break;
    case VSOCK_ROLE_UDP: {
        rc = _sock_core_close(sock);
        vsock_send_block* send = &sock->u.udp.send;
        const bool sendPending = send->state >= 1 && send->state <= VSOCK_OP_DONE;
        send->state = VSOCK_OP_IDLE;
        if (sendPending && hasCallback(sock)) {
            callOwner(sock, id, NETC_SOCK_CB_SEND_UDP, VSOCK_E_NOTEXIST);
        }
        // In a UDP socket, receiving counts as an open operation from creation on, so its owner is
        // told of the end even if it never asked for a datagram.
        const bool rxReady = sock->u.udp.rx.state >= 1 && sock->u.udp.rx.state <= VSOCK_RXCOND_READY;
        sock->u.udp.rx.state = 0;
        if (rxReady && hasCallback(sock)) {
            callOwner(sock, id, NETC_SOCK_CB_RECV_UDP, VSOCK_E_NOTEXIST);
        }
        break;
    }
    case VSOCK_ROLE_TCP_CLIENT:
        rc = _sock_core_close(sock);
        // A client has either a pending connect or, once connected, possible sends and receives;
        // only what applies is reported.
        if (sock->u.tcp.connectState == VSOCK_CONNECT_CONNECTING) {
            sock->u.tcp.connectState = VSOCK_CONNECT_IDLE;
            if (hasCallback(sock)) {
                callOwner(sock, id, NETC_SOCK_CB_CONNECT, VSOCK_E_NOTEXIST);
            }
        } else if (sock->u.tcp.connectState == VSOCK_CONNECT_CONNECTED) {
            closeTcpOperations(sock, id);
        }
        sock->u.tcp.connectState = VSOCK_CONNECT_IDLE;
        break;
    default:
        return VSOCK_E_OBJ;
    }
    // The descriptor is gone whatever close() answered, so the record is freed.
    sock->state = VSOCK_SOCK_FREE;
    sock->descIndex = -1;
    sock->role = VSOCK_ROLE_NONE;
    // Removes the pointers to the callers' data and to the listener, so the next socket in this
    // record starts without them.
    memset(&sock->u, 0, sizeof(sock->u));
    // The code of the close is passed on although the record is free already; the caller must not
    // delete the socket again because of a failure code.
    return rc;
}

// Filled by position, so the order must follow the members of vsock_sock_manage_ops. onTcpReadable
// stands twice because accepted and client connections receive alike.
const vsock_sock_manage_ops kOps = {
    vsock_sockManageGetElementDefault,
    closeSlot,
    onUdpReadable,
    onUdpWritable,
    onListenReadable,
    onTcpReadable,
    onAcceptedWritable,
    onTcpReadable,
    onClientWritable,
    onClientException,
};

// Ring of 32-bit words seen as bytes; parts wrap at any point.
const uint32_t kRingBytes = VSOCK_UDP_RING * 4u;

// Copies n bytes to the given word and returns the word after them, rounded up. With word 2 and n
// = 5, bytes 8 to 12 are written and the result is 4; the 3 padding bytes keep their old content.
uint32_t ringPut(vsock_rx_udp_condition* cond, uint32_t word, const void* src, uint32_t n)
{
    uint8_t* bytes = reinterpret_cast<uint8_t*>(cond->ring);
    const uint8_t* in = static_cast<const uint8_t*>(src);
    const uint32_t start = word * 4u;
    for (uint32_t i = 0; i < n; ++i) {
        bytes[(start + i) % kRingBytes] = in[i];
    }
    return (word + (n + 3u) / 4u) % VSOCK_UDP_RING;
}

// Mirror of ringPut with the same rounding. It does not move readIndex; the caller stores the
// returned position once the whole packet is taken.
uint32_t ringGet(const vsock_rx_udp_condition* cond, uint32_t word, void* dst, uint32_t n)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(cond->ring);
    uint8_t* out = static_cast<uint8_t*>(dst);
    const uint32_t start = word * 4u;
    for (uint32_t i = 0; i < n; ++i) {
        out[i] = bytes[(start + i) % kRingBytes];
    }
    return (word + (n + 3u) / 4u) % VSOCK_UDP_RING;
}

// Rounds up to whole words: (28 + 3) / 4 = 7.
const uint32_t kEndpointWords = (sizeof(netc_endpoint) + 3u) / 4u;
// 2 bytes of port, 2 of padding and 24 of address. Another size would change the layout of every
// stored packet.
static_assert(sizeof(netc_endpoint) == 28, "an endpoint fills 7 ring words");

}  // namespace

const vsock_sock_manage_ops* vsock_sockManageDefaultOps(void) { return &kOps; }

// ---- Ring ----

int32_t vsock_rxUdpConditionSetRxPacket(vsock_rx_udp_condition* cond, const void* payload, uint32_t length,
                                        const netc_endpoint* sender)
{
    if (cond == nullptr || sender == nullptr || (payload == nullptr && length != 0)) {
        return VSOCK_E_PARAM;
    }
    const uint32_t r = cond->readIndex;
    const uint32_t w = cond->writeIndex;
    // One word always stays unused, because equal indexes mean an empty ring. With readIndex 10
    // and writeIndex 4, words 4 to 8 are free: 10 - 4 - 1 = 5.
    const uint32_t freeWords = (w < r) ? r - w - 1u : r + VSOCK_UDP_RING - w - 1u;
    // A packet is the sender, one length word and the payload rounded up. 5 payload bytes need 7 +
    // 1 + 2 = 10 words.
    const uint32_t need = kEndpointWords + 1u + (length + 3u) / 4u;
    if (freeWords < need) {
        return VSOCK_E_NORESOURCE;
    }
    // The room was checked for the whole packet, so it is never stored in part. writeIndex moves
    // only after the last piece.
    uint32_t at = ringPut(cond, w, sender, sizeof(*sender));
    at = ringPut(cond, at, &length, 4u);
    cond->writeIndex = ringPut(cond, at, payload, length);
    return 0;
}

int32_t vsock_rxUdpConditionGetRxPacket(vsock_rx_udp_condition* cond, void* buffer, uint32_t size,
                                        netc_endpoint* sender)
{
    if (cond == nullptr) {
        return VSOCK_E_PARAM;
    }
    if (cond->readIndex == cond->writeIndex) {
        return VSOCK_E_NODATA;
    }
    netc_endpoint from;
    uint32_t length = 0;
    uint32_t at = ringGet(cond, cond->readIndex, &from, sizeof(from));
    at = ringGet(cond, at, &length, 4u);
    // readIndex has not moved yet, so a datagram that is too long for the buffer stays first in
    // the ring and can be fetched again with a larger one.
    if (length > size) {
        return VSOCK_E_BUFSIZE;
    }
    if (buffer == nullptr && length != 0) {
        return VSOCK_E_PARAM;
    }
    // This removes the packet: the new position lies behind its padded payload.
    cond->readIndex = ringGet(cond, at, buffer, length);
    if (sender != nullptr) {
        *sender = from;
    }
    return static_cast<int32_t>(length);
}

// ---- Timers ----

int32_t _sock_setTimerMs(int32_t timeoutMs, T_OSF_SVC_MSTIMER* timer, uint32_t* running)
{
    // Neither -1 (no limit) nor 0 starts a timer. A timer already running is left alone, so
    // repeated calls do not push the deadline back.
    if (*running == 0 && timeoutMs != -1 && timeoutMs != 0) {
        *running = 1;
        (void)oswrap_svcStartOneshotTimerMs(timer, static_cast<unsigned int>(timeoutMs));
    }
    return 0;
}

int32_t _sock_chkTimerMs(int32_t timeoutMs, T_OSF_SVC_MSTIMER* timer, uint32_t* running)
{
    // While a timer runs it alone decides, and the time-out passed with this call is not looked
    // at.
    if (*running != 0) {
        return oswrap_svcCheckOneshotTimerMs(timer) == 0 ? 0 : VSOCK_E_TIMEOUT;
    }
    // No timer is running here. 0 means the caller will not wait, so it is a time-out at once; -1
    // means no limit. Other values give VSOCK_E_OBJ, which the callers in this file treat as still
    // waiting, since they compare with VSOCK_E_TIMEOUT only.
    if (timeoutMs == 0) {
        return VSOCK_E_TIMEOUT;
    }
    return timeoutMs == -1 ? 0 : VSOCK_E_OBJ;
}

// ---- Caller side ----

int32_t vsock_sock_core_create(vsock_sock_manage* mng, int id, const netc_sock_cre_prm* prm,
                               const netc_sock_opt* opt, void* user)
{
    (void)user;
    vsock_sock* sock = vsock_sockManageGetSocket(mng, id);
    if (sock == nullptr || prm == nullptr || opt == nullptr) {
        return VSOCK_E_PARAM;
    }
    // 0 means the record may be used, as with _sock_isActive.
    if (_sock_isFreeForCreate(sock) != 0) {
        return VSOCK_E_OBJ;
    }
    sock->state = VSOCK_SOCK_RESERVED;
    (void)vsock_sock_setConfig(sock, prm, opt);
    int index = -1;
    const int32_t rc = vsock_wrapCreateSock(&index, prm, opt);
    // Puts the record back among the free ones, so a failed creation does not use it up.
    if (rc < 0) {
        sock->state = VSOCK_SOCK_FREE;
        sock->descIndex = -1;
        sock->role = VSOCK_ROLE_NONE;
        return rc;
    }
    (void)vsock_wrapSetOwnerSocketInfo(index, mng, id);
    // The role lies outside u and survives this; the tests below depend on it.
    memset(&sock->u, 0, sizeof(sock->u));
    if (sock->role == VSOCK_ROLE_TCP_LISTEN) {
        // 0 is a valid index, so the cleared field must be set to -1 to say that no connection is
        // held.
        sock->u.listen.accept.acceptedIndex = -1;
    } else if (sock->role == VSOCK_ROLE_UDP) {
        sock->u.udp.rx.state = VSOCK_RXCOND_READY;
    }
    sock->descIndex = index;
    // Set last, when descriptor and operation state are complete, because ACTIVE is what opens the
    // record to the other operations.
    sock->state = VSOCK_SOCK_ACTIVE;
    // A UDP socket receives without being asked, so the task has to know of it at once. TCP
    // sockets wake it when their first operation is armed.
    if (sock->role == VSOCK_ROLE_UDP) {
        wake();
    }
    return 0;
}

int32_t vsock_sock_core_connect(vsock_sock_manage* mng, int id, const netc_endpoint* remote, int32_t timeoutMs,
                                const void* context)
{
    vsock_sock* sock = nullptr;
    const int32_t check = operableSock(mng, id, isTcpClient, &sock);
    if (check < 0) {
        return check;
    }
    switch (sock->u.tcp.connectState) {
    case VSOCK_CONNECT_IDLE: {
        sock->u.tcp.send.context = context;
        const int32_t rc = vsock_wrapConnect(sock->descIndex, remote);
        // The connection stood at once: the answer is the return value alone, and no connect event
        // follows.
        if (rc == 0) {
            sock->u.tcp.connectState = VSOCK_CONNECT_CONNECTED;
            sock->u.tcp.connectResult = 0;
            return 0;
        }
        if (rc == VSOCK_E_PENDING) {
            sock->u.tcp.connectState = VSOCK_CONNECT_CONNECTING;
            wake();
            (void)_sock_setTimerMs(timeoutMs, &sock->u.tcp.send.timer, &sock->u.tcp.send.timerRunning);
        }
        return rc;
    }
    case VSOCK_CONNECT_CONNECTING:
        if (_sock_chkTimerMs(timeoutMs, &sock->u.tcp.send.timer, &sock->u.tcp.send.timerRunning) ==
            VSOCK_E_TIMEOUT) {
            // Only the record returns to IDLE; the descriptor stays open and is not replaced.
            sock->u.tcp.connectState = VSOCK_CONNECT_IDLE;
            stopTimer(&sock->u.tcp.send.timerRunning);
            return VSOCK_E_TIMEOUT;
        }
        return VSOCK_E_PENDING;
    // The connect has ended. Success is answered with 0 on each further call; a failure is
    // returned once and then makes room for another attempt.
    default: {
        const int32_t result = sock->u.tcp.connectResult;
        if (result < 0) {
            sock->u.tcp.connectState = VSOCK_CONNECT_IDLE;
        }
        return result;
    }
    }
}

int32_t vsock_sock_core_accept(vsock_sock_manage* mng, int id, netc_endpoint* peer, int32_t timeoutMs,
                               const void* context)
{
    vsock_sock* sock = nullptr;
    const int32_t check = operableSock(mng, id, isListener, &sock);
    if (check < 0) {
        return check;
    }
    vsock_accept_block* acc = &sock->u.listen.accept;
    switch (acc->state) {
    case VSOCK_ACCEPT_IDLE:
        // Stored before the state changes to WAITING, since onListenReadable writes the peer's
        // address through endpointOut.
        acc->context = context;
        acc->endpointOut = peer;
        (void)_sock_setTimerMs(timeoutMs, &acc->timer, &acc->timerRunning);
        acc->state = VSOCK_ACCEPT_WAITING;
        wake();
        return VSOCK_E_PENDING;
    case VSOCK_ACCEPT_WAITING:
        if (acc->context != context) {
            return VSOCK_E_PENDING;
        }
        if (_sock_chkTimerMs(timeoutMs, &acc->timer, &acc->timerRunning) == VSOCK_E_TIMEOUT) {
            // With the state IDLE, onListenReadable no longer accepts, so nothing is written to
            // the caller's endpoint after the time-out.
            acc->state = VSOCK_ACCEPT_IDLE;
            stopTimer(&acc->timerRunning);
            return VSOCK_E_TIMEOUT;
        }
        return VSOCK_E_PENDING;
    case VSOCK_ACCEPT_ACCEPTED: {
        if (acc->context != context) {
            return VSOCK_E_PENDING;
        }
        acc->state = VSOCK_ACCEPT_IDLE;
        if (acc->acceptedIndex < 0) {
            return VSOCK_E_SYSTEM;
        }
        return takeAccepted(mng, id, sock);
    }
    default:
        return VSOCK_E_PENDING;
    }
}

int32_t vsock_sock_core_sendTcp(vsock_sock_manage* mng, int id, const void* data, uint32_t length,
                                int32_t timeoutMs, const void* context)
{
    vsock_sock* sock = nullptr;
    const int32_t check = operableSock(mng, id, isTcpConnection, &sock);
    if (check < 0) {
        return check;
    }
    vsock_send_block* send = &sock->u.tcp.send;
    int32_t rc = 0;
    if (busySend(send, timeoutMs, context, &rc)) {
        return rc;
    }
    send->context = context;
    send->data = static_cast<const uint8_t*>(data);
    send->length = length;
    send->count = 0;
    uint32_t n = 0;
    // The first attempt runs on the caller's thread; the rest is left to the socket task.
    rc = vsock_wrapSendTcp(sock->descIndex, data, length, &n);
    if (rc == 0) {
        send->count = static_cast<int32_t>(n);
        // Even when all bytes were taken the answer is VSOCK_E_PENDING, so the total always
        // arrives as an event from the task. With length 1000 and n = 600 the block is RUNNING and
        // the task goes on at byte 600.
        send->state = n < length ? VSOCK_OP_RUNNING : VSOCK_OP_DONE;
        wake();
        rc = VSOCK_E_PENDING;
    } else if (rc == VSOCK_E_PENDING) {
        send->state = VSOCK_OP_RUNNING;
        wake();
    } else {
        send->state = VSOCK_OP_RESULT;
        send->count = 0;
    }
    (void)_sock_setTimerMs(timeoutMs, &send->timer, &send->timerRunning);
    return rc;
}

int32_t vsock_sock_core_recvTcp(vsock_sock_manage* mng, int id, void* buffer, uint32_t length,
                                int32_t timeoutMs, const void* context)
{
    vsock_sock* sock = nullptr;
    const int32_t check = operableSock(mng, id, isTcpConnection, &sock);
    if (check < 0) {
        return check;
    }
    vsock_recv_block* recv = &sock->u.tcp.recv;
    // Nothing is read on the caller's thread: the call only arms the block, and tcpRecvStep fills
    // the buffer at the next readable event.
    if (recv->state == VSOCK_OP_IDLE) {
        recv->context = context;
        recv->data = static_cast<uint8_t*>(buffer);
        recv->length = length;
        recv->state = VSOCK_OP_RUNNING;
        wake();
        (void)_sock_setTimerMs(timeoutMs, &recv->timer, &recv->timerRunning);
        return VSOCK_E_PENDING;
    }
    if (recv->context != context) {
        return VSOCK_E_PENDING;
    }
    if (recv->state == VSOCK_OP_DONE) {
        // The bytes were received straight into the caller's buffer; the
        // record's own buffer holds nothing of them and is not copied.
        recv->state = VSOCK_OP_IDLE;
        stopTimer(&recv->timerRunning);
        return recv->result;
    }
    if (_sock_chkTimerMs(timeoutMs, &recv->timer, &recv->timerRunning) == VSOCK_E_TIMEOUT) {
        // An idle block makes tcpRecvStep leave the data alone, so the buffer is no longer written
        // to after the time-out.
        recv->state = VSOCK_OP_IDLE;
        stopTimer(&recv->timerRunning);
        return VSOCK_E_TIMEOUT;
    }
    return VSOCK_E_PENDING;
}

// Must run on the thread that handled the events, because the list is per thread, and after the
// manager lock is released, so that logging does not hold up other callers.
void vsock_writeHeldLog(void)
{
    std::vector<int32_t> failures;
    // Empties the thread's list in one step, so each failure is written once.
    failures.swap(t_heldAcceptFailures);
    for (int32_t rc : failures) {
        J_DEVICELOG("[W] vsock onListenReadable - accept failed (0x%08X)\n", static_cast<unsigned>(rc));
    }
}

int32_t vsock_sock_core_peerEnded(vsock_sock_manage* mng, int id)
{
    vsock_sock* sock = nullptr;
    const int32_t check = operableSock(mng, id, isTcpConnection, &sock);
    return check < 0 ? check : vsock_wrapPeerEnded(sock->descIndex);
}

static int32_t udpSock(vsock_sock_manage* mng, int id, vsock_sock** out)
{
    return operableSock(mng, id, isUdp, out);
}

static int32_t queueUdp(vsock_sock* sock, const void* data, uint32_t length, const netc_endpoint* dest,
                        int32_t timeoutMs)
{
    vsock_send_block* send = &sock->u.udp.send;
    // The destination is copied and may go out of scope after the call. The payload is kept by
    // pointer only and must stay valid until the send is reported.
    sock->u.udp.dest = *dest;
    send->state = VSOCK_OP_RUNNING;
    send->data = static_cast<const uint8_t*>(data);
    send->length = length;
    send->count = 0;
    wake();
    (void)_sock_setTimerMs(timeoutMs, &send->timer, &send->timerRunning);
    return VSOCK_E_PENDING;
}

int32_t vsock_wrappedSocketSocketSendUdp(vsock_sock_manage* mng, int id, const void* data, uint32_t length,
                                         const netc_endpoint* dest, int32_t timeoutMs)
{
    vsock_sock* sock = nullptr;
    const int32_t check = udpSock(mng, id, &sock);
    if (check < 0) {
        return check;
    }
    if (dest == nullptr || data == nullptr) {
        return VSOCK_E_PARAM;
    }
    // This variant takes no context, so it cannot tell a repeated call from a new one: a datagram
    // still in progress gives VSOCK_E_OBJ. vsock_sock_core_sendUdp lets the same caller pick up
    // the result instead.
    if (sock->u.udp.send.state != VSOCK_OP_IDLE) {
        return VSOCK_E_OBJ;
    }
    return queueUdp(sock, data, length, dest, timeoutMs);
}

int32_t vsock_sock_core_sendUdp(vsock_sock_manage* mng, int id, const void* data, uint32_t length,
                                const netc_endpoint* dest, int32_t timeoutMs, const void* context)
{
    vsock_sock* sock = nullptr;
    int32_t rc = udpSock(mng, id, &sock);
    if (rc < 0) {
        return rc;
    }
    if (dest == nullptr || data == nullptr) {
        return VSOCK_E_PARAM;
    }
    // Overwrites rc with the answer when the block is busy; otherwise rc is not used again.
    if (busySend(&sock->u.udp.send, timeoutMs, context, &rc)) {
        return rc;
    }
    sock->u.udp.send.context = context;
    return queueUdp(sock, data, length, dest, timeoutMs);
}

int32_t vsock_socketManageGetUdpRxPacket(vsock_sock_manage* mng, int id, void* buffer, uint32_t size,
                                         netc_endpoint* sender)
{
    vsock_sock* sock = nullptr;
    const int32_t check = udpSock(mng, id, &sock);
    if (check < 0) {
        return check;
    }
    return vsock_rxUdpConditionGetRxPacket(&sock->u.udp.rx, buffer, size, sender);
}

uint8_t* vsock_sock_core_getRxBuf(vsock_sock_manage* mng, int id, uint32_t* size)
{
    vsock_sock* sock = nullptr;
    // Set first, so that each failure below leaves the size at 0 beside the null pointer.
    if (size != nullptr) {
        *size = 0;
    }
    if (activeSock(mng, id, &sock) < 0 || sock->descIndex < 0 || !isTcpConnection(sock)) {
        return nullptr;
    }
    if (size != nullptr) {
        *size = VSOCK_TCP_RXBUF;
    }
    // Points into the record itself, so it must not be used after the socket is closed. Receives
    // go to the caller's own buffer and do not fill this one.
    return sock->u.tcp.recv.buffer;
}

static int32_t walkMulticast(vsock_sock_manage* mng, const netc_addr* group, bool join)
{
    if (mng == nullptr || group == nullptr) {
        return VSOCK_E_PARAM;
    }
    bool any = false;
    int32_t rc = 0;
    for (uint32_t i = 0; i < mng->count; ++i) {
        vsock_sock* sock = &mng->records[i];
        if (sock->state != VSOCK_SOCK_ACTIVE || sock->role != VSOCK_ROLE_UDP) {
            continue;
        }
        // Notes that there was a socket to act on, whatever the system answers for it.
        any = true;
        rc = join ? vsock_wrapAddMulticast(sock->descIndex, &sock->cre.local, group)
                  : vsock_wrapDelMulticast(sock->descIndex, &sock->cre.local, group);
    }
    // Without an open UDP socket a join is a success with nothing done, while a leave gives
    // VSOCK_E_OBJ.
    return (any || join) ? rc : VSOCK_E_OBJ;
}

int32_t vsock_sockMng_addMulticast(vsock_sock_manage* mng, int ifNumber, const netc_addr* group)
{
    (void)ifNumber;
    return walkMulticast(mng, group, true);
}

int32_t vsock_sockMng_delMulticast(vsock_sock_manage* mng, int ifNumber, const netc_addr* group)
{
    (void)ifNumber;
    return walkMulticast(mng, group, false);
}

// Closes the descriptor only. State, role and descIndex stay as they are, and the caller resets
// them, as closeSlot does after its callbacks.
int32_t _sock_core_close(vsock_sock* sock)
{
    if (sock == nullptr) {
        return VSOCK_E_PARAM;
    }
    return vsock_wrapDeleteSock(sock->descIndex);
}
