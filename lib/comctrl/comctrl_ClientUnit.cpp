/*
 * Ties one accepted connection to a link unit and turns its socket events into calls on the unit's
 * multiplexer and link state. socketAccepted stores the session and raises the link, received and
 * sent events are stamped and passed on, and disconnection or failure clears the session and
 * reports the link down. The event methods and disconnect() refuse work until the base unit is
 * initialized.
 */
#include "comctrl/comctrl_ClientUnit.h"

#include "VCom/VComAbstractSocket.h"
#include "comctrl/Core/comctrl_ESP.h"
#include "dbgc/dbgc_stdapi.h"

namespace ComControl {

ClientUnit::ClientUnit() : m_SessionId(-1), m_pSession(nullptr) {}

// During destruction the call resolves to this class's own disconnect(), so a session still held
// is closed while the members exist.
ClientUnit::~ClientUnit() { (void)disconnect(); }

unsigned int ClientUnit::socketAccepted(unsigned short portId, VCOM::IVCom* session, signed char sessionId)
{
    if (!isInitialized() || session == nullptr) {
        return kNotInitialized;
    }
    m_pSession = session;
    (void)m_PeerAddress.initialize();
    // Session sockets are socket objects of the socket layer, which know their peer.
    if (VCOM::VComAbstractSocket* socket = dynamic_cast<VCOM::VComAbstractSocket*>(session)) {
        unsigned short peerPort = 0;
        (void)socket->getDestination(m_PeerAddress, peerPort);
    }
    m_SessionId = sessionId;
    unsigned char ip[4] = {0, 0, 0, 0};
    (void)m_PeerAddress.get(ip, sizeof(ip));
    // The first byte becomes the highest: 1, 2, 3, 4 is logged as 1020304. An unknown peer leaves
    // the zeros.
    const unsigned int ipNumber = (static_cast<unsigned int>(ip[0]) << 24) | (static_cast<unsigned int>(ip[1]) << 16) |
                                  (static_cast<unsigned int>(ip[2]) << 8) | ip[3];
    (void)dbgPrintf("ClientUnit::socketAccepted unitId = %d, portId = %d, sessionId = %d, ip = %x\n", unitId(),
                    static_cast<int>(portId), static_cast<int>(sessionId), ipNumber);
    return linkUp(session);
}

unsigned int ClientUnit::socketDisconnected(unsigned short portId)
{
    (void)dbgPrintf("ClientUnit::socketDisconnected portId = %d\n", static_cast<int>(portId));
    if (!isInitialized()) {
        return kNotInitialized;
    }
    // The base class acts first, while the session fields still hold. If it fails, they stay set
    // and no link-down is told.
    const unsigned int result = disconnectedAction();
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    m_SessionId = -1;
    (void)m_PeerAddress.initialize();
    m_pSession = nullptr;
    return tellLinkDown();
}

unsigned int ClientUnit::socketConnectionFailed(unsigned short portId, VCOM::ConnectionError error)
{
    (void)dbgPrintf("ClientUnit::socketConnectionFailed portId = %d, err = 0x%x\n", static_cast<int>(portId),
                    static_cast<unsigned int>(error));
    return linkFailed(portId);
}

unsigned int ClientUnit::socketCommunicationFailed(unsigned short portId, VCOM::CommError error)
{
    (void)dbgPrintf("ClientUnit::socketCommunicationFailed portId = %d, err = 0x%x\n", static_cast<int>(portId),
                    static_cast<unsigned int>(error));
    return linkFailed(portId);
}

unsigned int ClientUnit::linkFailed(unsigned short portId)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    // The failure must be told before socketDisconnected clears the peer and session.
    tellConnectFailed();
    return socketDisconnected(portId);
}

unsigned int ClientUnit::socketReceived(unsigned short)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    markReceived();
    return multiplexer()->onReceived();
}

unsigned int ClientUnit::socketSent(unsigned short)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    markSent();
    return multiplexer()->onSent();
}

unsigned int ClientUnit::disconnect()
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    if (m_pSession == nullptr) {
        return 1;
    }
    const unsigned int result = m_pSession->disconnect();
    // The pointer is dropped only on success, so after a failure a later call can try again. The
    // session id stays until socketDisconnected.
    if ((result & 0x80000000u) == 0) {
        m_pSession = nullptr;
    }
    return fromVComErr(result);
}

}  // namespace ComControl
