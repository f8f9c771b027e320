#include "JSDP/jsdp_manage.h"

#include <string.h>

#include "jlib/jlib_log.h"
#include "vsock/vsock.h"

namespace JSDP {

T_JSDP_MANAGE& jsdpManager()
{
    static T_JSDP_MANAGE manager;
    return manager;
}

namespace {

// Holds the main lock for one scope.
class MainLock {
public:
    explicit MainLock(T_JSDP_MANAGE& manager) : m_manager(manager) { (void)m_manager.mainLock(); }
    ~MainLock() { (void)m_manager.mainUnlock(); }

private:
    T_JSDP_MANAGE& m_manager;
};

}  // namespace

T_JSDP_MANAGE::T_JSDP_MANAGE()
    : m_state(CONSTRUCTED), m_notify(nullptr), m_lock(nullptr), m_unlock(nullptr), m_mainSemaphore(0),
      m_callbackSemaphore(0), m_indexMode(false), m_source(), m_flags(0), m_record(), m_networkFree(nullptr),
      m_networkActive(nullptr), m_serviceFree(nullptr), m_hostFree(nullptr), m_hostActive(nullptr),
      m_commFree(nullptr), m_commActive(nullptr), m_observerFree(nullptr), m_observerActive(nullptr)
{
    for (int& id : m_idTable) {
        id = -1;
    }
}

T_JSDP_MANAGE::~T_JSDP_MANAGE() { finalize(); }

void T_JSDP_MANAGE::deleteLists()
{
    delete m_networkFree;
    delete m_networkActive;
    delete m_serviceFree;
    delete m_hostFree;
    delete m_hostActive;
    delete m_commFree;
    delete m_commActive;
    delete m_observerFree;
    delete m_observerActive;
    m_networkFree = m_networkActive = nullptr;
    m_serviceFree = nullptr;
    m_hostFree = m_hostActive = nullptr;
    m_commFree = m_commActive = nullptr;
    m_observerFree = m_observerActive = nullptr;
}

unsigned int T_JSDP_MANAGE::initialize(JSDP_LOCK_FUNC lock, JSDP_LOCK_FUNC unlock, unsigned short mainSemaphore,
                                       unsigned short callbackSemaphore)
{
    m_lock = lock;
    m_unlock = unlock;
    m_mainSemaphore = mainSemaphore;
    m_callbackSemaphore = callbackSemaphore;
    m_notify = nullptr;
    m_indexMode = false;
    m_state = CONSTRUCTED;
    // A restart forgets the earlier run; its sockets are closed, not leaked.
    for (JsdpComm& comm : m_comms) {
        comm.reset();
    }
    deleteLists();

    bool ok = true;
    for (JsdpNetwork& network : m_networks) {
        ok = network.initialize(kServiceNum) == 0 && ok;
    }
    for (unsigned int i = 0; i < kServiceNum; ++i) {
        m_services[i].initialize(static_cast<int>(i));
        m_idTable[i] = -1;
    }
    for (JsdpLocalHost& host : m_hosts) {
        host.initialize();
    }
    for (unsigned int i = 0; i < kCommNum; ++i) {
        ok = m_comms[i].initialize(static_cast<unsigned short>(i), kSendQueueCapacity) == 0 && ok;
    }
    for (JsdpObserver& observer : m_observers) {
        observer.initialize();
    }
    m_networkFree = new (std::nothrow) JsdpList<JsdpNetwork>(m_networks, kNetworkNum);
    m_networkActive = new (std::nothrow) JsdpList<JsdpNetwork>(kNetworkNum);
    m_serviceFree = new (std::nothrow) JsdpList<JsdpService>(m_services, kServiceNum);
    m_hostFree = new (std::nothrow) JsdpList<JsdpLocalHost>(m_hosts, kHostNum);
    m_hostActive = new (std::nothrow) JsdpList<JsdpLocalHost>(kHostNum);
    m_commFree = new (std::nothrow) JsdpList<JsdpComm>(m_comms, kCommNum);
    m_commActive = new (std::nothrow) JsdpList<JsdpComm>(kCommNum);
    m_observerFree = new (std::nothrow) JsdpList<JsdpObserver>(m_observers, kObserverNum);
    m_observerActive = new (std::nothrow) JsdpList<JsdpObserver>(kObserverNum);
    ok = ok && m_networkFree != nullptr && m_networkFree->capacity() == kNetworkNum && m_networkActive != nullptr &&
         m_networkActive->capacity() == kNetworkNum && m_serviceFree != nullptr &&
         m_serviceFree->capacity() == kServiceNum && m_hostFree != nullptr && m_hostFree->capacity() == kHostNum &&
         m_hostActive != nullptr && m_hostActive->capacity() == kHostNum && m_commFree != nullptr &&
         m_commFree->capacity() == kCommNum && m_commActive != nullptr && m_commActive->capacity() == kCommNum &&
         m_observerFree != nullptr && m_observerFree->capacity() == kObserverNum && m_observerActive != nullptr &&
         m_observerActive->capacity() == kObserverNum;
    if (!ok) {
        // Out of memory: the engine stays unusable (state 0) instead of using missing lists.
        deleteLists();
        return JSDP_E_FAIL;
    }
    m_state = INITIALIZED;
    return 0;
}

unsigned int T_JSDP_MANAGE::setup(const _T_JSDP_LOCAL_SETUP* localSetup)
{
    if (localSetup == nullptr) {
        return JSDP_E_PARAM;
    }
    if (m_state == CONSTRUCTED) {
        (void)initialize(localSetup->lock, localSetup->unlock, localSetup->mainSemaphore,
                         localSetup->callbackSemaphore);
    }
    // All of it under the main lock: a thread that sets up a service meanwhile
    // must not see the notifier before the engine is attached, or its service
    // is taken and the state then put back to attached, where the host table
    // reads as not ready.
    MainLock lock(*this);
    if (m_state != INITIALIZED) {
        return JSDP_E_ALREADY;
    }
    m_notify = localSetup->notify;
    m_callbackData.initialize(m_lock, m_unlock, m_callbackSemaphore, m_notify, m_pairs, kCommNum);
    for (unsigned int i = 0; i < kCommNum; ++i) {
        m_comms[i].connectCallbackPair(&m_pairs[i]);
    }
    m_state = ATTACHED;
    return 0;
}

unsigned int T_JSDP_MANAGE::finalize()
{
    deleteLists();
    return 0;
}

unsigned int T_JSDP_MANAGE::mainLock() { return callLock(m_lock, m_mainSemaphore, JSDP_R_NOLOCK); }

unsigned int T_JSDP_MANAGE::mainUnlock() { return callLock(m_unlock, m_mainSemaphore, JSDP_R_NOLOCK); }

// ---- configuration ---------------------------------------------------------------

unsigned int T_JSDP_MANAGE::setConfigCore(int& id, const _T_JSDP_NETWORK_SETUP_PROPERTY& property)
{
    id = -1;
    if (property.extLength > JSDP_EXT_MAX || addrIsAny(property.address)) {
        return JSDP_E_PARAM;
    }
    JsdpNetwork* network = nullptr;
    for (JsdpList<JsdpNetwork>::iterator it = m_networkActive->begin(); it != m_networkActive->end(); ++it) {
        if (it->compare(property.address, property.port)) {
            network = *it;
            break;
        }
    }
    if (network == nullptr) {
        network = m_networkFree->front();
        if (network == nullptr) {
            return JSDP_E_NORESOURCE;
        }
        JsdpComm* comm = network->getComm();
        if (comm != nullptr) {
            J_DBGBRK();
        } else {
            comm = m_commFree->front();
            if (comm == nullptr) {
                return JSDP_E_NORESOURCE;
            }
            m_commFree->pop();
            m_commActive->push(comm);
        }
        network->setComm(comm);
        network->set(property.address, property.port);
        m_networkFree->pop();
        m_networkActive->push(network);
    }
    const unsigned char role =
        (property.role == JSDP_ROLE_LISTENER || property.role == JSDP_ROLE_BOTH) ? property.role : JSDP_ROLE_RESPONDER;
    JsdpService* first = nullptr;
    JsdpService* second = nullptr;
    if (network->searchServiceByName(property.name, property.name != nullptr ? property.nameLength : 0, first,
                                     second) == 0) {
        if (second != nullptr || first->checkType(role) != 0) {
            return JSDP_E_ALREADY;
        }
    }
    if (role != JSDP_ROLE_RESPONDER && property.interval == 0) {
        return JSDP_E_PARAM;
    }
    JsdpService* service = m_serviceFree->front();
    if (service == nullptr) {
        return JSDP_E_NORESOURCE;
    }
    m_serviceFree->pop();
    network->addService(service);
    id = service->getId();
    return service->setupData(role, property);
}

unsigned int T_JSDP_MANAGE::setConfig(int& id, const _T_JSDP_NETWORK_SETUP_PROPERTY& property)
{
    if (m_state == CONSTRUCTED) {
        return JSDP_E_NOTREADY;
    }
    if ((m_state != INITIALIZED && m_state != ATTACHED && m_state != CONFIGURED) || m_notify == nullptr) {
        return JSDP_E_MODE;
    }
    const unsigned char before = m_state;
    m_state = CONFIGURING;
    const unsigned int result = setConfigCore(id, property);
    if (result != 0) {
        // A refused service leaves the ones already running as they were.
        if (before == CONFIGURED) {
            m_state = CONFIGURED;
        } else {
            m_indexMode = false;
            m_state = ATTACHED;
        }
    } else {
        m_state = CONFIGURED;
        (void)m_notify(1);
    }
    return result;
}

unsigned int T_JSDP_MANAGE::setConfigObsolete(const _T_JSDP_NETWORK_SETUP_PROPERTY* properties,
                                              unsigned short count)
{
    if (m_state == CONSTRUCTED) {
        return JSDP_E_NOTREADY;
    }
    if (m_state != INITIALIZED && m_state != ATTACHED) {
        return JSDP_E_ALREADY;
    }
    m_state = CONFIGURING;
    m_indexMode = true;
    unsigned int result = 0;
    unsigned int i = 0;
    for (; i < count && i < kServiceNum; ++i) {
        result = setConfigCore(m_idTable[i], properties[i]);
        if (result != 0) {
            break;
        }
    }
    if (result != 0) {
        for (unsigned int j = i; j-- > 0;) {
            (void)clearConfigCore(m_idTable[j]);
            m_idTable[j] = -1;
        }
        m_indexMode = false;
        m_state = ATTACHED;
        return result;
    }
    m_state = CONFIGURED;
    if (m_notify != nullptr) {
        (void)m_notify(1);
    }
    return result;
}

JsdpService* T_JSDP_MANAGE::findService(int id, JsdpNetwork** owner) const
{
    if (m_networkActive == nullptr) {
        return nullptr;
    }
    for (JsdpList<JsdpNetwork>::iterator it = m_networkActive->begin(); it != m_networkActive->end(); ++it) {
        JsdpService* service = nullptr;
        if (it->searchServiceById(id, service) == 0) {
            if (owner != nullptr) {
                *owner = *it;
            }
            return service;
        }
    }
    return nullptr;
}

unsigned int T_JSDP_MANAGE::clearConfigCore(int id)
{
    JsdpNetwork* network = nullptr;
    JsdpService* service = findService(id, &network);
    if (service == nullptr) {
        return JSDP_E_PARAM;
    }
    network->removeService(service);
    m_serviceFree->push(service);
    if (network->IsEmpty()) {
        JsdpComm* comm = network->getComm();
        if (comm != nullptr) {
            network->clearComm();
            m_commActive->remove(comm);
            comm->reset();
            m_commFree->push(comm);
        }
        return removeNetwork(*network);
    }
    return 0;
}

unsigned int T_JSDP_MANAGE::removeNetwork(JsdpNetwork& network)
{
    const unsigned int result = m_networkActive->remove(&network);
    if (result != 0) {
        J_DBGBRK();
        return result;
    }
    network.set(addrAny(), 0);
    return m_networkFree->push(&network);
}

unsigned int T_JSDP_MANAGE::clearConfig(int id)
{
    if (m_state == CONSTRUCTED) {
        return JSDP_E_NOTREADY;  // no lists before the first start
    }
    return clearConfigCore(id);
}

unsigned int T_JSDP_MANAGE::clearConfigObsolete()
{
    if (m_state == CONSTRUCTED) {
        return JSDP_E_NOTREADY;
    }
    if (m_state == ATTACHED || m_state == CLEARED || !m_indexMode) {
        return JSDP_E_MODE;
    }
    unsigned int result = 0;
    for (int& id : m_idTable) {
        if (id >= 0) {
            result = clearConfigCore(id);
            id = -1;
        }
    }
    if (result == 0) {
        m_state = CLEARED;
        if (m_notify != nullptr) {
            (void)m_notify(1);
        }
    }
    return result;
}

unsigned int T_JSDP_MANAGE::changeTimeCore(int id, unsigned int interval, unsigned int timeoutSec)
{
    if (interval < 100 || interval > 0x10000000u || timeoutSec * 1000u < interval) {
        return JSDP_E_PARAM;
    }
    if (id < 0) {
        return JSDP_E_PARAM;
    }
    if (m_state != CONFIGURED) {
        return JSDP_E_NOTREADY;
    }
    JsdpService* service = findService(id);
    if (service == nullptr) {
        return JSDP_E_PARAM;
    }
    return service->changeInterval(interval);
}

unsigned int T_JSDP_MANAGE::changeStatusCore(int id, unsigned char status)
{
    if (status > 1 || id < 0) {
        return JSDP_E_PARAM;
    }
    if (m_state != CONFIGURED) {
        return JSDP_E_NOTREADY;
    }
    JsdpService* service = findService(id);
    if (service == nullptr) {
        return JSDP_E_PARAM;
    }
    return service->setStatus(status);
}

unsigned int T_JSDP_MANAGE::getStatusCore(int id)
{
    if (id < 0) {
        return JSDP_E_PARAM;
    }
    if (m_state != CONFIGURED) {
        return JSDP_E_NOTREADY;
    }
    JsdpService* service = findService(id);
    return service != nullptr ? service->getStatus() : JSDP_E_PARAM;
}

unsigned int T_JSDP_MANAGE::changeTime(int id, unsigned int interval, unsigned int timeoutSec)
{
    if (id < 0) {
        return JSDP_E_PARAM;
    }
    return m_indexMode ? JSDP_E_MODE : changeTimeCore(id, interval, timeoutSec);
}

unsigned int T_JSDP_MANAGE::changeStatus(int id, unsigned char status)
{
    if (id < 0) {
        return JSDP_E_PARAM;
    }
    return m_indexMode ? JSDP_E_MODE : changeStatusCore(id, status);
}

unsigned int T_JSDP_MANAGE::getStatus(int id)
{
    if (id < 0) {
        return JSDP_E_PARAM;
    }
    return m_indexMode ? JSDP_E_MODE : getStatusCore(id);
}

unsigned int T_JSDP_MANAGE::changeTimeObsolete(unsigned short index, unsigned int interval, unsigned int timeoutSec)
{
    if (index >= kServiceNum) {
        return JSDP_E_PARAM;
    }
    if (!m_indexMode) {
        return JSDP_E_MODE;
    }
    return m_idTable[index] < 0 ? JSDP_E_PARAM : changeTimeCore(m_idTable[index], interval, timeoutSec);
}

unsigned int T_JSDP_MANAGE::changeStatusObsolate(unsigned short index, unsigned char status)
{
    if (index >= kServiceNum) {
        return JSDP_E_PARAM;
    }
    if (!m_indexMode) {
        return JSDP_E_MODE;
    }
    return m_idTable[index] < 0 ? JSDP_E_PARAM : changeStatusCore(m_idTable[index], status);
}

unsigned int T_JSDP_MANAGE::getStatusObsolate(unsigned short index)
{
    if (index >= kServiceNum) {
        return JSDP_E_PARAM;
    }
    if (!m_indexMode) {
        return JSDP_E_MODE;
    }
    return m_idTable[index] < 0 ? JSDP_E_PARAM : getStatusCore(m_idTable[index]);
}

// ---- hosts and subscribers --------------------------------------------------------

unsigned int T_JSDP_MANAGE::subscribeTask(unsigned short taskId, JSDP_HOST_CALLBACK callback)
{
    if (m_state == CONSTRUCTED) {
        return JSDP_E_NOTREADY;
    }
    for (JsdpList<JsdpObserver>::iterator it = m_observerActive->begin(); it != m_observerActive->end(); ++it) {
        if (it->compare(taskId)) {
            return JSDP_E_ALREADY;
        }
    }
    JsdpObserver* observer = m_observerFree->front();
    if (observer == nullptr) {
        return JSDP_E_NORESOURCE;
    }
    observer->subscribe(taskId, callback);
    m_observerFree->pop();
    m_observerActive->push(observer);
    if (callback != nullptr) {
        for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it) {
            it->initialCallback(callback);
        }
    }
    return 0;
}

