#include "AcceptingLibrary.h"

#include "TavrinDante/ModelUpdateInfo.h"
#include "zqtest/LogCapture.h"

#include <vector>

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

class SeqManagerPathTest : public AcceptingLibraryTest {
protected:
    CBcaSequenceManager* manager() { return GetInsBcaSeqManager(); }
    static CBcaLocalInfo* local() { return GetInsBcaLocalInfo(); }
    static bca_api_param_t answer(uint16_t kind, uint16_t id, uint16_t machine = 0)
    {
        bca_api_param_t a;
        std::memset(&a, 0, sizeof(a));
        a.api_id = kind;
        a.request_id = id;
        a.param.machine.machine_id = machine;
        return a;
    }
    static std::vector<T_DANTE_UPDATE_INFO> updates()
    {
        std::vector<T_DANTE_UPDATE_INFO> out;
        T_DANTE_UPDATE_INFO info;
        while (GetDanteUpdateMsgInfo(&info) == 0) {
            out.push_back(info);
        }
        return out;
    }
    static std::vector<uint16_t> kinds()
    {
        std::vector<uint16_t> out;
        for (const auto& u : updates()) {
            out.push_back(u.kind);
        }
        return out;
    }
    static DANTE_CTRL::T_MODEL_UPDATE_INFO modelRequest(uint32_t kind)
    {
        DANTE_CTRL::T_MODEL_UPDATE_INFO r;
        std::memset(&r, 0, sizeof(r));
        r.kind = kind;
        return r;
    }
    static T_MODEL_POWERON_SET_ITEMS items()
    {
        T_MODEL_POWERON_SET_ITEMS i;
        (void)local()->GetModelPowerOnSetInfo(&i);
        return i;
    }
};

TEST_F(SeqManagerPathTest, DeviceInformationOfTheOwnModuleSendsTheStartEventFirst)
{
    bca_api_param_t own = answer(0x204, 0, 0);
    EXPECT_EQ(0u, manager()->ExecBcaCallback(0, &own));
    EXPECT_EQ((std::vector<uint16_t>{DANTE_EVENT_MODULE_UP, 0x204}), kinds());
    EXPECT_EQ(2u, local()->GetModelZQStartupUpdatedFlag() & 2);

    local()->resetAll();
    bca_api_param_t remote = answer(0x204, 0, 3);
    EXPECT_EQ(0u, manager()->ExecBcaCallback(0, &remote));
    EXPECT_EQ((std::vector<uint16_t>{0x204}), kinds()) << "forwarded, nothing applied";
    EXPECT_EQ(0u, local()->GetModelZQStartupUpdatedFlag());
}

TEST_F(SeqManagerPathTest, NotificationsAndAnswersOfAKindAreAppliedAlike)
{
    for (const uint16_t kind : {0x10E, 0x210}) {
        T_MODEL_POWERON_SET_ITEMS i = items();
        i.bitDepth = 16;
        ASSERT_EQ(0u, local()->SetModelPowerOnSetInfo(&i));
        local()->SetBcaCapabilityFlg(0x0010);
        bca_api_param_t depth = answer(kind, 0);
        depth.param.bitdepth.value = 24;
        EXPECT_EQ(0u, manager()->ExecBcaCallback(0, &depth));
        EXPECT_EQ(0xFF, items().bitDepth) << std::hex << kind;
        EXPECT_EQ(1u, local()->GetEntryApiReqCount()) << "the wanted 16 went out, tracked";
        EXPECT_EQ((std::vector<uint16_t>{kind}), kinds());
        local()->resetAll();
        (void)bca_dataInit();
    }
}

TEST_F(SeqManagerPathTest, AFullUpdateQueueLogsWhatItDrops)
{
    T_DANTE_UPDATE_INFO r = work();
    r.kind = 0x20F;
    for (unsigned i = 0; i < kDanteUpdateQueueSize; ++i) {
        ASSERT_EQ(0u, manager()->SendDanteUpdateMessage(&r));
    }
    const unsigned before = manager()->droppedUpdates();
    r.kind = 0x210;
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0u, manager()->SendDanteUpdateMessage(&r)); });
    EXPECT_NE(std::string::npos, log.find("DANTE UPDATE QUEUE FULL : KIND = 0x0210 DROPPED"));
    EXPECT_EQ(before + 1, manager()->droppedUpdates());
    EXPECT_EQ(static_cast<int>(kDanteUpdateQueueSize), drainUpdates());
}

TEST_F(SeqManagerPathTest, ExecModeIsAppliedButNeverForwarded)
{
    bca_api_param_t mode = answer(0x206, 7);
    reinterpret_cast<uint8_t*>(&mode.param)[2] = 2;
    EXPECT_EQ(0u, manager()->ExecBcaCallback(0, &mode));
    EXPECT_EQ(2, local()->GetBk2ExecMode());
    EXPECT_TRUE(kinds().empty());
    EXPECT_EQ(0x80000000u, CBcaSequenceManager::BcaDanteUpdateCheckHandler(&mode));
    EXPECT_FALSE(CBcaSequenceManager::isForwarded(0x119));
    EXPECT_FALSE(CBcaSequenceManager::isForwarded(0x21B));
    EXPECT_TRUE(CBcaSequenceManager::isForwarded(0x251));
}

