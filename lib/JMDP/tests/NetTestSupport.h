// Network test support: one OS layer and socket task per test program,
// loopback helpers, and a private two-host network for tests that need
// broadcast, multicast or two processes bound to one port. For the latter the
// test program runs itself twice inside a user and network namespace made
// for the test: side A at 10.77.0.1/24 and side B at 10.77.0.2/24 in two
// network namespaces joined by a veth pair, with multicast routed onto the
// pair. No packet leaves the namespaces.
#ifndef ZQ_TESTS_NETTESTSUPPORT_H
#define ZQ_TESTS_NETTESTSUPPORT_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include "zqtest/Wait.h"

namespace zqtest {

class SocketEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        ASSERT_EQ(0, oswrap_init());
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    }
};

inline ::testing::Environment* const g_socketEnvironment =
    ::testing::AddGlobalTestEnvironment(new SocketEnvironment);

inline netc_addr v4(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    netc_addr r = {};
    r.family = NETC_AF_INET;
    r.addr[0] = a;
    r.addr[1] = b;
    r.addr[2] = c;
    r.addr[3] = d;
    return r;
}

// A free UDP port on the loopback, so that parallel test programs do not meet.
inline unsigned short freePort()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    close(fd);
    return ntohs(sa.sin_port);
}

const char* const kSideA = "10.77.0.1";
const char* const kSideB = "10.77.0.2";
const char* const kNetmask = "255.255.255.0";

inline bool namespacesAllowed() { return system("unshare -rn true >/dev/null 2>&1") == 0; }

// The side this process plays, or null outside a pair run.
inline const char* side() { return getenv("ZQ_NETNS_SIDE"); }

inline std::string pairFile(const char* name)
{
    const char* dir = getenv("ZQ_NETNS_DIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/" + name;
}

inline void touchFile(const char* name) { std::ofstream(pairFile(name).c_str()) << "1"; }

inline bool fileExists(const char* name)
{
    struct stat st;
    return stat(pairFile(name).c_str(), &st) == 0;
}

// Polls until cond() holds or timeoutMs passes.
template <typename Cond>
bool waitFor(Cond cond, int timeoutMs = 60000)
{
    return zqtest::waitUntil(cond, static_cast<unsigned int>(timeoutMs), 20);
}

struct PairResult {
    int sideA = -1;
    int sideB = -1;
    std::string output;
};

// Runs the disabled tests filterA (side A) and filterB (side B) of this
// program at the same time in the private network; each side's exit code.
inline PairResult runPair(const std::string& filterA, const std::string& filterB)
{
    PairResult result;
    char dir[] = "/tmp/zq_netns_XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        result.output = "mkdtemp failed";
        return result;
    }
    char exe[4096] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) {
        result.output = "no /proc/self/exe";
        return result;
    }
    const std::string script = std::string(dir) + "/pair.sh";
    std::ofstream(script.c_str()) <<
        "set -e\n"
        "D=\"$1\"; EXE=\"$2\"; FA=\"$3\"; FB=\"$4\"\n"
        "ip link set lo up\n"
        "unshare -n sh -c 'echo $$ > \"$0/pid.tmp\"; mv \"$0/pid.tmp\" \"$0/pid\";"
        " while [ ! -e \"$0/go\" ]; do sleep 0.02; done;"
        " ip link set lo up; ip addr add 10.77.0.2/24 dev vb; ip link set vb up;"
        " ip route add 224.0.0.0/4 dev vb;"
        " exec env ZQ_NETNS_DIR=\"$0\" ZQ_NETNS_SIDE=B \"$1\" --gtest_also_run_disabled_tests"
        " --gtest_filter=\"$2\"' \"$D\" \"$EXE\" \"$FB\" > \"$D/b.log\" 2>&1 &\n"
        "BPID=$!\n"
        "while [ ! -e \"$D/pid\" ]; do sleep 0.02; done\n"
        "ip link add va type veth peer name vb netns \"$(cat \"$D/pid\")\"\n"
        "ip addr add 10.77.0.1/24 dev va\n"
        "ip link set va up\n"
        "ip route add 224.0.0.0/4 dev va\n"
        "touch \"$D/go\"\n"
        // Side A starts once the pair carries: a socket set up on an
        // interface without carrier may never be used.
        "i=0; while ! ip link show va | grep -q LOWER_UP && [ $i -lt 6000 ]; do sleep 0.01; i=$((i + 1)); done\n"
        "set +e\n"
        "ZQ_NETNS_DIR=\"$D\" ZQ_NETNS_SIDE=A \"$EXE\" --gtest_also_run_disabled_tests"
        " --gtest_filter=\"$FA\" > \"$D/a.log\" 2>&1\n"
        "echo $? > \"$D/a.rc\"\n"
        "wait $BPID\n"
        "echo $? > \"$D/b.rc\"\n";
    const std::string command = "unshare -rn sh '" + script + "' '" + dir + "' '" + exe + "' '" + filterA + "' '" +
                                filterB + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe != nullptr) {
        char line[512];
        while (fgets(line, sizeof line, pipe) != nullptr) {
            result.output += line;
        }
        pclose(pipe);
    }
    auto readAll = [&](const char* name) {
        std::ifstream in((std::string(dir) + "/" + name).c_str());
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string a = readAll("a.rc");
    const std::string b = readAll("b.rc");
    result.sideA = a.empty() ? -1 : atoi(a.c_str());
    result.sideB = b.empty() ? -1 : atoi(b.c_str());
    result.output += "--- side A ---\n" + readAll("a.log") + "--- side B ---\n" + readAll("b.log");
    (void)system(("rm -rf '" + std::string(dir) + "'").c_str());
    return result;
}

}  // namespace zqtest

#endif  // ZQ_TESTS_NETTESTSUPPORT_H
