// The fixed quick-config definitions: patch tables between the console and
// the three quick-config racks, the valid slot input channels per console
// product, and the rack identities quick config and SCP control know.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINQUICKCONFIGDEF_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINQUICKCONFIGDEF_H

#include "TavrinAudioUnitRemote/Core/DANTE/SlotControlTypes.h"

#include <cstdint>
#include <string>

namespace TAVRIN {

// The quick-config state of one remote rack, as its cache keeps it.
enum QuickConfigAvailability : uint32_t {
    QUICK_CONFIG_AVAILABILITY_INITIAL = 0,
    QUICK_CONFIG_AVAILABILITY_CONNECTED = 1,
    QUICK_CONFIG_AVAILABILITY_RACK_OFF = 2,
    QUICK_CONFIG_AVAILABILITY_AVAILABLE = 3,
    QUICK_CONFIG_AVAILABILITY_OCCUPIED = 4
};

struct DantePatchPattern {
    uint16_t rxMachineID;  // 0 the console, 1..3 a rack unit
    uint16_t rxChID;
    uint16_t txMachineID;  // 0xFF none
    uint16_t txChID;       // 0xFF none
};

class TavrinQuickConfigPatchDef {
public:
    struct deviceProfile {
        int32_t unitId;  // 0 all units
        std::string modelName;
    };
    enum PATCH_DIRECTION : uint32_t { PATCH_DIRECTION_INPUT = 0, PATCH_DIRECTION_OUTPUT = 1, PATCH_DIRECTION_MAX = 2 };

    static constexpr uint32_t kInputRows = 62;
    static constexpr uint32_t kOutputRows = 24;
    static const DantePatchPattern (&tbl_QuickConfigInputPatch40ch)[kInputRows];
    static const DantePatchPattern (&tbl_QuickConfigInputPatch32ch)[kInputRows];
    static const DantePatchPattern tbl_QuickConfigOutputPatch[kOutputRows];

    // The rows for the rack profile `to` (null and count 0 when none); the
    // first profile is not consulted.
    static const DantePatchPattern* getPatchConfig(SLOT_CONTROL_PRODUCT product, const deviceProfile& from,
                                                   const deviceProfile& to, PATCH_DIRECTION direction,
                                                   unsigned int& count);
};

class TavrinSlotInputChannelDef {
public:
    bool isInputChannelValid(SLOT_CONTROL_PRODUCT product, unsigned int channel) const;
};

struct _TavrinQuickCofigTargetName {
    std::string deviceLabel;
    std::string modelName;
    std::string makerName;
};

class TavrinQuickConfigTargetModel {
public:
    static const _TavrinQuickCofigTargetName s_modelInfo[3];
    static unsigned int getNum() { return 3; }
    static const _TavrinQuickCofigTargetName* getTargets() { return s_modelInfo; }
};

// The rack models the console controls over SCP.
class TavrinSCPCtrlTargetModel {
public:
    static const char s_models[6][32];
    static unsigned int getModelNum() { return 6; }
    // An empty text for a row of 6 or more.
    static const char* getModelName(unsigned int row);
};

// Dante machine ids of quick-config units 1, 2 and 3; 0xFFFF not found.
struct T_QuickConfigMachineID {
    uint16_t id[3];
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINQUICKCONFIGDEF_H
