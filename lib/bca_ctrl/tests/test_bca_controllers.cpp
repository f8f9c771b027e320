/*
 * Drives the device, connection, switch, patch and diagnosis controllers and checks what each call
 * leaves in the work record: the kind, the request id and the parameters. A request_ method fills
 * the record and sends it; an update_ method takes an answer's parameters, stores what it learns
 * and may send a follow-up. The controllers meet in the shared local info, whose capability flags,
 * wanted items and startup flags decide what may be sent, so the tests set these before the call.
 * Refusals by the library are brought about by dropping the alive line or setting its state to
 * BCA_STATE_INITIAL.
 */
#include "AcceptingLibrary.h"

#include "bca_ctrl/BcaSeqConnectionController.h"
#include "bca_ctrl/BcaSeqDeviceController.h"
#include "bca_ctrl/BcaSeqNetSwController.h"
#include "bca_ctrl/BcaSeqPatchController.h"
#include "zqtest/LogCapture.h"

#include <string>

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

// The controllers are members and so are built anew for each test, whereas local() hands out one
// shared instance whose flags and items the controllers read.
class ControllerTest : public AcceptingLibraryTest {
protected:
    static CBcaLocalInfo* local() { return GetInsBcaLocalInfo(); }
    static T_MODEL_POWERON_SET_ITEMS items()
    {
        T_MODEL_POWERON_SET_ITEMS i;
        (void)local()->GetModelPowerOnSetInfo(&i);
        return i;
    }
    // The items are stored as one block. Callers therefore fetch them with items(), change a field
    // and write the whole back; starting from an empty struct would overwrite the other wishes. A
    // failed ASSERT leaves this helper, not the test that called it.
    static void setItems(const T_MODEL_POWERON_SET_ITEMS& i) { ASSERT_EQ(0u, local()->SetModelPowerOnSetInfo(&i)); }
    static void setLabel(const char* text)
    {
        uint8_t label[32] = {};
        // Copies at most 32 characters. A shorter text is padded with zeros, and a full one has no
        // terminator.
        std::memcpy(label, text, std::min<size_t>(std::strlen(text), 32));
        (void)local()->SetDeviceLabel(label);
    }
    static std::string labelOf(const T_DANTE_UPDATE_INFO& w)
    {
        // Bounded by strnlen because a label of 32 characters fills its field without a closing
        // zero.
        return std::string(reinterpret_cast<const char*>(w.param.dev_label.label),
                           strnlen(reinterpret_cast<const char*>(w.param.dev_label.label), 32));
    }
    // Neither value is a usable id: 0 is what a record holds when nothing was sent, 0xFFFF is the
    // mark of a request not issued.
    static bool issued(const T_DANTE_UPDATE_INFO& w) { return w.requestId != 0 && w.requestId != 0xFFFF; }

    CBcaSeqDeviceController dev;
    CBcaSeqConnectionController conn;
    CBcaSeqNetSwController netsw;
    CBcaSeqPatchController patch;
};

TEST_F(ControllerTest, TheFactoryLabelBecomesTheConsoleLabel)
{
    const uint8_t mac[6] = {0x02, 0x00, 0x00, 0x0a, 0x0b, 0x0c};
    ASSERT_EQ(0u, local()->SetMacAddr(0, mac));
    // The digits at the end are the last three bytes of the address set above, and they must still
    // end the new label.
    setLabel("BKLYN-II-0a0b0c");
    T_DANTE_UPDATE_INFO w = work();
    ASSERT_EQ(0u, dev.request_SetDeviceLabel(&w, 0, 0));
    EXPECT_EQ(17, w.kind);
    EXPECT_TRUE(issued(w));
    EXPECT_EQ("J000-Jolvar-HL12-R-0a0b0c", labelOf(w));

    // A label of the console's form is already right; an empty one waits.
    for (const char* same : {"J000-Stage Left", ""}) {
        setLabel(same);
        w = work();
        // A marker no request uses. The call returns 0 whether or not it sends, so only an
        // unchanged kind shows that nothing went out.
        w.kind = 0x1234;
        EXPECT_EQ(0u, dev.request_SetDeviceLabel(&w, 0, 0)) << same;
        EXPECT_EQ(0x1234, w.kind) << same << ": nothing sent";
    }
    EXPECT_EQ(0x80000000u, dev.request_SetDeviceLabel(&w, 0, 1));
    EXPECT_EQ(0x80000000u, dev.request_SetDeviceLabel(&w, 1, 0));
}

