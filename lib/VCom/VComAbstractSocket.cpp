#include "VCom/VComAbstractSocket.h"

#include "VCom/VComSocketMapper.h"
#include "VCom/VComSupport.h"

namespace VCOM {

namespace {

// "SEM_SOCK", made by the first socket object and kept for the process.
struct SharedLock {
    SharedLock()
    {
        if (static_cast<int>(VComACreSem(&id, "SEM_SOCK")) >= 0) {
            created = true;
        } else {
            VComDebugOutput("VComAbstractSocket::VComACreSem - failed.\n");
        }
    }
    unsigned short id = 0;
    bool created = false;
};

SharedLock& sharedLock()
{
    static SharedLock lock;
    return lock;
}

int socketLayerCallback(int socketId, const netc_sock_cb_prm* prm)
{
    if (prm != nullptr) {
        (void)getSocketMapper().runCallback(socketId, *prm);
    }
    return 0;
}

}  // namespace

unsigned int VComAbstractSocket::VComSocketCallbackParam::initialize()
{
    m_Flag = 0;
    m_ConnectionError = 0;
    m_AcceptedEndpoint = netc_endpoint{};
    m_AcceptedSocketId = 0;
    m_ReceiveResult = 0;
    m_SendResult = 0;
    return 0;
}

unsigned int VComAbstractSocket::VComSocketCallbackParam::set(unsigned int flag)
{
    m_Flag |= flag;
    return 0;
}

VComAbstractSocket::VComAbstractSocket()
    : m_UserId(0),
      m_pWakeupFunction(nullptr),
      m_TaskId(0),
      m_Handle(-1),
      m_SocketId(-1),
      m_SocketType(kTypeNone),
      m_State(kStateClosed),
      m_PendingReceiveSize(0),
      m_IsSending(false),
      m_DestinationPort(0),
      m_pWakeupObject(this)
{
    (void)VComGetTaskId(&m_TaskId);
    (void)sharedLock();
    (void)getSocketMapper();  // constructed before any object that may outlive its first use
}

VComAbstractSocket::~VComAbstractSocket() {}

unsigned int VComAbstractSocket::start(unsigned int userId, IVComWakeupFunction& wakeup)
{
    reset();
    m_UserId = userId;
    setWakeup(&wakeup);
    return 0;
}

unsigned int VComAbstractSocket::stop()
{
    (void)runDisconnect(true);
    reset();
    m_UserId = 0;
    setWakeup(nullptr);
    return 0;
}

void VComAbstractSocket::setWakeup(IVComWakeupFunction* wakeup)
{
    enterCriticalSection();
    m_pWakeupFunction = wakeup;
    leaveCriticalSection();
}

IVCom* VComAbstractSocket::getSession(signed char sessionId)
{
    (void)sessionId;
    return this;
}

unsigned int VComAbstractSocket::disconnect() { return onDisconnected(0); }

unsigned int VComAbstractSocket::getDestination(VComSocketAddress& address, unsigned short& port) const
{
    if (m_State != kStateOpen) {
        return kVComWrongState;
    }
    enterCriticalSection();
    address = m_Destination;
    port = m_DestinationPort;
    leaveCriticalSection();
    return 0;
}

unsigned int VComAbstractSocket::runCallback(IVComCallback& callback) { return deliver(callback, 0); }

unsigned int VComAbstractSocket::deliver(IVComCallback& callback, signed char sessionId)
{
    if (m_Handle < 0) {
        return kVComWrongState;
    }
    VComSocketCallbackParam copy = takeEvents();
    return runCallbackSub(callback, sessionId, copy);
}

VComAbstractSocket::VComSocketCallbackParam VComAbstractSocket::takeEvents()
{
    enterCriticalSection();
    VComSocketCallbackParam copy = m_CallbackParam;
    m_CallbackParam.initialize();
    leaveCriticalSection();
    return copy;
}

void VComAbstractSocket::reportReceiveEnd(IVComCallback& callback, signed char sessionId, int result)
{
    (void)runDisconnect(false);
    if (result == 0) {
        VComDebugOutput("[%d][%d]OnDisconnected\n", m_UserId, sessionId);
        (void)callback.onDisconnected(m_UserId, sessionId);
        return;
    }
    if (result == VSOCK_E_OBJ) {
        VComDebugOutput("[%d][%d]OnConnectionFailed - [errCode = VSOCK_E_OBJ]\n", m_UserId, sessionId);
    } else {
        VComDebugOutput("[%d][%d]OnConnectionFailed - [errCode = 0x%08X]\n", m_UserId, sessionId,
                        static_cast<unsigned int>(result));
    }
    (void)callback.onConnectionFailed(m_UserId, sessionId, ConnectionError_Receive);
}

void VComAbstractSocket::reportSendFailure(IVComCallback& callback, signed char sessionId, int result)
{
    if (result == VSOCK_E_TIMEOUT) {
        VComDebugOutput("[%d][%d]OnCommunicationFailed - [errCode = VSOCK_E_TIMEOUT]\n", m_UserId, sessionId);
        (void)callback.onCommunicationFailed(m_UserId, sessionId, CommError_SendTimeout);
    } else {
        VComDebugOutput("[%d][%d]OnCommunicationFailed - [errCode = 0x%08X]\n", m_UserId, sessionId,
                        static_cast<unsigned int>(result));
        (void)callback.onCommunicationFailed(m_UserId, sessionId, CommError_SendFailed);
    }
}

netc_sock_callback VComAbstractSocket::getVSockCallback() const { return &socketLayerCallback; }

unsigned int VComAbstractSocket::enterCriticalSection() const
{
    const SharedLock& lock = sharedLock();
    if (!lock.created) {
        VComDebugOutput("VComAbstractSocket::enterCriticalSection - failed.\n");
        return kVComWrongState;
    }
    return VComWaiSem(lock.id);
}

unsigned int VComAbstractSocket::leaveCriticalSection() const
{
    const SharedLock& lock = sharedLock();
    if (!lock.created) {
        VComDebugOutput("VComAbstractSocket::leaveCriticalSection - failed.\n");
        return kVComWrongState;
    }
    return VComSigSem(lock.id);
}

unsigned int VComAbstractSocket::openSocket(unsigned int kind, const VComSocketAddress& local, unsigned short port,
                                            unsigned int backlog)
{
    netc_sock_cre_prm prm{};
    prm.kind = kind;
    prm.port = port;
    (void)local.get(prm.local);
    prm.backlog = backlog;
    netc_sock_opt opt{};
    opt.flags = NETC_SOCK_OPT_CALLBACK;
    opt.callback = getVSockCallback();
    const int32_t id = vsock_wrappedSocketCreateSock(&prm, &opt);
    if (id < 0) {
        return errorOccurred(Create, id);
    }
    // Known before registering, so that the mapper finds the object for the
    // socket's first event.
    m_SocketId = id;
    const unsigned int handle = getSocketMapper().addSocket(*this);
    if (static_cast<int>(handle) < 0) {
        m_SocketId = -1;
        (void)vsock_wrappedSocketDeleteSock(id);
        return kVComNoResource;
    }
    m_Handle = static_cast<int>(handle);
    return 0;
}

unsigned int VComAbstractSocket::runDisconnect(bool unregisterFirst)
{
    const int id = m_SocketId;
    int32_t rc = 0;
    if (id >= 0) {
        if (unregisterFirst) {
            (void)getSocketMapper().deleteSocket(id);
        }
        (void)vsock_wrappedSocketShutdown(id, 2);
        rc = vsock_wrappedSocketDeleteSock(id);
        (void)getSocketMapper().deleteSocket(id);
    }
    reset();
    return rc < 0 ? errorOccurred(Close, rc) : 0;
}

unsigned int VComAbstractSocket::reset()
{
    m_Handle = -1;
    m_SocketId = -1;
    m_SocketType = kTypeNone;
    m_State = kStateClosed;
    m_ReceiveStream.clear();
    m_SendStream.clear();
    m_PendingReceiveSize = 0;
    m_IsSending = false;
    enterCriticalSection();
    m_CallbackParam.initialize();
    m_Destination.initialize();
    m_DestinationPort = 0;
    leaveCriticalSection();
    return 0;
}

unsigned int VComAbstractSocket::notify()
{
    if (m_pWakeupFunction == nullptr) {
        return kVComWrongState;
    }
    return m_pWakeupFunction->wakeup(m_TaskId, *m_pWakeupObject);
}

unsigned int VComAbstractSocket::raise(unsigned int flag, int* field, int value)
{
    enterCriticalSection();
    m_CallbackParam.set(flag);
    if (field != nullptr) {
        *field = value;
    }
    (void)notify();
    leaveCriticalSection();
    return 0;
}

unsigned int VComAbstractSocket::errorOccurred(SockErrType where, int code)
{
    switch (code) {
    case 0:
    case VSOCK_E_NODATA: return 0;
    case VSOCK_E_PENDING: return kVComInProgress;
    case VSOCK_E_PARAM: return kVComInvalid;
    case VSOCK_E_NOTEXIST: return kVComWrongState;
    case VSOCK_E_OBJ: return kVComObject;
    case VSOCK_E_NORESOURCE: return where == UdpReceive ? kVComOverrun : kVComNoResource;
    case VSOCK_E_TIMEOUT: return kVComTimeout;
    default: return kVComNoBuffer;
    }
}

}  // namespace VCOM
