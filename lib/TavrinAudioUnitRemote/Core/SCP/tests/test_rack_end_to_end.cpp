// The module on its own task against stand-in racks over 127.0.0.x: three
// quick-config racks, a rack of another series and a hostile one are
// admitted, negotiated, associated and kept in step with the console tree.
#include "RackConsole.h"
#include "RackModuleSupport.h"
#include "RackStandIn.h"
#include "ScriptedRack.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "zqtest/LogCapture.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <memory>

using namespace TAVRIN;
using Module = TavrinSCPClientModule;
using Cache = TavrinLocalCacheScpParam;
using racktest::RackConsole;
using racktest::RackIdentity;
using racktest::RackStandIn;

namespace {

// The last three bytes make up the text 123bc4, by which racks name this console as their owner.
constexpr unsigned char kConsoleMac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};

// The module's task works in parallel with the test, so effects are awaited with waitUntil instead
// of being read straight after a call. The tests reach racks by position: 0 to 2 are the
// quick-config racks, 3 is the Wuq4836-E and 4 the hostile one.
class RackEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        racktest::resetRackCaches();
        module.reset(new Module);
        // The discovery source is set before init starts the task, so the task does not begin
        // without it.
        module->setDiscovery(&discovery);
        ASSERT_EQ(0u, module->setup(JLIB::HeapId(0), console.wrapper));
        racktest::listControllableModels(*module);
        ASSERT_EQ(0u, module->init("dummy"));
        ASSERT_EQ(0u, module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), kConsoleMac, 8));
        const RackIdentity identities[] = {{"J001", "Qvi2412-E", "2.01.a", false},
                                           {"J002", "Qvi2412-E", "2.01.a", false},
                                           {"J003", "Qvi2412-E", "2.01.a", false},
                                           {"J010", "Wuq4836-E", "3.10.c", false},
                                           {"J011", "Wuq2412-E", "3.10.c", true}};
        unsigned int first = 0;
        for (const RackIdentity& id : identities) {
            racks.emplace_back(new RackStandIn(id, first));
            ASSERT_TRUE(racks.back()->listening) << id.unitId;
            first = 1 + addressIndex(racks.back()->address);
            ASSERT_EQ(0u, module->enableSessionTarget(id.unitId, id.model, "Jolvar", false));
        }
        publish();
    }
    // The order matters: targets are disabled so that sessions close, the task is paused and
    // unregistered, and the module is deleted while the racks it may still talk to exist. The wait
    // is bounded and its result ignored, so a stuck slot does not block the clean-up.
    void TearDown() override
    {
        (void)module->disableAllSessionTarget();
        (void)module->pause("dummy");
        (void)zqtest::waitUntil([&] { return module->slotState(0) != Module::NODE_RUNNING; });
        (void)module->term("dummy");
        module.reset();
        racks.clear();
        racktest::resetRackCaches();
    }
    static unsigned int addressIndex(const std::string& address) { return racktest::rackAddressIndex(address); }
    // Replaces the whole discovery list with one record per rack, numbered by position. It reads
    // every entry of racks, so none may be null at this point.
    void publish()
    {
        std::vector<TavrinJSDPListener::ServiceRecord> records;
        for (size_t i = 0; i < racks.size(); ++i)
            records.push_back(racktest::rackRecord(racks[i]->id.unitId, racks[i]->id.model, racks[i]->address,
                                                   static_cast<unsigned char>(i)));
        discovery.set(records);
        (void)module->UpdateJsdpInfo(false, nullptr);
    }
    // The cache of the connected rack with that unit id, or null.
    static Cache* cacheOf(uint32_t unitId)
    {
        // A dropped rack no longer has its unit id in a cache, so the tests also use a null result
        // to see that a rack is gone.
        for (unsigned char i = 0; i < Cache::kUnits; ++i)
            if (Cache::GetLocalCacheParam(i)->GetUnitID() == unitId)
                return Cache::GetLocalCacheParam(i);
        return nullptr;
    }
    int running()
    {
        int n = 0;
        for (uint32_t s = 0; s < Module::kSlots; ++s)
            n += module->slotState(s) == Module::NODE_RUNNING ? 1 : 0;
        return n;
    }
    // Waits until as many slots run as there are racks. On a timeout it prints the first slot
    // states, because the count alone does not show where a rack is stuck.
    bool allRunning()
    {
        const bool all = zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()); });
        if (!all)
            for (uint32_t s = 0; s < 6; ++s)
                std::printf("slot %u state %d\n", s, module->slotState(s));
        return all;
    }

    RackConsole console;
    std::unique_ptr<Module> module;
    racktest::ListedDiscovery discovery;
    std::vector<std::unique_ptr<RackStandIn>> racks;
};

}  // namespace