// A new label of the full 32 characters is sent in a work record used
// before: nothing of the earlier request is read as a 33rd character.
TEST_F(ControllerTest, AFullLengthLabelGoesOutInAReusedRecord)
{
    // Five characters of prefix, 26 letters and one digit make exactly 32. The prefix J001 becomes
    // J000 and the other 27 characters stay, so the length does not change.
    setLabel("J001-abcdefghijklmnopqrstuvwxyz0");
    T_DANTE_UPDATE_INFO w = work();
    // Non-zero bytes throughout, so that no accidental zero behind the label can end it.
    std::memset(&w.param, 0xA5, sizeof(w.param));
    ASSERT_EQ(0u, dev.request_SetDeviceLabel(&w, 0, 0));
    EXPECT_TRUE(issued(w));
    EXPECT_EQ("J000-abcdefghijklmnopqrstuvwxyz0", labelOf(w));
}

TEST_F(ControllerTest, VersionTexts)
{
    const struct {
        unsigned short version;
        const char* text;
    } cases[] = {{0x1234, "r1.23e"}, {0x1230, "V1.23"}, {0x0005, ""}, {0x2901, "r2.90b"}};
    for (const auto& c : cases) {
        // Starts with a character in it, so the empty case passes only if the terminator is really
        // written.
        char text[17] = {'x'};
        CBcaSeqDeviceController::versionText(c.version, text, sizeof(text));
        EXPECT_STREQ(c.text, text) << std::hex << c.version;
    }
    T_DANTE_UPDATE_INFO w = work();
    EXPECT_EQ(0x80000000u, dev.request_SetManufacturer(&w, 0, 0xFFFF));
    ASSERT_EQ(0u, dev.request_SetManufacturer(&w, 0, 0x1234));
    const auto* r = reinterpret_cast<const bca_param_manf_set_t*>(&w.param);
    EXPECT_EQ(1, r->major);
    // 23 in decimal, from the hex digits 2 and 3; taking the byte 0x23 as it is would give 35.
    EXPECT_EQ(23, r->minor);
    EXPECT_EQ(4, r->revision);
    EXPECT_STREQ("HL12-R", reinterpret_cast<const char*>(r->model_name));
    // Seven bytes, so that the terminator after the six characters is compared too.
    EXPECT_EQ(0, std::memcmp(r->version_text, "r1.23e", 7));
}

TEST_F(ControllerTest, CapabilityGuardsSendTheReadInstead)
{
    // Flags 0x80: the module has not reported yet.
    T_DANTE_UPDATE_INFO w = work();
    // A guarded set returns 0x80000001 although the record now holds another request, the read of
    // the same setting. A caller must look at the kind and not at the result alone.
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000001u, dev.request_SetBitDepth(&w, 0, 24)); });
    EXPECT_NE(std::string::npos, log.find("GUARD TO SET BIT DEPTH : FLAG = 0x0080"));
    EXPECT_EQ(270, w.kind) << "a bit depth read in its place";
    w = work();
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000001u, dev.request_SetSlaveExtClock(&w, 0, 1)); });
    EXPECT_NE(std::string::npos, log.find("GUARD TO SET EXT WCLK"));
    EXPECT_EQ(272, w.kind);
    // Bit 0x0080 is gone now, so the guard below acts on a missing capability and no longer on a
    // module that has not reported.
    local()->SetBcaCapabilityFlg(0x0008);
    w = work();
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000001u, dev.request_SetFs(&w, 0, 0x31)); });
    EXPECT_NE(std::string::npos, log.find("GUARD TO SET PULL UPS"));
    local()->SetBcaCapabilityFlg(0x0010);
    w = work();
    // The same call as at the start of the test; with 0x0010 among the flags it goes out as kind
    // 13.
    EXPECT_EQ(0u, dev.request_SetBitDepth(&w, 0, 24));
    EXPECT_EQ(13, w.kind);
    EXPECT_TRUE(issued(w));
    // Reboot without bit 0x0002: refused, the cache untouched.
    local()->SetBk2ExecMode(1);
    w = work();
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000001u, dev.request_BK2Reboot(&w, 0)); });
    // The log shows 0x0010 alone: setting the flags replaces the whole word, so 0x0008 from before
    // is not left over. Unlike the guarded sets, this refusal puts no request in the record.
    EXPECT_NE(std::string::npos, log.find("GUARD TO RESET : FLAG = 0x0010"));
    EXPECT_EQ(1, local()->GetBk2ExecMode());
    EXPECT_EQ(0, w.kind);
}

