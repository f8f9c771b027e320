/*
 * Checks the SCP client module's calls and the jobs behind them. Most tests run without a task:
 * they call a job directly on the test's thread, then read slot states, caches and the requests or
 * warnings recorded on the way. The last test registers the module, so that its own task works
 * while a second thread changes the same data. Before jsdpUpdateJob connects a rack, the tests
 * supply listed models, an enabled session target, a discovered record and network information.
 */
#include "RackModuleSupport.h"

#include "zqtest/SteppedClock.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace TAVRIN;
using Module = TavrinSCPClientModule;
using Cache = TavrinLocalCacheScpParam;

namespace {

// The module gets a raw pointer to the discovery member, which is declared after it and so would
// be destroyed before it. TearDown therefore deletes the module by hand while discovery still
// exists.
class RackModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The caches are reached through the static GetLocalCacheParam and not through the module,
        // so a new module does not clear what an earlier test left in them.
        racktest::resetRackCaches();
        module.reset(new Module);
        // A fixed seed keeps whatever is shuffled in the same order from run to run.
        module->setShuffleSeed(7);
        module->setDiscovery(&discovery);
        // No console tree here: the applicants start without facades.
        ASSERT_EQ(0u, module->setup(JLIB::HeapId(0), noFacades));
    }
    // The result of term is ignored because most tests never call init, and term on an
    // unregistered module answers 0x80000000.
    void TearDown() override
    {
        (void)module->term("dummy");
        module.reset();
        racktest::resetRackCaches();
    }
    SCPMMS::FacadeCollection noFacades;
    std::unique_ptr<Module> module;
    racktest::ListedDiscovery discovery;
};

}  // namespace

// Follows one registration from before init to after term. The same call can answer differently in
// each phase, so the order of the lines is part of the test.
TEST_F(RackModule, RegistersOnceAndDropsRequestsWithoutTask)
{
    EXPECT_EQ(0u, module->updateMMSParam()) << "no task yet: dropped";
    // The argument is checked even when there is no task to receive the request: 2 is accepted and
    // dropped, 3 is refused.
    EXPECT_EQ(0u, module->updateCacheParam(2));
    EXPECT_EQ(0x80000000u, module->updateCacheParam(3));
    EXPECT_EQ(0x80000000u, module->setFlgToSCPCliTask(9));
    EXPECT_EQ(0x80000000u, module->term("dummy")) << "not registered";
    ASSERT_EQ(0u, module->init("dummy"));
    // The getter returns a reference, so addresses are compared. Index 1, and index 0 after term,
    // still give an object to refer to, just not this module.
    EXPECT_EQ(module.get(), &Module::GetInsSCPClientActiveInstance(0));
    EXPECT_NE(module.get(), &Module::GetInsSCPClientActiveInstance(1));
    EXPECT_NE(0, Module::taskId());
    EXPECT_EQ(0x80000000u, module->init("dummy"));
    EXPECT_EQ(0u, module->updateMMSParam());
    // While the module is registered, 23 is accepted and 24 refused. The same 24 answers 0 at the
    // end of the test, because with no instance registered nobody checks it.
    EXPECT_EQ(0x80000000u, Module::wakeupSCPClientTaskFunc(0, 24, 0, 0, 0));
    EXPECT_EQ(0u, Module::wakeupSCPClientTaskFunc(0, 23, 0, 0, 0));
    ASSERT_EQ(0u, module->term("dummy"));
    EXPECT_EQ(0, Module::taskId());
    EXPECT_NE(module.get(), &Module::GetInsSCPClientActiveInstance(0));
    EXPECT_EQ(0u, Module::wakeupSCPClientTaskFunc(0, 24, 0, 0, 0)) << "no instance: raised (and dropped)";
}

