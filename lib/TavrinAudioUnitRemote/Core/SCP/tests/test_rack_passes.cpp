// The module's passes run by hand, in the orders the "SCPCLI" task may run
// them, against a stand-in rack over 127.0.0.x: what the rack reports and
// what the console changes meet in the head-amp values of both ends.
#include "RackConsole.h"
#include "RackModuleSupport.h"
#include "RackStandIn.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace TAVRIN;
using Module = TavrinSCPClientModule;
using Cache = TavrinLocalCacheScpParam;
using racktest::RackConsole;
using racktest::RackStandIn;

namespace {

constexpr unsigned char kPassesConsoleMac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
const char kPassesUnit[] = "J001";
const char kPassesModel[] = "Qvi2412-E";
const char kPhantomAddress[] = "Slot/InputPort/HeadAmp/48V";

// One quick-config rack connected to a module without task: the test runs
// each job itself. The communication jobs run while it waits for the rack;
// the roll-out and the sending of console changes only where a test says.
class RackPasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        racktest::resetRackCaches();
        rack.reset(new RackStandIn({kPassesUnit, kPassesModel, "2.01.a", false}));
        ASSERT_TRUE(rack->listening);
        module.reset(new Module);
        module->setDiscovery(&discovery);
        ASSERT_EQ(0u, module->setup(JLIB::HeapId(0), console.wrapper));
        racktest::listControllableModels(*module);
        ASSERT_EQ(0u, module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), kPassesConsoleMac, 8));
        ASSERT_EQ(0u, module->enableSessionTarget(kPassesUnit, kPassesModel, "Jolvar", false));
        discovery.set({racktest::rackRecord(kPassesUnit, kPassesModel, rack->address)});
        ASSERT_EQ(0u, module->UpdateJsdpInfo(false, nullptr));
        ASSERT_EQ(0u, module->jsdpUpdateJob());
        ASSERT_TRUE(communicateUntil([&] { return module->slotState(0) == Module::NODE_RUNNING; }))
            << module->slotState(0);
        cache = module->slot(0).cache;
        ASSERT_NE(nullptr, cache);
        // The marker's channel: its value reaching the rack shows that
        // everything sent before it has arrived.
        ASSERT_NO_FATAL_FAILURE(patch(kMarkerChannel, kMarkerPort));
    }
    void TearDown() override
    {
        (void)module->terminateNetwork();
        module.reset();
        rack.reset();
        racktest::resetRackCaches();
    }

    // Delivers what the socket received and advances the connection and its
    // synchronisation, until the condition holds.
    bool communicateUntil(const std::function<bool()>& condition)
    {
        return zqtest::waitUntil([&] {
            (void)module->runComCallback();
            (void)module->sessionUpdateJob();
            (void)module->startupSCPServerCtrl();
            (void)module->sendProceedJob();
            if (module->slot(0).client != nullptr)
                (void)module->slot(0).client->onTimer();  // the keep-alive
            return condition();
        });
    }
    // A console input patched from a rack port, synchronised as the patch
    // job does it: the rack has the console's values.
    void patch(unsigned int channel, unsigned int port)
    {
        ASSERT_EQ(0u, module->setInputPatch(static_cast<uint8_t>(channel), static_cast<uint16_t>(port), kPassesUnit,
                                            kPassesModel));
        ASSERT_EQ(0u, module->checkUpdatePatchJob() & 0x80000000u);
        const int gain = std::min(6600, std::max(-600, RackConsole::gain(channel))) / 100;
        ASSERT_TRUE(communicateUntil([&] { return rackHas(port, gain, static_cast<int>(phantom(channel))); }))
            << channel << " " << port;
    }
    // The rack's own change, read by the console's client.
    void rackChanges(unsigned int port, int gain, int phantom)
    {
        rack->change(RACK_SCP_HA_GAIN, port, gain);
        rack->change(RACK_SCP_48V, port, phantom);
        ASSERT_TRUE(communicateUntil([&] { return reported(port, gain, phantom); })) << port;
    }
    bool reported(unsigned int port, int gain, int phantom)
    {
        const auto p = static_cast<unsigned char>(port);
        // Read as the rack side reads, so that nothing is taken.
        return cache->IsInputPortGainDirty(Cache::FACTOR_CONSOLE, p) &&
               cache->GetInputPortGain(Cache::FACTOR_REMOTE_UNIT, p) == gain &&
               cache->IsInputPort48VDrity(Cache::FACTOR_CONSOLE, p) &&
               static_cast<int>(cache->GetInputPort48V(Cache::FACTOR_REMOTE_UNIT, p)) == phantom;
    }
    bool rackHas(unsigned int port, int gain, int phantom)
    {
        return rack->value(RACK_SCP_HA_GAIN, port) == gain && rack->value(RACK_SCP_48V, port) == phantom;
    }
    // A new marker value sent and seen at the rack: whatever the passes
    // before it sent has reached the rack by then. Its values (41 dB and up)
    // are none that the rack holds already.
    void drain()
    {
        ++m_marker;
        ASSERT_EQ(0u, RackConsole::setGain(kMarkerChannel, m_marker * 100));
        (void)module->onChangeParameter(false);
        ASSERT_TRUE(communicateUntil([&] { return rack->value(RACK_SCP_HA_GAIN, kMarkerPort) == m_marker; }));
    }
    static unsigned int phantom(unsigned int channel) { return RackConsole::phantom(channel); }
    static void setPhantom(unsigned int channel, unsigned int on)
    {
        ASSERT_EQ(0u, RackConsole::write(RackConsole::kProcessing, kPhantomAddress, channel, JVariant(on)));
    }

    static constexpr unsigned int kMarkerChannel = 39;
    static constexpr unsigned int kMarkerPort = 15;

    RackConsole console;
    racktest::ListedDiscovery discovery;
    std::unique_ptr<RackStandIn> rack;
    std::unique_ptr<Module> module;
    Cache* cache = nullptr;
    int m_marker = 40;
};

}  // namespace

