// The console peer serves SCP in its namespace: controllers in the other
// namespace read and write it over TCP, a discovery listener there sees its
// "_jvq-scp" and the full mark, while the console's own listener, on the
// same discovery port, finds the units announced from here.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "OnlinePair.h"
#include "TMS/ThreadRepository.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "TavrinJSDP/TavrinJSDPResponder.h"
#include "vsock/vsock.h"

namespace {

using namespace onlinepair;

class ScpController {
public:
    ScpController() : fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(49280);
        (void)inet_pton(AF_INET, kConsole, &sa.sin_addr);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
        (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ~ScpController() { close(fd); }
    std::string lineStarting(const std::string& prefix)
    {
        std::string out;
        (void)waitFor(
            [&] {
                char buffer[4096];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n > 0) received.append(buffer, static_cast<size_t>(n));
                for (size_t end = received.find('\n'); end != std::string::npos; end = received.find('\n')) {
                    const std::string line = received.substr(0, end + 1);
                    received.erase(0, end + 1);
                    if (line.compare(0, prefix.size(), prefix) == 0) {
                        out = line;
                        return true;
                    }
                }
                return n == 0;
            });
        return out;
    }
    std::string ask(const std::string& command, const std::string& reply)
    {
        return ::send(fd, command.data(), command.size(), MSG_NOSIGNAL) == ssize_t(command.size()) ? lineStarting(reply)
                                                                                                 : std::string();
    }
    int fd;
    bool connected = false;
    std::string received;
};

std::unique_ptr<ScpController> connectWhenUp()
{
    std::unique_ptr<ScpController> made;
    (void)waitFor(
        [&] {
            made.reset(new ScpController());
            // The server answers before the console has loaded its parameters
            // (a count of 0 then); a controller is taken once it has them.
            return made->connected &&
                   made->ask("devinfo category\n", "OK devinfo") == "OK devinfo category \"mixer\"\n" &&
                   made->ask("prmnum\n", "OK prmnum") != "OK prmnum 0\n";
        });
    return made;
}

// The full mark of the console's "_jvq-scp" as this side's listener hears
// it: 1 marked, 0 not, -1 nothing heard. The console's own listener sends
// under the same name, never marked.
int consoleStatus()
{
    std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> found;
    (void)TAVRIN::TavrinJSDPListener::getInstance().getServices(found, "_jvq-scp");
    int status = -1;
    for (const auto& record : found) {
        if (record.ipAddress == kConsole) status = std::max(status, int(record.status));
    }
    return status;
}

}  // namespace

TEST(OnlineScp, DISABLED_ControllersAndDiscoveryAgainstTheConsole)
{
    TMS::TMSystem threads;
    ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    // This side stands for a remote unit: it announces "_jvq-scp" and looks
    // for the console's, with both roles in this one process.
    const unsigned char mac[6] = {0x02, 0x5a, 0x51, 0x00, 0x00, 0x01};
    TAVRIN::TavrinJSDPResponder& responder = TAVRIN::TavrinJSDPResponder::getInstance();
    TAVRIN::TavrinJSDPListener& listener = TAVRIN::TavrinJSDPListener::getInstance();
    ASSERT_EQ(0u, responder.initialize("Jolvar Corporation", "Unit", nullptr));
    ASSERT_EQ(0u, listener.initialize("Jolvar Corporation", "Unit", nullptr));
    for (TAVRIN::TavrinJSDPAbstract* role :
         {static_cast<TAVRIN::TavrinJSDPAbstract*>(&responder), static_cast<TAVRIN::TavrinJSDPAbstract*>(&listener)}) {
        (void)role->setMACAddress(mac, 6);
        (void)role->setIPAddress("10.77.0.1", "255.255.255.0");
        (void)role->setHostName("Unit");
        ASSERT_EQ(0u, role->addService("_jvq-scp", "va"));
    }
    ASSERT_TRUE(waitFor([&] { return responder.refresh() == 0 && listener.refresh() == 0; }));

    std::unique_ptr<ScpController> writer = connectWhenUp();
    ASSERT_TRUE(writer && writer->connected);
    std::unique_ptr<ScpController> watcher = connectWhenUp();
    EXPECT_EQ("OK prmnum 108\n", writer->ask("prmnum\n", "OK prmnum"));
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 2 0 -1200 \"-12.00\"\n",
              writer->ask("set MIXER:Current/InCh/Fader/Level 2 0 -1200\n", "OK set"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 2 0 -1200 \"-12.00\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/Level"));
    EXPECT_EQ("-1200", peer("get 0 InputChannel/Fader/Level 0=2"));
    // A name written as text is the name the console then holds.
    EXPECT_EQ("OK sett MIXER:Current/InCh/Label/Name 4 0 \"Vox 1\" \"Vox 1\"\n",
              writer->ask("sett MIXER:Current/InCh/Label/Name 4 0 \"Vox 1\"\n", "OK sett"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Label/Name 4 0 \"Vox 1\" \"Vox 1\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Label/Name"));
    EXPECT_EQ("Vox 1", peer("get 0 InputChannel/Label/Name 0=4"));
    EXPECT_EQ("OK sett MIXER:Current/InCh/Label/Color 4 0 \"Red\" \"Red\"\n",
              writer->ask("sett MIXER:Current/InCh/Label/Color 4 0 \"Red\"\n", "OK sett"));
    EXPECT_EQ("Red", peer("get 0 InputChannel/Label/Color 0=4"));

    EXPECT_TRUE(waitFor([] { return consoleStatus() == 0; })) << consoleStatus();
    std::vector<std::unique_ptr<ScpController>> more;
    for (int i = 0; i < 8; ++i) {
        more.push_back(connectWhenUp());
    }
    EXPECT_TRUE(waitFor([] { return consoleStatus() == 1; })) << consoleStatus();
    more.pop_back();
    EXPECT_TRUE(waitFor([] { return consoleStatus() == 0; })) << consoleStatus();

    // The console's own listener found this unit on the port it announces on.
    EXPECT_TRUE(waitFor([] { return peer("scp-units").find("10.77.0.1/") != std::string::npos; }))
        << peer("scp-units");

    (void)responder.stop();
    (void)listener.stop();
    (void)responder.removeService("_jvq-scp", nullptr);
    (void)listener.removeService("_jvq-scp", nullptr);
    (void)listener.finalize();
    (void)responder.finalize();
    vsock_wrappedSocketEndModule();
}

TEST(Online, TheConsoleServesScpAndItsDiscovery)
{
    RUN_WITH_PEER("OnlineScp.DISABLED_ControllersAndDiscoveryAgainstTheConsole", "");
}
