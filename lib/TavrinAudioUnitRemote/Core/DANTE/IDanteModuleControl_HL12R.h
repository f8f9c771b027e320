// The Dante network model as the card controller sees it.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_IDANTEMODULECONTROL_HL12R_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_IDANTEMODULECONTROL_HL12R_H

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteInfo.h"
#include "TavrinDante/ModelUpdateInfo.h"

// Abstract access to the Dante network model: lookups return pointers to device information, the
// RequestBk2 methods ask for patch, label, clock and reset operations, and a separate group drives
// a firmware update. Results that arrive later reach the caller through an
// IDanteParamChangedObserver. ITavrinModelUpdate is the narrower interface through which the
// control task fetches update messages.
class IDanteModuleControl_HL12R {
public:
    virtual ~IDanteModuleControl_HL12R() = default;

    virtual CGlobalDanteInfo* GetInsRemoteDanteInfo(uint8_t index) = 0;
    // Looks up by machine id, not by list position as GetInsRemoteDanteInfo does. 0 is the local
    // machine, while 0xFFFE and 0xFFFF are markers rather than device ids.
    virtual CGlobalDanteInfo* GetInsDanteInfoByMachineID(uint16_t machineId) = 0;
    virtual CModelDanteInfo* GetInsModelDanteInfo() = 0;
    virtual uint32_t RequestBk2PatchStatus(uint16_t machineId, uint16_t channel) = 0;
    virtual uint32_t RequestBk2PatchStart() = 0;
    // The receiving side comes first, then the transmitting side; all four arguments are uint16_t,
    // so the compiler will not catch a swap.
    virtual uint32_t RequestBk2PatchSetting(uint16_t rxMachineId, uint16_t rxChannel, uint16_t txMachineId,
                                            uint16_t txChannel) = 0;
    virtual uint32_t RequestBk2AudioConnectInfo(uint16_t machineId, uint16_t channel, uint8_t value) = 0;
    virtual uint32_t RequestBk2ChLabelSet(uint16_t machineId, uint16_t channel, uint8_t kind, const char* label) = 0;
    virtual uint32_t RequestBk2ChLabelGetMulti(uint16_t machineId, uint16_t first, uint16_t count, uint8_t kind) = 0;
    // The sent flag is separate from the returned status, so read both.
    virtual uint32_t RequestBk2WordClockSetting(uint8_t fs, bool& sent) = 0;
    virtual uint32_t RequestBk2LatencySetting(uint8_t latency, bool& sent) = 0;
    virtual uint32_t RequestBk2BitDepthSetting(uint8_t depth, bool& sent) = 0;
    virtual uint32_t RequestBk2PreferredMasterSetting(uint8_t on, bool& sent) = 0;
    virtual uint32_t RequestBk2ExtWordClockSetting(uint8_t on, bool& sent) = 0;
    virtual uint32_t RequestBk2SwitchModeSetting(uint8_t mode, bool& sent) = 0;
    virtual uint32_t RequestBk2NormalReset() = 0;
    virtual uint32_t RequestBk2FactoryReset() = 0;
    virtual uint32_t RequestBk2Refresh() = 0;
    virtual uint32_t SetupFirmwareUpdate(const char* folder, const char* prefix) = 0;
    virtual uint32_t RequestFirmwareUpdateStart() = 0;
    virtual uint32_t RequestFirmwareUpdateExec() = 0;
    // The caller has to measure the elapsed milliseconds and supply the storage state.
    virtual uint32_t WatchFirmwareUpdate(uint32_t elapsedMs, bool storageConnected) = 0;
    virtual uint32_t RequestFirmwareUpdateCancel() = 0;
    virtual uint32_t RequestFirmwareUpdateFinish() = 0;
    virtual uint32_t EntryCallback(IDanteParamChangedObserver* observer) = 0;
    virtual uint32_t ClearCallback(IDanteParamChangedObserver* observer) = 0;

    // The process-wide model.
    static IDanteModuleControl_HL12R* GetInsDanteModule_HL12R();
};

// The model's side of the request ring, as the control task reaches it.
class ITavrinModelUpdate {
public:
    virtual ~ITavrinModelUpdate() = default;
    // The caller provides the structure that receives the message.
    virtual uint32_t GetModelUpdateMsgInfo(DANTE_CTRL::T_MODEL_UPDATE_INFO* info) = 0;
};

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_IDANTEMODULECONTROL_HL12R_H