unsigned int T_JSDP_MANAGE::enterHost(const _JSDP_HOST_INFO& record, JsdpLocalHost*& host, bool& changed)
{
    host = nullptr;
    changed = false;
    for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it) {
        if (it->compare(record)) {
            host = *it;
            changed = host->updateHost(record);
            return 0;
        }
    }
    host = m_hostFree->front();
    if (host == nullptr) {
        return JSDP_E_NORESOURCE;  // table full: the packet is ignored
    }
    host->setHost(record);
    m_hostFree->pop();
    m_hostActive->push(host);
    changed = true;
    return 0;
}

unsigned int T_JSDP_MANAGE::getNumOfActiveHost(unsigned int& count)
{
    count = 0;
    if (m_state != CONFIGURED) {
        return JSDP_E_NOTREADY;
    }
    for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it) {
        if (it->isEnabled()) {
            ++count;
        }
    }
    return 0;
}

unsigned int T_JSDP_MANAGE::getHostInfoByIndex(unsigned short index, _JSDP_HOST_INFO& record)
{
    if (m_state != CONFIGURED) {
        return JSDP_E_NOTREADY;
    }
    unsigned int n = 0;
    for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it) {
        if (!it->isEnabled()) {
            continue;
        }
        if (n == index) {
            record = it->record();
            return 0;
        }
        ++n;
    }
    return JSDP_E_PARAM;
}

