// The TCP console as a channel of the device log while the socket task
// logs: a connection the socket layer has no room for is logged by the
// socket task, and the line goes out through the console's own socket,
// while the console thread serves its client through the same layer. Both
// take the channel's lock and the socket layer's in one order only.
#include <gtest/gtest.h>

#include <vector>

#include "ConsoleClient.h"
#include "StartConsole.h"
#include "TavrinTestThreads.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"
#include "dbgc/dbgc_stdapi.h"

namespace etherlocks {

const unsigned short kPort = 50002;

int ignoreEvents(int, const netc_sock_cb_prm*)
{
    return 0;
}

int aRefusedConnectionIsLoggedToTheClient()
{
    // The device log goes to standard output as well: not into the test's log.
    if (freopen("/dev/null", "w", stdout) == nullptr) return 1;
    (void)dbgSetDbgMode(1);
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DBGC::DebugConsoleThread console(kPort);
    tavrintest::TestSystem system;
    CONSOLE_CHECK(consoletest::startEtherConsole(console, system));
    consoletest::Client user(kPort);
    CONSOLE_CHECK(user.connected);
    CONSOLE_CHECK(user.waitFor("Top>"));

    // Every descriptor of the socket layer taken.
    std::vector<int> taken;
    netc_sock_cre_prm prm{};
    prm.kind = NETC_SOCK_UDP;
    prm.local.family = NETC_AF_INET;
    prm.local.addr[0] = 127;
    prm.local.addr[3] = 1;
    netc_sock_opt opt{};
    opt.flags = NETC_SOCK_OPT_CALLBACK;
    opt.callback = &ignoreEvents;
    for (int id = 0; (id = vsock_wrappedSocketCreateSock(&prm, &opt)) >= 0;) taken.push_back(id);
    CONSOLE_CHECK(!taken.empty());

    for (int round = 0; round < 3; ++round) {
        user.received.clear();
        consoletest::Client refused(kPort);
        CONSOLE_CHECK(refused.connected);
        CONSOLE_CHECK(refused.waitClosed());
        CONSOLE_CHECK(user.waitFor("accept failed"));
        // The console still serves its client.
        user.send(round % 2 == 0 ? "thread\n" : "..\n");
        CONSOLE_CHECK(user.waitFor(round % 2 == 0 ? "Thread>" : "Top>"));
    }
    for (int id : taken) CONSOLE_CHECK_EQ(0, vsock_wrappedSocketDeleteSock(id));
    (void)system.stop(TMS::AbstractMessage::getNullDataMap());
    return 0;
}

TEST(EtherConsoleLocks, ARefusedConnectionIsLoggedToTheClientWhileItIsServed)
{
    RUN_IN_NETWORK_NAMESPACE(aRefusedConnectionIsLoggedToTheClient);
}

}  // namespace etherlocks
