/*
 * Exercises the Dante device controller by handing it filled-in parameter structs, as if the
 * hardware had reported them, and reading the outcome back from the local or remote Dante record,
 * the slot error codes and the captured warnings. Reports update stored state, checks turn that
 * state into codes, and a warning is tied to a change of state, so the order of calls within a
 * test matters. The settings poll runs the other way: it queues requests, which the tests drain
 * and compare by kind and order. The last cases follow a report further, into the slot status
 * model with its observer and into the diagnosis controller.
 */
#include "DanteTestSupport.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "zqtest/SteppedClock.h"

namespace {

using namespace dantetest;

// The report setters take the request ID by pointer and refuse NULL, so the fixture holds one that
// stays valid for the whole test.
class DanteDeviceControllerTest : public DanteModelTest {
protected:
    CModelDanteDeviceController& device() { return *model->GetInsDanteDeviceController(); }
    const uint16_t requestId = 0;

    // Sends one channel report and hands back the raw result, so a test can expect a refusal as
    // well as a success. Machine 0 is the local device.
    uint32_t audio(uint16_t channel, uint8_t status, uint16_t machine = 0)
    {
        bca_param_audio_connect_t r{};
        r.machine_id = machine;
        r.rx_channel = channel;
        r.status = status;
        return device().check_AudioConnectStatus(&r, &requestId);
    }
    // The ASSERT here ends this helper, not the calling test, which would carry on after a
    // failure.
    void listRemote(uint16_t machine)
    {
        T_MODEL_UI_DEVICE_LIST entry{};
        entry.machineId = machine;
        ASSERT_EQ(0u, info().SetDanteDeviceList(entry));
    }
    // Works in two steps: the report stores the link values of both ports, and the check then
    // derives the error codes from them. Without the second call the codes would still show the
    // previous links.
    void links(uint8_t port0, uint8_t port1)
    {
        bca_param_ether_link_t r{};
        r.link[0] = port0;
        r.link[1] = port1;
        ASSERT_EQ(0u, device().set_ModelEtherLink(&r, &requestId));
        ASSERT_EQ(0u, device().check_EtherLinkStatus());
    }
};

TEST_F(DanteDeviceControllerTest, AudioConnectChannelsAre1To128)
{
    EXPECT_EQ(0x80000000u, audio(0, 1));
    EXPECT_EQ(0x80000000u, audio(129, 1));
    // 128 is the last valid channel, so numbering starts at 1 and an index taken from it has to be
    // shifted by one.
    EXPECT_EQ(0u, audio(128, 5));
    EXPECT_EQ(5, device().get_AudioConnectStatus(128));
    // The call succeeds although nothing is stored; a caller can't tell an ignored remote report
    // from the result.
    EXPECT_EQ(0u, audio(1, 5, 0x1001)) << "remote machines are ignored";
    EXPECT_EQ(0, device().get_AudioConnectStatus(1));
}

TEST_F(DanteDeviceControllerTest, OverflowHoldsCodeTwelveAndWarnsOncePerChange)
{
    // Status 6 on a channel is an overflow. The code belongs to the device as a whole, while the
    // status is kept per channel.
    ASSERT_EQ(0u, audio(3, 6));
    EXPECT_EQ(1, errorCode(12));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYS_OVERFLOW"));
    ASSERT_EQ(0u, audio(3, 6));
    ASSERT_EQ(0u, audio(4, 6));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYS_OVERFLOW")) << "still the same overflow";
    // Clearing channel 3 must not clear the code, which goes to 0 once no channel is left in
    // status 6.
    ASSERT_EQ(0u, audio(3, 1));
    EXPECT_EQ(1, errorCode(12)) << "channel 4 still overflows";
    ASSERT_EQ(0u, audio(4, 1));
    EXPECT_EQ(0, errorCode(12));
    ASSERT_EQ(0u, audio(4, 6));
    EXPECT_EQ(2, warnings.count("WMID_DANTE_SYS_OVERFLOW")) << "a new overflow warns again";
}

TEST_F(DanteDeviceControllerTest, SampleRateByteSetsClockAndPullAndTheWordClockError)
{
    bca_param_fs_t fs{};
    // One byte carries both settings: 0x12 splits into clock 0x10 and pull 2. The non-zero pull
    // comes with the word clock error, and 0x10 on its own clears it again.
    fs.fs = 0x12;
    ASSERT_EQ(0u, device().set_ModelFs(&fs, &requestId));
    EXPECT_EQ(0x10, local().GetDanteWordClock());
    EXPECT_EQ(2, local().GetDanteWordClockPull());
    EXPECT_EQ(1, device().get_WrongWordClockState());
    EXPECT_EQ(1, errorCode(18));
    fs.fs = 0x10;
    ASSERT_EQ(0u, device().set_ModelFs(&fs, &requestId));
    EXPECT_EQ(0, device().get_WrongWordClockState());
    EXPECT_EQ(0, errorCode(18));
    // Code 18 has a second source. The sample rate is in order here, yet status 3 on one channel
    // raises the code again.
    ASSERT_EQ(0u, audio(7, 3));
    EXPECT_EQ(1, errorCode(18)) << "a clock error on a channel";
}

TEST_F(DanteDeviceControllerTest, ReportsWithAnotherValueKindOrAnUnknownMachineChangeNothing)
{
    bca_param_switch_mode_t mode{};
    // A report with value_kind 1 is accepted with 0 but leaves the mode at 0xFF, its value before
    // any report. The same struct with value_kind 0 is stored.
    mode.value_kind = 1;
    mode.mode = 1;
    ASSERT_EQ(0u, device().set_ModelSwitchMode(&mode, &requestId));
    EXPECT_EQ(0xFF, local().GetDanteSwitchMode());
    mode.value_kind = 0;
    ASSERT_EQ(0u, device().set_ModelSwitchMode(&mode, &requestId));
    EXPECT_EQ(1, local().GetDanteSwitchMode());

    bca_param_ipaddr_info_t ip{};
    // No record has this machine ID, and the report still returns 0: an unknown machine is no
    // error to the caller.
    ip.machine_id = 0x1777;
    ip.address[0] = 192;
    EXPECT_EQ(0u, device().set_ModelDeviceIpAddress(&ip, &requestId));
    ip.machine_id = 0;
    ip.port = 1;
    const uint8_t address[4] = {192, 168, 0, 7};
    std::memcpy(ip.address, address, 4);
    ip.subnet_mask = 24;
    ASSERT_EQ(0u, device().set_ModelDeviceIpAddress(&ip, &requestId));
    // The first address byte ends up lowest: 192 is 0xC0, 168 is 0xA8, then 0 and 7, which gives
    // 0x0700A8C0.
    EXPECT_EQ(0x0700A8C0u, local().GetDeviceIpAddress(1));
    EXPECT_EQ(24, local().GetDeviceSubnetMask(1));

    // Each pointer is checked by itself, and the log line names the method and the argument that
    // was NULL.
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, device().set_ModelSwitchMode(nullptr, &requestId)); });
    EXPECT_NE(std::string::npos,
              log.find("[ERROR][MODEL][DANTE][DEVICE] set_ModelSwitchMode : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n"));
    bca_param_latency_t latency{};
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, device().set_ModelLatency(&latency, nullptr)); });
    EXPECT_NE(std::string::npos, log.find("set_ModelLatency : INVALID ARGUMENT ITEM ( pRequestID = NULL )"));
}

