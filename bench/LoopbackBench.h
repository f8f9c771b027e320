// What the benchmarks over 127.0.0.1 share: the socket module once per
// program, a free TCP port, and a wake-up an owner thread waits on (at
// most 1 ms, so that a missed wake-up costs little).
#ifndef BENCH_LOOPBACKBENCH_H
#define BENCH_LOOPBACKBENCH_H

#include "VCom/IVComWakeupFunction.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "jlib/JVariant.h"
#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace loopbench {

inline void ensureModule()
{
    static const bool ready = [] {
        (void)dbgSetDbgMode(0);
        return oswrap_init() == 0 && vsock_wrappedSocketInitModule() == 0;
    }();
    (void)ready;
}

inline uint16_t freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(sa);
    bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    close(fd);
    return ntohs(sa.sin_port);
}

// A connected pair of plain blocking sockets on 127.0.0.1: the baseline.
struct PlainPair {
    int client = -1;
    int accepted = -1;
    PlainPair()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(sa);
        bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len);
        listen(listener, 1);
        client = socket(AF_INET, SOCK_STREAM, 0);
        connect(client, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        accepted = accept(listener, nullptr, nullptr);
        close(listener);
        const int one = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }
    ~PlainPair()
    {
        close(client);
        close(accepted);
    }
};

inline bool readExactly(int fd, void* data, size_t n)
{
    for (size_t got = 0; got < n;) {
        const ssize_t r = recv(fd, static_cast<char*>(data) + got, n - got, 0);
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// The frame a change of one input channel's level travels as.
inline unsigned int setParameterFrameSize()
{
    static const unsigned int nodes[3] = {0, 9, 1};
    static const unsigned int channels[3] = {17, 0, 0};
    unsigned char buffer[512];
    unsigned int length = 0;
    (void)ComControl::MmsSynchronizerProtocol::Encode_SetParameter(buffer, sizeof(buffer), JVariant(-600), 160, "Mixing",
                                                       "Mixing", nullptr, nodes, channels, 3, &length);
    return 8 + length;
}

class Waker : public VCOM::IVComWakeupFunction {
public:
    // Notified after the mutex is left: the woken owner would otherwise
    // run at once and wait again on the mutex the socket task still holds.
    unsigned int wakeup(unsigned short, VCOM::IVCom&) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_woken = true;
        }
        m_cond.notify_one();
        return 0;
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_for(lock, std::chrono::milliseconds(1), [this] { return m_woken; });
        m_woken = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_woken = false;
};

}  // namespace loopbench

#endif  // BENCH_LOOPBACKBENCH_H
