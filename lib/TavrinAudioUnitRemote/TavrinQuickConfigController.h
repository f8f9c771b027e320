// Which Dante devices are quick-config racks 1 to 3, and the SCP session
// targets opened for them.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINQUICKCONFIGCONTROLLER_H
#define TAVRINAUDIOUNITREMOTE_TAVRINQUICKCONFIGCONTROLLER_H

#include "TavrinAudioUnitRemote/Core/DANTE/IDanteModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IScpModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/SlotSetupStatus.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"

#include <cstdint>

namespace TAVRIN {

class TavrinQuickConfigController {
public:
    TavrinQuickConfigController();
    virtual ~TavrinQuickConfigController() = default;

    void initialize();
    const T_QuickConfigMachineID& getMachineID() const { return m_machineID; }
    // 0xFFFF for a target above rack 3.
    uint16_t getMachineID(ESlotSetupDataTargetIndex target) const;
    uint32_t setMachineID(const T_QuickConfigMachineID& ids);
    uint32_t setMachineID(ESlotSetupDataTargetIndex target, uint16_t id);
    bool isEqualTargetsMachineID(const T_QuickConfigMachineID& ids) const;

    static uint32_t setQuickConfigStaticSessionTarget(const _TavrinQuickCofigTargetName* names, unsigned int count,
                                                      IScpModuleControl_HL12R* scp);
    static uint32_t changeQuickConfigSessionTargetStatic(const _TavrinQuickCofigTargetName* names, unsigned int count,
                                                         bool isStatic, IScpModuleControl_HL12R* scp);
    // Finds racks 1 to 3 among the model's remote devices by model name and
    // label; the first device slot wins a unit.
    uint32_t updateQuickConfigTargetMachineID(bool& changed, IDanteModuleControl_HL12R* dante);

private:
    T_QuickConfigMachineID m_machineID;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINQUICKCONFIGCONTROLLER_H
