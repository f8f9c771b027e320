/*
 * Checks how parameter changes travel between the console tree, the cache of one rack and the
 * client that sends to it. Towards the rack, the applicant scales and limits a console value,
 * compares it with the cache and sends it if it differs. Towards the console, it writes cached
 * rack values to the channels marked in the cache. The jobs are called directly, one step at a
 * time, and a recording client keeps what would have gone out.
 */
#include "RackConsole.h"
#include "RackModuleSupport.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace TAVRIN;
using Module = TavrinSCPClientModule;
using Cache = TavrinLocalCacheScpParam;
using Applicant = TavrinSCPClientParamReqApplicant;
using racktest::RackConsole;
using racktest::SentRequest;

namespace {

// Unit 0 is quick-config rack J001; the console's valid slot inputs are
// patched from its ports in order.
class RackApplicant : public ::testing::Test {
protected:
    void SetUp() override
    {
        racktest::resetRackCaches();
        module.reset(new Module);
        ASSERT_EQ(0u, module->setup(JLIB::HeapId(0), console.wrapper));
        racktest::listControllableModels(*module);
        cache = Cache::GetLocalCacheParam(0);
        // The cache and the address converter both work from the module's patch holder, so the
        // module must be set up first. TearDown goes the other way and releases the converter
        // before the module.
        ASSERT_EQ(0u, cache->Initialize(&module->patchHolder()));
        ASSERT_EQ(0u, cache->SetUnitID(1));
        ASSERT_EQ(0u, cache->SetModelName("Qvi2412-E"));
        ASSERT_EQ(0u, setupSubAddressConverter(0, module->patchHolder()));
        (void)oswrap_svcInitTimerMs(&timer);
    }
    void TearDown() override
    {
        (void)throwAwaySubAddressConverter(0);
        module.reset();
        racktest::resetRackCaches();
    }
    Applicant& applicant() { return module->slot(0).applicants[0].applicant; }
    // Patches console channel n to port n of J001, leaving out channels that are no slot input of
    // ZQ8. With equal numbers on both sides, an index in a recorded request can be read as either.
    void patchValidInputs()
    {
        for (unsigned int ch = 0; ch < 64; ++ch) {
            if (!Applicant::s_kInChProductFilter.isInputChannelValid(SLOT_CONTROL_PRODUCT_ZQ8, ch))
                continue;
            ASSERT_EQ(0u, module->setInputPatch(static_cast<uint8_t>(ch), static_cast<uint16_t>(ch), "J001",
                                                "Qvi2412-E"));
        }
    }

    RackConsole console;
    std::unique_ptr<Module> module;
    Cache* cache = nullptr;
    racktest::RecordingRackClient client;
    T_OSF_SVC_MSTIMER timer;
};

// Runs a console write while its next set is being sent, as the console's
// thread may while the SCP task sends.
class WriteDuringSend : public racktest::RecordingRackClient {
public:
    uint32_t sendSET(uint32_t i, uint32_t x, uint32_t y, const JVariant& v) override
    {
        const uint32_t rc = RecordingRackClient::sendSET(i, x, y, v);
        // The callback is moved out and cleared before it runs, so it acts during one send only,
        // even if the write it makes leads to another.
        std::function<void()> now = std::move(write);
        write = nullptr;
        if (now)
            now();
        return rc;
    }
    std::function<void()> write;
};

}  // namespace

