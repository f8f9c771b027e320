/*
 * Tests the path from a record's api_id to a hook of CBCA_CALLBACK, and the tables and settings
 * kept by CBcaLocalInfo. The callback test hands records to the handler of a subclass that notes
 * which hook was reached, so the handler's result and the hook's can be told apart. The local info
 * tests build records with one helper, enter them in the status or error table, and read back
 * counts, ids and result codes. Two result codes recur there: 0x80000001 where a table is full,
 * and 0x80000000 for an argument that is not accepted or an entry that is not there.
 */
#include "AcceptingLibrary.h"

#include "bca_ctrl/BcaCallback.h"
#include "bca_ctrl/BcaLocalInfo.h"
#include "zqtest/SteppedClock.h"

#include <set>
#include <string>

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

// Records which hook a kind reached.
class RecordingHooks : public CBCA_CALLBACK {
public:
    std::string last;
    uint32_t BcaCallbackChLabelMulti(short, bca_api_param_t*) override { return hit("ChLabelMulti"); }
    uint32_t BcaCallbackReboot(short, bca_api_param_t*) override { return hit("Reboot"); }
    uint32_t BcaCallbackForceInit(short, bca_api_param_t*) override { return hit("ForceInit"); }
    uint32_t BcaCallbackDeviceLock(short, bca_api_param_t*) override { return hit("DeviceLock"); }

private:
    uint32_t hit(const char* name)
    {
        last = name;
        // A non-zero result on purpose: the handler must answer 0 once a hook was found, so this
        // value showing up there would mean the hook's result leaks through.
        return 0x12345678u;
    }
};

TEST(BcaCallbackTest, TheTableNamesOneHookPerKind)
{
    // The count is pinned, so adding or removing a row means changing this number as well.
    EXPECT_EQ(117u, CBCA_CALLBACK::rowCount());
    std::set<uint16_t> kinds;
    // The table ends at the row with a null hook. insert().second turns false on a kind seen
    // before, so two rows for one kind fail here and name the kind in hex.
    for (const CBCA_CALLBACK::Row* row = CBCA_CALLBACK::table(); row->hook != nullptr; ++row) {
        EXPECT_TRUE(kinds.insert(row->kind).second) << std::hex << row->kind;
    }
    RecordingHooks hooks;
    bca_api_param_t rec{};
    const struct {
        uint16_t kind;
        const char* hook;
    } cases[] = {{0x21C, "ChLabelMulti"}, {0x21B, "ChLabelMulti"}, {0x119, "ChLabelMulti"},
                 {0x205, "Reboot"},       {0x20B, "ForceInit"},    {0x20C, "DeviceLock"}};
    for (const auto& c : cases) {
        // Cleared on each pass, since neighbouring cases expect the same name and a leftover from
        // the case before would pass for a hit.
        hooks.last.clear();
        rec.api_id = c.kind;
        // The negative result handed in must not change the answer either.
        EXPECT_EQ(0u, hooks.BcaCallbackHandler(-32763, &rec)) << "whatever the hook and the result";
        EXPECT_EQ(c.hook, hooks.last) << std::hex << c.kind;
    }
    // Kinds without a row, zero among them, give 0x80000000 and reach no hook. A null record gives
    // the same code.
    for (const uint16_t unknown : {0x10A, 0x254, 0x0}) {
        rec.api_id = unknown;
        hooks.last.clear();
        EXPECT_EQ(0x80000000u, hooks.BcaCallbackHandler(0, &rec)) << std::hex << unknown;
        EXPECT_TRUE(hooks.last.empty());
    }
    EXPECT_EQ(0x80000000u, hooks.BcaCallbackHandler(0, nullptr));
}

