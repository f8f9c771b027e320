// The simulated boards' end of the line: what they wrote counts as read by
// the host only once the host's end has handed it over and the host took it.
#include "zqtest/SubCpuSimulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// A host that reads its end of the line on a thread of its own until told
// to stop, and counts what it took.
class ReadingHost {
public:
    explicit ReadingHost(const std::string& path)
        : m_Fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
        struct termios settings;
        if (m_Fd >= 0 && ::tcgetattr(m_Fd, &settings) == 0) {
            ::cfmakeraw(&settings);
            (void)::tcsetattr(m_Fd, TCSANOW, &settings);
        }
        if (m_Fd >= 0 && ::pipe2(m_Stop, O_CLOEXEC) == 0) {
            m_Thread = std::thread([this] { run(); });
        }
    }
    ~ReadingHost()
    {
        stop();
        for (int fd : {m_Stop[0], m_Stop[1], m_Fd}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    bool valid() const { return m_Thread.joinable(); }
    size_t taken() const { return m_Taken.load(); }
    void stop()
    {
        if (m_Thread.joinable()) {
            const char byte = 0;
            (void)!::write(m_Stop[1], &byte, 1);
            m_Thread.join();
        }
    }

private:
    void run()
    {
        for (;;) {
            struct pollfd fds[2] = {{m_Fd, POLLIN, 0}, {m_Stop[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0) {
                return;
            }
            unsigned char buffer[256];
            ssize_t n;
            while ((n = ::read(m_Fd, buffer, sizeof buffer)) > 0) {
                m_Taken.fetch_add(static_cast<size_t>(n));
            }
        }
    }

    int m_Fd;
    int m_Stop[2] = {-1, -1};
    std::atomic<size_t> m_Taken{0};
    std::thread m_Thread;
};

TEST(SimulatedLine, WhatTheBoardsWroteIsTheHostsOnceSaidRead)
{
    zqtest::SubCpuSimulator sim;
    ASSERT_TRUE(sim.valid());
    ReadingHost host(sim.path());
    ASSERT_TRUE(host.valid());
    const zqtest::SubCpuSimulator::Bytes report =
        zqtest::SubCpuSimulator::frame(3, zqtest::SubCpuSimulator::packet(0x21, 0xC7, {0x01, 0x02, 0x03, 0xFF}));
    size_t written = 0;
    // The terminal now and then hands bytes over some time after the write:
    // enough writes meet such a moment.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(sim.writeRaw(report));
        written += report.size();
        ASSERT_TRUE(sim.readByHost()) << i;
        ASSERT_EQ(written, host.taken()) << i;
    }
    // A host that reads no more is never said to have read.
    host.stop();
    ASSERT_TRUE(sim.writeRaw(report));
    EXPECT_FALSE(sim.readByHost());
    EXPECT_EQ(written, host.taken());
}

}  // namespace
