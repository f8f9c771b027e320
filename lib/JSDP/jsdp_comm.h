// Socket slots of the discovery engine and the hand-over of socket events
// from the socket task: the socket task writes a pending record under the
// callback lock only, the engine's task copies it out under its main lock.
#ifndef JSDP_JSDP_COMM_H
#define JSDP_JSDP_COMM_H

#include "JSDP/jsdp_list.h"
#include "JSDP/jsdp_objects.h"

namespace JSDP {

struct T_JSDP_VSOCK_CALLBACK_DATA {
    enum { FLAG_RECEIVE = 0x1, FLAG_SENT = 0x2 };

    int socketId = -1;
    unsigned int flags = 0;
    int sendResult = 0;
    int receiveError = 0;

    void setup(int id)
    {
        socketId = id;
        reset();
    }
    void reset()
    {
        flags = 0;
        sendResult = 0;
        receiveError = 0;
    }
};

class JsdpCallbackDataSet;

class JsdpCallbackPair {
public:
    JsdpCallbackPair() : m_owner(nullptr) {}
    void initialize(JsdpCallbackDataSet* owner) { m_owner = owner; }
    const T_JSDP_VSOCK_CALLBACK_DATA& getWork() const { return m_work; }
    bool checkId(int socketId) const { return m_pending.socketId == socketId; }
    // On the pending record; notify is set when the engine must be woken.
    void callback(const netc_sock_cb_prm& parameter, bool& notify);
    void setSockId(int id);
    void copy()
    {
        m_work = m_pending;
        m_pending.reset();
    }

private:
    JsdpCallbackDataSet* m_owner;
    T_JSDP_VSOCK_CALLBACK_DATA m_work;
    T_JSDP_VSOCK_CALLBACK_DATA m_pending;
};

class JsdpCallbackDataSet {
public:
    JsdpCallbackDataSet() : m_lock(nullptr), m_unlock(nullptr), m_semaphore(0), m_notify(nullptr), m_pairs(nullptr), m_count(0) {}
    void initialize(JSDP_LOCK_FUNC lock, JSDP_LOCK_FUNC unlock, unsigned short semaphore, JSDP_NOTIFY_FUNC notify,
                    JsdpCallbackPair* pairs, unsigned int count);
    unsigned int lock() const;
    unsigned int unlock() const;
    JsdpCallbackPair* getPair(unsigned int i) const { return i < m_count ? &m_pairs[i] : nullptr; }
    const T_JSDP_VSOCK_CALLBACK_DATA* getWork(unsigned int i) const { return i < m_count ? &m_pairs[i].getWork() : nullptr; }
    void copyWorks();
    // Socket task: record the event for the socket's pair and wake the engine.
    void callback(int socketId, const netc_sock_cb_prm& parameter);

private:
    JSDP_LOCK_FUNC m_lock;
    JSDP_LOCK_FUNC m_unlock;
    unsigned short m_semaphore;
    JSDP_NOTIFY_FUNC m_notify;
    JsdpCallbackPair* m_pairs;
    unsigned int m_count;
};

struct T_JSDP_LINE_RX_INFO {
    unsigned char buffer[kPacketBufferSize];

    // At most one datagram per call; a decoded packet fills record and flags.
    // more stays set until the socket has none left: the socket's own store
    // is read empty, not as many times as notices came, since a notice the
    // socket task gives before the engine knows the socket's id is lost and
    // its datagram would stay behind every later one.
    unsigned int action(int socket, const netc_addr& networkAddress, netc_endpoint& source, unsigned char& flags,
                        _JSDP_HOST_INFO& record, bool& more);
};

struct T_JSDP_LINE_TX_INFO {
    enum { IDLE = 0, SEND = 1, WAITING = 2, COMPLETED = 3 };

    int state = IDLE;
    int result = 0;
    JsdpList<JsdpTxData>* queue = nullptr;

    ~T_JSDP_LINE_TX_INFO() { finalize(); }
    unsigned int initialize(unsigned int capacity);
    void finalize();
    unsigned int push(JsdpTxData* data) { return queue != nullptr ? queue->push(data) : JSDP_E_FAIL; }
    void complete(int value)
    {
        result = value;
        state = COMPLETED;
    }
    void reset();
    unsigned int action(int socket, bool& first, bool& more);
};

class JsdpComm {
public:
    JsdpComm() : m_socketId(-1), m_pair(nullptr), m_index(0), m_boundAddress() {}
    ~JsdpComm() { finalize(); }
    unsigned int initialize(unsigned short index, unsigned int capacity);
    void finalize();
    void reset();
    void connectCallbackPair(JsdpCallbackPair* pair) { m_pair = pair; }
    void setSockId(int id);
    int socketId() const { return m_socketId; }
    unsigned short index() const { return m_index; }
    unsigned int doInterval(const netc_addr& address, unsigned short port, bool& opened, bool& opened2);
    unsigned int addMulticast(const netc_addr& group);
    void runSocketCallback(const JsdpCallbackDataSet& dataSet, bool& receive, bool& send);
    unsigned int doReceive(const netc_addr& networkAddress, netc_endpoint& source, unsigned char& flags,
                           _JSDP_HOST_INFO& record, bool& more);
    unsigned int doSend(bool& first, bool& more);
    unsigned int requestSend(JsdpTxData& data);
    unsigned int requestSendWithSet(JsdpTxData& data, const netc_endpoint& destination, const unsigned char* bytes,
                                    unsigned int size);

    JsdpComm(const JsdpComm&) = delete;
    JsdpComm& operator=(const JsdpComm&) = delete;

private:
    int m_socketId;
    JsdpCallbackPair* m_pair;
    unsigned short m_index;
    netc_addr m_boundAddress;
    netc_ifaddr m_ifaddr[8];
    T_JSDP_LINE_RX_INFO m_rx;
    T_JSDP_LINE_TX_INFO m_tx;
};

}  // namespace JSDP

#endif  // JSDP_JSDP_COMM_H
