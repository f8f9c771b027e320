/*
 * Checks how the quick-config racks are tied to the three rack targets. The controller keeps one
 * machine ID per target, 0xFFFF standing for none, and fills them by scanning the remote devices
 * of a Dante model for the right model name and label. The static calls work without that state:
 * they hand the target names to an SCP module, here a recording one that keeps what it was given.
 */
#include "TavrinAudioUnitRemote/TavrinQuickConfigController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"

#include "RecordingScpModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace TAVRIN;

// Fills one remote device entry the way a discovered rack would. A failed ASSERT leaves only this
// helper, so the calling test goes on with the entry half filled.
void putRack(CGlobalDanteInfo& device, uint16_t machine, const char* model, const char* label)
{
    uint8_t text[32] = {};
    std::strncpy(reinterpret_cast<char*>(text), model, sizeof(text));
    ASSERT_EQ(0u, device.SetModelName(text));
    std::memset(text, 0, sizeof(text));
    std::strncpy(reinterpret_cast<char*>(text), label, sizeof(text));
    ASSERT_EQ(0u, device.SetDeviceLabel(text));
    ASSERT_EQ(0u, device.SetMachineID(machine));
}

TEST(TavrinQuickConfigController, MachineIdsByTarget)
{
    TavrinQuickConfigController controller;
    for (uint16_t id : controller.getMachineID().id) {
        EXPECT_EQ(0xFFFF, id);
    }
    EXPECT_EQ(0u, controller.setMachineID(SLOT_TARGET_QVI_2, 0x21));
    EXPECT_EQ(0x21, controller.getMachineID(SLOT_TARGET_QVI_2));
    // The console is no rack target: setting it is refused and reading it gives 0xFFFF.
    EXPECT_EQ(0x80000000u, controller.setMachineID(SLOT_TARGET_CONSOLE, 5));
    EXPECT_EQ(0xFFFF, controller.getMachineID(SLOT_TARGET_CONSOLE));
    // The array is in target order, so the ID set for SLOT_TARGET_QVI_2 is the second element.
    const T_QuickConfigMachineID same = {{0xFFFF, 0x21, 0xFFFF}};
    EXPECT_TRUE(controller.isEqualTargetsMachineID(same));
    controller.initialize();
    EXPECT_FALSE(controller.isEqualTargetsMachineID(same));
}

TEST(TavrinQuickConfigController, RacksAreFoundByModelAndLabelTheFirstSlotWinning)
{
    auto model = std::make_unique<DANTE_CTRL::CModelDanteManager>();
    // Entries 2 and 5 both fit the first target. The lower index wins, giving 0x12, and the label
    // may go on after "J001". Entry 6 has the second label but another model, and entry 7 has the
    // right model but a foreign label, so neither is taken.
    putRack(*model->GetInsRemoteDanteInfo(2), 0x12, "Qvi2412-E", "J001-stage");
    putRack(*model->GetInsRemoteDanteInfo(5), 0x15, "Qvi2412-E", "J001");
    putRack(*model->GetInsRemoteDanteInfo(6), 0x16, "Wuq4836-E", "J002");
    putRack(*model->GetInsRemoteDanteInfo(7), 0x17, "Qvi2412-E", "K003");
    putRack(*model->GetInsRemoteDanteInfo(9), 0x19, "Qvi2412-E", "J003");

    TavrinQuickConfigController controller;
    bool changed = false;
    EXPECT_EQ(0x80000000u, controller.updateQuickConfigTargetMachineID(changed, nullptr));
    ASSERT_EQ(0u, controller.updateQuickConfigTargetMachineID(changed, model.get()));
    EXPECT_TRUE(changed);
    EXPECT_EQ(0x12, controller.getMachineID(SLOT_TARGET_QVI_1));
    EXPECT_EQ(0xFFFF, controller.getMachineID(SLOT_TARGET_QVI_2));
    EXPECT_EQ(0x19, controller.getMachineID(SLOT_TARGET_QVI_3));
    // A second scan over the same devices finds the same IDs and so clears the changed flag.
    ASSERT_EQ(0u, controller.updateQuickConfigTargetMachineID(changed, model.get()));
    EXPECT_FALSE(changed);
}

TEST(TavrinQuickConfigController, SessionTargetsForTheThreeRacks)
{
    slottest::RecordingScpModule scp;
    const _TavrinQuickCofigTargetName* names = TavrinQuickConfigTargetModel::getTargets();
    EXPECT_EQ(0x80000000u, TavrinQuickConfigController::setQuickConfigStaticSessionTarget(names, 3, nullptr));
    EXPECT_EQ(0x80000000u, TavrinQuickConfigController::setQuickConfigStaticSessionTarget(nullptr, 3, &scp));
    EXPECT_EQ(0u, TavrinQuickConfigController::setQuickConfigStaticSessionTarget(names, 3, &scp));
    // Exactly three entries also show that the call refused for its null names recorded nothing.
    ASSERT_EQ(3u, scp.enabled.size());
    EXPECT_EQ("J002", scp.enabled[1].label);
    EXPECT_EQ("Qvi2412-E", scp.enabled[1].model);
    EXPECT_EQ("Jolvar", scp.enabled[1].maker);
    EXPECT_TRUE(scp.enabled[1].isStatic);
    // From here the module refuses to enable, and that failure must reach the caller.
    scp.enableResult = 0x80000000u;
    EXPECT_EQ(0x80000000u, TavrinQuickConfigController::setQuickConfigStaticSessionTarget(names, 1, &scp));
    // The edits' own results are not passed on.
    EXPECT_EQ(0u, TavrinQuickConfigController::changeQuickConfigSessionTargetStatic(names, 3, false, &scp));
    ASSERT_EQ(3u, scp.edited.size());
    EXPECT_FALSE(scp.edited[2].isStatic);
    EXPECT_EQ("J003", scp.edited[2].label);
}

}  // namespace
