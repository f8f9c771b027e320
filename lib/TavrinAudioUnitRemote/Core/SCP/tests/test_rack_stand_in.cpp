#include "RackStandIn.h"

#include "zqtest/Wait.h"

#include <fcntl.h>

#include <gtest/gtest.h>

namespace {

std::string askRack(const std::string& address, const std::string& line)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(49280);
    (void)inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
    std::string received;
    const int c = connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    if (c == 0 &&
        send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size())) {
        (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        (void)zqtest::waitUntil([&] {
            char buffer[512];
            const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
            if (n > 0) received.append(buffer, static_cast<size_t>(n));
            return received.find('\n') != std::string::npos;
        });
    }
    close(fd);
    return received;
}

}  // namespace

TEST(RackStandIn, AnswersTheNegotiationAndItsRows)
{
    racktest::RackStandIn rack({"J002", "Qvi2412-E", "2.01.a", false});
    ASSERT_TRUE(rack.listening);
    EXPECT_EQ("OK devinfo version \"2.01.a\"\n", askRack(rack.address, "devinfo version\n"));
    EXPECT_EQ("OK devinfo deviceid \"J002\"\n", askRack(rack.address, "devinfo deviceid\n"));
    // A new rack answers 0 for this row, so the 12 read below can only come from the set.
    EXPECT_EQ("OK get IO:Current/InCh/HAGain 3 0 0\n", askRack(rack.address, "get IO:Current/InCh/HAGain 3 0\n"));
    EXPECT_EQ("OK set IO:Current/InCh/HAGain 3 0 12 \"12\"\n", askRack(rack.address, "set IO:Current/InCh/HAGain 3 0 12\n"));
    EXPECT_EQ(12, rack.value(0, 3));
}
