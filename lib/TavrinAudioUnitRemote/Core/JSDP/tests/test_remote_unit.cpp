#include "JMDP/tests/NetTestSupport.h"
#include "JSDP/jsdp_api.h"
#include "TavrinAudioUnitRemote/Core/JSDP/TavrinJSDPRemoteUnit.h"
#include "TavrinJSDP/TavrinJSDPResponder.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace TAVRIN;

namespace {

// Counts updates and checks that they carry no details: the flag is false and the record null, so
// an observer has to read the list itself. The counter is atomic because updates may arrive while
// the test thread reads it.
class CountingObserver : public IJsdpUpdatedObserver {
public:
    uint32_t onJsdpUpdated(bool flag, const TavrinJSDPListener::ServiceRecord* record) override
    {
        EXPECT_FALSE(flag);
        EXPECT_EQ(nullptr, record);
        ++updates;
        return 0;
    }
    std::atomic<int> updates{0};
};

const unsigned char kConsoleMac[6] = {0x02, 0x11, 0x22, 0x12, 0x3b, 0xc4};

}  // namespace

// Walks the guards in order: the observer slot first, then the name before init, after init and
// after term. Refused calls must leave the state alone, which the successful calls after them
// prove.
TEST(RemoteUnitDiscovery, OneObserverAndTheUnitNameGuardEveryCall)
{
    TavrinJSDPRemoteUnit unit;
    // Removes the startup pause of one second that init would otherwise make.
    unit.setStartupWaitMs(0);
    CountingObserver first, second;
    EXPECT_EQ(&TavrinJSDPRemoteUnit::GetInsJsdpRemoteUnit(), IJsdpModuleControl_HL12R::GetInsJsdpModule_HL12R());
    EXPECT_EQ(0u, unit.onJSDPCallback()) << "no observer: nothing";
    ASSERT_EQ(0u, unit.EntryCallback(first));
    EXPECT_EQ(0x80000000u, unit.EntryCallback(first));
    EXPECT_EQ(0x80000000u, unit.EntryCallback(second));
    EXPECT_EQ(0u, unit.onJSDPCallback());
    EXPECT_EQ(1, first.updates.load());
    // A refused removal must leave the first observer registered; its own removal on the next line
    // would fail otherwise.
    EXPECT_EQ(0x80000000u, unit.ClearCallback(second));
    ASSERT_EQ(0u, unit.ClearCallback(first));
    ASSERT_EQ(0u, unit.EntryCallback(second));
    ASSERT_EQ(0u, unit.ClearCallback(second));

    EXPECT_EQ(0x80000000u, unit.init(nullptr, "Jolvar", "ZQ8"));
    // The failed init above stored no name, so the unit still counts as not initialised.
    EXPECT_EQ(0x80000000u, unit.stop("remote")) << "not initialised";
    ASSERT_EQ(0u, unit.init("remote", "Jolvar", "ZQ8"));
    EXPECT_EQ(0x80000000u, unit.start("other", "10.77.0.1", "255.255.255.0", kConsoleMac, "J000"));
    EXPECT_EQ(0x80000000u, unit.start("remote", nullptr, "255.255.255.0", kConsoleMac, "J000"));
    EXPECT_EQ(0x80000000u, unit.stop("other"));
    EXPECT_EQ(0x80000000u, unit.term("other"));
    // Succeeds although no start went through, and shows that the refused term("other") did not
    // end the session.
    EXPECT_EQ(0u, unit.stop("remote"));
    EXPECT_EQ(0u, unit.term("remote"));
    EXPECT_EQ(0x80000000u, unit.stop("remote")) << "after term";
    EXPECT_EQ(0x80000000u, unit.term("remote"));
}

// Another user of the discovery engine stopped and started it under the
// unit: the announcement the unit set up is unknown there, and its stop
// says so instead of answering success.
TEST(RemoteUnitDiscovery, AStopTheEngineCannotCarryOutFails)
{
    TavrinJSDPRemoteUnit unit;
    unit.setStartupWaitMs(0);
    ASSERT_EQ(0u, unit.init("remote", "Jolvar", "ZQ8"));
    // The engine takes set-ups a moment after its start.
    ASSERT_TRUE(zqtest::waitFor(
        [&] { return unit.start("remote", "127.0.0.1", "255.0.0.0", kConsoleMac, "J000") == 0; }));
    // Restarts the engine directly, behind the listener's back, which loses the announcement that
    // start made.
    ASSERT_EQ(0u, jsdp_cleanup());
    ASSERT_EQ(0u, jsdp_startup());
    EXPECT_EQ(0x80000000u, unit.stop("remote"));
    EXPECT_EQ(0u, unit.stop("remote")) << "nothing is left to stop";
    EXPECT_EQ(0u, unit.term("remote"));
}