TEST_F(ControllerTest, ResetsForgetTheModuleState)
{
    local()->SetBk2ExecMode(1);
    local()->SetBcaCapabilityFlg(0x2002);
    T_DANTE_UPDATE_INFO w = work();
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0u, dev.request_BK2Reset(&w)); });
    EXPECT_NE(std::string::npos, log.find("START BK2 HARD RESET SEQUENCE"));
    // A hard reset works through the GPIO line and not through a library request, hence the
    // special kind and the id 0.
    EXPECT_EQ(kKindNeverForwarded, w.kind);
    EXPECT_EQ(0, w.requestId);
    EXPECT_EQ(0, local()->GetBk2ExecMode());
    // 0x80 again means not reported, so guarded requests stay closed until the module announces
    // its capabilities anew.
    EXPECT_EQ(0x80u, local()->GetBcaCapabilityFlg());
    EXPECT_EQ(1, TAVRIN::SlotGpioAccessor::getInstance()->resetLevel()) << "the line is released after the pulse";

    // A locked module gets a forced initialisation instead of a factory reset.
    local()->SetBk2LockStatus(1);
    local()->SetBk2ContPolicyLocal(3);
    // Has to be set again, because the hard reset above put the flags back to 0x80.
    local()->SetBcaCapabilityFlg(0x0002);
    w = work();
    EXPECT_EQ(0u, dev.request_BK2FactoryReset(&w, 1));
    EXPECT_EQ(6, w.kind);
    EXPECT_TRUE(issued(w));
    EXPECT_EQ(0xFF, local()->GetBk2LockStatus()) << "initialised";
}

TEST_F(ControllerTest, ExecModeOneCarriesOutThePendingReset)
{
    local()->SetBcaCapabilityFlg(0x0002);
    const struct {
        uint8_t pending;
        uint16_t kind;
    } cases[] = {{0, 5}, {1, 6}, {0xFF, 0}};
    for (const auto& c : cases) {
        T_MODEL_POWERON_SET_ITEMS i = items();
        i.pendingReset = c.pending;
        setItems(i);
        local()->SetBcaCapabilityFlg(0x0002);
        bca_param_u mode{};
        // The execution mode is the byte at offset 2 of the parameters and is written there
        // directly.
        reinterpret_cast<uint8_t*>(&mode)[2] = 1;
        T_DANTE_UPDATE_INFO w = work();
        (void)zqtest::captureLog([&] { (void)dev.update_BK2ExecMode(&w, &mode); });
        EXPECT_EQ(c.kind, w.kind) << int(c.pending);
        // Holds for the case without a reset as well: an answer about the mode counts as received
        // whatever follows from it.
        EXPECT_EQ(1u, local()->GetModelZQStartupUpdatedFlag() & 1);
        (void)bca_dataInit();
    }
    bca_param_u reboot{};
    EXPECT_EQ(0u, dev.update_BK2Reboot(&reboot));
    EXPECT_EQ(0xFF, items().pendingReset);
}

