// Address text conversion: the printed forms, the strict parsers and the
// round trip between them.
#include "vsock_test_support.h"

#include <string.h>

#include <string>

namespace {

netc_addr ipv6(std::initializer_list<unsigned> groups)
{
    netc_addr addr = netc_addr_any;
    addr.family = NETC_AF_INET6;
    int i = 0;
    for (unsigned g : groups) {
        addr.addr[2 * i] = static_cast<uint8_t>(g >> 8);
        addr.addr[2 * i + 1] = static_cast<uint8_t>(g & 0xFF);
        ++i;
    }
    return addr;
}

std::string ntop(const netc_addr& addr)
{
    char text[64];
    EXPECT_EQ(0, vsock_ntop(&addr, text, sizeof(text)));
    return text;
}

struct V6Text {
    std::initializer_list<unsigned> groups;
    const char* text;
};

TEST(AddressText, PrintsIPv6WithTheLongestFirstZeroRunCompressed)
{
    const V6Text cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, "::"},
        {{0, 0, 0, 0, 0, 0, 0, 1}, "::1"},
        {{0x2001, 0xdb8, 0, 0, 0, 0, 0, 1}, "2001:DB8::1"},
        {{1, 0, 0, 0, 0, 0, 0, 0}, "1::"},
        {{1, 0, 0, 2, 0, 0, 0, 3}, "1:0:0:2::3"},
        {{1, 0, 0, 2, 0, 0, 3, 4}, "1::2:0:0:3:4"},
        {{1, 2, 3, 4, 5, 6, 7, 0}, "1:2:3:4:5:6:7:0"},
        {{0, 0, 0, 0, 0, 0xffff, 0xc0a8, 1}, "::FFFF:192.168.0.1"},
        {{0, 0, 0, 0, 1, 0xffff, 0xc0a8, 1}, "::1:FFFF:C0A8:1"},
        {{0xfe80, 0, 0, 0, 0xabcd, 0xef01, 0x2345, 0x6789}, "FE80::ABCD:EF01:2345:6789"},
    };
    for (const V6Text& c : cases) {
        EXPECT_EQ(c.text, ntop(ipv6(c.groups)));
    }
}

TEST(AddressText, PrintsIPv4AndRefusesSmallBuffersAndOtherFamilies)
{
    EXPECT_EQ("0.0.0.0", ntop(ipv4(0, 0, 0, 0)));
    EXPECT_EQ("255.255.255.255", ntop(ipv4(255, 255, 255, 255)));

    const netc_addr addr = ipv4(10, 0, 0, 1);
    char text[9];
    memset(text, 'x', sizeof(text));
    EXPECT_EQ(VSOCK_E_FAIL, vsock_ntop(&addr, text, 8));
    EXPECT_EQ('x', text[0]);
    EXPECT_EQ(0, vsock_ntop(&addr, text, 9));
    EXPECT_STREQ("10.0.0.1", text);

    netc_addr none = netc_addr_any;
    EXPECT_EQ(VSOCK_E_PARAM, vsock_ntop(&none, text, sizeof(text)));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_ntop(&addr, text, 0));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_ntop(nullptr, text, sizeof(text)));
}

struct ParseCase {
    uint32_t family;
    const char* text;
    int32_t result;
};