TEST_F(RackEndToEnd, RacksAreAdmittedNegotiatedAssociatedAndKeptInStep)
{
    ASSERT_TRUE(allRunning()) << running();
    // Identity, version and quick-config state came with the association.
    Cache* first = cacheOf(1);
    // Unit ids are read as hexadecimal, so J010 is unit 0x010 and not 10.
    Cache* wuq = cacheOf(0x010);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, wuq);
    EXPECT_TRUE(first->IsQuickConfigDevice());
    // The version text is packed into bytes after a fixed leading 0x56: 2.01.a gives 02, 01, 00,
    // and 3.10.c gives 03, 0A, 02, with the letter counted from a = 0.
    EXPECT_EQ(0x56020100u, first->GetModelVersion());
    EXPECT_EQ(0x56030A02u, wuq->GetModelVersion());
    EXPECT_EQ(QUICK_CONFIG_AVAILABILITY_AVAILABLE, first->GetQuickConfigAvailability());
    EXPECT_EQ(1u, first->Get48VMasterOnOff(Cache::FACTOR_CONSOLE));
    EXPECT_EQ(1u, first->GetMuteOnOff(Cache::FACTOR_CONSOLE)) << "no patch uses the rack yet";

    // A console input patched from rack J001 port 3: the console's gain goes
    // to the rack, and the patched rack is released from its mute.
    ASSERT_EQ(0u, RackConsole::setGain(0, 1800));
    ASSERT_EQ(0u, module->setInputPatch(0, 3, "J001", "Qvi2412-E"));
    ASSERT_EQ(0u, module->setInputPatchExec());
    RackStandIn& j001 = *racks[0];
    EXPECT_TRUE(zqtest::waitUntil([&] { return j001.value(RACK_SCP_HA_GAIN, 3) == 18; }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return j001.value(RACK_SCP_MUTE) == 0; }));
    EXPECT_EQ(0u, RackConsole::isVirtual(0));

    // Console to rack.
    ASSERT_EQ(0u, RackConsole::setGain(0, 2400));
    ASSERT_EQ(0u, RackConsole::write(RackConsole::kProcessing, "Slot/InputPort/HeadAmp/48V", 0, JVariant(1u)));
    // Writing the tree does not by itself tell the task to look. This call passes it the request
    // to send changed parameters.
    ASSERT_EQ(0u, module->updateMMSParam());
    EXPECT_TRUE(zqtest::waitUntil([&] { return j001.value(RACK_SCP_HA_GAIN, 3) == 24; }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return j001.value(RACK_SCP_48V, 3) == 1; }));

    // Rack to console, not sent back.
    const int gainWrites = j001.writes(RACK_SCP_HA_GAIN, 3);
    j001.change(RACK_SCP_HA_GAIN, 3, 30);
    j001.change(RACK_SCP_48V, 3, 0);
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::gain(0) == 3000; }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::phantom(0) == 0; }));
    // Both ways of sending console values are tried, the changed ones and a full recall. The
    // rack's 30 is now in tree and cache alike, so neither may write it back.
    ASSERT_EQ(0u, module->updateMMSParam());
    ASSERT_EQ(0u, module->recall());
    EXPECT_TRUE(zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()); }));
    EXPECT_EQ(gainWrites, j001.writes(RACK_SCP_HA_GAIN, 3)) << "the rack's own value came back to it";

    // Identify the second rack.
    Cache* second = cacheOf(2);
    ASSERT_NE(nullptr, second);
    // The wish is stored as the console's, and updateCacheParam(0) then has the task pass it on.
    // The quick-config step below uses 1 for its own kind of change.
    ASSERT_EQ(0u, second->SetIdentifyTargetUnit(Cache::FACTOR_CONSOLE, 1));
    ASSERT_EQ(0u, module->updateCacheParam(0));
    EXPECT_TRUE(zqtest::waitUntil([&] { return racks[1]->value(RACK_SCP_IDENTIFY) == 1; }));

    // Quick config with the Wz output: every free quick-config rack is claimed.
    RackConsole::quickConfig(1, 1);
    ASSERT_EQ(0u, module->updateCacheParam(1));
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(zqtest::waitUntil([&] { return racks[r]->text(RACK_SCP_QUICK_CONFIG_TARGET) == "123bc4"; })) << r;
    // The fourth rack is no quick-config device, so it must not be claimed together with the other
    // three.
    EXPECT_EQ(std::string(), racks[3]->text(RACK_SCP_QUICK_CONFIG_TARGET));
}

