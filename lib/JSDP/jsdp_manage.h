// The discovery engine's state: fixed pools of networks, services, socket
// slots, host entries and subscribers, configuration, the host table and
// the steps of the engine's task. One process-wide instance.
#ifndef JSDP_JSDP_MANAGE_H
#define JSDP_JSDP_MANAGE_H

#include "JSDP/jsdp_comm.h"
#include "JSDP/jsdp_list.h"
#include "JSDP/jsdp_objects.h"

namespace JSDP {

class T_JSDP_MANAGE {
public:
    static const unsigned int kNetworkNum = 2;
    static const unsigned int kServiceNum = 4;
    static const unsigned int kCommNum = 2;
    static const unsigned int kHostNum = 32;
    static const unsigned int kObserverNum = 5;
    static const unsigned int kSendQueueCapacity = kServiceNum + kHostNum;

    enum State { CONSTRUCTED = 0, INITIALIZED = 1, ATTACHED = 2, CONFIGURING = 3, CLEARED = 4, CONFIGURED = 5 };

    T_JSDP_MANAGE();
    ~T_JSDP_MANAGE();

    unsigned int initialize(JSDP_LOCK_FUNC lock, JSDP_LOCK_FUNC unlock, unsigned short mainSemaphore,
                            unsigned short callbackSemaphore);
    unsigned int setup(const _T_JSDP_LOCAL_SETUP* localSetup);
    unsigned int finalize();
    unsigned int mainLock();
    unsigned int mainUnlock();

    unsigned int setConfig(int& id, const _T_JSDP_NETWORK_SETUP_PROPERTY& property);
    unsigned int clearConfig(int id);
    unsigned int setConfigObsolete(const _T_JSDP_NETWORK_SETUP_PROPERTY* properties, unsigned short count);
    unsigned int clearConfigObsolete();
    unsigned int changeTime(int id, unsigned int interval, unsigned int timeoutSec);
    unsigned int changeTimeObsolete(unsigned short index, unsigned int interval, unsigned int timeoutSec);
    unsigned int changeStatus(int id, unsigned char status);
    unsigned int changeStatusObsolate(unsigned short index, unsigned char status);
    unsigned int getStatus(int id);
    unsigned int getStatusObsolate(unsigned short index);
    unsigned int subscribeTask(unsigned short taskId, JSDP_HOST_CALLBACK callback);
    unsigned int getNumOfActiveHost(unsigned int& count);
    unsigned int getHostInfoByIndex(unsigned short index, _JSDP_HOST_INFO& record);
    unsigned int printHostList(JSDP_PRINT_FUNC out);
    unsigned int debugPrintStatus(JSDP_PRINT_FUNC out);

    // Steps of the engine's task; each takes the main lock itself.
    unsigned int runSetup(bool& interval);
    unsigned int runInterval(bool& receive, bool& send, bool& hostUpdate);
    unsigned int runSocketCallback(bool& receive, bool& send);
    unsigned int runReceive(bool& receiveAgain, bool& send, bool& hostUpdate);
    unsigned int runSend(bool& first, bool& second);
    unsigned int notifyUpdateHostInfo();
    // Socket task entry: takes only the callback lock.
    void funcSocketCallback(int socketId, const netc_sock_cb_prm& parameter);

    unsigned char state() const { return m_state; }

    T_JSDP_MANAGE(const T_JSDP_MANAGE&) = delete;
    T_JSDP_MANAGE& operator=(const T_JSDP_MANAGE&) = delete;

private:
    unsigned int setConfigCore(int& id, const _T_JSDP_NETWORK_SETUP_PROPERTY& property);
    unsigned int clearConfigCore(int id);
    unsigned int removeNetwork(JsdpNetwork& network);
    unsigned int changeTimeCore(int id, unsigned int interval, unsigned int timeoutSec);
    unsigned int changeStatusCore(int id, unsigned char status);
    unsigned int getStatusCore(int id);
    JsdpService* findService(int id, JsdpNetwork** owner = nullptr) const;
    unsigned int enterHost(const _JSDP_HOST_INFO& record, JsdpLocalHost*& host, bool& changed);
    void deleteLists();
    void resetHostTable();

    unsigned char m_state;
    JSDP_NOTIFY_FUNC m_notify;
    JSDP_LOCK_FUNC m_lock;
    JSDP_LOCK_FUNC m_unlock;
    unsigned short m_mainSemaphore;
    unsigned short m_callbackSemaphore;
    bool m_indexMode;

    netc_endpoint m_source;
    unsigned char m_flags;
    _JSDP_HOST_INFO m_record;

    JsdpNetwork m_networks[kNetworkNum];
    JsdpService m_services[kServiceNum];
    JsdpComm m_comms[kCommNum];
    JsdpLocalHost m_hosts[kHostNum];
    JsdpObserver m_observers[kObserverNum];
    JsdpCallbackPair m_pairs[kCommNum];
    int m_idTable[kServiceNum];

    JsdpList<JsdpNetwork>* m_networkFree;
    JsdpList<JsdpNetwork>* m_networkActive;
    JsdpList<JsdpService>* m_serviceFree;
    JsdpList<JsdpLocalHost>* m_hostFree;
    JsdpList<JsdpLocalHost>* m_hostActive;
    JsdpList<JsdpComm>* m_commFree;
    JsdpList<JsdpComm>* m_commActive;
    JsdpList<JsdpObserver>* m_observerFree;
    JsdpList<JsdpObserver>* m_observerActive;

    JsdpCallbackDataSet m_callbackData;
};

// The process-wide engine.
T_JSDP_MANAGE& jsdpManager();

}  // namespace JSDP

#endif  // JSDP_JSDP_MANAGE_H
