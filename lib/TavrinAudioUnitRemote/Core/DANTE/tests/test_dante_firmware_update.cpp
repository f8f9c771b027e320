/*
 * Tests the firmware update of the card at two levels: the updater's state machine, progress and
 * time on their own, and the whole flow through the manager. In the flow an image file is loaded,
 * the start queues a port-down request for each port, and the periodic watch call adds elapsed
 * time until the transfer begins. After that, progress reports from the module drive the segments,
 * the writing and the end. Tests read the outcome from the updater state, the drained request
 * queue and the accessor that receives the public status. Set-up must succeed before a start, and
 * the start must come before the watch calls that lead to the transfer.
 */
#include "DanteTestSupport.h"

#include "zqtest/SteppedClock.h"
#include "zqtest/TempDir.h"

#include <algorithm>
#include <fstream>

namespace {

using namespace dantetest;
using namespace CARDSLOT;

// Members are built in order of declaration, so the accessor exists before the updater that takes
// its address, and is destroyed after it.
class DanteFirmwareUpdaterTest : public DanteModelTest {
protected:
    TAVRIN::TavrinUpdateAccessor accessor{TAVRIN::UPDATE_TARGET_CARD};
    CModelDanteFirmwareUpdater updater{&accessor};
};

TEST_F(DanteFirmwareUpdaterTest, TransitionsReportTheirStatuses)
{
    // A refused change returns 0x80000000. Moving to the current state counts as refused, so
    // callers can't repeat a transition harmlessly.
    EXPECT_EQ(0x80000000u, updater.changeState(FWUPDATE_IDLE)) << "the same state";
    EXPECT_EQ(0x80000000u, updater.changeState(FWUPDATE_WRITING)) << "not in the table";
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_READY));
    EXPECT_EQ(TAVRIN::UPDATE_STATUS_READY, accessor.getStatus());
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_PREPARING));
    EXPECT_EQ(TAVRIN::UPDATE_STATUS_UPDATING, accessor.getStatus());
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_TRANSFERRING));
    EXPECT_EQ(0x80000000u, updater.changeState(FWUPDATE_TRANSFERRING));
    // The failing transition carries the reason as a second argument.
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_FAILED, FWUPDATE_ERROR_TRANSFER));
    EXPECT_EQ(TAVRIN::UPDATE_STATUS_END_FAIL, accessor.getStatus());
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_READY)) << "a failed update can be loaded again";
    // Reaching FINISHED by way of CANCELLING reports an abort. The transfer test below ends in the
    // same state with a success, so the state alone doesn't tell how an update ended.
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_CANCELLING));
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_FINISHED));
    EXPECT_EQ(TAVRIN::UPDATE_STATUS_END_ABORT, accessor.getStatus());
    // Tries every state as the next one, FINISHED itself included. Another update after this needs
    // a new updater.
    for (uint32_t next = 0; next < FWUPDATE_STATE_NUM; ++next) {
        EXPECT_EQ(0x80000000u, updater.changeState(CARD_FIRMWARE_UPDATE_STATE(next))) << "7 has no way out";
    }
}

TEST_F(DanteFirmwareUpdaterTest, ProgressAndTime)
{
    // Progress is counted out of 128, not 100: a module report of 50 becomes 55 of 128.
    ASSERT_EQ(0u, updater.onChangeUpdateProgress(50));
    unsigned numerator = 0, denominator = 0;
    ASSERT_EQ(0u, accessor.getProgress(numerator, denominator));
    EXPECT_EQ(55u, numerator);
    EXPECT_EQ(128u, denominator);
    // From 55 there are 72 counts up to 127, and 80 calls are more than enough to get there. The
    // surplus shows that the value holds at 127.
    for (int step = 0; step < 80; ++step) {
        (void)zqtest::captureLog([&] { (void)updater.onProceedWritingProgress(false); });
    }
    EXPECT_EQ(127, updater.getProgress());
    const std::string log = zqtest::captureLog([&] { ASSERT_EQ(0u, updater.onProceedWritingProgress(false)); });
    EXPECT_EQ(127, updater.getProgress());
    EXPECT_NE(std::string::npos, log.find("round to 99%, setProgress 127"));
    // The last count is reserved for the call that passes true, so 128 can't appear while writing
    // is still going on.
    ASSERT_EQ(0u, updater.onProceedWritingProgress(true));
    EXPECT_EQ(128, updater.getProgress());
    EXPECT_EQ(0x80000000u, updater.onProceedPreparingProgress(false)) << "past preparing";

    // The setter adds to the stored time instead of replacing it, and stops at the limit: 2201500
    // + 1000 would be 2202500, but 2202000 is kept. Reaching the limit exactly already counts as a
    // time-out.
    updater.setEraspedTime(CModelDanteFirmwareUpdater::kTimeoutMs - 500);
    EXPECT_FALSE(updater.isTimeout());
    updater.setEraspedTime(1000);
    EXPECT_EQ(2202000u, updater.getEraspedTime());
    EXPECT_TRUE(updater.isTimeout());
    (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, updater.onChangeUpdateProgress(99 + 5 * 20)); });
}

