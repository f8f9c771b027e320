/*
 * Exercises the model's manager on one thread from both of its sides. Request calls are judged by
 * the records they leave in the request ring, and update records are handed straight to the
 * dispatch and judged by the state, warnings, notices and log lines they cause. The tests write
 * the card's record or the remote slots through their setters first, because the manager weighs a
 * request against what it already holds. Draining the ring empties it, so each check sees only
 * what was queued since the last drain. Within a test the order of steps matters, as ring content,
 * module state and the position of the passes carry over.
 */
#include "DanteTestSupport.h"

namespace {

using namespace dantetest;

class DanteManagerTest : public DanteModelTest {};

// Keeps parameter changes in order of arrival and drops patch and audio notices, so the size of
// the list counts parameter changes alone.
class RecordingObserver : public IDanteParamChangedObserver {
public:
    void onDanteParamChanged(uint16_t machineId, EDanteDataIndex index) override
    {
        changes.push_back({machineId, uint8_t(index)});
    }
    void onDanteInputPatchChanged(uint8_t, uint16_t, uint16_t) override {}
    void onDanteInputAudioConnectChanged(uint8_t, uint8_t) override {}
    void onDanteOutputPatchChanged(uint8_t, uint16_t, uint16_t, bool) override {}
    std::vector<std::pair<uint16_t, uint8_t>> changes;
};

TEST_F(DanteManagerTest, MachineIdZeroIsAlwaysTheCardsOwnRecord)
{
    // A remote slot is given the id 0 on purpose: the lookup must still return the card's own
    // record and not this slot.
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(3)->SetMachineID(0));
    EXPECT_EQ(&local(), model->GetInsDanteInfoByMachineID(0));
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(5)->SetMachineID(0x1234));
    EXPECT_EQ(model->GetInsRemoteDanteInfo(5), model->GetInsDanteInfoByMachineID(0x1234));
    EXPECT_EQ(nullptr, model->GetInsDanteInfoByMachineID(0x4321));
    // Slots run from 0 to 23, so 24 is the first index that gives null.
    EXPECT_EQ(nullptr, model->GetInsRemoteDanteInfo(24));
    EXPECT_EQ(CModelDanteInfo::BK2_RUNNING, info().GetBK2LocalState());
}

TEST_F(DanteManagerTest, SettingRequestsCheckTheirValuesAndSkipWhatIsInForce)
{
    // Starts as true, so the false expected below proves that a refused call writes the flag.
    bool sent = true;
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->RequestBk2LatencySetting(3, sent)); });
    EXPECT_NE(std::string::npos, log.find("[ERROR][MODEL][DANTE] SET LATENCY ( LATENCY[3] )\n"));
    EXPECT_FALSE(sent);
    // The value 5 is a valid latency, as the next step shows, but with no current value reported
    // there is nothing to compare it with and the call fails.
    EXPECT_EQ(0x80000000u, model->RequestBk2LatencySetting(5, sent)) << "not reported yet";
    EXPECT_TRUE(drainRequests().empty());

    ASSERT_EQ(0u, local().SetDanteLatency(5));
    // Success with sent left false means that no request was needed. A caller who waits for a
    // reply has to look at the flag and not only at the return value.
    EXPECT_EQ(0u, model->RequestBk2LatencySetting(5, sent));
    EXPECT_FALSE(sent) << "already in force";
    EXPECT_TRUE(drainRequests().empty());
    EXPECT_EQ(0u, model->RequestBk2LatencySetting(10, sent));
    EXPECT_TRUE(sent);
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_SET_LATENCY), requests[0].kind);
    EXPECT_EQ(10, requests[0].param.value.value);

    // Each row is a value outside its setting's range. The calls are wrapped in functions so that
    // one loop can check them all for the same error code.
    struct Refusal {
        const char* what;
        std::function<uint32_t(bool&)> call;
    };
    const Refusal refusals[] = {
        {"bit depth 16", [this](bool& s) { return model->RequestBk2BitDepthSetting(16, s); }},
        {"word clock 32", [this](bool& s) { return model->RequestBk2WordClockSetting(32, s); }},
        {"preferred master 2", [this](bool& s) { return model->RequestBk2PreferredMasterSetting(2, s); }},
        {"ext word clock 2", [this](bool& s) { return model->RequestBk2ExtWordClockSetting(2, s); }},
        {"switch mode 2", [this](bool& s) { return model->RequestBk2SwitchModeSetting(2, s); }},
    };
    for (const Refusal& r : refusals) {
        (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, r.call(sent)) << r.what; });
    }
    // One drain after the loop is enough: a record queued by any of the refused calls would still
    // be in the ring.
    EXPECT_TRUE(drainRequests().empty());

    // The mode in force is 0, so asking for 1 is a real change. It goes out as 1 with bit 7 set,
    // 0x81, which the log prints as 129.
    ASSERT_EQ(0u, local().SetDanteSwitchMode(0));
    log = zqtest::captureLog([&] { EXPECT_EQ(0u, model->RequestBk2SwitchModeSetting(1, sent)); });
    requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0x81, requests[0].param.value.value) << "the receiver masks bit 7 off";
    EXPECT_NE(std::string::npos, log.find("SWITCH MODE[129]"));

    // The rate in force, 0x10, equals the 16 asked for, yet the request is not skipped because the
    // pull is 2. The record sent carries rate 16 with pull 0.
    ASSERT_EQ(0u, local().SetDanteWordClock(0x10));
    ASSERT_EQ(0u, local().SetDanteWordClockPull(2));
    EXPECT_EQ(0u, model->RequestBk2WordClockSetting(16, sent));
    EXPECT_TRUE(sent) << "a pull other than 0 is corrected";
    requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(16, requests[0].param.fs.fs);
    EXPECT_EQ(0, requests[0].param.fs.pull);
}