// Covers the target list: which models may enter, what the static mark changes, and how many
// records fit.
TEST_F(RackModule, SessionTargets)
{
    EXPECT_EQ(0x80000000u, module->enableSessionTarget("J001", "Qvi2412-E", "Jolvar", false)) << "empty model list";
    racktest::listControllableModels(*module);
    // A filled model list does not admit everything: this model is not among those listed, so it
    // is refused like a call with an empty list.
    EXPECT_EQ(0x80000000u, module->enableSessionTarget("J001", "QHS630-E", "Jolvar", false));
    ASSERT_EQ(0u, module->enableSessionTarget("J001", "Qvi2412-E", "Jolvar", true));
    // Enabling a listed unit again succeeds without touching its record. The false passed here
    // does not clear the static mark set by the call before, as the next check shows.
    EXPECT_EQ(0u, module->enableSessionTarget("J001", "Qvi2412-E", "Jolvar", false)) << "listed: unchanged";
    bool isStatic = false;
    // Disabling a static target answers 0 and reports the mark through isStatic, but leaves the
    // record in place, so the count stays 1. The return code alone does not tell whether the
    // target is gone.
    EXPECT_EQ(0u, module->disableSessionTarget("J001", "Qvi2412-E", "Jolvar", isStatic));
    EXPECT_TRUE(isStatic) << "the static mark was kept";
    EXPECT_EQ(1u, module->targetCount());
    // An unknown unit is refused and isStatic is still written: it was true from the call before
    // and must come back false.
    EXPECT_EQ(0x80000000u, module->disableSessionTarget("J009", "Qvi2412-E", "Jolvar", isStatic));
    EXPECT_FALSE(isStatic);
    EXPECT_EQ(0x80000000u, module->editSessionTargetStatic("J009", "Qvi2412-E", "Jolvar", false));
    // Once the static mark is removed, the same disable call does drop the target and the count
    // falls to 0.
    ASSERT_EQ(0u, module->editSessionTargetStatic("J001", "Qvi2412-E", "Jolvar", false));
    EXPECT_EQ(0u, module->disableSessionTarget("J001", "Qvi2412-E", "Jolvar", isStatic));
    EXPECT_FALSE(isStatic);
    EXPECT_EQ(0u, module->targetCount());

    // Fills the list with 24 static targets. The ids are hexadecimal, so i = 0 gives J001 and i =
    // 23 gives J018.
    for (unsigned int i = 0; i < 24; ++i) {
        char id[8];
        std::snprintf(id, sizeof(id), "J%03X", i + 1);
        ASSERT_EQ(0u, module->enableSessionTarget(id, "Wuq4836-E", "Jolvar", true)) << i;
    }
    EXPECT_EQ(0x80000000u, module->enableSessionTarget("J100", "Wuq4836-E", "Jolvar", false)) << "the 25th";
    // This takes the count to 0 although the targets are static, yet their 24 places are not given
    // back: the next new unit is refused just as the 25th was.
    ASSERT_EQ(0u, module->disableAllSessionTarget());
    EXPECT_EQ(0u, module->targetCount());
    EXPECT_EQ(0x80000000u, module->enableSessionTarget("J100", "Wuq4836-E", "Jolvar", false))
        << "static records stay occupied";
}

TEST_F(RackModule, UnitIdsAndPatches)
{
    struct Case {
        const char* text;
        uint32_t result;
        uint32_t id;
    };
    // The three digits are hexadecimal in either case, so J0a3 gives 0x0A3. A bad digit or an
    // extra character is an error and leaves the output alone. A short text or another first
    // letter answers 0 with id 0, so a caller must look at the id as well as the result.
    const Case cases[] = {{"J0a3", 0, 0x0A3}, {"J0A1", 0, 0x0A1}, {"J0g1", 0x80000000u, 99}, {"J01", 0, 0},
                          {"K001", 0, 0},     {"J0011", 0x80000004u, 99}};
    for (const Case& c : cases) {
        // Starting from 99 shows whether the call wrote the id: 99 afterwards means untouched, 0
        // means written as no unit.
        uint32_t id = 99;
        EXPECT_EQ(c.result, Module::convUnitId(c.text, &id)) << c.text;
        EXPECT_EQ(c.id, id) << c.text;
    }
    EXPECT_EQ(0x80000000u, Module::convUnitId(nullptr, nullptr));

    EXPECT_EQ(0x80000000u, module->setInputPatch(3, 5, "J002", "Qvi2412-E")) << "not a controllable model yet";
    racktest::listControllableModels(*module);
    EXPECT_EQ(0x80000000u, module->setInputPatch(3, 5, "J002", nullptr));
    ASSERT_EQ(0u, module->setInputPatch(3, 5, "J002", "Qvi2412-E"));
    // The starting values differ from the expected 5 and 2, so the checks below fail if getPatch
    // writes nothing.
    int16_t port = -1;
    uint16_t unit = 0;
    char name[32];
    ASSERT_EQ(0u, module->patchHolder().getPatch(TavrinDantePatchHolder::PATCH_INPUT, 3, 0, &port, &unit, name, 32,
                                                 nullptr));
    EXPECT_EQ(5, port);
    EXPECT_EQ(2, unit);
    // The port variable still holds 5 from the first read, so the -1 below must have been written
    // by the second one.
    ASSERT_EQ(0u, module->setInputPatch(3, 0xFFFF, "J002", "Qvi2412-E"));
    ASSERT_EQ(0u, module->patchHolder().getPatch(TavrinDantePatchHolder::PATCH_INPUT, 3, 0, &port, &unit, name, 32,
                                                 nullptr));
    EXPECT_EQ(-1, port) << "0xFFFF clears the entry";
    ASSERT_EQ(0u, module->setOutputPatch(7, 2, "J003", "Qvi2412-E", true));
    // The 3 is the unit number taken from J003, not the output channel, which is 7.
    EXPECT_TRUE(module->patchHolder().isSyncWaitingPatch(TavrinDantePatchHolder::PATCH_OUTPUT, 3, "Qvi2412-E"));
}