TEST_F(DanteFirmwareUpdaterTest, StorageLossOnlyMattersWhileSending)
{
    EXPECT_EQ(0x80000000u, updater.onStorageDisconnected()) << "idle";
    // The table has no shortcut to WRITING, so every state before it must be passed in turn.
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_READY));
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_PREPARING));
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_TRANSFERRING));
    ASSERT_EQ(0u, updater.changeState(FWUPDATE_WRITING));
    // The loss is accepted with 0 and the state stays: once the module is writing, the storage is
    // no longer needed. During the transfer the same loss ends the update, as a later test shows.
    EXPECT_EQ(0u, updater.onStorageDisconnected());
    EXPECT_EQ(FWUPDATE_WRITING, updater.getState());
}

class DanteFirmwareFlowTest : public DanteModelTest {
protected:
    void SetUp() override
    {
        DanteModelTest::SetUp();
        // Replaces the manager made by the base set-up with one that reports to this fixture's
        // accessor; otherwise the status checks would see nothing.
        model = std::make_unique<CModelDanteManager>(&accessor);
    }
    // The byte pattern repeats every 251 bytes, which doesn't line up with the segment size: byte
    // 1048576 is 149, not 0.
    void image(const std::string& name, size_t bytes)
    {
        std::ofstream out(folder.path() + "/" + name, std::ios::binary);
        for (size_t i = 0; i < bytes; ++i) {
            out.put(char(i % 251));
        }
    }
    // Device status 2 makes the entry count as monitored, which lengthens the wait before the
    // transfer from 30000 to 90000 ms.
    void monitoredDevice()
    {
        T_MODEL_UI_DEVICE_LIST entry{};
        entry.machineId = 0x1001;
        entry.deviceStatus = 2;
        ASSERT_EQ(0u, info().SetDanteDeviceList(entry));
    }
    // Feeds one progress report through the manager's dispatch, the way an update from the module
    // arrives. The result leaves the lambda through a local variable because captureLog returns
    // the log.
    uint32_t progress(uint8_t value)
    {
        T_DANTE_UPDATE_INFO u = update(591);
        u.param.progress_div_update.progress = value;
        uint32_t result = 0;
        (void)zqtest::captureLog([&] { result = dispatch(u); });
        return result;
    }
    CARD_FIRMWARE_UPDATE_STATE state() { return model->GetInsDanteFirmwareUpdater()->getState(); }

    zqtest::SteppedClock clock;
    zqtest::TempDir folder;
    TAVRIN::TavrinUpdateAccessor accessor{TAVRIN::UPDATE_TARGET_CARD};
};