TEST_F(DanteManagerTest, PatchReleaseMarksTheEntryRequestedWithoutSource)
{
    CGlobalDanteInfo* rack = model->GetInsRemoteDanteInfo(2);
    ASSERT_EQ(0u, rack->SetMachineID(0x1003));
    // A transmitter id of 255 asks for a release. The request carries 255 and channel 7 just as
    // given, while the model's own entry gets 0xFFFF for both.
    ASSERT_EQ(0u, model->RequestBk2PatchSetting(0x1003, 9, 255, 7));
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_SET_PATCH), requests[0].kind);
    EXPECT_EQ(255, requests[0].param.setPatch.txMachine);
    EXPECT_EQ(7, requests[0].param.setPatch.txChannel);
    EXPECT_EQ(0x1003, requests[0].param.setPatch.rxMachine);
    EXPECT_EQ(9, requests[0].param.setPatch.rxChannel);
    uint16_t status = 0, machine = 0, channel = 0;
    ASSERT_EQ(0u, rack->GetDantePatchStatus(9, status));
    ASSERT_EQ(0u, rack->GetDantePatchMachineID(9, machine));
    ASSERT_EQ(0u, rack->GetDantePatchChannelID(9, channel));
    // Status 1 is requested; it becomes 2 only when the module confirms the patch.
    EXPECT_EQ(1, status);
    EXPECT_EQ(0xFFFF, machine);
    EXPECT_EQ(0xFFFF, channel);

    ASSERT_EQ(0u, model->RequestBk2PatchSetting(0x1003, 10, 0x1001, 3));
    ASSERT_EQ(0u, rack->GetDantePatchMachineID(10, machine));
    EXPECT_EQ(0x1001, machine);
    // No slot holds 0x2222, which the log prints as 8738.
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->RequestBk2PatchSetting(0x2222, 1, 0, 1)); });
    EXPECT_NE(std::string::npos, log.find("INVALID ARGUMENT ITEM ( rxMachineID = 8738 )"));
    // Receive channels count from 0 to 127 here, so 128 is the first one refused. The 4099 in the
    // log is 0x1003.
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->RequestBk2PatchSetting(0x1003, 128, 0, 1)); });
    EXPECT_NE(std::string::npos, log.find("RX[4099][128] TX[0][1]"));
}

