/*
 * Exercises the HL12R card controller against recording SCP and discovery modules, and checks the
 * calls it makes, its own state and the slot-setup model it fills. One fixture gives each test a
 * Dante model of its own; another uses the process-wide model and its queues, so that reports and
 * requests travel through the real message path. Time limits are reached by stepping a test clock,
 * and periodic work by passing elapsed milliseconds to onCyclicEvent. Rack caches, queues and
 * device entries outlive a test, so the fixtures that use them have to empty them again.
 */
#include "TavrinAudioUnitRemote/TavrinCardController_HL12R.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"
#include "bca_ctrl/BcaSequenceManager.h"

#include "RecordingJsdpModule.h"
#include "RecordingScpModule.h"
#include "SlotTestSupport.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"

#include <algorithm>
#include <map>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using namespace TAVRIN;
using namespace CARDSLOT;
using Card = TavrinCardController_HL12R;

constexpr uint32_t kHL12RFail = 0x80000000u;

// Runs the controller on a private Dante model with both network modules replaced. The controller
// holds plain pointers to all three, which fixes the order of creation and destruction below.
class HL12RTest : public slottest::SlotTest {
protected:
    void SetUp() override
    {
        slottest::SlotTest::SetUp();
        model = std::make_unique<DANTE_CTRL::CModelDanteManager>();
        // The tests start from a running card; one that needs another state sets it after this.
        model->GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
        card = std::make_unique<Card>(&jsdp, &scp, model.get());
    }
    void TearDown() override
    {
        // The controller goes first, while the model it points to still exists, and the base
        // fixture resets the shared slot model last.
        card.reset();
        model.reset();
        slottest::SlotTest::TearDown();
    }
    size_t count(const std::string& call) const
    {
        // Matches whole names in the SCP record. Session target requests are not among them and
        // are checked through scp.enabled, scp.disabled and scp.edited.
        return static_cast<size_t>(std::count(scp.calls.begin(), scp.calls.end(), call));
    }
    // Reads one port's value from the console's status field, which is what the screen side would
    // see. Ports count from 0, as in the patch callbacks. The checks do not stop the test, so a
    // failed read shows up as a failure here and then as a wrong value.
    static uint32_t statusOf(const char* path, unsigned int port)
    {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address;
        EXPECT_EQ(0u, address.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATUS, "Status", path));
        EXPECT_EQ(0u, address.setCh(1, port));
        JVariant value;
        EXPECT_EQ(0u, address.getValue(value));
        return value.toUInt32();
    }
    void giveCardAddress(uint32_t ip, uint8_t prefix)
    {
        // Machine ID 0 is the card itself. The address is given with its first part in the lowest
        // byte: 0x0A01A8C0 is read from C0 up to 0A.
        CGlobalDanteInfo* own = model->GetInsDanteInfoByMachineID(0);
        ASSERT_NE(nullptr, own);
        ASSERT_EQ(0u, own->SetDeviceIpAddress(0, ip));
        ASSERT_EQ(0u, own->SetDeviceSubnetMask(0, prefix));
        const uint8_t mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
        ASSERT_EQ(0u, model->GetInsModelDanteInfo()->SetMACAddress(0, mac));
    }

    slottest::RecordingScpModule scp;
    slottest::RecordingJsdpModule jsdp;
    std::unique_ptr<DANTE_CTRL::CModelDanteManager> model;
    std::unique_ptr<Card> card;
};

TEST(TavrinCardController_HL12R, SessionCapacityComparesTheVersionAsNumbers)
{
    struct Case {
        uint32_t major, minor, letter, capacity;
    } cases[] = {
        {1, 2, 7, 8},  {1, 2, 6, 3}, {1, 1, 25, 3}, {1, 3, 0, 8},
        {1, 10, 0, 8},  // a minor of 10 is newer than 1.02
        {2, 0, 0, 8},  {0, 0, 0, 3}, {1, 2, 26, 3},
    };
    for (const Case& c : cases) {
        // Packs the version as the controller expects it: major in bits 0 to 7, minor from bit 8,
        // letter from bit 16. For 1, 2, 7 the word is 0x070201. The first two cases fix the
        // border: letter 7 gives eight sessions, letter 6 gives three. Letter 26 falls back to
        // three, so a larger letter is not simply newer.
        const uint32_t word = c.major | (c.minor << 8) | (c.letter << 16);
        EXPECT_EQ(c.capacity, Card::sessionCapacity(word)) << c.major << "." << c.minor << "/" << c.letter;
    }
}

TEST(TavrinCardController_HL12R, NetmaskOfAPrefixLength)
{
    // The ends matter most: 0 must give an empty mask and 32 a full one, although a 32-bit value
    // cannot be shifted by 32. Lengths above 32 are treated as 32.
    const uint32_t cases[][2] = {{0, 0},           {1, 0x80000000u}, {8, 0xFF000000u}, {24, 0xFFFFFF00u},
                                 {31, 0xFFFFFFFEu}, {32, 0xFFFFFFFFu}, {40, 0xFFFFFFFFu}, {255, 0xFFFFFFFFu}};
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], Card::netmaskOf(c[0])) << c[0];
    }
}

TEST(TavrinCardController_HL12R, UnitIdsAndSpeakerNamesFromLabels)
{
    // A marker value that no label here produces. It shows that a refused label leaves the
    // caller's variable untouched.
    uint16_t unit = 0x777;
    EXPECT_EQ(0u, Card::convUnitID(reinterpret_cast<const uint8_t*>("J0A1-x"), &unit));
    // The three characters after the J are hexadecimal digits: "0A1" is 0x0A1, or 161. What
    // follows them is ignored.
    EXPECT_EQ(0x0A1, unit);
    unit = 0x777;
    EXPECT_EQ(kHL12RFail, Card::convUnitID(reinterpret_cast<const uint8_t*>("Jx12"), &unit));
    EXPECT_EQ(0x777, unit);
    EXPECT_EQ(kHL12RFail, Card::convUnitID(reinterpret_cast<const uint8_t*>("K001"), &unit));
    EXPECT_EQ(kHL12RFail, Card::convUnitID(nullptr, &unit));

    // A label that contains the model name is cut down to the part after it, here the last six
    // characters.
    const char* label = "J005-Jolvar-QHS30-E-a1b2c3";
    const uint8_t* name = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(0u, Card::getQHSName(label, "QHS30-E", &name, &length, &unit));
    EXPECT_EQ(5, unit);
    EXPECT_EQ(6u, length);
    EXPECT_EQ(0, std::memcmp(name, "a1b2c3", 6));
    // Without the model name in it the whole label is the name. The result points into the
    // caller's string instead of a copy, so the label must live as long as the name is used.
    const char* own = "J007 Stage left";
    ASSERT_EQ(0u, Card::getQHSName(own, "QHS30-E", &name, &length, &unit));
    EXPECT_EQ(7, unit);
    EXPECT_EQ(std::strlen(own), length);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(own), name);
    EXPECT_STREQ("QHS30-E", Card::checkQHSModelName("J005-Jolvar-QHS30-E-a1b2c3"));
    EXPECT_EQ(nullptr, Card::checkQHSModelName("J001-Jolvar-Qvi2412-E"));
}

