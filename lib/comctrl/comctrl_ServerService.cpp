/*
 * Shares one listening TCP socket among a fixed table of client units. initialize() creates the
 * socket and the table and has to succeed before anything else works; listen() then opens the
 * port. runCallback() passes this object to the socket as the receiver of its events: an accepted
 * connection goes to the first unit without a session, and later events find their unit again by
 * session id. Timer ticks and parameter changes are passed on to every unit in the table.
 */
#include "comctrl/comctrl_ServerService.h"
#include "jlib/jlib_result.h"

#include "VCom/VComTcpServerSocket.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "dbgc/dbgc_stdapi.h"

#include <new>

namespace ComControl {

namespace {


// The port is the low 16 bits of the user id: 0x00021F90 gives 0x1F90, which is 8080.
unsigned short portOf(unsigned int userId) { return static_cast<unsigned short>(userId & 0xFFFFu); }

}  // namespace

ServerService::ServerService() : m_Initialized(false), m_pSocket(nullptr), m_pUnits(nullptr), m_UnitCount(0) {}

// The units are still called here, so they must outlive an initialized service. Only the table of
// pointers is deleted, never the units themselves.
ServerService::~ServerService()
{
    if (m_Initialized) {
        (void)disconnect();
        // The sessions die with the listening socket: no unit may keep one.
        releaseSessions();
    }
    // Deleting, not stopping: a stopped listener keeps its children open,
    // and the socket layer refuses to close a listener while they live, so
    // its descriptor and port would stay taken. The socket's destructor
    // closes the children first.
    delete m_pSocket;
    delete[] m_pUnits;
}

// Returns 1 and changes nothing when already initialized. m_Initialized is set last, so a call
// that ran out of memory can be repeated. The same count sizes both the socket and the table.
unsigned int ServerService::initialize(unsigned int count, VCOM::IVComWakeupFunction& wakeup)
{
    if (count == 0) {
        return kInvalid;
    }
    if (m_Initialized) {
        return 1;
    }
    m_pSocket = new (std::nothrow) VCOM::VComTcpServerSocket(count);
    if (m_pSocket == nullptr) {
        return kNoMemory;
    }
    (void)m_pSocket->start(0, wakeup);
    ClientUnit** table = new (std::nothrow) ClientUnit*[count];
    // The pointer is cleared as well, so that the destructor does not delete the socket a second
    // time.
    if (table == nullptr) {
        (void)m_pSocket->stop();
        delete m_pSocket;
        m_pSocket = nullptr;
        return kNoMemory;
    }
    // A null entry is an empty slot, which every loop over the table skips. This overload leaves
    // all slots empty; the other two fill them.
    for (unsigned int i = 0; i < count; ++i) {
        table[i] = nullptr;
    }
    delete[] m_pUnits;
    m_pUnits = table;
    m_UnitCount = count;
    m_Initialized = true;
    return 0;
}

unsigned int ServerService::initialize(ClientUnit* units, unsigned int count, VCOM::IVComWakeupFunction& wakeup)
{
    if (units == nullptr) {
        return kInvalid;
    }
    const unsigned int result = initialize(count, wakeup);
    // Only a fresh initialization fills the table. On 1 the units of the first call stay in place,
    // and this count may not fit that table.
    if (result == 0) {
        for (unsigned int i = 0; i < count; ++i) {
            // The table points into the caller's array, which therefore has to stay where it is
            // for as long as the service lives.
            m_pUnits[i] = &units[i];
        }
    }
    return result;
}

unsigned int ServerService::initialize(ClientUnit** units, unsigned int count, VCOM::IVComWakeupFunction& wakeup)
{
    if (units == nullptr) {
        return kInvalid;
    }
    const unsigned int result = initialize(count, wakeup);
    if (result == 0) {
        for (unsigned int i = 0; i < count; ++i) {
            // The pointers are copied, so the caller's array may go afterwards, though not the
            // units. A null entry is allowed and stays an empty slot.
            m_pUnits[i] = units[i];
        }
    }
    return result;
}

// Before initialize() the count is 0, so every index gives null.
ClientUnit* ServerService::unit(unsigned int index) const { return index < m_UnitCount ? m_pUnits[index] : nullptr; }

unsigned int ServerService::listen(const char* address, unsigned short port)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    VCOM::VComSocketAddress local;
    // The conditions run left to right: null is ruled out before the text is parsed, and the
    // socket listens only once the address was accepted.
    if (address == nullptr || resultFailed(local.set(NETC_AF_INET, address)) || resultFailed(m_pSocket->listen(local, port))) {
        return kFailed;
    }
    return 0;
}

unsigned int ServerService::runCallback()
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    return resultFailed(m_pSocket->runCallback(*this)) ? kFailed : 0;
}

unsigned int ServerService::notifyPrmChanged()
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    bool anyFailed = false;
    for (unsigned int i = 0; i < m_UnitCount; ++i) {
        if (m_pUnits[i] != nullptr) {
            // The call stands left of the || so that it is made even after an earlier unit failed.
            // With the operands swapped, the first failure would keep the remaining units from
            // being notified.
            anyFailed = resultFailed(m_pUnits[i]->notifyPrmChanged()) || anyFailed;
        }
    }
    return anyFailed ? kFailed : 0;
}

