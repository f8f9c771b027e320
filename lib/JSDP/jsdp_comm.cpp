#include "JSDP/jsdp_comm.h"

#include <string.h>

#include "JSDP/jsdp_manage.h"
#include "vsock/vsock.h"

namespace JSDP {

namespace {

// Registered with every discovery socket; runs on the socket task.
int socketCallback(int socketId, const netc_sock_cb_prm* parameter)
{
    if (parameter != nullptr) {
        jsdpManager().funcSocketCallback(socketId, *parameter);
    }
    return 0;
}

const unsigned int kInterfaceScan = 64;

}  // namespace

// ---- callback hand-over ---------------------------------------------------------

void JsdpCallbackPair::callback(const netc_sock_cb_prm& parameter, bool& notify)
{
    notify = false;
    if (parameter.event == NETC_SOCK_CB_SEND_UDP) {
        m_pending.flags |= T_JSDP_VSOCK_CALLBACK_DATA::FLAG_SENT;
        m_pending.sendResult = parameter.value;
        notify = true;
    } else if (parameter.event == NETC_SOCK_CB_RECV_UDP) {
        m_pending.flags |= T_JSDP_VSOCK_CALLBACK_DATA::FLAG_RECEIVE;
        if (parameter.value < 0) {
            m_pending.receiveError = parameter.value;
        }
        notify = true;
    }
}

void JsdpCallbackPair::setSockId(int id)
{
    m_work.setup(id);
    if (m_owner != nullptr) {
        m_owner->lock();
    }
    m_pending.setup(id);
    if (m_owner != nullptr) {
        m_owner->unlock();
    }
}

void JsdpCallbackDataSet::initialize(JSDP_LOCK_FUNC lock, JSDP_LOCK_FUNC unlock, unsigned short semaphore,
                                     JSDP_NOTIFY_FUNC notify, JsdpCallbackPair* pairs, unsigned int count)
{
    m_lock = lock;
    m_unlock = unlock;
    m_semaphore = semaphore;
    m_notify = notify;
    m_pairs = pairs;
    m_count = count;
    for (unsigned int i = 0; i < count; ++i) {
        pairs[i].initialize(this);
    }
}

unsigned int JsdpCallbackDataSet::lock() const { return callLock(m_lock, m_semaphore, 0); }

unsigned int JsdpCallbackDataSet::unlock() const { return callLock(m_unlock, m_semaphore, 0); }

void JsdpCallbackDataSet::copyWorks()
{
    lock();
    for (unsigned int i = 0; i < m_count; ++i) {
        m_pairs[i].copy();
    }
    unlock();
}

void JsdpCallbackDataSet::callback(int socketId, const netc_sock_cb_prm& parameter)
{
    lock();
    bool notify = false;
    for (unsigned int i = 0; i < m_count; ++i) {
        if (m_pairs[i].checkId(socketId)) {
            m_pairs[i].callback(parameter, notify);
            break;
        }
    }
    if (notify && m_notify != nullptr) {
        (void)m_notify(2);
    }
    unlock();
}

// ---- receive line ----------------------------------------------------------------

unsigned int T_JSDP_LINE_RX_INFO::action(int socket, const netc_addr& networkAddress, netc_endpoint& source,
                                         unsigned char& flags, _JSDP_HOST_INFO& record, bool& more)
{
    more = false;
    memset(&record, 0, sizeof record);
    const int got = vsock_wrappedSocketRecvUdp(socket, buffer, sizeof buffer, &source, -1);
    if (got < 0) {
        memset(&source, 0, sizeof source);
        return got == VSOCK_E_NODATA ? 0 : JSDP_E_SOCKET;
    }
    more = true;
    if (addrEqual(source.addr, networkAddress)) {
        memset(&source, 0, sizeof source);  // our own packet
    } else if (parsePacket(buffer, static_cast<unsigned int>(got), record) == 0) {
        flags = record.rawFlags;
        record.localAddress = networkAddress;
        record.comAddress = source.addr;
    } else {
        memset(&record, 0, sizeof record);
    }
    return 0;
}

// ---- send line --------------------------------------------------------------------

unsigned int T_JSDP_LINE_TX_INFO::initialize(unsigned int capacity)
{
    finalize();
    queue = new (std::nothrow) JsdpList<JsdpTxData>(capacity);
    state = IDLE;
    result = 0;
    return (queue != nullptr && queue->capacity() == capacity) ? 0 : JSDP_E_FAIL;
}

void T_JSDP_LINE_TX_INFO::finalize()
{
    delete queue;
    queue = nullptr;
    state = -1;
}

void T_JSDP_LINE_TX_INFO::reset()
{
    state = IDLE;
    while (queue != nullptr && queue->front() != nullptr) {
        queue->front()->idle();
        queue->pop();
    }
}

unsigned int T_JSDP_LINE_TX_INFO::action(int socket, bool& first, bool& more)
{
    first = false;
    more = false;
    if (queue == nullptr) {
        return JSDP_E_FAIL;
    }
    const int kLimit = 100;
    int i = 0;
    for (; i < kLimit; ++i) {
        const int before = state;
        switch (state) {
        case IDLE:
            if (queue->front() != nullptr) {
                state = SEND;
            }
            break;
        case SEND: {
            JsdpTxData* tx = queue->front();
            if (tx == nullptr) {
                state = IDLE;
                break;
            }
            state = WAITING;
            const int sent = vsock_wrappedSocketSendUdp(socket, tx->getData(), tx->getDataSize(), &tx->getEndPoint(), -1);
            if (sent != VSOCK_E_PENDING) {
                complete(sent);
            }
            break;
        }
        case WAITING:
            break;
        case COMPLETED: {
            if (result == VSOCK_E_PARAM) {
                return JSDP_E_SOCKET;
            }
            JsdpTxData* tx = queue->front();
            if (tx != nullptr) {
                tx->done();
                queue->pop();
                tx->idle();
            }
            state = IDLE;
            break;
        }
        default:
            break;
        }
        if (state == before) {
            break;
        }
    }
    if (i == kLimit) {
        first = true;
        more = true;
    }
    return 0;
}

// ---- JsdpComm ----------------------------------------------------------------------

unsigned int JsdpComm::initialize(unsigned short index, unsigned int capacity)
{
    m_socketId = -1;
    m_index = index;
    m_boundAddress = addrAny();
    return m_tx.initialize(capacity);
}

void JsdpComm::finalize()
{
    m_tx.finalize();
    if (m_socketId >= 0) {
        (void)vsock_wrappedSocketDeleteSock(m_socketId);
        m_socketId = -1;
    }
}

void JsdpComm::reset()
{
    if (m_socketId >= 0) {
        (void)vsock_wrappedSocketDeleteSock(m_socketId);
        m_socketId = -1;
        if (m_pair != nullptr) {
            m_pair->setSockId(-1);
        }
    }
    m_tx.reset();
}

void JsdpComm::setSockId(int id)
{
    m_socketId = id;
    if (m_pair != nullptr) {
        m_pair->setSockId(id);
    }
}

unsigned int JsdpComm::doInterval(const netc_addr& address, unsigned short port, bool& opened, bool& opened2)
{
    opened = false;
    opened2 = false;
    if (m_socketId >= 0) {
        return 0;
    }
    netc_sock_cre_prm create = {};
    create.kind = NETC_SOCK_UDP;
    create.port = port;
    create.local = address;
    netc_sock_opt option = {};
    option.flags = NETC_SOCK_OPT_CALLBACK;
    option.callback = socketCallback;
    const int id = vsock_wrappedSocketCreateSock(&create, &option);
    if (id < 0) {
        return JSDP_E_LOCK;
    }
    setSockId(id);
    m_boundAddress = address;
    opened = true;
    opened2 = true;
    return 0;
}

unsigned int JsdpComm::addMulticast(const netc_addr& group)
{
    const unsigned int capacity = sizeof m_ifaddr / sizeof m_ifaddr[0];
    for (unsigned int index = 0; index < kInterfaceScan; ++index) {
        const int count = vsock_wrappedSocketGetLocalAddr(static_cast<int>(index), m_boundAddress.family, m_ifaddr,
                                                          capacity);
        if (count < 0) {
            return JSDP_E_FAIL;
        }
        for (int i = 0; i < count; ++i) {
            netc_addr candidate = {};
            candidate.family = m_ifaddr[i].family;
            memcpy(candidate.addr, m_ifaddr[i].addr, sizeof candidate.addr);
            candidate.scope_id = m_ifaddr[i].scope_id;
            if (addrEqual(candidate, m_boundAddress)) {
                return vsock_wrappedSocketAddMulticastAddr(static_cast<int>(index), &group) < 0 ? JSDP_E_FAIL : 0;
            }
        }
    }
    return JSDP_E_FAIL;
}

void JsdpComm::runSocketCallback(const JsdpCallbackDataSet& dataSet, bool& receive, bool& send)
{
    receive = false;
    send = false;
    const T_JSDP_VSOCK_CALLBACK_DATA* work = dataSet.getWork(m_index);
    if (work == nullptr || m_socketId < 0 || work->socketId != m_socketId) {
        return;
    }
    if ((work->flags & T_JSDP_VSOCK_CALLBACK_DATA::FLAG_RECEIVE) != 0) {
        receive = true;
    }
    if ((work->flags & T_JSDP_VSOCK_CALLBACK_DATA::FLAG_SENT) != 0) {
        m_tx.complete(work->sendResult);
        send = true;
    }
}

unsigned int JsdpComm::doReceive(const netc_addr& networkAddress, netc_endpoint& source, unsigned char& flags,
                                 _JSDP_HOST_INFO& record, bool& more)
{
    more = false;
    if (m_socketId < 0) {
        return JSDP_E_SOCKET;
    }
    const unsigned int result = m_rx.action(m_socketId, networkAddress, source, flags, record, more);
    if (result != 0) {
        reset();
    }
    return result;
}

unsigned int JsdpComm::doSend(bool& first, bool& more)
{
    first = false;
    more = false;
    if (m_socketId < 0) {
        return JSDP_E_SOCKET;
    }
    const unsigned int result = m_tx.action(m_socketId, first, more);
    if (result != 0) {
        reset();
    }
    return result;
}

unsigned int JsdpComm::requestSend(JsdpTxData& data)
{
    if (!data.IsIdle()) {
        return JSDP_E_FAIL;
    }
    data.request();
    const unsigned int result = m_tx.push(&data);
    if (result != 0) {
        data.idle();
    }
    return result;
}

unsigned int JsdpComm::requestSendWithSet(JsdpTxData& data, const netc_endpoint& destination,
                                          const unsigned char* bytes, unsigned int size)
{
    if (!data.IsIdle()) {
        return JSDP_E_FAIL;
    }
    data.setup(destination, bytes, size);
    return requestSend(data);
}

}  // namespace JSDP