TEST_F(HL12RTest, ConstructionAndTheFixedEvents)
{
    EXPECT_EQ(CARD_DEVICE_STATE_2, card->getCardDeviceState());
    // Neither on nor off: until the first parameter pass the switch has no value, which lets that
    // pass be told apart from a later change.
    EXPECT_EQ(0xFFFFFFFFu, card->quickConfigOn());
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_WARNING_MASK_ON));
    EXPECT_TRUE(card->isHAWarningSuppressed());
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_WARNING_MASK_OFF));
    EXPECT_FALSE(card->isHAWarningSuppressed());
    // TavrinSlotController handles these three itself and does not pass them on, so the card
    // controller refuses them when asked directly.
    for (EModelSlotEvent event : {SLOT_EVENT_UNKNOWN_CARD, SLOT_EVENT_ACTIVATE, SLOT_EVENT_ENTER_FIRMWARE_UPDATE}) {
        EXPECT_EQ(kHL12RFail, card->onEventRequested(event)) << event;
    }
    EXPECT_EQ(kHL12RFail, card->createUiErrorMessage(HL12R_ERROR_SLOT_CONNECT));
    // Outside the firmware-update state cancel and finish only log.
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_FIRMWARE_UPDATE_CANCEL));
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_FIRMWARE_UPDATE_FINISH));
}

TEST_F(HL12RTest, HoldRefusesParameterRecallAndConnectionEvents)
{
    ASSERT_EQ(0u, card->setCardControllerState(CARD_CONTROLLER_HOLD));
    for (EModelSlotEvent event : {SLOT_EVENT_PARAMETER_UPDATE, SLOT_EVENT_RECALL, SLOT_EVENT_CONNECTION_CHECK}) {
        EXPECT_EQ(kHL12RFail, card->onEventRequested(event)) << event;
    }
    // Covers the construction too: neither creating the controller nor the refused events call the
    // SCP module by name.
    EXPECT_TRUE(scp.calls.empty());
}

TEST_F(HL12RTest, SynchronisationBracketsAndItsTimeout)
{
    zqtest::SteppedClock clock;
    ASSERT_EQ(0u, card->setCardControllerState(CARD_CONTROLLER_ACTIVE));
    // An end without a begin must not take the unsigned count below 0.
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_SYNC_END));
    EXPECT_EQ(0u, card->syncCount());
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_SYNC_BEGIN));
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_SYNC_BEGIN));
    EXPECT_EQ(2u, card->syncCount());
    // While a bracket is open, parameter updates are refused on request and skipped by the cyclic
    // call that follows.
    EXPECT_EQ(kHL12RFail, card->onEventRequested(SLOT_EVENT_PARAMETER_UPDATE));
    (void)card->onCyclicEvent(100);
    EXPECT_EQ(0u, count("updateMMSParam"));
    // Ten seconds after the begin events the time limit drops both open brackets at once. The
    // cyclic call that notices this does nothing else, so the parameter update comes one call
    // later.
    clock.advance(10000);
    (void)card->onCyclicEvent(100);
    EXPECT_EQ(0u, card->syncCount());
    EXPECT_EQ(0u, count("updateMMSParam"));
    (void)card->onCyclicEvent(100);
    EXPECT_EQ(1u, count("updateMMSParam"));
}

TEST_F(HL12RTest, TheSchedulerRunsOneBranchPerCall)
{
    ASSERT_EQ(0u, card->setCardControllerState(CARD_CONTROLLER_ACTIVE));
    (void)card->onCyclicEvent(500);
    // 500 ms of elapsed time leads to one parameter pass, not to several that catch up. The count
    // stays at 1 through five further calls with no time added, and rises to 2 only after another
    // 100 ms.
    EXPECT_EQ(1u, count("updateMMSParam"));
    // The Dante, SCP, LED and speaker turns follow on calls of their own.
    for (int call = 0; call < 4; ++call) {
        (void)card->onCyclicEvent(0);
    }
    EXPECT_EQ(1u, count("updateMMSParam"));
    (void)card->onCyclicEvent(0);
    EXPECT_EQ(1u, count("updateMMSParam"));
    (void)card->onCyclicEvent(100);
    EXPECT_EQ(2u, count("updateMMSParam"));
}

