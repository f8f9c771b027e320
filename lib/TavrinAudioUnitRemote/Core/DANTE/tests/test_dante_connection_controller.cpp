/*
 * Exercises the connection controller by feeding it the reports and answers a Dante network would
 * give and then looking at the device list, the remote slots, the queued requests and the log. A
 * device is first listed, then identified through numbered stages, and finally admitted to a
 * remote slot by check_ManageDanteDeviceDetect. The controller moves on when it is called, so the
 * tests stand in for the periodic passes by calling it repeatedly. Requests pile up until they are
 * drained, which is why preparation steps end with a drain.
 */
#include "DanteTestSupport.h"

namespace {

using namespace dantetest;

// Adds short ways to report a device list and to bring one device to full identification.
class DanteConnectionTest : public DanteModelTest {
protected:
    CModelDanteConnectionController& conn() { return *model->GetInsDanteConnectionController(); }
    // A member and not a literal, because the controller takes the request id by address and
    // refuses null.
    const uint16_t requestId = 0;

    struct Listed {
        uint16_t machine;
        uint16_t status;
        const char* label;
    };
    // Builds a device list in the given order and passes it to the controller. The order counts,
    // since a device at list index 0 is treated differently when it departs.
    uint32_t report(std::initializer_list<Listed> devices)
    {
        auto list = std::make_unique<bca_param_dev_list_t>();
        // The zero fill also sets count to 0, on which the counting in the loop relies.
        std::memset(list.get(), 0, sizeof(*list));
        for (const Listed& d : devices) {
            bca_dev_list_entry_t& e = list->entry[list->count++];
            e.machine_id = d.machine;
            e.status = d.status;
            label(e.label, d.label);
        }
        return conn().set_ModelDeviceList(list.get(), &requestId);
    }
    uint8_t stage(uint16_t machine)
    {
        // The filler shows up in the caller's comparison if no stage was written.
        uint8_t value = 0xEE;
        EXPECT_EQ(0u, info().GetDeviceRequestStage(machine, value));
        return value;
    }
    // The search returns an index of kDeviceListNum or more for an unknown machine.
    bool listed(uint16_t machine) { return info().SearchDanteDeviceListIndex(machine) < kDeviceListNum; }