// ---- in a private network: the console on side A, a quick-config rack on side B ----

// The console's own SCP server announces "_jvq-scp" on the responder of the
// same process while its rack discovery lists the racks' "_jvq-scp".
TEST(RemoteUnitDiscoveryPair, DISABLED_ConsoleSide)
{
    TavrinJSDPResponder& responder = TavrinJSDPResponder::getInstance();
    ASSERT_EQ(0u, responder.initialize("Jolvar", "ZQ8", nullptr));
    (void)responder.setMACAddress(kConsoleMac, 6);
    (void)responder.setIPAddress(zqtest::kSideA, zqtest::kNetmask);
    (void)responder.setHostName("J000");
    ASSERT_EQ(0u, responder.addService("_jvq-scp", "va"));

    TavrinJSDPRemoteUnit& unit = TavrinJSDPRemoteUnit::GetInsJsdpRemoteUnit();
    CountingObserver observer;
    ASSERT_EQ(0u, unit.EntryCallback(observer));
    ASSERT_EQ(0u, unit.init("remote", "Jolvar", "ZQ8"));
    ASSERT_EQ(0u, unit.start("remote", zqtest::kSideA, zqtest::kNetmask, kConsoleMac, "J000"));
    // Polled because the responder may not accept a refresh right away.
    ASSERT_TRUE(zqtest::waitFor([&] { return responder.refresh() == 0; }));

    std::vector<TavrinJSDPListener::ServiceRecord> racks;
    const bool found = zqtest::waitFor(
        [&] {
            (void)unit.getRemoteUnitList(racks);
            for (const TavrinJSDPListener::ServiceRecord& r : racks)
                if (r.ipAddress == zqtest::kSideB) return true;
            return false;
        });
    // Touched before the result is checked, so the rack side is released even when the search
    // failed.
    zqtest::touchFile("console-found");
    ASSERT_TRUE(found) << racks.size() << " services";
    for (const TavrinJSDPListener::ServiceRecord& r : racks) {
        EXPECT_EQ("_jvq-scp", r.name);
        // The list can also hold the console's own announcement, so the rack's details are checked
        // only for the address of side B.
        if (r.ipAddress != zqtest::kSideB) continue;
        EXPECT_EQ("Jolvar", r.maker);
        EXPECT_EQ("Qvi2412-E", r.productName);
        EXPECT_EQ("J001", r.hostName);
    }
    EXPECT_GT(observer.updates.load(), 0);
    // Waits for the rack to finish before the console stops discovery.
    EXPECT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("rack-done"); }));
    EXPECT_EQ(0u, unit.stop("remote"));
    (void)unit.term("remote");
    EXPECT_EQ(0x80000000u, unit.ClearCallback(observer)) << "term forgot the observer";
    (void)responder.stop();
    (void)responder.removeService("_jvq-scp", nullptr);
    (void)responder.finalize();
}

namespace {

// A Qvi2412-E rack on side B: announces "_jvq-scp" while it lives.
class StandInRack {
public:
    // False when the discovery engine did not take the rack's service.
    bool announce()
    {
        const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x10, 0x20, 0x01};
        if (m_rack.initialize("Jolvar", "Qvi2412-E", nullptr) != 0) return false;
        (void)m_rack.setMACAddress(mac, 6);
        (void)m_rack.setIPAddress(zqtest::kSideB, zqtest::kNetmask);
        (void)m_rack.setHostName("J001");
        // Success needs both the service to be taken and a refresh to be accepted within the wait;
        // the destructor withdraws everything in either case.
        return m_rack.addService("_jvq-scp", "vb") == 0 && zqtest::waitFor([&] { return m_rack.refresh() == 0; });
    }
    ~StandInRack()
    {
        (void)m_rack.stop();
        (void)m_rack.removeService("_jvq-scp", nullptr);
        (void)m_rack.finalize();
    }

private:
    // Refers to the process-wide responder, so a second rack in the same process would share its
    // identity and service.
    TavrinJSDPResponder& m_rack = TavrinJSDPResponder::getInstance();
};

}  // namespace

TEST(RemoteUnitDiscoveryPair, DISABLED_RackSide)
{
    // Lives until the end of the test, so the rack keeps announcing while the console searches.
    StandInRack rack;
    ASSERT_TRUE(rack.announce());
    EXPECT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("console-found"); }));
    zqtest::touchFile("rack-done");
}