TEST_F(DanteManagerTest, APatchForNoSuchReceiverOrChannelIsRefusedBeforeAnythingIsSent)
{
    CGlobalDanteInfo* rack = model->GetInsRemoteDanteInfo(2);
    ASSERT_EQ(0u, rack->SetMachineID(0x1003));
    // The channels lie just past the end, well past it and at the top of the type. Cut to 8 bits,
    // 300 would become 44 and 65535 would become 255, so the check has to be made on the full 16
    // bits.
    const struct {
        uint16_t rxMachine;
        uint16_t rxChannel;
    } refused[] = {{0x2222, 1}, {0x1003, 128}, {0x1003, 300}, {0x1003, 65535}};
    for (const auto& r : refused) {
        (void)zqtest::captureLog([&] {
            EXPECT_EQ(0x80000000u, model->RequestBk2PatchSetting(r.rxMachine, r.rxChannel, 0x1001, 3)) << r.rxChannel;
        });
        // Drained after each case, so that a request which slipped out is tied to the case that
        // sent it.
        EXPECT_TRUE(drainRequests().empty()) << r.rxMachine << " " << r.rxChannel << ": nothing sent";
    }
    // The last channel the model keeps still goes, and is marked requested.
    ASSERT_EQ(0u, model->RequestBk2PatchSetting(0x1003, 127, 0x1001, 3));
    const std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(127, requests[0].param.setPatch.rxChannel);
    uint16_t status = 0;
    ASSERT_EQ(0u, rack->GetDantePatchStatus(127, status));
    EXPECT_EQ(1, status);
}

TEST_F(DanteManagerTest, FullRingIsReportedToTheRequester)
{
    // Each identify takes one place, and the ring accepts exactly as many as its size.
    for (uint32_t i = 0; i < kModelUpdateRingSize; ++i) {
        ASSERT_EQ(0u, model->RequestBk2Identify(uint16_t(i)));
    }
    // A full ring has its own code, 0x80000008, which lets a caller tell it from a refused
    // argument, 0x80000000.
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000008u, model->RequestBk2Identify(0x9999)); });
    EXPECT_NE(std::string::npos, log.find("QUEUE FULL"));
    // The earlier requests are all still there: the refused one overwrote nothing.
    EXPECT_EQ(kModelUpdateRingSize, drainRequests().size());
}

TEST_F(DanteManagerTest, ChannelLabelReadsAreSplitIntoBlocksOf32)
{
    // The 70 labels from channel 0 make two full blocks and a rest: 32 + 32 + 6, starting at 0, 32
    // and 64.
    ASSERT_EQ(0u, model->RequestBk2ChLabelGetMulti(0x1001, 0, 70, 0));
    const std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(3u, requests.size());
    const uint16_t firsts[] = {0, 32, 64};
    const uint16_t counts[] = {32, 32, 6};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(uint32_t(MODEL_UPDATE_GET_CH_LABEL_MULTI), requests[i].kind);
        EXPECT_EQ(firsts[i], requests[i].param.chLabelMulti.first);
        EXPECT_EQ(counts[i], requests[i].param.chLabelMulti.count);
    }
}

TEST_F(DanteManagerTest, GpioPassDrivesTheRequestedMuteState)
{
    struct Case {
        // The lowest bit is the state wanted. The high bit is set for unmute as well, which keeps
        // a request to unmute, 0x10000000, apart from 0, the value left when nothing is pending.
        uint32_t muteRequest;
        uint32_t gpioOut;  // what the line shows now
        uint32_t driven;   // the value bit sent
    };
    // The line already showing the requested state is driven to it again,
    // not to its inverse.
    const Case cases[] = {{0x10000001u, 0x10, 0x10}, {0x10000000u, 0x10, 0}, {0x10000001u, 0, 0x10}, {0x10000000u, 0, 0}};
    for (const Case& c : cases) {
        CGlobalDanteInfo* speaker = model->GetInsRemoteDanteInfo(0);
        // Clears what the previous case left in the slot, so every case starts from the same
        // speaker and differs only in line state and request.
        speaker->Initialize();
        ASSERT_EQ(0u, speaker->SetMachineID(0x1010));
        ASSERT_EQ(0u, speaker->SetManageState(0));
        ASSERT_EQ(0u, speaker->SetDanteQuickConfig(1));
        ASSERT_EQ(0u, speaker->SetDanteLockState(0));
        ASSERT_EQ(0u, speaker->SetGpioOut(c.gpioOut));
        ASSERT_EQ(0u, speaker->SetMute(c.muteRequest));
        ASSERT_EQ(0u, model->RequestQHSGpio());
        const std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
        // The status is asked for first and the line is driven second, both in the same pass.
        ASSERT_EQ(2u, requests.size());
        EXPECT_EQ(uint32_t(MODEL_UPDATE_GET_GPIO_STATUS), requests[0].kind);
        EXPECT_EQ(uint32_t(MODEL_UPDATE_SET_GPIO_OUT), requests[1].kind);
        // The mask names the one line to change, so a value of 0 drives that line low and leaves
        // the others out of it.
        EXPECT_EQ(0x10u, requests[1].param.gpioOut.mask);
        EXPECT_EQ(c.driven, requests[1].param.gpioOut.values);
        // The request is used up by the pass; left standing, it would drive the line again on the
        // next one.
        EXPECT_EQ(0u, speaker->GetMute());
    }
    // A locked speaker is only asked for its status.
    CGlobalDanteInfo* speaker = model->GetInsRemoteDanteInfo(0);
    // The slot keeps its setup from the last case, so the lock is the difference that matters. The
    // mute request is set again because the loop has used it up.
    ASSERT_EQ(0u, speaker->SetDanteLockState(1));
    ASSERT_EQ(0u, speaker->SetMute(0x10000001u));
    ASSERT_EQ(0u, model->RequestQHSGpio());
    EXPECT_EQ(std::vector<uint32_t>{MODEL_UPDATE_GET_GPIO_STATUS}, kindsOf(drainRequests()));
}

