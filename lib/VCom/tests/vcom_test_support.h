// The owner of socket objects in the tests: the test thread itself. The
// wake-up only counts; pump() runs the objects' delivery on this thread
// and records every callback.
#ifndef VCOM_TEST_SUPPORT_H
#define VCOM_TEST_SUPPORT_H

#include "VCom/IVCom.h"
#include "VCom/VComSocketAddress.h"
#include "vsock_test_support.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct OwnerEvent {
    std::string kind;  // "connected", "failed", "disconnected", "accepted", "received", "sent", "comm"
    int session;
    int arg;
};

class Owner : public VCOM::IVComWakeupFunction, public VCOM::IVComCallback {
public:
    unsigned int wakeup(unsigned short, VCOM::IVCom&) override
    {
        ++wakeCalls;
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_wakes;
        m_cond.notify_all();
        return 0;
    }

    unsigned int onConnected(unsigned int, signed char s) override { return record("connected", s, 0); }
    unsigned int onConnectionFailed(unsigned int, signed char s, VCOM::ConnectionError e) override
    {
        return record("failed", s, e);
    }
    unsigned int onDisconnected(unsigned int, signed char s) override { return record("disconnected", s, 0); }
    unsigned int onAccepted(unsigned int, signed char s, signed char n) override { return record("accepted", s, n); }
    unsigned int onReceived(unsigned int, signed char s) override { return record("received", s, 0); }
    unsigned int onSent(unsigned int, signed char s) override { return record("sent", s, 0); }
    unsigned int onCommunicationFailed(unsigned int, signed char s, VCOM::CommError e) override
    {
        return record("comm", s, e);
    }

    // Delivers com's events until an event of kind has been recorded.
    bool pumpUntil(VCOM::IVCom& com, const std::string& kind, int session = -1, int boundMs = 60000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        for (;;) {
            (void)com.runCallback(*this);
            if (has(kind, session)) return true;
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wakes == 0 && m_cond.wait_until(lock, end) == std::cv_status::timeout) return false;
            m_wakes = 0;
        }
    }

    // One pass after waiting briefly for a wake-up.
    void pumpOnce(VCOM::IVCom& com, int waitMs = 20)
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wakes == 0) m_cond.wait_for(lock, std::chrono::milliseconds(waitMs));
            m_wakes = 0;
        }
        (void)com.runCallback(*this);
    }

    bool has(const std::string& kind, int session = -1) const
    {
        for (const OwnerEvent& e : events)
            if (e.kind == kind && (session < 0 || e.session == session)) return true;
        return false;
    }

    size_t count(const std::string& kind, int session = -1) const
    {
        size_t n = 0;
        for (const OwnerEvent& e : events) n += e.kind == kind && (session < 0 || e.session == session) ? 1 : 0;
        return n;
    }

    std::vector<OwnerEvent> events;
    std::atomic<unsigned int> wakeCalls{0};  // every call, from any thread
    std::function<void(const OwnerEvent&)> onEvent;

private:
    unsigned int record(const char* kind, int session, int arg)
    {
        events.push_back({kind, session, arg});
        if (onEvent) onEvent(events.back());
        return 0;
    }

    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_wakes = 0;
};

// The loopback address at port, for the system's own sockets.
inline sockaddr_in loopbackEndpoint(uint16_t port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return sa;
}

// A loopback connection (TCP or UDP) to port that a thread of its own
// keeps writing to until it goes, or a bounded count is reached.
class LoopbackStream {
public:
    LoopbackStream(int type, uint16_t port) : m_fd(socket(AF_INET, type, 0))
    {
        const sockaddr_in sa = loopbackEndpoint(port);
        connected = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0;
        m_thread = std::thread([this] {
            for (int i = 0; i < 2000000 && !m_done; ++i) {
                (void)::send(m_fd, "tick", 4, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (i % 16 == 0) std::this_thread::yield();
            }
        });
    }
    ~LoopbackStream()
    {
        m_done = true;
        m_thread.join();
        close(m_fd);
    }

    bool connected = false;

private:
    int m_fd;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// An owner that takes its time over each wake-up, so that a stop() which
// does not wait for a running call returns in the middle of one.
class SlowOwner : public Owner {
public:
    unsigned int wakeup(unsigned short taskId, VCOM::IVCom& com) override
    {
        ++entered;
        for (int i = 0; i < 3; ++i) std::this_thread::yield();
        (void)Owner::wakeup(taskId, com);
        ++left;
        return 0;
    }
    bool inWakeup() const { return entered != left; }

    std::atomic<int> entered{0};
    std::atomic<int> left{0};
};

inline VCOM::VComSocketAddress loopbackAddress() { return VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"); }

// An IPv4 address as text ("" when it has none).
inline std::string addressText(const VCOM::VComSocketAddress& address)
{
    _E_NETC_AF family = NETC_AF_INET;
    char out[64] = "";
    (void)address.get(family, out, sizeof(out));
    return out;
}

// Listens on a free loopback port; tries another while the one found was
// taken by some other program before it could be bound.
template <class Socket>
unsigned int listenOnFreePort(Socket& socket, int type, uint16_t& port)
{
    unsigned int rc = VCOM::kVComObject;
    for (int i = 0; i < 20 && rc == VCOM::kVComObject; ++i) {
        port = freePort(type);
        rc = socket.listen(loopbackAddress(), port);
    }
    return rc;
}

#endif  // VCOM_TEST_SUPPORT_H
