/*
 * Runs the connecting end of a link over one TCP client socket that the unit owns. Calls from the
 * owner go down to that socket, and its results come back translated by fromVComErr. The socket's
 * events travel the other way: runCallback hands the unit itself to the socket, and the event
 * methods pass them on to the link state and the multiplexer. A successful initialize must come
 * first, since until then the calls that use the socket are refused with kNotInitialized.
 */
#include "comctrl/comctrl_ServerUnit.h"

#include "VCom/VComTcpClientSocket.h"
#include "comctrl/Core/comctrl_ESP.h"
#include "dbgc/dbgc_stdapi.h"

#include <new>

namespace ComControl {

ServerUnit::ServerUnit() : m_pSocket(nullptr), m_LocalAddress() {}

ServerUnit::~ServerUnit()
{
    // The pointer is null when initialize never ran or was undone, and then there is nothing to
    // end.
    if (m_pSocket != nullptr) {
        (void)m_pSocket->disconnect();
        (void)m_pSocket->stop();
        delete m_pSocket;
        m_pSocket = nullptr;
    }
}

unsigned int ServerUnit::initialize(int unitId, unsigned int events, unsigned int mmsCount, unsigned int files,
                                    unsigned int directories, const VCOM::VComSocketAddress& localAddress,
                                    VCOM::IVComWakeupFunction& wakeup, IUnitConnectObserver* observer,
                                    unsigned int payloadCapacity)
{
    if (m_pSocket != nullptr || isInitialized()) {
        return kNotInitialized;
    }
    // The nothrow form gives null instead of throwing, so a failed allocation returns kNoMemory
    // with the unit unchanged.
    m_pSocket = new (std::nothrow) VCOM::VComTcpClientSocket();
    if (m_pSocket == nullptr) {
        return kNoMemory;
    }
    (void)m_pSocket->start(makeClientUserId(unitId), wakeup);
    m_LocalAddress = localAddress;
    const unsigned int result =
        AbstractUnit::initialize(unitId, events, mmsCount, files, directories, observer, payloadCapacity);
    // The top bit marks a failure: 0x80000005 undoes the socket, while 0 or 1 keeps it.
    if ((result & 0x80000000u) != 0) {
        // A unit that did not come up keeps no socket, so it may be tried again.
        (void)m_pSocket->stop();
        delete m_pSocket;
        m_pSocket = nullptr;
    }
    return result;
}

// The null test precedes the socket call, so this may be asked at any time and answers false
// before initialize.
bool ServerUnit::isConnected() const { return isInitialized() && m_pSocket != nullptr && m_pSocket->isConnected(); }

unsigned int ServerUnit::connect(const VCOM::VComSocketAddress& peer, unsigned short port)
{
    if (!isInitialized() || m_pSocket == nullptr) {
        return kNotInitialized;
    }
    const unsigned int result = m_pSocket->connect(m_LocalAddress, peer, port);
    // The peer is the one being connected to: a connect the socket refused
    // (another address while one is being made) leaves the current one.
    if (result == 0 || result == VCOM::kVComInProgress) {
        m_PeerAddress = peer;
    }
    return fromVComErr(result);
}

unsigned int ServerUnit::disconnect()
{
    if (!isInitialized() || m_pSocket == nullptr) {
        return kNotInitialized;
    }
    // The result is kept before the peer address is reset, so the caller gets the socket's answer.
    const unsigned int result = m_pSocket->disconnect();
    (void)m_PeerAddress.initialize();
    return fromVComErr(result);
}

unsigned int ServerUnit::runCallback()
{
    if (!isInitialized() || m_pSocket == nullptr) {
        return kNotInitialized;
    }
    return fromVComErr(m_pSocket->runCallback(*this));
}

unsigned int ServerUnit::onConnected(unsigned int, signed char)
{
    (void)dbgPrintf("ServerUnit::onConnected unitId = %d\n", unitId());
    if (!isInitialized()) {
        return kNotInitialized;
    }
    return linkUp(m_pSocket);
}

unsigned int ServerUnit::onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error)
{
    (void)dbgPrintf("ServerUnit::onConnectionFailed unitId = %d, err = 0x%x\n", unitId(),
                    static_cast<unsigned int>(error));
    return linkFailed(userId, sessionId);
}

unsigned int ServerUnit::onDisconnected(unsigned int, signed char)
{
    (void)dbgPrintf("ServerUnit::onDisconnected unitId = %d\n", unitId());
    if (!isInitialized()) {
        return kNotInitialized;
    }
    // A result with the top bit set is returned as it is, and tellLinkDown is then skipped.
    const unsigned int result = disconnectedAction();
    return (result & 0x80000000u) != 0 ? result : tellLinkDown();
}

unsigned int ServerUnit::linkFailed(unsigned int userId, signed char sessionId)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    // Told before onDisconnected, which may return early on a failure; the owner hears of the
    // failed connect either way.
    tellConnectFailed();
    return onDisconnected(userId, sessionId);
}

unsigned int ServerUnit::onAccepted(unsigned int, signed char, signed char) { return 0; }

unsigned int ServerUnit::onReceived(unsigned int, signed char)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    // Marked before the multiplexer runs, so the arrival counts even when handling the data
    // returns an error.
    markReceived();
    return multiplexer()->onReceived();
}

unsigned int ServerUnit::onSent(unsigned int, signed char)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    markSent();
    return multiplexer()->onSent();
}

// A link that breaks after it was up takes the same path as a failed connect, so connectFailed is
// reported here too.
unsigned int ServerUnit::onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error)
{
    (void)dbgPrintf("ServerUnit::onCommunicationFailed unitId = %d, err = 0x%x\n", unitId(),
                    static_cast<unsigned int>(error));
    return linkFailed(userId, sessionId);
}

}  // namespace ComControl