TEST_F(DanteManagerTest, PassesVisitAtMostFourSpeakersAndTwoIdentifiesAndResumeWhereTheyStopped)
{
    // Six speakers are more than either pass serves in one call, and ids that follow the slot
    // number show which ones were visited.
    for (uint8_t slot = 0; slot < 6; ++slot) {
        CGlobalDanteInfo* speaker = model->GetInsRemoteDanteInfo(slot);
        ASSERT_EQ(0u, speaker->SetMachineID(uint16_t(0x1100 + slot)));
        ASSERT_EQ(0u, speaker->SetManageState(0));
        ASSERT_EQ(0u, speaker->SetDanteQuickConfig(1));
        ASSERT_EQ(0u, speaker->SetIdentify(1));
    }
    ASSERT_EQ(0u, model->RequestQHSGpio());
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    // No mute is pending, so each visited speaker gives one status request and the count equals
    // the number of visits.
    ASSERT_EQ(4u, requests.size());
    EXPECT_EQ(0x1103, requests[3].param.machine.machine);
    ASSERT_EQ(0u, model->RequestQHSGpio());
    requests = drainRequests();
    ASSERT_EQ(4u, requests.size());
    // The second pass goes on at slot 4 and visits slots 4, 5, 0 and 1; the empty slots between 5
    // and the end use up none of its four visits.
    EXPECT_EQ(0x1104, requests[0].param.machine.machine);
    EXPECT_EQ(0x1101, requests[3].param.machine.machine) << "wrapped after slot 23";

    ASSERT_EQ(0u, model->RequestQHSIdentify());
    requests = drainRequests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_IDENTIFY), requests[0].kind);
    // Served slots have their identify flag cleared, which keeps a later pass from sending it
    // twice.
    EXPECT_EQ(0, model->GetInsRemoteDanteInfo(0)->GetIdentify());
    // Slots 2 to 5 are left: two calls send two each, and the third finds nothing.
    ASSERT_EQ(0u, model->RequestQHSIdentify());
    ASSERT_EQ(0u, model->RequestQHSIdentify());
    ASSERT_EQ(0u, model->RequestQHSIdentify());
    EXPECT_EQ(4u, drainRequests().size()) << "six identifies in all, each once";

    // A model made afresh starts its passes at slot 0 again.
    model = std::make_unique<CModelDanteManager>();
    // The new manager knows none of the old speakers, so slot 0 is set up from scratch.
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(0)->SetMachineID(0x1200));
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(0)->SetManageState(0));
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(0)->SetDanteQuickConfig(1));
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(0)->SetIdentify(1));
    ASSERT_EQ(0u, model->RequestQHSIdentify());
    requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0x1200, requests[0].param.machine.machine);
}