unsigned int T_JSDP_MANAGE::printHostList(JSDP_PRINT_FUNC out)
{
    if (m_hostActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    int n = 0;
    for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it, ++n) {
        const _JSDP_HOST_INFO& r = it->record();
        char name[JSDP_NAME_MAX + 1];
        memcpy(name, r.name, r.nameLength);
        name[r.nameLength] = '\0';
        char cpu[48] = "";
        char com[48] = "";
        (void)vsock_ntop(&r.cpuAddress, cpu, sizeof cpu);
        (void)vsock_ntop(&r.comAddress, com, sizeof com);
        out("%2d:", n);
        out(it->isEnabled() ? "(O) " : "(X) ");
        out("[ SERVICE:%-16s, ", name);
        out("CPU IP:%-20s, ", cpu);
        out("COM IP:%-20s, ", com);
        out("]\n");
    }
    return 0;
}

unsigned int T_JSDP_MANAGE::debugPrintStatus(JSDP_PRINT_FUNC out)
{
    if (m_networkActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    out("[\n");
    int n = 0;
    for (JsdpList<JsdpNetwork>::iterator it = m_networkActive->begin(); it != m_networkActive->end(); ++it, ++n) {
        char text[48] = "";
        (void)vsock_ntop(&it->getAddr(), text, sizeof text);
        out("<%2d:", n);
        out("IP:%s, ", text);
    }
    out("]\n");
    return 0;
}

// ---- task steps ----------------------------------------------------------------------

void T_JSDP_MANAGE::resetHostTable()
{
    while (JsdpLocalHost* host = m_hostActive->front()) {
        host->initialize();
        m_hostActive->pop();
        m_hostFree->push(host);
    }
}

unsigned int T_JSDP_MANAGE::runSetup(bool& interval)
{
    interval = false;
    // The state is written by the threads that set services up, under the lock.
    MainLock lock(*this);
    if (m_state != CLEARED) {
        interval = true;
        return 0;
    }
    for (JsdpList<JsdpComm>::iterator it = m_commActive->begin(); it != m_commActive->end(); ++it) {
        it->reset();
    }
    resetHostTable();
    m_state = ATTACHED;
    return 0;
}

unsigned int T_JSDP_MANAGE::runInterval(bool& receive, bool& send, bool& hostUpdate)
{
    receive = false;
    send = false;
    hostUpdate = false;
    if (m_networkActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    {
        MainLock lock(*this);
        for (JsdpList<JsdpNetwork>::iterator it = m_networkActive->begin(); it != m_networkActive->end(); ++it) {
            bool opened = false;
            bool requested = false;
            bool third = false;
            (void)it->runInterval(opened, requested, third);
            receive = receive || opened;
            send = send || requested;
        }
    }
    MainLock lock(*this);
    for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it) {
        if (it->runTimeoutProcess()) {
            hostUpdate = true;
        }
    }
    return 0;
}

unsigned int T_JSDP_MANAGE::runSocketCallback(bool& receive, bool& send)
{
    receive = false;
    send = false;
    if (m_commActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    MainLock lock(*this);
    m_callbackData.copyWorks();
    for (JsdpList<JsdpComm>::iterator it = m_commActive->begin(); it != m_commActive->end(); ++it) {
        bool r = false;
        bool s = false;
        it->runSocketCallback(m_callbackData, r, s);
        receive = receive || r;
        send = send || s;
    }
    return 0;
}

unsigned int T_JSDP_MANAGE::runReceive(bool& receiveAgain, bool& send, bool& hostUpdate)
{
    receiveAgain = false;
    send = false;
    hostUpdate = false;
    if (m_networkActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    MainLock lock(*this);
    unsigned int result = 0;
    for (JsdpList<JsdpNetwork>::iterator it = m_networkActive->begin(); it != m_networkActive->end(); ++it) {
        JsdpNetwork& network = **it;
        JsdpComm* comm = network.getComm();
        if (comm == nullptr) {
            continue;
        }
        bool more = false;
        memset(&m_source, 0, sizeof m_source);
        result = comm->doReceive(network.getAddr(), m_source, m_flags, m_record, more);
        receiveAgain = receiveAgain || more;
        if (result != 0 || addrIsAny(m_source.addr)) {
            continue;
        }
        JsdpService* first = nullptr;
        JsdpService* second = nullptr;
        const bool isResponse = (m_flags & kResponseBit) != 0;
        JsdpService* chosen = nullptr;
        if (network.searchServiceByName(m_record.name, m_record.nameLength, first, second) == 0) {
            JsdpService* candidates[2] = {first, second};
            for (JsdpService* candidate : candidates) {
                if (candidate != nullptr &&
                    (isResponse ? candidate->isProcessResponse() : candidate->isProcessRequest())) {
                    chosen = candidate;
                    break;
                }
            }
        }
        if (chosen != nullptr) {
            JsdpLocalHost* host = nullptr;
            bool changed = false;
            if (enterHost(m_record, host, changed) == 0) {
                hostUpdate = hostUpdate || changed;
                if (!isResponse && chosen->needResponse()) {
                    const unsigned char* data = nullptr;
                    unsigned int size = 0;
                    chosen->getShareData(data, size);
                    if (comm->requestSendWithSet(host->response(), m_source, data, size) == 0) {
                        send = true;
                    }
                }
            }
        }
        memset(&m_source, 0, sizeof m_source);
    }
    return result;
}

unsigned int T_JSDP_MANAGE::runSend(bool& first, bool& second)
{
    first = false;
    second = false;
    if (m_commActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    MainLock lock(*this);
    unsigned int result = 0;
    for (JsdpList<JsdpComm>::iterator it = m_commActive->begin(); it != m_commActive->end(); ++it) {
        bool f = false;
        bool more = false;
        result |= it->doSend(f, more);
        first = first || more;
    }
    return result;
}

unsigned int T_JSDP_MANAGE::notifyUpdateHostInfo()
{
    if (m_hostActive == nullptr) {
        return JSDP_E_NOTREADY;
    }
    MainLock lock(*this);
    for (JsdpList<JsdpLocalHost>::iterator it = m_hostActive->begin(); it != m_hostActive->end(); ++it) {
        bool removed = false;
        JsdpLocalHost* host = *it;
        host->callback(*m_observerActive, removed);
        if (removed) {
            m_hostActive->remove(it);
            m_hostFree->push(host);
        }
    }
    return 0;
}

void T_JSDP_MANAGE::funcSocketCallback(int socketId, const netc_sock_cb_prm& parameter)
{
    m_callbackData.callback(socketId, parameter);
}

}  // namespace JSDP