TEST_F(RackEndToEnd, HostileReportsAreClampedBeforeTheyReachTheConsole)
{
    ASSERT_TRUE(allRunning()) << running();
    RackStandIn& hostile = *racks[4];
    ASSERT_EQ(0u, module->setInputPatch(5, 2, "J011", "Wuq2412-E"));
    ASSERT_EQ(0u, module->setInputPatchExec());
    // Waits for the console's first gain to arrive. A report made earlier could be overwritten by
    // it, and the checks below would then fail by chance.
    EXPECT_TRUE(zqtest::waitUntil([&] { return hostile.writes(RACK_SCP_HA_GAIN, 2) > 0; }));
    hostile.change(RACK_SCP_HA_GAIN, 2, 500);
    hostile.change(RACK_SCP_48V, 2, 7);
    // 500 is limited to 66 decibels, shown as 6600. The -90 that follows is limited to -6, shown
    // as -600.
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::gain(5) == 6600; }));
    hostile.change(RACK_SCP_HA_GAIN, 2, -90);
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::gain(5) == -600; }));
    // The report of 7 for 48V was sent before the -90 that has just arrived, so it has been dealt
    // with by now. A value that is neither 0 nor 1 must not switch the voltage on.
    EXPECT_EQ(0u, RackConsole::phantom(5));
    Cache* cache = cacheOf(0x011);
    ASSERT_NE(nullptr, cache);
    EXPECT_EQ(0u, cache->GetInputPort48V(Cache::FACTOR_CONSOLE, 2));
}

TEST_F(RackEndToEnd, ARackThatGoesAwayIsDroppedAndFoundAgain)
{
    racktest::RaisedWarnings warnings;
    ASSERT_TRUE(allRunning()) << running();
    ASSERT_EQ(0u, module->setInputPatch(7, 1, "J010", "Wuq4836-E"));
    // Identity and address are copied first, because the reset below destroys the rack that holds
    // them.
    const RackIdentity id = racks[3]->id;
    const unsigned int at = addressIndex(racks[3]->address);
    racks[3].reset();
    EXPECT_TRUE(zqtest::waitUntil([&] { return cacheOf(0x010) == nullptr; }));
    // A console channel whose rack is gone is marked virtual. The patch itself is not removed by
    // the test.
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::isVirtual(7) == 1; }));
    EXPECT_EQ(0u, warnings.count("WMID_DANTE_DEVICE_DISCONNECTED")) << "lost by the rack: silently";
    racks[3].reset(new RackStandIn(id, at));
    ASSERT_TRUE(racks[3]->listening);
    publish();
    EXPECT_TRUE(allRunning()) << running();
    EXPECT_NE(nullptr, cacheOf(0x010));
}

