// The console side's Dante network model: owns the records and the
// controllers that interpret the module's reports, drains the update records
// of the module's control task and queues requests for it.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEMANAGER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEMANAGER_H

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteConnectionController.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteDeviceController.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteDiagController.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteFirmwareUpdater.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDantePatchController.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IDanteModuleControl_HL12R.h"
#include "bca_ctrl/DanteUpdateInfo.h"

namespace DANTE_CTRL {

class CModelDanteManager : public IDanteModuleControl_HL12R, public ITavrinModelUpdate {
public:
    // The process-wide model is getInstance(); tests make models of their own.
    // accessor: the card's update accessor the firmware updater reports to
    // (null: the process-wide one).
    explicit CModelDanteManager(TAVRIN::TavrinUpdateAccessor* accessor = nullptr);
    ~CModelDanteManager() override;
    CModelDanteManager(const CModelDanteManager&) = delete;
    CModelDanteManager& operator=(const CModelDanteManager&) = delete;

    static CModelDanteManager* getInstance();

    CGlobalDanteInfo* GetInsRemoteDanteInfo(uint8_t index) override;
    CGlobalDanteInfo* GetInsDanteInfoByMachineID(uint16_t machineId) override;
    CModelDanteInfo* GetInsModelDanteInfo() override { return &m_ModelInfo; }
    CDanteDiagInfo* GetInsDanteDiagInfo() { return &m_DiagInfo; }
    CModelDanteConnectionController* GetInsDanteConnectionController() { return &m_Connection; }
    CModelDanteDeviceController* GetInsDanteDeviceController() { return &m_Device; }
    CModelDanteDiagController* GetInsDanteDiagController() { return &m_Diag; }
    CModelDantePatchController* GetInsDantePatchController() { return &m_Patch; }
    CModelDanteFirmwareUpdater* GetInsDanteFirmwareUpdater() { return &m_Updater; }
    bool isStorageLost() const { return m_StorageLost; }
    uint32_t GetDanteQuickConfigPort(uint32_t row, uint16_t* out) { return m_Patch.get_DanteQuickConfigPort(row, out); }
    uint32_t GetDanteQuickConfigPatch(uint32_t row, uint32_t* out) { return m_Patch.get_DanteQuickConfigPatch(row, out); }

    uint32_t RequestBk2PatchStatus(uint16_t machineId, uint16_t channel) override;
    uint32_t RequestBk2PatchStart() override;
    uint32_t RequestBk2PatchSetting(uint16_t rxMachineId, uint16_t rxChannel, uint16_t txMachineId,
                                    uint16_t txChannel) override;
    uint32_t RequestBk2AudioConnectInfo(uint16_t machineId, uint16_t channel, uint8_t value) override;
    uint32_t RequestBk2ChLabelSet(uint16_t machineId, uint16_t channel, uint8_t kind, const char* label) override;
    uint32_t RequestBk2ChLabelGetMulti(uint16_t machineId, uint16_t first, uint16_t count, uint8_t kind) override;
    uint32_t RequestBk2WordClockSetting(uint8_t fs, bool& sent) override;
    uint32_t RequestBk2LatencySetting(uint8_t latency, bool& sent) override;
    uint32_t RequestBk2BitDepthSetting(uint8_t depth, bool& sent) override;
    uint32_t RequestBk2PreferredMasterSetting(uint8_t on, bool& sent) override;
    uint32_t RequestBk2ExtWordClockSetting(uint8_t on, bool& sent) override;
    uint32_t RequestBk2SwitchModeSetting(uint8_t mode, bool& sent) override;
    uint32_t RequestBk2NormalReset() override;
    uint32_t RequestBk2FactoryReset() override;
    uint32_t RequestBk2Refresh() override;
    // Set-up is refused while a transfer runs: the image being sent stays.
    uint32_t SetupFirmwareUpdate(const char* folder, const char* prefix) override;
    uint32_t RequestFirmwareUpdateStart() override;
    // Sends the current segment; an image of more than 256 segments is refused.
    uint32_t RequestFirmwareUpdateExec() override;
    uint32_t WatchFirmwareUpdate(uint32_t elapsedMs, bool storageConnected) override;
    uint32_t RequestFirmwareUpdateCancel() override;
    uint32_t RequestFirmwareUpdateFinish() override;
    uint32_t OnFirmwareUpdateTimeout();
    uint32_t OnRecvDivUpdateInfo(uint8_t progress);
    uint32_t EntryCallback(IDanteParamChangedObserver* observer) override;
    uint32_t ClearCallback(IDanteParamChangedObserver* observer) override;

