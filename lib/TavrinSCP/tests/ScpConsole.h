// A console core in a temporary folder with a real "DeviceControl" thread
// and the "SCPServer" thread listening on 127.0.0.1, and plain TCP
// controllers that speak to it.
#ifndef TAVRINSCP_TESTS_SCPCONSOLE_H
#define TAVRINSCP_TESTS_SCPCONSOLE_H

#include "DeviceControlTestSupport.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinSCP/TavrinSCPServerThread.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace scptest {

using tavrintest::waitUntil;

inline uint16_t freeTcpPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(sa);
    uint16_t port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) == 0) {
        port = ntohs(sa.sin_port);
    }
    if (fd >= 0) close(fd);
    return port;
}

// The SCP thread as the tests see it.
class ScpThread : public tavrintest::MarkedThread<TAVRIN::TavrinSCPServerThread, 0x5E771E03u> {
public:
    ~ScpThread() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
};

// An outside controller over TCP; reads without blocking, waits through
// the project's wait helper.
class Controller {
public:
    explicit Controller(uint16_t port) : fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
        (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ~Controller() { close(fd); }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    bool send(const std::string& bytes)
    {
        size_t done = 0;
        return waitUntil([&] {
            const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n > 0) done += static_cast<size_t>(n);
            return done == bytes.size() || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        }) && done == bytes.size();
    }
    void poll()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n > 0) {
                received.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) closed = true;
            return;
        }
    }
    // The next line, or "" when none came.
    // A minute only guards against a hang: a scene recall under the address
    // sanitizer on a loaded machine can take more than ten seconds.
    std::string line()
    {
        std::string out;
        (void)waitUntil(
            [&] {
                poll();
                const size_t end = received.find('\n');
                if (end == std::string::npos) return closed;
                out = received.substr(0, end + 1);
                received.erase(0, end + 1);
                return true;
            },
            60000);
        return out;
    }
    // The next line that starts with `prefix` (others are dropped); lines
    // put aside while waiting for replies come first.
    std::string lineStarting(const std::string& prefix)
    {
        while (!notifications.empty()) {
            const std::string next = notifications.front();
            notifications.erase(notifications.begin());
            if (next.compare(0, prefix.size(), prefix) == 0) return next;
        }
        for (int i = 0; i < 200; ++i) {
            const std::string next = line();
            if (next.empty() || next.compare(0, prefix.size(), prefix) == 0) return next;
        }
        return "";
    }
    // The reply to a command; notifications that come first are kept.
    std::string ask(const std::string& command)
    {
        if (!send(command)) return std::string();
        for (int i = 0; i < 1000; ++i) {
            const std::string next = line();
            if (next.compare(0, 7, "NOTIFY ") != 0) return next;
            notifications.push_back(next);
        }
        return std::string();
    }
    // Everything that arrives until a marker command is answered.
    std::vector<std::string> drain()
    {
        std::vector<std::string> lines = notifications;
        notifications.clear();
        if (!send("devinfo category\n")) return lines;
        for (int i = 0; i < 1000; ++i) {
            const std::string next = line();
            if (next.empty() || next == "OK devinfo category \"mixer\"\n") break;
            lines.push_back(next);
        }
        return lines;
    }
    bool waitClosed()
    {
        return waitUntil([&] {
            poll();
            return closed;
        });
    }

    int fd;
    bool connected = false;
    bool closed = false;
    std::string received;
    std::vector<std::string> notifications;
};

// The console (a console-type start) with its SCP server; the tree is up
// once constructed.
class ScpConsole {
public:
    explicit ScpConsole(unsigned int model = TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, uint16_t listenPort = 0,
                        const char* listenAddress = "127.0.0.1", bool waitListening = true)
        : port(listenPort != 0 ? listenPort : freeTcpPort())
    {
        tavrintest::writeFile(folder.resources + "/SystemSetting.ini",
                              "[ProductInfo]\nApplicationType = FIRMWARE\n[Setting]\nSystemDataPath = .\n"
                              "EtherPort = zqnone0\nStoragePath = " + folder.storage + "\nUserDataPath = " +
                                  folder.user + "\nSCPListenAddress = " + listenAddress +
                                  "\nSCPListenPort = " + std::to_string(port) + "\n");
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(model, false);
        TAVRIN::TavrinChInfo::resetProductType();
        EXPECT_EQ(0, control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10,
                                        TMS::AbstractMessage::getNullDataMap()));
        // The SCP timers need a finer tick than the editor's threads.
        EXPECT_EQ(0, scp.initialize("SCPServer", 0, 3, 20000, 20000, 100, 10, TMS::AbstractMessage::getNullDataMap()));
        EXPECT_EQ(0, gui.init("GUIBridge", 3));
        EXPECT_EQ(0, sync.init("Sync", 3));
        system.children = {&control, &scp, &gui, &sync};
        started = system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) ==
                      0 &&
                  system.start(TMS::AbstractMessage::getNullDataMap()) == 0 &&
                  waitUntil([this] { return system.getPhase() == TMS::SystemThread::PHASE_STARTED; }) &&
                  waitUntil([this, waitListening] { return mmsState() == 1 && (!waitListening || scp.isListening()); }) &&
                  // A change made before would never be reported to them.
                  waitUntil([this] { return control.askFacadesBuilt() && scp.askFacadesBuilt(); });
        EXPECT_TRUE(started);
    }
    ~ScpConsole()
    {
        (void)system.release();
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_NONE, false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
    unsigned int mmsState()
    {
        JVariant value;
        (void)system.getSysParam(value, "MMSState", 0);
        return value.toUInt32();
    }
    std::unique_ptr<Controller> connect()
    {
        std::unique_ptr<Controller> made(new Controller(port));
        EXPECT_TRUE(made->connected);
        // Answered once the server has taken the session.
        EXPECT_EQ("OK devinfo category \"mixer\"\n", made->ask("devinfo category\n"));
        return made;
    }
    // Runs on a thread of the system: a GUI client of the tree.
    void onGui(const std::function<void()>& work) { gui.run(work); }

    tavrintest::CoreFolder folder;
    uint16_t port;
    tavrintest::DeviceControlThread control;
    ScpThread scp;
    tavrintest::Worker gui;
    tavrintest::Worker sync;
    tavrintest::TestSystem system;
    bool started = false;
};

}  // namespace scptest

#endif  // TAVRINSCP_TESTS_SCPCONSOLE_H