// The user turns the gain and switches +48V on and off again after the
// rack's report was read and before the roll-out: the roll-out leaves the
// channel, the console's values go to the rack. A channel the user did
// not touch takes the rack's report.
TEST_F(RackPasses, AConsoleChangeAfterARacksReportOutlivesItsRollOut)
{
    ASSERT_NO_FATAL_FAILURE(patch(0, 3));
    ASSERT_NO_FATAL_FAILURE(patch(1, 4));
    ASSERT_NO_FATAL_FAILURE(rackChanges(3, 30, 1));
    ASSERT_NO_FATAL_FAILURE(rackChanges(4, 33, 1));
    ASSERT_EQ(0u, RackConsole::setGain(0, 2400));
    ASSERT_NO_FATAL_FAILURE(setPhantom(0, 1));
    ASSERT_NO_FATAL_FAILURE(setPhantom(0, 0));

    (void)module->cyclicJob();
    EXPECT_EQ(2400, RackConsole::gain(0)) << "the roll-out wrote the report over the user's gain";
    EXPECT_EQ(0u, phantom(0)) << "the roll-out wrote the report over the user's +48V";
    (void)module->onChangeParameter(false);
    EXPECT_TRUE(communicateUntil([&] { return rackHas(3, 24, 0); }))
        << rack->value(RACK_SCP_HA_GAIN, 3) << " " << rack->value(RACK_SCP_48V, 3);

    // One channel per kind and pass: the untouched one on the next pass.
    (void)module->cyclicJob();
    EXPECT_EQ(3300, RackConsole::gain(1));
    EXPECT_EQ(1u, phantom(1));
    for (int pass = 0; pass < 3; ++pass) {
        (void)module->cyclicJob();
        (void)module->onChangeParameter(false);
    }
    ASSERT_NO_FATAL_FAILURE(drain());
    EXPECT_EQ(2400, RackConsole::gain(0));
    EXPECT_EQ(0u, phantom(0));
    EXPECT_TRUE(rackHas(3, 24, 0));
    EXPECT_TRUE(rackHas(4, 33, 1));
}

// The console's values reached the rack, the rack then changed them on its
// own: whatever the task runs next, in whichever order, the console takes
// the rack's values and sends none of its older ones again.
TEST_F(RackPasses, ARacksOwnChangeIsNotUndoneByTheConsolesEarlierValues)
{
    enum Sent { BY_PATCH_SYNC, BY_CHANGE_PASS };
    enum Next { CHANGES_FIRST, ROLL_OUT_FIRST, RECALL };
    struct Case {
        const char* name;
        Sent sent;
        Next next;
    };
    const Case cases[] = {
        {"patch sync, then the change pass before the roll-out", BY_PATCH_SYNC, CHANGES_FIRST},
        {"patch sync, then the roll-out before the change pass", BY_PATCH_SYNC, ROLL_OUT_FIRST},
        {"change pass, then a recall before the roll-out", BY_CHANGE_PASS, RECALL},
        {"patch sync, then a recall before the roll-out", BY_PATCH_SYNC, RECALL},
    };
    unsigned int channel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned int port = channel;
        if (c.sent == BY_PATCH_SYNC) {
            ASSERT_EQ(0u, RackConsole::setGain(channel, 2400));
            ASSERT_NO_FATAL_FAILURE(setPhantom(channel, 1));
            ASSERT_NO_FATAL_FAILURE(patch(channel, port));
        } else {
            ASSERT_NO_FATAL_FAILURE(patch(channel, port));
            ASSERT_EQ(0u, RackConsole::setGain(channel, 2400));
            ASSERT_NO_FATAL_FAILURE(setPhantom(channel, 1));
            (void)module->onChangeParameter(false);
        }
        ASSERT_TRUE(communicateUntil([&] { return rackHas(port, 24, 1); }));
        ASSERT_NO_FATAL_FAILURE(rackChanges(port, 30, 0));
        const int gainWrites = rack->writes(RACK_SCP_HA_GAIN, port);
        const int phantomWrites = rack->writes(RACK_SCP_48V, port);

        if (c.next == RECALL) {
            (void)module->onChangeParameter(true);
            ASSERT_TRUE(communicateUntil([&] { return module->slotState(0) == Module::NODE_RUNNING; }));
        }
        for (int pass = 0; pass < 2; ++pass) {
            if (c.next == ROLL_OUT_FIRST)
                (void)module->cyclicJob();
            (void)module->onChangeParameter(false);
            if (c.next != ROLL_OUT_FIRST)
                (void)module->cyclicJob();
        }
        ASSERT_NO_FATAL_FAILURE(drain());
        EXPECT_EQ(gainWrites, rack->writes(RACK_SCP_HA_GAIN, port)) << "an older gain was sent again";
        EXPECT_EQ(phantomWrites, rack->writes(RACK_SCP_48V, port)) << "an older +48V was sent again";
        EXPECT_TRUE(rackHas(port, 30, 0));
        EXPECT_EQ(3000, RackConsole::gain(channel));
        EXPECT_EQ(0u, phantom(channel));
        ++channel;
    }
}