// A rack that sends over-long lines and values out of range: the long
// lines are refused whole, the values clamped, and the console keeps the
// rest of its tree.
TEST_F(RackEndToEnd, OverLongLinesAreRefusedAndTheConsoleKeepsItsValues)
{
    ASSERT_TRUE(allRunning()) << running();
    // Searching from one past the last rack's address avoids those in use.
    racktest::ScriptedRack rack(1 + addressIndex(racks.back()->address));
    ASSERT_TRUE(rack.listening);
    ASSERT_EQ(0u, module->enableSessionTarget("J004", "Wuq4836-E", "Jolvar", false));
    // The current list is read and extended, since set replaces it: a list holding just the new
    // rack would drop the other five.
    std::vector<TavrinJSDPListener::ServiceRecord> records;
    discovery.getRemoteUnitList(records);
    records.push_back(racktest::rackRecord("J004", "Wuq4836-E", rack.address, 9));
    discovery.set(records);
    ASSERT_TRUE(zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()) + 1; })) << running();
    ASSERT_EQ(0u, module->setInputPatch(11, 6, "J004", "Wuq4836-E"));
    ASSERT_EQ(0u, module->setInputPatchExec());
    Cache* cache = cacheOf(4);
    ASSERT_NE(nullptr, cache);
    // Waiting for the console's own gain makes sure that the rack's reports below come after the
    // first synchronisation.
    ASSERT_TRUE(zqtest::waitUntil([&] { return cache->GetInputPortGain(Cache::FACTOR_CONSOLE, 6) == -6; }))
        << "the console's gain went to the rack";
    // Channel 10 is next to the patched channel 11. Its value is kept to show that the refused
    // line did not spill over into a neighbour.
    const int before = RackConsole::gain(10);
    rack.say("NOTIFY set IO:Current/InCh/HAGain 6 0 5000\n");
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::gain(11) == 6600; }));
    // This would switch +48V on if any part of it were acted on.
    rack.say("NOTIFY set IO:Current/InCh/48VOn 6 0 1 " + std::string(3000, 'x') + "\n");
    // The line after the refused one must be read from its beginning. Reaching 2000 shows that the
    // long line was dropped up to its end, and that it was handled before the 48V check below.
    rack.say("NOTIFY set IO:Current/InCh/HAGain 6 0 20\n");
    EXPECT_TRUE(zqtest::waitUntil([&] { return RackConsole::gain(11) == 2000; })) << "the session goes on";
    EXPECT_EQ(0u, RackConsole::phantom(11));
    EXPECT_EQ(before, RackConsole::gain(10));
}

// Racks out of the ordinary are admitted all the same, once: one whose
// version text is too long to read or is no version at all has version 0
// and the refusal is logged; one that offers no meters is served.
TEST_F(RackEndToEnd, UnusualRacksAreAdmittedInTheirFirstSession)
{
    ASSERT_TRUE(allRunning()) << running();
    struct Case {
        RackIdentity id;
        uint32_t unit;
        uint32_t version;
        const char* logged;
    };
    // The first version is 63 digits long. The second is short enough, but its 300 does not fit
    // the single byte that holds the 10 of 3.10.c. The third has a normal version and differs in
    // the last flag, which takes its meters away.
    const Case cases[] = {
        {{"J005", "Wuq4836-E", std::string(63, '7'), false}, 5, 0, "over-long word or line from the device refused"},
        {{"J006", "Wuq4836-E", "3.300.c", false}, 6, 0, "the rack's version \"3.300.c\" is refused"},
        {{"J007", "Wuq4836-E", "3.10.c", false, false}, 7, 0x56030A02u, ""},
    };
    unsigned int at = 1 + addressIndex(racks.back()->address);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.unitId);
        // Declared outside the captured block so that the rack lives on for the checks after it.
        std::unique_ptr<RackStandIn> rack;
        const std::string log = zqtest::captureLog([&] {
            rack.reset(new RackStandIn(c.id, at));
            ASSERT_TRUE(rack->listening);
            // The next case starts one past this address, so it does not reuse it.
            at = 1 + addressIndex(rack->address);
            ASSERT_EQ(0u, module->enableSessionTarget(c.id.unitId, c.id.model, "Jolvar", false));
            std::vector<TavrinJSDPListener::ServiceRecord> records;
            discovery.getRemoteUnitList(records);
            records.push_back(racktest::rackRecord(c.id.unitId, c.id.model, rack->address, 9));
            discovery.set(records);
            EXPECT_TRUE(zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()) + 1; }))
                << running();
        });
        Cache* cache = cacheOf(c.unit);
        ASSERT_NE(nullptr, cache);
        EXPECT_EQ(c.version, cache->GetModelVersion());
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        // A rack dropped and connected again would also end up running. One negotiation shows that
        // the odd answer did not cost it its first session.
        EXPECT_EQ(1, rack->negotiations()) << "admitted in its first session";
        bool isStatic = false;
        // Discovery still lists this rack, so its target has to be disabled to keep it from being
        // connected again. The wait that follows brings the count back to five, on which the next
        // case's check for one more relies.
        ASSERT_EQ(0u, module->disableSessionTarget(c.id.unitId, c.id.model, "Jolvar", isStatic));
        EXPECT_TRUE(zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()); }));
    }
}