unsigned int ServerService::periodicHandle(unsigned int elapsedMs)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    bool anyFailed = false;
    for (unsigned int i = 0; i < m_UnitCount; ++i) {
        if (m_pUnits[i] != nullptr) {
            // As in notifyPrmChanged(), the call comes first so that one failing unit does not
            // cost the others their tick.
            anyFailed = resultFailed(m_pUnits[i]->periodicHandle(elapsedMs)) || anyFailed;
        }
    }
    return anyFailed ? kFailed : 0;
}

unsigned int ServerService::disconnect()
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    // The units are disconnected before the socket. Their results are dropped; the return value
    // reflects the socket alone.
    for (unsigned int i = 0; i < m_UnitCount; ++i) {
        if (m_pUnits[i] != nullptr) {
            (void)m_pUnits[i]->disconnect();
        }
    }
    return resultFailed(m_pSocket->disconnect()) ? kFailed : 0;
}

void ServerService::releaseSessions()
{
    for (unsigned int i = 0; i < m_UnitCount; ++i) {
        // Units without a valid session are passed over. There is no event to take a port from
        // here, so 0 is given.
        if (m_pUnits[i] != nullptr && m_pUnits[i]->isValidSession()) {
            (void)m_pUnits[i]->socketDisconnected(0);
        }
    }
}

// Returns the table index of the first unit with this session id, or -1. Only the ids are
// compared; isValidSession() is not consulted.
int ServerService::findUnit(signed char sessionId) const
{
    for (unsigned int i = 0; i < m_UnitCount; ++i) {
        if (m_pUnits[i] != nullptr && m_pUnits[i]->sessionId() == sessionId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Folds the unit's many codes into two: any failure becomes kFailed, and a success code other than
// 0 becomes 0.
unsigned int ServerService::toResult(unsigned int unitResult) const { return resultFailed(unitResult) ? kFailed : 0; }

// An outgoing connection concerns no unit, so nothing is forwarded.
unsigned int ServerService::onConnected(unsigned int, signed char)
{
    return m_Initialized ? 0 : kNotInitialized;
}

unsigned int ServerService::onAccepted(unsigned int userId, signed char, signed char newSessionId)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    // The first free unit in table order gets the connection: with unit 0 busy, slot 1 empty and
    // unit 2 free, unit 2 takes it. If that unit refuses, no further one is tried.
    for (unsigned int i = 0; i < m_UnitCount; ++i) {
        ClientUnit* unit = m_pUnits[i];
        if (unit == nullptr || unit->isValidSession()) {
            continue;
        }
        (void)dbgPrintf("ServerService::socketAccepted portId = %d, newSessionId = %d\n",
                        static_cast<int>(portOf(userId)), static_cast<int>(newSessionId));
        VCOM::IVCom* session = m_pSocket->getSession(newSessionId);
        if (resultFailed(unit->socketAccepted(portOf(userId), session, newSessionId))) {
            // A connection no unit took is not left open.
            (void)m_pSocket->disconnect(newSessionId);
            return kFailed;
        }
        return 0;
    }
    // No unit is free. The new connection is closed, unless a unit already holds this session id,
    // because closing by id would then cut that unit's session.
    if (findUnit(newSessionId) < 0) {
        (void)m_pSocket->disconnect(newSessionId);
    }
    return kFailed;
}

unsigned int ServerService::onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    // The lookup goes by session id, not by port. An event for a session that no unit holds ends
    // in kNoUnit and reaches nobody.
    const int index = findUnit(sessionId);
    if (index < 0) {
        return kNoUnit;
    }
    (void)dbgPrintf("ServerService::onConnectionFailed unitId = %d, portId = %d, errCode = %d\n", index,
                    static_cast<int>(portOf(userId)), static_cast<int>(error));
    return toResult(m_pUnits[index]->socketConnectionFailed(portOf(userId), error));
}

unsigned int ServerService::onDisconnected(unsigned int userId, signed char sessionId)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    const int index = findUnit(sessionId);
    if (index < 0) {
        return kNoUnit;
    }
    (void)dbgPrintf("ServerService::onDisconnected unitId = %d, portId = %d\n", index,
                    static_cast<int>(portOf(userId)));
    // The unit is found by the id it still holds, so it has to keep that id until this call
    // reaches it.
    return toResult(m_pUnits[index]->socketDisconnected(portOf(userId)));
}

unsigned int ServerService::onReceived(unsigned int userId, signed char sessionId)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    const int index = findUnit(sessionId);
    if (index < 0) {
        return kNoUnit;
    }
    return toResult(m_pUnits[index]->socketReceived(portOf(userId)));
}

unsigned int ServerService::onSent(unsigned int userId, signed char sessionId)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    const int index = findUnit(sessionId);
    if (index < 0) {
        return kNoUnit;
    }
    return toResult(m_pUnits[index]->socketSent(portOf(userId)));
}

unsigned int ServerService::onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    const int index = findUnit(sessionId);
    if (index < 0) {
        return kNoUnit;
    }
    (void)dbgPrintf("ServerService::onCommunicationFailed unitId = %d, portId = %d, errCode = %d\n", index,
                    static_cast<int>(portOf(userId)), static_cast<int>(error));
    return toResult(m_pUnits[index]->socketCommunicationFailed(portOf(userId), error));
}

}  // namespace ComControl