TEST_F(DanteManagerTest, ControlTaskEventsResetTheModelWithTheirWarnings)
{
    // One row for each event: the warning and log line it must give, whether it resets the card's
    // record and whether it leaves safe mode set.
    struct Case {
        uint16_t event;
        const char* warning;  // null: none
        const char* log;      // null: none
        bool resets;
        bool safeMode;
    };
    const Case cases[] = {
        {2002, "WMID_DANTE_EXECMODE_VSOCK", "[E] Dante Module Restarted!(VSOCK)\n", true, false},
        {2003, nullptr, nullptr, false, false},
        {2004, "WMID_DANTE_EXECMODE_CONMON", "[E] Dante Module Restarted!(CONMON)\n", true, false},
        {2005, "WMID_DANTE_EXECMODE_ROUTING", "[E] Dante Module Restarted!(ROUTING)\n", true, false},
        {2006, "WMID_DANTE_EXECMODE_BROWSING", "[E] Dante Module Restarted!(BROWSING)\n", true, false},
        {2007, "WMID_DANTE_RESTARTED", "[E] Dante Error(AUXB)!\n", true, false},
        {2008, nullptr, "[E] Dante Module is SafeMode!\n", true, true},
        {2009, "WMID_DANTE_DAC_ERROR", "[E] Dante Error(DAC)!\n", false, false},
        {2010, "WMID_DANTE_API_ERROR", "[E] Dante Error(API)!\n", false, false},
        {2011, nullptr, nullptr, false, false},
    };
    RecordingObserver observer;
    ASSERT_EQ(0u, model->EntryCallback(&observer));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Undoes what the row before left behind, such as the safe mode of 2008. The state must be
        // running, because the DAC error warns only then.
        info().Initialize();
        info().SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
        // A marker value: a reset turns 20 into 0xFF, and any other event leaves it alone.
        ASSERT_EQ(0u, local().SetDanteLatency(20));
        // Cleared after the setup, so notices caused by the setup itself are not counted.
        observer.changes.clear();
        warnings.clear();
        const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0u, dispatch(update(c.event))); });
        if (c.log != nullptr) {
            EXPECT_NE(std::string::npos, log.find(c.log)) << log;
        } else {
            EXPECT_EQ(std::string::npos, log.find("Dante")) << log;
        }
        // The total is checked as well as the name, so an additional warning of another kind fails
        // the row.
        EXPECT_EQ(c.warning != nullptr ? 1 : 0, warnings.total());
        if (c.warning != nullptr) {
            EXPECT_EQ(1, warnings.count(c.warning));
        }
        EXPECT_EQ(c.resets ? 0xFF : 20, local().GetDanteLatency());
        EXPECT_EQ(c.resets ? 1u : 0u, observer.changes.size());
        if (c.resets) {
            // The whole reset is reported by one notice, for machine 0 and index 8, and not by one
            // for each value it changes.
            EXPECT_EQ((std::pair<uint16_t, uint8_t>{0, 8}), observer.changes[0]);
        }
        EXPECT_EQ(c.safeMode, info().GetBK2SafeMode());
    }
    // The observer is a local of this test while the model belongs to the fixture and lives on, so
    // it has to be taken out before it goes.
    ASSERT_EQ(0u, model->ClearCallback(&observer));
}

TEST_F(DanteManagerTest, DacErrorWhileRestartingOnlyLogs)
{
    // Kind 517 announces a reset, and with machine 0 it is the card's own module that goes into
    // restarting.
    T_DANTE_UPDATE_INFO reset = update(517);
    reset.param.machine.machine_id = 0;
    ASSERT_EQ(0u, dispatch(reset));
    EXPECT_EQ(CModelDanteInfo::BK2_RESTARTING, info().GetBK2LocalState());
    EXPECT_FALSE(model->GetInsDanteDiagController()->get_ModelDiagBklynStart());
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0u, dispatch(update(2009))); });
    EXPECT_NE(std::string::npos, log.find("[E] Dante Error(DAC)!\n"));
    // The log line is the same as while running; only the warning is held back.
    EXPECT_EQ(0, warnings.total());
    // A reset announced for a remote machine changes nothing.
    ASSERT_EQ(0u, dispatch(update(2001)));
    reset.param.machine.machine_id = 0x1001;
    ASSERT_EQ(0u, dispatch(reset));
    // The start event 2001 had brought the module back to running, and the reset of 0x1001 leaves
    // it there.
    EXPECT_EQ(CModelDanteInfo::BK2_RUNNING, info().GetBK2LocalState());
}

TEST_F(DanteManagerTest, SecondModuleStartAndARestartedManufacturerRecordRaiseTheResetEventOnce)
{
    // The manufacturer record of the card with flag 8 set. The same record is dispatched three
    // times, and the module's history alone decides what it does.
    T_DANTE_UPDATE_INFO manf = update(520);
    manf.param.manf.machine_id = 0;
    manf.param.manf.flags = 8;
    ASSERT_EQ(0u, dispatch(update(2001)));
    EXPECT_EQ(0u, local().GetManageState());
    EXPECT_TRUE(model->GetInsDanteDiagController()->get_ModelDiagBklynStart());
    (void)zqtest::captureLog([&] { (void)dispatch(manf); });
    EXPECT_FALSE(info().IsVsockRemoteResetEvent()) << "the first start only clears first-start";
    // A second start with no other event between makes a restart pending, and the next
    // manufacturer record turns that into the reset event.
    ASSERT_EQ(0u, dispatch(update(2001)));
    EXPECT_TRUE(model->isRestartPending());
    (void)zqtest::captureLog([&] { (void)dispatch(manf); });
    EXPECT_TRUE(info().IsVsockRemoteResetEvent());
    // Lowered by hand, so that the third record would show if it raised the event again.
    info().SetVsockRemoteResetEvent(false);
    (void)zqtest::captureLog([&] { (void)dispatch(manf); });
    EXPECT_FALSE(info().IsVsockRemoteResetEvent()) << "exactly once";
}

