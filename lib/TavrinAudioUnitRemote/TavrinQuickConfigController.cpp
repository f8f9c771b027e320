/*
 * Matches Dante devices to the three quick-config units and opens SCP session targets for them. A
 * scan over the remote device slots builds a fresh set of machine IDs from model name and label,
 * and replaces the stored set only if the two differ. The session-target calls are static and use
 * none of that stored state: the caller passes the names and the module to act on. A null pointer
 * argument is answered with 0x80000000.
 */
#include "TavrinAudioUnitRemote/TavrinQuickConfigController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"

#include <cstring>

namespace TAVRIN {

namespace {
constexpr uint16_t kNoMachine = 0xFFFF;
// Index n holds the label start of unit n + 1, the same index as in the machine ID set.
const char* const kUnitLabels[3] = {"J001", "J002", "J003"};
}  // namespace

TavrinQuickConfigController::TavrinQuickConfigController()
{
    initialize();
}

void TavrinQuickConfigController::initialize()
{
    for (uint16_t& id : m_machineID.id) {
        id = kNoMachine;
    }
}

uint16_t TavrinQuickConfigController::getMachineID(ESlotSetupDataTargetIndex target) const
{
    return target <= SLOT_TARGET_QVI_3 ? m_machineID.id[target] : kNoMachine;
}

uint32_t TavrinQuickConfigController::setMachineID(const T_QuickConfigMachineID& ids)
{
    m_machineID = ids;
    return 0;
}

uint32_t TavrinQuickConfigController::setMachineID(ESlotSetupDataTargetIndex target, uint16_t id)
{
    if (target > SLOT_TARGET_QVI_3) {
        return 0x80000000u;
    }
    m_machineID.id[target] = id;
    return 0;
}

bool TavrinQuickConfigController::isEqualTargetsMachineID(const T_QuickConfigMachineID& ids) const
{
    // Compares the whole array by position, so the same IDs in another order count as different.
    return std::memcmp(m_machineID.id, ids.id, sizeof(ids.id)) == 0;
}

uint32_t TavrinQuickConfigController::setQuickConfigStaticSessionTarget(const _TavrinQuickCofigTargetName* names,
                                                                        unsigned int count,
                                                                        IScpModuleControl_HL12R* scp)
{
    if (names == nullptr || scp == nullptr) {
        return 0x80000000u;
    }
    uint32_t result = 0;
    for (unsigned int i = 0; i < count; ++i) {
        // OR-ing lets the loop try the remaining targets after a failure and still return its
        // failure bit. A count of 0 returns 0.
        result |= scp->enableSessionTarget(names[i].deviceLabel, names[i].modelName, names[i].makerName, true);
    }
    return result;
}

uint32_t TavrinQuickConfigController::changeQuickConfigSessionTargetStatic(const _TavrinQuickCofigTargetName* names,
                                                                           unsigned int count, bool isStatic,
                                                                           IScpModuleControl_HL12R* scp)
{
    if (names == nullptr || scp == nullptr) {
        return 0x80000000u;
    }
    // The results are dropped: a target that cannot be edited neither stops the loop nor shows in
    // the return value.
    for (unsigned int i = 0; i < count; ++i) {
        (void)scp->editSessionTargetStatic(names[i].deviceLabel, names[i].modelName, names[i].makerName, isStatic);
    }
    return 0;
}

uint32_t TavrinQuickConfigController::updateQuickConfigTargetMachineID(bool& changed, IDanteModuleControl_HL12R* dante)
{
    changed = false;
    if (dante == nullptr) {
        return 0x80000000u;
    }
    // Starting from no machines means that a unit whose device has gone falls back to 0xFFFF and
    // is reported as a change.
    T_QuickConfigMachineID found = {{kNoMachine, kNoMachine, kNoMachine}};
    for (uint8_t slot = 0; slot < DANTE_CTRL::kRemoteSlotNum; ++slot) {
        CGlobalDanteInfo* device = dante->GetInsRemoteDanteInfo(slot);
        if (device == nullptr || device->GetMachineID() == kNoMachine) {
            continue;
        }
        uint8_t model[32] = {};
        (void)device->GetModelName(model);
        // Nine characters without the terminator: a longer name with this start matches too. The
        // zeroed buffer keeps an unfilled name from matching.
        if (std::memcmp(model, "Qvi2412-E", 9) != 0) {
            continue;
        }
        uint8_t label[32] = {};
        (void)device->GetDeviceLabel(label);
        for (unsigned int unit = 0; unit < 3; ++unit) {
            // The label needs only to start with the unit's four characters, so "J001-spare" also
            // stands for unit 1, unless a lower slot took it.
            if (std::memcmp(label, kUnitLabels[unit], 4) == 0 && found.id[unit] == kNoMachine) {
                found.id[unit] = device->GetMachineID();
            }
        }
    }
    if (!isEqualTargetsMachineID(found)) {
        m_machineID = found;
        changed = true;
    }
    return 0;
}

}  // namespace TAVRIN
