/*
 * Carries single datagrams between the owner and the socket layer. After listen opens the socket,
 * sendTo stores the destination that each later send uses, and receive stores the sender that
 * receiveFrom returns. Completions arrive through onReceived and onSent, which only record a
 * result; runCallbackSub turns the recorded results into owner callbacks. A pending send holds the
 * one send buffer until that pass clears m_IsSending.
 */
#include "VCom/VComUdpSocket.h"

#include "VCom/VComSupport.h"
#include "jlib/JHeap.h"

#include <string.h>

namespace VCOM {

VComUdpSocket::VComUdpSocket()
    : m_SourcePort(0),
      m_pSendBuff(JLIB::JNew<unsigned char>(0, "VComAbstractSocket::m_pSendBuff", kMaxDatagram)),
      m_pSendPosition(m_pSendBuff),
      m_SendRemain(0)
{
}

VComUdpSocket::~VComUdpSocket()
{
    (void)runDisconnect(true);
    // Freed only after runDisconnect, because a pending send was handed a pointer to this memory.
    if (m_pSendBuff != nullptr) {
        JLIB::JDelete(m_pSendBuff);
    }
}

unsigned int VComUdpSocket::listen(const VComSocketAddress& local, unsigned short port)
{
    if (m_State != kStateClosed) {
        return kVComWrongState;
    }
    const unsigned int opened = openSocket(NETC_SOCK_UDP, local, port);
    if (opened != 0) {
        return opened;
    }
    m_SocketType = kTypeServerOrUdp;
    m_State = kStateOpen;
    return 0;
}

unsigned int VComUdpSocket::sendTo(const VComSocketAddress& address, unsigned short port)
{
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    // Address and port change under the lock send takes to copy them, so a datagram never goes to
    // a new address with the old port.
    enterCriticalSection();
    m_Destination = address;
    m_DestinationPort = port;
    leaveCriticalSection();
    return 0;
}

// Gives the sender of the last successful receive; after a failed read it is the initialized
// address and port 0.
unsigned int VComUdpSocket::receiveFrom(VComSocketAddress& address, unsigned short& port)
{
    address = m_Source;
    port = m_SourcePort;
    return 0;
}

unsigned int VComUdpSocket::getRemainSendBuff() const
{
    // All or nothing: 1472 while idle, 0 while a datagram is pending, since datagrams are not
    // queued here.
    return (m_pSendBuff == nullptr || m_IsSending) ? 0 : kMaxDatagram;
}

unsigned int VComUdpSocket::send(const unsigned char* data, unsigned int size, unsigned int& sent)
{
    sent = 0;
    if (data == nullptr || size == 0) {
        return kVComInvalid;
    }
    if (m_pSendBuff == nullptr) {
        return kVComNoBuffer;
    }
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    // A datagram is never split: 1472 bytes are taken, 1473 are refused with sent left at 0.
    if (m_IsSending || size > kMaxDatagram) {
        return kVComNotTaken;
    }
    // The copy lets the caller reuse its data as soon as send returns, even while the datagram is
    // still pending.
    memcpy(m_pSendBuff, data, size);
    sent = size;
    m_SendRemain = size;
    m_pSendPosition = m_pSendBuff;
    netc_endpoint dest{};
    enterCriticalSection();
    dest.port = m_DestinationPort;
    (void)m_Destination.get(dest.addr);
    leaveCriticalSection();
    const int32_t rc = vsock_wrappedSocketSendUdp(m_SocketId, m_pSendBuff, size, &dest, -1);
    // Only a pending send blocks the next one; an immediate result goes through onSent, so the
    // owner's callback pass reports it too.
    if (rc == VSOCK_E_PENDING) {
        m_IsSending = true;
        return kVComInProgress;
    }
    (void)onSent(rc);
    return errorOccurred(Send, rc);
}

unsigned int VComUdpSocket::receive(unsigned char* data, unsigned int size, unsigned int& received)
{
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    m_Source.initialize();
    m_SourcePort = 0;
    received = 0;
    netc_endpoint from{};
    const int32_t rc = vsock_wrappedSocketRecvUdp(m_SocketId, data, size, &from, -1);
    // Zero takes the error path along with negative codes, leaving received at 0 and no sender
    // stored.
    if (rc > 0) {
        received = static_cast<unsigned int>(rc);
        m_Source.set(from.addr);
        m_SourcePort = from.port;
        return 0;
    }
    return errorOccurred(UdpReceive, rc);
}

unsigned int VComUdpSocket::onConnected(int) { return kVComNoEvent; }

unsigned int VComUdpSocket::onAccepted(int, int) { return kVComNoEvent; }

unsigned int VComUdpSocket::onDisconnected(int) { return 0; }

unsigned int VComUdpSocket::onReceived(int result)
{
    return raise(VComSocketCallbackParam::kReceived, &m_CallbackParam.m_ReceiveResult, result);
}

unsigned int VComUdpSocket::onSent(int result)
{
    // The count is capped so that the unsigned remainder cannot wrap: with 100 bytes left, a
    // result of 120 moves the position by 100 and leaves 0. A negative result changes neither.
    if (result >= 0) {
        const unsigned int n = static_cast<unsigned int>(result) < m_SendRemain ? static_cast<unsigned int>(result)
                                                                                : m_SendRemain;
        m_SendRemain -= n;
        m_pSendPosition += n;
    }
    return raise(VComSocketCallbackParam::kSent, &m_CallbackParam.m_SendResult, result);
}

unsigned int VComUdpSocket::runCallbackSub(IVComCallback& callback, signed char sessionId,
                                           VComSocketCallbackParam& param)
{
    if (param.checkFlag(VComSocketCallbackParam::kReceived)) {
        const int n = param.m_ReceiveResult;
        if (n > 0) {
            (void)callback.onReceived(m_UserId, sessionId);
        } else if (n == VSOCK_E_NORESOURCE || n == VSOCK_E_BUFSIZE) {
            // A datagram was dropped (ring full, or longer than the socket
            // layer's buffer); the ones in the ring can still be read.
            VComDebugOutput("[%d][%d]OnReceive - [errCode = Buffer OverRun]\n", m_UserId, sessionId);
            (void)callback.onCommunicationFailed(m_UserId, sessionId, CommError_ReceiveOverrun);
            (void)callback.onReceived(m_UserId, sessionId);
        } else {
            // Zero and the remaining negative codes end the receiving side. Emptying param keeps a
            // send result from the same pass from being reported after that end.
            reportReceiveEnd(callback, sessionId, n);
            param.initialize();
        }
    }
    if (param.checkFlag(VComSocketCallbackParam::kSent)) {
        const int s = param.m_SendResult;
        // The sending state ends with every report, so that a failed
        // datagram does not block the socket for good.
        m_IsSending = false;
        // A result of zero is reported as a failure, as negative ones are.
        if (s > 0) {
            (void)callback.onSent(m_UserId, sessionId);
        } else {
            reportSendFailure(callback, sessionId, s);
        }
    }
    return 0;
}

}  // namespace VCOM
