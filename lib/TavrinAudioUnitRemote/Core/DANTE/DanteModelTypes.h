// Shared types of the Dante network model.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_DANTEMODELTYPES_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_DANTEMODELTYPES_H

#include <cstdint>

namespace DANTE_CTRL {

constexpr uint32_t kDanteOk = 0;
constexpr uint32_t kDanteFailed = 0x80000000u;
constexpr uint16_t kMachineLocal = 0;
constexpr uint16_t kMachineNone = 0xFFFF;
constexpr uint16_t kMachineOutside = 0xFFFE;  // a patch source outside the model's devices
constexpr uint8_t kNotReported = 0xFF;
constexpr uint8_t kRequested = 0xFE;
constexpr uint8_t kRemoteSlotNum = 24;
constexpr uint8_t kDeviceListNum = 128;
constexpr uint8_t kRxPatchNum = 128;
constexpr uint32_t kCapabilityDeviceLock = 0x08000000u;
constexpr uint32_t kCapabilityAes67 = 0x04000000u;
constexpr uint32_t kCapabilityManufacturer = 0x1000u;
constexpr uint32_t kCapabilityBitDepth = 0x10u;

}  // namespace DANTE_CTRL

// Which datum changed. The model raises 8 (the card's module restarts, the
// model was reset), 10 (the module's IP address) and 11 (browsing done).
enum EDanteDataIndex : uint8_t {
    DANTE_DATA_MODULE_RESET = 8,
    DANTE_DATA_IP_ADDRESS = 10,
    DANTE_DATA_BROWSING_COMPLETE = 11,
    DANTE_DATA_INDEX_MAX = 11
};

// One entry of the network device list.
struct T_MODEL_UI_DEVICE_LIST {
    uint16_t machineId;      // 0xFFFF free
    uint16_t deviceStatus;   // status word of the module's device list
    uint8_t deviceLabel[32];
    uint8_t listIndex;       // the entry's own position
    uint8_t requestStage;    // 0..7
    uint8_t stageRepeat;
    uint16_t fsFlags;
    uint32_t capability;
    uint32_t version;
    uint8_t modelName[32];
    uint8_t versionStr[16];
};

class IDanteParamChangedObserver {
public:
    virtual ~IDanteParamChangedObserver() = default;
    virtual void onDanteParamChanged(uint16_t machineId, EDanteDataIndex index) = 0;
    virtual void onDanteInputPatchChanged(uint8_t inputChannel, uint16_t txMachineId, uint16_t txChannel) = 0;
    virtual void onDanteInputAudioConnectChanged(uint8_t channel, uint8_t state) = 0;
    virtual void onDanteOutputPatchChanged(uint8_t txChannel, uint16_t rxMachineId, uint16_t rxChannel,
                                           bool connected) = 0;
};

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_DANTEMODELTYPES_H
