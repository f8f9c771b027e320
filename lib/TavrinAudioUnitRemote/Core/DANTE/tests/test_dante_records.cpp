/*
 * Checks the limits and starting values of the Dante records: the global device information, the
 * model with its device list, and the diagnostic information. Setters answer 0 or 0x80000000, and
 * a refused call is expected to leave the stored value as it was. The model tests follow a device
 * through the list, where its machine id is the key for storing, staging and clearing it. Each
 * test builds its own record, so the checks depend on the order of calls within one test only.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CGlobalDanteInfo, ManageStateRefusesStatesOfSevenAndMore)
{
    CGlobalDanteInfo info;
    EXPECT_EQ(1, info.GetManageState());
    // 0x17 is 0x10 plus 7 and is refused for the 7, while 0x15, which is 0x10 plus 5, passes and
    // is stored whole.
    EXPECT_EQ(0x80000000u, info.SetManageState(0x17));
    EXPECT_EQ(1, info.GetManageState());
    EXPECT_EQ(0u, info.SetManageState(0x15));
    EXPECT_EQ(0x15, info.GetManageState()) << "the countdown bit is kept";
    EXPECT_EQ(0x80000000u, info.SetManageState(7));
}

TEST(CGlobalDanteInfo, PatchAccessorsTakeIndices0To127)
{
    CGlobalDanteInfo info;
    using Getter = uint32_t (CGlobalDanteInfo::*)(uint8_t, uint16_t&) const;
    using Setter = uint32_t (CGlobalDanteInfo::*)(uint8_t, uint16_t);
    // Pairs a getter with its setter through member pointers, so the same index and starting value
    // checks run on all four patch arrays.
    struct Field {
        Getter get;
        Setter set;
        uint16_t initial;
    };
    const Field fields[] = {
        {&CGlobalDanteInfo::GetDantePatchStatus, &CGlobalDanteInfo::SetDantePatchStatus, 0},
        {&CGlobalDanteInfo::GetDantePatchMachineID, &CGlobalDanteInfo::SetDantePatchMachineID, 0xFFFF},
        {&CGlobalDanteInfo::GetDantePatchChannelID, &CGlobalDanteInfo::SetDantePatchChannelID, 0xFFFF},
        {&CGlobalDanteInfo::GetDantePatchQuickConfigID, &CGlobalDanteInfo::SetDantePatchQuickConfigID, 0xFFFF},
    };
    for (const Field& f : fields) {
        // The marker 0x1234 is none of the expected values, so a getter that reports success
        // without writing its output is noticed.
        uint16_t value = 0x1234;
        ASSERT_EQ(0u, (info.*f.get)(127, value));
        EXPECT_EQ(f.initial, value);
        EXPECT_EQ(0u, (info.*f.set)(127, 42));
        ASSERT_EQ(0u, (info.*f.get)(127, value));
        EXPECT_EQ(42, value);
        value = 0x1234;
        EXPECT_EQ(0x80000000u, (info.*f.get)(128, value));
        EXPECT_EQ(0x1234, value) << "a refused read leaves the output alone";
        EXPECT_EQ(0x80000000u, (info.*f.set)(128, 7));
    }
    // Index 127 of the status array holds 42 at this point, so reading 0 below shows that
    // Initialize resets it.
    info.Initialize();
    uint16_t value = 0;
    ASSERT_EQ(0u, info.GetDantePatchStatus(127, value));
    EXPECT_EQ(0, value);
}

TEST(CGlobalDanteInfo, LockStateMapping)
{
    struct Case {
        uint8_t given;
        uint32_t result;
        uint8_t stored;
    };
    // The rows share one record and their order matters: the last two are refused and still show
    // 0xFE from the fourth row. 0xFF is stored as 2, yet 2 itself is not accepted as input.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0xFF, 0, 2}, {0xFE, 0, 0xFE}, {3, 0x80000000u, 0xFE}, {2, 0x80000000u, 0xFE}};
    CGlobalDanteInfo info;
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, info.SetDanteLockState(c.given)) << int(c.given);
        EXPECT_EQ(c.stored, info.GetDanteLockState()) << int(c.given);
    }
}

TEST(CGlobalDanteInfo, MakerIdIsTheFirstFourLabelCharacters)
{
    CGlobalDanteInfo info;
    uint8_t label[32] = {};
    std::memcpy(label, "J01A-Qvi2412", 12);
    ASSERT_EQ(0u, info.SetDeviceLabel(label));
    EXPECT_STREQ("J01A", info.GetJolvarID());
    std::memset(label, 'x', sizeof(label));  // no terminator anywhere
    ASSERT_EQ(0u, info.SetDeviceLabel(label));
    // The id has to be terminated by the record itself, since the 32 label bytes contain no zero
    // to stop at.
    EXPECT_STREQ("xxxx", info.GetJolvarID());
    EXPECT_EQ(0x80000000u, info.SetDeviceLabel(nullptr));
    EXPECT_EQ(0x80000000u, info.GetModelName(nullptr));
    EXPECT_EQ(0x80000000u, info.SetDeviceIpAddress(2, 1));
    // The getter returns the address itself, so index 2 yields 0 here and not the error code that
    // the setter gives.
    EXPECT_EQ(0u, info.GetDeviceIpAddress(2));
    EXPECT_EQ(0x80000000u, info.SetMacAddress(label, 5, 0));
}

TEST(CModelDanteInfo, DeviceListHolds128Devices)
{
    CModelDanteInfo model;
    for (uint16_t i = 0; i < 128; ++i) {
        T_MODEL_UI_DEVICE_LIST entry{};
        entry.machineId = uint16_t(0x1001 + i);
        ASSERT_EQ(0u, model.SetDanteDeviceList(entry)) << i;
        // SetDanteDeviceList writes the chosen position back into the caller's entry, and a new
        // device takes the lowest free one.
        EXPECT_EQ(i, entry.listIndex);
    }
    T_MODEL_UI_DEVICE_LIST extra{};
    extra.machineId = 0x1F00;
    EXPECT_EQ(0x80000000u, model.SetDanteDeviceList(extra)) << "the 129th device";
    // 128 is one past the last position and stands for "none"; callers must test for it before
    // using the result as an index.
    EXPECT_EQ(128, model.GetFreeDanteDeviceListIndex());
    // An entry already listed is stored in place.
    T_MODEL_UI_DEVICE_LIST again{};
    again.machineId = 0x1005;
    again.deviceStatus = 2;
    ASSERT_EQ(0u, model.SetDanteDeviceList(again));
    // 0x1005 was stored fifth, at 0x1005 - 0x1001 = 4. The update succeeds although the list is
    // full, because it needs no new position.
    EXPECT_EQ(4, again.listIndex);
    ASSERT_EQ(0u, model.ClearDanteDeviceList(0x1005));
    EXPECT_EQ(4, model.GetFreeDanteDeviceListIndex());
    EXPECT_EQ(0x80000000u, model.ClearDanteDeviceList(0x1005));
    EXPECT_EQ(0x80000000u, model.RemoveDanteDeviceList(128));
}

TEST(CModelDanteInfo, WaitingStagesGiveUpOnTheTenthRepeat)
{
    CModelDanteInfo model;
    T_MODEL_UI_DEVICE_LIST entry{};
    entry.machineId = 0x1001;
    ASSERT_EQ(0u, model.SetDanteDeviceList(entry));
    // The first call enters stage 3 and does not count as a repeat. Nine repeats pass, and the
    // tenth is refused and moves the device to stage 7.
    ASSERT_EQ(0u, model.UpdateDeviceRequestStage(0x1001, 3));
    for (int repeat = 1; repeat <= 9; ++repeat) {
        ASSERT_EQ(0u, model.UpdateDeviceRequestStage(0x1001, 3)) << repeat;
    }
    EXPECT_EQ(0x80000000u, model.UpdateDeviceRequestStage(0x1001, 3)) << "the tenth repeat";
    uint8_t stage = 0;
    ASSERT_EQ(0u, model.GetDeviceRequestStage(0x1001, stage));
    EXPECT_EQ(7, stage);

    // Giving up is not final: a device in stage 7 can still be moved to another stage.
    ASSERT_EQ(0u, model.UpdateDeviceRequestStage(0x1001, 4));
    for (int repeat = 0; repeat < 30; ++repeat) {
        ASSERT_EQ(0u, model.UpdateDeviceRequestStage(0x1001, 4)) << "stage 4 is not a waiting stage";
    }
    EXPECT_EQ(0x80000000u, model.UpdateDeviceRequestStage(0x2000, 1)) << "not listed";
}

TEST(CModelDanteInfo, InitializeFreesEverything)
{
    CModelDanteInfo model;
    T_MODEL_UI_DEVICE_LIST entry{};
    entry.machineId = 0x1001;
    ASSERT_EQ(0u, model.SetDanteDeviceList(entry));
    model.SetBK2SafeMode(true);
    model.SetVsockRemoteResetEvent(true);
    ASSERT_EQ(0u, model.SetEtherLinkStatus(1, 3));
    model.Initialize();
    // 128 is the search result for a machine id that is not listed.
    EXPECT_EQ(128, model.SearchDanteDeviceListIndex(0x1001));
    EXPECT_FALSE(model.GetBK2SafeMode());
    EXPECT_FALSE(model.IsVsockRemoteResetEvent());
    EXPECT_EQ(CModelDanteInfo::BK2_UNKNOWN, model.GetBK2LocalState());
    EXPECT_EQ(0, model.GetEtherLinkStatus(uint8_t(1)));
    EXPECT_EQ(0x80000000u, model.SetEtherLinkStatus(2, 1));
    // The pointer overload returns a result code, unlike the index overload above, which returns
    // the status itself.
    EXPECT_EQ(0x80000000u, model.GetEtherLinkStatus(nullptr));
}

TEST(CDanteDiagInfo, BoundedCopies)
{
    CDanteDiagInfo diag;
    EXPECT_EQ(0xFF, diag.boardKind());
    const uint8_t bytes[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(0u, diag.diag_SetAudinateFirmVer(bytes, 2));
    EXPECT_EQ(0, diag.firmVersion()[2]) << "zeroed before the copy";
    // Each field has its own limit: 5 bytes are too many for the firmware version and 9 for the
    // model id. The source has nine bytes, so the lengths never point past its end.
    EXPECT_EQ(0x80000000u, diag.diag_SetAudinateFirmVer(bytes, 5));
    EXPECT_EQ(0x80000000u, diag.diag_SetDeviceModelID(bytes, 9));
    EXPECT_EQ(0x80000000u, diag.diag_SetMacAddress(bytes, 6, 2));
    EXPECT_EQ(0xFFFF, diag.patchInfo(63).machineId);
}

}  // namespace