TEST_F(HL12RTest, FirstParameterPassSwitchesQuickConfigOffWithoutWarnings)
{
    ASSERT_EQ(0u, card->analyzeMmsParameterUpdate());
    EXPECT_EQ(0u, card->quickConfigOn());
    EXPECT_EQ(0u, console().GetQuickConfigStatus());
    // The recording module refuses these edits, yet the pass returned 0: switching static targets
    // off does not depend on the result.
    ASSERT_EQ(3u, scp.edited.size());
    EXPECT_FALSE(scp.edited[0].isStatic);
    EXPECT_EQ(1u, count("activateRemoteHACtrl"));
    // The first pass only takes over the current settings. HAControl is already on here, and that
    // must not be reported as a change.
    EXPECT_EQ(0, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    EXPECT_EQ(0, warnings.count("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE"));

    // Switched on without a card: the warning, and still the targets.
    setSetup("QuickConfig/On", 1);
    (void)card->analyzeMmsParameterUpdate();
    EXPECT_EQ(1, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    ASSERT_EQ(3u, scp.enabled.size());
    EXPECT_TRUE(scp.enabled[2].isStatic);
    EXPECT_EQ(2u, count("activateRemoteHACtrl"));
}

TEST_F(HL12RTest, HeadAmpWarningFollowsTheMask)
{
    // Takes HAControl's start value of on as the baseline, so that the switches below are seen as
    // changes.
    ASSERT_EQ(0u, card->analyzeMmsParameterUpdate());
    ASSERT_EQ(0u, card->onEventRequested(SLOT_EVENT_WARNING_MASK_ON));
    setSetup("HAControl/On", 0);
    (void)card->analyzeMmsParameterUpdate();
    setSetup("HAControl/On", 1);
    (void)card->analyzeMmsParameterUpdate();
    // Going from off to on raises the warning, but not under the mask. The masked change is not
    // made up for later either: after the mask is lifted, one more change brings the count to
    // exactly 1.
    EXPECT_EQ(0, warnings.count("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE"));
    ASSERT_EQ(0u, card->onEventRequested(SLOT_EVENT_WARNING_MASK_OFF));
    setSetup("HAControl/On", 0);
    (void)card->analyzeMmsParameterUpdate();
    setSetup("HAControl/On", 1);
    (void)card->analyzeMmsParameterUpdate();
    EXPECT_EQ(1, warnings.count("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE"));
}

TEST_F(HL12RTest, NetworkStartNeedsAnAddressAndWaitsOutTheHoldOff)
{
    zqtest::SteppedClock clock;
    // Without an address of its own the card cannot start the network, and the state stays at 1; a
    // successful start moves it to 2.
    EXPECT_EQ(kHL12RFail, card->startNetworkModule());
    EXPECT_EQ(1, card->networkState());
    giveCardAddress(0x0A01A8C0u, 24);  // 192.168.1.10
    // Compared against the count so far, so that discovery calls made before the start do not
    // matter.
    const size_t before = jsdp.calls.size();
    ASSERT_EQ(0u, card->startNetworkModule());
    EXPECT_EQ(2, card->networkState());
    ASSERT_EQ(before + 1, jsdp.calls.size());
    EXPECT_EQ("start remote 192.168.1.10 255.255.255.0 J000", jsdp.calls.back());

    ASSERT_EQ(0u, card->reinitRemoteNetwork());
    EXPECT_EQ(1, card->networkState());
    // Re-initialising starts a ten-second hold-off. The start is refused at once and after 9999
    // ms, and accepted at exactly 10000 ms.
    EXPECT_EQ(kHL12RFail, card->startNetworkModule());
    clock.advance(9999);
    EXPECT_EQ(kHL12RFail, card->startNetworkModule());
    clock.advance(1);
    EXPECT_EQ(0u, card->startNetworkModule());
    EXPECT_EQ(2, card->networkState());

    // A reboot blocks the network until the remote side is ready again.
    card->onDanteParamChanged(0, DANTE_DATA_MODULE_RESET);
    EXPECT_EQ(CARD_DEVICE_STATE_1, card->getCardDeviceState());
    // The address is supplied again so that the refusal below can only come from the reboot, not
    // from a missing address.
    giveCardAddress(0x0A01A8C0u, 24);
    EXPECT_EQ(kHL12RFail, card->startNetworkModule());
    EXPECT_EQ(0u, card->onEventRequested(SLOT_EVENT_REMOTE_NETWORK_REINITIALIZED));
    EXPECT_EQ(CARD_DEVICE_STATE_2, card->getCardDeviceState());
    // Succeeds without stepping the clock: the reinitialised event lifts the block directly.
    EXPECT_EQ(0u, card->startNetworkModule());
}

TEST_F(HL12RTest, UnpatchingAnInputTellsItsRackAndShowsThePortFree)
{
    // Fills a session by hand, so that machine 0x21 counts as a rack under SCP control without any
    // network traffic.
    Card::TScpSessionItem& item = card->sessionItem(0);
    item.machineId = 0x21;
    item.deviceId = "J001";
    item.modelName = "Qvi2412-E";
    item.makerName = "Jolvar";
    card->onDanteInputPatchChanged(4, 0x21, 7);
    EXPECT_EQ(1u, count("setInputPatch"));
    // An SCP-controllable rack: head-amp control stays.
    EXPECT_EQ(1u, statusOf("Slot/InputPort/HeadAmp/Enable", 4));
    card->onDanteInputPatchChanged(4, 0xFFFF, 0xFFFF);
    // Machine and channel 0xFFFF mean no source. The second call tells the old source's rack that
    // the input is gone, and the port is then shown as virtual.
    EXPECT_EQ(2u, count("setInputPatch"));
    EXPECT_EQ(1u, statusOf("Slot/InputPort/Virtual", 4));
    EXPECT_EQ(1u, statusOf("Slot/InputPort/HeadAmp/Enable", 4));

    // A source with no session: a real input without head-amp control.
    card->onDanteInputPatchChanged(5, 0, 3);
    EXPECT_EQ(0u, statusOf("Slot/InputPort/Virtual", 5));
    EXPECT_EQ(0u, statusOf("Slot/InputPort/HeadAmp/Enable", 5));
    card->onDanteInputPatchChanged(5, 0xFFFF, 0xFFFF);
    EXPECT_EQ(1u, statusOf("Slot/InputPort/Virtual", 5));
    // A repeated report changes nothing but the pending id.
    card->onDanteInputPatchChanged(4, 0xFFFF, 0xFFFF);
    // Still two: the changes on input 5, whose source has no session, and the repeated report on
    // input 4 caused no SCP call.
    EXPECT_EQ(2u, count("setInputPatch"));
    // Ports run from 0 to 63, so 64 is the first one refused.
    EXPECT_EQ(kHL12RFail, card->updateUIInputPatchState(64, true, ""));
}

TEST_F(HL12RTest, OutputPatchTablesAreTakenAndReleased)
{
    uint8_t name[32] = {};
    std::memcpy(name, "Qvi2412-E", 9);
    // Gives each of the 24 devices its own machine ID, from 0x100 to 0x117, so that after the
    // reports below table n belongs to machine 0x100 + n.
    for (uint8_t slot = 0; slot < 24; ++slot) {
        CGlobalDanteInfo* device = model->GetInsRemoteDanteInfo(slot);
        ASSERT_EQ(0u, device->SetMachineID(static_cast<uint16_t>(0x100 + slot)));
        ASSERT_EQ(0u, device->SetModelName(name));
    }
    for (uint8_t slot = 0; slot < 24; ++slot) {
        card->onDanteOutputPatchChanged(1, static_cast<uint16_t>(0x100 + slot), 2, true);
    }
    // One call for each device. The last table then holds 0x100 + 23 = 0x117.
    EXPECT_EQ(24u, count("setOutputPatch"));
    EXPECT_EQ(0x117, card->outputPatch(23).machineId);
    // A 25th device finds no table.
    CGlobalDanteInfo* extra = model->GetInsRemoteDanteInfo(0);
    (void)extra;
    card->onDanteOutputPatchChanged(1, 0x200, 2, true);
    EXPECT_EQ(24u, count("setOutputPatch"));
    // Its last receive channel unpatched releases the table.
    card->onDanteOutputPatchChanged(1, 0x105, 2, false);
    // Machine 0x105 had table 5 with a single channel in use. Unpatching it frees the table, and
    // the release is itself passed to the SCP module as call 25.
    EXPECT_EQ(0xFFFF, card->outputPatch(5).machineId);
    EXPECT_EQ(25u, count("setOutputPatch"));
    EXPECT_EQ(kHL12RFail, card->setOutputPatch2SCPModule(1, 0x1000, 2, true, model->GetInsRemoteDanteInfo(1), nullptr));
}

TEST_F(HL12RTest, SpeakerRequestsFromAnotherThreadAreDrivenOnTheSlotThread)
{
    CSlotSetupUiInfo_HL12R* ui = CSlotSetupUiInfo_HL12R::getInstance();
    IQHSStatusInfo* speaker = ui->GetInsQHSStatusInfo(SLOT_TARGET_QHS_1);
    ASSERT_NE(nullptr, speaker);
    // Links a speaker record to a device through the same machine ID, so that a request for the
    // speaker finds the device it has to change.
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(3)->SetMachineID(0x33));
    ASSERT_EQ(0u, speaker->SetMachineID(0x33));
    ASSERT_EQ(0u, speaker->SetQuickConfigStatus(2));
    ASSERT_EQ(0u, console().SetQhsQuickConfigStatus(ZQ_QC_ON));
    ASSERT_EQ(0u, ui->AcceptDeviceChange(SLOT_TARGET_QHS_ALL));
    // Makes sure that the look-up used on the screen side yields this same record before the other
    // thread sends requests.
    ASSERT_EQ(speaker, ui->GetInsQHSStatusInfoFromUI(SLOT_TARGET_QHS_1));
    std::thread gui([&] {
        EXPECT_EQ(0u, card->onUnitMute(SLOT_TARGET_QHS_1, 1));
        EXPECT_EQ(0u, card->onUnitMute(SLOT_TARGET_QHS_1, 0));
        EXPECT_EQ(0u, card->onUnitIdentify(SLOT_TARGET_QHS_1, 0));
    });
    // Joining first means the model is read with no other thread running. Identify is still 0 at
    // that point: the requests were stored, and applyUiRequests carries them out on this thread.
    gui.join();
    EXPECT_EQ(0u, model->GetInsDanteInfoByMachineID(0x33)->GetIdentify());
    EXPECT_EQ(0u, card->applyUiRequests());
    // The last state asked for, not a toggle of the first.
    EXPECT_EQ(0x10000000u, model->GetInsDanteInfoByMachineID(0x33)->GetMute());
    EXPECT_EQ(1u, model->GetInsDanteInfoByMachineID(0x33)->GetIdentify());
    // Each call refuses a target it does not serve: muting a rack, identifying the console.
    EXPECT_EQ(kHL12RFail, card->onUnitMute(SLOT_TARGET_QVI_1, 1));
    EXPECT_EQ(kHL12RFail, card->onUnitIdentify(SLOT_TARGET_CONSOLE, 1));
}

TEST_F(HL12RTest, FirmwareCheckWaitsForTheCardWithOneTimeLimit)
{
    zqtest::SteppedClock clock;
    // A card that is not ready gives kNotReady, not a failure, and leaves the check pending for
    // the cyclic calls to follow up.
    EXPECT_EQ(Card::kNotReady, card->checkFirmwareUpdate());
    EXPECT_TRUE(card->isFirmwareCheckPending());
    clock.advance(15000);
    EXPECT_EQ(Card::kNotReady, card->checkFirmwareUpdate());
    // The clock is now 20 seconds past the first check. Had the second check at 15 seconds
    // restarted the limit, only 5 seconds would have passed and the check would still be pending.
    clock.advance(5000);
    // The limit ran from the first check: the next turn gives up.
    ASSERT_EQ(0u, card->setCardControllerState(CARD_CONTROLLER_IDLE));
    (void)card->onCyclicEvent(250);
    (void)card->onCyclicEvent(0);
    EXPECT_FALSE(card->isFirmwareCheckPending());
    model->GetInsModelDanteInfo()->SetBK2SafeMode(true);
    // In safe mode the answer is an outright failure, with no waiting.
    EXPECT_EQ(kHL12RFail, card->checkFirmwareUpdate());
}

}  // namespace