    // Runs a listed rack through monitor, browse, capability and
    // manufacturer answers up to stage 6.
    void identify(uint16_t machine, const char* modelName, uint32_t capability = kCapabilityManufacturer)
    {
        // The device must already be listed and waiting at stage 1. The pass asks for monitoring
        // (2), then the answers to monitoring (3), browsing (4), capability (5) and manufacturer
        // (6) each move it one stage. A failed ASSERT leaves this helper but not the calling test,
        // which goes on.
        ASSERT_EQ(0u, conn().request_DanteDeviceControl(true));
        ASSERT_EQ(2, stage(machine));
        bca_param_machine_yesno_t yes{machine, 1};
        ASSERT_EQ(0u, conn().update_MonitorExtDevice(&yes, &requestId, true));
        ASSERT_EQ(3, stage(machine));
        bca_param_browsing_result_t done{machine, 1};
        ASSERT_EQ(0u, conn().update_CompBrowsing(&done, &requestId));
        ASSERT_EQ(4, stage(machine));
        bca_param_capability_t cap{};
        cap.machine_id = machine;
        cap.capability = capability;
        (void)conn().set_ModelCapability(&cap, &requestId);
        ASSERT_EQ(5, stage(machine));
        bca_param_manf_t manf{};
        manf.machine_id = machine;
        label(manf.model_name, modelName);
        // The version that the admission test later expects to find in the rack's slot.
        manf.version = bca_version_short_t{1, 2, 3};
        (void)conn().set_ModelManufacturer(&manf, &requestId);
        ASSERT_EQ(6, stage(machine));
        // Drops the requests of the identification, so the caller's next drain shows those of its
        // own steps.
        drainRequests();
    }
};

TEST_F(DanteConnectionTest, VersionCodeAndStatusConversion)
{
    // The major gets 0x80 added (0x84), 13 is split into its decimal digits 1 and 3, and the last
    // part fills the top byte.
    EXPECT_EQ(0x02030184u, CModelDanteConnectionController::makeUpdateVer(4, 13, 2));
    EXPECT_EQ(0x100u, CModelDanteConnectionController::makeUpdateVer(0x80, 0, 0)) << "a major of 0x80 carries into byte 1";
    struct Case {
        uint16_t status;
        uint8_t state;
    };
    // The last two rows add a high bit to the good status 2: with 0x1000 it converts to 1 like a
    // bad status, with 0x2000 it stays 0.
    const Case cases[] = {{1, 6}, {2, 0}, {4, 5}, {3, 1}, {0, 1}, {0x1002, 1}, {0x2002, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.state, CModelDanteConnectionController::convert_DanteDeviceStatus(c.status)) << c.status;
    }
}

TEST_F(DanteConnectionTest, UnitIdLabels)
{
    struct Case {
        const char* a;
        const char* b;
        uint8_t match;
    };
    // A match needs J and three hexadecimal digits, equal in both labels; what follows is ignored.
    // G lies just past F and the slash just before 0, so these rows probe the edges of the digit
    // check.
    const Case cases[] = {
        {"J01A-Rack", "J01A-Other", 1}, {"J01A-Rack", "J01B-Rack", 0}, {"JG1A-Rack", "JG1A-Rack", 0},
        {"K01A-Rack", "K01A-Rack", 0},  {"J0/A-Rack", "J0/A-Rack", 0}, {"JFFF", "JFFF", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        uint8_t a[32], b[32];
        label(a, c.a);
        label(b, c.b);
        EXPECT_EQ(c.match, CModelDanteConnectionController::check_IsMatchJxxxDeviceLabel(a, b)) << c.a << " " << c.b;
    }
    uint8_t name[32];
    // The answer is 2 for a speaker, 1 for a rack and 0 for an unsupported name. Dropping the -E
    // is enough to make a rack name unsupported.
    label(name, "QHS30-E");
    EXPECT_EQ(2, CModelDanteConnectionController::check_IsMatchSupportedDevice(name));
    label(name, "Qvi2412-E");
    EXPECT_EQ(1, CModelDanteConnectionController::check_IsMatchSupportedDevice(name));
    label(name, "Qvi2412");
    EXPECT_EQ(0, CModelDanteConnectionController::check_IsMatchSupportedDevice(name));
    // isSpeakerDevice returns 0 for a match, the way strcmp does, so it must not be read as a
    // plain yes or no.
    EXPECT_EQ(0, CModelDanteConnectionController::isSpeakerDevice("QHS-E"));
    EXPECT_NE(0, CModelDanteConnectionController::isSpeakerDevice("Qvi2412-E"));
}

TEST_F(DanteConnectionTest, FullNetworkOf128IsAcceptedAndMoreIsRefused)
{
    auto list = std::make_unique<bca_param_dev_list_t>();
    std::memset(list.get(), 0, sizeof(*list));
    // The ids run from 0x1001 to 0x1001 + 127 = 0x1080, which fills the list to its last permitted
    // entry.
    list->count = 128;
    for (uint16_t i = 0; i < 128; ++i) {
        list->entry[i].machine_id = uint16_t(0x1001 + i);
        list->entry[i].status = 2;
    }
    EXPECT_EQ(0u, conn().set_ModelDeviceList(list.get(), &requestId));
    EXPECT_TRUE(listed(0x1001));
    EXPECT_TRUE(listed(0x1080)) << "the 128th device";
    EXPECT_EQ(1, stage(0x1080));

    // Raising count alone is enough: the refusal depends on the number and not on the contents of
    // a further entry.
    list->count = 129;
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, conn().set_ModelDeviceList(list.get(), &requestId)); });
    EXPECT_NE(std::string::npos, log.find("set_ModelDeviceList : DEVICE_LIST_NUM_OVER"));
    std::string missing = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, conn().set_ModelDeviceList(nullptr, &requestId)); });
    EXPECT_NE(std::string::npos, missing.find("set_ModelDeviceList : INVALID ARGUMENT ITEM ( pRecvParam = NULL )"));
    missing = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, conn().set_ModelDeviceList(list.get(), nullptr)); });
    EXPECT_NE(std::string::npos, missing.find("INVALID ARGUMENT ITEM ( pRequestID = NULL )"));
}

