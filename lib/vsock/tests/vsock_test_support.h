// Shared helpers of the socket layer tests: a process-wide event recorder
// behind a plain callback, and loopback endpoints.
#ifndef VSOCK_TEST_SUPPORT_H
#define VSOCK_TEST_SUPPORT_H

#include "vsock/vsock_internal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

struct VsockEvent {
    int socketId;
    uint32_t event;
    int32_t value;
};

// Events reported by the socket layer, in order; the callback only records.
class EventLog {
public:
    static EventLog& instance()
    {
        static EventLog log;
        return log;
    }

    static int callback(int socketId, const netc_sock_cb_prm* prm)
    {
        EventLog& log = instance();
        std::lock_guard<std::mutex> lock(log.m_mutex);
        log.m_events.push_back({socketId, prm->event, prm->value});
        log.m_cond.notify_all();
        return 0;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

    // Waits for the next event of socket and kind and removes it from the log.
    bool take(int socketId, uint32_t event, int32_t* value, int boundMs = 10000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        for (;;) {
            for (auto it = m_events.begin(); it != m_events.end(); ++it) {
                if (it->socketId == socketId && it->event == event) {
                    if (value != nullptr) *value = it->value;
                    m_events.erase(it);
                    return true;
                }
            }
            if (m_cond.wait_until(lock, end) == std::cv_status::timeout) return false;
        }
    }

    size_t count(int socketId, uint32_t event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (const VsockEvent& e : m_events) n += (e.socketId == socketId && e.event == event) ? 1 : 0;
        return n;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<VsockEvent> m_events;
};

inline netc_sock_opt recordingOption()
{
    netc_sock_opt opt{};
    opt.flags = NETC_SOCK_OPT_CALLBACK;
    opt.callback = &EventLog::callback;
    return opt;
}

inline netc_addr ipv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    netc_addr addr = netc_addr_any;
    addr.family = NETC_AF_INET;
    addr.addr[0] = a;
    addr.addr[1] = b;
    addr.addr[2] = c;
    addr.addr[3] = d;
    return addr;
}

inline netc_endpoint loopback(uint16_t port)
{
    netc_endpoint ep{};
    ep.port = port;
    ep.addr = ipv4(127, 0, 0, 1);
    return ep;
}

inline int createSocket(uint32_t kind, uint16_t port, const netc_addr& local)
{
    netc_sock_cre_prm prm{};
    prm.kind = kind;
    prm.port = port;
    prm.local = local;
    const netc_sock_opt opt = recordingOption();
    return vsock_wrappedSocketCreateSock(&prm, &opt);
}

// A free loopback port, found by binding port 0.
uint16_t freePort(int type);

// Takes every free socket record for as long as it lives, so that a
// connection accepted meanwhile finds none.
class RecordReservation {
public:
    RecordReservation()
    {
        (void)vsock_wrappedSocketGetSocketManage(&m_mng);
        (void)vsock_sockManageLock(m_mng, 0, 1);
        for (int id = 0; vsock_sockManageGetFree(m_mng, &id) == 0;) m_ids.push_back(id);
        (void)vsock_sockManageLock(m_mng, 0, 0);
    }
    ~RecordReservation()
    {
        (void)vsock_sockManageLock(m_mng, 0, 1);
        for (int id : m_ids) vsock_sockManageGetSocket(m_mng, id)->state = VSOCK_SOCK_FREE;
        (void)vsock_sockManageLock(m_mng, 0, 0);
    }

private:
    vsock_sock_manage* m_mng = nullptr;
    std::vector<int> m_ids;
};

#endif  // VSOCK_TEST_SUPPORT_H