TEST_F(SeqManagerPathTest, AnUnaskedSwitchModeAnswerIsForwardedNotApplied)
{
    T_MODEL_POWERON_SET_ITEMS i = items();
    i.switchMode = 1;
    ASSERT_EQ(0u, local()->SetModelPowerOnSetInfo(&i));
    bca_api_param_t notice = answer(0x23A, 0);
    EXPECT_EQ(0u, manager()->ExecBcaCallback(0, &notice));
    EXPECT_EQ((std::vector<uint16_t>{0x23A}), kinds());
    EXPECT_EQ(1, items().switchMode) << "the wanted value still waits";
    // An unknown kind is handled all the same.
    bca_api_param_t unknown = answer(0x254, 0);
    EXPECT_EQ(0x254u, manager()->ExecBcaCallback(0, &unknown)) << "(0 << 16) | kind";
}

TEST_F(SeqManagerPathTest, FailedRequestsAreRetriedWithinLimits)
{
    struct Case {
        short code;
        uint8_t retry;
        bool requeued;
        uint8_t newRetry;
    };
    const Case cases[] = {
        {-32763, 0, true, 1},  {-32763, 4, true, 5},   {-32762, 9, true, 10},
        {-32763, kTimeoutRetryLimit, false, 0},        {-32767, 4, false, 0},
        {-32767, 3, true, 4},  {-16129, 0, true, 1},   {-32751, 0, false, 0},
    };
    for (const Case& c : cases) {
        local()->resetAll();
        bca_api_param_t request = answer(269, 40);
        ASSERT_EQ(0u, local()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, c.retry, &request));
        bca_api_param_t failure = answer(0x20F, 40);
        const uint32_t r = manager()->ExecBcaCallback(c.code, &failure);
        EXPECT_EQ((static_cast<uint32_t>(static_cast<uint16_t>(c.code)) << 16) | 0x20F, r);
        EXPECT_EQ(0u, local()->GetEntryApiReqCount()) << c.code << " frees the status entry";
        T_BCA_REQUEST_INFO out;
        const bool queued = local()->GetBcaApiRequestErrorData(&out) == 0;
        EXPECT_EQ(c.requeued, queued) << c.code << " retry " << int(c.retry);
        if (queued) {
            EXPECT_EQ(c.newRetry, out.retry);
            EXPECT_EQ(269, out.request.api_id);
        }
    }
}

TEST_F(SeqManagerPathTest, RetriesAreIssuedAgainButNotForDevicesThatLeft)
{
    local()->SetBk2ExecMode(1);
    bca_param_dev_list_t* list = new bca_param_dev_list_t();
    list->count = 1;
    list->entry[0].machine_id = 0x1001;
    list->entry[0].status = 2;
    local()->SetDeviceList(*list);
    delete list;
    bca_api_param_t listed = answer(269, 41, 0x1001);
    bca_api_param_t gone = answer(268, 42, 0x1002);
    ASSERT_EQ(0u, local()->EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &listed));
    ASSERT_EQ(0u, local()->EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &gone));
    T_DANTE_UPDATE_INFO w = work();
    std::string log = zqtest::captureLog([&] { (void)manager()->GetBK2RunningInfomation(&w, BCA_RUN_RETRY); });
    EXPECT_NE(std::string::npos, log.find("LEFT THE NETWORK"));
    EXPECT_EQ(1u, local()->GetEntryApiReqCount()) << "only the listed machine's read went out again";
    EXPECT_EQ(269, local()->statusEntry(16).request.api_id);
    EXPECT_EQ(2, local()->statusEntry(16).retry);
}

TEST_F(SeqManagerPathTest, FirmwareUpdateFailuresReachTheModel)
{
    bca_api_param_t progress = answer(0x24F, 0);
    progress.param.progress_div_update.progress = 240;
    (void)manager()->ExecBcaCallback(-32763, &progress);
    const std::vector<T_DANTE_UPDATE_INFO> got = updates();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0x24F, got[0].kind);
    EXPECT_EQ(240, got[0].param.progress_div_update.progress);
    bca_api_param_t other = answer(0x20F, 0);
    (void)manager()->ExecBcaCallback(-32763, &other);
    EXPECT_TRUE(updates().empty()) << "other failures are not forwarded";
}