TEST_F(DanteConnectionTest, DeparturesAndStatusLogs)
{
    std::string log = zqtest::captureLog([&] {
        // The flags combine with the basic status: 0x1004 is 4 with the duplicate bit and logs
        // both messages, and 0x20 | 2 is a connected device with a user error. An ASSERT inside
        // the lambda leaves the lambda, not the test.
        ASSERT_EQ(0u, report({{0x1001, 2, "J001-A"}, {0x1002, 0x1004, "J002-B"}, {0x1003, 0x20 | 2, "J003"}}));
    });
    EXPECT_NE(std::string::npos, log.find("DANTE_DEVICE_EMERGENCY_CONNECTED!!(MachineID=1002)"));
    EXPECT_NE(std::string::npos, log.find("DANTE_NETWORK_DUPLICATE_ID!!(MachineID=1002)"));
    EXPECT_NE(std::string::npos, log.find("DANTE_DEVICE_USER_ERROR!!(MachineID=1003)"));
    EXPECT_EQ(0, info().SearchDanteDeviceListIndex(0x1001));
    EXPECT_EQ(0, stage(0x1002)) << "a duplicate id is not asked for";

    // At list index 0 a departed device keeps its entry, elsewhere it goes.
    ASSERT_EQ(0u, report({{0x1001, 0, ""}, {0x1003, 0, ""}}));
    EXPECT_TRUE(listed(0x1001));
    EXPECT_FALSE(listed(0x1003));
}

// The slots are filled by hand, without identification, so that one report meets two occupied
// slots. The waiting device comes first in it, which would hide the second one's departure if
// processing stopped there.
TEST_F(DanteConnectionTest, ReportIsProcessedPastAStatusThatAsksForIdentification)
{
    CGlobalDanteInfo* first = model->GetInsRemoteDanteInfo(0);
    CGlobalDanteInfo* second = model->GetInsRemoteDanteInfo(1);
    ASSERT_EQ(0u, first->SetMachineID(0x1001));
    ASSERT_EQ(0u, first->SetManageState(0));
    ASSERT_EQ(0u, second->SetMachineID(0x1002));
    ASSERT_EQ(0u, second->SetManageState(0));
    uint8_t name[32];
    label(name, "Qvi2412-E");
    ASSERT_EQ(0u, second->SetModelName(name));
    ASSERT_EQ(0u, report({{0x1001, 2, "A"}, {0x1002, 2, "B"}}));
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, report({{0x1001, 1, "A"}, {0x1002, 0, "B"}})); });
    EXPECT_EQ(1, first->GetManageState()) << "status 1 converts to 6: waiting";
    EXPECT_EQ(0xFFFF, second->GetMachineID()) << "the departure after it is still seen";
    EXPECT_FALSE(listed(0x1002));
}

// A device that never answers the monitor request must not be waited for without end.
TEST_F(DanteConnectionTest, SilentDeviceIsGivenUpOnTheTenthPass)
{
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Rack"}}));
    ASSERT_EQ(0u, conn().request_DanteDeviceControl(false));
    EXPECT_TRUE(drainRequests().empty()) << "monitoring not allowed yet";
    ASSERT_EQ(0u, conn().request_DanteDeviceControl(true));
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_SET_MONITOR), requests[0].kind);
    EXPECT_EQ(1, requests[0].param.value.value);
    // These nine passes leave the stage at 2. The drain after the next pass finds a single
    // request, so waiting does not repeat the monitor request.
    for (int pass = 1; pass <= 9; ++pass) {
        ASSERT_EQ(0u, conn().request_DanteDeviceControl(true));
        ASSERT_EQ(2, stage(0x1001)) << pass;
    }
    ASSERT_EQ(0u, conn().request_DanteDeviceControl(true));
    // Stage 7 is the given-up state, and the last request carries value 0 to switch off the
    // monitoring that value 1 asked for.
    EXPECT_EQ(7, stage(0x1001));
    requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_SET_MONITOR), requests[0].kind);
    EXPECT_EQ(0, requests[0].param.value.value) << "monitoring stopped";
}