TEST_F(ControllerTest, ARequestTheLibraryRefusesIsNotTakenForAnAnswer)
{
    // With the alive line down the library refuses every module request.
    setAlive(false);
    // Both values are 1 so that a change would show: parameters that were never answered read as
    // 0, and taking them for an answer would store that 0.
    local()->SetBk2ExecMode(1);
    local()->SetBk2LockStatus(1);
    const uint32_t flagsBefore = local()->GetModelZQStartupUpdatedFlag();
    T_DANTE_UPDATE_INFO w = work();
    std::string log = zqtest::captureLog([&] { EXPECT_NE(0u, dev.request_GetExecMode(&w)); });
    EXPECT_EQ(std::string::npos, log.find("ExecMode = 0x0")) << log;
    EXPECT_EQ(1, local()->GetBk2ExecMode());
    EXPECT_EQ(flagsBefore, local()->GetModelZQStartupUpdatedFlag()) << "the module still counts as unasked";
    EXPECT_EQ(kReqNotIssued, w.requestId);
    // The record keeps the kind of the request. A changed kind would let later code treat it as
    // answered.
    EXPECT_EQ(0x105, w.kind) << "not the answer's kind";

    w = work();
    EXPECT_NE(0u, dev.request_GetDeviceLockStatus(&w, 0));
    EXPECT_EQ(1, local()->GetBk2LockStatus());
    EXPECT_EQ(kReqNotIssued, w.requestId);
}

TEST_F(ControllerTest, AWantedSettingIsAppliedOnce)
{
    // Bit 0x0010 lets the bit depth be set; without it a read would go out in place of the set.
    local()->SetBcaCapabilityFlg(0x0010);
    T_MODEL_POWERON_SET_ITEMS i = items();
    i.bitDepth = 24;
    setItems(i);
    bca_param_u answer{};
    answer.bitdepth.value = 24;
    T_DANTE_UPDATE_INFO w = work();
    EXPECT_EQ(0u, dev.update_BitDepth(&w, &answer));
    EXPECT_EQ(0, w.kind) << "already as wanted";
    // The wish is used up even though nothing had to be sent, because the module already reports
    // 24.
    EXPECT_EQ(0xFF, items().bitDepth);
    i = items();
    i.bitDepth = 32;
    setItems(i);
    answer.bitdepth.machine_id = 0;
    EXPECT_EQ(0u, dev.update_BitDepth(&w, &answer));
    // The module reports 24 and 32 is wanted, so a set request carrying 32 is left in the record.
    // The wish is cleared when the request is sent, not when it is answered, so a second answer
    // does not send it again.
    EXPECT_EQ(13, w.kind);
    EXPECT_EQ(32, w.param.bitdepth.value);
    EXPECT_EQ(0xFF, items().bitDepth);
    uint32_t refused = 0;
    const std::string log = zqtest::captureLog([&] { refused = dev.update_BitDepth(&w, nullptr); });
    EXPECT_EQ(0x80000000u, refused);
    EXPECT_NE(std::string::npos, log.find("update_BitDepth : p_param_bitdepth = NULL"));
}

TEST_F(ControllerTest, ASetSwitchModeAnswerReboots)
{
    // Bit 0x0002 is needed for the reboot that follows; the guard would refuse it otherwise.
    local()->SetBcaCapabilityFlg(0x2002);
    bca_param_u answer{};
    answer.switch_mode.value_kind = 1;
    answer.switch_mode.mode = 1;
    T_DANTE_UPDATE_INFO w = work();
    (void)zqtest::captureLog([&] { (void)dev.update_SwitchMode(&w, &answer); });
    EXPECT_EQ(5, w.kind) << "a reboot request follows";
    // The request status is back at 0, so the switch mode is no longer waiting for an answer.
    EXPECT_EQ(0, dev.switchModeRequestStatus());
}