// A connect step answered by a reply refused as over-long ends unanswered:
// none of its words is read, whatever they are, and the rack is admitted in
// its first session with version 0. A refused line that is no reply ends
// nothing: the rack's own answer that follows does.
TEST_F(RackEndToEnd, RefusedRepliesEndTheirConnectStepWithoutActing)
{
    ASSERT_TRUE(allRunning()) << running();
    const std::string wordTooLong(300, 'd');
    struct Case {
        const char* unitId;
        uint32_t unit;
        std::string versionAnswer;
        uint32_t version;
    };
    // The over-long word moves through the reply: in place of the command, of the tag, in an
    // error's text and in the value. In the last case it sits in a notification, so the real
    // answer behind it still counts and gives 3.10.c as 0x56030A02.
    const Case cases[] = {
        {"J008", 8, "OK " + wordTooLong + " version \"3.10.c\"\n", 0},
        {"J009", 9, "OK devinfo " + wordTooLong + " \"3.10.c\"\n", 0},
        {"J012", 0x12, "ERROR devinfo version " + wordTooLong + "\n", 0},
        {"J013", 0x13, "OK devinfo version \"3.10." + wordTooLong + "\"\n", 0},
        {"J014", 0x14, "NOTIFY devinfo version \"3.10." + wordTooLong + "\"\nOK devinfo version \"3.10.c\"\n",
         0x56030A02u},
    };
    unsigned int at = 1 + addressIndex(racks.back()->address);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        // The rack answers the version question with the case's text, so the over-long line
        // arrives in the middle of the negotiation.
        racktest::ScriptedRack rack(at, c.unitId, {{"devinfo version", c.versionAnswer}});
        ASSERT_TRUE(rack.listening);
        at = 1 + addressIndex(rack.address);
        ASSERT_EQ(0u, module->enableSessionTarget(c.unitId, "Wuq4836-E", "Jolvar", false));
        std::vector<TavrinJSDPListener::ServiceRecord> records;
        discovery.getRemoteUnitList(records);
        records.push_back(racktest::rackRecord(c.unitId, "Wuq4836-E", rack.address, 9));
        discovery.set(records);
        ASSERT_TRUE(zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()) + 1; }, 60000))
            << running();
        Cache* cache = cacheOf(c.unit);
        ASSERT_NE(nullptr, cache);
        EXPECT_EQ(c.version, cache->GetModelVersion());
        // A single session shows that the refused reply ended its own step and not the connection.
        EXPECT_EQ(1, rack.sessions()) << "admitted in its first session";
        bool isStatic = false;
        ASSERT_EQ(0u, module->disableSessionTarget(c.unitId, "Wuq4836-E", "Jolvar", isStatic));
        // The session must have ended before the loop body does, because the rack is destroyed
        // there and the next case counts from five again.
        ASSERT_TRUE(zqtest::waitUntil([&] { return running() == static_cast<int>(racks.size()); }, 60000));
    }
}