TEST_F(RackModule, NetworkInfoAndTheConsolesQuickConfigTarget)
{
    const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
    ASSERT_EQ(0u, module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), mac, 8));
    uint32_t ip = 0, sessions = 0;
    unsigned char back[6] = {};
    ASSERT_EQ(0u, module->getNetworkInfo(ip, back, sessions));
    EXPECT_EQ(racktest::ipv4Of("127.0.0.1"), ip);
    EXPECT_EQ(0, std::memcmp(mac, back, 6));
    EXPECT_EQ(8u, sessions);
    // Six characters are made from the last three address bytes in lower-case hexadecimal: 0x12,
    // 0x3b, 0xc4 become 123bc4. They are compared by length, so the check does not depend on a
    // seventh byte.
    unsigned char own[7];
    ASSERT_EQ(0u, module->prepareOccupiedQuickConfigTargetParam(own));
    EXPECT_EQ(std::string("123bc4"), std::string(reinterpret_cast<char*>(own), 6));
    const unsigned char empty[7] = {};
    const unsigned char other[7] = {'a', 'b', 'c', '0', '0', '1', 0};
    bool isEmpty = false;
    // A target counts as available when it is empty or is this console's own. The flag tells the
    // two apart, and a caller that does not need it may pass null, as the last check does.
    EXPECT_TRUE(module->isWzOutputAvailable(empty, &isEmpty));
    EXPECT_TRUE(isEmpty);
    EXPECT_TRUE(module->isWzOutputAvailable(own, &isEmpty));
    EXPECT_FALSE(isEmpty);
    EXPECT_FALSE(module->isWzOutputAvailable(other, nullptr));
}

TEST_F(RackModule, QuickConfigClaimsAFreeRackAndLeavesAnotherConsolesOne)
{
    const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
    ASSERT_EQ(0u, module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), mac, 3));
    racktest::RecordingRackClient client;
    ScpClientNodeCtrlSet& slot = module->slot(0);
    slot.client = &client;
    slot.cache = Cache::GetLocalCacheParam(0);
    const unsigned char none[6] = {};
    // FACTOR_REMOTE_UNIT stores the value as the rack's own report, so the job below decides as if
    // the rack had just told its state.
    ASSERT_EQ(0u, slot.cache->SetQuickConfigTarget(Cache::FACTOR_REMOTE_UNIT, none));
    ASSERT_EQ(0u, module->updateQuickConfigAvailability(slot, true, true));
    EXPECT_EQ(QUICK_CONFIG_AVAILABILITY_AVAILABLE, slot.cache->GetQuickConfigAvailability());
    ASSERT_EQ(1u, client.sent.size());
    EXPECT_EQ((racktest::SentRequest{"set", RACK_SCP_QUICK_CONFIG_TARGET, 0, 0, "123bc4"}), client.sent[0]);
    // Wz output off: this console lets the rack go.
    ASSERT_EQ(0u, module->updateQuickConfigAvailability(slot, true, false));
    // The record of requests is never emptied in this test, so the total grows from 1 to 2 here
    // and must still be 2 after the occupied case.
    ASSERT_EQ(2u, client.sent.size());
    EXPECT_EQ((racktest::SentRequest{"set", RACK_SCP_QUICK_CONFIG_TARGET, 0, 0, ""}), client.sent[1]);
    // Held by another console: availability 4 and nothing sent.
    const unsigned char theirs[6] = {'a', 'b', 'c', '0', '0', '1'};
    ASSERT_EQ(0u, slot.cache->SetQuickConfigTarget(Cache::FACTOR_REMOTE_UNIT, theirs));
    ASSERT_EQ(0u, module->updateQuickConfigAvailability(slot, true, true));
    EXPECT_EQ(QUICK_CONFIG_AVAILABILITY_OCCUPIED, slot.cache->GetQuickConfigAvailability());
    EXPECT_EQ(2u, client.sent.size());
    // The slot holds a plain pointer to a client on this test's stack. It is cleared because the
    // client is destroyed before TearDown ends the module.
    slot.client = nullptr;
    slot.cache = nullptr;
}