TEST_F(DanteManagerTest, BothKindFamiliesAreHandledAlikeAndFailuresAnswerTheKind)
{
    // 0x10C and 0x20E are the answer and the notification of the latency.
    const uint16_t families[] = {268, 526};
    // The value goes from 5 to 10 between the two kinds, so the second cannot pass on what the
    // first one stored.
    uint8_t latency = 5;
    for (uint16_t kind : families) {
        T_DANTE_UPDATE_INFO u = update(kind);
        u.param.latency.value = latency;
        ASSERT_EQ(0u, dispatch(u));
        EXPECT_EQ(latency, local().GetDanteLatency()) << kind;
        latency = 10;
    }
    // A capability report for a device without record fails: the dispatch
    // answers its kind.
    T_DANTE_UPDATE_INFO capability = update(519);
    // No slot has been given this id, so the lookup of the record fails.
    capability.param.capability.machine_id = 0x1234;
    uint32_t result = 0;
    (void)zqtest::captureLog([&] { result = dispatch(capability); });
    // A failed handler makes the dispatch return the kind itself, here 519. An unknown kind, as in
    // the next check, returns 0 like a success.
    EXPECT_EQ(519u, result);
    EXPECT_EQ(0u, dispatch(update(0x119))) << "not forwarded by the control layer, ignored here";
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->ExecDanteUpdateRecvHandler(nullptr)); });
    EXPECT_NE(std::string::npos, log.find("DANTE_UPDATE_RECV INVALID_POINTER : pInfo = NULL"));
}

TEST_F(DanteManagerTest, EveryDispatchRowServesDistinctKinds)
{
    // Maps each kind to its row. A kind listed in two rows, or twice in one, fails at the count
    // below.
    std::map<uint16_t, size_t> seen;
    for (size_t row = 0; row < CModelDanteManager::kDispatchRows; ++row) {
        for (uint16_t kind : CModelDanteManager::kDispatch[row].kinds) {
            // A 0 ends the list of kinds in a row that does not use all its places.
            if (kind == 0) {
                break;
            }
            EXPECT_EQ(0u, seen.count(kind)) << kind;
            seen[kind] = row;
        }
    }
    EXPECT_EQ(0u, seen.count(2003));
    for (uint16_t event = 2001; event <= 2010; ++event) {
        // Two truth values are compared, so the line checks both ways: 2003 must be absent and
        // each other event up to 2010 present.
        EXPECT_EQ(event != 2003, seen.count(event) == 1) << event;
    }
}

TEST_F(DanteManagerTest, FactoryResetDependsOnTheDeviceLockCapability)
{
    (void)zqtest::captureLog([&] {
        // Called before the capability is set, this sends FACTORY_RESET; the same call after it
        // sends FORCE_INIT. The list below shows the two in that order.
        ASSERT_EQ(0u, model->RequestBk2FactoryReset());
        ASSERT_EQ(0u, local().SetModelCapability(kCapabilityDeviceLock));
        ASSERT_EQ(0u, model->RequestBk2FactoryReset());
        ASSERT_EQ(0u, model->RequestBk2NormalReset());
    });
    ASSERT_EQ(0u, model->RequestBk2Refresh());
    EXPECT_EQ((std::vector<uint32_t>{MODEL_UPDATE_FACTORY_RESET, MODEL_UPDATE_FORCE_INIT, MODEL_UPDATE_REBOOT,
                                     MODEL_UPDATE_REFRESH}),
              kindsOf(drainRequests()));
    EXPECT_TRUE(model->isCapabilitySupported(0, kCapabilityDeviceLock));
    // A machine without a record counts as not having the capability.
    EXPECT_FALSE(model->isCapabilitySupported(0x5555, kCapabilityDeviceLock));
    EXPECT_EQ(4, control.events.load()) << "each request wakes the control task";
}

}  // namespace
