// IPv4 address values, and the interface queries on loopback and on a veth
// pair inside a network namespace made by the test.
#include "ossupport/Network/IPAddressWatcher.h"
#include "ossupport/Network/NetworkInterface.h"

#include "NetNamespace.h"

#include <gtest/gtest.h>

using namespace OSSUPPORT;

namespace {

TEST(IPv4Address, ParsesWholeDottedTextOnly)
{
    struct Case {
        const char* text;
        unsigned int value;  // 0: refused
    };
    const Case cases[] = {
        {"192.168.0.1", 0xC0A80001u}, {"0.0.0.0", 0},           {"255.255.255.255", 0xFFFFFFFFu},
        {"10.0.0.254", 0x0A0000FEu},  {"256.1.1.1", 0},         {"1.2.3", 0},
        {"1..2.3", 0},                {"1.2.3.4 trailing", 0},  {"1.2.3.4.5", 0},
        {"1x2.3.4.5", 0},             {"-1.2.3.4", 0},          {"", 0},
    };
    for (const Case& c : cases) {
        IPv4Address a;
        // A non-zero start shows that a refused text clears the value.
        a = 0x12345678u;
        const unsigned int rc = a.set(c.text);
        EXPECT_EQ(c.value, a.rawData()) << c.text;
        if (c.value != 0) {
            EXPECT_EQ(0u, rc) << c.text;
        }
    }
    IPv4Address refused;
    EXPECT_EQ(0x80000000u, refused.set("1..2.3"));
    EXPECT_EQ(0x80000000u, refused.set(nullptr));
    EXPECT_FALSE(refused.isSet());
}

TEST(IPv4Address, OctetsTextMasksAndBroadcast)
{
    const IPv4Address host(192, 168, 1, 20);
    EXPECT_EQ("192.168.1.20", host.get());
    EXPECT_EQ(192, host[0]);
    EXPECT_EQ(20, host[3]);
    // An index outside 0 to 3 reads as 0.
    EXPECT_EQ(0, host[4]);
    EXPECT_EQ(0, host[-1]);
    unsigned char a, b, c, d;
    host.get(a, b, c, d);
    EXPECT_EQ(168, b);

    IPv4Address mask;
    ASSERT_EQ(0u, mask.makeNetworkMask(24));
    EXPECT_EQ("255.255.255.0", mask.get());
    ASSERT_EQ(0u, mask.makeNetworkMask(30));
    EXPECT_EQ("255.255.255.252", mask.get());
    // 0, 31 and 32 are refused although they are valid prefix lengths elsewhere. The /30 mask set
    // just before must survive each refusal.
    for (int bad : {0, 31, 32, -1}) {
        EXPECT_EQ(0x80000000u, mask.makeNetworkMask(bad));
        EXPECT_EQ("255.255.255.252", mask.get());
    }
    mask.makeNetworkMask(24);
    IPv4Address net, bcast;
    net.makeNetworkAddress(host, mask);
    bcast.makeBroadcastAddress(host, mask);
    EXPECT_EQ("192.168.1.0", net.get());
    EXPECT_EQ("192.168.1.255", bcast.get());
}

TEST(NetworkInterface, LoopbackAndUnknownNames)
{
    bool dhcp = true;
    // The outputs start out non-zero so that the clearing can be seen.
    IPv4Address address(1, 2, 3, 4), netmask(1, 2, 3, 4), gateway(1, 2, 3, 4);
    EXPECT_EQ(0u, GetIPSettings("no-such-interface", dhcp, address, netmask, gateway, false));
    EXPECT_FALSE(dhcp);
    EXPECT_FALSE(address.isSet() || netmask.isSet() || gateway.isSet());
    EXPECT_EQ(0x80000000u, GetIPSettings(nullptr, dhcp, address, netmask, gateway, false));

    EXPECT_EQ(0u, GetIPSettings("lo", dhcp, address, netmask, gateway, false));
    EXPECT_EQ("127.0.0.1", address.get());
    EXPECT_EQ("255.0.0.0", netmask.get());

    unsigned char mac[6];
    EXPECT_EQ(0x80000000u, GetMacAddress("no-such-interface", mac, 6));
    EXPECT_EQ(0x80000000u, GetMacAddress("lo", nullptr, 6));
    EXPECT_EQ(0x80000000u, GetMacAddress("lo", mac, 0));

    // Starts with one empty element, which has to stay in front of whatever is appended.
    std::vector<NetworkInterface> list(1);
    ASSERT_EQ(0u, GetNetworkInterfaces(list));
    EXPECT_EQ("", list[0].name) << "the list is appended to, not cleared";
    for (const NetworkInterface& i : list) EXPECT_NE("lo", i.name);

    EXPECT_EQ(0u, SetStaticIPConfig("lo", address, netmask, gateway, false, false));
    EXPECT_EQ(0u, SetMacAddressTemporarily("lo", mac, 6));
    IPAddressWatcher watcher;
    EXPECT_TRUE(watcher.isLinkUp("anything"));
}

TEST(NetworkInterface, VethPairInANamespace)
{
    // The body returns 2 when the links cannot be set up or zqa0 does not come to run, which keeps
    // that apart from the 0 of a full pass.
    RUN_IN_NETWORK_NAMESPACE([] {
        // A veth end has a carrier only while its peer is up, so zqa1 is raised too; without it
        // zqa0 would not be running and would be left out of the list. The two addresses on zqa0
        // have different prefixes to show which one is taken.
        if (!netns::sh({"ip link add zqa0 address 02:00:00:00:00:01 type veth peer name zqa1",
                        "ip link add zqb0 type veth peer name zqb1",
                        "ip addr add 10.200.0.1/24 dev zqa0", "ip addr add 10.201.0.1/16 dev zqa0",
                        "ip addr add 10.202.0.1/24 dev zqb0", "ip link set zqa0 up", "ip link set zqa1 up",
                        "ip link set lo up"}) ||
            !netns::waitForRunning("zqa0")) {
            return 2;
        }
        std::vector<NetworkInterface> list;
        NS_CHECK(GetNetworkInterfaces(list) == 0);
        // zqa1 has only IPv6, zqb0 is down, lo is a loopback.
        NS_CHECK(list.size() == 1);
        NS_CHECK(list[0].name == "zqa0");

        bool dhcp = true;
        // The gateway is preset so that its clearing shows.
        IPv4Address address, netmask, gateway(9, 9, 9, 9);
        NS_CHECK(GetIPSettings("zqa0", dhcp, address, netmask, gateway, false) == 0);
        // The first address added wins, and its /24 mask comes with it, not the /16 of the second.
        NS_CHECK(address.get() == "10.200.0.1");
        NS_CHECK(netmask.get() == "255.255.255.0");
        NS_CHECK(!gateway.isSet() && !dhcp);

        unsigned char mac[8];
        // The 0xEE filling tells bytes that were written from bytes left alone.
        memset(mac, 0xEE, sizeof(mac));
        NS_CHECK(GetMacAddress("zqa0", mac, 8) == 0);
        // Six address parts, then zeros up to the requested size of 8.
        const unsigned char want[8] = {2, 0, 0, 0, 0, 1, 0, 0};
        NS_CHECK(memcmp(mac, want, 8) == 0);
        memset(mac, 0xEE, sizeof(mac));
        NS_CHECK(GetMacAddress("zqa0", mac, 4) == 0);
        // With size 4 the fourth byte is written as 0 and the fifth keeps its filling, so nothing
        // is stored past the given size.
        NS_CHECK(mac[3] == 0 && mac[4] == 0xEE);
        return 0;
    });
}

}  // namespace
