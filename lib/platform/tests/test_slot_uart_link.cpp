#include "platform/SlotUartLink.h"

#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(SlotUartLink, NothingAttachedMeansNoUart)
{
    ASSERT_EQ(0, platform_slotUartDetach());
    EXPECT_EQ(-1, platform_slotUartDescriptor());
    unsigned int n = 7;
    unsigned char b[4] = {};
    EXPECT_EQ(-1, platform_slotUartRead(-1, b, sizeof(b), &n));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(-1, platform_slotUartWrite(-1, b, sizeof(b), &n));
}

TEST(SlotUartLink, SocketPairCarriesBytesBothWaysAndReportsAGonePeer)
{
    int ends[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends));
    ASSERT_EQ(0, platform_slotUartAttach(ends[0]));
    EXPECT_EQ(ends[0], platform_slotUartDescriptor());
    unsigned int n = 9;
    unsigned char buffer[16] = {};
    EXPECT_EQ(0, platform_slotUartRead(ends[0], buffer, sizeof(buffer), &n)) << "nothing waiting is no failure";
    EXPECT_EQ(0u, n);
    const unsigned char out[3] = {0xFF, 0x01, 0xFE};
    ASSERT_EQ(0, platform_slotUartWrite(ends[0], out, 3, &n));
    EXPECT_EQ(3u, n);
    ASSERT_EQ(3, ::read(ends[1], buffer, sizeof(buffer)));
    EXPECT_EQ(0, std::memcmp(out, buffer, 3));
    ASSERT_EQ(3, ::write(ends[1], out, 3));
    ASSERT_EQ(0, platform_slotUartRead(ends[0], buffer, 2, &n));
    EXPECT_EQ(2u, n) << "at most the size asked for";
    ::close(ends[1]);
    ASSERT_EQ(0, platform_slotUartRead(ends[0], buffer, sizeof(buffer), &n));
    EXPECT_EQ(1u, n);
    EXPECT_EQ(-1, platform_slotUartRead(ends[0], buffer, sizeof(buffer), &n)) << "the peer is gone";
    // Writing to the gone peer fails; it must not raise the signal that ends
    // the program by default.
    void (*before)(int) = std::signal(SIGPIPE, SIG_DFL);
    EXPECT_EQ(-1, platform_slotUartWrite(ends[0], out, 3, &n));
    EXPECT_EQ(0u, n);
    std::signal(SIGPIPE, before);
    ASSERT_EQ(0, platform_slotUartDetach());
    ::close(ends[0]);
}

TEST(SlotUartLink, PseudoTerminalWorksToo)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, ::grantpt(master));
    ASSERT_EQ(0, ::unlockpt(master));
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(slave, 0);
    termios raw{};
    ASSERT_EQ(0, ::tcgetattr(slave, &raw));
    ::cfmakeraw(&raw);
    ASSERT_EQ(0, ::tcsetattr(slave, TCSANOW, &raw));
    ASSERT_EQ(0, platform_slotUartAttach(slave));
    const unsigned char out[4] = {0xFF, 0xFD, 0xFE, 0x00};
    unsigned int n = 0;
    ASSERT_EQ(0, platform_slotUartWrite(slave, out, 4, &n));
    EXPECT_EQ(4u, n);
    unsigned char in[8] = {};
    ssize_t got = 0;
    while (got < 4) {
        const ssize_t r = ::read(master, in + got, sizeof(in) - static_cast<size_t>(got));
        ASSERT_GT(r, 0);
        got += r;
    }
    EXPECT_EQ(0, std::memcmp(out, in, 4));
    ASSERT_EQ(4, ::write(master, out, 4));
    unsigned char back[8] = {};
    unsigned int total = 0;
    ASSERT_TRUE(zqtest::waitUntil([&] {
        EXPECT_EQ(0, platform_slotUartRead(slave, back + total, sizeof(back) - total, &n));
        total += n;
        return total >= 4;
    }));
    EXPECT_EQ(4u, total);
    EXPECT_EQ(0, std::memcmp(out, back, 4));
    ASSERT_EQ(0, platform_slotUartDetach());
    ::close(slave);
    ::close(master);
}

}  // namespace