namespace {

using Cache = TAVRIN::TavrinLocalCacheScpParam;

// The process-wide rack caches, emptied again after each test.
class HL12RRackTest : public HL12RTest {
protected:
    void TearDown() override
    {
        // Runs before the base fixture destroys the controller. A unit ID left in a cache would
        // let a later test find a rack that it never set up.
        for (unsigned char i = 0; i < Cache::kUnits; ++i) {
            (void)Cache::GetLocalCacheParam(i)->Initialize(nullptr);
        }
        HL12RTest::TearDown();
    }
};

TEST_F(HL12RRackTest, RackReportsReachTheSlotSetupModel)
{
    // With no rack in the caches there is nothing to analyse, which is answered as a failure.
    EXPECT_EQ(kHL12RFail, card->analyzeScpParameterUpdate());
    // The cache index and the unit number are independent: the rack in cache 4 has unit ID 2, and
    // its values must arrive at SLOT_TARGET_QVI_2.
    Cache* cache = Cache::GetLocalCacheParam(4);
    ASSERT_EQ(0u, cache->SetUnitID(2));
    ASSERT_EQ(0u, cache->SetModelName("Qvi2412-E"));
    ASSERT_TRUE(cache->IsQuickConfigDevice());
    // Nothing reported yet: nothing to copy.
    EXPECT_EQ(kHL12RFail, card->analyzeScpParameterUpdate());
    // Setting a value as the remote unit marks it as reported. The setter may return a non-zero
    // success value, so only the top bit is checked.
    ASSERT_EQ(0u, cache->Set48VMasterOnOff(Cache::FACTOR_REMOTE_UNIT, 1) & 0x80000000u);
    ASSERT_EQ(0u, cache->SetSyncStatus(Cache::FACTOR_REMOTE_UNIT, 3) & 0x80000000u);
    EXPECT_EQ(0u, card->analyzeScpParameterUpdate());
    IQviStatusInfo* rack = CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_2);
    EXPECT_EQ(1u, rack->Get48VMaster());
    EXPECT_EQ(3u, rack->GetSyncStatus());
    // The reads took the marks.
    EXPECT_EQ(kHL12RFail, card->analyzeScpParameterUpdate());
}