TEST_F(DanteDeviceControllerTest, LinkChecksSetTheSlotCodesAndWarnOncePerChange)
{
    // With no link on either port code 16 is set and 17 stays clear, so a missing link is not also
    // reported as being alone.
    links(0, 0);
    EXPECT_EQ(1, errorCode(16));
    EXPECT_EQ(0, errorCode(17));
    links(1, 0);
    EXPECT_EQ(0, errorCode(16));
    EXPECT_EQ(1, errorCode(17)) << "linked but alone";
    // A listed remote device is what makes code 17 go away on the next check.
    listRemote(0x1001);
    // Link value 2 still counts as linked, so 16 stays clear, but it raises code 20 and its
    // warning.
    links(2, 0);
    EXPECT_EQ(0, errorCode(16));
    EXPECT_EQ(0, errorCode(17));
    EXPECT_EQ(1, errorCode(20));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYNC_DONOT_GIGA"));
    // Runs the check again with no new link report in between. The code stays set and the warning
    // count must not grow.
    ASSERT_EQ(0u, device().check_EtherLinkStatus());
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYNC_DONOT_GIGA")) << "raised on the change only";
    // Leaving the state re-arms the warning, so the next link value 2 counts as a new change.
    links(1, 0);
    EXPECT_EQ(0, errorCode(20));
    links(2, 0);
    EXPECT_EQ(2, warnings.count("WMID_DANTE_SYNC_DONOT_GIGA"));
}

