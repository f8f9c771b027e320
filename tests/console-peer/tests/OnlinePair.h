// The two ends of an online test: the test program runs itself as the
// editor (10.77.0.1 on "va") in a user and network namespace, the console
// peer runs in a second network namespace (10.77.0.2 on "vb"), the two
// joined by a veth pair. Nothing leaves the namespaces.
#ifndef TESTS_CONSOLE_PEER_TESTS_ONLINEPAIR_H
#define TESTS_CONSOLE_PEER_TESTS_ONLINEPAIR_H

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zqtest/Wait.h"

namespace onlinepair {

const char* const kConsole = "10.77.0.2";

inline bool namespacesAllowed()
{
    return std::system("unshare -rn true >/dev/null 2>&1") == 0 && std::system("ip -V >/dev/null 2>&1") == 0;
}

// A file in the folder the two ends share.
inline std::string pairFile(const char* name)
{
    const char* dir = std::getenv("ZQ_NETNS_DIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/" + name;
}

template <typename Cond>
inline bool waitFor(Cond cond, int timeoutMs = 60000)
{
    return zqtest::waitUntil(cond, static_cast<unsigned int>(timeoutMs), 20);
}

struct PeerRun {
    int editor = -1;
    std::string output;
};

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path.c_str());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names in a folder, one a line, sorted (as the peer lists its banks).
inline std::string listing(const std::string& folder)
{
    std::vector<std::string> found;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                found.push_back(entry->d_name);
            }
        }
        closedir(dir);
    }
    std::sort(found.begin(), found.end());
    std::string names;
    for (const std::string& each : found) {
        names += each + "\n";
    }
    return names;
}

// Runs this program again as the editor, with editorArgs (shell words),
// against a console peer started with peerArgs; side (a shell command, may
// be empty) runs in the background in the console's namespace first, with
// D the shared folder. console (shell words), when given, runs in the
// console's namespace instead of the peer. The editor side's exit code and
// the logs.
inline PeerRun runInPair(const std::string& editorArgs, const std::string& peerArgs, const std::string& side,
                         const std::string& console = std::string())
{
    PeerRun result;
    char dir[] = "/tmp/zq_online_XXXXXX";
    char exe[4096] = {};
    if (mkdtemp(dir) == nullptr || readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) {
        result.output = "no temporary folder or program path";
        return result;
    }
    const std::string d = dir;
    (void)mkdir((d + "/ctl").c_str(), 0700);
    std::ofstream(d + "/peer.sh") <<
        "D=\"$1\"\n"
        "echo $$ > \"$D/pid.tmp\"; mv \"$D/pid.tmp\" \"$D/pid\"\n"
        "while [ ! -e \"$D/go\" ]; do sleep 0.02; done\n"
        "ip link set lo up; ip addr add 10.77.0.2/24 dev vb; ip link set vb up\n"
        "ip route add 224.0.0.0/4 dev vb\n"
        << (side.empty() ? std::string() : side + " > \"$D/side.log\" 2>&1 &\necho $! > \"$D/side.pid\"\n")
        << (console.empty() ? "exec '" + std::string(ZQ_CONSOLE_PEER) +
                                  "' --address 10.77.0.2 --interface vb --folder \"$D/peer\" --control \"$D/ctl\" " +
                                  peerArgs
                            : "exec " + console)
        << "\n";
    std::ofstream(d + "/pair.sh") <<
        "D=\"$1\"\n"
        "ip link set lo up\n"
        "unshare -n sh \"$D/peer.sh\" \"$D\" > \"$D/peer.log\" 2>&1 &\n"
        "while [ ! -e \"$D/pid\" ]; do sleep 0.02; done\n"
        "ip link add va type veth peer name vb netns \"$(cat \"$D/pid\")\"\n"
        "ip addr add 10.77.0.1/24 dev va\n"
        "ip link set va up\n"
        "ip route add 224.0.0.0/4 dev va\n"
        "touch \"$D/go\"\n"
        "ZQ_NETNS_DIR=\"$D\" '" << exe << "' " << editorArgs << " > \"$D/editor.log\" 2>&1\n"
        "echo $? > \"$D/editor.rc\"\n"
        "kill $(cat \"$D/pid\") $(cat \"$D/side.pid\" 2>/dev/null) 2>/dev/null\n"
        "wait\n";
    const std::string command = "unshare -rn sh '" + d + "/pair.sh' '" + d + "' 2>&1";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, pipe) != nullptr) {
            result.output += line;
        }
        pclose(pipe);
    }
    const std::string rc = readAll(d + "/editor.rc");
    result.editor = rc.empty() ? -1 : atoi(rc.c_str());
    const std::string peerLog = readAll(d + "/peer.log");
    // The peer runs the same code under the same sanitizers: its reports count.
    if (peerLog.find("runtime error") != std::string::npos || peerLog.find("Sanitizer") != std::string::npos) {
        result.editor = 98;
    }
    result.output += "--- editor ---\n" + readAll(d + "/editor.log") + "--- console peer ---\n" + peerLog;
    (void)system(("rm -rf '" + d + "'").c_str());
    return result;
}

// Runs the disabled editor test filter against a console peer started with
// peerArgs.
inline PeerRun runWithPeer(const std::string& filter, const std::string& peerArgs)
{
    return runInPair("--gtest_also_run_disabled_tests --gtest_filter='" + filter + "'", peerArgs, std::string());
}

// A command to the peer; its answer ("" when none came).
inline std::string peer(const std::string& line)
{
    static unsigned int next = 0;
    const std::string base = pairFile("ctl/") + std::to_string(next++);
    {
        std::ofstream out(base + ".tmp");
        out << line << "\n";
    }
    (void)std::rename((base + ".tmp").c_str(), (base + ".cmd").c_str());
    std::string answer;
    (void)waitFor(
        [&] {
            std::ifstream in((base + ".out").c_str());
            if (!in) {
                return false;
            }
            answer.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return true;
        });
    return answer;
}

}  // namespace onlinepair

#define RUN_WITH_PEER(filter, args)                                                                          \
    do {                                                                                                     \
        if (!onlinepair::namespacesAllowed()) {                                                                  \
            GTEST_SKIP() << "user and network namespaces are not allowed here: the link needs its own network"; \
        }                                                                                                    \
        const onlinepair::PeerRun r = onlinepair::runWithPeer(filter, args);                                             \
        EXPECT_EQ(0, r.editor) << r.output;                                                                   \
    } while (0)


#endif