TEST_F(HL12RRackTest, RackIdentifyMarksTheRackCacheOnTheSlotThread)
{
    // Cache 7 holds unit 3, so the request for SLOT_TARGET_QVI_3 has to find its cache by unit ID.
    Cache* cache = Cache::GetLocalCacheParam(7);
    ASSERT_EQ(0u, cache->SetUnitID(3));
    std::thread gui([&] { EXPECT_EQ(0u, card->onUnitIdentify(SLOT_TARGET_QVI_3, 1)); });
    gui.join();
    // The request alone leaves the cache untouched. Only applyUiRequests sets the mark for the
    // console's side and asks the SCP module to send the cache on.
    EXPECT_FALSE(cache->IsIdentifyTargetUnitDirty(Cache::FACTOR_CONSOLE));
    EXPECT_EQ(0u, card->applyUiRequests());
    EXPECT_TRUE(cache->IsIdentifyTargetUnitDirty(Cache::FACTOR_CONSOLE));
    EXPECT_EQ(1u, count("updateCacheParam"));
}

}  // namespace

namespace {

void putQvi(CGlobalDanteInfo& device, uint16_t machine, const char* label)
{
    uint8_t text[32] = {};
    std::memcpy(text, "Qvi2412-E", 9);
    ASSERT_EQ(0u, device.SetModelName(text));
    // Clears the model name before the buffer is used for the label. Without this "J001" would be
    // followed by leftovers and read "J001412-E". The label must be shorter than 32 characters to
    // keep its terminator.
    std::memset(text, 0, sizeof(text));
    std::memcpy(text, label, std::strlen(label));
    ASSERT_EQ(0u, device.SetDeviceLabel(text));
    ASSERT_EQ(0u, device.SetMachineID(machine));
}

TEST_F(HL12RRackTest, RacksAreFoundTheFirstSlotWinning)
{
    // Slots 1 and 2 both have a label starting with J001. Slot 1 is read first and keeps unit 1,
    // and 0x42 is not moved to the free unit 2.
    putQvi(*model->GetInsRemoteDanteInfo(1), 0x41, "J001");
    putQvi(*model->GetInsRemoteDanteInfo(2), 0x42, "J001-spare");
    putQvi(*model->GetInsRemoteDanteInfo(3), 0x43, "J003");
    EXPECT_EQ(0u, card->updateQviQuickConfigMachineID());
    EXPECT_EQ(0x41, card->qviMachineID(0));
    EXPECT_EQ(0xFFFF, card->qviMachineID(1));
    EXPECT_EQ(0x43, card->qviMachineID(2));
}

TEST_F(HL12RRackTest, ARackReleasingOrGoneClearsItsShownRecord)
{
    putQvi(*model->GetInsRemoteDanteInfo(1), 0x41, "J001");
    ASSERT_EQ(0u, card->updateQviQuickConfigMachineID());
    IQviStatusInfo* rack = CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_1);
    // Non-zero values are put in first, so that the zeros expected below prove a reset and not an
    // untouched record.
    ASSERT_EQ(0u, rack->SetConnectionStatus(2));
    ASSERT_EQ(0u, rack->SetSyncStatus(5));
    ASSERT_EQ(0u, model->GetInsRemoteDanteInfo(1)->SetManageState(16));
    bool mismatch = false;
    (void)card->checkQuickConfigMatchingForQvi(SLOT_TARGET_QVI_1, false, mismatch);
    EXPECT_EQ(0u, rack->GetConnectionStatus());
    EXPECT_EQ(0u, rack->GetSyncStatus());
    EXPECT_EQ(0u, rack->GetQuickConfigStatus());
}

TEST_F(HL12RRackTest, ErrorStatusTwoIsLatched)
{
    EXPECT_EQ(0u, card->updateQviErrorStatus(SLOT_TARGET_QVI_2, QVI_ERROR_UNIT_ID_DUPLICATE));
    // Reporting the same error again is refused as no change, while a different error still
    // replaces it.
    EXPECT_EQ(kHL12RFail, card->updateQviErrorStatus(SLOT_TARGET_QVI_2, QVI_ERROR_UNIT_ID_DUPLICATE));
    EXPECT_EQ(0u, card->updateQviErrorStatus(SLOT_TARGET_QVI_2, QVI_ERROR_MANAGE_STATE));
    // Once the status is 2, even the report of no error cannot clear it.
    EXPECT_EQ(kHL12RFail, card->updateQviErrorStatus(SLOT_TARGET_QVI_2, QVI_ERROR_NONE));
    EXPECT_EQ(2u, CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_2)->GetErrorStatus());
}

TEST_F(HL12RRackTest, ConsoleQuickConfigOffShowsTheRacksOwnSwitch)
{
    putQvi(*model->GetInsRemoteDanteInfo(1), 0x41, "J001");
    ASSERT_EQ(0u, card->updateQviQuickConfigMachineID());
    // The cache is tied to the rack by unit ID 1, which matches label J001, while the Dante device
    // supplies the machine ID.
    Cache* cache = Cache::GetLocalCacheParam(0);
    ASSERT_EQ(0u, cache->SetUnitID(1));
    ASSERT_EQ(0u, cache->SetModelName("Qvi2412-E"));
    ASSERT_EQ(0u, cache->SetQuickConfigOnOff(Cache::FACTOR_REMOTE_UNIT, 1) & 0x80000000u);
    // The console's own switch must have been read as off before the check; until then it has no
    // value.
    ASSERT_EQ(0u, card->analyzeMmsParameterUpdate());
    bool mismatch = false;
    (void)card->checkQuickConfigMatchingForQvi(SLOT_TARGET_QVI_1, false, mismatch);
    EXPECT_EQ(2u, CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_1)->GetQuickConfigStatus());
}

