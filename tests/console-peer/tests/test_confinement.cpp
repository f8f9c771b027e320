// The editor's discovery broadcasts go where the machine's interfaces lead:
// run in a namespace with one veth end, the system thread and its sync
// thread send their announcements out of that end and nothing else. The
// other end is captured in a namespace of the test's own; the same shape
// keeps every test of the test command off the machine's real network.
#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OnlineEditor.h"
#include "TMS/ThreadRepository.h"

namespace {

const char* const kBroadcast = "10.77.0.255";
const unsigned short kDiscoveryPort = 54330;

// One line per frame: "udp DST PORT" for IPv4 UDP, "ipv4 PROTO DST" for
// other IPv4, "icmp6" for the kernel's own neighbour discovery, "ether TYPE"
// otherwise.
std::string describe(const unsigned char* frame, ssize_t length)
{
    // Headers are copied out: a frame's IP header need not be aligned.
    ether_header ether;
    if (length < static_cast<ssize_t>(sizeof ether)) {
        return "short";
    }
    std::memcpy(&ether, frame, sizeof ether);
    const unsigned short type = ntohs(ether.ether_type);
    const unsigned char* payload = frame + sizeof ether;
    const ssize_t rest = length - static_cast<ssize_t>(sizeof ether);
    char text[96];
    iphdr ip;
    if (type == ETHERTYPE_IP && rest >= static_cast<ssize_t>(sizeof ip)) {
        std::memcpy(&ip, payload, sizeof ip);
        char destination[INET_ADDRSTRLEN] = {};
        (void)inet_ntop(AF_INET, &ip.daddr, destination, sizeof destination);
        const ssize_t header = ip.ihl * 4;
        udphdr udp;
        if (ip.protocol == IPPROTO_UDP && rest >= header + static_cast<ssize_t>(sizeof udp)) {
            std::memcpy(&udp, payload + header, sizeof udp);
            (void)snprintf(text, sizeof text, "udp %s %u", destination, ntohs(udp.dest));
        } else {
            (void)snprintf(text, sizeof text, "ipv4 %u %s", ip.protocol, destination);
        }
        return text;
    }
    // IPv6 next header 58 is ICMPv6, which the kernel sends for any
    // interface set up (router solicitation, neighbour discovery, MLD).
    if (type == ETHERTYPE_IPV6 && rest >= 40) {
        const unsigned char next = payload[6];
        const bool hopByHop = next == 0 && rest >= 48 && payload[40] == 58;
        if (next == 58 || hopByHop) {
            return "icmp6";
        }
        (void)snprintf(text, sizeof text, "ipv6 %u", next);
        return text;
    }
    (void)snprintf(text, sizeof text, "ether %04x", type);
    return text;
}

std::vector<std::string> lines(const std::string& path)
{
    std::vector<std::string> found;
    std::ifstream in(path.c_str());
    for (std::string line; std::getline(in, line);) {
        found.push_back(line);
    }
    return found;
}

// Transmitted packets per interface of this namespace.
std::map<std::string, unsigned long> sentPackets()
{
    std::map<std::string, unsigned long> sent;
    std::ifstream in("/proc/net/dev");
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::string::size_type colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string name = line.substr(0, colon);
        name.erase(0, name.find_first_not_of(' '));
        std::istringstream fields(line.substr(colon + 1));
        unsigned long value[10] = {};
        for (unsigned long& v : value) {
            fields >> v;
        }
        sent[name] = value[9];
    }
    return sent;
}

unsigned int discoveries(const std::vector<std::string>& frames)
{
    const std::string mine = std::string("udp ") + kBroadcast + " " + std::to_string(kDiscoveryPort);
    unsigned int n = 0;
    for (const std::string& frame : frames) {
        n += frame == mine ? 1u : 0u;
    }
    return n;
}

}  // namespace