TEST_F(SeqManagerPathTest, ADroppedAnswerFreesItsStatusEntry)
{
    bca_api_param_t tracked = answer(269, 77);
    ASSERT_EQ(0u, local()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, &tracked));
    bca_api_param_t filler = answer(0x20E, 0);
    for (unsigned i = 0; i < kAnswerQueueSize; ++i) {
        (void)manager()->enqueueAnswer(0, &filler);
    }
    const unsigned before = CBcaSequenceManager::droppedAnswers();
    bca_api_param_t lost = answer(0x20F, 77);
    const std::string log = zqtest::captureLog([&] { (void)manager()->enqueueAnswer(0, &lost); });
    EXPECT_NE(std::string::npos, log.find("QUEUE FULL"));
    EXPECT_EQ(before + 1, CBcaSequenceManager::droppedAnswers());
    EXPECT_EQ(1u, local()->GetEntryApiReqCount());
    (void)manager()->RecvBcaCallback();
    EXPECT_EQ(0u, local()->GetEntryApiReqCount()) << "the control task freed the lost answer's entry";
    (void)drainUpdates();
}

TEST_F(SeqManagerPathTest, ModelRequestsAndTheirConditions)
{
    // Not running.
    DANTE_CTRL::T_MODEL_UPDATE_INFO reset = modelRequest(2);
    EXPECT_EQ(2u << 16, manager()->ExecModelUpdateRecvHandler(&reset));
    EXPECT_EQ(1, items().pendingReset);
    DANTE_CTRL::T_MODEL_UPDATE_INFO manufacturer = modelRequest(4);
    manufacturer.param.raw[0] = 5;   // label number (32-bit field)
    manufacturer.param.raw[4] = 0;   // machine
    manufacturer.param.raw[8] = 0x34;
    manufacturer.param.raw[9] = 0x12;
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&manufacturer));
    EXPECT_EQ(5, items().labelNumber);
    EXPECT_EQ(0, items().machine);
    EXPECT_EQ(0x1234, items().version);
    DANTE_CTRL::T_MODEL_UPDATE_INFO depth = modelRequest(6);
    depth.param.value.machine = 0;
    depth.param.value.value = 32;
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&depth));
    EXPECT_EQ(32, items().bitDepth) << "waits for power-on";
    EXPECT_EQ(0u, local()->GetEntryApiReqCount()) << "nothing sent to a module not running";

    local()->SetBk2ExecMode(1);
    DANTE_CTRL::T_MODEL_UPDATE_INFO aes = modelRequest(19);
    aes.param.aes67.on = 2;
    EXPECT_EQ(19u << 16, manager()->ExecModelUpdateRecvHandler(&aes));
    EXPECT_EQ(0u, local()->GetEntryApiReqCount());
    DANTE_CTRL::T_MODEL_UPDATE_INFO control = modelRequest(14);
    control.param.patchControl.off = 2;
    EXPECT_EQ((14u << 16), manager()->ExecModelUpdateRecvHandler(&control));
    control.param.patchControl.off = 1;
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&control));
    EXPECT_EQ(0, local()->GetPatchControl());

    // The preferred master of another machine never becomes the own one's.
    DANTE_CTRL::T_MODEL_UPDATE_INFO master = modelRequest(9);
    master.param.value.machine = 0x1005;
    master.param.value.value = 1;
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&master));
    EXPECT_EQ(0xFF, items().preferredMaster);
    EXPECT_EQ(1u, local()->GetEntryApiReqCount()) << "the request itself went out and is tracked";
    master.param.value.machine = 0;
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&master));
    EXPECT_EQ(1, items().preferredMaster);

    DANTE_CTRL::T_MODEL_UPDATE_INFO fs = modelRequest(8);
    fs.param.fs.fs = 0x30;
    fs.param.fs.pull = 0x01;
    local()->SetBcaCapabilityFlg(0x0208);
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&fs));
    EXPECT_EQ(0x31, items().fs);
    EXPECT_EQ(0x80000000u, manager()->ExecModelUpdateRecvHandler(nullptr));
    EXPECT_EQ(0u, manager()->ExecModelUpdateRecvHandler(&(fs = modelRequest(41))));
}

TEST_F(SeqManagerPathTest, TheRequestTailTracksForwardsOrIgnores)
{
    T_DANTE_UPDATE_INFO w = work();
    w.kind = 0x20F;
    w.requestId = 0xFFFF;
    EXPECT_EQ(0u, manager()->ExecBcaApiRequestAction(&w, 0));
    w.requestId = 0;
    EXPECT_EQ(0u, manager()->ExecBcaApiRequestAction(&w, 0));
    w.kind = kKindNeverForwarded;
    EXPECT_EQ(0u, manager()->ExecBcaApiRequestAction(&w, 0));
    EXPECT_EQ((std::vector<uint16_t>{0x20F}), kinds());
    w.kind = 12;
    w.requestId = 9;
    EXPECT_EQ(0u, manager()->ExecBcaApiRequestAction(&w, 2));
    EXPECT_EQ(1u, local()->GetEntryApiReqCount());
    EXPECT_EQ(2, local()->statusEntry(16).retry);
}

}  // namespace
}  // namespace bcactrltest
