// The "SCPServer" thread itself: change detection paced by its timer, its
// listening socket, and controllers that misbehave.
#include "ScpTree.h"

#include "JSDP/jsdp_api.h"
#include "TavrinJSDP/TavrinJSDPResponder.h"
#include "oswrap/oswrap.h"

#include <arpa/inet.h>

#include <atomic>

#include <gtest/gtest.h>

using namespace scptest;

namespace {

// A 1 ms count that the test steps.
class FakeClock {
public:
    FakeClock()
    {
        unsigned int now = 0;
        (void)oswrap_Get1msCount(&now);
        m_now.store(now);
        (void)oswrap_SetTimeCallback(&FakeClock::read, this);
    }
    ~FakeClock() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    void advance(unsigned int ms) { m_now.fetch_add(ms); }

private:
    static unsigned int read(void* context) { return static_cast<FakeClock*>(context)->m_now.load(); }
    std::atomic<unsigned int> m_now{0};
};

}  // namespace

// A burst of changes costs one check at once and one when the timer ends,
// so the last change of the burst is still found.
TEST(ScpThread, ABurstOfChangesIsCheckedOnceAtOnceAndOnceAfterTheTimer)
{
    ScpConsole console;
    FakeClock clock;
    clock.advance(1000);
    ASSERT_TRUE(waitUntil([&] { return !console.scp.isDirtyTimerRunning(); }));
    const unsigned int immediate = console.scp.immediateDirtyChecks();
    const unsigned int timed = console.scp.timedDirtyChecks();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, console.scp.sendEvent(TAVRIN::TavrinSCPServerThread::EVENT_DIRTY));
    }
    ASSERT_TRUE(waitUntil([&] { return console.scp.isDirtyTimerRunning(); }));
    EXPECT_EQ(immediate + 1, console.scp.immediateDirtyChecks());
    EXPECT_EQ(timed, console.scp.timedDirtyChecks());
    clock.advance(60);
    ASSERT_TRUE(waitUntil([&] { return console.scp.timedDirtyChecks() == timed + 1; }));
    EXPECT_EQ(immediate + 1, console.scp.immediateDirtyChecks());
    EXPECT_FALSE(console.scp.isDirtyTimerRunning());
}

// A taken port is retried on the thread's timer until it is free.
TEST(ScpThread, ATakenPortIsRetriedUntilItIsFree)
{
    const int occupier = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, bind(occupier, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)));
    socklen_t len = sizeof(sa);
    ASSERT_EQ(0, getsockname(occupier, reinterpret_cast<sockaddr*>(&sa), &len));
    ASSERT_EQ(0, ::listen(occupier, 1));
    ScpConsole console(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, ntohs(sa.sin_port), "127.0.0.1", false);
    EXPECT_FALSE(console.scp.isListening());
    close(occupier);
    ASSERT_TRUE(waitUntil([&] { return console.scp.isListening(); }));
    auto c = console.connect();
    EXPECT_EQ("OK prmnum 108\n", c->ask("prmnum\n"));
}