TEST_F(RackModule, IdentifyRequestsReachTheirRackOnce)
{
    racktest::RecordingRackClient client;
    module->slot(5).client = &client;
    // The index ties the cache to the slot: the wish in cache 5 must go out through the client of
    // slot 5, whose cache pointer this test does not set.
    ASSERT_EQ(0u, Cache::GetLocalCacheParam(5)->SetIdentifyTargetUnit(Cache::FACTOR_CONSOLE, 1));
    ASSERT_EQ(0u, module->setIdentifyJob());
    // The second run finds the wish already sent. Without that memory the rack would get the same
    // request on each run.
    ASSERT_EQ(0u, module->setIdentifyJob());
    EXPECT_EQ((std::vector<racktest::SentRequest>{{"set", RACK_SCP_IDENTIFY, 0, 0, "1"}}), client.sent);
    module->slot(5).client = nullptr;
}

// Four listed and discovered racks with room for three sessions: one
// connection per run, the fourth warns on its first try and every eleventh.
TEST_F(RackModule, SessionLimitConnectsThreeAndWarnsAboutTheFourth)
{
    racktest::RaisedWarnings warnings;
    racktest::listControllableModels(*module);
    EXPECT_EQ(0u, module->jsdpUpdateJob()) << "nothing until the latch is set";
    const char* ids[] = {"J001", "J002", "J003", "J004"};
    std::vector<TavrinJSDPListener::ServiceRecord> records;
    for (unsigned int i = 0; i < 4; ++i) {
        ASSERT_EQ(0u, module->enableSessionTarget(ids[i], "Wuq4836-E", "Jolvar", false));
        records.push_back(racktest::rackRecord(ids[i], "Wuq4836-E", "127.0.9." + std::to_string(10 + i),
                                               static_cast<unsigned char>(i)));
    }
    // This unit is discovered but is no session target and no listed model, so it must not take
    // one of the three places.
    records.push_back(racktest::rackRecord("J005", "QHS630-E", "127.0.9.20"));
    discovery.set(records);
    EXPECT_EQ(0x80000000u, module->jsdpUpdateJob()) << "no network address yet";
    const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
    // The last argument is the session limit. With 3, the first three runs below each fill a place
    // and the fourth finds none left.
    ASSERT_EQ(0u, module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), mac, 3));
    ASSERT_EQ(0u, module->setInputPatch(9, 1, "J004", "Wuq4836-E"));
    for (int run = 1; run <= 3; ++run) {
        ASSERT_EQ(0u, module->jsdpUpdateJob());
        // cyclicJob is not called here, so a slot that was taken stays in NODE_CONNECTING, and
        // counting that state counts the connections made so far.
        int connecting = 0;
        for (uint32_t s = 0; s < Module::kSlots; ++s)
            connecting += module->slotState(s) == Module::NODE_CONNECTING ? 1 : 0;
        EXPECT_EQ(run, connecting);
    }
    EXPECT_EQ(0u, warnings.count("WMID_DANTE_OVER_MAXIMUM_SESSION"));
    ASSERT_EQ(0u, module->jsdpUpdateJob());
    EXPECT_EQ(1u, warnings.count("WMID_DANTE_OVER_MAXIMUM_SESSION"));
    // The first warning came on run 4. Runs 5 to 14 stay silent and run 15, the eleventh after it,
    // warns again.
    for (int run = 0; run < 10; ++run)
        ASSERT_EQ(0u, module->jsdpUpdateJob());
    EXPECT_EQ(1u, warnings.count("WMID_DANTE_OVER_MAXIMUM_SESSION"));
    ASSERT_EQ(0u, module->jsdpUpdateJob());
    EXPECT_EQ(2u, warnings.count("WMID_DANTE_OVER_MAXIMUM_SESSION"));
    // The connected units are the listed ones, never the speaker.
    for (uint32_t s = 0; s < 3; ++s)
        EXPECT_EQ("Wuq4836-E", module->slot(s).record.productName);
    (void)module->terminateNetwork();
}