TEST_F(HL12RTest, APatchPassBeforeTheCardsPatchIsKnownDoesNothing)
{
    const QuickConfigAvailability all[3] = {QUICK_CONFIG_AVAILABILITY_AVAILABLE, QUICK_CONFIG_AVAILABILITY_AVAILABLE,
                                            QUICK_CONFIG_AVAILABILITY_AVAILABLE};
    // Even with all racks available nothing is started: the calls return 0 as if there were no
    // work, and both reading stages stay at their start.
    EXPECT_EQ(0u, card->tryQuickConfigPatchSetting(all, true, all));
    EXPECT_EQ(0u, card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE));
    EXPECT_EQ(0u, card->inputPatchRequestStage());
    EXPECT_EQ(0, card->chLabelRequestStage());
}

TEST_F(HL12RTest, ARefusedCardSettingWarnsOnceAndRetriesOnABackOff)
{
    zqtest::SteppedClock clock;
    ASSERT_EQ(0u, card->analyzeMmsParameterUpdate());
    setSetup("QuickConfig/On", 1);
    // The card's word clock is not reported yet: the setting is refused.
    for (int pass = 0; pass < 5; ++pass) {
        (void)card->analyzeMmsParameterUpdate();
        clock.advance(100);
    }
    EXPECT_EQ(1, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    EXPECT_EQ(3u, scp.enabled.size());
    // Now 1100 ms after the first attempt, the back-off is over and the three targets are
    // requested once more. The warning is not repeated for the same pending switch.
    clock.advance(600);
    (void)card->analyzeMmsParameterUpdate();
    EXPECT_EQ(6u, scp.enabled.size());
    EXPECT_EQ(1, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    // Not applied while the card refuses: the switch-on is still pending.
    EXPECT_EQ(0u, card->quickConfigOn());
}

TEST_F(HL12RTest, FactoryResetNeedsARunningCard)
{
    model->GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_UNKNOWN);
    // The refusal must also leave the device state alone, as a reset that never started must not
    // look like a reboot.
    EXPECT_EQ(kHL12RFail, card->onEventRequested(SLOT_EVENT_FACTORY_INITIALIZE));
    EXPECT_EQ(CARD_DEVICE_STATE_2, card->getCardDeviceState());
}

}  // namespace

namespace {

// The card controller on the process's Dante model, fed by update records
// as the module's control task queues them.
class HL12RDanteFeedTest : public slottest::SlotTest {
protected:
    void SetUp() override
    {
        slottest::SlotTest::SetUp();
        // Labels and the device list belong to the process-wide model, so they are cleared before
        // the controller is created on it.
        forgetCardModule();
        bcatest::clearRegistry();
        // Recording services take the place of the slot and control threads, so a test can see
        // that a queued message would have woken one.
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, 61, slotService));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 62, controlService));
        // Removes what is still queued from earlier work; otherwise the first event of a test
        // would handle foreign records.
        drain();
        (void)TAVRIN::TavrinDanteUtil::clearAllDanteInfo();
        manager().GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
        card = std::make_unique<Card>(&jsdp, &scp, &manager());
        ASSERT_EQ(0u, card->initializeModule());
    }
    void TearDown() override
    {
        (void)card->finalizeModule();
        card.reset();
        forgetCardModule();
        drain();
        (void)TAVRIN::TavrinDanteUtil::clearAllDanteInfo();
        manager().GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_UNKNOWN);
        bcatest::clearRegistry();
        slottest::SlotTest::TearDown();
    }
    static DANTE_CTRL::CModelDanteManager& manager() { return *DANTE_CTRL::GetInsModelDanteManager(); }
    static void drain()
    {
        T_DANTE_UPDATE_INFO update;
        // A non-zero return means the queue is empty. Both queues are emptied: reports towards the
        // controller and requests towards the module.
        while (BCA_CTRL::GetDanteUpdateMsgInfo(&update) == 0) {
        }
        DANTE_CTRL::T_MODEL_UPDATE_INFO request;
        while (DANTE_CTRL::GetModelUpdateMsgInfo(&request) == 0) {
        }
    }
    static void patchReport(uint16_t rxChannel, uint16_t txMachine, uint16_t txChannel)
    {
        T_DANTE_UPDATE_INFO record;
        std::memset(&record, 0, sizeof(record));
        record.kind = 286;
        // Channels in a report count from 1, while the controller's table counts from 0: receive
        // channel 5 becomes input 4. Machine ID 0 names the card as the receiver.
        record.param.set_patch.machine_id = 0;
        record.param.set_patch.rx_channel = rxChannel;
        record.param.set_patch.tx_machine_id = txMachine;
        record.param.set_patch.tx_channel = txChannel;
        ASSERT_EQ(0u, BCA_CTRL::GetInsBcaSeqManager()->SendDanteUpdateMessage(&record));
    }
    size_t count(const std::string& call) const
    {
        return static_cast<size_t>(std::count(scp.calls.begin(), scp.calls.end(), call));
    }
    // The card's labels and device list entry are the process's: each test
    // leaves them empty.
    static void setCardLabels(const char* text)
    {
        DANTE_CTRL::CModelDantePatchController* patches = manager().GetInsDantePatchController();
        // Writes 128 labels, 64 for each direction, with channels counted from 1. The structure
        // starts zeroed, so a short text stays terminated and an empty one clears the label.
        for (uint8_t direction = 0; direction < 2; ++direction) {
            for (uint16_t ch = 1; ch <= 64; ++ch) {
                bca_param_dev_ch_label_t label{};
                label.machine_id = 0;
                label.direction = direction;
                label.channel = ch;
                std::memcpy(label.label, text, std::strlen(text));
                const uint16_t id = 0;
                ASSERT_EQ(0u, patches->set_ModelChLabel(&label, &id));
            }
        }
    }
    static void forgetCardModule()
    {
        setCardLabels("");
        (void)manager().GetInsModelDanteInfo()->ClearDanteDeviceList(0);
    }
    // The model has read the card's module, whose labels are the user's own.
    static void cardModuleRead()
    {
        T_MODEL_UI_DEVICE_LIST own{};
        own.machineId = 0;
        own.requestStage = 6;
        ASSERT_EQ(0u, manager().GetInsModelDanteInfo()->SetDanteDeviceList(own));
        setCardLabels("Stage");
    }
    // The card's staged reading run to its end, every input reported.
    void cardPatchKnown()
    {
        cardModuleRead();
        for (uint8_t ch = 0; ch < 64; ++ch) {
            card->onDanteInputPatchChanged(ch, 0xFFFF, 0xFFFF);
        }
        // A device seen for the first time asks for one more patch reading.
        for (int round = 0; round < 3; ++round) {
            // The cap of 40 calls keeps a stage that never arrives from hanging the test; the
            // assertion below then reports it.
            for (int call = 0; call < 40 && card->inputPatchRequestStage() != 6; ++call) {
                (void)card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE);
            }
            (void)card->checkDantePatch();
        }
        ASSERT_EQ(6u, card->inputPatchRequestStage());
        // Discards the requests made by the reading itself, so that patchRequests returns only
        // what a test causes afterwards.
        drain();
    }
    // The patch requests queued since the last call: (rx channel, tx machine).
    static std::vector<std::pair<uint16_t, uint16_t>> patchRequests()
    {
        std::vector<std::pair<uint16_t, uint16_t>> out;
        DANTE_CTRL::T_MODEL_UPDATE_INFO request;
        // Reads the queue to its end and drops requests of other kinds, so two calls in a row
        // never return the same request.
        while (DANTE_CTRL::GetModelUpdateMsgInfo(&request) == 0) {
            if (request.kind == DANTE_CTRL::MODEL_UPDATE_SET_PATCH) {
                out.emplace_back(request.param.setPatch.rxChannel, request.param.setPatch.txMachine);
            }
        }
        return out;
    }

    slottest::RecordingScpModule scp;
    slottest::RecordingJsdpModule jsdp;
    bcatest::RecordingBCASvc slotService, controlService;
    std::unique_ptr<Card> card;
};