// Controllers that send rubbish, overlong lines, writes they may not make
// and vanish mid-line change nothing and leave the others served.
TEST(ScpThread, HostileControllersChangeNothing)
{
    ScpConsole console;
    auto good = console.connect();
    const std::vector<std::string> before = exportAll(console);
    {
        auto rubbish = console.connect();
        static const char junk[] = "\x00\xff\xfe garbage \x01\x02\n";
        EXPECT_TRUE(rubbish->send(std::string(junk, sizeof junk - 1)));
        EXPECT_TRUE(rubbish->send("set MIXER:Setup/Earlume/Password 0 0 \"0000\"\n"));
        EXPECT_TRUE(rubbish->send("set MIXER:Current/InCh/Fader/Level 99 0 0\n"));
        EXPECT_TRUE(rubbish->send("set MIXER:Current/InCh/Fader/Level 0 0 \"not a number\"\n"));
        EXPECT_TRUE(rubbish->send("set MIXER:Current/St/Role 1 0 \"Mono\"\n"));
        EXPECT_TRUE(rubbish->send("set MIXER:Current/Mix/Fader/Level 4294967295 0 0\n"));
        EXPECT_TRUE(rubbish->send("{\"command\":\"set\",\"address\":\"MIXER:Setup/Earlume/Password\",\"x\":0,\"y\":0,"
                                  "\"value\":\"1\"}\n"));
        EXPECT_TRUE(rubbish->send("ssrecall_ex scene_c 1\nssupdate_ex ../../etc 1\nssrecall_ex scene_a -1\n"));
        (void)rubbish->drain();
        auto overlong = console.connect();
        (void)overlong->send(std::string(200000, 'x'));
        EXPECT_EQ("OK prmnum 108\n", good->ask("prmnum\n"));
        auto vanishing = console.connect();
        EXPECT_TRUE(vanishing->send("set MIXER:Current/InCh/Fader/Level 0 0 -1"));
    }
    EXPECT_EQ("OK prmnum 108\n", good->ask("prmnum\n"));
    expectSameTree(before, exportAll(console));
    EXPECT_EQ("OK get MIXER:Current/InCh/Fader/Level 0 0 -32768\n", good->ask("get MIXER:Current/InCh/Fader/Level 0 0\n"));
}

// Ten controllers at once are served; the eleventh is not taken.
TEST(ScpThread, TenControllersAreServedAtOnce)
{
    ScpConsole console;
    std::vector<std::unique_ptr<Controller>> controllers;
    for (int i = 0; i < 10; ++i) {
        controllers.push_back(console.connect());
    }
    std::unique_ptr<Controller> eleventh(new Controller(console.port));
    EXPECT_EQ("", eleventh->ask("prmnum\n"));
    controllers.pop_back();
    EXPECT_EQ("OK prmnum 108\n", controllers.back()->ask("prmnum\n"));
}

namespace {

// The responder of the process, announcing on loopback only.
class LoopbackResponder {
public:
    LoopbackResponder()
    {
        TAVRIN::TavrinJSDPResponder& responder = TAVRIN::TavrinJSDPResponder::getInstance();
        started = responder.initialize("Jolvar Corporation", "ZQ8", nullptr) == 0;
        (void)responder.setIPAddress("127.0.0.1", "255.255.255.255");
    }
    ~LoopbackResponder()
    {
        TAVRIN::TavrinJSDPResponder& responder = TAVRIN::TavrinJSDPResponder::getInstance();
        (void)responder.stop();
        (void)responder.removeService(TAVRIN::TavrinSCPServerThread::kServiceName, nullptr);
        (void)responder.finalize();
    }
    // The announced status of the SCP service: 1 full, 0 room, -1 not set up.
    int status() const
    {
        const int handle = TAVRIN::TavrinJSDPResponder::getInstance().serviceHandle(TAVRIN::TavrinSCPServerThread::kServiceName);
        return handle >= 0 ? static_cast<int>(jsdp2_getStatus(handle)) : -1;
    }
    bool started = false;
};

}  // namespace

// The tenth controller marks the service full; when one leaves, the mark
// goes again.
TEST(ScpThread, TheServiceIsMarkedFullWhileEveryConnectionIsTaken)
{
    LoopbackResponder responder;
    ASSERT_TRUE(responder.started);
    ScpConsole console;
    ASSERT_TRUE(waitUntil([&] { return responder.status() == 0; }));
    std::vector<std::unique_ptr<Controller>> controllers;
    for (int i = 0; i < 9; ++i) {
        controllers.push_back(console.connect());
    }
    EXPECT_EQ(0, responder.status());
    controllers.push_back(console.connect());
    EXPECT_TRUE(waitUntil([&] { return responder.status() == 1; }));
    controllers.pop_back();
    EXPECT_TRUE(waitUntil([&] { return responder.status() == 0; }));
}