// A new report takes a device from stage 2 back to 1, so the next pass asks for monitoring again.
TEST_F(DanteConnectionTest, ADeviceListReportSendsAWaitingDeviceBackToMonitoring)
{
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Rack"}}));
    ASSERT_EQ(0u, conn().request_DanteDeviceControl(true));
    ASSERT_EQ(2, stage(0x1001));
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Rack"}}));
    EXPECT_EQ(1, stage(0x1001));
    drainRequests();
    ASSERT_EQ(0u, conn().request_DanteDeviceControl(true));
    EXPECT_EQ(std::vector<uint32_t>{MODEL_UPDATE_SET_MONITOR}, kindsOf(drainRequests()));
    bca_param_machine_yesno_t no{0x1001, 0};
    // The last argument tells whether a retry is allowed; with false the negative answer leads
    // straight to stage 7.
    ASSERT_EQ(0u, conn().update_MonitorExtDevice(&no, &requestId, false));
    EXPECT_EQ(7, stage(0x1001)) << "a refusal without retry is final";
}

// Follows one rack from identification into slot 0 and out again.
TEST_F(DanteConnectionTest, AdmissionOfARackAndItsReleaseAfterThreeBadPasses)
{
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Qvi"}}));
    identify(0x1001, "Qvi2412-E");
    // With false the fully identified device stays outside the slots, and it is still available to
    // the next call with true.
    ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(false));
    EXPECT_EQ(nullptr, model->GetInsDanteInfoByMachineID(0x1001)) << "admission not allowed";
    std::string log = zqtest::captureLog([&] { ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true)); });
    CGlobalDanteInfo* rack = model->GetInsDanteInfoByMachineID(0x1001);
    ASSERT_NE(nullptr, rack);
    EXPECT_EQ(model->GetInsRemoteDanteInfo(0), rack);
    EXPECT_EQ(0, rack->GetManageState());
    EXPECT_STREQ("Qvi2412-E", reinterpret_cast<const char*>(rack->GetModelName()));
    // Admission itself asks for the device information and then the capability, in this order. The
    // log line below prints the machine id in decimal: 4097 is 0x1001.
    EXPECT_EQ((std::vector<uint32_t>{MODEL_UPDATE_GET_DEVICE_INFO, MODEL_UPDATE_GET_CAPABILITY}), kindsOf(drainRequests()));
    EXPECT_NE(std::string::npos, log.find("get dante device info( Machine ID = 4097 )"));

    bca_param_device_t device{};
    device.machine_id = 0x1001;
    device.rx_count = 24;
    device.tx_count = 12;
    ASSERT_EQ(0u, conn().set_ModelDeviceInfo(&device, &requestId));
    EXPECT_EQ(24, rack->GetInputNum());
    EXPECT_EQ(12, rack->GetOutputNum());
    // The version comes from the manufacturer answer given before admission, so it must have been
    // carried over from the device list into the slot.
    EXPECT_EQ(CModelDanteConnectionController::makeUpdateVer(1, 2, 3), rack->GetModelVersion());

    // Bad status: three passes later the slot is free.
    ASSERT_EQ(0u, report({{0x1001, 3, "J001-Qvi"}}));
    // The bad report alone starts the countdown at 0x10. Each pass then moves it on, 0x20 and
    // 0x40, and the third frees the slot and drops the list entry.
    EXPECT_EQ(0x10, rack->GetManageState());
    ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true));
    EXPECT_EQ(0x20, rack->GetManageState());
    ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true));
    EXPECT_EQ(0x40, rack->GetManageState());
    ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true));
    EXPECT_EQ(0xFFFF, rack->GetMachineID()) << "freed on the third pass";
    EXPECT_FALSE(listed(0x1001));
}