TEST_F(ControllerTest, TheMacAddressAnswerSendsManufacturerAndLabel)
{
    bca_param_u mac{};
    const uint8_t bytes[6] = {2, 0, 0, 0xA, 0xB, 0xC};
    std::memcpy(mac.macaddr.mac[0], bytes, 6);
    setLabel("BKLYN-II");
    T_MODEL_POWERON_SET_ITEMS i = items();
    // Machine 0xFFFF in the items means that none is named. The address is stored under index 0,
    // but no follow-up is sent.
    i.machine = 0xFFFF;
    setItems(i);
    T_DANTE_UPDATE_INFO w = work();
    EXPECT_EQ(0u, dev.update_MacAddress(&w, &mac));
    EXPECT_EQ(0, w.kind) << "no machine named: only stored";
    uint8_t stored[6] = {};
    (void)local()->GetMacAddr(0, stored);
    EXPECT_EQ(0, std::memcmp(stored, bytes, 6));
    // With the items as at program start the manufacturer record goes out
    // (the label is already the console's: no label request; the library
    // refuses a label while the manufacturer request is pending).
    setLabel("J000-Stage Left");
    i.machine = 0;
    setItems(i);
    EXPECT_EQ(0u, dev.update_MacAddress(&w, &mac));
    EXPECT_EQ(8, w.kind);
    EXPECT_TRUE(issued(w));
    // No version is set in the items, so the numbers are 0 and the version text is empty, as for
    // 0x0005 in VersionTexts.
    EXPECT_EQ(0, reinterpret_cast<const bca_param_manf_set_t*>(&w.param)->major);
    EXPECT_EQ(0, reinterpret_cast<const bca_param_manf_set_t*>(&w.param)->version_text[0]);
    // The identify answer sends nothing; its effect is an error code, read back as 1.
    EXPECT_EQ(0u, dev.update_DeviceIdentify(1));
    unsigned char code = 0;
    (void)errGetErrorCode(0, &code);
    EXPECT_EQ(1, code);
}

TEST_F(ControllerTest, ConnectionRequests)
{
    T_DANTE_UPDATE_INFO w = work();
    EXPECT_EQ(0u, conn.request_BK2Reflesh(&w, 0xFFFF));
    // For machine 0xFFFF the refresh is kind 23. For machine 0, tried further down, it is kind 20,
    // the browse of the own module.
    EXPECT_EQ(23, w.kind);
    EXPECT_EQ(10, reinterpret_cast<const uint8_t*>(&w.param)[2]);
    bca_param_u result{};
    // Result 2 leaves browsing unfinished and sends the browse again. Result 1 finishes it: the
    // completion mark is set and bit 4 is added to the startup flags.
    result.browsing_result.result = 2;
    w = work();
    EXPECT_EQ(0u, conn.update_CompBrowsing(&w, &result));
    EXPECT_EQ(20, w.kind) << "browse the own module again";
    EXPECT_EQ(0, local()->GetBk2BrowseComp());
    result.browsing_result.result = 1;
    EXPECT_EQ(0u, conn.update_CompBrowsing(&w, &result));
    EXPECT_EQ(1, local()->GetBk2BrowseComp());
    EXPECT_EQ(4u, local()->GetModelZQStartupUpdatedFlag() & 4);
    EXPECT_EQ(0x80000000u, conn.update_CompBrowsing(&w, nullptr));
    // Refused by the library: not issued, so nothing is taken for an answer.
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    w = work();
    EXPECT_NE(0u, conn.request_GetDanteDeviceInfo(&w, 0));
    // The kind is filled in before the library is asked, so it is there even after a refusal. What
    // tells the two apart is the id kReqNotIssued.
    EXPECT_EQ(0x104, w.kind);
    EXPECT_EQ(kReqNotIssued, w.requestId);
    w = work();
    EXPECT_NE(0u, conn.request_BK2Reflesh(&w, 0));
    EXPECT_EQ(20, w.kind);
    EXPECT_EQ(kReqNotIssued, w.requestId);
    bca_param_u yes{};
    yes.machine_yesno.value = 1;
    EXPECT_EQ(0u, conn.update_MonitorExtDevice(&yes));
    EXPECT_EQ(1, local()->GetBk2Monitor());
}

