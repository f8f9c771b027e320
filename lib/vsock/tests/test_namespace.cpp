// Broadcast, multicast and source-address selection between two addresses,
// on a veth pair inside a network namespace that the test makes on a
// thread of its own (sockets belong to the namespace of the thread that
// creates them; the socket task only drives them).
#include "NetNamespace.h"
#include "vsock_test_support.h"

#include <sched.h>
#include <string.h>

#include <thread>

namespace {

// Runs body on a new thread inside a new network namespace; false when
// namespaces are not allowed here or ip is missing.
bool onNamespaceThread(const std::function<void()>& body)
{
    bool entered = false;
    if (!netns::haveIpTool()) return false;
    std::thread t([&] {
        if (unshare(CLONE_NEWNET) != 0) return;
        entered = true;
        body();
    });
    t.join();
    return entered;
}

netc_addr text4(const char* text)
{
    netc_addr addr{};
    EXPECT_EQ(0, vsock_pton(NETC_AF_INET, text, &addr));
    return addr;
}

std::string senderOf(int socketId, std::string& payload)
{
    int32_t value = 0;
    if (!EventLog::instance().take(socketId, NETC_SOCK_CB_RECV_UDP, &value) || value <= 0) return "none";
    char data[2048];
    netc_endpoint from{};
    const int32_t n = vsock_wrappedSocketRecvUdp(socketId, data, sizeof(data), &from, -1);
    if (n <= 0) return "none";
    payload.assign(data, static_cast<size_t>(n));
    char text[48];
    vsock_ntop(&from.addr, text, sizeof(text));
    return text;
}

TEST(VsockNamespace, BroadcastAndMulticastLeaveFromTheConfiguredAddress)
{
    EventLog::instance().clear();
    const bool ran = onNamespaceThread([] {
        ASSERT_TRUE(netns::sh({"ip link set lo up", "ip link add zqv0 type veth peer name zqv1",
                               "ip addr add 10.210.0.1/24 dev zqv0", "ip addr add 10.210.0.3/24 dev zqv0",
                               "ip addr add 10.210.0.2/24 dev zqv1", "ip link set zqv0 up", "ip link set zqv1 up",
                               "ip route add 224.0.0.0/4 dev zqv0"}));
        const uint16_t port = 54330;
        // The secondary address: the kernel alone would pick 10.210.0.1.
        const int a = createSocket(NETC_SOCK_UDP, 0, text4("10.210.0.3"));
        const int b = createSocket(NETC_SOCK_UDP, port, text4("10.210.0.2"));
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);

        netc_endpoint dest{};
        dest.port = port;
        dest.addr = text4("10.210.0.255");
        ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(a, "bcast", 5, &dest, -1));
        int32_t sent = 0;
        ASSERT_TRUE(EventLog::instance().take(a, NETC_SOCK_CB_SEND_UDP, &sent));
        EXPECT_EQ(5, sent);
        std::string payload;
        EXPECT_EQ("10.210.0.3", senderOf(b, payload));
        EXPECT_EQ("bcast", payload);

        const netc_addr group = text4("239.192.0.164");
        EXPECT_EQ(0, vsock_wrappedSocketAddMulticastAddr(0, &group));
        dest.addr = group;
        ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(a, "meter", 5, &dest, -1));
        ASSERT_TRUE(EventLog::instance().take(a, NETC_SOCK_CB_SEND_UDP, &sent));
        EXPECT_EQ("10.210.0.3", senderOf(b, payload));
        EXPECT_EQ("meter", payload);
        EXPECT_EQ(0, vsock_wrappedSocketDelMulticastAddr(0, &group));

        netc_ifaddr ifs[4];
        const int32_t n = vsock_wrappedSocketGetLocalAddr(1, NETC_AF_INET, ifs, 4);
        EXPECT_GE(n, 1) << "interfaces 1.. are the non-loopback ones";
        EXPECT_EQ(VSOCK_E_NOTEXIST, vsock_wrappedSocketGetLocalAddr(3, NETC_AF_INET, ifs, 4));

        EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(a));
        EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(b));
    });
    if (!ran) GTEST_SKIP() << "network namespaces are not allowed here (unshare failed) or ip is missing";
}

}  // namespace