    uint32_t RequestBk2Identify(uint16_t machineId);
    uint32_t RequestULTGpioOut(uint16_t machineId, uint8_t bit, uint8_t on);
    uint32_t RequestULTGpioStatus(uint16_t machineId);
    // One speaker GPIO pass over the slots (at most four devices).
    uint32_t RequestQHSGpio(uint32_t unused = 0);
    // One speaker identify pass (at most two identifies).
    uint32_t RequestQHSIdentify();
    bool isCapabilitySupported(uint16_t machineId, uint32_t mask);

    // A request that carries only a machine id.
    uint32_t sendMachine(uint32_t kind, uint16_t machineId);
    // Queues one request; see DANTE_CTRL::QueueModelUpdateMessage.
    uint32_t SendModelUpdateMessage(const T_MODEL_UPDATE_INFO* info);
    // Queues all of them or none; see DANTE_CTRL::QueueModelUpdateMessages.
    [[nodiscard]] uint32_t SendModelUpdateMessages(const T_MODEL_UPDATE_INFO* infos, uint32_t count);
    uint32_t GetModelUpdateMsgInfo(T_MODEL_UPDATE_INFO* info) override;
    // Drains and dispatches the pending update records; 0x80000000 at the end.
    uint32_t RecvDanteUpdateMessage();
    uint32_t ExecDanteUpdateRecvHandler(T_DANTE_UPDATE_INFO* info);

    IDanteParamChangedObserver* observer() const { return m_Observer; }
    // Where the Dante utilities' patch refresh goes on next.
    uint8_t& patchRefreshCursor() { return m_PatchRefreshCursor; }
    bool isRestartPending() const { return m_RestartPending; }
    bool isFirstStart() const { return m_FirstStart; }

    // One row of the dispatch table: the kinds it serves, 0-terminated.
    struct DispatchRow {
        uint16_t kinds[4];
        uint32_t (*handle)(CModelDanteManager& self, T_DANTE_UPDATE_INFO& info);
    };
    static const DispatchRow kDispatch[];
    static const size_t kDispatchRows;

private:
    friend struct ManagerHandlers;

    uint32_t requestSetting(uint32_t kind, uint8_t value, uint8_t current, bool& sent, const char* doneFormat,
                            uint8_t sentValue);
    void resetForRestart();
    void notify(uint16_t machineId, EDanteDataIndex index);
    uint32_t sendFirmwareControl(uint32_t kind, const char* log);
    void restartWatchTimer();
    uint32_t watchTimerMs();

    CModelDanteInfo m_ModelInfo;
    CGlobalDanteInfo m_Remote[kRemoteSlotNum];
    CDanteDiagInfo m_DiagInfo;
    CModelDanteConnectionController m_Connection;
    CModelDanteDeviceController m_Device;
    CModelDantePatchController m_Patch;
    CModelDanteDiagController m_Diag;
    CModelDanteFirmwareUpdater m_Updater;
    bool m_RestartPending;
    bool m_FirstStart;
    IDanteParamChangedObserver* m_Observer;
    uint8_t m_GpioCursor;
    uint8_t m_IdentifyCursor;
    uint8_t m_PatchRefreshCursor;
    T_OSF_SVC_MSTIMER m_WatchTimer;
    bool m_StorageLost;
};

CModelDanteManager* GetInsModelDanteManager();

}  // namespace DANTE_CTRL

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEMANAGER_H