TEST_F(ControllerTest, SwitchRowsAreSentOncePerModuleStartAndRefusedOnesAgain)
{
    T_DANTE_UPDATE_INFO w = work();
    ASSERT_EQ(0u, netsw.request_InitializePHY(&w, 5));
    // Points into w itself, so after w is filled again the same pointer shows the new request. The
    // register checks for the first stage below rely on this.
    const auto* reg = reinterpret_cast<const bca_param_l2sw_reg_t*>(&w.param);
    EXPECT_EQ(37, w.kind);
    EXPECT_EQ(1, reg->reg_set);
    EXPECT_EQ(2, reg->address);
    EXPECT_EQ(9, reg->reg);
    EXPECT_EQ(0x0C00, reg->value);
    T_DANTE_UPDATE_INFO again = work();
    // Returns 0 as for a sent row, but writes nothing. Success here means no work left, so the
    // record has to be checked for a request.
    EXPECT_EQ(0u, netsw.request_InitializePHY(&again, 5));
    EXPECT_EQ(0, again.kind) << "untouched";
    w = work();
    // Stage 1 has seven rows, which makes index 6 its last.
    ASSERT_EQ(0u, netsw.request_InitializeL2SW1(&w, 6));
    EXPECT_EQ(27, reg->address);
    EXPECT_EQ(5, reg->reg);
    EXPECT_EQ(0xB000, reg->value);
    EXPECT_EQ(0x80000000u, netsw.request_PHYForcePowerDown(2, &w));
    EXPECT_EQ(7u, CBcaSeqNetSwController::stage1Rows());
    EXPECT_EQ(4u, CBcaSeqNetSwController::stage2Rows());
    EXPECT_EQ(2u, CBcaSeqNetSwController::stage3Rows());

    bca_param_l2sw_reg_t answer{};
    answer.reg_set = 1;
    answer.address = 2;
    answer.reg = 26;
    // Answers are matched by their content, not by an earlier request. This one leaves port 2 as
    // not requested; the next, for address 27 and register 8, marks row 2 of stage 1 as done
    // although the test did not ask for that row.
    EXPECT_EQ(0u, netsw.update_SetL2swReg(reinterpret_cast<bca_param_u*>(&answer)));
    EXPECT_EQ(NETSW_NOT_REQUESTED, netsw.GetNetSwPortState(2));
    answer.reg_set = 0;
    answer.address = 27;
    answer.reg = 8;
    EXPECT_EQ(0u, netsw.update_SetL2swReg(reinterpret_cast<bca_param_u*>(&answer)));
    EXPECT_EQ(NETSW_DONE, netsw.GetNetSwReg1State(2));
    // Both the index and the state are checked: 7 is no port index, and 3 is outside the states
    // that may be stored.
    EXPECT_EQ(0x80000000u, netsw.SetNetSwPortState(7, NETSW_DONE));
    EXPECT_EQ(0x80000000u, netsw.SetNetSwPortState(0, static_cast<ENetSwRequestState>(3)));

    // A refused row goes out on the next pass.
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    w = work();
    EXPECT_NE(0u, netsw.request_InitializeL2SW3(&w, 0));
    // The state says requested although the library refused, so it does not prove that the row was
    // taken. The call repeated below still sends it.
    EXPECT_EQ(NETSW_REQUESTED, netsw.GetNetSwReg3State(0));
    bca_mainSetBCAstate(BCA_STATE_RUNNING);
    w = work();
    EXPECT_EQ(0u, netsw.request_InitializeL2SW3(&w, 0));
    EXPECT_TRUE(issued(w));
    // Forgets the progress, so that the rows are sent anew after the module starts again.
    netsw.initialize();
    EXPECT_EQ(NETSW_NOT_REQUESTED, netsw.GetNetSwPortState(5));
    // Readiness follows the capability flags: not ready before bit 0x0002 is set, ready right
    // after.
    EXPECT_EQ(0u, L2SW_IsDanteReadyForSetting());
    local()->SetBcaCapabilityFlg(0x0002);
    EXPECT_EQ(1u, L2SW_IsDanteReadyForSetting());
}