// A rack that sends nothing is dropped no earlier than 16000 ms after its
// last heartbeat, within one more round of the active sense.
TEST_F(RackModule, SilentRackIsDroppedAfterSixteenSeconds)
{
    zqtest::SteppedClock clock;
    racktest::RaisedWarnings warnings;
    racktest::listControllableModels(*module);
    const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
    ASSERT_EQ(0u, module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), mac, 3));
    ASSERT_EQ(0u, module->enableSessionTarget("J007", "Wuq2412-E", "Jolvar", false));
    discovery.set({racktest::rackRecord("J007", "Wuq2412-E", "127.0.9.30")});
    ASSERT_EQ(0u, module->jsdpUpdateJob());
    ASSERT_EQ(Module::NODE_CONNECTING, module->slotState(0));
    // One call of cyclicJob is not enough to reach a given slot, so a round makes kSlots calls
    // before the state is read.
    auto round = [&] {
        for (uint32_t i = 0; i < Module::kSlots; ++i)
            (void)module->cyclicJob();
    };
    round();  // the connect's mark is taken
    // One millisecond short of the limit the rack is kept. The next step makes it exactly 16000
    // and the slot closes, so the limit itself already counts as silence.
    clock.advance(15999);
    round();
    EXPECT_EQ(Module::NODE_CONNECTING, module->slotState(0));
    clock.advance(1);
    round();
    EXPECT_EQ(Module::NODE_CLOSING, module->slotState(0));
    EXPECT_EQ(0u, warnings.count("WMID_DANTE_DEVICE_DISCONNECTED")) << "never past connecting: no message";
    (void)module->terminateNetwork();
}

// The card's thread replaces the model list, the targets and the network
// information while the "SCPCLI" task runs its discovery job over them.
TEST_F(RackModule, CardThreadAndTaskShareTargetsAndNetworkInformation)
{
    zqtest::SteppedClock clock;
    racktest::listControllableModels(*module);
    ASSERT_EQ(0u, module->init("dummy"));
    discovery.set({racktest::rackRecord("J001", "Wuq4836-E", "127.0.9.40"),
                   racktest::rackRecord("J002", "Qvi2412-E", "127.0.9.41")});
    const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
    std::atomic<bool> done{false};
    std::thread card([&] {
        for (int i = 0; i < 200; ++i) {
            // The list alternates: even passes allow Wuq4836-E, odd ones list just Qvi2412-E. The
            // target calls may therefore be refused, and their results are ignored. What counts is
            // that both threads work on the same lists at once.
            const char* one[] = {i % 2 == 0 ? "Wuq4836-E" : "Qvi2412-E"};
            (void)module->EntrySCPCtrlModelName(one, 1);
            (void)module->enableSessionTarget("J001", "Wuq4836-E", "Jolvar", false);
            (void)module->setNetworkInfo(racktest::ipv4Of("127.0.0.1"), mac, 3);
            bool isStatic = false;
            (void)module->disableSessionTarget("J001", "Wuq4836-E", "Jolvar", isStatic);
            (void)module->updateMMSParam();
        }
        done.store(true);
    });
    // The discovery job runs once a second of the wrapper's clock.
    while (!done.load()) {
        // Each step makes the once-a-second job due again, and the short real sleep gives the
        // task's thread time to run it.
        clock.advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The card's thread must have ended before pause and term, since it still calls into the
    // module until then.
    card.join();
    ASSERT_EQ(0u, module->pause("dummy"));
    ASSERT_EQ(0u, module->term("dummy"));
    (void)module->terminateNetwork();
}