TEST(RemoteUnitDiscoveryPair, ConsoleFindsTheRackWhileAnnouncingItself)
{
    if (!zqtest::namespacesAllowed()) {
        GTEST_SKIP() << "user and network namespaces are not allowed here; discovery by broadcast needs its own network";
    }
    // The names must match the DISABLED_ tests exactly, so renaming one of those means changing it
    // here too. The output of the pair is attached to either failure.
    const zqtest::PairResult r =
        zqtest::runPair("RemoteUnitDiscoveryPair.DISABLED_ConsoleSide", "RemoteUnitDiscoveryPair.DISABLED_RackSide");
    EXPECT_EQ(0, r.sideA) << r.output;
    EXPECT_EQ(0, r.sideB) << r.output;
}

// ---- the card's address reported twice, then the network down and up again ----

namespace {

// Whether this process's discovery lists an SCP service at address.
bool listsScpAt(const char* address)
{
    std::vector<TavrinJSDPListener::ServiceRecord> records;
    (void)TavrinJSDPListener::getInstance().getServices(records, TavrinJSDPRemoteUnit::kScpService);
    for (const TavrinJSDPListener::ServiceRecord& r : records)
        if (r.ipAddress == address) return true;
    return false;
}

}  // namespace

// The rack answers only the console's requests, and lists the console while
// they come; either side forgets the other a few seconds after the last one.
TEST(RemoteUnitDiscoveryPair, DISABLED_ConsoleStartsTwiceStopsAndStartsAgain)
{
    TavrinJSDPRemoteUnit unit;
    unit.setStartupWaitMs(0);
    ASSERT_EQ(0u, unit.init("remote", "Jolvar", "ZQ8"));
    auto start = [&] { return unit.start("remote", zqtest::kSideA, zqtest::kNetmask, kConsoleMac, "J000"); };
    ASSERT_TRUE(zqtest::waitFor([&] { return start() == 0; }));
    ASSERT_TRUE(zqtest::waitFor([] { return listsScpAt(zqtest::kSideB); }));
    ASSERT_EQ(0u, start()) << "the address reported again";
    ASSERT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("rack-hears-console"); }));

    // A single stop after two successful starts; if a second announcement survived it, the rack
    // would go on hearing the console.
    ASSERT_EQ(0u, unit.stop("remote"));
    zqtest::touchFile("console-stopped");
    std::vector<TavrinJSDPListener::ServiceRecord> racks;
    // Demands a successful query as well as an empty list, so a failing query cannot pass for lost
    // racks.
    ASSERT_TRUE(zqtest::waitFor([&] { return unit.getRemoteUnitList(racks) == 0 && racks.empty(); }))
        << racks.size() << " racks still listed";
    ASSERT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("rack-lost-console"); }));

    // No new init is needed, because stop keeps the unit name that start checks.
    ASSERT_EQ(0u, start());
    ASSERT_TRUE(zqtest::waitFor([] { return listsScpAt(zqtest::kSideB); }));
    ASSERT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("rack-hears-console-again"); }));
    zqtest::touchFile("console-done");
    EXPECT_EQ(0u, unit.stop("remote"));
    EXPECT_EQ(0u, unit.term("remote"));
}

// The counterpart of the console test above: it reports hearing, losing and hearing the console
// again, and keeps the rack alive until the console is done.
TEST(RemoteUnitDiscoveryPair, DISABLED_RackAnswersTheConsole)
{
    StandInRack rack;
    ASSERT_TRUE(rack.announce());
    ASSERT_TRUE(zqtest::waitFor([] { return listsScpAt(zqtest::kSideA); }));
    zqtest::touchFile("rack-hears-console");
    // Waits for the console's stop to be complete, so the loss checked next is due to that stop.
    ASSERT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("console-stopped"); }));
    ASSERT_TRUE(zqtest::waitFor([] { return !listsScpAt(zqtest::kSideA); })) << "the console still asks";
    zqtest::touchFile("rack-lost-console");
    ASSERT_TRUE(zqtest::waitFor([] { return listsScpAt(zqtest::kSideA); }));
    zqtest::touchFile("rack-hears-console-again");
    EXPECT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("console-done"); }));
}

// Runs the two sides above together and passes only if both end with 0.
TEST(RemoteUnitDiscoveryPair, AStopAfterARepeatedStartSilencesTheConsole)
{
    if (!zqtest::namespacesAllowed()) {
        GTEST_SKIP() << "user and network namespaces are not allowed here; discovery by broadcast needs its own network";
    }
    const zqtest::PairResult r = zqtest::runPair("RemoteUnitDiscoveryPair.DISABLED_ConsoleStartsTwiceStopsAndStartsAgain",
                                                 "RemoteUnitDiscoveryPair.DISABLED_RackAnswersTheConsole");
    EXPECT_EQ(0, r.sideA) << r.output;
    EXPECT_EQ(0, r.sideB) << r.output;
}