class BcaLocalInfoTest : public testing::Test {
protected:
    void SetUp() override { info.resetAll(); }
    // Builds a record with the rest zeroed. The channel sits in a different member of the
    // parameters depending on the kind, so it is written only for the five kinds listed; for
    // another kind, such as 269, the channel argument has no effect.
    static bca_api_param_t request(uint16_t kind, uint16_t id, uint16_t machine = 0, uint16_t channel = 0)
    {
        bca_api_param_t r;
        std::memset(&r, 0, sizeof(r));
        r.api_id = kind;
        r.request_id = id;
        r.param.machine.machine_id = machine;
        if (kind == 286 || kind == 24 || kind == 26) {
            r.param.rel_patch.rx_channel = channel;
        } else if (kind == 280 || kind == 18) {
            r.param.dev_ch_label.channel = channel;
        }
        return r;
    }
    CBcaLocalInfo info;
};

TEST_F(BcaLocalInfoTest, AFullGroupRefusesAndAgesItsEntries)
{
    // The status table is split in two: places below kChannelGroupEnd belong to channel requests,
    // and the remainder is the general group that kind 269 fills here.
    constexpr uint32_t general = CBcaLocalInfo::kStatusEntries - CBcaLocalInfo::kChannelGroupEnd;
    ASSERT_GE(general, 24u) << "room for the power-on reads";
    // Ids start at 1 because 0 does not name a request; clearing id 0 is refused further down.
    // Equal kinds with different ids each take a place of their own.
    for (uint16_t id = 1; id <= general; ++id) {
        const bca_api_param_t r = request(269, id);
        ASSERT_EQ(0u, info.EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &r));
    }
    EXPECT_EQ(general, info.GetEntryApiReqCount());
    EXPECT_EQ(0u, info.GetEntryChReqCount());
    const bca_api_param_t more = request(269, 100);
    // Each refusal raises every count from the first entry until one reaches 8.
    for (int refusal = 1; refusal < 8; ++refusal) {
        EXPECT_EQ(0x80000001u, info.EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &more));
        EXPECT_EQ(general, info.GetEntryApiReqCount());
    }
    // The call that frees a place is still refused. After seven refusals the counts stand one
    // short of the limit; the eighth brings the first entry to 8 and drops it, and the request
    // must be entered once more to get the place.
    EXPECT_EQ(0x80000001u, info.EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &more));
    EXPECT_EQ(general - 1, info.GetEntryApiReqCount()) << "the eighth refusal frees the first entry";
    EXPECT_EQ(0u, info.EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &more));
    // The channel group is apart.
    const bca_api_param_t patch = request(286, 200);
    // The general group is full again at this point, yet kind 286 is taken, because it is counted
    // and placed in the channel group.
    EXPECT_EQ(0u, info.EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &patch));
    EXPECT_EQ(1u, info.GetEntryChReqCount());
    // Id 0xFFFF marks a request that was not issued, so there is nothing to track. The code
    // differs from the one for a full table.
    const bca_api_param_t unissued = request(269, 0xFFFF);
    EXPECT_EQ(0x80000000u, info.EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &unissued));
    EXPECT_EQ(0x80000000u, info.ClearBcaApiRequestStatus(0));
    EXPECT_EQ(0u, info.ClearBcaApiRequestStatus(200));
    // The first clear removed the entry, so the same id is no longer found.
    EXPECT_EQ(0x80000000u, info.ClearBcaApiRequestStatus(200));
}