TEST_F(HL12RDanteFeedTest, APatchReportReachesTheCardAndItsRackGetsASession)
{
    putQvi(*manager().GetInsRemoteDanteInfo(2), 0x41, "J001-stage");
    ASSERT_EQ(0u, manager().GetInsRemoteDanteInfo(2)->SetManageState(0));
    patchReport(5, 0x41, 3);
    // The queued report wakes the card's thread.
    EXPECT_EQ(1, slotService.events.load());
    EXPECT_EQ(0x80000000u, card->onEventRequested(SLOT_EVENT_DANTE_UPDATE));
    // Report channel 5 is input 4, and source channel 3 is stored as 2.
    EXPECT_EQ(0x41, card->inputPatch(4).machineId);
    EXPECT_EQ(2, card->inputPatch(4).channel);
    // The rack feeds a console input: it joins the remote control list.
    (void)card->checkCurrentZqDanteInfo();
    ASSERT_EQ(1u, scp.enabled.size());
    // Only the first four characters of "J001-stage" name the session target.
    EXPECT_EQ("J001", scp.enabled[0].label);
    EXPECT_EQ("Qvi2412-E", scp.enabled[0].model);
    EXPECT_FALSE(scp.enabled[0].isStatic);
    EXPECT_EQ(1u, count("setInputPatch"));
    // Unpatched again: the session goes.
    patchReport(5, 0xFFFF, 0);
    (void)card->onEventRequested(SLOT_EVENT_DANTE_UPDATE);
    (void)card->checkCurrentZqDanteInfo();
    EXPECT_EQ(1u, scp.disabled.size());
    // Removing the last patch from this rack disables its target and frees the session entry for
    // another machine.
    EXPECT_EQ(0xFFFF, card->sessionItem(0).machineId);
}

}  // namespace

namespace {

TEST_F(HL12RDanteFeedTest, TheCardsPatchIsReadAsEightAndEightCalls)
{
    // Nothing is asked before the model has read the card's module.
    EXPECT_EQ(0u, card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE));
    EXPECT_EQ(0, card->chLabelRequestStage());
    // Labels the user gave: no preset labels to write.
    cardModuleRead();
    // The label groups: four requests, then the choice of the next stage.
    for (int call = 0; call < 5 && card->chLabelRequestStage() != 3; ++call) {
        (void)card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE);
    }
    ASSERT_EQ(3, card->chLabelRequestStage());
    // The label requests are dropped so that the counts below contain patch readings only.
    drain();
    std::map<uint32_t, int> kinds;
    auto takeRequests = [&] {
        DANTE_CTRL::T_MODEL_UPDATE_INFO request;
        while (DANTE_CTRL::GetModelUpdateMsgInfo(&request) == 0) {
            ++kinds[request.kind];
        }
    };
    int calls = 0;
    // The limit of 20 calls only guards against a stage that never changes.
    while (card->inputPatchRequestStage() != 5 && calls < 20) {
        (void)card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE);
        ++calls;
    }
    takeRequests();
    EXPECT_EQ(9, calls) << "eight calls of eight, then the move on";
    const size_t audioKinds = kinds.size();
    EXPECT_EQ(1u, audioKinds);
    // Eight calls of eight requests make 64, one for each input. A single kind in the map shows
    // that the stages are not mixed.
    EXPECT_EQ(64, kinds.begin()->second);
    // Cleared so that the second stage is counted on its own; it needs the same nine calls and 64
    // requests.
    kinds.clear();
    calls = 0;
    while (card->inputPatchRequestStage() != 6 && calls < 20) {
        (void)card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE);
        ++calls;
    }
    takeRequests();
    EXPECT_EQ(9, calls);
    ASSERT_EQ(1u, kinds.size());
    EXPECT_EQ(64, kinds.begin()->second);
}

}  // namespace