TEST_F(DanteDeviceControllerTest, RedundantModeCodes)
{
    listRemote(0x1001);
    // The mode has to be set before the links, since the check inside links() reads it. The remote
    // entry above keeps code 17 out of the picture.
    ASSERT_EQ(0u, local().SetDanteSwitchMode(1));
    links(1, 0);
    EXPECT_EQ(1, errorCode(21));
    EXPECT_EQ(0, errorCode(22));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYNC_SECONDARY_ERROR"));
    // The two codes mirror each other: 21 stands for port 1 without a link, 22 for port 0 without
    // one.
    links(0, 1);
    EXPECT_EQ(0, errorCode(21));
    EXPECT_EQ(1, errorCode(22));
    links(1, 1);
    EXPECT_EQ(0, errorCode(22));
    // The same links (0, 1) that gave code 22 a moment ago give neither code in mode 0.
    ASSERT_EQ(0u, local().SetDanteSwitchMode(0));
    links(0, 1);
    EXPECT_EQ(0, errorCode(21));
    EXPECT_EQ(0, errorCode(22));
}

TEST_F(DanteDeviceControllerTest, LinkIndication)
{
    struct Case {
        uint8_t link0, link1, master0, master1, expected;
    };
    // Across these rows the result is 0 without any link, 2 when every linked port has master
    // value 1, and 1 when some linked port lacks it. So {1, 1, 1, 0} gives 1, because port 1 is
    // linked without a master, while {1, 0, 1, 0} gives 2, because port 1 doesn't count.
    const Case cases[] = {
        {1, 1, 1, 0, 1}, {1, 0, 1, 0, 2}, {1, 1, 0, 1, 1}, {0, 1, 0, 1, 2},
        {1, 1, 1, 1, 2}, {1, 0, 0, 0, 1}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Links are written straight into the model and masters go through the controller. Both
        // ports are set on every pass, so nothing carries over from the previous row.
        ASSERT_EQ(0u, info().SetEtherLinkStatus(0, c.link0));
        ASSERT_EQ(0u, info().SetEtherLinkStatus(1, c.link1));
        for (uint8_t port = 0; port < 2; ++port) {
            bca_param_clock_master_t master{};
            master.port = port;
            master.value = port == 0 ? c.master0 : c.master1;
            ASSERT_EQ(0u, device().set_ModelClockMaster(&master, &requestId));
        }
        EXPECT_EQ(c.expected, device().get_ModelDanteLinkStatus())
            << int(c.link0) << int(c.link1) << int(c.master0) << int(c.master1);
    }
}

TEST_F(DanteDeviceControllerTest, SettingsPollAsksOnceAndAgainAfterTheRetryTime)
{
    // Lets the test step past the retry time without waiting for it.
    zqtest::SteppedClock clock;
    ASSERT_EQ(0u, device().get_DanteSettingStatus());
    EXPECT_TRUE(drainRequests().empty()) << "nothing while no record is in state 0";

    ASSERT_EQ(0u, local().SetManageState(0));
    ASSERT_EQ(0u, device().get_DanteSettingStatus());
    // The order is part of the expectation, since the drained kinds are compared as a sequence.
    EXPECT_EQ((std::vector<uint32_t>{MODEL_UPDATE_GET_FS, MODEL_UPDATE_GET_LATENCY, MODEL_UPDATE_GET_BIT_DEPTH,
                                     MODEL_UPDATE_GET_SWITCH_MODE}),
              kindsOf(drainRequests()));
    // 0xFE marks a value as requested but not answered, which is what holds back the second poll
    // below.
    EXPECT_EQ(0xFE, local().GetDanteLatency());
    ASSERT_EQ(0u, device().get_DanteSettingStatus());
    EXPECT_TRUE(drainRequests().empty()) << "requested, not answered yet";

    // Latency is the one setting that gets an answer, so it is missing from the repeated requests.
    // Advancing by exactly the retry time is already enough to repeat the others.
    bca_param_latency_t latency{};
    latency.value = 10;
    ASSERT_EQ(0u, device().set_ModelLatency(&latency, &requestId));
    clock.advance(CModelDanteDeviceController::kSettingRetryMs);
    ASSERT_EQ(0u, device().get_DanteSettingStatus());
    EXPECT_EQ((std::vector<uint32_t>{MODEL_UPDATE_GET_FS, MODEL_UPDATE_GET_BIT_DEPTH, MODEL_UPDATE_GET_SWITCH_MODE}),
              kindsOf(drainRequests()))
        << "unanswered requests are made again";
}

