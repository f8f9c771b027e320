// The pooled objects of the discovery engine: transmission records,
// services with their packets, networks, host entries and subscribers.
#ifndef JSDP_JSDP_OBJECTS_H
#define JSDP_JSDP_OBJECTS_H

#include "JSDP/jsdp_list.h"
#include "JSDP/jsdp_packet.h"
#include "JSDP/jsdp_types.h"
#include "oswrap/oswrap.h"

namespace JSDP {

class JsdpComm;

// One datagram waiting to be sent; the bytes belong to its owner.
class JsdpTxData {
public:
    enum { IDLE = 0, REQUESTED = 1, DONE = 4 };

    JsdpTxData() : m_state(IDLE), m_destination(), m_data(nullptr), m_size(0) {}
    void idle() { m_state = IDLE; }
    unsigned int request();
    unsigned int done();
    bool IsIdle() const { return m_state == IDLE; }
    bool IsSending() const { return m_state == REQUESTED; }
    void setup(const netc_endpoint& destination, const unsigned char* data, unsigned int size);
    const unsigned char* getData() const { return m_data; }
    unsigned int getDataSize() const { return m_size; }
    const netc_endpoint& getEndPoint() const { return m_destination; }

private:
    unsigned int m_state;
    netc_endpoint m_destination;
    const unsigned char* m_data;
    unsigned int m_size;
};

class JsdpService {
public:
    JsdpService();
    unsigned int initialize(int id);
    unsigned int setupData(unsigned char role, const _T_JSDP_NETWORK_SETUP_PROPERTY& property);
    unsigned int createData(const netc_addr& address, unsigned short port, const unsigned char mac[6]);
    unsigned int setStatus(unsigned char status);
    unsigned int getStatus() const;
    unsigned int changeInterval(unsigned int interval);
    unsigned int checkType(unsigned char role) const;
    bool isProcessRequest() const { return m_role == JSDP_ROLE_RESPONDER || m_role == JSDP_ROLE_BOTH; }
    bool isProcessResponse() const { return m_role == JSDP_ROLE_LISTENER || m_role == JSDP_ROLE_BOTH; }
    bool needResponse() const { return m_role == JSDP_ROLE_RESPONDER; }
    unsigned int getMulticastAddr(netc_addr& group) const;
    void getShareData(const unsigned char*& data, unsigned int& size) const;
    bool compareName(const unsigned char* name, unsigned int length) const;
    int getId() const { return m_id; }
    unsigned char role() const { return m_role; }
    void restartTimer();
    // Interval step: a run-out announcement is queued again.
    void runInterval(JsdpComm& comm, bool& requested);
    // Right after the socket opened: the first announcement.
    void runCommActive(JsdpComm& comm, bool& requested);

private:
    bool announces() const { return m_role == JSDP_ROLE_LISTENER || m_role == JSDP_ROLE_BOTH; }

    int m_id;
    unsigned char m_role;
    unsigned char m_extraBits;
    unsigned char m_status;
    unsigned int m_flagsOffset;
    bool m_multicast;
    netc_addr m_destination;
    unsigned char m_nameLength;
    unsigned char m_name[JSDP_NAME_MAX];
    unsigned short m_extLength;
    unsigned char m_ext[JSDP_EXT_MAX];
    unsigned char m_packet[kPacketBufferSize];
    unsigned int m_packetLength;
    JsdpTxData m_announcement;
    unsigned int m_interval;
    _T_OSF_SVC_MSTIMER m_timer;
};

class JsdpNetwork {
public:
    JsdpNetwork() : m_address(), m_port(0), m_comm(nullptr), m_services(nullptr) {}
    ~JsdpNetwork() { delete m_services; }
    unsigned int initialize(unsigned int capacity);
    void set(const netc_addr& address, unsigned short port);
    bool compare(const netc_addr& address, unsigned short port) const;
    bool compareAddress(const netc_addr& address) const { return addrEqual(m_address, address); }
    const netc_addr& getAddr() const { return m_address; }
    unsigned short getPort() const { return m_port; }
    JsdpComm* getComm() const { return m_comm; }
    void setComm(JsdpComm* comm) { m_comm = comm; }
    void clearComm() { m_comm = nullptr; }
    unsigned int addService(JsdpService* service) { return m_services->push(service); }
    unsigned int removeService(JsdpService* service) { return m_services->remove(service); }
    bool IsEmpty() const { return m_services == nullptr || m_services->size() == 0; }
    JsdpList<JsdpService>& services() { return *m_services; }
    unsigned int searchServiceById(int id, JsdpService*& service) const;
    unsigned int searchServiceByName(const unsigned char* name, unsigned int length, JsdpService*& first,
                                     JsdpService*& second) const;
    // Opens the socket when it has none, announces, and reports what happened.
    unsigned int runInterval(bool& opened, bool& send, bool& third);

    JsdpNetwork(const JsdpNetwork&) = delete;
    JsdpNetwork& operator=(const JsdpNetwork&) = delete;

private:
    netc_addr m_address;
    unsigned short m_port;
    JsdpComm* m_comm;
    JsdpList<JsdpService>* m_services;
};

class JsdpObserver;

class JsdpLocalHost {
public:
    JsdpLocalHost() { initialize(); }
    void initialize();
    void finalize() {}
    bool compare(const _JSDP_HOST_INFO& record) const;
    void setHost(const _JSDP_HOST_INFO& record);
    bool updateHost(const _JSDP_HOST_INFO& record);
    bool runTimeoutProcess();
    void callback(JsdpList<JsdpObserver>& observers, bool& removed);
    void initialCallback(JSDP_HOST_CALLBACK callback) const;
    const _JSDP_HOST_INFO& record() const { return m_record; }
    bool isEnabled() const { return m_enabled; }
    JsdpTxData& response() { return m_response; }

private:
    _JSDP_HOST_INFO m_record;
    _T_OSF_SVC_MSTIMER m_timer;
    bool m_changed;
    bool m_enabled;
    JsdpTxData m_response;
};

class JsdpObserver {
public:
    JsdpObserver() : m_taskId(0), m_callback(nullptr) {}
    void initialize() {}
    bool compare(unsigned short taskId) const { return m_taskId == taskId; }
    void subscribe(unsigned short taskId, JSDP_HOST_CALLBACK callback)
    {
        m_taskId = taskId;
        m_callback = callback;
    }
    void onCallback(const _JSDP_HOST_INFO& record, unsigned char enabled) const
    {
        if (m_callback != nullptr) {
            (void)m_callback(&record, enabled);
        }
    }

private:
    unsigned short m_taskId;
    JSDP_HOST_CALLBACK m_callback;
};

const unsigned int kHostTimeoutMs = 7000;

// Calls a lock or unlock function on a semaphore: noLock when there is no
// function or semaphore, 0x80000001 when it fails, else 0.
inline unsigned int callLock(JSDP_LOCK_FUNC function, unsigned short semaphore, unsigned int noLock)
{
    if (function == nullptr || semaphore == 0) {
        return noLock;
    }
    return function(semaphore) < 0 ? JSDP_E_LOCK : 0;
}

}  // namespace JSDP

#endif  // JSDP_JSDP_OBJECTS_H