namespace {

class HL12RPatchPassTest : public HL12RDanteFeedTest {
protected:
    void SetUp() override
    {
        HL12RDanteFeedTest::SetUp();
        // The rack is entered before the patch is read, because a newly seen device triggers
        // another reading, which cardPatchKnown then works through.
        putQvi(*manager().GetInsRemoteDanteInfo(2), 0x41, "J001");
        ASSERT_EQ(0u, manager().GetInsRemoteDanteInfo(2)->SetManageState(0));
        ASSERT_EQ(0u, manager().GetInsRemoteDanteInfo(2)->SetModelCapability(0x1000));
        ASSERT_EQ(0u, card->updateQviQuickConfigMachineID());
        cardPatchKnown();
    }
    void TearDown() override
    {
        // This fixture does not derive from HL12RRackTest, so it has to empty the shared rack
        // caches itself.
        for (unsigned char i = 0; i < Cache::kUnits; ++i) {
            (void)Cache::GetLocalCacheParam(i)->Initialize(nullptr);
        }
        HL12RDanteFeedTest::TearDown();
    }
    uint32_t pass()
    {
        // Only rack 1 is available as a source and no rack takes outputs, so the requests a test
        // sees belong to rack 1's inputs.
        const QuickConfigAvailability in[3] = {QUICK_CONFIG_AVAILABILITY_AVAILABLE, QUICK_CONFIG_AVAILABILITY_INITIAL,
                                                QUICK_CONFIG_AVAILABILITY_INITIAL};
        const QuickConfigAvailability out[3] = {QUICK_CONFIG_AVAILABILITY_RACK_OFF, QUICK_CONFIG_AVAILABILITY_RACK_OFF,
                                                QUICK_CONFIG_AVAILABILITY_RACK_OFF};
        return card->tryQuickConfigPatchSetting(in, false, out);
    }
};

TEST_F(HL12RPatchPassTest, RackOneFeedsItsSixteenInputsAndTheThirdRetryGivesUp)
{
    zqtest::SteppedClock clock;
    ASSERT_EQ(0x41, card->qviMachineID(0));
    ASSERT_EQ(0u, pass());
    const auto first = patchRequests();
    // One request for each of inputs 0 to 15, all with machine 0x41 as the source. In these
    // requests the receive channel counts from 0, unlike in the reports.
    ASSERT_EQ(16u, first.size());
    EXPECT_EQ(std::make_pair(uint16_t(0), uint16_t(0x41)), first.front());
    EXPECT_EQ(std::make_pair(uint16_t(15), uint16_t(0x41)), first.back());
    // The requested source is remembered until a report confirms it, and this is what the retries
    // work from.
    EXPECT_EQ(0x41, card->inputPatch(3).pendingMachineId);
    // No answer: the timer's expiries count the retries.
    std::string log;
    for (int retry = 1; retry <= 3; ++retry) {
        clock.advance(3000);
        log += zqtest::captureLog([&] { (void)pass(); });
    }
    // Three timer expiries of 3000 ms: the first two repeat all 16 requests, giving 32 lines, and
    // the third gives up on all 16.
    EXPECT_EQ(32u, zqtest::countOf(log, "Retry patch setting"));
    EXPECT_EQ(16u, zqtest::countOf(log, "Gave up patch setting"));
    // An answer settles the channel.
    card->onDanteInputPatchChanged(3, 0x41, 3);
    // A report that matches the request clears the pending source, even after the retries were
    // given up.
    EXPECT_EQ(0xFFFF, card->inputPatch(3).pendingMachineId);
}

TEST_F(HL12RPatchPassTest, ADuplicatedRackHasItsRowsCleared)
{
    // Patches the rack's sixteen inputs first, so that there is something to clear.
    for (uint8_t ch = 0; ch < 16; ++ch) {
        card->onDanteInputPatchChanged(ch, 0x41, ch);
    }
    IQviStatusInfo* rack = CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_1);
    ASSERT_EQ(0u, rack->SetSystemStatus(7));
    ASSERT_EQ(0u, pass());
    const auto requests = patchRequests();
    ASSERT_EQ(16u, requests.size());
    for (const auto& r : requests) {
        // A clearing request carries 0xFF as its source machine, not the 0xFFFF used in the
        // controller's own table.
        EXPECT_EQ(0xFF, r.second) << r.first;
    }
    EXPECT_EQ(0xFFFF, card->inputPatch(0).pendingMachineId) << "clearing leaves no pending source";
}

}  // namespace

namespace {

TEST_F(HL12RDanteFeedTest, ASpeakerWaitingTooLongFallsBackAndAQuickConfigSpeakerIsShown)
{
    cardModuleRead();
    // The label stage is completed first; the speaker checks below start from that point.
    for (int call = 0; call < 6 && card->chLabelRequestStage() != 3; ++call) {
        (void)card->requestZqDanteInputPatch(SLOT_TARGET_CONSOLE);
    }
    ASSERT_EQ(3, card->chLabelRequestStage());
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IQHSStatusInfo* waiting = control->GetInsQHSStatusInfo(SLOT_TARGET_QHS_1);
    ASSERT_EQ(0u, waiting->SetMachineID(0x55));
    ASSERT_EQ(0u, waiting->SetQuickConfigStatus(1));
    // The status survives 101 passes and falls back to 0 on the next one. The waiting is counted
    // in passes, not in time, so no clock is needed.
    for (int pass = 0; pass < 101; ++pass) {
        (void)card->checkQuickConfigMatchingForQHS();
    }
    EXPECT_EQ(1u, waiting->GetQuickConfigStatus());
    (void)card->checkQuickConfigMatchingForQHS();
    EXPECT_EQ(0u, waiting->GetQuickConfigStatus());

    // A managed device with the quick-config flag gets a record of its own.
    CGlobalDanteInfo* device = manager().GetInsRemoteDanteInfo(4);
    uint8_t text[32] = {};
    std::memcpy(text, "QHS30-E", 7);
    ASSERT_EQ(0u, device->SetModelName(text));
    std::memset(text, 0, sizeof(text));
    std::memcpy(text, "J005-Jolvar-QHS30-E-a1b2c3", 26);
    ASSERT_EQ(0u, device->SetDeviceLabel(text));
    ASSERT_EQ(0u, device->SetMachineID(0x66));
    ASSERT_EQ(0u, device->SetManageState(0));
    ASSERT_EQ(0u, device->SetDanteQuickConfig(1));
    ASSERT_EQ(0u, device->SetDantePatchQuickConfigID(0, 1));
    uint32_t patchValue = 0;
    ASSERT_EQ(0u, manager().GetDanteQuickConfigPatch(1, &patchValue));
    // A value other than 0 is required here, since an empty record would otherwise satisfy the
    // comparison at the end.
    ASSERT_NE(0u, patchValue);
    // Shown once its port carries a quick-config patch (the first pass makes
    // the record, the port value lands in it, the second keeps it).
    (void)card->checkQuickConfigMatchingForQHS();
    (void)card->checkQuickConfigMatchingForQHS();
    // The record is looked up by machine ID because the check chooses which speaker position the
    // new device gets.
    ESlotSetupDataTargetIndex target = SLOT_TARGET_MAX;
    IQHSStatusInfo* shown = control->GetInsQHSStatusInfoFromMachineID(0x66, &target);
    ASSERT_NE(nullptr, shown);
    char label[33] = {};
    (void)shown->GetDeviceLabel(label, sizeof(label));
    // The name and the unit number both come from the device's label: the part after the model
    // name, and the 5 of "J005".
    EXPECT_STREQ("a1b2c3", label);
    EXPECT_EQ(5u, shown->GetUnitID());
    EXPECT_EQ(2u, shown->GetQuickConfigStatus());
    EXPECT_EQ(patchValue, shown->GetQuickConfigPatch(0));
}

}  // namespace