TEST_F(DanteDeviceControllerTest, SettingsPollOfARemoteSlot)
{
    // A remote slot takes part in the poll once its record has a machine ID and state 0 and the
    // device is in the list.
    CGlobalDanteInfo* rack = model->GetInsRemoteDanteInfo(4);
    ASSERT_EQ(0u, rack->SetMachineID(0x1004));
    ASSERT_EQ(0u, rack->SetManageState(0));
    T_MODEL_UI_DEVICE_LIST entry{};
    entry.machineId = 0x1004;
    ASSERT_EQ(0u, info().SetDanteDeviceList(entry));
    ASSERT_EQ(0u, device().get_DanteSettingStatus());
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    // Lock status and AES67 are asked for here and were not for the local device.
    EXPECT_EQ((std::vector<uint32_t>{MODEL_UPDATE_GET_LOCK_STATUS, MODEL_UPDATE_GET_AES67, MODEL_UPDATE_GET_FS,
                                     MODEL_UPDATE_GET_LATENCY, MODEL_UPDATE_GET_SWITCH_MODE}),
              kindsOf(requests))
        << "no bit depth without capability 0x10";
    EXPECT_EQ(0x1004, requests[0].param.machine.machine);
    EXPECT_EQ(0xFE, rack->GetDanteLockState());
}

TEST_F(DanteDeviceControllerTest, GpioMacAndDdmReports)
{
    // Values are stored after masking: 0xFF with mask 0x0F leaves 0x0F, and 0xF0 with mask 0x30
    // leaves 0x30.
    bca_param_gpio_status_t gpio{};
    gpio.in_values = 0xFF;
    gpio.in_mask = 0x0F;
    gpio.out_values = 0xF0;
    gpio.out_mask = 0x30;
    ASSERT_EQ(0u, device().set_ModelGpioStatus(&gpio, &requestId));
    EXPECT_EQ(0x0Fu, local().GetGpioIn());
    EXPECT_EQ(0x30u, local().GetGpioOut());

    bca_param_macaddr_t mac{};
    const uint8_t a[6] = {0x00, 0xA0, 0xDE, 1, 2, 3};
    std::memcpy(mac.mac[0], a, 6);
    ASSERT_EQ(0u, device().set_ModelDeviceMacAddress(&mac, &requestId));
    uint8_t stored[6] = {};
    ASSERT_EQ(0u, info().GetMACAddress(0, stored));
    EXPECT_EQ(0, std::memcmp(stored, a, 6));
    EXPECT_EQ(0, warnings.count("WMID_DANTE_SYS_MACADDR_ERR")) << "no prefix set: not checked";
    const uint8_t prefix[3] = {0x00, 0x1C, 0x2D};
    // From here on the first three bytes are compared. 00 A0 DE differs from 00 1C 2D, so the same
    // address that passed silently before now warns.
    device().setMakerMacPrefix(prefix);
    ASSERT_EQ(0u, device().set_ModelDeviceMacAddress(&mac, &requestId));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYS_MACADDR_ERR"));

    bca_param_ddm_domain_t domain{};
    domain.domain_kind = 1;
    domain.uuid[15] = 9;
    ASSERT_EQ(0u, device().set_ModelDdmDomain(&domain, &requestId));
    EXPECT_EQ(1, local().GetDdmDomainKind());
    EXPECT_EQ(9, local().GetDdmDomainUuid()[15]);
}