TEST_F(DanteFirmwareFlowTest, AnImageOfTwoSegmentsIsSentAndWritten)
{
    // One full segment of 1048576 bytes plus 4096 more, so exactly two segments are needed.
    image("FWUpdate_HL12-R_v4000_ab123.dnt", 1048576 + 4096);
    (void)zqtest::captureLog([&] { (void)model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_"); });
    ASSERT_EQ(FWUPDATE_READY, state());
    ASSERT_EQ(0u, model->RequestFirmwareUpdateStart());
    EXPECT_EQ((std::vector<uint32_t>{MODEL_UPDATE_PHY_DOWN, MODEL_UPDATE_PHY_DOWN}), kindsOf(drainRequests()));
    ASSERT_EQ(FWUPDATE_PREPARING, state());

    // A monitored device keeps the module preparing until 90000 ms.
    monitoredDevice();
    // The clock and the time passed to the watch call move together, six times 5000 ms.
    for (int i = 0; i < 6; ++i) {
        clock.advance(5000);
        ASSERT_EQ(0u, model->WatchFirmwareUpdate(5000, true));
    }
    EXPECT_EQ(FWUPDATE_PREPARING, state()) << "30000 ms with a monitored device";
    EXPECT_TRUE(drainRequests().empty());
    // With ticks of 5000 ms the gap first exceeds 5740 at 10000, then at 20000 and 30000, which
    // makes three steps.
    EXPECT_EQ(3u, model->GetInsDanteFirmwareUpdater()->getProgress()) << "a step whenever more than 5740 ms passed since the last";
    std::string log;
    // Twelve more ticks reach 90000, which is not yet more than the limit. The thirteenth gives
    // 95000 and starts the transfer. The bound keeps the loop finite if the state never changes.
    for (int i = 0; i < 13 && state() == FWUPDATE_PREPARING; ++i) {
        clock.advance(5000);
        log += zqtest::captureLog([&] { (void)model->WatchFirmwareUpdate(5000, true); });
    }
    EXPECT_EQ(95000u, model->GetInsDanteFirmwareUpdater()->getEraspedTime());
    EXPECT_NE(std::string::npos, log.find("HL12-R Firmware Transfer Start"));
    ASSERT_EQ(FWUPDATE_TRANSFERRING, state());
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(uint32_t(MODEL_UPDATE_FIRMWARE_SEGMENT), requests[0].kind);
    EXPECT_EQ(1, requests[0].param.firmware.more);
    EXPECT_EQ(1048576u, requests[0].param.firmware.length);
    // The request points at the updater's own image, not at a copy, so the image has to stay
    // allocated while the request is in use.
    EXPECT_EQ(model->GetInsDanteFirmwareUpdater()->getFirmwareRawDataPointer(), requests[0].param.firmware.data);

    // Set-up while the image is being sent would free it: refused.
    (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_")); });
    EXPECT_EQ(FWUPDATE_TRANSFERRING, state());

    // A report of 110 asks for the next segment. It has index 1, the remaining 4096 bytes and more
    // set to 0, which marks it as the last.
    ASSERT_EQ(0u, progress(110));
    requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(1, requests[0].param.firmware.index);
    EXPECT_EQ(0, requests[0].param.firmware.more);
    EXPECT_EQ(4096u, requests[0].param.firmware.length);
    // 50 is taken without a state change being expected, 150 moves the update on to writing, and
    // 255 ends it successfully.
    ASSERT_EQ(0u, progress(50));
    ASSERT_EQ(0u, progress(150));
    EXPECT_EQ(FWUPDATE_WRITING, state());
    ASSERT_EQ(0u, progress(255));
    EXPECT_EQ(FWUPDATE_FINISHED, state());
    EXPECT_EQ(TAVRIN::UPDATE_STATUS_END_SUCCESS, accessor.getStatus());
}

TEST_F(DanteFirmwareFlowTest, AStartWithoutRoomForBothPortRequestsQueuesNeitherAndStaysReady)
{
    image("FWUpdate_HL12-R_v4000_ab123.dnt", 100);
    // The start needs two queue places at once. With room for one, a start that queued as it went
    // would take down a single port and then fail.
    for (uint32_t room : {0u, 1u, 2u}) {
        TAVRIN::TavrinUpdateAccessor card{TAVRIN::UPDATE_TARGET_CARD};
        model = std::make_unique<CModelDanteManager>(&card);
        (void)zqtest::captureLog([&] { (void)model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_"); });
        ASSERT_EQ(FWUPDATE_READY, state()) << room;
        // Fills the ring with unrelated requests until exactly the wanted number of places is
        // left.
        for (uint32_t i = 0; i < kModelUpdateRingSize - room; ++i) {
            ASSERT_EQ(0u, model->RequestBk2Identify(uint16_t(i)));
        }
        uint32_t result = 0;
        const std::string log = zqtest::captureLog([&] { result = model->RequestFirmwareUpdateStart(); });
        const std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
        // For room 2 the drain returns a completely full ring, the fillers plus two. For 0 and 1
        // it returns the fillers alone.
        ASSERT_EQ(kModelUpdateRingSize - room + (room == 2 ? 2 : 0), requests.size()) << room;
        const std::vector<uint32_t> kinds = kindsOf(requests);
        const auto firstPortDown = std::find(kinds.begin(), kinds.end(), uint32_t(MODEL_UPDATE_PHY_DOWN));
        if (room < 2) {
            EXPECT_EQ(0x80000008u, result) << room;
            EXPECT_NE(std::string::npos, log.find("QUEUE FULL")) << room;
            // The state and the public status are unchanged, so the start can be tried again once
            // the queue has drained.
            EXPECT_EQ(FWUPDATE_READY, state()) << room;
            EXPECT_EQ(TAVRIN::UPDATE_STATUS_READY, card.getStatus()) << room;
            EXPECT_EQ(kinds.end(), firstPortDown) << room << ": nothing of the start queued";
        } else {
            EXPECT_EQ(0u, result);
            EXPECT_EQ(FWUPDATE_PREPARING, state());
            ASSERT_EQ(kinds.end() - 2, firstPortDown) << "both ports, after what was queued before";
            EXPECT_EQ(uint32_t(MODEL_UPDATE_PHY_DOWN), kinds.back());
            EXPECT_EQ(0, requests[requests.size() - 2].param.port.port);
            EXPECT_EQ(1, requests[requests.size() - 1].param.port.port);
        }
        // The manager holds the address of this pass's accessor, so it must go before the accessor
        // leaves scope.
        model.reset();
    }
}

TEST_F(DanteFirmwareFlowTest, WithoutMonitoredDevicesTheTransferStartsAfter30Seconds)
{
    image("FWUpdate_HL12-R_v4000_ab123.dnt", 100);
    (void)zqtest::captureLog([&] { (void)model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_"); });
    ASSERT_EQ(0u, model->RequestFirmwareUpdateStart());
    // Passing the whole wait in one call works because the watch adds up the time it is given, not
    // the number of calls.
    ASSERT_EQ(0u, model->WatchFirmwareUpdate(30000, true));
    EXPECT_EQ(FWUPDATE_PREPARING, state()) << "exactly 30000 is not more";
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, model->WatchFirmwareUpdate(1, true)); });
    EXPECT_EQ(FWUPDATE_TRANSFERRING, state());
}

TEST_F(DanteFirmwareFlowTest, TheWholeUpdateTimesOutAt2202Seconds)
{
    image("FWUpdate_HL12-R_v4000_ab123.dnt", 100);
    (void)zqtest::captureLog([&] { (void)model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_"); });
    ASSERT_EQ(0u, model->RequestFirmwareUpdateStart());
    // With a monitored device the transfer needs more than 90000 ms, which the single step of
    // 95000 provides.
    monitoredDevice();
    (void)zqtest::captureLog([&] { (void)model->WatchFirmwareUpdate(95000, true); });
    ASSERT_EQ(FWUPDATE_TRANSFERRING, state());
    ASSERT_EQ(0u, progress(150));
    ASSERT_EQ(FWUPDATE_WRITING, state());
    (void)model->WatchFirmwareUpdate(2202000 - 95000 - 1, true);
    // The time adds up to 95000 + 2106999 = 2201999 ms, one short of the limit. Time spent
    // preparing counts towards it as well.
    EXPECT_EQ(FWUPDATE_WRITING, state());
    (void)zqtest::captureLog([&] { (void)model->WatchFirmwareUpdate(1, true); });
    EXPECT_EQ(FWUPDATE_FAILED, state()) << "2202000 ms is a time-out: a write error";
    EXPECT_EQ(4u, accessor.getLastError().toUInt32());
}

TEST_F(DanteFirmwareFlowTest, LostStorageEndsTheTransferAndANewSetUpForgetsIt)
{
    image("FWUpdate_HL12-R_v4000_ab123.dnt", 100);
    (void)zqtest::captureLog([&] { (void)model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_"); });
    ASSERT_EQ(0u, model->RequestFirmwareUpdateStart());
    (void)zqtest::captureLog([&] { (void)model->WatchFirmwareUpdate(31000, true); });
    ASSERT_EQ(FWUPDATE_TRANSFERRING, state());
    // Empties the queue of the port and segment requests, so the cancel request is the one entry
    // left to compare below.
    drainRequests();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, model->WatchFirmwareUpdate(10, false)); });
    EXPECT_EQ(FWUPDATE_FAILED, state());
    EXPECT_EQ(std::vector<uint32_t>{MODEL_UPDATE_FIRMWARE_CANCEL}, kindsOf(drainRequests()));
    // The loss is remembered by the manager beyond the failed update. If a new set-up kept it, the
    // next update would begin with the storage already marked as lost.
    EXPECT_TRUE(model->isStorageLost());
    (void)zqtest::captureLog([&] { (void)model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_"); });
    EXPECT_FALSE(model->isStorageLost()) << "a new update starts without the old loss";
    EXPECT_EQ(FWUPDATE_READY, state());
}

TEST_F(DanteFirmwareFlowTest, SetUpWithoutFirmware)
{
    // An empty folder path ends in FINISHED at once, with a log line of its own.
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->SetupFirmwareUpdate("", "FWUpdate_HL12-R_")); });
    EXPECT_NE(std::string::npos, log.find("[i] No valid Dante firmware\n"));
    EXPECT_EQ(FWUPDATE_FINISHED, state());
    // A new manager is needed here, because the first one is in FINISHED and can't leave it.
    model = std::make_unique<CModelDanteManager>(&accessor);
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->SetupFirmwareUpdate(folder.path().c_str(), "FWUpdate_HL12-R_")); });
    EXPECT_NE(std::string::npos, log.find("[i] Load firmware failed: " + folder.path() + "/FWUpdate_HL12-R_*.dnt"));
    // The failed load never reached READY, so the start is refused.
    EXPECT_EQ(0x80000000u, model->RequestFirmwareUpdateStart());
}

}  // namespace