TEST_F(RackApplicant, ConsoleGainsAreSentAsWholeDecibelsWithinTheRacksRange)
{
    // The console counts in hundredths of a decibel and the rack in whole ones from -6 to 66. 7000
    // becomes 70 and is limited to 66, -700 becomes -7 and is limited to -6, and 1234 loses its
    // fraction and becomes 12.
    const std::pair<int, std::string> cases[] = {{7000, "66"}, {-700, "-6"}, {1234, "12"}};
    for (const auto& c : cases) {
        client.sent.clear();
        EXPECT_EQ(Applicant::kSent, applicant().sendSCPSetRequest(0, 3, 0, JVariant(c.first), 100, *cache, &client));
        ASSERT_EQ(1u, client.sent.size()) << c.first;
        EXPECT_EQ(c.second, client.sent[0].value);
    }
    client.sent.clear();
    // 1299 also becomes 12, which the cache holds from the last case. The comparison is made after
    // scaling, so a change of less than a decibel may send nothing and still answer kSent.
    EXPECT_EQ(Applicant::kSent, applicant().sendSCPSetRequest(0, 3, 0, JVariant(1299), 100, *cache, &client));
    EXPECT_TRUE(client.sent.empty()) << "equal to the cached gain: nothing sent";
    EXPECT_EQ(0x80000000u, applicant().sendSCPSetRequest(2, 3, 0, JVariant(1), 1, *cache, nullptr));
}

// A send the rack could not take (not negotiated yet, buffer full) leaves
// the cache as it was, so the next pass sends the value again.
TEST_F(RackApplicant, RefusedSendsStayPending)
{
    // These three answers mean try again later. Another error, such as the one at the end of the
    // test, gives kSendFailed instead.
    for (uint32_t refused : {13u, 0x8000000Bu, 0x8000000Cu}) {
        client.sent.clear();
        client.answer = refused;
        EXPECT_EQ(Applicant::kRetry, applicant().sendSCPSetRequest(0, 5, 0, JVariant(2000), 100, *cache, &client));
        EXPECT_EQ(0, cache->GetInputPortGain(Cache::FACTOR_CONSOLE, 5));
        client.answer = 0;
        EXPECT_EQ(Applicant::kSent, applicant().sendSCPSetRequest(0, 5, 0, JVariant(2000), 100, *cache, &client));
        // The recording client also notes the refused attempt, so the count is 2 although the rack
        // took one value.
        EXPECT_EQ(2u, client.sent.size()) << std::hex << refused;
        // An accepted send stores 2000 / 100 = 20 in the cache. The gain is then put back to 0,
        // since an equal value would not be sent in the next pass of the loop.
        EXPECT_EQ(20, cache->GetInputPortGain(Cache::FACTOR_CONSOLE, 5));
        (void)cache->SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, 5, 0);
    }
    client.answer = 0x80000003u;
    EXPECT_EQ(Applicant::kSendFailed, applicant().sendSCPSetRequest(0, 6, 0, JVariant(100), 100, *cache, &client));
}

TEST_F(RackApplicant, FullSynchronisationSendsOneElementPerCall)
{
    ASSERT_NO_FATAL_FAILURE(patchValidInputs());
    for (unsigned int ch = 0; ch < 64; ++ch) {
        (void)RackConsole::setGain(ch, 1000);
        (void)RackConsole::write(RackConsole::kProcessing, "Slot/InputPort/HeadAmp/48V", ch, JVariant(1u));
    }
    // Two items, gain and 48V, for the 42 valid channels make 84 elements. The other 22 of the 64
    // channels written above must not appear.
    const unsigned int elements = 2 * 42;
    // Calls 1 to 83 send one element each and report more to do. The 84th is kept for the failure
    // below.
    for (unsigned int call = 1; call < elements; ++call) {
        ASSERT_EQ(Applicant::kMoreToDo, applicant().syncAllParameter(Applicant::SYNC_TO_RACK, 0, &client, timer, cache))
            << call;
        ASSERT_EQ(call, client.sent.size());
    }
    // The last element fails once: it keeps its place and is tried again.
    client.answer = 0x8000000Bu;
    EXPECT_EQ(Applicant::kMoreToDo, applicant().syncAllParameter(Applicant::SYNC_TO_RACK, 0, &client, timer, cache));
    // The walk goes through all gains before the 48V switches, so the last element is item 1,
    // channel 63. A refused send must leave this position standing, or the element would be
    // skipped.
    EXPECT_EQ(1, applicant().resumeItem());
    EXPECT_EQ(63, applicant().resumeX());
    client.answer = 0;
    EXPECT_EQ(Applicant::kComplete, applicant().syncAllParameter(Applicant::SYNC_TO_RACK, 0, &client, timer, cache));
    EXPECT_EQ(-1, applicant().resumeItem());
    // 84 elements plus the refused attempt make 85 recorded requests.
    ASSERT_EQ(elements + 1, client.sent.size());
    EXPECT_EQ((SentRequest{"set", 0, 0, 0, "10"}), client.sent.front());
    EXPECT_EQ((SentRequest{"set", 1, 63, 0, "1"}), client.sent.back());
    EXPECT_EQ(oswrap_svcIsActiveTimerMs(&timer), OSWRAP_E_OK) << "requests are paced";
    // Everything equal now: one walk over all elements completes.
    client.sent.clear();
    // The finished walk reset its position to -1, so this call starts again from the first
    // element. It stops there although nothing was sent, because the work per call is limited by
    // elements and not by requests.
    EXPECT_EQ(Applicant::kMoreToDo, applicant().syncAllParameter(Applicant::SYNC_TO_RACK, 0, &client, timer, cache));
    EXPECT_TRUE(client.sent.empty()) << "an equal value ends the call like a sent one";
}