// The far end: every frame that arrives on "vb", one line each, until the
// editor side says stop.
TEST(Confinement, DISABLED_CaptureOnTheFarEnd)
{
    const int fd = socket(AF_PACKET, SOCK_RAW, htons(ETH_P_ALL));
    ASSERT_GE(fd, 0);
    sockaddr_ll where{};
    where.sll_family = AF_PACKET;
    where.sll_protocol = htons(ETH_P_ALL);
    where.sll_ifindex = static_cast<int>(if_nametoindex("vb"));
    ASSERT_NE(0, where.sll_ifindex);
    ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where));
    FILE* out = fopen(onlinepair::pairFile("capture.txt").c_str(), "w");
    ASSERT_NE(nullptr, out);
    std::ofstream(onlinepair::pairFile("capturing"));
    const std::string stop = onlinepair::pairFile("stop");
    for (int waited = 0; access(stop.c_str(), F_OK) != 0 && waited < 120000;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) {
            waited += 50;
            continue;
        }
        unsigned char frame[2048];
        sockaddr_ll from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = recvfrom(fd, frame, sizeof frame, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n > 0 && from.sll_pkttype != PACKET_OUTGOING) {
            fprintf(out, "%s\n", describe(frame, n).c_str());
            fflush(out);
        }
    }
    fclose(out);
    close(fd);
}

// The editor end: the system thread with its real device-control and sync
// threads, the sync thread's client started on "va" as the main window does.
TEST(Confinement, DISABLED_EditorEnd)
{
    const std::string capture = onlinepair::pairFile("capture.txt");
    ASSERT_TRUE(onlinepair::waitFor([] { return access(onlinepair::pairFile("capturing").c_str(), F_OK) == 0; }));
    // The kernel's first frames of a new interface may leave before the far
    // end listens: what counts is sent from here on.
    const unsigned long before = sentPackets()["va"];
    {
        TMS::TMSystem threads;
        onlinepair::Editor editor;
        ASSERT_TRUE(editor.ready);
        onlinepair::Editor::toSync("SetInterface", {{"Interface", "va"}});
        // Announced every 5000 ms: two of them show the repetition.
        EXPECT_TRUE(onlinepair::waitFor([&] { return discoveries(lines(capture)) >= 2; }));
    }
    // The far end's namespace, and "va" with it, goes when the capture ends:
    // the counters are read first.
    const std::map<std::string, unsigned long> sent = sentPackets();
    std::vector<std::string> interfaces;
    for (const auto& entry : sent) {
        interfaces.push_back(entry.first);
    }
    EXPECT_EQ((std::vector<std::string>{"lo", "va"}), interfaces);
    ASSERT_EQ(1u, sent.count("va"));
    // Every packet that left "va" arrived at the far end...
    std::vector<std::string> frames;
    const unsigned long since = sent.at("va") - before;
    EXPECT_TRUE(onlinepair::waitFor([&] { return (frames = lines(capture)).size() >= since; }))
        << frames.size() << " of " << since << " packets seen";
    std::ofstream(onlinepair::pairFile("stop"));
    // ...and each was a discovery broadcast, but for the kernel's own
    // neighbour discovery of a new interface.
    for (const std::string& frame : frames) {
        EXPECT_TRUE(frame == "udp 10.77.0.255 54330" || frame == "icmp6") << frame;
    }
    EXPECT_GE(discoveries(frames), 2u);
}

TEST(Confinement, DiscoveryLeavesOnlyByTheInterfaceItHas)
{
    if (!onlinepair::namespacesAllowed()) {
        GTEST_SKIP() << "user and network namespaces are not allowed here";
    }
    char exe[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    const onlinepair::PeerRun r = onlinepair::runInPair(
        "--gtest_also_run_disabled_tests --gtest_filter=Confinement.DISABLED_EditorEnd", "", "",
        "env ZQ_NETNS_DIR=\"$D\" '" + std::string(exe) +
            "' --gtest_also_run_disabled_tests --gtest_filter=Confinement.DISABLED_CaptureOnTheFarEnd");
    EXPECT_EQ(0, r.editor) << r.output;
}