// The countdown is interrupted after one pass, at 0x20.
TEST_F(DanteConnectionTest, GoodStatusDuringTheCountdownRestoresTheState)
{
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Qvi"}}));
    identify(0x1001, "Qvi2412-E");
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true)); });
    CGlobalDanteInfo* rack = model->GetInsDanteInfoByMachineID(0x1001);
    ASSERT_NE(nullptr, rack);
    ASSERT_EQ(0u, report({{0x1001, 3, "J001-Qvi"}}));
    ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true));
    EXPECT_EQ(0x20, rack->GetManageState());
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Qvi"}}));
    // The good report restores state 0 by itself, with no further pass in between.
    EXPECT_EQ(0, rack->GetManageState());
}

// Each remote slot is occupied by hand with a rack of its own id, from 0x1500 up, so the
// identified rack finds no place.
TEST_F(DanteConnectionTest, FullSlotsWarnOnceUntilASlotIsFree)
{
    for (uint8_t slot = 0; slot < kRemoteSlotNum; ++slot) {
        uint8_t name[32];
        label(name, "Wuq4836-E");
        ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(slot)->SetModelName(name));
        ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(slot)->SetMachineID(uint16_t(0x1500 + slot)));
    }
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-Qvi"}}));
    identify(0x1001, "Qvi2412-E");
    // Repeated passes meet the same full slots, and the warning must still be counted once.
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true));
    }
    EXPECT_EQ(1, warnings.count("WMID_DANTE_OVER_MAXIMUM_DEVICE")) << "raised when the slots became full only";
    // Initializing a slot frees it. The rack that was turned away is still identified, so the next
    // pass admits it to exactly this slot.
    model->GetInsRemoteDanteInfo(7)->Initialize();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true)); });
    EXPECT_EQ(model->GetInsRemoteDanteInfo(7), model->GetInsDanteInfoByMachineID(0x1001));
}

// The device information alone, with board kind 1, takes the device to stage 6 and gives it the
// model name DVS. Browsing, capability and manufacturer answers are not needed.
TEST_F(DanteConnectionTest, VirtualSoundcardIsIdentifiedWithoutManufacturerAndThenLetGo)
{
    ASSERT_EQ(0u, report({{0x1009, 2, "laptop"}}));
    bca_param_device_t device{};
    device.machine_id = 0x1009;
    device.board_kind = 1;
    ASSERT_EQ(0u, conn().set_ModelDeviceInfo(&device, &requestId));
    EXPECT_EQ(6, stage(0x1009));
    T_MODEL_UI_DEVICE_LIST entry{};
    ASSERT_EQ(0u, info().GetDanteDeviceList(uint16_t(0x1009), entry));
    EXPECT_STREQ("DVS", reinterpret_cast<const char*>(entry.modelName));
    drainRequests();
    // Such a device gets no slot: the single request is the one with value 0 that ends its
    // monitoring.
    ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true));
    const std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_SET_MONITOR), requests[0].kind);
    EXPECT_EQ(0, requests[0].param.value.value);
}

// Two racks carry the same unit id J001 in their labels. They count as duplicates when the model
// is the same too, so the test gives the second one its model name separately.
TEST_F(DanteConnectionTest, UnitIdDuplicatesOfTheSameModel)
{
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-RackA"}, {0x1002, 2, "J001-RackB"}}));
    identify(0x1001, "Qvi2412-E");
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true)); });
    CGlobalDanteInfo* rack = model->GetInsDanteInfoByMachineID(0x1001);
    ASSERT_NE(nullptr, rack);
    // The second rack, same model and unit id, is identified too.
    uint8_t name[32];
    label(name, "Qvi2412-E");
    ASSERT_EQ(0u, info().UpdateDanteModelName(0x1002, name));
    const std::string log = zqtest::captureLog([&] { ASSERT_EQ(0u, conn().check_DuplexIdDevice(rack)); });
    // State 3 marks the duplicate while the rack keeps its slot; the log gives its machine id in
    // decimal.
    EXPECT_EQ(3, rack->GetManageState());
    EXPECT_NE(std::string::npos, log.find("UNIT ID duplicate( Machine ID = 4097 )"));
    // With J002 the unit ids differ. The recheck does not return the rack to state 0 but releases
    // its slot.
    label(name, "J002-RackB");
    ASSERT_EQ(0u, info().UpdateDanteDeviceLabel(0x1002, name));
    ASSERT_EQ(0u, conn().check_DuplexIdDevice(rack));
    EXPECT_EQ(0xFFFF, rack->GetMachineID()) << "the duplicate went away: the slot is freed";
}