TEST_F(BcaLocalInfoTest, TheErrorTableKeepsTheNewestFailurePerKindMachineAndChannel)
{
    T_BCA_REQUEST_INFO out;
    // This code for an empty table is also what ends the reading loop below.
    EXPECT_EQ(0x80000000u, info.GetBcaApiRequestErrorData(&out));
    const bca_api_param_t older = request(269, 1);
    const bca_api_param_t newer = request(269, 2);
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &older));
    // Same kind, machine and channel as the failure before it, so it takes over that entry: id 2
    // stays and id 1 is gone.
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 2, &newer));
    // Other machines and channels keep their own entries.
    const bca_api_param_t remote = request(269, 3, 0x1001);
    const bca_api_param_t ch5 = request(286, 4, 0, 5);
    const bca_api_param_t ch6 = request(286, 5, 0, 6);
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &remote));
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &ch5));
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &ch6));
    std::set<uint16_t> ids;
    // Reading takes an entry out of the table, which is why the loop ends, and why the filling
    // below starts with an empty table.
    while (info.GetBcaApiRequestErrorData(&out) == 0) {
        ids.insert(out.request.request_id);
    }
    EXPECT_EQ((std::set<uint16_t>{2, 3, 4, 5}), ids);
    // As many distinct failures as requests can be tracked fill it.
    for (uint16_t i = 0; i < CBcaLocalInfo::kStatusEntries; ++i) {
        // A different channel on each pass keeps the records distinct; with equal channels they
        // would replace each other and the table would not fill.
        const bca_api_param_t r = request(286, static_cast<uint16_t>(10 + i), 0, i);
        ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &r));
    }
    // Channel 100 has to lie beyond the channels used in the loop. Were it among them, this record
    // would replace an entry instead of being refused.
    const bca_api_param_t more = request(286, 200, 0, 100);
    EXPECT_EQ(0x80000001u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &more));
}

TEST_F(BcaLocalInfoTest, FailedRequestsAgeOutByTime)
{
    zqtest::SteppedClock clock(1000);
    const bca_api_param_t r = request(269, 7);
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &r));
    // One millisecond short of the life: the entry is still handed out.
    clock.advance(CBcaLocalInfo::kErrorEntryLifeMs - 1);
    T_BCA_REQUEST_INFO out;
    ASSERT_EQ(0u, info.GetBcaApiRequestErrorData(&out));
    // The read above removed the entry, so it is entered again and its life starts at the present
    // clock value. Advancing by exactly kErrorEntryLifeMs is then enough to lose it.
    ASSERT_EQ(0u, info.EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &r));
    clock.advance(CBcaLocalInfo::kErrorEntryLifeMs);
    EXPECT_EQ(0x80000000u, info.GetBcaApiRequestErrorData(&out)) << "given up after its life";
}

TEST_F(BcaLocalInfoTest, InitializeKeepsThePowerOnItemsAndFlags)
{
    const uint8_t mac[6] = {2, 0, 0, 0xA, 0xB, 0xC};
    // Index 1 is accepted and index 2 is out of range.
    EXPECT_EQ(0x80000000u, info.SetMacAddr(2, mac));
    EXPECT_EQ(0u, info.SetMacAddr(1, mac));
    T_MODEL_POWERON_SET_ITEMS items;
    ASSERT_EQ(0u, info.GetModelPowerOnSetInfo(&items));
    // 0xFF stands for no reset pending, since 0 and 1 are real choices.
    EXPECT_EQ(0xFF, items.pendingReset);
    EXPECT_EQ(0, items.machine);
    items.bitDepth = 24;
    ASSERT_EQ(0u, info.SetModelPowerOnSetInfo(&items));
    info.SetModelZQStartupUpdatedFlag(4);
    info.SetBk2ExecMode(1);
    info.SetBcaCapabilityFlg(0x2000);
    // Splits the state in two: the module's mode, capabilities, lock and domain go back to their
    // unknown values, while the power-on items and the startup flags survive. A value moved from
    // one side to the other changes what outlives a module restart.
    info.initialize();
    EXPECT_EQ(0, info.GetBk2ExecMode());
    EXPECT_EQ(0x80u, info.GetBcaCapabilityFlg());
    EXPECT_EQ(0xFF, info.GetBk2LockStatus());
    EXPECT_EQ(0xFF, info.GetBk2DdmDomainKind());
    EXPECT_EQ(4u, info.GetModelZQStartupUpdatedFlag());
    ASSERT_EQ(0u, info.GetModelPowerOnSetInfo(&items));
    EXPECT_EQ(24, items.bitDepth);
    EXPECT_EQ(0x80000000u, info.GetModelPowerOnSetInfo(nullptr));
}

}  // namespace
}  // namespace bcactrltest
