/*
 * Carries a TCP stream between the owner's calls and the socket layer. send() fills a queue and
 * receive() drains one, while requestSend() and requestReceive() hand fixed blocks to the socket
 * layer. Results, whether returned at once or reported later, go through onSent() and
 * onReceived(), which raise an event. The delivery pass in runCallbackSub() then acts on it: it
 * moves the bytes, calls the owner and starts the next transfer. A block must stay untouched while
 * its transfer is pending; m_IsSending guards the send block, and the receive block is requested
 * again only after it has been emptied into the queue.
 */
#include "VCom/VComAbstractTcpSocket.h"

#include "VCom/VComSupport.h"
#include "jlib/JHeap.h"

namespace VCOM {

// m_pSendPosition is initialized from m_pSendBuff, which works only because the class declares
// m_pSendBuff before it. Keep that order when adding members.
VComAbstractTcpSocket::VComAbstractTcpSocket()
    : m_pReceiveBuff(JLIB::JNew<unsigned char>(0, "VComAbstractSocket::m_pReceiveBuff", kChunkSize)),
      m_pSendBuff(JLIB::JNew<unsigned char>(0, "VComAbstractSocket::m_pSendBuff", kChunkSize)),
      m_pSendPosition(m_pSendBuff),
      m_SendRemain(0)
{
    (void)m_ReceiveStream.initialize(0, kQueueSize);
    (void)m_SendStream.initialize(0, kQueueSize);
}

VComAbstractTcpSocket::~VComAbstractTcpSocket()
{
    // Closed first, so the socket layer writes no more into the blocks.
    (void)runDisconnect(true);
    if (m_pReceiveBuff != nullptr) {
        JLIB::JDelete(m_pReceiveBuff);
    }
    if (m_pSendBuff != nullptr) {
        JLIB::JDelete(m_pSendBuff);
    }
}

unsigned int VComAbstractTcpSocket::receive(unsigned char* data, unsigned int size, unsigned int& received)
{
    received = 0;
    if (data == nullptr) {
        return kVComInvalid;
    }
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    // With size 0, or with an empty queue, taken stays 0 and the call returns 0 without raising an
    // event.
    unsigned int taken = 0;
    if (size != 0) {
        (void)m_ReceiveStream.pop(data, size, &taken);
    }
    received = taken;
    if (taken == 0) {
        return 0;
    }
    (void)raise(VComSocketCallbackParam::kDataRemains);
    // Having taken bytes is reason enough to raise kDataRemains, even if the queue is now empty.
    // The next pass then calls onReceived again, so an owner that reads once per callback is
    // called until a read yields nothing.
    return kVComMoreData;
}

unsigned int VComAbstractTcpSocket::send(const unsigned char* data, unsigned int size, unsigned int& sent)
{
    sent = 0;
    if (data == nullptr || size == 0) {
        return kVComInvalid;
    }
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    const unsigned int room = m_SendStream.getRemainSize();
    // Only what fits is queued. With 5000 bytes of room and a size of 8000, sent becomes 5000 and
    // the result is kVComNotTaken; the caller must offer only the last 3000 again, because the
    // first 5000 will go out.
    const unsigned int n = size < room ? size : room;
    if (n != 0 && m_SendStream.pushAll(data, n) == 0) {
        sent = n;
    }
    // Called even if nothing was queued, so that bytes already waiting get moving when no send is
    // in flight.
    const unsigned int rc = requestSend();
    return sent == size ? rc : kVComNotTaken;
}

unsigned int VComAbstractTcpSocket::getRemainSendBuff() const { return m_SendStream.getRemainSize(); }

// A plain TCP base has nothing to do on a connect or an accept. A socket type that makes
// connections overrides this, as the client socket does.
unsigned int VComAbstractTcpSocket::onConnected(int) { return kVComNoEvent; }

unsigned int VComAbstractTcpSocket::onAccepted(int, int) { return kVComNoEvent; }

unsigned int VComAbstractTcpSocket::onDisconnected(int)
{
    // Without a socket there is no link to end, and no pass would take the
    // event before the next link, which it would end at once. The owner is
    // woken all the same, as by any stop.
    return raise(m_Handle >= 0 ? VComSocketCallbackParam::kDisconnected : 0);
}

unsigned int VComAbstractTcpSocket::onReceived(int result)
{
    // Only the result is passed on here. The bytes stay in m_pReceiveBuff until deliverReceived()
    // moves them during a delivery pass.
    return raise(VComSocketCallbackParam::kReceived, &m_CallbackParam.m_ReceiveResult, result);
}

unsigned int VComAbstractTcpSocket::onSent(int result)
{
    if (result >= 0) {
        // The count is limited to m_SendRemain so that the position cannot run past the chunk or
        // the unsigned remainder wrap. For a chunk of 10000 and a result of 4000, the position
        // moves on by 4000 and 6000 remain. A negative result leaves both as they were.
        const unsigned int n = static_cast<unsigned int>(result) < m_SendRemain ? static_cast<unsigned int>(result)
                                                                                : m_SendRemain;
        m_pSendPosition += n;
        m_SendRemain -= n;
    }
    return raise(VComSocketCallbackParam::kSent, &m_CallbackParam.m_SendResult, result);
}

unsigned int VComAbstractTcpSocket::requestReceive()
{
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    const int32_t rc = vsock_wrappedSocketRecvTcp(m_SocketId, m_pReceiveBuff, kChunkSize, -1);
    if (rc == VSOCK_E_PENDING) {
        return kVComInProgress;
    }
    // An immediate result takes the same route as a later one, as an event for the next pass, so
    // the queue is filled in one place only. A result of 0 also goes this way and ends in
    // reportReceiveEnd().
    if (rc >= 0) {
        (void)onReceived(rc);
        return 0;
    }
    return errorOccurred(TcpReceive, rc);
}

unsigned int VComAbstractTcpSocket::requestSend()
{
    if (m_pSendBuff == nullptr) {
        return kVComNoBuffer;
    }
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    // The pending chunk still occupies m_pSendBuff, and popping another would overwrite it. Newly
    // queued bytes wait until deliverSent() clears the flag and calls this method again.
    if (m_IsSending) {
        return 0;
    }
    while (!m_SendStream.isEmpty()) {
        unsigned int count = 0;
        (void)m_SendStream.pop(m_pSendBuff, kChunkSize, &count);
        m_pSendPosition = m_pSendBuff;
        m_SendRemain = count;
        const int32_t rc = vsock_wrappedSocketSendTcp(m_SocketId, m_pSendBuff, count, -1);
        if (rc == VSOCK_E_PENDING) {
            m_IsSending = true;
            return kVComInProgress;
        }
        (void)onSent(rc);
        if (rc < 0) {
            return errorOccurred(Send, rc);
        }
    }
    return 0;
}

// VSOCK_E_PENDING serves here as a mark for a block held back by an earlier pass, whose length is
// in m_PendingReceiveSize. With 10000 bytes received and 7000 bytes of room, the block is held and
// the event raised again; once the owner has read 3000 bytes, a later pass queues the block whole
// and requests the next.
bool VComAbstractTcpSocket::deliverReceived(IVComCallback& callback, signed char sessionId, int result)
{
    if (result > 0 || result == VSOCK_E_PENDING) {
        const unsigned int n = result == VSOCK_E_PENDING ? m_PendingReceiveSize : static_cast<unsigned int>(result);
        if (n > m_ReceiveStream.getRemainSize()) {
            // Held back: nothing more is read from the socket until the owner
            // has made room, so TCP flow control reaches the peer.
            m_PendingReceiveSize = n;
            (void)callback.onReceived(m_UserId, sessionId);
            (void)onReceived(VSOCK_E_PENDING);
        } else {
            if (n != 0) {
                (void)m_ReceiveStream.pushAll(m_pReceiveBuff, n);
            }
            m_PendingReceiveSize = 0;
            (void)callback.onReceived(m_UserId, sessionId);
            (void)requestReceive();
        }
        return true;
    }
    reportReceiveEnd(callback, sessionId, result);
    return false;
}

void VComAbstractTcpSocket::deliverSent(IVComCallback& callback, signed char sessionId, int result)
{
    if (result > 0 || result == VSOCK_E_PENDING) {
        if (m_SendRemain == 0) {
            // Cleared before the callback and before requestSend(), which returns at once while it
            // is set. The owner can thus send from within onSent.
            m_IsSending = false;
            (void)callback.onSent(m_UserId, sessionId);
            (void)requestSend();
            return;
        }
        const int32_t rc = vsock_wrappedSocketSendTcp(m_SocketId, m_pSendPosition, m_SendRemain, -1);
        if (rc == VSOCK_E_PENDING) {
            m_IsSending = true;
        } else {
            // Part of the chunk is still unsent, so the flag keeps requestSend() away from the
            // block until a later pass has sent the rest from m_pSendPosition.
            if (rc >= 0 && static_cast<unsigned int>(rc) < m_SendRemain) {
                m_IsSending = true;
            }
            (void)onSent(rc);
        }
        return;
    }
    // A failed chunk is given up and the sending state cleared, so that the
    // queued bytes and later sends still go out.
    m_IsSending = false;
    m_SendRemain = 0;
    reportSendFailure(callback, sessionId, result);
    // Checked after the failure has been reported, so the queue is restarted only if the
    // connection is still open by then.
    if (m_State == kStateOpen) {
        (void)requestSend();
    }
}

unsigned int VComAbstractTcpSocket::runCallbackSub(IVComCallback& callback, signed char sessionId,
                                                   VComSocketCallbackParam& param)
{
    typedef VComSocketCallbackParam P;
    // Connection events come before data events, so data arriving in the same pass finds the
    // socket open. The state is set before the callback because send() and requestReceive() refuse
    // any other state.
    if (param.checkFlag(P::kConnected)) {
        m_State = kStateOpen;
        VComDebugOutput("[%d][%d]OnConnected\n", m_UserId, sessionId);
        (void)callback.onConnected(m_UserId, sessionId);
        (void)requestReceive();
    }
    if (param.checkFlag(P::kConnectionFailed)) {
        (void)runDisconnect(false);
        VComDebugOutput("[%d][%d]OnConnectionFailed - [errCode = %d]\n", m_UserId, sessionId, param.m_ConnectionError);
        (void)callback.onConnectionFailed(m_UserId, sessionId, static_cast<ConnectionError>(param.m_ConnectionError));
        // Reset only after m_ConnectionError has been read for the trace and the callback. Events
        // left over from the failed attempt are dropped with it.
        param.initialize();
    }
    if (param.checkFlag(P::kDisconnected)) {
        (void)runDisconnect(false);
        param.initialize();
        VComDebugOutput("[%d][%d]OnDisconnected\n", m_UserId, sessionId);
        (void)callback.onDisconnected(m_UserId, sessionId);
    }
    // When the receive ended the connection, the reset keeps the checks below from acting on
    // events of the old link.
    if (param.checkFlag(P::kReceived) && !deliverReceived(callback, sessionId, param.m_ReceiveResult)) {
        param.initialize();
    }
    if (param.checkFlag(P::kDataRemains)) {
        (void)callback.onReceived(m_UserId, sessionId);
    }
    if (param.checkFlag(P::kSent)) {
        deliverSent(callback, sessionId, param.m_SendResult);
    }
    return 0;
}

}  // namespace VCOM