TEST(AddressText, ParsesOnlyWholeWellFormedAddresses)
{
    const ParseCase cases[] = {
        {NETC_AF_INET, "192.168.0.1", 0},
        {NETC_AF_INET, "0.0.0.0", 0},
        {NETC_AF_INET, "255.255.255.255", 0},
        {NETC_AF_INET, "01.2.3.4", VSOCK_E_FAIL},
        {NETC_AF_INET, "1..2.3", VSOCK_E_FAIL},
        {NETC_AF_INET, "1.2.3", VSOCK_E_FAIL},
        {NETC_AF_INET, "1.2.3.256", VSOCK_E_FAIL},
        {NETC_AF_INET, "1.2.3.04", VSOCK_E_SYSTEM},
        {NETC_AF_INET, "1.2.3.4.", VSOCK_E_FAIL},
        {NETC_AF_INET, "1.2.3.4.5", VSOCK_E_FAIL},
        {NETC_AF_INET, "1x2.3.4.5", VSOCK_E_FAIL},
        {NETC_AF_INET, "1.2.3.4 ", VSOCK_E_FAIL},
        {NETC_AF_INET, "1.2.3.4x", VSOCK_E_FAIL},
        {NETC_AF_INET, " 1.2.3.4", VSOCK_E_FAIL},
        {NETC_AF_INET, "", VSOCK_E_FAIL},
        {NETC_AF_INET6, "::", 0},
        {NETC_AF_INET6, "::1", 0},
        {NETC_AF_INET6, "fe80::1", 0},
        {NETC_AF_INET6, "FE80::0001", 0},
        {NETC_AF_INET6, "1::", 0},
        {NETC_AF_INET6, "1:2:3:4:5:6:7::", 0},
        {NETC_AF_INET6, "1:2:3:4:5:6:7:8", 0},
        {NETC_AF_INET6, "::ffff:192.168.0.1", 0},
        {NETC_AF_INET6, "::192.168.0.1", 0},
        {NETC_AF_INET6, "0:0:0:0:0:0:1.2.3.4", 0},
        {NETC_AF_INET6, "1::2::3", VSOCK_E_FAIL},
        {NETC_AF_INET6, "1:2:3:4:5:6:7:8:9", VSOCK_E_FAIL},
        {NETC_AF_INET6, "12345::", VSOCK_E_FAIL},
        {NETC_AF_INET6, "1:2::3.4.5.6", VSOCK_E_FAIL},
        {NETC_AF_INET6, "1.2.3.4", VSOCK_E_FAIL},
        {NETC_AF_INET6, ":1::", VSOCK_E_FAIL},
        {NETC_AF_INET6, "1::2:", VSOCK_E_FAIL},
        {NETC_AF_INET6, ":::", VSOCK_E_FAIL},
        {NETC_AF_INET6, "1:2:3:4:5:6:7", VSOCK_E_FAIL},
        {NETC_AF_INET6, "1:2:3:4:5:6:7:8::", VSOCK_E_FAIL},
        {NETC_AF_INET6, "::ffff:1.2.3.4.5", VSOCK_E_FAIL},
        {NETC_AF_INET6, "::g", VSOCK_E_FAIL},
        {NETC_AF_INET6, "", VSOCK_E_FAIL},
        {NETC_AF_NONE, "1.2.3.4", VSOCK_E_PARAM},
    };
    const netc_addr sentinel = ipv4(9, 9, 9, 9);
    for (const ParseCase& c : cases) {
        netc_addr out = sentinel;
        EXPECT_EQ(c.result, vsock_pton(c.family, c.text, &out)) << c.text;
        if (c.result != 0) {
            EXPECT_EQ(0, memcmp(&out, &sentinel, sizeof(out))) << "changed by " << c.text;
        } else {
            EXPECT_EQ(c.family, out.family);
        }
    }
}

TEST(AddressText, ParsedIPv6BytesFillTheGap)
{
    netc_addr out{};
    ASSERT_EQ(0, vsock_pton(NETC_AF_INET6, "::ffff:192.168.0.1", &out));
    const netc_addr want = ipv6({0, 0, 0, 0, 0, 0xffff, 0xc0a8, 1});
    EXPECT_EQ(0, memcmp(&want, &out, sizeof(out)));
    ASSERT_EQ(0, vsock_pton(NETC_AF_INET6, "1:2:3:4:5:6:7::", &out));
    const netc_addr want2 = ipv6({1, 2, 3, 4, 5, 6, 7, 0});
    EXPECT_EQ(0, memcmp(&want2, &out, sizeof(out)));
    ASSERT_EQ(0, vsock_pton(NETC_AF_INET, "10.20.30.40", &out));
    const netc_addr want3 = ipv4(10, 20, 30, 40);
    EXPECT_EQ(0, memcmp(&want3, &out, sizeof(out)));
}

TEST(AddressText, PrintedAddressesParseBackToTheSameBytes)
{
    const netc_addr addrs[] = {
        ipv6({0, 0, 0, 0, 0, 0, 0, 0}),       ipv6({0, 0, 0, 0, 0, 0, 0, 1}),
        ipv6({1, 0, 0, 2, 0, 0, 0, 3}),       ipv6({0, 0, 0, 0, 0, 0xffff, 0xc0a8, 1}),
        ipv6({0, 0, 0, 0, 1, 0xffff, 0xc0a8, 1}), ipv6({0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff}),
        ipv6({0, 1, 0, 1, 0, 1, 0, 1}),       ipv4(1, 2, 3, 4),
        ipv4(0, 10, 100, 255),
    };
    for (const netc_addr& addr : addrs) {
        const std::string text = ntop(addr);
        netc_addr back{};
        ASSERT_EQ(0, vsock_pton(addr.family, text.c_str(), &back)) << text;
        EXPECT_EQ(0, memcmp(&addr, &back, sizeof(addr))) << text;
    }
}

}  // namespace