TEST_F(ControllerTest, PatchesAreCollectedPerMachineAndSentAtTheSixtyFourth)
{
    T_DANTE_UPDATE_INFO w = work();
    for (uint16_t i = 0; i < 63; ++i) {
        // Channels are counted from 0 in the call and from 1 in the record: receive 0 and transmit
        // 0 become 1 and 1. The result is 0 even while the patch is merely collected.
        ASSERT_EQ(0u, patch.request_SetPatch(&w, 0x1003, i, 0x1001, i));
    }
    EXPECT_EQ(0, w.kind) << "63 wait";
    // The 64th entry fills the block and sends it without a further call. The transmit pair 255,
    // 255 asks for a release, which goes out as state 0, machine 0 and channel 1.
    ASSERT_EQ(0u, patch.request_SetPatch(&w, 0x1003, 63, 255, 255));
    EXPECT_EQ(25, w.kind);
    EXPECT_EQ(64, w.param.set_patch_multi.count);
    EXPECT_EQ(1, w.param.set_patch_multi.entry[0].rx_channel);
    EXPECT_EQ(1, w.param.set_patch_multi.entry[0].tx_channel);
    const bca_patch_multi_entry_t& release = w.param.set_patch_multi.entry[63];
    EXPECT_EQ(64, release.rx_channel);
    EXPECT_EQ(0, release.state);
    EXPECT_EQ(0, release.tx_machine_id);
    EXPECT_EQ(1, release.tx_channel);
    bca_param_set_patch_multi_t pending;
    EXPECT_EQ(0x80000000u, patch.get_SetPatchMultiInfo(0x1003, &pending)) << "freed once sent";

    // 24 machines fit, which also shows that the place held by 0x1003 was given back. A further
    // machine is refused rather than pushing out a waiting one.
    for (uint16_t m = 0; m < 24; ++m) {
        ASSERT_EQ(0u, patch.request_SetPatch(&w, static_cast<uint16_t>(0x1100 + m), 0, 0x1001, 0));
    }
    EXPECT_EQ(0x80000000u, patch.request_SetPatch(&w, 0x1200, 0, 0x1001, 0)) << "a 25th machine";
    patch.initialize_AllSetPatchMultiInfo();
    w = work();
    // The result 1 is neither success nor one of the error codes; the record stays untouched.
    EXPECT_EQ(1u, patch.request_SetPatchMultiAll(&w)) << "nothing pending";
    EXPECT_EQ(0, w.kind);
}

TEST_F(ControllerTest, ARefusedMultiPatchIsLogged)
{
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    T_DANTE_UPDATE_INFO w = work();
    // Collecting does not need the library, so this works in the initial state; the refusal comes
    // when the block is sent.
    ASSERT_EQ(0u, patch.request_SetPatch(&w, 0x1003, 0, 0x1001, 0));
    // Setting bit 0 accepts two codes, 0x80000002 and 0x80000003, so the test does not depend on
    // which of them the library gives.
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000003u, patch.request_SetPatchMultiAll(&w) | 1u); });
    EXPECT_NE(std::string::npos, log.find("SET PATCH MULTI REFUSED : MACHINE = 0x1003, COUNT = 1"));
}

TEST_F(ControllerTest, BlockReadsNameTheirChannelsFromEntryZero)
{
    T_DANTE_UPDATE_INFO w = work();
    // The arguments are a first channel and an end that is not included: 10 and 20 give ten
    // entries, channels 11 to 20.
    ASSERT_EQ(0u, patch.request_GetPatchMulti(&w, 0, 10, 20));
    EXPECT_EQ(287, w.kind);
    EXPECT_TRUE(issued(w)) << "the library takes the block";
    EXPECT_EQ(10, w.param.set_patch_multi.count);
    for (uint16_t i = 0; i < 10; ++i) {
        EXPECT_EQ(11 + i, w.param.set_patch_multi.entry[i].rx_channel);
    }
    w = work();
    // A range of 100 is cut to the 64 entries of one block, and the result is still 0; the caller
    // sees from the count how far it got.
    ASSERT_EQ(0u, patch.request_GetPatchMulti(&w, 0, 0, 100));
    EXPECT_EQ(64, w.param.set_patch_multi.count);
    // Start equal to end is an empty range. It is refused, as is the end 129 on the next line.
    EXPECT_EQ(0x80000001u, patch.request_GetPatchMulti(&w, 0, 20, 20));
    EXPECT_EQ(0x80000001u, patch.request_GetPatchMulti(&w, 0, 0, 129));

    w = work();
    // Here the numbers are a first channel and a count, unlike the patch read: 10 and 5 give
    // channels 11 to 15.
    ASSERT_EQ(0u, patch.request_GetChLabelMulti(&w, 0, 10, 5, 1));
    EXPECT_EQ(281, w.kind);
    EXPECT_EQ(5, w.param.dev_ch_label_multi.count);
    EXPECT_EQ(1, w.param.dev_ch_label_multi.direction);
    for (uint16_t i = 0; i < 5; ++i) {
        EXPECT_EQ(11 + i, w.param.dev_ch_label_multi.entry[i].channel);
    }
    // More than a block: the first blocks are tracked here, the last is left.
    w = work();
    // 64 labels make two blocks of 32. Channels 1 to 32 go out first and are entered in the local
    // info, hence the one tracked request; channels 33 to 64 stay in w for the caller to enter.
    ASSERT_EQ(0u, patch.request_GetChLabelMulti(&w, 0, 0, 64, 0));
    EXPECT_EQ(32, w.param.dev_ch_label_multi.count);
    EXPECT_EQ(33, w.param.dev_ch_label_multi.entry[0].channel);
    EXPECT_EQ(1u, local()->GetEntryChReqCount());
}