TEST_F(RackApplicant, ConsoleChangesGoToTheirRackButNotBack)
{
    ASSERT_NO_FATAL_FAILURE(patchValidInputs());
    (void)console.facades.clearAllDirty();
    // Entry 0 is the rack under test and the remaining entries are null, so the pass has to cope
    // with units that have no client or timer.
    SCP::IScpClient* clients[Module::kSlots] = {&client};
    T_OSF_SVC_MSTIMER* timers[Module::kSlots] = {&timer};
    ASSERT_EQ(0u, RackConsole::setGain(2, 2400));
    // Origin 0xA0 marks a value that came from a rack. Sending it would return the rack's own
    // value to it, so the pass must leave it out.
    ASSERT_EQ(0u, RackConsole::setGain(4, 3000, 0xA0));  // the SCP client's own write
    ASSERT_EQ(0u, RackConsole::setGain(45, 3300));       // no slot input of this product
    EXPECT_EQ(0u, applicant().applyChangedParameter(true, clients, timers, Module::kSlots));
    EXPECT_EQ((std::vector<SentRequest>{{"set", 0, 2, 0, "24"}}), client.sent);
    client.sent.clear();
    EXPECT_EQ(0u, applicant().applyChangedParameter(true, clients, timers, Module::kSlots));
    EXPECT_TRUE(client.sent.empty()) << "every change mark was taken";
}

// The console's change that lands while the value before it goes out is
// not cleared with that one's mark: the rack ends with the console's value.
TEST_F(RackApplicant, AConsoleChangeDuringASendIsSentToo)
{
    ASSERT_NO_FATAL_FAILURE(patchValidInputs());
    (void)console.facades.clearAllDirty();
    WriteDuringSend rack;
    SCP::IScpClient* clients[Module::kSlots] = {&rack};
    T_OSF_SVC_MSTIMER* timers[Module::kSlots] = {&timer};
    ASSERT_EQ(0u, RackConsole::setGain(2, 1800));
    // This runs inside sendSET, after 18 has been recorded but before the pass gets its result.
    // The new mark must survive the rest of that pass, so a mark has to be taken before its value
    // is sent, not after.
    rack.write = [] { EXPECT_EQ(0u, RackConsole::setGain(2, 2400)); };
    EXPECT_EQ(0u, applicant().applyChangedParameter(true, clients, timers, Module::kSlots));
    EXPECT_EQ(0u, applicant().applyChangedParameter(true, clients, timers, Module::kSlots));
    EXPECT_EQ((std::vector<SentRequest>{{"set", 0, 2, 0, "18"}, {"set", 0, 2, 0, "24"}}), rack.sent);
}