TEST_F(DanteConnectionTest, SpeakerDeviceInfoAsksForItsLabelsInBlocks)
{
    ASSERT_EQ(0u, report({{0x1001, 2, "J001-QHS"}}));
    identify(0x1001, "QHS30-E");
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, conn().check_ManageDanteDeviceDetect(true)); });
    drainRequests();
    bca_param_device_t device{};
    device.machine_id = 0x1001;
    // More than one block of 32 is needed: channels 0-31 go into the first request and the
    // remaining 8, starting at 32, into the second.
    device.rx_count = 40;
    ASSERT_EQ(0u, conn().set_ModelDeviceInfo(&device, &requestId));
    const std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(32, requests[0].param.chLabelMulti.count);
    EXPECT_EQ(32, requests[1].param.chLabelMulti.first);
    EXPECT_EQ(8, requests[1].param.chLabelMulti.count);
}

// A remote device's lock and AES67 support count only if the card's own module has the same
// capability, so the same answer is given before and after the card gains both.
TEST_F(DanteConnectionTest, CapabilityOfARemoteDeviceFollowsTheCardsOwn)
{
    CGlobalDanteInfo* rack = model->GetInsRemoteDanteInfo(0);
    ASSERT_EQ(0u, rack->SetMachineID(0x1001));
    ASSERT_EQ(0u, report({{0x1001, 2, "J001"}}));
    bca_param_capability_t cap{};
    cap.machine_id = 0x1001;
    cap.capability = kCapabilityDeviceLock | kCapabilityAes67;
    cap.fs_flags = 3;
    ASSERT_EQ(0u, conn().set_ModelCapability(&cap, &requestId));
    EXPECT_EQ(2, rack->GetDanteLockState()) << "the card's module has no device lock";
    EXPECT_EQ(0, rack->GetAES67Mode());
    ASSERT_EQ(0u, local().SetModelCapability(kCapabilityDeviceLock | kCapabilityAes67));
    // Clears the states of the first round so that they cannot pass for results of the second. It
    // also drops the machine id, which must be set again for the answer to find the slot.
    rack->Initialize();
    ASSERT_EQ(0u, rack->SetMachineID(0x1001));
    ASSERT_EQ(0u, conn().set_ModelCapability(&cap, &requestId));
    // 0xFF replaces the fixed 2 and 0 of the first round once both ends have the capability.
    EXPECT_EQ(0xFF, rack->GetDanteLockState());
    EXPECT_EQ(0xFF, rack->GetAES67Mode());
    T_MODEL_UI_DEVICE_LIST entry{};
    ASSERT_EQ(0u, info().GetDanteDeviceList(uint16_t(0x1001), entry));
    EXPECT_EQ(3, entry.fsFlags);
    // This machine is neither in the device list nor in a slot, so its answer is refused.
    cap.machine_id = 0x1777;
    (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, conn().set_ModelCapability(&cap, &requestId)); });
}

TEST_F(DanteConnectionTest, MonitoredDevicesCountConnectedRemoteEntries)
{
    // Machine id 0, the card itself, is left out, and status 1 does not count as connected. Status
    // 0x12 still contains the connected value 2, so 0x1001 and 0x1003 make two.
    ASSERT_EQ(0u, report({{0, 2, "card"}, {0x1001, 2, "A"}, {0x1002, 1, "B"}, {0x1003, 0x12, "C"}}));
    // Starts at a wrong value to show that the call sets the count and does not add to it.
    uint32_t count = 99;
    ASSERT_EQ(0u, conn().get_MonitoringDeviceNum(count));
    EXPECT_EQ(2u, count);
}

}  // namespace