TEST_F(ControllerTest, ChannelInformationIsSynchronisedAStepAtATime)
{
    T_DANTE_UPDATE_INFO w = work();
    ASSERT_EQ(0u, patch.request_EntryGetDeviceChInfo(&w, 0, 32, 16));
    ASSERT_EQ(0u, patch.request_EntryGetDeviceChInfo(&w, 2, 3, 2));
    bca_seq_request_get_ch_info_t rec;
    // Entries are kept in the order they were made, not by machine number, so machine 2 sits at
    // index 1.
    ASSERT_EQ(0u, patch.get_GetDeviceChInfoArrayInfo(0, &rec));
    EXPECT_EQ(0, rec.machine_id);
    EXPECT_EQ(32, rec.rx_count);
    EXPECT_EQ(16, rec.tx_count);
    ASSERT_EQ(0u, patch.get_GetDeviceChInfoArrayInfo(1, &rec));
    EXPECT_EQ(2, rec.machine_id);
    EXPECT_EQ(0x80000000u, patch.request_EntryGetDeviceChInfo(&w, 3, 129, 2)) << "more channels than flags";

    patch.initialize_AllGetDeviceChInfo();
    ASSERT_EQ(0u, patch.request_EntryGetDeviceChInfo(&w, 0x1002, 3, 2));
    patch.clear_GetDeviceChInfo(0);  // only the remote machine
    // One call sends the single reads for 3 receive and 2 transmit channels, and each takes a
    // place in the channel group: 3 patches, 3 receive labels and 2 transmit labels make 8.
    EXPECT_EQ(0u, patch.request_GetDeviceChInfoAny(&w));
    EXPECT_EQ(8u, local()->GetEntryChReqCount()) << "3 patch reads, 3 + 2 label reads";
    // There are 24 places, so 24 is the first index out of range.
    EXPECT_EQ(0x80000000u, patch.get_GetDeviceChInfoArrayInfo(24, &rec));
    for (unsigned char i = 0; i < 24; ++i) {
        ASSERT_EQ(0u, patch.get_GetDeviceChInfoArrayInfo(i, &rec));
        // A free place is marked by machine 0xFFFF, since 0 names the own module.
        EXPECT_EQ(0xFFFF, rec.machine_id) << "done and freed";
    }
}

TEST_F(ControllerTest, DiagnosisAndPowerDown)
{
    CBcaSeqDiagController diag;
    T_DANTE_UPDATE_INFO w = work();
    ASSERT_EQ(0u, diag.request_Diag(&w, 2, 1));
    EXPECT_EQ(41, w.kind);
    EXPECT_EQ(2, w.param.bklyn_diag_info.kind);
    w = work();
    EXPECT_EQ(0x80000001u, diag.request_Diag(&w, 1, 1));
    // The refused kind leaves 0xFFFF as the id, so the record cannot be mistaken for a request
    // under way.
    EXPECT_EQ(0xFFFF, w.requestId);
    w = work();
    // Port 1 is accepted here while port 2 is refused in the switch test above. The register write
    // shares the port state with the PHY rows, which is why port 1 reads as requested afterwards.
    ASSERT_EQ(0u, netsw.request_PHYForcePowerDown(1, &w));
    const auto* reg = reinterpret_cast<const bca_param_l2sw_reg_t*>(&w.param);
    EXPECT_EQ(16, reg->reg);
    EXPECT_EQ(0x3064, reg->value);
    EXPECT_EQ(NETSW_REQUESTED, netsw.GetNetSwPortState(1));
}

}  // namespace
}  // namespace bcactrltest