TEST_F(DanteDeviceControllerTest, SpeakerGpioInputsReachTheStatusModel)
{
    // The status model is a singleton that outlives the test, so it is initialised before use and
    // again at the end to keep this set-up out of other tests.
    CSlotSetupUiInfo_HL12R* status = CSlotSetupUiInfo_HL12R::getInstance();
    status->Initialize();
    IQHSStatusInfo* record = status->GetInsQHSStatusInfo(ESlotSetupDataTargetIndex(SLOT_TARGET_QHS_1 + 3));
    ASSERT_EQ(0u, record->SetMachineID(0x1033));
    ASSERT_EQ(0u, record->SetQuickConfigStatus(2));
    ASSERT_EQ(0u, status->GetInsZqStatusInfo()->SetQhsQuickConfigStatus(2));
    ASSERT_EQ(0u, status->AcceptDeviceChange(SLOT_TARGET_QHS_ALL));
    struct Observer : IDataChangedObserver {
        uint32_t onDataChanged(ESlotSetupDataTargetIndex t, ESlotSetupDataDataIndex d) override
        {
            seen.emplace_back(t, d);
            return 0;
        }
        uint32_t onDeviceChanged(ESlotSetupDataTargetIndex) override { return 0; }
        std::vector<std::pair<uint32_t, uint32_t>> seen;
    } observer;
    // Registered after the device change was accepted, so that step can't add entries to the
    // observed list.
    ASSERT_EQ(0u, status->EntryCallback(observer));
    CGlobalDanteInfo* speaker = model->GetInsRemoteDanteInfo(0);
    ASSERT_EQ(0u, speaker->SetMachineID(0x1033));
    bca_param_gpio_status_t gpio{};
    gpio.machine_id = 0x1033;
    gpio.in_values = 0x8;  // input 3: mute
    gpio.in_mask = 0xF;
    ASSERT_EQ(0u, device().set_ModelGpioStatus(&gpio, &requestId));
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{5, SLOT_DATA_GPI_MUTE}}), observer.seen)
        << "listed first: target 5";
    ASSERT_EQ(0u, device().set_ModelGpioStatus(&gpio, &requestId));
    EXPECT_EQ(1u, observer.seen.size()) << "unchanged inputs";
    // Input 3 drops as input 2 rises. Each changed input is notified separately, so the count goes
    // from 1 to 3.
    gpio.in_values = 0x4;
    ASSERT_EQ(0u, device().set_ModelGpioStatus(&gpio, &requestId));
    EXPECT_EQ(3u, observer.seen.size()) << "alert on and mute off";
    // The observer lives on this stack frame; it has to be removed before the function returns, or
    // the singleton would keep a dangling reference.
    ASSERT_EQ(0u, status->ClearCallback(observer));
    status->Initialize();
}

TEST_F(DanteDeviceControllerTest, DiagnosisRecordsOfKinds2And4Only)
{
    CModelDanteDiagController& diag = *model->GetInsDanteDiagController();
    bca_param_bklyn_diag_info_t out{};
    // A non-zero start value proves that the getter writes 0 itself and doesn't merely leave the
    // struct alone.
    out.value = 77;
    ASSERT_EQ(0u, diag.get_ModelDiagBklynDiagInfo(&out, 4));
    EXPECT_EQ(0, out.value) << "zero before any report";
    // Kind 3 with value 5 is refused. The same value is accepted below once the kind is 2.
    bca_param_bklyn_diag_info_t report{0, 3, 5};
    EXPECT_EQ(0x80000000u, diag.set_ModelDiagBklynDiagInfo(&report, &requestId));
    report.kind = 2;
    ASSERT_EQ(0u, diag.set_ModelDiagBklynDiagInfo(&report, &requestId));
    ASSERT_EQ(0u, diag.get_ModelDiagBklynDiagInfo(&out, 2));
    EXPECT_EQ(5, out.value);
    // Kinds 2 and 4 have separate records, so the report of kind 2 must not show up here.
    ASSERT_EQ(0u, diag.get_ModelDiagBklynDiagInfo(&out, 4));
    EXPECT_EQ(0, out.value) << "kind 3 changed nothing";
    EXPECT_EQ(0x80000000u, diag.get_ModelDiagBklynDiagInfo(&out, 3));

    bca_param_device_t dev{};
    dev.machine_id = 0x1001;
    dev.board_kind = 4;
    ASSERT_EQ(0u, diag.set_ModelDiagDeviceInfo(&dev, &requestId));
    // 0xFF is the value before any report; the remote report returned 0 but left it in place.
    EXPECT_EQ(0xFF, model->GetInsDanteDiagInfo()->boardKind()) << "remote devices are not diagnosed";
    dev.machine_id = 0;
    dev.tx_count = 64;
    dev.rx_count = 32;
    ASSERT_EQ(0u, diag.set_ModelDiagDeviceInfo(&dev, &requestId));
    EXPECT_EQ(4, model->GetInsDanteDiagInfo()->boardKind());
    EXPECT_EQ(64, model->GetInsDanteDiagInfo()->transmitPorts());
    EXPECT_EQ(32, model->GetInsDanteDiagInfo()->receivePorts());
}

}  // namespace
