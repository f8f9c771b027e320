// Runs a body in a forked child inside a network namespace of its own, so
// that tests may add interfaces and send to addresses that exist only
// there. The body returns 0 on success; failures print their reason.
#ifndef VSOCK_TESTS_NETNAMESPACE_H
#define VSOCK_TESTS_NETNAMESPACE_H

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace netns {

const int kNoNamespace = 77;

inline bool writeFile(const char* path, const std::string& text)
{
    const int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

inline bool enterNamespace()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNET) == 0) return true;
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    (void)writeFile("/proc/self/setgroups", "deny");
    return writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// Runs each command with the shell inside the namespace; false at the first failure.
inline bool sh(std::initializer_list<const char*> commands)
{
    for (const char* command : commands) {
        if (system(command) != 0) {
            fprintf(stderr, "namespace setup failed: %s\n", command);
            return false;
        }
    }
    return true;
}

// The kernel raises an interface's running flag a moment after the link is
// set up; tests that look for running interfaces wait for it (up to 5 s).
// (sysfs still shows the outer namespace, so the flag is asked directly.)
inline bool waitForRunning(const char* interfaceName)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    bool running = false;
    for (int i = 0; i < 500 && !running; ++i) {
        struct ifreq request;
        memset(&request, 0, sizeof(request));
        strncpy(request.ifr_name, interfaceName, IFNAMSIZ - 1);
        running = ioctl(fd, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_RUNNING) != 0;
        if (!running) usleep(10000);
    }
    close(fd);
    if (!running) fprintf(stderr, "%s is not running\n", interfaceName);
    return running;
}

// The namespace tests configure their interfaces with iproute2's ip.
inline bool haveIpTool() { return system("ip -V >/dev/null 2>&1") == 0; }

// The child's exit status: 0 passed, kNoNamespace when namespaces are not
// allowed here, anything else failed.
inline int run(const std::function<int()>& body)
{
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!haveIpTool() || !enterNamespace()) _exit(kNoNamespace);
        const int rc = body();
        fflush(stdout);
        fflush(stderr);
        _exit(rc);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace netns

// Runs body in a namespace; skips the test where namespaces are not allowed.
#define RUN_IN_NETWORK_NAMESPACE(...)                                                          \
    do {                                                                                       \
        const int netnsStatus = netns::run(__VA_ARGS__);                                       \
        if (netnsStatus == netns::kNoNamespace) {                                              \
            GTEST_SKIP() << "network namespaces are not allowed here (unshare failed) or ip is missing";        \
        }                                                                                      \
        ASSERT_EQ(0, netnsStatus) << "the check in the namespace failed (see its output)";     \
    } while (0)

#define NS_CHECK(cond)                                                             \
    do {                                                                           \
        if (!(cond)) {                                                             \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            return 1;                                                              \
        }                                                                          \
    } while (0)

#endif  // VSOCK_TESTS_NETNAMESPACE_H
