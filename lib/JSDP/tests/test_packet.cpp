/*
 * Checks the packet code in both directions, and the address and list helpers beside it. A request
 * built by JsdpService is compared byte for byte with a fixed one, and parsePacket then has to
 * read the same fields back out of those bytes. The length tests start from packet(), which gives
 * a consistent packet, and damage one part at a time. The tests share only constants and the two
 * builder functions, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "JMDP/tests/NetTestSupport.h"

#include <string.h>
#include <vector>

#include "JSDP/jsdp_list.h"
#include "JSDP/jsdp_objects.h"
#include "JSDP/jsdp_packet.h"

namespace test_packet {

using namespace JSDP;
using zqtest::freePort;
using zqtest::v4;
using zqtest::waitFor;

namespace {

// The editor's request for consoles from 192.168.0.10 (65 bytes).
const unsigned char kGolden[65] = {
    'J',  'S',  'D',  'P',  0x00, 0x3B, 0x00, 0x04, 0xC0, 0xA8, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1B, 0x67, 0x0A, 0x0B, 0x0C, 0x08, '_',  'j',  'v',
    'q',  'x',  '-',  'z',  'q',  0x00, 0x18, 0x06, 'J',  'o',  'l',  'v',  'a',  'r',  0x03, 'Z',  'Q',
    '8',  0x0C, 'S',  't',  'u',  'd',  'i',  'o',  'M',  'a',  'c',  '-',  '0',  '1'};
// The same six bytes stand at offset 24 of kGolden, so one constant serves for building the
// request and for checking the parsed result.
const unsigned char kMac[6] = {0x00, 0x1B, 0x67, 0x0A, 0x0B, 0x0C};
// Three strings, each behind its own length byte: 1 + 6 + 1 + 3 + 1 + 12 = 24 bytes. The
// terminator the compiler adds is not part of the extension. A hex escape runs on over hex digits,
// so a text starting with 0-9 or A-F would need its literal split after the length.
const char kExt[] = "\x06Jolvar\x03ZQ8\x0CStudioMac-01";

// Fills in what setupData needs to produce kGolden. The result keeps pointers to name and kExt
// rather than copies, so name must outlive it; the tests pass string literals.
_T_JSDP_NETWORK_SETUP_PROPERTY property(unsigned char role, const char* name)
{
    _T_JSDP_NETWORK_SETUP_PROPERTY p = {};
    p.role = role;
    memcpy(p.macAddress, kMac, 6);
    p.ipVersion = 4;
    p.address = v4(192, 168, 0, 10);
    p.netmask = v4(255, 255, 255, 0);
    p.port = 54330;
    p.nameLength = static_cast<uint8_t>(strlen(name));
    p.name = reinterpret_cast<const uint8_t*>(name);
    p.interval = 5000;
    p.extLength = 24;
    p.ext = reinterpret_cast<const uint8_t*>(kExt);
    return p;
}

// A consistent packet with the given name and extension lengths.
std::vector<unsigned char> packet(unsigned int n, unsigned int m)
{
    // 33 bytes are fixed: 30 up to the name length, that length byte itself, and the two bytes of
    // the extension length. The filler is not zero, so the name never looks empty or terminated.
    std::vector<unsigned char> p(33 + n + m, 0x41);
    memcpy(p.data(), "JSDP", 4);
    // The length field counts what follows it, so it is 6 less than the packet size. packet(1, 0)
    // has 34 bytes and length 28; packet(255, 1024) has 1312 bytes and length 1306, stored as
    // 0x05, 0x1A.
    const unsigned int length = 27 + n + m;
    p[4] = static_cast<unsigned char>(length >> 8);
    p[5] = static_cast<unsigned char>(length);
    // The top bit marks a responder; the low four bits hold the status, here 0.
    p[6] = 0x80;
    p[7] = 4;
    p[30] = static_cast<unsigned char>(n);
    // The extension length comes after the name, so its place moves with n.
    p[31 + n] = static_cast<unsigned char>(m >> 8);
    p[32 + n] = static_cast<unsigned char>(m);
    return p;
}

}  // namespace

TEST(JsdpPacket, BuildsTheGoldenRequestAndReadsItBack)
{
    JsdpService service;
    service.initialize(0);
    const _T_JSDP_NETWORK_SETUP_PROPERTY p = property(JSDP_ROLE_LISTENER, "_jvqx-zq");
    ASSERT_EQ(0u, service.setupData(JSDP_ROLE_LISTENER, p));
    const unsigned char* data = nullptr;
    unsigned int size = 0;
    service.getShareData(data, size);
    // Stops the test on a wrong size, since the memcmp below reads 65 bytes.
    ASSERT_EQ(65u, size);
    EXPECT_EQ(0, memcmp(kGolden, data, 65));

    _JSDP_HOST_INFO r;
    ASSERT_EQ(0u, parsePacket(kGolden, 65, r));
    EXPECT_EQ(JSDP_ROLE_LISTENER, r.role);
    EXPECT_EQ(0, r.status);
    EXPECT_TRUE(addrEqual(v4(192, 168, 0, 10), r.cpuAddress));
    EXPECT_EQ(0, memcmp(kMac, r.macAddress, 6));
    ASSERT_EQ(8, r.nameLength);
    EXPECT_EQ(0, memcmp("_jvqx-zq", r.name, 8));
    // The packet carries no terminator after the name, so parsePacket has to add this zero itself.
    EXPECT_EQ(0, r.name[8]);
    EXPECT_EQ(24, r.extLength);
    EXPECT_EQ(0, memcmp(kExt, r.ext, 24));
    EXPECT_EQ(0, memcmp("JSDP", r.magic, 4));
    EXPECT_EQ(4, r.rawFamily);
    // The local address is not in the packet, so parsing bytes alone leaves it unset.
    EXPECT_TRUE(addrIsAny(r.localAddress));
}

TEST(JsdpPacket, StatusAndDestination)
{
    // Byte 6 before and after setStatus(1). The role bit has to survive the status change, and
    // JSDP_ROLE_BOTH is sent like a listener.
    struct Case {
        unsigned char role;
        unsigned char before, after;
    } cases[] = {{JSDP_ROLE_LISTENER, 0x00, 0x01}, {JSDP_ROLE_RESPONDER, 0x80, 0x81}, {JSDP_ROLE_BOTH, 0x00, 0x01}};
    for (const Case& c : cases) {
        JsdpService service;
        EXPECT_EQ(JSDP_E_PARAM, service.getStatus());  // no packet yet
        EXPECT_EQ(JSDP_E_PARAM, service.setStatus(1));
        ASSERT_EQ(0u, service.setupData(c.role, property(c.role, "_jvqx-zq")));
        const unsigned char* data = nullptr;
        unsigned int size = 0;
        // The pointer is fetched once; the checks below expect setStatus to change this same
        // buffer in place.
        service.getShareData(data, size);
        EXPECT_EQ(c.before, data[6]);
        EXPECT_EQ(0u, service.setStatus(1));
        EXPECT_EQ(c.after, data[6]);
        EXPECT_EQ(1u, service.getStatus());
        EXPECT_EQ(0u, service.setStatus(15));
        // Status 15 fills the four status bits, so a responder's byte becomes 0x80 | 0x0F = 0x8F.
        // 16 would need a fifth bit and is refused.
        EXPECT_EQ(c.before | 0x0F, data[6]);
        EXPECT_EQ(JSDP_E_PARAM, service.setStatus(16));
    }
    EXPECT_TRUE(addrEqual(v4(192, 168, 0, 255), subnetBroadcast(v4(192, 168, 0, 10), v4(255, 255, 255, 0))));
    EXPECT_TRUE(addrEqual(v4(10, 255, 255, 255), subnetBroadcast(v4(10, 1, 2, 3), v4(255, 0, 0, 0))));

    // A multicast group replaces the broadcast; only responders join it.
    _T_JSDP_NETWORK_SETUP_PROPERTY p = property(JSDP_ROLE_RESPONDER, "_jvq-scp");
    p.multicastAddress = v4(239, 1, 2, 3);
    JsdpService responder;
    ASSERT_EQ(0u, responder.setupData(JSDP_ROLE_RESPONDER, p));
    netc_addr group;
    EXPECT_EQ(0u, responder.getMulticastAddr(group));
    EXPECT_TRUE(addrEqual(v4(239, 1, 2, 3), group));
    JsdpService listener;
    // p still says responder in its own role field, so the failure expected next depends on the
    // role passed to setupData.
    ASSERT_EQ(0u, listener.setupData(JSDP_ROLE_LISTENER, p));
    EXPECT_EQ(JSDP_E_FAIL, listener.getMulticastAddr(group));
}

TEST(JsdpPacket, AcceptsAndRefusesByLength)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool accepted;
    };
    // Each refused case is meant to break one rule while the rest stays consistent. "empty name"
    // raises the extension length to 1 so that the total still adds up to 34 bytes. "length 1307"
    // gets an extra byte so the datagram is long enough and only the upper limit is exceeded. "ext
    // 1025" shortens the name to 254, which keeps the length field at the permitted 1306. In the
    // "ext one" cases, 31 + 4 + 1 is the low byte of the extension length.
    std::vector<Case> cases = {
        {"34 bytes, 1-byte name", packet(1, 0), true},
        {"largest packet", packet(255, 1024), true},
        {"trailing bytes", [] { auto p = packet(3, 2); p.push_back(9); p.push_back(9); return p; }(), true},
        {"33 bytes", [] { auto p = packet(1, 0); p.pop_back(); return p; }(), false},
        {"empty name", [] { auto p = packet(1, 0); p[30] = 0; p[31] = 0; p[32] = 1; return p; }(), false},
        {"length 27", [] { auto p = packet(1, 0); p[5] = 27; return p; }(), false},
        {"length 1307", [] { auto p = packet(255, 1024); p.push_back(0); p[4] = 0x05; p[5] = 0x1B; return p; }(), false},
        {"ext 1025", [] { auto p = packet(254, 1025); return p; }(), false},
        {"ext one short", [] { auto p = packet(4, 10); p[31 + 4 + 1] = 9; return p; }(), false},
        {"ext one long", [] { auto p = packet(4, 10); p[31 + 4 + 1] = 11; return p; }(), false},
        {"length beyond datagram", [] { auto p = packet(4, 10); p[5] += 1; return p; }(), false},
        {"bad magic", [] { auto p = packet(4, 10); p[3] = 'Q'; return p; }(), false},
        {"name beyond end", [] { auto p = packet(4, 0); p[30] = 200; return p; }(), false},
    };
    for (const Case& c : cases) {
        _JSDP_HOST_INFO r;
        const unsigned int result = parsePacket(c.bytes.data(), static_cast<unsigned int>(c.bytes.size()), r);
        EXPECT_EQ(c.accepted ? 0u : JSDP_E_INVALID, result) << c.what;
    }
    // Any family but 6 reads as IPv4 from the first four bytes; status 15 is kept.
    std::vector<unsigned char> p = packet(1, 0);
    p[7] = 5;
    // 0x7F splits into role bit 0, three extra bits worth 7 and status 15, which are the three
    // values checked below.
    p[6] = 0x7F;
    // Each address byte gets its own offset as value, so addr[k] must read 8 + k: 8 for the first
    // and 23 for the sixteenth.
    for (int i = 8; i < 24; ++i) {
        p[i] = static_cast<unsigned char>(i);
    }
    _JSDP_HOST_INFO r;
    ASSERT_EQ(0u, parsePacket(p.data(), static_cast<unsigned int>(p.size()), r));
    EXPECT_EQ(NETC_AF_INET, r.cpuAddress.family);
    EXPECT_EQ(8, r.cpuAddress.addr[0]);
    EXPECT_EQ(0, r.cpuAddress.addr[4]);
    EXPECT_EQ(15, r.status);
    EXPECT_EQ(7, r.extraBits);
    EXPECT_EQ(JSDP_ROLE_LISTENER, r.role);
    // Only the family changes, so the same sixteen bytes now count in full.
    p[7] = 6;
    ASSERT_EQ(0u, parsePacket(p.data(), static_cast<unsigned int>(p.size()), r));
    EXPECT_EQ(NETC_AF_INET6, r.cpuAddress.family);
    EXPECT_EQ(23, r.cpuAddress.addr[15]);
    // Building refuses nothing the fields allow, and writes zeros after an IPv4 address.
    unsigned char buffer[kPacketBufferSize];
    unsigned int size = 0;
    std::vector<unsigned char> name(255, 'n'), ext(1024, 'e');
    EXPECT_EQ(0u, buildPacket(buffer, sizeof buffer, 0, v4(1, 2, 3, 4), kMac, name.data(), 255, ext.data(), 1024, size));
    // 33 fixed bytes + 255 + 1024, the largest packet the parser accepts above.
    EXPECT_EQ(1312u, size);
    EXPECT_EQ(JSDP_E_NORESOURCE, buildPacket(buffer, 100, 0, v4(1, 2, 3, 4), kMac, name.data(), 255, ext.data(), 1024, size));
}

TEST(JsdpAddress, EqualityRules)
{
    netc_addr a = v4(10, 0, 0, 1), b = v4(10, 0, 0, 1);
    // For IPv4 only the first four bytes and the family count, so neither this byte nor the scope
    // may make a difference.
    b.addr[8] = 7;  // beyond the IPv4 bytes
    b.scope_id = 3;
    EXPECT_TRUE(addrEqual(a, b));
    b.family = NETC_AF_INET6;
    EXPECT_FALSE(addrEqual(a, b));
    a.family = NETC_AF_INET6;
    a.scope_id = 3;
    // Both are IPv6 with scope 3 now, so byte 8 alone keeps them apart.
    EXPECT_FALSE(addrEqual(a, b));
    a.addr[8] = 7;
    EXPECT_TRUE(addrEqual(a, b));
    a.scope_id = 4;
    EXPECT_FALSE(addrEqual(a, b));
    EXPECT_TRUE(addrIsAny(addrAny()));
    EXPECT_FALSE(addrIsAny(a));
}

TEST(JsdpList, FixedCapacityAndRemovalWhileIterating)
{
    int objects[5] = {0, 1, 2, 3, 4};
    // A list made from an array starts full, with the array's length as its capacity, so the push
    // below has no room.
    JsdpList<int> filled(objects, 5);
    EXPECT_EQ(5, filled.size());
    EXPECT_EQ(0x80000000u, filled.push(&objects[0]));
    JsdpList<int> list(4);
    EXPECT_EQ(nullptr, list.front());
    EXPECT_EQ(0x80000000u, list.pop());
    EXPECT_EQ(0x80000000u, list.remove(&objects[0]));
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(0u, list.push(&objects[i]));
    }
    EXPECT_EQ(0x80000000u, list.push(&objects[4]));
    // Remove the even ones while walking; the walk still sees every object once.
    std::vector<int> seen;
    for (JsdpList<int>::iterator it = list.begin(); it != list.end(); ++it) {
        seen.push_back(**it);
        if (**it % 2 == 0) {
            // The loop still increments it after this call, so remove has to leave the iterator
            // able to reach the next element.
            ASSERT_EQ(0u, list.remove(it));
        }
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), seen);
    EXPECT_EQ(2, list.size());
    EXPECT_EQ(&objects[1], list.front());
    // The tail stays right after removing the last element.
    ASSERT_EQ(0u, list.remove(&objects[3]));
    // If remove had left the tail at the element just taken out, this one would be lost and the
    // walk below would not end in 4.
    ASSERT_EQ(0u, list.push(&objects[4]));
    seen.clear();
    for (JsdpList<int>::iterator it = list.begin(); it != list.end(); ++it) {
        seen.push_back(**it);
    }
    EXPECT_EQ((std::vector<int>{1, 4}), seen);
    ASSERT_EQ(0u, list.pop());
    EXPECT_EQ(&objects[4], list.front());
}

}  // namespace test_packet