TEST_F(RackApplicant, RolloutWritesOneMarkedChannelPerCall)
{
    ASSERT_EQ(0u, cache->SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, 7, 30));
    // One rack port may feed several console channels: port 7 is marked for 3, 8 and 9, and each
    // needs a call of its own.
    for (unsigned char ch : {3, 8, 9})
        ASSERT_EQ(0u, cache->SetMMSFeedbackDirty(Cache::FEEDBACK_HA_GAIN, 7, ch, Cache::FEEDBACK_FROM_UNIT));
    ASSERT_EQ(0u, cache->SetMMSFeedbackDirty(Cache::FEEDBACK_HA_GAIN, 7, 50, Cache::FEEDBACK_FROM_UNIT));
    for (unsigned int call = 0; call < 3; ++call)
        ASSERT_EQ(0u, applicant().mmsParameterRollout(cache, true));
    // The rack's 30 decibels become 3000 in the console's hundredths. Channel 9 is the last of the
    // three, so it holds the value only if each call moved on to another channel.
    EXPECT_EQ(3000, RackConsole::gain(3));
    EXPECT_EQ(3000, RackConsole::gain(9));
    EXPECT_NE(3000, RackConsole::gain(50)) << "no slot input of this product";
    // The roll-out is the SCP client's write: it is not sent back.
    JVariant value;
    unsigned char origin = 0;
    DeviceControl::IFacade* facade = console.facades.getFacade(RackConsole::kProcessing);
    // The text path is turned into a numeric address first. The length passed includes the
    // terminating zero, hence the + 1.
    unsigned int fast[5] = {};
    unsigned int depth = 0;
    const char* path = "Slot/InputPort/HeadAmp/Gain";
    ASSERT_EQ(0u, facade->cnvStrToFastAddr(fast, &depth, 5, nullptr, path, static_cast<unsigned int>(strlen(path)) + 1));
    const unsigned int channels[5] = {0, 9, 0, 0, 0};
    // The top bit of the result marks an error. Other bits are masked out, so a non-zero answer
    // without it still counts as read.
    ASSERT_EQ(0u, facade->getPrmFast(&value, &origin, nullptr, fast, channels, depth, 0) & 0x80000000u);
    EXPECT_EQ(0xA0, origin);
    EXPECT_EQ(0x80000000u, applicant().mmsParameterRollout(nullptr, true));
    // The bound itself is not a product. The call is refused and the product set before stays in
    // use.
    EXPECT_EQ(0x80000000u, applicant().updateProduct(SLOT_CONTROL_PRODUCT_MAX));
    EXPECT_EQ(SLOT_CONTROL_PRODUCT_ZQ8, applicant().getProduct());
}

// A console change not sent yet keeps its channel from a rack's value while
// console changes go to the racks; with head-amp control off they never go
// out, and the channel follows its rack.
TEST_F(RackApplicant, RolloutKeepsAnUnsentConsoleChangeOnlyWhileChangesGoOut)
{
    ASSERT_EQ(0u, cache->SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, 7, 30));
    // The flag says whether console changes go to the racks. With true, the unsent 1200 stands
    // against the rack's 30; with false, the rack's value replaces it as 3000.
    const std::pair<bool, int> cases[] = {{true, 1200}, {false, 3000}};
    for (const auto& c : cases) {
        ASSERT_EQ(0u, RackConsole::setGain(3, 1200));
        ASSERT_EQ(0u, cache->SetMMSFeedbackDirty(Cache::FEEDBACK_HA_GAIN, 7, 3, Cache::FEEDBACK_FROM_UNIT));
        ASSERT_EQ(0u, applicant().mmsParameterRollout(cache, c.first));
        EXPECT_EQ(c.second, RackConsole::gain(3)) << c.first;
        // The mark is used up in both cases. A rack value that was held back is not tried again
        // later and cannot overwrite the console's change after it has been sent.
        EXPECT_FALSE(cache->IsMMSFeedbackPending(Cache::FEEDBACK_HA_GAIN, 7, 3)) << "the mark was taken";
    }
}
