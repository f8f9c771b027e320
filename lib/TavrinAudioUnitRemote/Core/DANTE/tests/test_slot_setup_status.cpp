/*
 * Checks the model behind the slot setup screen, which gathers the state of the racks, the console
 * and the speakers and serves it as target and data pairs. Targets 0 to 2 are racks, 3 is the
 * console, 4 stands for the speakers as a group, and 5 to 28 are single speakers. Writers change
 * records through the GetIns methods; reads go through GetSlotSetupData, and observers hear of
 * changes when a Notify method is called. Speakers have two numberings, a storage slot and a place
 * in the display list, and AcceptDeviceChange rebuilds that list from the stored records.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Records notifications in the order they arrive. Its vectors have no lock, so callbacks must come
// from one thread at a time.
class RecordingDataObserver : public IDataChangedObserver {
public:
    uint32_t onDataChanged(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data) override
    {
        changes.emplace_back(target, data);
        // With model set, each callback reads the changed item back. This would hang if the model
        // called observers while holding a lock that the read also needs.
        if (model != nullptr) {
            JVariant value;
            (void)model->GetSlotSetupData(target, data, value);  // observers may read back at once
        }
        return 0;
    }
    uint32_t onDeviceChanged(ESlotSetupDataTargetIndex target) override
    {
        devices.push_back(target);
        return 0;
    }
    std::vector<std::pair<uint32_t, uint32_t>> changes;
    std::vector<uint32_t> devices;
    CSlotSetupUiInfo_HL12R* model = nullptr;
};

// Records the identify and mute requests that the model passes on, so a test can tell a forwarded
// request from a refused one.
class RecordingUiObserver : public IUiEventObserver {
public:
    uint32_t onUnitIdentify(ESlotSetupDataTargetIndex target, unsigned char on) override
    {
        identifies.emplace_back(target, on);
        return 0;
    }
    uint32_t onUnitMute(ESlotSetupDataTargetIndex target, unsigned char on) override
    {
        mutes.emplace_back(target, on);
        return 0;
    }
    std::vector<std::pair<uint32_t, uint32_t>> identifies, mutes;
};

class SlotSetupStatusTest : public testing::Test {
protected:
    uint32_t read(uint32_t target, uint32_t data, JVariant& value) const
    {
        return model->GetSlotSetupData(ESlotSetupDataTargetIndex(target), ESlotSetupDataDataIndex(data), value);
    }
    uint32_t value(uint32_t target, uint32_t data) const
    {
        JVariant v;
        // EXPECT is used because ASSERT macros need a function that returns void; after a failed
        // read the helper still returns a value.
        EXPECT_EQ(0u, read(target, data, v)) << target << "/" << data;
        return v.toUInt32();
    }
    // Puts a quick-config speaker with machine id into storage slot.
    void speaker(uint8_t slot, uint16_t machineId)
    {
        // The slot is a storage position from 0 to 23 and not a display position. The speaker can
        // be read through targets 5 and up only after AcceptDeviceChange has listed it.
        IQHSStatusInfo* record = model->GetInsQHSStatusInfo(ESlotSetupDataTargetIndex(SLOT_TARGET_QHS_1 + slot));
        ASSERT_NE(nullptr, record);
        ASSERT_EQ(0u, record->SetMachineID(machineId));
        ASSERT_EQ(0u, record->SetQuickConfigStatus(2));
    }
    std::unique_ptr<CSlotSetupUiInfo_HL12R> model = std::make_unique<CSlotSetupUiInfo_HL12R>();
};

TEST_F(SlotSetupStatusTest, FreshModelShowsInitialValues)
{
    EXPECT_EQ(3u, value(3, SLOT_DATA_CARD_TYPE));
    EXPECT_EQ(4u, value(3, SLOT_DATA_QUICK_CONFIG_STATUS));
    EXPECT_EQ(1u, value(3, SLOT_DATA_FIXED_ONE));
    EXPECT_EQ(0u, value(4, SLOT_DATA_DEVICE_COUNT));
    // The marker 77 shows further down that a refused read does not touch the caller's value.
    JVariant v(77u);
    EXPECT_EQ(0x80000001u, read(5, SLOT_DATA_MACHINE_ID, v)) << "empty list";
    EXPECT_EQ(0x80000003u, read(29, 0, v));
    EXPECT_EQ(77u, v.toUInt32()) << "left untouched";
    EXPECT_EQ(0x80000005u, read(0, 3, v));
    EXPECT_EQ(0x80000005u, read(3, 8, v));
    EXPECT_EQ(0x80000004u, read(3, 22, v));
    EXPECT_EQ(0x80000004u, read(4, 0, v));
    EXPECT_EQ(0x80000004u, read(0, 19, v));
    EXPECT_EQ(0x80000004u, read(3, 40, v));
    // The process-wide model answers the same way.
    EXPECT_EQ(0u, GetSlotSetupData(SLOT_TARGET_CONSOLE, SLOT_DATA_FIXED_ZERO, v));
    EXPECT_NE(nullptr, getSlotSetupUiInterface());
}

TEST_F(SlotSetupStatusTest, ServedTableMatchesTheReads)
{
    for (uint32_t data = 0; data <= SLOT_DATA_MAX; ++data) {
        // One target of each kind: rack, console and speaker group. kServed holds the result code
        // expected from a fresh model, so a change in what is served must be made in the table as
        // well.
        const uint32_t targets[] = {0, 3, 4};
        for (int kind = 0; kind < 3; ++kind) {
            JVariant v;
            const uint32_t result = read(targets[kind], data, v);
            EXPECT_EQ(CSlotSetupUiInfo_HL12R::kServed[data][kind], result) << targets[kind] << "/" << data;
        }
    }
}

TEST_F(SlotSetupStatusTest, SettersKeepTheirRanges)
{
    IZqStatusInfo* console = model->GetInsZqStatusInfo();
    // A fresh console reports 4 for this status, yet the setter does not accept 4.
    EXPECT_EQ(0x80000000u, console->SetQuickConfigStatus(4));
    EXPECT_EQ(0x80000000u, console->SetCardType(-1)) << "a signed comparison";
    EXPECT_EQ(0u, console->SetCardType(1));
    EXPECT_EQ(1u, value(3, 0));
    IQviStatusInfo* rack = model->GetInsQviStatusInfo(SLOT_TARGET_QVI_2);
    // Ranges belong to the single setter: 12 is too high for the system status but fine for the
    // sync status.
    EXPECT_EQ(0x80000000u, rack->SetSystemStatus(12));
    EXPECT_EQ(0u, rack->SetSyncStatus(12));
    EXPECT_EQ(nullptr, model->GetInsQviStatusInfo(SLOT_TARGET_CONSOLE));
    IQHSStatusInfo* s = model->GetInsQHSStatusInfo(SLOT_TARGET_QHS_1);
    // Input bits run from 0 to 3, and the refused call leaves the mask at 0.
    EXPECT_EQ(0x80000000u, s->SetGpioInputBit(4, true));
    EXPECT_EQ(0u, s->GetGpioInputs());
    EXPECT_EQ(0x80000000u, s->SetPatchState(2, 1));
    EXPECT_EQ(0u, s->GetPatchState(2));
    EXPECT_EQ(0x80000000u, s->SetDeviceLabel("x", 33));
    char small[8];
    // No label has been stored, and the 8-byte buffer is still refused: the size of the buffer
    // counts, not whether the text would fit.
    EXPECT_EQ(0x80000000u, s->GetDeviceLabel(small, sizeof(small)));
    // The group target stands for no single record, so there is nothing to return.
    EXPECT_EQ(nullptr, model->GetInsQHSStatusInfo(SLOT_TARGET_QHS_ALL));
}

TEST_F(SlotSetupStatusTest, DisplayListFollowsAcceptDeviceChange)
{
    speaker(7, 0x1007);
    speaker(2, 0x1002);
    // The stored speakers alone are not enough. The console's speaker quick config must be active
    // as well, and the list changes only with the next AcceptDeviceChange.
    ASSERT_EQ(0u, model->AcceptDeviceChange(SLOT_TARGET_QHS_ALL));
    EXPECT_EQ(0u, value(4, SLOT_DATA_DEVICE_COUNT)) << "speaker quick config is not active";
    ASSERT_EQ(0u, model->GetInsZqStatusInfo()->SetQhsQuickConfigStatus(2));
    ASSERT_EQ(0u, model->AcceptDeviceChange(SLOT_TARGET_QHS_ALL));
    EXPECT_EQ(2u, value(4, SLOT_DATA_DEVICE_COUNT));
    // 0x1007 was stored first but is listed second, so the order of the calls does not decide the
    // display order.
    EXPECT_EQ(0x1002u, value(5, SLOT_DATA_MACHINE_ID));
    EXPECT_EQ(0x1007u, value(6, SLOT_DATA_MACHINE_ID));
    EXPECT_EQ(value(6, SLOT_DATA_DEVICE_STATUS), value(6, SLOT_DATA_QHS_QUICK_CONFIG_STATUS));

    RecordingDataObserver observer;
    ASSERT_EQ(0u, model->EntryCallback(observer));
    // Callers pass the storage target, here 5 + 7 = 12, and the model translates it to the display
    // target before it calls the observer.
    ASSERT_EQ(0u, model->NotifyUpdateCallbackQHS(ESlotSetupDataTargetIndex(SLOT_TARGET_QHS_1 + 7), SLOT_DATA_GPI_MUTE, false));
    ASSERT_EQ(1u, observer.changes.size());
    EXPECT_EQ(6u, observer.changes[0].first) << "storage slot 7, listed second: target 6";
    // With true as the last argument the observer gets onDeviceChanged for the group, and not
    // onDataChanged for one item.
    ASSERT_EQ(0u, model->NotifyUpdateCallbackQHS(SLOT_TARGET_QHS_ALL, SLOT_DATA_DEVICE_COUNT, true));
    EXPECT_EQ(std::vector<uint32_t>{4}, observer.devices);
    EXPECT_EQ(0x80000000u, model->NotifyUpdateCallbackQHS(SLOT_TARGET_CONSOLE, SLOT_DATA_MACHINE_ID, false));

    ESlotSetupDataTargetIndex found = SLOT_TARGET_MAX;
    EXPECT_NE(nullptr, model->GetInsQHSStatusInfoFromMachineID(0x1007, &found));
    // The search by machine id reports the storage target 12, although the screen shows the same
    // speaker as target 6.
    EXPECT_EQ(uint32_t(SLOT_TARGET_QHS_1 + 7), uint32_t(found));
    // Searching for 0xFFFF finds an unused record; slot 0 was never filled, so the answer is
    // target 5.
    EXPECT_NE(nullptr, model->GetInsQHSStatusInfoFromMachineID(0xFFFF, &found));
    EXPECT_EQ(5u, uint32_t(found)) << "the first free record";
    // The observer is a local and is destroyed before the fixture's model, so it is taken out
    // first.
    ASSERT_EQ(0u, model->ClearCallback(observer));
}

TEST_F(SlotSetupStatusTest, SpeakerTextsAndMuteSupport)
{
    speaker(0, 0x1000);
    ASSERT_EQ(0u, model->GetInsZqStatusInfo()->SetQhsQuickConfigStatus(2));
    ASSERT_EQ(0u, model->AcceptDeviceChange(SLOT_TARGET_QHS_ALL));
    // Looks the record up by display target, which works only because the list was rebuilt just
    // before.
    IQHSStatusInfo* s = model->GetInsQHSStatusInfoFromUI(SLOT_TARGET_QHS_1);
    ASSERT_NE(nullptr, s);
    struct Case {
        const char* version;
        int supported;
    };
    // Mute needs at least V1.1.2. V2.0.0 shows that the leading number decides: its later parts
    // are smaller than those of V1.1.2, yet it counts as newer. An empty version counts as
    // unsupported.
    const Case cases[] = {{"V1.1.2", 1}, {"V1.1.1", 0}, {"", 0}, {"V2.0.0", 1}};
    for (const Case& c : cases) {
        ASSERT_EQ(0u, s->SetModelVersion(c.version, uint32_t(std::strlen(c.version))));
        JVariant v;
        ASSERT_EQ(0u, read(5, SLOT_DATA_MUTE_SUPPORTED, v));
        EXPECT_EQ(c.supported, int(v.toUInt32())) << c.version;
    }
    ASSERT_EQ(0u, s->SetDeviceType("QHS30-E", 7));
    JVariant name;
    // The display list leads to the live record, so texts set after AcceptDeviceChange are read
    // without another rebuild.
    ASSERT_EQ(0u, read(5, SLOT_DATA_MODEL_NAME, name));
    ASSERT_NE(nullptr, name.toString());
    EXPECT_STREQ("QHS30-E", name.toString());
    ASSERT_EQ(0u, s->SetGpioInputBit(3, true));
    EXPECT_EQ(1u, value(5, SLOT_DATA_GPI_MUTE));
    EXPECT_EQ(0u, value(5, SLOT_DATA_GPI_METER_2));
}

TEST_F(SlotSetupStatusTest, ObserversAndRequests)
{
    RecordingDataObserver first, second;
    ASSERT_EQ(0u, model->EntryCallback(first));
    // There is one place for a data observer. A second one is refused, as is the same one again,
    // and only the registered observer can clear the place.
    EXPECT_EQ(0x80000002u, model->EntryCallback(second));
    EXPECT_EQ(0x80000002u, model->EntryCallback(first));
    EXPECT_EQ(0x80000002u, model->ClearCallback(second));
    ASSERT_EQ(0u, model->ClearCallback(first));
    ASSERT_EQ(0u, model->EntryCallback(second));
    ASSERT_EQ(0u, model->ClearCallback(second));

    RecordingUiObserver ui;
    EXPECT_EQ(0x80000000u, model->SetIdentify(SLOT_TARGET_QVI_1, 1)) << "no observer";
    ASSERT_EQ(0u, model->EntryCallback(ui));
    // A mute request for a rack is refused before it reaches the observer, while identify is
    // accepted for the same target.
    EXPECT_EQ(0x80000000u, model->SetMute(SLOT_TARGET_QVI_1, 1));
    EXPECT_TRUE(ui.mutes.empty());
    EXPECT_EQ(0u, model->SetIdentify(SLOT_TARGET_QVI_1, 1));
    EXPECT_EQ(0x80000000u, model->SetIdentify(SLOT_TARGET_CONSOLE, 1));
    // Target 6 is accepted although no speaker is listed, so a mute request does not depend on the
    // display list.
    EXPECT_EQ(0u, model->SetMute(ESlotSetupDataTargetIndex(6), 0));
    ASSERT_EQ(1u, ui.identifies.size());
    EXPECT_EQ(0u, ui.identifies[0].first);
    ASSERT_EQ(1u, ui.mutes.size());
    ASSERT_EQ(0u, model->ClearCallback(ui));
}

TEST_F(SlotSetupStatusTest, NotificationsReportWhatChangedSinceTheLastOne)
{
    RecordingDataObserver observer;
    observer.model = model.get();
    ASSERT_EQ(0u, model->GetInsZqStatusInfo()->SetCardType(1));  // before registration: nothing recorded
    // Succeeds without an observer and must not mark the change as reported, because the first
    // notification after registration still has to deliver it.
    ASSERT_EQ(0u, model->NotifyUpdateCallbackZq());
    ASSERT_EQ(0u, model->EntryCallback(observer));
    std::string log = zqtest::captureLog([&] { ASSERT_EQ(0u, model->NotifyUpdateCallbackZq()); });
    ASSERT_EQ(1u, observer.changes.size());
    // The extra parentheses keep the commas inside the braces from splitting the macro arguments.
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{3, 0}), observer.changes[0]);
    EXPECT_NE(std::string::npos, log.find("CardType Changed int o1, callback"));
    ASSERT_EQ(0u, model->NotifyUpdateCallbackZq());
    EXPECT_EQ(1u, observer.changes.size()) << "nothing new";

    observer.changes.clear();
    ASSERT_EQ(0u, model->GetInsQviStatusInfo(SLOT_TARGET_QVI_3)->SetConnectionStatus(2));
    ASSERT_EQ(0u, model->GetInsQviStatusInfo(SLOT_TARGET_QVI_3)->Set48VMaster(1));
    ASSERT_EQ(0u, model->NotifyUpdateCallbackQvi(SLOT_TARGET_QVI_3));
    // Items 6 and 11 come from the two setters, and item 8 is sent on every rack notification.
    // They arrive in rising order and not in the order of the setters.
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{2, 6}, {2, 8}, {2, 11}}), observer.changes);
    observer.changes.clear();
    ASSERT_EQ(0u, model->NotifyUpdateCallbackQvi(SLOT_TARGET_QVI_3));
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{2, 8}}), observer.changes) << "the refresh item always";
    EXPECT_EQ(0x80000000u, model->NotifyUpdateCallbackQvi(SLOT_TARGET_CONSOLE));
    ASSERT_EQ(0u, model->ClearCallback(observer));
}

// Writers on the slot and rack threads, a GUI reader and list rebuilds at
// once; run under the thread sanitizer this shows any unguarded access.
TEST_F(SlotSetupStatusTest, WritersReadersAndRebuildsOnSeveralThreads)
{
    RecordingDataObserver observer;
    ASSERT_EQ(0u, model->EntryCallback(observer));
    ASSERT_EQ(0u, model->GetInsZqStatusInfo()->SetQhsQuickConfigStatus(2));
    std::atomic<bool> stop{false};
    std::thread slotWriter([&] {
        // The loop ends after 2000 rounds or when the reader has finished, whichever comes first,
        // so the joins below cannot wait forever.
        for (uint32_t i = 0; !stop.load() && i < 2000; ++i) {
            IQHSStatusInfo* s = model->GetInsQHSStatusInfo(ESlotSetupDataTargetIndex(SLOT_TARGET_QHS_1 + i % 24));
            (void)s->SetQuickConfigStatus(i % 3);
            (void)s->SetDeviceLabel("speaker", 7);
            (void)s->SetGpioInputBit(uint8_t(i % 4), (i & 1) != 0);
            (void)model->GetInsZqStatusInfo()->SetBK2SoftVersion(i);
        }
    });
    // Rebuilds the display list while the other thread changes the same speakers, so reads may
    // meet the list at any stage between empty and full.
    std::thread rackWriter([&] {
        for (uint32_t i = 0; !stop.load() && i < 2000; ++i) {
            (void)model->GetInsQviStatusInfo(ESlotSetupDataTargetIndex(i % 3))->SetFirmwareVersion(i);
            (void)model->AcceptDeviceChange(SLOT_TARGET_QHS_ALL);
        }
    });
    uint32_t reads = 0;
    // No ASSERT is used until the writers are joined: it would leave the test with running
    // threads, and destroying a joinable std::thread ends the process. The notifications are sent
    // from this thread only, which suits the observer's unlocked vectors.
    for (uint32_t i = 0; i < 2000; ++i) {
        JVariant v;
        for (uint32_t target = 0; target < 29; ++target) {
            reads += read(target, i % 40, v) == 0 ? 1 : 0;
        }
        (void)model->NotifyUpdateCallbackZq();
        (void)model->NotifyUpdateCallbackQvi(ESlotSetupDataTargetIndex(i % 3));
    }
    stop = true;
    slotWriter.join();
    rackWriter.join();
    // How many reads succeed depends on the timing of the threads, so only a total above zero can
    // be expected.
    EXPECT_GT(reads, 0u);
    ASSERT_EQ(0u, model->ClearCallback(observer));
}

}  // namespace
